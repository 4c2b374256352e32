/*
 * Edits one staff member's record on three panels. Build creates the fields under object names,
 * and Find reaches them by those names; updateScreen copies the record into the fields and
 * saveSlot copies them back through StaffRecordEdits. Two choices live outside the widgets:
 * chosenTeam, set from the team menu, and the date held by birthday. Nothing reaches the record
 * before SAVE, which is open to a commissioner alone. Build must place the panels before filling
 * them, as field widths come from the panel's width.
 */
#include "ui/screens/staff/personaleditscreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/input/editorfields.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/order/geographyorder.h"
#include "world/order/leagueorder.h"
#include "world/order/teamorder.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/staff/staffrecordedit.h"
#include "world/teams/team.h"

namespace {
constexpr int kRowHeight = 20;
constexpr int kHintWidth = 100;  // "(higher -> better)" before the spin box
constexpr int kLongListHeight = 298;
constexpr int kShortListHeight = 75;
constexpr int kSalaryStep = 10000;

// The combo index is what gets stored as tactic, so the order here is part of the record's
// meaning; inserting an entry in the middle would shift the stored values.
const char* const kTactics[] = {
    QT_TRANSLATE_NOOP("PersonalEditScreen", "Very Defensive"), QT_TRANSLATE_NOOP("PersonalEditScreen", "Defensive"),
    QT_TRANSLATE_NOOP("PersonalEditScreen", "Balanced"), QT_TRANSLATE_NOOP("PersonalEditScreen", "Offensive"),
    QT_TRANSLATE_NOOP("PersonalEditScreen", "Very Offensive")};
// Ordered by the stored playerPreference value, as with the tactics.
const char* const kPreferences[] = {QT_TRANSLATE_NOOP("PersonalEditScreen", "Balanced"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical Strong"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Mental Strong"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Technical Strong"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical + Offensive"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical + Defensive"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Mental + Offensive"),
                                    QT_TRANSLATE_NOOP("PersonalEditScreen", "Mental + Defensive")};

// The attribute rows of the ATTRIBUTES panel, top to bottom, and the record field of each.
struct AttributeRow {
  const char* caption;
  const char* name;
  // A pointer to member, so the load and save loops reach the field as e.*attribute.field without
  // a case for each attribute.
  quint16 StaffRecordEdits::*field;
};
// A new attribute on this panel needs just a row here: Build makes its spin box, updateScreen
// fills it and saveSlot writes it, all by walking this table.
const AttributeRow kAttributes[] = {
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Patience"), "_Patience", &StaffRecordEdits::patience},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Negotiating Skill"), "_NegotiatingSkill",
     &StaffRecordEdits::negotiatingSkill},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Player Management"), "_PlayerManagement",
     &StaffRecordEdits::playerManagement},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Forwards"), "_CoachOff", &StaffRecordEdits::coachOffence},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Defense"), "_CoachDef", &StaffRecordEdits::coachDefence},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Goalies"), "_CoachG", &StaffRecordEdits::coachGoalies},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Prospects"), "_CoachPro", &StaffRecordEdits::coachProspects},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Defensive Skills"), "_DefensiveSkills",
     &StaffRecordEdits::defensiveSkills},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Offensive Skills"), "_OffensiveSkills",
     &StaffRecordEdits::offensiveSkills},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical Training"), "_PhysicalTraining",
     &StaffRecordEdits::physicalTraining},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Scouting Abilities"), "_ScoutAbilities",
     &StaffRecordEdits::scoutAbilities},
    {QT_TRANSLATE_NOOP("PersonalEditScreen", "Scouting Potential"), "_ScoutPotential",
     &StaffRecordEdits::scoutPotential},
};

// Captions take 40 percent of the panel and fields 60, so Left is also the x where fields begin.
// Both truncate: a width of 333 gives 133 and 199, leaving one pixel free.
int Left(const QWidget* panel) { return static_cast<int>(panel->width() * 0.4); }
int Right(const QWidget* panel) { return static_cast<int>(panel->width() * 0.6); }

// An index that yields no team reads as Free Agent; chosenTeam holds -1 for that.
QString TeamText(int teamIndex) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team ? ShortcutSafeText(team->GetFullName(-1)) : PersonalEditScreen::tr("Free Agent");
}

// False without a current human manager. It decides both whether the button is enabled and whether
// saveSlot goes ahead.
bool IsCommissioner() {
  const CPersonal* manager = GetCurrentHumanManager();
  return manager && manager->commissioner;
}
}  // namespace

// The index is copied once, so a later change of g_SelectedStaff doesn't redirect a screen that is
// open.
PersonalEditScreen::PersonalEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId), staffIndex(g_SelectedStaff) {
  Build();
}

// Parameter 0 is the staff index that SaveToHistory writes; the two must keep the same order.
PersonalEditScreen::PersonalEditScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), staffIndex(HistoryParam(entry, 0, g_SelectedStaff)) {
  Build();
}

// A virtual call in a destructor runs this class's own version, while staffIndex is still alive.
PersonalEditScreen::~PersonalEditScreen() { SaveToHistory(); }

void PersonalEditScreen::SaveToHistory() { PushScreenHistory(screenId, {staffIndex}); }

QLabel* PersonalEditScreen::AddCaption(QWidget* panel, int y, bool alternate, const char* caption) {
  return AddEditorCaption(panel, y, Left(panel), alternate, tr(caption));
}

// Builds one row: the caption in the left part, a field of the given type in the right part at the
// same y. The caption is passed untranslated, and AddCaption translates it.
template <class Field>
Field* PersonalEditScreen::AddField(QWidget* panel, int y, bool alternate, const char* caption, const char* name) {
  AddCaption(panel, y, alternate, caption);
  auto* field = new Field(panel);
  if (name) field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(Left(panel), y, Right(panel), kRowHeight);
  return field;
}

// Searches all descendants by name and type. The callers use the result without a check, so a name
// or type changed in Build must be changed there too.
template <class Field>
Field* PersonalEditScreen::Find(const char* name) const {
  return findChild<Field*>(QString::fromLatin1(name));
}

void PersonalEditScreen::Build() {
  const int year = g_WorldState ? g_WorldState->Date.year() : QDate::currentDate().year();
  // Becomes the newest birth year given to birthday: a world in 2030 gives 2020.
  topYear = year - 10;
  const CPersonal* record = GetPersonalByIndex(staffIndex);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  saveButton = new QPushButton(tr("SAVE"), this);
  saveButton->setObjectName(QStringLiteral("action_button"));
  saveButton->setGeometry(width() - 105, 6, 100, 25);
  connect(saveButton, &QPushButton::clicked, this, &PersonalEditScreen::saveSlot);
  panels[0] = new BackgroundLabel(this, QStringLiteral("PERSONAL DETAILS"));
  panels[1] = new BackgroundLabel(this, QStringLiteral("CONTRACT"));
  panels[2] = new BackgroundLabel(this, QStringLiteral("ATTRIBUTES"));
  // Must come before the fields: Left and Right read the panel widths set here, and the fields
  // keep the geometry they get below.
  PlacePanels(false);

  QWidget* details = panels[0];
  const int l = Left(details);
  const int f = Right(details);
  AddField<LineEdit>(details, 35, true, QT_TR_NOOP("First Name"), "_FirstName");
  AddField<LineEdit>(details, 55, false, QT_TR_NOOP("Last Name"), "_LastName");
  AddField<LineEdit>(details, 75, true, QT_TR_NOOP("Nick Name"), "_NickName");
  AddCaption(details, 95, false, QT_TR_NOOP("Date of Birth"));
  birthday = std::make_unique<DateCombos>(details, l, 95, f, QStringLiteral("_Birth"));
  birthday->newestYear = topYear;
  // activated answers to the user alone, so refilling the combos in code doesn't call these slots.
  connect(birthday->day, qOverload<int>(&QComboBox::activated), this, &PersonalEditScreen::EditBirthdayDay);
  connect(birthday->month, qOverload<int>(&QComboBox::activated), this, &PersonalEditScreen::EditBirthdayMonth);
  connect(birthday->year, qOverload<int>(&QComboBox::activated), this, &PersonalEditScreen::EditBirthdayYear);

  auto* city = AddField<LineEdit>(details, 115, true, QT_TR_NOOP("City of Birth"), "_City");
  SetCityCompleter(city);

  auto* nation = AddField<ComboBox>(details, 135, false, QT_TR_NOOP("Nationality"), "_NationOneCombo");
  nation->view()->setMinimumHeight(kLongListHeight);
  nation->setIconSize(QSize(18, 12));
  FillNationCombo();
  const struct {
    int y;
    bool alternate;
    const char* caption;
    const char* name;
  } percents[] = {{155, true, QT_TR_NOOP("Confidence"), "_Contentment"},
                  {175, false, QT_TR_NOOP("Reputation"), "_Reputation"}};
  for (const auto& row : percents) {
    AddCaption(details, row.y, row.alternate, row.caption);
    // The hint takes the first 100 pixels of the field part and the spin box the rest: with l =
    // 133 and f = 199 the box starts at 233 and is 99 wide.
    QLabel* hint = row.alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(details))
                                 : static_cast<QLabel*>(new BoxRowLabel(details));
    hint->setText(tr("(higher -> better)"));
    hint->setTextFormat(Qt::PlainText);
    hint->setGeometry(l, row.y, kHintWidth, kRowHeight);
    auto* spin = new SpinBox(details);
    spin->setObjectName(QString::fromLatin1(row.name));
    spin->setRange(0, 100);
    spin->setGeometry(l + kHintWidth, row.y, f - kHintWidth, kRowHeight);
  }
  auto* tactic = AddField<ComboBox>(details, 195, true, QT_TR_NOOP("Offensive Preference"), "_Tactic");
  for (const char* item : kTactics) tactic->addItem(tr(item));
  tactic->view()->setMinimumHeight(kShortListHeight);
  auto* preference = AddField<ComboBox>(details, 215, false, QT_TR_NOOP("Physical Preference"), "_PlayerPreference");
  for (const char* item : kPreferences) preference->addItem(tr(item));
  preference->view()->setMinimumHeight(kShortListHeight);

  QWidget* contract = panels[1];
  teamButton = AddField<QPushButton>(contract, 35, true, QT_TR_NOOP("Current Team"), "LeagueCombo");
  teamMenu = new QMenu(teamButton);
  teamMenu->setObjectName(QStringLiteral("_TeamMenu"));
  teamMenu->setFixedWidth(Right(contract));
  teamButton->setMenu(teamMenu);
  connect(teamMenu, &QMenu::triggered, this, &PersonalEditScreen::SelectTeam);
  auto* salary = AddField<MoneySpinBox>(contract, 55, false, QT_TR_NOOP("Salary"), "_Salary");
  salary->setRange(0, kMaxEditedSalary);
  salary->setSingleStep(kSalaryStep);
  salary->setPrefix(GetCurrencyPrefix());
  AddField<SpinBox>(contract, 75, true, QT_TR_NOOP("Contract Length"), "_ConLength")
      ->setRange(0, kMaxEditedContractYears);

  int row = 0;
  for (const AttributeRow& attribute : kAttributes) {
    auto* spin = AddField<SpinBox>(panels[2], 35 + kRowHeight * row, row % 2 == 0, attribute.caption, attribute.name);
    // A stored value outside 1 to 20 shows as the nearer bound, and that is what SAVE would write.
    spin->setRange(1, 20);
    ++row;
  }

  FillTeamMenu();
  // An index without a team becomes -1. updateScreen doesn't touch chosenTeam, so a refresh keeps
  // a choice made in the menu.
  chosenTeam = record && GetTeamByIndex(record->GetTeamIndex()) ? record->GetTeamIndex() : -1;
  teamButton->setText(TeamText(chosenTeam));
  updateScreen();
  // updateScreen returns early without a record, before it reaches the birthday combos; this call
  // fills them in that case too.
  updateBirthdayCombos();
}

// The details and contract panels share the left column, the attributes take the second. With h =
// 960 and top 5, h1 is 505, the contract panel starts at 515 and is 440 high, ending 5 above the
// bottom edge. qMax keeps a small window from giving negative heights.
void PersonalEditScreen::PlacePanels(bool resized) {
  const int w = width() / 3;
  const int h = height();
  const int h1 = static_cast<int>(h / 1.9);
  // After a resize the panels start below the SAVE button, which covers y 6 to 31.
  const int top = resized ? 35 : 5;
  panels[0]->setGeometry(5, top, w, h1);
  panels[1]->setGeometry(5, h1 + top + 5, w, qMax(0, h - h1 - top - 10));
  panels[2]->setGeometry(panels[0]->width() + 10, top, w, qMax(0, h - top - 5));
}

void PersonalEditScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Holds the screen to the content area. Once the size matches, setGeometry sends no further
  // resize event, so this settles.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  if (panels[0]) PlacePanels(true);
}

void PersonalEditScreen::FillNationCombo() { AddNationItems(Find<ComboBox>("_NationOneCombo")); }

void PersonalEditScreen::FillTeamMenu() {
  const CPersonal* record = GetPersonalByIndex(staffIndex);
  const bool human = record && record->humanManager;
  // A human manager is offered playable full leagues alone, other staff any full league.
  FillTeamChoiceMenu(
      teamMenu, [human](const CLeague& league) { return league.isFullLeague && (!human || league.isPlayable); },
      [](const CTeam&) { return true; }, false);
}

void PersonalEditScreen::SelectTeam(QAction* action) {
  if (!action) return;
  bool isIndex = false;
  const int index = action->data().toInt(&isIndex);
  // Entries whose data isn't a number are ignored; a number without a team means free agent. The
  // record itself stays as it is until saveSlot.
  if (!isIndex) return;
  chosenTeam = GetTeamByIndex(index) ? index : -1;
  teamButton->setText(TeamText(chosenTeam));
}

void PersonalEditScreen::updateBirthdayCombos() { birthday->Refill(); }

void PersonalEditScreen::EditBirthdayDay(int index) { birthday->EditDay(index); }

void PersonalEditScreen::EditBirthdayMonth(int index) { birthday->EditMonth(index); }

void PersonalEditScreen::EditBirthdayYear(int index) { birthday->EditYear(index); }

void PersonalEditScreen::updateScreen() {
  const CPersonal* record = GetPersonalByIndex(staffIndex);
  saveButton->setEnabled(record && IsCommissioner());
  if (!record) return;
  const StaffRecordEdits e = ReadStaffEdits(*record);
  birthday->date = e.birthDate;
  Find<LineEdit>("_FirstName")->setText(e.firstName);
  Find<LineEdit>("_LastName")->setText(e.lastName);
  Find<LineEdit>("_NickName")->setText(e.nickName);
  // An empty stored city leaves the field's text as it is.
  if (!e.birthCity.isEmpty()) Find<LineEdit>("_City")->setText(e.birthCity);
  updateBirthdayCombos();
  Find<SpinBox>("_Contentment")->setValue(e.contentment);
  Find<SpinBox>("_Reputation")->setValue(e.reputation);
  auto* nation = Find<ComboBox>("_NationOneCombo");
  // A nationality missing from the list gives -1, no selection, which saveSlot writes as -1.
  nation->setCurrentIndex(nation->findData(e.nationality));
  Find<ComboBox>("_Tactic")->setCurrentIndex(e.tactic);
  Find<ComboBox>("_PlayerPreference")->setCurrentIndex(e.playerPreference);
  // Without a team the salary and length boxes aren't loaded and keep what they show.
  if (e.team >= 0) {
    Find<MoneySpinBox>("_Salary")->setValue(e.salary);
    Find<SpinBox>("_ConLength")->setValue(e.contractYears);
  }
  for (const AttributeRow& attribute : kAttributes) Find<SpinBox>(attribute.name)->setValue(e.*attribute.field);
}

void PersonalEditScreen::saveSlot() {
  const CPersonal* record = GetPersonalByIndex(staffIndex);
  // Checked again, since the current manager can change after updateScreen set the button.
  if (!record || !IsCommissioner()) return;
  // Starts from the stored values, so anything in the edits without a widget here is handed back
  // as read.
  StaffRecordEdits e = ReadStaffEdits(*record);
  e.firstName = Find<LineEdit>("_FirstName")->text();
  e.lastName = Find<LineEdit>("_LastName")->text();
  e.nickName = Find<LineEdit>("_NickName")->text();
  e.birthCity = Find<LineEdit>("_City")->text();
  if (birthday->date.isValid()) e.birthDate = birthday->date;
  e.contentment = static_cast<quint16>(Find<SpinBox>("_Contentment")->value());
  e.reputation = static_cast<quint16>(Find<SpinBox>("_Reputation")->value());
  const auto* nation = Find<ComboBox>("_NationOneCombo");
  e.nationality = nation->currentIndex() >= 0 ? nation->currentData().toInt() : -1;
  e.salary = Find<MoneySpinBox>("_Salary")->value();
  e.contractYears = static_cast<quint16>(Find<SpinBox>("_ConLength")->value());
  e.team = chosenTeam;
  // With nothing selected the index is -1, which would turn into 65535 as quint16; qMax makes it
  // 0.
  e.tactic = static_cast<quint16>(qMax(0, Find<ComboBox>("_Tactic")->currentIndex()));
  e.playerPreference = static_cast<quint16>(qMax(0, Find<ComboBox>("_PlayerPreference")->currentIndex()));
  for (const AttributeRow& attribute : kAttributes)
    e.*attribute.field = static_cast<quint16>(Find<SpinBox>(attribute.name)->value());
  SaveStaffEdits(staffIndex, e);
}
