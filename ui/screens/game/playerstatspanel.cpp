// PLAYER STATS: the figures of one side's dressed players in the running game.
#include <QCommonStyle>
#include <QMouseEvent>

#include "sim/sim.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/helpers/columntooltips.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Shows one row per dressed player of the chosen side, skaters or goalies, under one of three
// column sets. updateBox sets the column headings, then rewrites the rows already in the table or,
// if there are none, builds them from the game's dressedPlayers. Since it adds rows only to an
// empty table, a change of side or between skaters and goalies has to clear the table first. Each
// row stores its player's id in a cell of its own, and sorting, refreshing and clicking look the
// player up again from that id.
enum ColumnSet { kSkaterStats1, kSkaterStats2, kGoalieStats };

struct Column {
  const char* label;
  int width;
};
// The sets' columns after POS and the club's name.
const Column kSkater1Columns[] = {{"GR", 35},  {"SF", 35},  {"G", 32},   {"A", 32},    {"+/-", 32}, {"S", 32},
                                  {"SM", 32},  {"SB", 32},  {"PIM", 32}, {"Hits", 32}, {"TkA", 32}, {"GvA", 32},
                                  {"SHF", 38}, {"TOT", 38}, {"PP", 38},  {"SH", 38},   {"EV", 38}};
// WriteRow addresses cells by number, so entry i of a set must stay the content of column i + 2.
// In the goalie set "SV%" is entry 4 and is written to column 6; moving an entry means moving its
// write too.
const Column kSkater2Columns[] = {{"FOW", 40}, {"FOL", 40}, {"FO%", 40}, {"F", 40}, {"FW", 40}};
const Column kGoalieColumns[] = {{"GR", 40}, {"SA", 40}, {"GA", 40}, {"SV", 40}, {"SV%", 40}, {"TOI", 40}, {"PIM", 40}};

// The player of a row; null when its id names none.
const CPlayer* RowPlayer(const QTreeWidgetItem& row) {
  // A cell that holds no number leaves ok false, so a row without an id gives null instead of the
  // player at index 0.
  bool ok = false;
  const int index = row.data(PlayerStatsBox::kIdColumn, Qt::DisplayRole).toInt(&ok);
  return ok ? GetPlayerByIndex(index) : nullptr;
}

// Figures stored as numbers pass; cells written as text, such as times and percentages, arrive as
// strings and fall to the default.
bool IsNumber(const QVariant& v) {
  switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::LongLong:
      return true;
    default:
      return false;
  }
}

// A row of the panel. POS sorts by position code and the name by last name, each through the
// row's player; a row without one goes last in either direction. The figures sort by value,
// numbers before texts such as "-".
class PlayerStatsRow : public TableItem {
 public:
  using TableItem::TableItem;
  bool operator<(const QTreeWidgetItem& other) const override {
    const QTreeWidget* view = treeWidget();
    const int column = view ? view->sortColumn() : 0;
    if (column == 0 || column == 1) {
      const CPlayer* mine = RowPlayer(*this);
      const CPlayer* theirs = RowPlayer(other);
      if (!mine || !theirs) {
        // Qt sorts descending by calling this same operator with the two rows swapped. The answer
        // for a missing player therefore has to flip with the direction, or such rows would move
        // to the top.
        const bool ascending = !view || view->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        // Neither row goes before the other; answering true both ways would break the ordering the
        // sort relies on.
        if (!mine && !theirs) return false;
        return ascending ? mine != nullptr : mine == nullptr;
      }
      if (column == 0) return SortPlayersByPositionAsc(mine, theirs);
      return mine->GetLastName() < theirs->GetLastName();
    }
    const QVariant a = data(column, Qt::DisplayRole);
    const QVariant b = other.data(column, Qt::DisplayRole);
    if (IsNumber(a) && IsNumber(b)) return a.toDouble() < b.toDouble();
    // With one number and one text, the row with the number is the lesser.
    if (IsNumber(a) != IsNumber(b)) return IsNumber(a);
    return a.toString() < b.toString();
  }
};

QString TimeText(int seconds) { return ConvertSecondsToTimeString(seconds, false); }

// Keeps the value's own type in the cell, so that 9 sorts before 10; as text, "10" would come
// first.
void SetNumber(QTreeWidgetItem* row, int column, const QVariant& value) {
  row->setData(column, Qt::DisplayRole, value);
}

// One decimal: 7.26 becomes 72.6, rounds to 73 and is stored as 7.3. Sorting sees the rounded
// value as well.
double Rating(double gameScore) { return qRound(gameScore * 10.0) / 10.0; }
}  // namespace

PlayerStatsBox::PlayerStatsBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void PlayerStatsBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  // Both choosers lie inside the panel's own width.
  const int w = width();
  AddGamePanelHeader(this, tr("PLAYER STATS"), 19);
  teamBox = new ComboBox(this);
  teamBox->setGeometry(w - 150, 19, 150, 19);
  // Home goes in first because changeTeam reads index 0 as home. A missing team still adds an
  // empty entry, which keeps the away side at index 1.
  for (const CTeam* team : {g_CSim ? g_CSim->HomeTeam : nullptr, g_CSim ? g_CSim->AwayTeam : nullptr})
    teamBox->addItem(team ? team->GetFullName(-1) : QString());
  // activated answers a choice by the user, even of the entry already shown, and not a change made
  // by code.
  connect(teamBox, qOverload<int>(&QComboBox::activated), this, &PlayerStatsBox::changeTeam);
  setBox = new ComboBox(this);
  setBox->setGeometry(w - 300, 19, 150, 19);
  // The position in this list is passed to changeSet as the ColumnSet value, so both must keep the
  // same order.
  setBox->addItems({tr("Skater Stats 1"), tr("Skater Stats 2"), tr("Goalie Stats")});
  connect(setBox, qOverload<int>(&QComboBox::activated), this, &PlayerStatsBox::changeSet);

  auto* header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  teamTable = new Table(this);
  teamTable->setObjectName(QStringLiteral("GamePlayerStats"));
  teamTable->setHeader(header);
  teamTable->setGeometry(0, 38, w, 272);
  // The table owns its style: style() answers the style-sheet proxy once a sheet applies.
  auto* plain = new QCommonStyle;
  // setStyle takes no ownership; the parent is what deletes the style together with the table.
  plain->setParent(teamTable);
  teamTable->setStyle(plain);
  // Rows keep the game's order until the user sorts.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  teamTable->setSortingEnabled(true);
  // Mouse presses in an item view reach its viewport, not the table itself.
  teamTable->viewport()->installEventFilter(this);
  connect(teamTable, &Table::itemClicked, this, &PlayerStatsBox::OpenPlayerSlot);
  connect(header, &Header::changeEnter, teamTable, &Table::prepareTooltip);
  // Needs the table in place, hence last.
  updateBox();
}

// Notes the column under the press for OpenPlayerSlot to check when the click follows. The event
// is passed on, so the table still handles it.
bool PlayerStatsBox::eventFilter(QObject* watched, QEvent* event) {
  if (teamTable && watched == teamTable->viewport() && event->type() == QEvent::MouseButtonPress)
    pressedColumn = teamTable->columnAt(static_cast<QMouseEvent*>(event)->pos().x());
  return Module::eventFilter(watched, event);
}

// Fills the cells of the current column set for one player, on a new row or over the old figures.
// A player with no game line of the wanted kind gets dashes after the name.
void PlayerStatsBox::WriteRow(QTreeWidgetItem* row, const CPlayer& player) const {
  row->setText(0, player.GetPositionAbbreviation(false));
  row->setText(1, player.GetFullName());
  const auto dashes = [row](int columns) {
    for (int c = 2; c < columns; ++c) row->setText(c, QStringLiteral("-"));
  };
  if (columnSet == kGoalieStats) {
    if (const CGoalieGameLine* line = player.currentGoalieGameLine) {
      // Saves are derived: 30 shots and 2 goals against give 28 saves and a ratio of 28 / 30. With
      // no shots the ratio is set to 0 to avoid dividing by zero.
      const int saves = line->shotsAgainst - line->goalsAgainst;
      SetNumber(row, 2, Rating(player.gameScore));
      SetNumber(row, 3, int(line->shotsAgainst));
      SetNumber(row, 4, int(line->goalsAgainst));
      SetNumber(row, 5, saves);
      row->setText(6, ConvertPctToString(line->shotsAgainst > 0 ? double(saves) / line->shotsAgainst : 0.0));
      row->setData(7, Qt::DisplayRole, TimeText(line->secondsPlayed));
      SetNumber(row, 8, int(line->penaltyMinutes));
    } else {
      dashes(9);
    }
  } else if (const CSkaterGameLine* line = player.currentSkaterGameLine) {
    if (columnSet == kSkaterStats1) {
      // Listed in heading order from column 3 (SF) to column 14 (SHF); the loop below relies on
      // it.
      const int values[] = {player.shiftEnergy, line->goals,       line->assists,      line->plusMinus,
                            line->shots,        line->missedShots, line->shotsBlocked, line->penaltyMinutes,
                            line->hits,         line->takeaways,   line->giveaways,    line->shifts};
      SetNumber(row, 2, Rating(player.gameScore));
      for (int i = 0; i < int(std::size(values)); ++i) SetNumber(row, 3 + i, values[i]);
      row->setText(15, TimeText(line->evenStrengthTime + line->powerPlayTime + line->shortHandedTime));
      row->setText(16, TimeText(line->powerPlayTime));
      row->setText(17, TimeText(line->shortHandedTime));
      row->setText(18, TimeText(line->evenStrengthTime));
    } else {
      SetNumber(row, 2, int(line->faceoffsWon));
      // Losses are the draws not won: 12 won of 20 gives 8 lost and 60 percent. Without a draw the
      // percentage is a dash.
      SetNumber(row, 3, int(line->faceoffs) - int(line->faceoffsWon));
      row->setText(4, line->faceoffs > 0 ? ConvertDoubleToString(1, 100.0 * line->faceoffsWon / line->faceoffs)
                                         : QStringLiteral("-"));
      SetNumber(row, 5, int(line->fights));
      SetNumber(row, 6, int(line->fightsWon));
    }
  } else {
    // Column totals with POS and name counted in: 2 + 17 and 2 + 5.
    dashes(columnSet == kSkaterStats1 ? 19 : 7);
  }
  row->setData(kIdColumn, Qt::DisplayRole, player.id);
}

void PlayerStatsBox::updateBox() {
  const CTeam* team = g_CSim ? (showHomeTeam ? g_CSim->HomeTeam : g_CSim->AwayTeam) : nullptr;
  const QString teamName = team ? team->GetFullName(-1).toUpper() : QString();

  const Column* columns = kSkater1Columns;
  int count = int(std::size(kSkater1Columns));
  int nameWidth = -120;
  if (columnSet == kSkaterStats2) {
    columns = kSkater2Columns;
    count = int(std::size(kSkater2Columns));
  } else if (columnSet == kGoalieStats) {
    columns = kGoalieColumns;
    count = int(std::size(kGoalieColumns));
    nameWidth = -80;
  }
  QList<int> widths{40, nameWidth};
  QStringList labels{tr("POS"), teamName};
  for (int i = 0; i < count; ++i) {
    widths << columns[i].width;
    const QString label = QLatin1String(columns[i].label);
    // F and FW skip translation and appear as written.
    labels << (label == QLatin1String("F") || label == QLatin1String("FW") ? label : tr(columns[i].label));
  }
  // The club's name keeps room to be read in the panel's 780 pixels.
  FitFixedWidths(widths, teamTable->width());
  teamTable->setColumnCount(widths.size());
  SetTableColumns(teamTable, widths, labels);
  // Without a team the headings are still set, but no row is touched.
  if (!team) return;

  const bool goalies = columnSet == kGoalieStats;
  const int rows = teamTable->topLevelItemCount();
  // Refreshes in place; rows of another side or group are left as they are.
  for (int r = 0; r < rows; ++r) {
    QTreeWidgetItem* row = teamTable->topLevelItem(r);
    const CPlayer* player = RowPlayer(*row);
    if (!player || player->team != team->id) continue;
    if ((player->position == kPositionGoalie) == goalies) WriteRow(row, *player);
  }
  // Rows already there were handled above, so building now would double them. g_CSim cannot be
  // null here, as team came from it.
  if (rows > 0 || !g_CSim->Game) return;
  for (const CPlayer* player : g_CSim->Game->dressedPlayers) {
    if (!player || player->team != team->id || (player->position == kPositionGoalie) != goalies) continue;
    // Passing the table as parent appends the row and hands over its ownership.
    auto* row = new PlayerStatsRow(teamTable);
    WriteRow(row, *player);
    row->setTextAlignment(0, Qt::AlignLeft);
    row->setTextAlignment(1, Qt::AlignLeft);
    for (int c = 2; c <= 20; ++c) row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignRight);
  }
}

void PlayerStatsBox::changeTeam(int index) {
  teamTable->clear();
  showHomeTeam = index == 0;
  updateBox();
}

void PlayerStatsBox::changeSet(int set) {
  if (set < kSkaterStats1 || set > kGoalieStats) return;
  // Moving between the two skater sets keeps the rows, as the players are the same and only the
  // cells change.
  if ((set == kGoalieStats) != (columnSet == kGoalieStats)) teamTable->clear();
  columnSet = static_cast<quint16>(set);
  updateBox();
}

void PlayerStatsBox::prepareTooltip(int column) {
  const QTreeWidgetItem* header = teamTable->headerItem();
  teamTable->header()->setToolTip(header ? GetColumnTooltipText(header->text(column)) : QString());
}

void PlayerStatsBox::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  // A left click (column 0) on a row's position cell.
  if (!item || column != 0 || pressedColumn != 0) return;
  const CPlayer* player = RowPlayer(*item);
  if (!player) return;
  // Set before the signal, which carries no player itself.
  g_SelectedPlayer = player->id;
  emit openPlayerInfoGameScreen();
}
