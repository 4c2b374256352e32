// The statistics kinds of the player table: 11 "Stats: Summary", 12 "Stats: Offense", 13
// "Stats: Defense", 14 "Stats: Penalties", 15 "Stats: Time On Ice", 16 "Stats: Advanced" and 17
// "Goalie Stats". Their cells read the players' scratch totals, refreshed for the table's
// statistics league and split before a sort compares a player and again when his row is written,
// so a game-rating sort (which rebuilds the totals) never shows through.
#include <QHash>
#include <QSet>
#include <memory>

#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/base/textformat.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {
// With no table the split is 0, which GameRatingCompetition turns into competition 0, every game
// of the league.
int SplitOf(const PlayerFillContext& fill) { return fill.table ? fill.table->statisticsSplit : 0; }

// Sorts and cell writers hold their players as const, so the cast is what lets them rebuild the
// totals kept inside the player himself. The figures stay there until the next refresh, so whoever
// reads them has to refresh first for the league and split he wants.
void Refresh(const CPlayer* player, int league, int split, bool goalie) {
  RefreshStatisticsTotals(*const_cast<CPlayer*>(player), league, split, goalie);
}

// A statistics column's pair: each player's totals are refreshed once, before his first
// comparison.
template <PlayerComparator Ascending, PlayerComparator Descending, bool Goalie = false>
PlayerSortPair StatSort(const PlayerSortContext& sort) {
  // The set sits behind a shared pointer because a sort may copy its comparators: every copy, and
  // both directions of the pair, then mark the same players as done. A set captured by value would
  // be copied along with them and players would be refreshed again. Each call makes a new set, so
  // a later sort starts with nobody marked.
  auto done = std::make_shared<QSet<const CPlayer*>>();
  // The comparators outlive this call, so league and split are captured as values and not through
  // the reference to the context.
  const int league = sort.statisticsLeague;
  const int split = sort.split;
  auto fresh = [done, league, split](const CPlayer* p) {
    // Asking the set first keeps the cost at one refresh per player: 500 players take 500
    // refreshes, though sorting them takes thousands of comparisons.
    if (!done->contains(p)) {
      done->insert(p);
      Refresh(p, league, split, Goalie);
    }
  };
  // Ascending and Descending receive just the two players, with no league or split, so both must
  // be fresh before they are compared. If one were left out, figures of different leagues or
  // splits could meet and the order would not be consistent.
  return {[fresh](const CPlayer* a, const CPlayer* b) {
            fresh(a);
            fresh(b);
            return Ascending(a, b);
          },
          [fresh](const CPlayer* a, const CPlayer* b) {
            fresh(a);
            fresh(b);
            return Descending(a, b);
          }};
}

// The competition of the average game rating: pre-season games for split 4, the league's
// playoffs for split 5, else every game of the league.
quint16 GameRatingCompetition(int split) { return split == 4 ? 1 : split == 5 ? 3 : 0; }

// His average game rating for the split; his skater totals are kept as they were.
double SplitGameRating(const CPlayer* player, int league, int split) {
  CPlayer* p = const_cast<CPlayer*>(player);
  // This has to be a copy, not a reference: a reference would follow the rebuild, and the
  // assignment after the call would restore nothing. The rating is a plain number by then and no
  // longer depends on the totals.
  const CSkaterStatTotals kept = p->skaterTotals;
  const double rating = p->GetAverageGameScore(GameRatingCompetition(split), league, 0);
  p->skaterTotals = kept;
  return rating;
}

// GR: the smaller rating first for the ascending indicator, ties by last name; each rating is
// worked out once per sort.
PlayerSortPair GameRatingOrder(const PlayerSortContext& sort) {
  const int league = sort.statisticsLeague;
  const int split = sort.split;
  // The ratings cannot be left in the player as StatSort leaves its totals, because
  // SplitGameRating puts his totals back. They are held here instead, in one hash shared by both
  // directions and by any copies of the comparators.
  auto ratings = std::make_shared<QHash<const CPlayer*, double>>();
  auto rating = [league, split, ratings](const CPlayer* p) {
    auto found = ratings->constFind(p);
    if (found != ratings->constEnd()) return *found;
    // The lambda returns the number itself, not a reference into the hash, so the first player's
    // rating stays valid when inserting the second one's makes the hash grow and move its entries.
    return *ratings->insert(p, SplitGameRating(p, league, split));
  };
  return {[rating](const CPlayer* a, const CPlayer* b) { return KeyThenLastName(rating(a), rating(b), false, a, b); },
          [rating](const CPlayer* a, const CPlayer* b) { return KeyThenLastName(rating(a), rating(b), true, a, b); }};
}

// Column 0 does the refresh for its row. The stat writers only read the totals, so this column has
// to be written before them. League and split come from the fill context, which takes them from
// the same table fields as the sort, so a row shows the figures it was ordered by. Goalie is a
// template argument because a plain function pointer cannot carry a flag.
template <bool Goalie>
void WriteStatisticsColumn0(PlayerCell& cell) {
  Refresh(&cell.record, cell.fill.statisticsLeague, SplitOf(cell.fill), Goalie);
  WriteColumn0(cell);
}

// Hands g_CurrentLeague to GetShortNameWithTags where WriteShortName hands it -1; otherwise the
// two writers are the same.
void WriteLeagueName(PlayerCell& cell) {
  cell.Text(cell.record.GetShortNameWithTags(cell.fill.nameTags, g_CurrentLeague));
}

// A reference into the player, not a copy, so a read gives the totals as they were last refreshed.
// One kept across another refresh would show that refresh's figures.
const CSkaterStatTotals& S(const PlayerCell& cell) { return cell.record.skaterTotals; }
const CGoalieStatTotals& G(const PlayerCell& cell) { return cell.record.goalieTotals; }
// The goalies' MIN column does not go through here, since it passes true as the second argument.
QString Time(int seconds) { return ConvertSecondsToTimeString(seconds, false); }

// These three stand in front of the stats in each kind added here, so the first stat is column 3.
// POS and NAME sort through SortBy, without a refresh, because position and last name are not
// statistics. Column 0 has no sort rule.
template <bool Goalie>
QVector<PlayerColumn> StatisticsLeadingColumns() {
  return {
      {"DRE", Column0Label, -40, -40, kAlignLeft, WriteStatisticsColumn0<Goalie>, nullptr},
      {"POS", nullptr, -40, -40, kAlignLeft, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      {"NAME", nullptr, -135, -135, kAlignLeft, WriteLeagueName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
  };
}

// The writer is a bare function pointer, so a lambda passed here cannot capture anything. What it
// needs must come from the cell or from template arguments, as in WriteFigure.
PlayerColumn Stat(const char* label, void (*write)(PlayerCell&), PlayerSortRule sort) {
  return {label, nullptr, 1, 1, kAlignRight, write, sort};
}

// hiddenColumn must lie past the last shown column. Summary has 3 leading, 4 scoring and 12
// further columns, indexes 0 to 18, so 19 is its first free one, and one more summary column would
// need a larger number. The goalie flag picks the totals that column 0 refreshes and has to agree
// with the Goalie argument of the stats' StatSort, or the sort and the rows would refresh
// different totals.
void AddKind(QVector<PlayerKind>& kinds, int number, const QVector<PlayerColumn>& stats, int hiddenColumn,
             bool goalie = false) {
  QVector<PlayerColumn> columns = goalie ? StatisticsLeadingColumns<true>() : StatisticsLeadingColumns<false>();
  columns += stats;
  // The 2 is the index of NAME, the column FinishRow colours when the viewer's team holds the
  // player's rights.
  kinds.append({number, columns, hiddenColumn, {false, 2, {}}});
}

// Columns shared by several kinds.
PlayerColumn GamesPlayed() {
  // StatSort's first argument serves the ascending indicator, and the stat columns put the Desc
  // comparator there, the reverse of POS and NAME, which put Asc first. A new stat column needs
  // the same order, or its header arrow would work the other way round from its neighbours'.
  return Stat(
      "GP", [](PlayerCell& c) { c.Number(S(c).gamesPlayed); },
      StatSort<SortPlayersByGamesPlayedDesc, SortPlayersByGamesPlayedAsc>);
}
PlayerColumn ShootingPct() {
  return Stat(
      "S%", [](PlayerCell& c) { c.Text(ConvertDoubleToString(1, S(c).shootingPercentage)); },
      StatSort<SortPlayersByShootingPctDesc, SortPlayersByShootingPctAsc>);
}
PlayerColumn FaceoffPct() {
  return Stat(
      "FO%", [](PlayerCell& c) { c.Text(ConvertDoubleToString(1, S(c).faceoffPercentage)); },
      StatSort<SortPlayersByFaceoffPctDesc, SortPlayersByFaceoffPctAsc>);
}
// The average is cut to whole seconds, not rounded: 1130.8 becomes 1130 before it is turned into a
// time.
PlayerColumn AverageTimeOnIce() {
  return Stat(
      "ATOI", [](PlayerCell& c) { c.Text(Time(static_cast<int>(S(c).averageTimeOnIce))); },
      StatSort<SortPlayersByAvgTimeOnIceDesc, SortPlayersByAvgTimeOnIceAsc>);
}
PlayerColumn PenaltyMinutes() {
  return Stat(
      "PIM", [](PlayerCell& c) { c.Number(S(c).penaltyMinutes); },
      StatSort<SortPlayersByPenaltyMinutesDesc, SortPlayersByPenaltyMinutesAsc>);
}

// The start of both the summary and the offense kind, columns 3 to 6 once the leading ones are in
// front. Each call builds a new vector, so what one kind appends does not reach the other.
QVector<PlayerColumn> ScoringColumns() {
  return {
      GamesPlayed(),
      Stat(
          "G", [](PlayerCell& c) { c.Number(S(c).goals); }, StatSort<SortPlayersByGoalsDesc, SortPlayersByGoalsAsc>),
      Stat(
          "A", [](PlayerCell& c) { c.Number(S(c).assists); },
          StatSort<SortPlayersByAssistsDesc, SortPlayersByAssistsAsc>),
      Stat(
          "P", [](PlayerCell& c) { c.Number(S(c).points); }, StatSort<SortPlayersByPointsDesc, SortPlayersByPointsAsc>),
  };
}

PlayerColumn PowerPlayGoals() {
  return Stat(
      "PPG", [](PlayerCell& c) { c.Number(S(c).powerPlayGoals); },
      StatSort<SortPlayersByPowerPlayGoalsDesc, SortPlayersByPowerPlayGoalsAsc>);
}
// The cell adds goals and assists itself: 6 and 9 show as 15. The comparators have to rank by the
// same sum for the order to match what is shown.
PlayerColumn PowerPlayPoints() {
  return Stat(
      "PPP", [](PlayerCell& c) { c.Number(S(c).powerPlayGoals + S(c).powerPlayAssists); },
      StatSort<SortPlayersByPowerPlayPointsDesc, SortPlayersByPowerPlayPointsAsc>);
}
PlayerColumn ShorthandedGoals() {
  return Stat(
      "SHG", [](PlayerCell& c) { c.Number(S(c).shortHandedGoals); },
      StatSort<SortPlayersByShorthandedGoalsDesc, SortPlayersByShorthandedGoalsAsc>);
}
// Added up in the cell like the power play points: 1 goal and 2 assists show as 3.
PlayerColumn ShorthandedPoints() {
  return Stat(
      "SHP", [](PlayerCell& c) { c.Number(S(c).shortHandedGoals + S(c).shortHandedAssists); },
      StatSort<SortPlayersByShorthandedPointsDesc, SortPlayersByShorthandedPointsAsc>);
}
PlayerColumn GameWinningGoals() {
  return Stat(
      "GWG", [](PlayerCell& c) { c.Number(S(c).gameWinningGoals); },
      StatSort<SortPlayersByGameWinningGoalsDesc, SortPlayersByGameWinningGoalsAsc>);
}
PlayerColumn Shots() {
  return Stat(
      "S", [](PlayerCell& c) { c.Number(S(c).shots); }, StatSort<SortPlayersByShotsDesc, SortPlayersByShotsAsc>);
}

// Works the rating out again for each row, since the hash of GameRatingOrder belongs to one sort
// alone. SplitOf gives the split that column 0 refreshed the row for, and because SplitGameRating
// puts the totals back, GR could stand anywhere among the stats without disturbing them.
void WriteSplitGameRating(PlayerCell& c) {
  c.Text(ConvertDoubleToString(0, SplitGameRating(&c.record, c.fill.statisticsLeague, SplitOf(c.fill))));
}

// Field and decimals are template arguments so that each pairing is a plain function Stat can
// take: with corsiOn and 2 it shows that member with two decimals. It fits double members only;
// whole counts use a lambda that calls Number.
template <double CSkaterStatTotals::*Field, int Decimals>
void WriteFigure(PlayerCell& c) {
  c.Text(ConvertDoubleToString(Decimals, S(c).*Field));
}
}  // namespace

// FindPlayerKind runs this while it builds its one list, so nothing here may depend on a player,
// league or split. Those arrive later, with the cell or the sort context.
void AddStatisticsPlayerKinds(QVector<PlayerKind>& kinds) {
  QVector<PlayerColumn> summary = ScoringColumns();
  summary += {
      Stat(
          "+/-", [](PlayerCell& c) { c.Number(S(c).plusMinus); },
          StatSort<SortPlayersByPlusMinusDesc, SortPlayersByPlusMinusAsc>),
      PenaltyMinutes(),
      PowerPlayGoals(),
      PowerPlayPoints(),
      ShorthandedGoals(),
      ShorthandedPoints(),
      GameWinningGoals(),
      Shots(),
      ShootingPct(),
      AverageTimeOnIce(),
      FaceoffPct(),
      Stat("GR", WriteSplitGameRating, GameRatingOrder),
  };
  // AddKind puts the leading columns in front, so summary holds just the 16 stats here and GR ends
  // up at index 18.
  AddKind(kinds, 11, summary, 19);

  QVector<PlayerColumn> offense = ScoringColumns();
  offense += {
      PowerPlayGoals(),
      Stat(
          "PPA", [](PlayerCell& c) { c.Number(S(c).powerPlayAssists); },
          StatSort<SortPlayersByPowerPlayAssistsDesc, SortPlayersByPowerPlayAssistsAsc>),
      PowerPlayPoints(),
      ShorthandedGoals(),
      Stat(
          "SHA", [](PlayerCell& c) { c.Number(S(c).shortHandedAssists); },
          StatSort<SortPlayersByShorthandedAssistsDesc, SortPlayersByShorthandedAssistsAsc>),
      ShorthandedPoints(),
      Stat(
          "FG", [](PlayerCell& c) { c.Number(S(c).firstGoals); },
          StatSort<SortPlayersByFirstGoalsDesc, SortPlayersByFirstGoalsAsc>),
      GameWinningGoals(),
      Shots(),
      ShootingPct(),
  };
  // Offense has 14 stats and ends at index 16, yet it passes 19 like the other skater kinds added
  // here.
  AddKind(kinds, 12, offense, 19);

  // FOL is worked out in the cell as faceoffs less faceoffs won: 120 taken and 70 won show 50. The
  // casts to int make it a signed subtraction whatever types the two counts have.
  AddKind(kinds, 13,
          {
              GamesPlayed(),
              Stat(
                  "HITS", [](PlayerCell& c) { c.Number(S(c).hits); },
                  StatSort<SortPlayersByHitsDesc, SortPlayersByHitsAsc>),
              Stat(
                  "GvA", [](PlayerCell& c) { c.Number(S(c).giveaways); },
                  StatSort<SortPlayersByGiveawaysDesc, SortPlayersByGiveawaysAsc>),
              Stat(
                  "TkA", [](PlayerCell& c) { c.Number(S(c).takeaways); },
                  StatSort<SortPlayersByTakeawaysDesc, SortPlayersByTakeawaysAsc>),
              Stat(
                  "SB", [](PlayerCell& c) { c.Number(S(c).shotsBlocked); },
                  StatSort<SortPlayersByShotsBlockedDesc, SortPlayersByShotsBlockedAsc>),
              Stat(
                  "FO", [](PlayerCell& c) { c.Number(S(c).faceoffs); },
                  StatSort<SortPlayersByFaceoffsDesc, SortPlayersByFaceoffsAsc>),
              FaceoffPct(),
              Stat(
                  "FOW", [](PlayerCell& c) { c.Number(S(c).faceoffsWon); },
                  StatSort<SortPlayersByFaceoffsWonDesc, SortPlayersByFaceoffsWonAsc>),
              Stat(
                  "FOL", [](PlayerCell& c) { c.Number(int(S(c).faceoffs) - int(S(c).faceoffsWon)); },
                  StatSort<SortPlayersByFaceoffsLostDesc, SortPlayersByFaceoffsLostAsc>),
          },
          19);

  // Nothing ties the parts of a column together: the comparators share one type, so a pair for
  // another figure would compile and the column would simply sort by the wrong thing. Label, field
  // and both comparators have to be changed together.
  AddKind(kinds, 14,
          {
              GamesPlayed(),
              PenaltyMinutes(),
              Stat(
                  "PMIN", [](PlayerCell& c) { c.Number(S(c).minorPenalties); },
                  StatSort<SortPlayersByMinorPenaltiesDesc, SortPlayersByMinorPenaltiesAsc>),
              Stat(
                  "PMAJ", [](PlayerCell& c) { c.Number(S(c).majorPenalties); },
                  StatSort<SortPlayersByMajorPenaltiesDesc, SortPlayersByMajorPenaltiesAsc>),
              Stat(
                  "PMIS", [](PlayerCell& c) { c.Number(S(c).misconducts); },
                  StatSort<SortPlayersByMisconductPenaltiesDesc, SortPlayersByMisconductPenaltiesAsc>),
              Stat(
                  "PGAM", [](PlayerCell& c) { c.Number(S(c).gameMisconducts); },
                  StatSort<SortPlayersByGameMisconductPenaltiesDesc, SortPlayersByGameMisconductPenaltiesAsc>),
              Stat(
                  "F", [](PlayerCell& c) { c.Number(S(c).fights); },
                  StatSort<SortPlayersByFightsDesc, SortPlayersByFightsAsc>),
              Stat(
                  "FW", [](PlayerCell& c) { c.Number(S(c).fightsWon); },
                  StatSort<SortPlayersByFightsWonDesc, SortPlayersByFightsWonAsc>),
          },
          19);

  AddKind(kinds, 15,
          {
              GamesPlayed(),
              Stat(
                  "SHIFTS", [](PlayerCell& c) { c.Number(S(c).shifts); },
                  StatSort<SortPlayersByShiftsDesc, SortPlayersByShiftsAsc>),
              Stat(
                  "TOIES", [](PlayerCell& c) { c.Text(Time(S(c).evenStrengthTime)); },
                  StatSort<SortPlayersByEvenStrengthTimeOnIceDesc, SortPlayersByEvenStrengthTimeOnIceAsc>),
              Stat(
                  "TOIPP", [](PlayerCell& c) { c.Text(Time(S(c).powerPlayTime)); },
                  StatSort<SortPlayersByPowerPlayTimeOnIceDesc, SortPlayersByPowerPlayTimeOnIceAsc>),
              Stat(
                  "TOISH", [](PlayerCell& c) { c.Text(Time(S(c).shortHandedTime)); },
                  StatSort<SortPlayersByShorthandedTimeOnIceDesc, SortPlayersByShorthandedTimeOnIceAsc>),
              AverageTimeOnIce(),
              Stat(
                  "S/G ",
                  [](PlayerCell& c) {
                    // Without games the cell shows 0 instead of dividing by zero. The cast comes
                    // before the division, so 45 shifts in 2 games give 22.5, not 22.
                    const int games = S(c).gamesPlayed;
                    c.Text(games == 0 ? QStringLiteral("0")
                                      : ConvertDoubleToString(1, static_cast<double>(S(c).shifts) / games));
                  },
                  StatSort<SortPlayersByShiftsPerGameDesc, SortPlayersByShiftsPerGameAsc>),
              Stat(
                  "AvgShft",
                  [](PlayerCell& c) {
                    // Without shifts the cell shows 0.0 and nothing is divided. Otherwise the
                    // result is cut to whole seconds: 1000 seconds over 30 shifts give 33.
                    const int shifts = S(c).shifts;
                    c.Text(shifts == 0 ? QStringLiteral("0.0") : Time(S(c).evenStrengthTime / shifts));
                  },
                  StatSort<SortPlayersByAvgShiftLengthDesc, SortPlayersByAvgShiftLengthAsc>),
          },
          19);

  // Apart from GP, the figures are doubles that the refresh has left in the totals. WriteFigure
  // merely sets the decimals: none for PDO, one for SF60 and SA60, two for the rest.
  AddKind(kinds, 16,
          {
              GamesPlayed(),
              Stat("PDO", WriteFigure<&CSkaterStatTotals::pdo, 0>, StatSort<SortPlayersByPdoDesc, SortPlayersByPdoAsc>),
              Stat("COR.ON", WriteFigure<&CSkaterStatTotals::corsiOn, 2>,
                   StatSort<SortPlayersByCorsiOnDesc, SortPlayersByCorsiOnAsc>),
              Stat("COR.OFF", WriteFigure<&CSkaterStatTotals::corsiOff, 2>,
                   StatSort<SortPlayersByCorsiOffDesc, SortPlayersByCorsiOffAsc>),
              Stat("COR.REL", WriteFigure<&CSkaterStatTotals::corsiRelative, 2>,
                   StatSort<SortPlayersByCorsiRelativeDesc, SortPlayersByCorsiRelativeAsc>),
              Stat("FEN.ON", WriteFigure<&CSkaterStatTotals::fenwickOn, 2>,
                   StatSort<SortPlayersByFenwickOnDesc, SortPlayersByFenwickOnAsc>),
              Stat("FEN.OFF", WriteFigure<&CSkaterStatTotals::fenwickOff, 2>,
                   StatSort<SortPlayersByFenwickOffDesc, SortPlayersByFenwickOffAsc>),
              Stat("FEN.REL", WriteFigure<&CSkaterStatTotals::fenwickRelative, 2>,
                   StatSort<SortPlayersByFenwickRelativeDesc, SortPlayersByFenwickRelativeAsc>),
              Stat("GF60", WriteFigure<&CSkaterStatTotals::goalsFor60, 2>,
                   StatSort<SortPlayersByGoalsForPer60Desc, SortPlayersByGoalsForPer60Asc>),
              Stat("GA60", WriteFigure<&CSkaterStatTotals::goalsAgainst60, 2>,
                   StatSort<SortPlayersByGoalsAgainstPer60Desc, SortPlayersByGoalsAgainstPer60Asc>),
              Stat("SF60", WriteFigure<&CSkaterStatTotals::shotsFor60, 1>,
                   StatSort<SortPlayersByShotsForPer60Desc, SortPlayersByShotsForPer60Asc>),
              Stat("SA60", WriteFigure<&CSkaterStatTotals::shotsAgainst60, 1>,
                   StatSort<SortPlayersByShotsAgainstPer60Desc, SortPlayersByShotsAgainstPer60Asc>),
          },
          19);

  // Each stat passes true to StatSort and the kind passes true to AddKind, so sort and row both
  // refresh the totals that G reads. A new column without it would be sorted after a skater
  // refresh. GP is written out here because GamesPlayed reads the skater totals.
  AddKind(kinds, 17,
          {
              Stat(
                  "GP", [](PlayerCell& c) { c.Number(G(c).gamesPlayed); },
                  StatSort<SortGoaliesByGamesPlayedDesc, SortGoaliesByGamesPlayedAsc, true>),
              Stat(
                  "MIN", [](PlayerCell& c) { c.Text(ConvertSecondsToTimeString(G(c).secondsPlayed, true)); },
                  StatSort<SortGoaliesByMinutesDesc, SortGoaliesByMinutesAsc, true>),
              Stat(
                  "W", [](PlayerCell& c) { c.Number(G(c).wins); },
                  StatSort<SortGoaliesByWinsDesc, SortGoaliesByWinsAsc, true>),
              Stat(
                  "L", [](PlayerCell& c) { c.Number(G(c).losses); },
                  StatSort<SortGoaliesByLossesDesc, SortGoaliesByLossesAsc, true>),
              Stat(
                  "OT", [](PlayerCell& c) { c.Number(G(c).overtimeLosses); },
                  StatSort<SortGoaliesByTiesOrOtLossesDesc, SortGoaliesByTiesOrOtLossesAsc, true>),
              Stat(
                  "SA", [](PlayerCell& c) { c.Number(G(c).shotsAgainst); },
                  StatSort<SortGoaliesByShotsAgainstDesc, SortGoaliesByShotsAgainstAsc, true>),
              Stat(
                  "GA", [](PlayerCell& c) { c.Number(G(c).goalsAgainst); },
                  StatSort<SortGoaliesByGoalsAgainstDesc, SortGoaliesByGoalsAgainstAsc, true>),
              Stat(
                  "ENG", [](PlayerCell& c) { c.Number(G(c).emptyNetGoalsAgainst); },
                  StatSort<SortGoaliesByEmptyNetGoalsAgainstDesc, SortGoaliesByEmptyNetGoalsAgainstAsc, true>),
              Stat(
                  "GAA", [](PlayerCell& c) { c.Text(ConvertDoubleToString(2, G(c).goalsAgainstAverage)); },
                  StatSort<SortGoaliesByGoalsAgainstAvgDesc, SortGoaliesByGoalsAgainstAvgAsc, true>),
              Stat(
                  "SO", [](PlayerCell& c) { c.Number(G(c).shutouts); },
                  StatSort<SortGoaliesByShutoutsDesc, SortGoaliesByShutoutsAsc, true>),
              Stat(
                  "SV", [](PlayerCell& c) { c.Number(G(c).saves); },
                  StatSort<SortGoaliesBySavesDesc, SortGoaliesBySavesAsc, true>),
              Stat(
                  "SV%", [](PlayerCell& c) { c.Text(ConvertPctToString(G(c).savePercentage)); },
                  StatSort<SortGoaliesBySavePctDesc, SortGoaliesBySavePctAsc, true>),
          },
          18, true);
}
