/*
 * Lays out the ranked leader table and fills it for career and single-season lists. Both fills
 * take the same path: look up the statistic, begin the table, add numbered rows up to the shown
 * limit and sort by rank at the end. The link labels are gathered on the way and returned, since
 * nothing is connected here. Begin, rows and end must keep that order, because the rows need the
 * columns and the closing sort needs the rows.
 */
#include "ui/screens/history/leadertable.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/historyleaders.h"
#include "world/leagues/leaderboardstats.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {
// Beyond the nine columns: the rows carry no record for the sort registers to look up.
constexpr int kNoIdColumn = 9;
constexpr int kFlagSize = 45;
constexpr int kGamesWidth = 65;
constexpr int kSeasonWidth = 75;

QString Tr(const char* text) { return QCoreApplication::translate("LeaderTable", text); }

// An unknown statistic gives a blank title, so a fill can begin the table before it tests the
// code.
QString ValueTitle(const LeaderboardStat* stat) { return stat ? LeaderboardColumnTitle(*stat) : QString(); }
}  // namespace

void SetUpLeaderTable(QWidget* screen, const HistoryTable& t) {
  SetUpHistoryScreen(screen);
  t.panel->setGeometry(HistoryMainPanelRect(screen->width(), screen->height()));
  t.table->setFocusPolicy(Qt::NoFocus);
  t.table->setSelectionMode(QAbstractItemView::NoSelection);
  // A panel 600 high gives a table from 5 to 593, which leaves 7 below; qMax keeps a very low
  // panel from giving a negative height.
  t.table->setGeometry(0, 5, t.panel->width(), qMax(0, t.panel->height() - 12));
  t.table->setIconSize(QSize(kFlagSize, kFlagSize));
  t.table->setSortingEnabled(true);
}

void PlaceLeaderTable(QWidget* screen, const HistoryTable& t) {
  PlaceHistoryScreen(screen);
  t.panel->setGeometry(HistoryMainPanelRect(screen->width(), screen->height()));
}

void BeginLeaderTable(Table* table, const QString& columnTitle, int columnWidth, const QString& valueTitle) {
  BeginHistoryFill(table, kNoIdColumn);
  const QList<int> widths = {65, 20, 200, 20, 45, 20, columnWidth, 20, -100};
  const QStringList titles = {Tr("RANK"), QString(),   Tr("PLAYER"), QString(), QString(),
                              QString(),  columnTitle, QString(),    valueTitle};
  // One list serves both the narrow and the wide screen; the odd columns are untitled gaps of 20.
  SetHistoryColumns(table, widths, widths, titles);
  AlignTitles(table, Qt::AlignRight, {0});
  AlignTitles(table, Qt::AlignLeft, {2, 6, 8});
}

QLabel* AddLeaderRow(Table* table, int rank, const CPlayer& player, const QVariant& column6, const QVariant& value) {
  auto* item = new TableItem(table);
  // Stored as an int, since as text 10 would sort before 2.
  item->setData(0, Qt::DisplayRole, rank);
  item->setData(6, Qt::DisplayRole, column6);
  item->setData(8, Qt::DisplayRole, value);
  AlignCells(item, kNumberCell, {0});
  AlignCells(item, kTextCell, {2, 4, 6, 8});
  QLabel* link =
      SetLinkCell(table, item, 2, HistoryPlayerLinkText(player, player.retired), QStringLiteral("TableClick"));
  auto* flag = new QLabel(table);
  flag->setAlignment(kFlagCell);
  // An unknown nationality leaves the flag cell blank but keeps the row.
  if (CNation* nation = GetNationByIndex(player.nationality)) flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
  table->setItemWidget(item, 4, flag);
  return link;
}

void EndLeaderTable(Table* table) { EndHistoryFill(table, 0, Qt::AscendingOrder); }

QList<QLabel*> FillCareerLeaders(Table* table, int code, const QList<CPlayer*>& players) {
  const LeaderboardStat* stat = FindLeaderboardStat(code);
  BeginLeaderTable(table, Tr("GP"), kGamesWidth, ValueTitle(stat));
  QList<QLabel*> links;
  int rank = 0;
  for (const CPlayer* p : players) {
    // A null player ends the career list, while the season fill skips an entry it cannot resolve
    // and goes on.
    if (!stat || !p || rank >= kHistoryLeadersShown) break;
    const double value = LeaderboardValue(*stat, p);
    QVariant cell;
    // Percentages go in as text, averages as doubles and counts as whole numbers, so a count of
    // 41.6 shows 42.
    switch (stat->format) {
      case LeaderboardFormat::kSavePercentage:
        cell = ConvertPctToString(value);
        break;
      case LeaderboardFormat::kAverage:
        cell = value;  // unrounded
        break;
      case LeaderboardFormat::kCount:
        cell = static_cast<int>(qRound64(value));
        break;
    }
    links << AddLeaderRow(table, ++rank, *p, LeaderboardGames(*stat, p), cell);
  }
  EndLeaderTable(table);
  return links;
}

QList<QLabel*> FillSeasonLeaders(Table* table, int code, const QList<SeasonLeader>& leaders) {
  const LeaderboardStat* stat = FindLeaderboardStat(code);
  BeginLeaderTable(table, Tr("Season"), kSeasonWidth, ValueTitle(stat));
  QList<QLabel*> links;
  int rank = 0;
  for (const SeasonLeader& entry : leaders) {
    if (!stat || rank >= kHistoryLeadersShown) break;
    // Active and retired players have separate lookups, so the entry's flag must choose between
    // them.
    const CPlayer* p = entry.retired ? GetRetiredPlayerByIndex(entry.player) : GetPlayerByIndex(entry.player);
    // The rank rises only with a row: if the second of three entries is not found, the others
    // still rank 1 and 2.
    if (!p) continue;
    const QVariant cell = stat->format == LeaderboardFormat::kCount
                              ? QVariant(entry.value)
                              : QVariant(FormatLeaderboardValue(*stat, entry.value));
    links << AddLeaderRow(table, ++rank, *p, ConvertYearToSeasonString(static_cast<quint16>(entry.season)), cell);
  }
  EndLeaderTable(table);
  return links;
}
