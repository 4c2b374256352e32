/*
 * Lays out the lineup editors' panels and slot labels, fills their dressed table and decides who
 * may change lines. BuildPanels has to run before BuildSlots, because every slot width is derived
 * from the width of a finished panel. BuildSlots stores its labels in `units`, which Find and
 * SetEditable then walk, so before it runs they find nothing to work on. ShowSlot writes one label
 * at a time, and PositionText supplies the placeholder for a slot without a player.
 * FillLineupTable works apart from the grid, on the table and the global sort state.
 */
#include "ui/widgets/lineup/lineupgrid.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/shell/screenstate.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Row n of a panel starts at y 35 + 22 * n, so row 2 is at 79. Slots start at x 23, which leaves
// room for the 20-pixel row numbers at the left edge.
constexpr int kLineupRowTop = 35;
constexpr int kLineupRowHeight = 22;
constexpr int kLineupFirstX = 23;

// Each array holds one text per column of its unit's rows, in the column order BuildSlots uses;
// TextAt relies on that length to turn a slot number into a column.
const char* const kForwardTexts[] = {"LW", "C", "RW"};
const char* const kDefenceTexts[] = {"LD", "RD"};
const char* const kPowerPlayTexts[] = {"LW", "C", "RW", "D", "P"};
const char* const kKillFourTexts[] = {"F", "F", "LD", "RD"};
const char* const kKillThreeTexts[] = {"F", "LD", "RD"};

// The selector matches the object name AddUnit gives each slot. The two styles differ only in
// colour, so highlighting does not shift the text.
const QString kLineupPlainStyle = QStringLiteral(
    "QLabel#lineupDrop{ background: transparent; color: #313131; font-family: Arimo; font-size: 12px; "
    "padding-left: 2px; padding-right: 2px; }");
const QString kLineupHighlightStyle = QStringLiteral(
    "QLabel#lineupDrop{ background: transparent; color: #930f0f; font-family: Arimo; font-size: 12px; "
    "padding-left: 2px; padding-right: 2px; }");

// The remainder by the array length gives the column: slot 7 of the forward lines is 7 % 3 = 1,
// "C". A negative slot would index before the array, so PositionText turns those away first.
template <size_t N>
QString TextAt(const char* const (&texts)[N], int slot) {
  return QString::fromLatin1(texts[slot % int(N)]);
}

// A heading wider than its panel (the right-hand column of a narrow window) gets a smaller font.
void FitPanelTitle(BackgroundLabel* panel) {
  QLabel* title = panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly);
  if (!title) return;
  // Polishing first applies the style sheet, so the font read next is the one the title is drawn
  // with.
  title->ensurePolished();
  QFont font = title->font();
  const int room = panel->width() - 12;
  // Shrinks by one pixel until the text fits or the size reaches 9. A font sized in points reports
  // -1 here and is left alone.
  for (int size = font.pixelSize(); size > 9 && QFontMetrics(font).horizontalAdvance(title->text()) > room; --size) {
    font.setPixelSize(size - 1);
    // The size goes through a style sheet because one that sets the font would override a plain
    // setFont.
    title->setStyleSheet(QStringLiteral("font-size: %1px;").arg(size - 1));
  }
}
const char* const kLineupContentTexts[] = {
    QT_TRANSLATE_NOOP("LineupScreen", "Info"),
    QT_TRANSLATE_NOOP("LineupScreen", "Offense Stats"),
    QT_TRANSLATE_NOOP("LineupScreen", "Defense Stats"),
    QT_TRANSLATE_NOOP("LineupScreen", "Goalie Stats"),
};
// Parallel to kLineupContentTexts: the chooser index selects the same entry in both, so they have
// to be reordered or extended together.
constexpr quint16 kLineupContentCodes[] = {kLineupInfo, kLineupOffenseStats, kLineupDefenseStats, kLineupGoalieStats};

bool IsLineupContent(int code) {
  for (quint16 c : kLineupContentCodes)
    if (c == code) return true;
  return false;
}
}  // namespace

// Only the wide codes are recognised. Below 1280 pixels code 33 becomes kind 34, while passing 34
// itself returns `current`.
int LineupTableKindOf(quint16 code, int current) {
  if (!IsLineupContent(code)) return current;
  return g_ScreenWidth < 1280 ? code + 1 : code;
}

// An index of -1, which a combo box reports when nothing is selected, also gives -1.
int LineupContentOfIndex(int index) {
  return index >= 0 && index < int(std::size(kLineupContentCodes)) ? kLineupContentCodes[index] : -1;
}

void AddLineupContentItems(ComboBox* box) {
  for (const char* text : kLineupContentTexts) box->addItem(QCoreApplication::translate("LineupScreen", text));
}

// The commissioner flag counts only in a world with MultipleManagers set. The kNoIndex tests keep
// a manager without a team from matching by that value.
bool MayEditLines(const CTeam* team) {
  if (!team) return false;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  if (!manager) return false;
  if (manager->team != kNoIndex && manager->team == team->id) return true;
  if (manager->commissioner && g_WorldState && g_WorldState->MultipleManagers) return true;
  return manager->team != kNoIndex && team->IsParentTeam(manager->team);
}

// Example for a 1280 x 720 screen with top 60: the dressed list is 387 wide, the middle column
// starts at 397 and is 711 wide, and the right column starts at 1113. The rows below start at 245,
// 364, 483 and 602.
void LineupGrid::BuildPanels(QWidget* screen, int top) {
  const int w = screen->width();
  const int h = screen->height();
  const int dw = int(w / 3.3);
  const int ew = int(w / 1.8);
  const int rh = h / 4;
  const int ux = dw + 10;
  const int gx = ux + ew + 5;
  const int ph = int(h / 6.3);
  const int ppOneY = top + rh + 5;
  const int ppTwoY = ppOneY + ph + 5;
  const int fourY = ppTwoY + ph + 5;
  const int killY = fourY + ph + 5;
  const int killWidth = int(w / 2.6);
  const int killTwoX = ux + killWidth + 5;
  // The entries must stay in the order of the Panel enum, since PanelAt and BuildSlots use its
  // values as indexes into `panels`.
  const struct {
    const char* title;
    int x, y, width, height;
  } layout[] = {
      {QT_TRANSLATE_NOOP("LineupGrid", "DRESSED LIST"), 5, top, dw, h - top - 5},
      {QT_TRANSLATE_NOOP("LineupGrid", "EVEN STRENGTH"), ux, top, ew, rh},
      {QT_TRANSLATE_NOOP("LineupGrid", "GOALIES"), gx, top, w - gx - 5, rh},
      {QT_TRANSLATE_NOOP("LineupGrid", "POWER PLAY 5 ON 4"), ux, ppOneY, ew, ph},
      {QT_TRANSLATE_NOOP("LineupGrid", "EXTRA ATTACKERS"), gx, ppOneY, int(w - gx - 6.5), ph},
      {QT_TRANSLATE_NOOP("LineupGrid", "POWER PLAY 5 ON 3"), ux, ppTwoY, ew, ph},
      {QT_TRANSLATE_NOOP("LineupGrid", "SHOOTOUT SPOTS"), gx, ppTwoY, w - gx - 5, 2 * ph + 5},
      {QT_TRANSLATE_NOOP("LineupGrid", "4 ON 4"), ux, fourY, ew, ph},
      {QT_TRANSLATE_NOOP("LineupGrid", "PENALTY KILL 4 ON 5"), ux, killY, killWidth, h - killY - 5},
      {QT_TRANSLATE_NOOP("LineupGrid", "PENALTY KILL 3 ON 5"), killTwoX, killY, w - killTwoX - 5, h - killY - 5},
  };
  for (const auto& p : layout) {
    auto* panel = new BackgroundLabel(screen, QCoreApplication::translate("LineupGrid", p.title));
    // On a very small screen the remaining widths or heights can go below zero, hence the clamp.
    panel->setGeometry(p.x, p.y, qMax(0, p.width), qMax(0, p.height));
    // Needs the geometry set above, as it measures the title against the panel's width.
    FitPanelTitle(panel);
    panels << panel;
  }
}

void LineupGrid::AddRowNumbers(BackgroundLabel* panel, int rows) {
  for (int row = 0; row < rows; ++row) {
    auto* number = new QLabel(QString::number(row + 1), panel);
    number->setObjectName(QStringLiteral("lineupHeader"));
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(0, kLineupRowTop + kLineupRowHeight * row, 20, 20);
    rowLabels << number;
  }
}

void LineupGrid::AddSeparator(BackgroundLabel* panel, int x) {
  auto* line = new QLabel(panel);
  line->setObjectName(QStringLiteral("grey_line"));
  // Runs from the first row to 5 pixels above the panel's bottom edge.
  line->setGeometry(x, kLineupRowTop, 1, qMax(0, panel->height() - 40));
  separators << line;
}

void LineupGrid::AddUnit(LineUnit unit, BackgroundLabel* panel, int rows, const QVector<int>& xs, int width) {
  QList<LineupSlotLabel*>& labels = units[int(unit)];
  const int perRow = xs.size();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < perRow; ++column) {
      auto* label = new LineupSlotLabel(panel);
      label->setObjectName(QStringLiteral("lineupDrop"));
      // Slots are numbered row by row: with three columns, row 2 and column 1 give slot 7. The
      // position in `units` is the same number.
      label->slotIndex = static_cast<USHORT>(row * perRow + column);
      label->setGeometry(xs.at(column), kLineupRowTop + kLineupRowHeight * row, qMax(0, width), kLineupRowHeight);
      label->setCursor(Qt::DragMoveCursor);
      labels << label;
    }
  }
}

void LineupGrid::BuildSlots() {
  // Does nothing on a second call, which would double the labels, or while the panels are not yet
  // built.
  if (!units[0].isEmpty() || panels.size() < kPanelCount) return;
  const int x = kLineupFirstX;

  BackgroundLabel* even = panels.at(kEvenStrengthPanel);
  AddRowNumbers(even, 4);
  // The 38 pixels are the 23 before the first column, a gap of 10 around the separator and 5 at
  // the right. A panel 711 wide gives columns of 134: forwards at 23, 157 and 291, the separator
  // at 425, defence at 435 and 569.
  const int ew = (even->width() - 38) / 5;
  AddUnit(LineUnit::kForwardLines, even, 4, {x, x + ew, x + 2 * ew}, ew);
  AddSeparator(even, x + 3 * ew);
  AddUnit(LineUnit::kDefencePairs, even, 4, {33 + 3 * ew, 33 + 4 * ew}, ew);

  const struct {
    LineUnit unit;
    Panel panel;
  } powerPlays[] = {{LineUnit::kPowerPlay54, kPowerPlayOnePanel}, {LineUnit::kPowerPlay53, kPowerPlayTwoPanel}};
  for (const auto& pp : powerPlays) {
    BackgroundLabel* panel = panels.at(pp.panel);
    AddRowNumbers(panel, 2);
    // Works out to the same width as (width - 38) / 5, so these columns line up with those of the
    // even-strength panel above.
    const int pw = (panel->width() - 33) / 5 - 1;
    AddUnit(pp.unit, panel, 2, {x, x + pw, x + 2 * pw, 33 + 3 * pw, 33 + 4 * pw}, pw);
    AddSeparator(panel, x + 3 * pw);
  }

  BackgroundLabel* killOne = panels.at(kKillOnePanel);
  AddRowNumbers(killOne, 3);
  const int k4 = (killOne->width() - 28) / 4;
  AddUnit(LineUnit::kPenaltyKill45, killOne, 3, {x, x + k4, x + 2 * k4, x + 3 * k4}, k4);

  BackgroundLabel* killTwo = panels.at(kKillTwoPanel);
  AddRowNumbers(killTwo, 2);
  const int k3 = (killTwo->width() - 28) / 3;
  AddUnit(LineUnit::kPenaltyKill35, killTwo, 2, {x, x + k3, x + 2 * k3}, k3);

  BackgroundLabel* four = panels.at(kFourOnFourPanel);
  AddRowNumbers(four, 2);
  // Measured on the first power-play panel, which BuildPanels makes as wide as this one. No right
  // margin is taken off: 711 gives four columns of 172 that end at the edge.
  const int f4 = (panels.at(kPowerPlayOnePanel)->width() - 23) / 4;
  AddUnit(LineUnit::kFourOnFour, four, 2, {x, x + f4, x + 2 * f4, x + 3 * f4}, f4);

  // The extra-attacker panel is slightly narrower than the other two in its column, so a width
  // that fits it fits all three.
  const int single = panels.at(kExtraAttackerPanel)->width() - 23;
  const struct {
    LineUnit unit;
    Panel panel;
    int rows;
  } singles[] = {{LineUnit::kExtraAttackers, kExtraAttackerPanel, 2},
                 {LineUnit::kGoalies, kGoaliePanel, 2},
                 {LineUnit::kShootout, kShootoutPanel, 5}};
  for (const auto& s : singles) {
    AddRowNumbers(panels.at(s.panel), s.rows);
    AddUnit(s.unit, panels.at(s.panel), s.rows, {x}, single);
  }
}

// Returns null for a slot number the unit lacks, so callers have to check.
LineupSlotLabel* LineupGrid::Find(LineUnit unit, USHORT slot) const {
  for (LineupSlotLabel* label : units[int(unit)])
    if (label->slotIndex == slot) return label;
  return nullptr;
}

void LineupGrid::SetEditable(bool editable) {
  for (const QList<LineupSlotLabel*>& unit : units) {
    for (LineupSlotLabel* label : unit) {
      // This flag is also what LineupSlotLabel::AcceptsLineupDrag tests, so clearing it refuses
      // lineup drops.
      label->setAcceptDrops(editable);
      label->dragEnabled = editable;
      label->clearEnabled = editable;
    }
  }
}

void LineupGrid::ShowSlot(LineupSlotLabel* label, const QString& text, int player, bool highlighted) {
  // Text and style are set only when they differ, because setting a style sheet makes Qt restyle
  // the label. The player is stored regardless, as two players can share a text.
  if (label->text() != text) label->setText(text);
  label->playerId = player;
  const QString& style = highlighted ? kLineupHighlightStyle : kLineupPlainStyle;
  if (label->styleSheet() != style) label->setStyleSheet(style);
}

QString LineupGrid::PositionText(LineUnit unit, int slot) {
  if (slot < 0) return QString();
  switch (unit) {
    case LineUnit::kForwardLines:
      return TextAt(kForwardTexts, slot);
    case LineUnit::kDefencePairs:
      return TextAt(kDefenceTexts, slot);
    case LineUnit::kPowerPlay54:
    case LineUnit::kPowerPlay53:
      return TextAt(kPowerPlayTexts, slot);
    case LineUnit::kPenaltyKill45:
    case LineUnit::kFourOnFour:
      return TextAt(kKillFourTexts, slot);
    case LineUnit::kPenaltyKill35:
      return TextAt(kKillThreeTexts, slot);
    case LineUnit::kExtraAttackers:
      return QStringLiteral("EA%1").arg(slot + 1);
    case LineUnit::kGoalies:
      return QStringLiteral("G%1").arg(slot + 1);
    case LineUnit::kShootout:
      // Leaves the switch for the shootout text below, which also gives the function a return on
      // every path.
      break;
  }
  return QStringLiteral("SO%1").arg(slot + 1);
}

quint16 FillLineupTable(PlayerTable* table, Header* header, const QList<CPlayer*>& players, int kind, bool statistics,
                        const CLeague* league, bool hasTeam) {
  // Hidden until the end so that the half-filled states are not painted; the final show() makes
  // the table visible even if it was hidden before the call.
  table->hide();
  table->clear();
  // The sort columns are globals, so they are reset here before the table is sorted; -1 marks a
  // column without a position.
  g_SortColPosition = 1;
  g_SortColLastName = 2;
  g_SortColOverall = -1;
  g_SortColPotential = -1;
  g_SortColContentment = -1;
  g_SortColNationName = -1;
  table->players = players;
  table->tableKind = kind;
  if (statistics && league) table->statisticsLeague = league->id;
  table->column0Mode = 0;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  // A negative id column becomes 0, since the cast would turn -1 into 65535.
  const quint16 idColumn = static_cast<quint16>(std::max(0, table->IdColumn()));
  table->SetIdColumnGlobals();

  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  header->setSortIndicator(g_LastSortColumn, order);
  // Without a team the table's fill would fall back to another selection: it stays empty.
  if (hasTeam) table->customSortByColumn(header->sortIndicatorSection());
  // Reads the globals again, so the arrow follows them if the sort has changed them.
  header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
  // Without a team no columns are set: an empty header would show Qt's default "1".
  table->setHeaderHidden(!hasTeam);
  table->show();
  return idColumn;
}
