// The lineup statistics kinds of the player table, wide and narrow: 33 and 34 "Offense Stats",
// 35 and 36 "Defense Stats", 37 and 38 "Goalie Stats". Every sort request first sums each
// listed player's game lines again for the table's statistics league and split; the cells then
// read the fresh totals.
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "world/order/playerorder.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/textformat.h"
#include "world/records/statlines.h"

namespace {
// Split 1 or 4: the league's games of that type; split 5: the league's running playoffs (zeros
// without one); any other split keeps the totals.
template <bool Goalie>
void RecomputeTotals(const QList<CPlayer*>& players, const PlayerSortContext& sort) {
  for (CPlayer* player : players)
    if (player) RefreshStatisticsTotals(*player, sort.statisticsLeague, sort.split, Goalie);
}

const CSkaterStatTotals& S(const PlayerCell& cell) { return cell.record.skaterTotals; }
const CGoalieStatTotals& G(const PlayerCell& cell) { return cell.record.goalieTotals; }

// The dressed icon's column, last: fixed room for the 16-pixel icon (1 pixel would hide it).
constexpr int kIconColumn = -20;

PlayerColumn Stat(const char* label, void (*write)(PlayerCell&), PlayerSortRule sort) {
  return {label, nullptr, 1, 1, kAlignRight, write, sort};
}

// NAME, POS, the statistics and the icon column; the narrow layouts have a shorter name column
// and a right-aligned icon column.
QVector<PlayerColumn> Layout(bool narrow, const QVector<PlayerColumn>& stats) {
  const int name = narrow ? -100 : -120;
  QVector<PlayerColumn> columns{
      {"NAME", nullptr, name, name, kAlignLeft, WriteShortName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
      {"POS", nullptr, -70, -70, kAlignLeft, WritePlayablePositions,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
  };
  columns += stats;
  columns.append({"", nullptr, kIconColumn, kIconColumn, narrow ? kAlignRight : kAlignNone, WriteDressedIcon, nullptr});
  return columns;
}

PlayerColumn GamesPlayed() {
  return Stat(
      "GP", [](PlayerCell& c) { c.Number(S(c).gamesPlayed); },
      SortBy<SortPlayersByGamesPlayedDesc, SortPlayersByGamesPlayedAsc>);
}

QVector<PlayerColumn> OffenseColumns(bool narrow) {
  QVector<PlayerColumn> stats{
      GamesPlayed(),
      Stat(
          "G", [](PlayerCell& c) { c.Number(S(c).goals); }, SortBy<SortPlayersByGoalsDesc, SortPlayersByGoalsAsc>),
      Stat(
          "A", [](PlayerCell& c) { c.Number(S(c).assists); },
          SortBy<SortPlayersByAssistsDesc, SortPlayersByAssistsAsc>),
      Stat(
          "P", [](PlayerCell& c) { c.Number(S(c).points); }, SortBy<SortPlayersByPointsDesc, SortPlayersByPointsAsc>),
  };
  if (!narrow)
    stats.append(Stat(
        "S%", [](PlayerCell& c) { c.Text(ConvertDoubleToString(1, S(c).shootingPercentage)); },
        SortBy<SortPlayersByShootingPctDesc, SortPlayersByShootingPctAsc>));
  return Layout(narrow, stats);
}

QVector<PlayerColumn> DefenseColumns(bool narrow) {
  QVector<PlayerColumn> stats{
      GamesPlayed(),
      Stat(
          "HITS", [](PlayerCell& c) { c.Number(S(c).hits); }, SortBy<SortPlayersByHitsDesc, SortPlayersByHitsAsc>),
  };
  if (!narrow)
    stats.append(Stat(
        "TkA", [](PlayerCell& c) { c.Number(S(c).takeaways); },
        SortBy<SortPlayersByTakeawaysDesc, SortPlayersByTakeawaysAsc>));
  stats += {
      Stat(
          "SB", [](PlayerCell& c) { c.Number(S(c).shotsBlocked); },
          SortBy<SortPlayersByShotsBlockedDesc, SortPlayersByShotsBlockedAsc>),
      Stat(
          "F%", [](PlayerCell& c) { c.Text(ConvertDoubleToString(1, S(c).faceoffPercentage)); },
          SortBy<SortPlayersByFaceoffPctDesc, SortPlayersByFaceoffPctAsc>),
  };
  return Layout(narrow, stats);
}

QVector<PlayerColumn> GoalieColumns(bool narrow) {
  QVector<PlayerColumn> stats{
      Stat(
          "GP", [](PlayerCell& c) { c.Number(G(c).gamesPlayed); },
          SortBy<SortGoaliesByGamesPlayedDesc, SortGoaliesByGamesPlayedAsc>),
      Stat(
          "W", [](PlayerCell& c) { c.Number(G(c).wins); }, SortBy<SortGoaliesByWinsDesc, SortGoaliesByWinsAsc>),
      Stat(
          "L", [](PlayerCell& c) { c.Number(G(c).losses); }, SortBy<SortGoaliesByLossesDesc, SortGoaliesByLossesAsc>),
      Stat(
          "OT", [](PlayerCell& c) { c.Number(G(c).overtimeLosses); },
          SortBy<SortGoaliesByTiesOrOtLossesDesc, SortGoaliesByTiesOrOtLossesAsc>),
  };
  if (!narrow)
    stats.append(Stat(
        "GAA", [](PlayerCell& c) { c.Text(ConvertDoubleToString(2, G(c).goalsAgainstAverage)); },
        SortBy<SortGoaliesByGoalsAgainstAvgDesc, SortGoaliesByGoalsAgainstAvgAsc>));
  return Layout(narrow, stats);
}
}  // namespace

void AddLineupStatsPlayerKinds(QVector<PlayerKind>& kinds) {
  const struct {
    int kind;
    QVector<PlayerColumn> (*columns)(bool narrow);
    bool goalie;
  } contents[] = {{33, OffenseColumns, false}, {35, DefenseColumns, false}, {37, GoalieColumns, true}};
  for (const auto& c : contents) {
    for (const bool narrow : {false, true}) {
      PlayerKind kind{c.kind + (narrow ? 1 : 0), c.columns(narrow), 17, {true, -1, {}}};
      kind.beforeSort = c.goalie ? RecomputeTotals<true> : RecomputeTotals<false>;
      kinds.append(kind);
    }
  }
}
