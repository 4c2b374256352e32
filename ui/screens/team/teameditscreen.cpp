/*
 * Builds and runs a form for editing one team: its names, colours, market and arena values, and
 * the owners of its draft picks in two tables. Build() creates the widgets once and ends with
 * updateScreen(), which fills them from ReadTeamEdits(). Most widgets are found again by object
 * name, so the names given at creation and those passed to Find() must match. Edits wait in the
 * widgets, in workingColours and in shownPicks until saveSlot() collects them into a TeamEdits,
 * hands it to ApplyTeamEdits() and refreshes the form. Saving needs a commissioner.
 */
#include "ui/screens/team/teameditscreen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/editorfields.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Build() writes most row positions as plain numbers 20 apart (35, 55, 75), so changing this
// constant alone would move the colour rows but not their neighbours.
constexpr int kRowHeight = 20;
// One pixel less than a row, which leaves a thin gap between stacked fields.
constexpr int kFieldHeight = 19;  // line edits, combo boxes and spin boxes
constexpr int kButtonWidth = 125;
constexpr int kHintWidth = 100;  // "(higher -> better)" before the quality box
constexpr int kListHeight = 75;
constexpr int kDraftColumnWidth = 120;

// The colour rows, top to bottom from y = 155.
const char* const kColourRows[kTeamColourKinds] = {
    QT_TRANSLATE_NOOP("TeamEditScreen", "Primary Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Secondary Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Text Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Helmet Main Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Helmet Second Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Jersey Main Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Jersey Secondary Color"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Jersey Third Color"),
};
// The position of a word is the value kept for the team: updateScreen() selects the row numbered
// fanLoyalty and saveSlot() stores the selected row, so Normal is 1 and Fanatic is 4. Reordering
// the words would change the meaning of values already stored. The macro just marks the text for
// translation; tr() looks it up when the box is filled.
const char* const kLoyalties[] = {
    QT_TRANSLATE_NOOP("TeamEditScreen", "Disloyal"), QT_TRANSLATE_NOOP("TeamEditScreen", "Normal"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Loyal"), QT_TRANSLATE_NOOP("TeamEditScreen", "Very Loyal"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Fanatic")};
// The same rule holds for marketSize, from Very Small as 0 to Huge as 5.
const char* const kMarkets[] = {
    QT_TRANSLATE_NOOP("TeamEditScreen", "Very Small"), QT_TRANSLATE_NOOP("TeamEditScreen", "Small"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Average"),    QT_TRANSLATE_NOOP("TeamEditScreen", "Big"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Very Big"),   QT_TRANSLATE_NOOP("TeamEditScreen", "Huge")};

// The finance rows and the arena rows, hidden together for a team of no league or of a generic one.
const char* const kFinanceNames[] = {"market_size_header", "fan_loyality_header", "arena_header", "attendance_header",
                                     "_MarketSize",        "_FanLoyalty",         "_Arena",       "_AverageAttendance"};
// These must equal the object names set in Build(). The loops over both lists skip a name that
// isn't found, so a misspelt one leaves its widget as it was, with no error.
const char* const kArenaNames[] = {"arena_name_header",  "arena_capacity_header", "arena_quality_header",
                                   "arena_quality_info", "luxury_boxes_header",   "_ArenaName",
                                   "_ArenaCapacityOne",  "_ArenaQuality",         "_ArenaLuxuryBoxes"};

// Both results are cut to whole pixels, so the two columns can fall one short of the panel: a
// width of 333 gives 133 and 199, together 332.
int Left(const QWidget* panel) { return static_cast<int>(panel->width() * 0.4); }
int Right(const QWidget* panel) { return static_cast<int>(panel->width() * 0.6); }

// With no current manager the answer is no, so the form can't be saved.
bool IsCommissioner() {
  const CPersonal* manager = GetCurrentHumanManager();
  return manager && manager->commissioner;
}

// Goes by the same finances flag that updateScreen() and saveSlot() test, so the rows on show and
// the values saved follow one rule. No team counts as no finances.
bool ShowsFinances(const CTeam* team) { return team && ReadTeamEdits(*team).finances; }
}  // namespace

TeamEditScreen::TeamEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) { Build(); }

TeamEditScreen::TeamEditScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), teamIndex(HistoryParam(entry, 0, g_SelectedTeam)) {
  Build();
}

// teamIndex is still alive in the destructor's body, so the screen can record itself here. A
// virtual call made at this point runs this class's version, not one from a derived class.
TeamEditScreen::~TeamEditScreen() { SaveToHistory(); }

// The team goes in as parameter 0, the position the history constructor reads.
void TeamEditScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

// Adds the left cell of a row. The text is set as plain, so characters that look like markup
// appear as they are. The casts give both branches of the choice one common pointer type.
QLabel* TeamEditScreen::AddCaption(QWidget* panel, int y, bool alternate, const QString& caption, const char* name) {
  QLabel* label =
      alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel)) : static_cast<QLabel*>(new BoxRowLabel(panel));
  // A name is needed just for captions that are hidden and shown later; the others pass null and
  // stay unnamed.
  if (name) label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  label->setGeometry(0, y, Left(panel), kRowHeight);
  return label;
}

// Adds a caption on the left 40% and a field on the right 60%, and returns the field so that the
// caller can set a range, a text or a tool tip. The cells are measured from the panel's current
// width, so the panel must have its size before this is called.
template <class Field>
Field* TeamEditScreen::AddField(QWidget* panel, int y, bool alternate, const QString& caption, const char* name,
                                const char* captionName) {
  AddCaption(panel, y, alternate, caption, captionName);
  auto* field = new Field(panel);
  field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(Left(panel), y, Right(panel), kFieldHeight);
  return field;
}

// Searches children at any depth and gives null when no widget has both this name and this type.
// Many callers use the result unchecked, so renaming a field or changing its class means changing
// its Find() calls too. Find<QWidget> matches any kind of widget, which is why the hiding loops
// use it.
template <class Field>
Field* TeamEditScreen::Find(const char* name) const {
  return findChild<Field*>(QString::fromLatin1(name));
}

void TeamEditScreen::Build() {
  setObjectName(GetScreenObjectName());
  // PlacePanels() divides up width() and height(), so the screen needs its own size first.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  saveButton = new QPushButton(tr("SAVE"), this);
  saveButton->setObjectName(QStringLiteral("action_button"));
  connect(saveButton, &QPushButton::clicked, this, &TeamEditScreen::saveSlot);
  panels[0] = new BackgroundLabel(this, tr("TEAM DETAILS"));
  panels[1] = new BackgroundLabel(this, QString());
  panels[2] = new BackgroundLabel(this, tr("ARENA"));
  panels[3] = new BackgroundLabel(this, QString());
  // Must come before the rows are added, because Left() and Right() read the panels' widths. The
  // draft tables don't exist yet, which PlacePanels() checks for.
  PlacePanels();

  QWidget* details = panels[0];
  const int l = Left(details);
  const int f = Right(details);
  AddField<LineEdit>(details, 35, true, tr("Team Name"), "_TeamName");
  AddField<LineEdit>(details, 55, false, tr("Nick Name"), "_NickName");
  AddField<LineEdit>(details, 75, true, tr("Abbreviation"), "_Abbreviation");
  // A narrow window has shorter box texts, the full ones in their tool tips.
  const bool wide = !UsesShortWordForms();
  auto* nickFirst = AddField<CheckBoxWhite>(details, 95, false, tr("Nick First"), "_NickFirst");
  nickFirst->setText(wide ? tr("Use Nickname in front of Name") : tr("Nickname in front"));
  nickFirst->setToolTip(tr("Use Nickname in front of Name"));
  // AddField() makes the box 19 pixels high; here it is stretched to the full row.
  nickFirst->resize(f, kRowHeight);
  auto* always = AddField<QCheckBox>(details, 115, true, tr("Use Always Nick"), "_AlwasyNick");
  always->setText(wide ? tr("Use Nickname instead of Name") : tr("Nickname only"));
  always->setToolTip(tr("Use Nickname instead of Name"));
  always->resize(f, kRowHeight);
  auto* city = AddField<LineEdit>(details, 135, false, tr("City"), "_City");
  SetCityCompleter(city);

  using ColourSlot = void (TeamEditScreen::*)();
  // The loop below uses one index for the caption, the swatch and the slot, so this order has to
  // agree with kColourRows and TeamColourKind. The third entry, for instance, pairs the caption
  // Text Color with setThirdColor().
  const ColourSlot colourSlots[kTeamColourKinds] = {
      &TeamEditScreen::setPrimaryColor,      &TeamEditScreen::setSecondaryColor,    &TeamEditScreen::setThirdColor,
      &TeamEditScreen::setHelmetMainColor,   &TeamEditScreen::setHelmetSecondColor, &TeamEditScreen::setJerseyMainColor,
      &TeamEditScreen::setJerseySecondColor, &TeamEditScreen::setJerseyThirdColor};
  for (int kind = 0; kind < kTeamColourKinds; ++kind) {
    // The first row lies at 155 and the eighth at 155 + 20 * 7 = 295, so the block ends at 315,
    // where Market Size begins.
    const int y = 155 + kRowHeight * kind;
    const QString caption = !wide && kind == kJerseySecondColour ? tr("Jersey Sec. Color") : tr(kColourRows[kind]);
    // The caption is widened over both columns so that its row shading runs behind the swatch and
    // the button. Those are created after it and therefore lie on top.
    AddCaption(details, y, kind % 2 == 0, caption)->resize(l + f, kRowHeight);
    auto* swatch = swatches[kind] = new QLabel(details);
    swatch->setObjectName(QStringLiteral("color_label"));
    swatch->setAutoFillBackground(true);
    // The swatch gets what the button leaves: a right column of 199 gives 199 - 125 = 74. The
    // lower limit of 0 keeps a very narrow panel from asking for a negative width.
    swatch->setGeometry(l, y, qMax(0, f - kButtonWidth), kRowHeight);
    auto* button = new QPushButton(tr("SELECT COLOR"), details);
    button->setObjectName(QStringLiteral("action"));
    button->setGeometry(l + f - kButtonWidth, y, kButtonWidth, kRowHeight);
    connect(button, &QPushButton::clicked, this, colourSlots[kind]);
  }

  auto* market = AddField<ComboBox>(details, 315, true, tr("Market Size"), "_MarketSize", "market_size_header");
  for (const char* word : kMarkets) market->addItem(tr(word));
  auto* loyalty = AddField<ComboBox>(details, 335, false, tr("Fan Loyalty"), "_FanLoyalty", "fan_loyality_header");
  for (const char* word : kLoyalties) loyalty->addItem(tr(word));
  auto* arena = AddField<ComboBox>(details, 355, true, tr("Arena"), "_Arena", "arena_header");
  // Each row carries the arena's id as item data, with -1 for no arena, because the row number
  // says nothing about the arena once the list is sorted.
  QList<QPair<QString, int>> arenas{{tr("None"), -1}};
  for (const CArena* a : qAsConst(g_ArenaList))
    if (a) arenas.append({a->name, a->id});
  // None is sorted among the arena names, so it need not come first. The comparison is
  // case-sensitive, and arenas with equal names keep their list order.
  std::stable_sort(arenas.begin(), arenas.end(), [](const QPair<QString, int>& x, const QPair<QString, int>& y) {
    return QString::compare(x.first, y.first) < 0;
  });
  for (const auto& entry : qAsConst(arenas)) arena->addItem(entry.first, entry.second);
  // activated is sent when the user picks a row, not when code calls setCurrentIndex(), so
  // updateScreen() can set the box without running setArena().
  connect(arena, qOverload<int>(&QComboBox::activated), this, &TeamEditScreen::setArena);
  // A spin box forces later values into its range, so the range has to be set before
  // updateScreen() fills in a number.
  AddField<SpinBox>(details, 375, false, tr("Average Attendance"), "_AverageAttendance", "attendance_header")
      ->setRange(0, kMaxEditedAttendance);
  for (ComboBox* combo : {market, loyalty, arena}) combo->view()->setMinimumHeight(kListHeight);

  QWidget* arenaPanel = panels[2];
  const int al = Left(arenaPanel);
  const int af = Right(arenaPanel);
  AddField<LineEdit>(arenaPanel, 35, true, tr("Name"), "_ArenaName", "arena_name_header");
  AddField<SpinBox>(arenaPanel, 55, false, tr("Capacity"), "_ArenaCapacityOne", "arena_capacity_header")
      ->setRange(0, kMaxEditedArenaCapacity);
  // This row is built by hand because its right column is shared: the hint takes the first 100
  // pixels and the spin box the rest.
  AddCaption(arenaPanel, 75, true, tr("Quality"), "arena_quality_header");
  auto* hint = new BoxAlternateRowLabel(arenaPanel);
  hint->setObjectName(QStringLiteral("arena_quality_info"));
  hint->setTextFormat(Qt::PlainText);
  hint->setText(tr("(higher -> better)"));
  hint->setGeometry(al, 75, kHintWidth, kRowHeight);
  auto* quality = new SpinBox(arenaPanel);
  quality->setObjectName(QStringLiteral("_ArenaQuality"));
  quality->setRange(0, kMaxArenaQuality);
  quality->setGeometry(al + kHintWidth, 75, qMax(0, af - kHintWidth), kFieldHeight);
  AddField<SpinBox>(arenaPanel, 95, false, tr("Luxury Boxes"), "_ArenaLuxuryBoxes", "luxury_boxes_header")
      ->setRange(0, kMaxEditedLuxuryBoxes);

  // Index 0 is the first draft in panel 1 and index 1 the second draft in panel 3. PlacePanels()
  // repeats this mapping, so the two must change together.
  for (int i = 0; i < 2; ++i) {
    QLabel* panel = panels[i == 0 ? 1 : 3];
    auto* header = new Header(this);
    header->setObjectName(QStringLiteral("Header"));
    Table* table = draftTables[i] = new Table(panel);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    table->setUniformRowHeights(true);
    table->setIconSize(QSize(70, 15));
    table->setSortingEnabled(false);
    table->setHeader(header);
    table->setGeometry(0, 5, panel->width(), qMax(0, panel->height() - 14));
    connect(table, &Table::BackSlotClicked, this, &TeamEditScreen::BackSlotClicked);
    connect(table, &Table::NextSlotClicked, this, &TeamEditScreen::NextSlotClicked);
  }
  // Has to be last, since it uses the fields, swatches and tables made above without checking most
  // of them for null.
  updateScreen();
}

// Three columns with gaps of 5 pixels, the middle one split between the first draft and the arena.
// For 1000 by 700, a is 333 - 10 = 323 and h1 is 466. The columns start at 5, 333 and 661, and the
// last is 1000 - 646 - 20 = 334 wide, ending at 995. The arena panel starts at 506 and is 700 -
// 466 - 45 = 189 high, ending at 695.
void TeamEditScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int a = w / 3 - 10;
  const int h1 = static_cast<int>(h / 1.5);
  saveButton->setGeometry(w - 105, 6, 100, 25);
  panels[0]->setGeometry(5, 35, a, qMax(0, h - 40));
  panels[1]->setGeometry(a + 10, 35, a, h1);
  panels[2]->setGeometry(a + 10, h1 + 40, a, qMax(0, h - h1 - 45));
  panels[3]->setGeometry(2 * a + 15, 35, qMax(0, w - 2 * a - 20), qMax(0, h - 40));
  for (int i = 0; i < 2; ++i) {
    const QLabel* panel = panels[i == 0 ? 1 : 3];
    if (draftTables[i]) draftTables[i]->setGeometry(0, 5, panel->width(), qMax(0, panel->height() - 14));
  }
}

void TeamEditScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize that arrives before Build() has made the panels has nothing to place. The four are
  // created together, so testing the first is enough.
  if (panels[0]) PlacePanels();
}

void TeamEditScreen::ShowFinances(bool shown) {
  for (const char* name : kFinanceNames)
    if (QWidget* widget = Find<QWidget>(name)) widget->setVisible(shown);
}

// Shows the working colour, which may differ from the team's stored one until a save. Pure red
// gives the rule background-color: #ff0000; and an invalid colour gives an empty rule, which
// removes the swatch's own style.
void TeamEditScreen::FillSwatch(TeamColourKind kind) {
  QLabel* swatch = swatches[kind];
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, workingColours[kind]);
  swatch->setPalette(palette);
  // The skin styles labels; the swatch's own rule keeps its colour above that.
  swatch->setStyleSheet(workingColours[kind].isValid()
                            ? QStringLiteral("background-color: %1;").arg(workingColours[kind].name())
                            : QString());
}

// Loads the form afresh for the currently selected team. Names, colours and pick owners that were
// changed but not saved are replaced by the stored ones.
void TeamEditScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = GetTeamByIndex(teamIndex);
  // saveSlot() tests the same two conditions again, so the disabled button isn't the sole barrier.
  saveButton->setEnabled(team && IsCommissioner());
  for (Table* table : draftTables) table->setHeaderStyle(team);
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  if (!team) {
    // Nothing to edit: no finance rows, no arena rows, no draft tables.
    ShowFinances(false);
    for (const char* name : kArenaNames)
      if (QWidget* widget = Find<QWidget>(name)) widget->hide();
    for (Table* table : draftTables) table->hide();
    // shownPicks must match the tables; emptied here, it makes ReadDraftTable() return no picks.
    for (QVector<TeamPickOwner>& picks : shownPicks) picks.clear();
    return;
  }
  const TeamEdits e = ReadTeamEdits(*team);
  // Copies, so choosing a colour changes the form and not the team until saveSlot() runs.
  for (int kind = 0; kind < kTeamColourKinds; ++kind) workingColours[kind] = e.colours[kind];
  // Must be set before the updateArena() call at the end, which shows the arena this index names.
  arenaIndex = team->arena;
  Find<LineEdit>("_TeamName")->setText(e.name);
  Find<LineEdit>("_NickName")->setText(e.nickname);
  Find<LineEdit>("_Abbreviation")->setText(e.abbreviation);
  if (!e.city.isEmpty()) Find<LineEdit>("_City")->setText(e.city);
  ShowFinances(e.finances);
  // Without finances these fields keep their old contents, which is harmless to the team because
  // saveSlot() skips them under the same flag.
  if (e.finances) {
    Find<ComboBox>("_MarketSize")->setCurrentIndex(e.marketSize);
    Find<ComboBox>("_FanLoyalty")->setCurrentIndex(e.fanLoyalty);
    auto* arena = Find<ComboBox>("_Arena");
    // Finds the row by arena id. If no row has it, findData() gives -1 and the box is left blank.
    arena->setCurrentIndex(arena->findData(team->arena));
    Find<SpinBox>("_AverageAttendance")->setValue(e.averageAttendance);
  }
  Find<QCheckBox>("_NickFirst")->setChecked(e.nicknameFirst);
  Find<QCheckBox>("_AlwasyNick")->setChecked(e.alwaysNickname);
  for (int kind = 0; kind < kTeamColourKinds; ++kind) FillSwatch(static_cast<TeamColourKind>(kind));
  FillDraftTable(draftTables[0], false);
  FillDraftTable(draftTables[1], true);
  updateArena();
}

// Rebuilds one draft table, with a row for each pick and a box to choose its owner. The list in
// shownPicks is emptied first and refilled along with the rows, so it stays in step with them even
// when there is no draft and the table is hidden.
void TeamEditScreen::FillDraftTable(Table* table, bool second) {
  table->BeginFill();
  table->clear();
  shownPicks[second ? 1 : 0].clear();
  CTeam* team = GetTeamByIndex(teamIndex);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CDraft* draft = league ? GetDraftByIndex(second ? league->secondDraftIndex : league->draftIndex) : nullptr;
  if (!draft) {
    // The early exit has to close the BeginFill() above as well.
    table->EndFill();
    table->hide();
    return;
  }
  table->setColumnCount(2);
  SetTableColumns(table, {kDraftColumnWidth, 0}, {tr("DRAFT:"), draft->name.toUpper()});
  QList<CTeam*> owners;  // the combos' teams: the league's active teams in list order
  for (CTeam* t : qAsConst(g_TeamList))
    if (t && t->active && t->league == league->id) owners << t;
  // The position in this list ties a pick to its row: pick 0 of the first draft gets the box
  // _DraftOne0, and ReadDraftTable() builds the same name to find it again.
  const QVector<TeamPickOwner> picks = shownPicks[second ? 1 : 0] = ReadTeamPickOwners(*team, second);
  const QString name = second ? QStringLiteral("_DraftTwo%1") : QStringLiteral("_DraftOne%1");
  for (int row = 0; row < picks.size(); ++row) {
    auto* item = new TableItem(table);
    auto* label = new QLabel(table);
    label->setObjectName(QStringLiteral("panel_profile_label"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(tr("%1 Round: %2").arg(picks[row].year).arg(picks[row].round));
    table->setItemWidget(item, 0, label);
    auto* combo = new ComboBox(table);
    combo->setObjectName(name.arg(row));
    combo->setProperty("teamPick", true);  // the skin's rule for the pick owners
    combo->setIconSize(QSize(20, 15));
    for (CTeam* owner : qAsConst(owners))
      combo->addItem(QIcon(owner->GetLogoPixmap()), owner->GetFullName(-1), owner->id);
    // A negative owner leaves the box blank. So does an owner that isn't among the league's active
    // teams, since findData() then returns -1; such a row reads back as -1 too.
    combo->setCurrentIndex(picks[row].owner < 0 ? -1 : combo->findData(picks[row].owner));
    table->setItemWidget(item, 1, combo);
  }
  table->EndFill();
  table->show();
}

// Starts from a copy of the picks on show, so year and round come through unchanged and just the
// owner is taken from the box. With no picks shown the result is empty.
QVector<TeamPickOwner> TeamEditScreen::ReadDraftTable(const Table* table, bool second) const {
  QVector<TeamPickOwner> out = shownPicks[second ? 1 : 0];
  const QString name = second ? QStringLiteral("_DraftTwo%1") : QStringLiteral("_DraftOne%1");
  for (int row = 0; row < out.size(); ++row) {
    const auto* combo = table->findChild<ComboBox*>(name.arg(row));
    bool isIndex = false;
    // A failed conversion would yield 0, which could pass for a real team id, so isIndex decides
    // whether the number counts.
    const int owner = combo && combo->currentIndex() >= 0 ? combo->currentData().toInt(&isIndex) : -1;
    out[row].owner = isIndex ? owner : -1;  // no choice leaves the pick as it is
  }
  return out;
}

// Serves both a full refresh and a new choice in the arena box. The rows are hidden for a team
// without finances; otherwise they show the values of the arena in arenaIndex, replacing anything
// typed there for the previous choice.
void TeamEditScreen::updateArena() {
  const CTeam* team = GetTeamByIndex(teamIndex);
  const bool shown = ShowsFinances(team);
  const CArena* arena = GetArenaByIndex(arenaIndex);
  if (!shown) {
    for (const char* name : kArenaNames)
      if (QWidget* widget = Find<QWidget>(name)) widget->hide();
    return;
  }
  if (!arena) return;  // "None": the rows keep what they show
  for (const char* name : kArenaNames)
    if (QWidget* widget = Find<QWidget>(name)) widget->show();
  Find<LineEdit>("_ArenaName")->setText(arena->name);
  Find<SpinBox>("_ArenaCapacityOne")->setValue(arena->capacity);
  Find<SpinBox>("_ArenaQuality")->setValue(arena->quality);
  Find<SpinBox>("_ArenaLuxuryBoxes")->setValue(arena->luxuryBoxes);
}

// Previews the chosen arena without changing the team. The row for None carries -1 and so ends as
// -1, as does a row whose arena can't be found. saveSlot() reads the box again and doesn't rely on
// arenaIndex.
void TeamEditScreen::setArena(int row) {
  bool isIndex = false;
  const int index = Find<ComboBox>("_Arena")->itemData(row).toInt(&isIndex);
  arenaIndex = isIndex && GetArenaByIndex(index) ? index : -1;
  updateArena();
}

void TeamEditScreen::PickColour(TeamColourKind kind) {
  // The answer comes back later through colorSelected(), which receives a colour but not its kind,
  // so the kind is remembered here.
  pendingColour = kind;
  const CTeam* team = GetTeamByIndex(teamIndex);
  emit openColorPicker(team ? GetTeamColour(*team, kind) : QColor());
}

void TeamEditScreen::setPrimaryColor() { PickColour(kPrimaryColour); }
void TeamEditScreen::setSecondaryColor() { PickColour(kSecondaryColour); }
// Sets the text colour in spite of its name; it is the third of the colour rows.
void TeamEditScreen::setThirdColor() { PickColour(kTextColour); }
void TeamEditScreen::setHelmetMainColor() { PickColour(kHelmetMainColour); }
void TeamEditScreen::setHelmetSecondColor() { PickColour(kHelmetSecondColour); }
void TeamEditScreen::setJerseyMainColor() { PickColour(kJerseyMainColour); }
void TeamEditScreen::setJerseySecondColor() { PickColour(kJerseySecondColour); }
void TeamEditScreen::setJerseyThirdColor() { PickColour(kJerseyThirdColour); }

// An invalid colour is taken as no choice and leaves the swatch alone. A valid one goes to the
// kind last passed to PickColour().
void TeamEditScreen::colorSelected(QColor colour) {
  if (!colour.isValid()) return;
  workingColours[pendingColour] = colour;
  FillSwatch(pendingColour);
}

void TeamEditScreen::saveSlot() {
  const CTeam* team = GetTeamByIndex(teamIndex);
  if (!team || !IsCommissioner()) return;
  // Starts from the team's present values, so whatever the form doesn't overwrite below goes back
  // as it was.
  TeamEdits e = ReadTeamEdits(*team);
  e.name = Find<LineEdit>("_TeamName")->text();
  e.nickname = Find<LineEdit>("_NickName")->text();
  e.abbreviation = Find<LineEdit>("_Abbreviation")->text();
  e.city = Find<LineEdit>("_City")->text();
  // For a team without finances the hidden rows may still hold another team's numbers, so they
  // must not be read.
  if (e.finances) {
    // A blank box has index -1, which would turn into 65535 as a quint16; the lower limit makes it
    // 0, the first word in the list.
    e.marketSize = static_cast<quint16>(qMax(0, Find<ComboBox>("_MarketSize")->currentIndex()));
    e.fanLoyalty = static_cast<quint16>(qMax(0, Find<ComboBox>("_FanLoyalty")->currentIndex()));
    const auto* arena = Find<ComboBox>("_Arena");
    bool isIndex = false;
    const int chosen = arena->currentIndex() >= 0 ? arena->currentData().toInt(&isIndex) : -1;
    // A blank box, None or an arena that can't be found is saved as no arena.
    e.arena = isIndex && GetArenaByIndex(chosen) ? chosen : kNoIndex;
    e.averageAttendance = Find<SpinBox>("_AverageAttendance")->value();
    e.arenaName = Find<LineEdit>("_ArenaName")->text();
    e.arenaCapacity = Find<SpinBox>("_ArenaCapacityOne")->value();
    e.arenaQuality = static_cast<quint16>(Find<SpinBox>("_ArenaQuality")->value());
    e.luxuryBoxes = static_cast<quint16>(Find<SpinBox>("_ArenaLuxuryBoxes")->value());
  }
  e.nicknameFirst = Find<QCheckBox>("_NickFirst")->isChecked();
  e.alwaysNickname = Find<QCheckBox>("_AlwasyNick")->isChecked();
  // Both tables must be read before the refresh at the end, which clears them and shownPicks.
  e.firstDraftPicks = ReadDraftTable(draftTables[0], false);
  e.secondDraftPicks = ReadDraftTable(draftTables[1], true);
  for (int kind = 0; kind < kTeamColourKinds; ++kind) e.colours[kind] = workingColours[kind];
  ApplyTeamEdits(teamIndex, e);
  // Reloads from the team, so the form shows what was actually stored and not what was typed.
  updateScreen();
}
