/*
 * Compares players by their skater or goalie totals, and season lines by season, for leaderboards
 * and statistics columns. A public member names one field or one computed figure and hands it to
 * StatDesc or StatOrder, which read it from both players and let KeyThenLastName decide. The
 * points orders have tie-breaks of their own, and season lines are compared without any player.
 * The totals are read as they stand, so they must be up to date before a sort. GetLeaderboardOrder
 * turns a numeric code into one of the larger-first members, and SortByLeaderboardCode applies it
 * to a list.
 */
#include "world/order/statorder.h"

#include <algorithm>

#include "world/order/ordering.h"
#include "world/players/player.h"
#include "world/records/statlines.h"

namespace {

// Larger first by a statistic of the player's totals; a missing player counts 0.
template <class Key>
bool StatDesc(const CPlayer* a, const CPlayer* b, Key key) {
  // The key goes through double whatever the type of the field, so the NaN-aware NumberBefore
  // compares it: a NaN then ends up behind every number in this larger-first order.
  const double keyA = a ? static_cast<double>(key(*a)) : 0.0;
  const double keyB = b ? static_cast<double>(key(*b)) : 0.0;
  return KeyThenLastName(keyA, keyB, true, a, b);
}

// Takes the statistic as a pointer to a member of the skater totals, so one template serves fields
// of different types; T is deduced from the field that the caller names.
template <class T>
bool SkaterDesc(const CPlayer* a, const CPlayer* b, T CSkaterStatTotals::*field) {
  return StatDesc(a, b, [field](const CPlayer& p) { return p.skaterTotals.*field; });
}

// The same over the goalie totals. The position is not looked at, so a skater in the list is
// judged by whatever his goalie totals hold.
template <class T>
bool GoalieDesc(const CPlayer* a, const CPlayer* b, T CGoalieStatTotals::*field) {
  return StatDesc(a, b, [field](const CPlayer& p) { return p.goalieTotals.*field; });
}

// A statistic of the player's totals in its own type, in either direction; a missing player
// counts 0.
template <class Key>
bool StatOrder(const CPlayer* a, const CPlayer* b, bool largerFirst, Key key) {
  using T = decltype(key(*a));
  // T() is zero for the arithmetic keys used here. Since the key keeps its own type, T also
  // selects the comparison: double takes the NaN-aware NumberBefore, other types the template with
  // the plain <.
  const T keyA = a ? key(*a) : T();
  const T keyB = b ? key(*b) : T();
  return KeyThenLastName(keyA, keyB, largerFirst, a, b);
}

// Counterpart of SkaterDesc with a free direction. The lambda returns the field by value, so T in
// StatOrder is a plain value type and not a reference.
template <class T>
bool SkaterOrder(const CPlayer* a, const CPlayer* b, bool largerFirst, T CSkaterStatTotals::*field) {
  return StatOrder(a, b, largerFirst, [field](const CPlayer& p) { return p.skaterTotals.*field; });
}

// Serves the smaller-first goalie members, and the larger-first ones for figures that GoalieDesc
// does not cover, such as shots against.
template <class T>
bool GoalieOrder(const CPlayer* a, const CPlayer* b, bool largerFirst, T CGoalieStatTotals::*field) {
  return StatOrder(a, b, largerFirst, [field](const CPlayer& p) { return p.goalieTotals.*field; });
}

// The sum is narrowed to 16 bits, so it holds up to 65535: 12 goals and 15 assists give 27. The
// larger-first member adds the same two fields without narrowing; the two agree within that range.
quint16 PowerPlayPoints(const CPlayer& p) {
  return static_cast<quint16>(p.skaterTotals.powerPlayGoals + p.skaterTotals.powerPlayAssists);
}
// Narrowed like PowerPlayPoints: 2 goals and 3 assists give 5.
quint16 ShorthandedPoints(const CPlayer& p) {
  return static_cast<quint16>(p.skaterTotals.shortHandedGoals + p.skaterTotals.shortHandedAssists);
}
// Both counters become signed before the subtraction, so the difference cannot wrap to a huge
// unsigned value. With 100 faceoffs and 40 won the key is 60.
qint32 FaceoffsLost(const CPlayer& p) {
  return static_cast<qint32>(p.skaterTotals.faceoffs) - static_cast<qint32>(p.skaterTotals.faceoffsWon);
}
// The division comes before the cast to double, so whole-number counters give a whole quotient: 45
// shifts in 2 games count 22, the same as 44 in 2, and the last names decide between them. No
// games played counts 0 instead of dividing by zero.
double ShiftsPerGame(const CPlayer& p) {
  const CSkaterStatTotals& t = p.skaterTotals;
  return t.gamesPlayed == 0 ? 0.0 : static_cast<double>(t.shifts / t.gamesPlayed);
}
// Divides the even-strength time alone; the separate power-play and short-handed times are not
// added. As in ShiftsPerGame the quotient is formed before the cast, so 1000 over 30 shifts counts
// 33 with whole-number counters. No shifts counts 0.
double AvgShiftLength(const CPlayer& p) {
  const CSkaterStatTotals& t = p.skaterTotals;
  return t.shifts == 0 ? 0.0 : static_cast<double>(t.evenStrengthTime / static_cast<qint32>(t.shifts));
}
// Position 0 is the goalie, who is counted by his goalie totals, while every other code uses the
// skater totals. That lets one column order a list that mixes both kinds.
qint32 GamesPlayedByKind(const CPlayer& p) {
  return p.position == 0 ? p.goalieTotals.gamesPlayed : p.skaterTotals.gamesPlayed;
}

// One template for skater and goalie lines, which both carry `season` and `order`. Both pointers
// are dereferenced at once, so a null line is not allowed.
template <class Line>
bool SeasonLineOrder(const Line* a, const Line* b, bool laterFirst) {
  if (a->season != b->season) return laterFirst ? a->season > b->season : a->season < b->season;
  // Lines of one season keep `order` ascending in both directions. Seasons 2010 with orders 1 and
  // 2 and 2011 with order 1 come out later first as 2011/1, 2010/1, 2010/2, so the result is not
  // the mirror of the earlier-first one.
  return a->order < b->order;
}

}  // namespace

// Counts all faceoffs taken, won or lost; FaceoffsLost is derived from this field and faceoffsWon.
bool SortPlayersByFaceoffsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::faceoffs);
}
bool SortPlayersByFaceoffsWonDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::faceoffsWon);
}
bool SortPlayersByShotsBlockedDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::shotsBlocked);
}
// The key can be negative, so a missing player, counted as 0, goes behind a +2 but ahead of a -3.
bool SortPlayersByPlusMinusDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::plusMinus);
}
bool SortPlayersByPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::penaltyMinutes);
}
bool SortPlayersByHitsDesc(const CPlayer* a, const CPlayer* b) { return SkaterDesc(a, b, &CSkaterStatTotals::hits); }
bool SortPlayersByFightsWonDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::fightsWon);
}
// Goals alone, then the last name; unlike the points order, games played do not enter.
bool SortPlayersByGoalsDesc(const CPlayer* a, const CPlayer* b) { return SkaterDesc(a, b, &CSkaterStatTotals::goals); }
bool SortPlayersByAssistsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::assists);
}
bool SortPlayersByGamesPlayedDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::gamesPlayed);
}

// Leaderboard order with three keys before the name: points, then goals, then games. At 50 points
// each, 30 goals go before 25; with goals equal too, 60 games go before 70.
bool SortPlayersByPointsDesc(const CPlayer* a, const CPlayer* b) {
  // One shared default-constructed set of totals stands for a missing player, so the references
  // below bind to existing objects and no totals are copied.
  static const CSkaterStatTotals kNone;
  const CSkaterStatTotals& ta = a ? a->skaterTotals : kNone;
  const CSkaterStatTotals& tb = b ? b->skaterTotals : kNone;
  if (ta.points != tb.points) return ta.points > tb.points;
  if (ta.goals != tb.goals) return ta.goals > tb.goals;
  // The comparison turns round here: fewer games rank higher, because the same points came in less
  // play.
  if (ta.gamesPlayed != tb.gamesPlayed) return ta.gamesPlayed < tb.gamesPlayed;
  return LastNameBefore(a, b);
}

// The two fields are added inside the lambda and passed on as double, without the 16-bit narrowing
// of PowerPlayPoints.
bool SortPlayersByPowerPlayPointsDesc(const CPlayer* a, const CPlayer* b) {
  return StatDesc(a, b,
                  [](const CPlayer& p) { return p.skaterTotals.powerPlayGoals + p.skaterTotals.powerPlayAssists; });
}
bool SortPlayersByShorthandedPointsDesc(const CPlayer* a, const CPlayer* b) {
  return StatDesc(a, b,
                  [](const CPlayer& p) { return p.skaterTotals.shortHandedGoals + p.skaterTotals.shortHandedAssists; });
}
bool SortPlayersByShotsDesc(const CPlayer* a, const CPlayer* b) { return SkaterDesc(a, b, &CSkaterStatTotals::shots); }
// The average is a stored field and is not worked out here, so it has to be refreshed before the
// sort whenever the time or the games change.
bool SortPlayersByAvgTimeOnIceDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::averageTimeOnIce);
}
bool SortPlayersByPowerPlayGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::powerPlayGoals);
}
bool SortPlayersByShorthandedGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::shortHandedGoals);
}
bool SortPlayersByGameWinningGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterDesc(a, b, &CSkaterStatTotals::gameWinningGoals);
}

// From here on the keys come from the goalie totals. Equal wins go straight to the last names;
// losses and games played are not consulted.
bool SortGoaliesByWinsDesc(const CPlayer* a, const CPlayer* b) { return GoalieDesc(a, b, &CGoalieStatTotals::wins); }
bool SortGoaliesByLossesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::losses);
}
// The only key is overtimeLosses, whatever the league calls the column.
bool SortGoaliesByTiesOrOtLossesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::overtimeLosses);
}
// Orders by the seconds, not by rounded minutes: 3590 goes before 3580 although both are 59 full
// minutes.
bool SortGoaliesByMinutesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::secondsPlayed);
}
bool SortGoaliesByGoalsAgainstDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::goalsAgainst);
}
bool SortGoaliesBySavesDesc(const CPlayer* a, const CPlayer* b) { return GoalieDesc(a, b, &CGoalieStatTotals::saves); }
bool SortGoaliesByShutoutsDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::shutouts);
}
bool SortGoaliesByGoalsDesc(const CPlayer* a, const CPlayer* b) { return GoalieDesc(a, b, &CGoalieStatTotals::goals); }
bool SortGoaliesByAssistsDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::assists);
}
bool SortGoaliesByPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::penaltyMinutes);
}
bool SortGoaliesByGamesPlayedDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::gamesPlayed);
}
// Uses the stored points field and has no goals or games tie-break, unlike the skater points
// order.
bool SortGoaliesByPointsDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::points);
}
// Has no code in GetLeaderboardOrder, so it is reached by name only. No minimum of games or shots
// is applied: a goalie with a single perfect game can lead.
bool SortGoaliesBySavePctDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieDesc(a, b, &CGoalieStatTotals::savePercentage);
}

// Smaller-first members and the statistics columns.
bool SortPlayersByFaceoffsAsc(const CPlayer* a, const CPlayer* b) {
  // The smaller-first members reverse the key but not the tie-break. Two players with 10 faceoffs
  // each stand in ascending last-name order here and in the Desc member alike.
  return SkaterOrder(a, b, false, &CSkaterStatTotals::faceoffs);
}
bool SortPlayersByFaceoffsWonAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::faceoffsWon);
}
bool SortPlayersByShotsBlockedAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shotsBlocked);
}
// The lowest negative values come first; a missing player stands among the zeros, ahead of those
// who have a name.
bool SortPlayersByPlusMinusAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::plusMinus);
}
bool SortPlayersByPenaltyMinutesAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::penaltyMinutes);
}
bool SortPlayersByHitsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::hits);
}
bool SortPlayersByFightsWonAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::fightsWon);
}
bool SortPlayersByGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::goals);
}
bool SortPlayersByAssistsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::assists);
}
bool SortPlayersByGamesPlayedAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::gamesPlayed);
}
bool SortPlayersByShotsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shots);
}
bool SortPlayersByAvgTimeOnIceAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::averageTimeOnIce);
}
bool SortPlayersByPowerPlayGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::powerPlayGoals);
}
bool SortPlayersByShorthandedGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shortHandedGoals);
}
bool SortPlayersByGameWinningGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::gameWinningGoals);
}
// From this pair on, both directions of a skater figure go through StatOrder with only the flag
// changed, so a new column needs the same two short members.
bool SortPlayersByPowerPlayAssistsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::powerPlayAssists);
}
bool SortPlayersByPowerPlayAssistsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::powerPlayAssists);
}
bool SortPlayersByShorthandedAssistsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shortHandedAssists);
}
bool SortPlayersByShorthandedAssistsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shortHandedAssists);
}
// Shootout goals have their own field and are not added to `goals` by these orders.
bool SortPlayersByShootoutGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shootoutGoals);
}
bool SortPlayersByShootoutGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shootoutGoals);
}
bool SortPlayersByFirstGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::firstGoals);
}
bool SortPlayersByFirstGoalsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::firstGoals);
}
bool SortPlayersByGiveawaysAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::giveaways);
}
// Desc means the larger number first, not the better player: whoever gave the puck away most often
// leads.
bool SortPlayersByGiveawaysDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::giveaways);
}
bool SortPlayersByTakeawaysAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::takeaways);
}
bool SortPlayersByTakeawaysDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::takeaways);
}
// Counts all fights, while the fightsWon orders count only those won.
bool SortPlayersByFightsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::fights);
}
bool SortPlayersByFightsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::fights);
}
bool SortPlayersByMinorPenaltiesAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::minorPenalties);
}
bool SortPlayersByMinorPenaltiesDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::minorPenalties);
}
bool SortPlayersByMajorPenaltiesAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::majorPenalties);
}
bool SortPlayersByMajorPenaltiesDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::majorPenalties);
}
// Misconducts and game misconducts are separate fields with separate orders; neither is added to
// the other here.
bool SortPlayersByMisconductPenaltiesAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::misconducts);
}
bool SortPlayersByMisconductPenaltiesDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::misconducts);
}
bool SortPlayersByGameMisconductPenaltiesAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::gameMisconducts);
}
bool SortPlayersByGameMisconductPenaltiesDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::gameMisconducts);
}
// The raw total, which grows with games played; the per-game order below divides it by the games.
bool SortPlayersByShiftsAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shifts);
}
bool SortPlayersByShiftsDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shifts);
}
// Total even-strength time, not an average per game; it is also the dividend of AvgShiftLength.
bool SortPlayersByEvenStrengthTimeOnIceAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::evenStrengthTime);
}
bool SortPlayersByEvenStrengthTimeOnIceDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::evenStrengthTime);
}
bool SortPlayersByPowerPlayTimeOnIceAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::powerPlayTime);
}
bool SortPlayersByPowerPlayTimeOnIceDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::powerPlayTime);
}
bool SortPlayersByShorthandedTimeOnIceAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shortHandedTime);
}
bool SortPlayersByShorthandedTimeOnIceDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shortHandedTime);
}
// A stored percentage, compared without a minimum number of shots, so 1 goal from 1 shot goes
// behind all lower rates here and ahead of them in Desc.
bool SortPlayersByShootingPctAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shootingPercentage);
}
bool SortPlayersByShootingPctDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shootingPercentage);
}
// Read from the stored percentage and not from the two faceoff counters, so it must have been
// recomputed after they changed.
bool SortPlayersByFaceoffPctAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::faceoffPercentage);
}
bool SortPlayersByFaceoffPctDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::faceoffPercentage);
}
bool SortPlayersByPdoAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::pdo);
}
bool SortPlayersByPdoDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::pdo);
}
bool SortPlayersByCorsiOnAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::corsiOn);
}
bool SortPlayersByCorsiOnDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::corsiOn);
}
bool SortPlayersByCorsiOffAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::corsiOff);
}
bool SortPlayersByCorsiOffDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::corsiOff);
}
// The relative figure is a field of its own; it is not derived here from corsiOn and corsiOff. A
// missing player's 0 falls between negative and positive values.
bool SortPlayersByCorsiRelativeAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::corsiRelative);
}
bool SortPlayersByCorsiRelativeDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::corsiRelative);
}
bool SortPlayersByFenwickOnAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::fenwickOn);
}
bool SortPlayersByFenwickOnDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::fenwickOn);
}
bool SortPlayersByFenwickOffAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::fenwickOff);
}
bool SortPlayersByFenwickOffDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::fenwickOff);
}
bool SortPlayersByFenwickRelativeAsc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::fenwickRelative);
}
bool SortPlayersByFenwickRelativeDesc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::fenwickRelative);
}
// The per-60 orders compare stored rates and set no minimum ice time, so a player with very few
// minutes can stand at either end.
bool SortPlayersByGoalsForPer60Asc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::goalsFor60);
}
bool SortPlayersByGoalsForPer60Desc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::goalsFor60);
}
// Smaller is better for this rate, so the smaller-first member puts the best figures on top,
// together with missing players and those whose rate is 0.
bool SortPlayersByGoalsAgainstPer60Asc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::goalsAgainst60);
}
bool SortPlayersByGoalsAgainstPer60Desc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::goalsAgainst60);
}
bool SortPlayersByShotsForPer60Asc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shotsFor60);
}
bool SortPlayersByShotsForPer60Desc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shotsFor60);
}
bool SortPlayersByShotsAgainstPer60Asc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, false, &CSkaterStatTotals::shotsAgainst60);
}
bool SortPlayersByShotsAgainstPer60Desc(const CPlayer* a, const CPlayer* b) {
  return SkaterOrder(a, b, true, &CSkaterStatTotals::shotsAgainst60);
}

// Reverses points, goals and games of the larger-first order, but not the names. At equal points
// and goals 70 games now go before 60, while full ties still run by ascending last name.
bool SortPlayersByPointsAsc(const CPlayer* a, const CPlayer* b) {
  static const CSkaterStatTotals kNone;
  const CSkaterStatTotals& ta = a ? a->skaterTotals : kNone;
  const CSkaterStatTotals& tb = b ? b->skaterTotals : kNone;
  if (ta.points != tb.points) return ta.points < tb.points;
  if (ta.goals != tb.goals) return ta.goals < tb.goals;
  if (ta.gamesPlayed != tb.gamesPlayed) return ta.gamesPlayed > tb.gamesPlayed;
  return LastNameBefore(a, b);
}

// Passes the function itself as the key, so T becomes quint16 and a missing player counts 0.
bool SortPlayersByPowerPlayPointsAsc(const CPlayer* a, const CPlayer* b) {
  return StatOrder(a, b, false, PowerPlayPoints);
}
bool SortPlayersByShorthandedPointsAsc(const CPlayer* a, const CPlayer* b) {
  return StatOrder(a, b, false, ShorthandedPoints);
}
// Derived from two counters in each comparison, so it needs no stored field of its own.
bool SortPlayersByFaceoffsLostAsc(const CPlayer* a, const CPlayer* b) { return StatOrder(a, b, false, FaceoffsLost); }
bool SortPlayersByFaceoffsLostDesc(const CPlayer* a, const CPlayer* b) { return StatOrder(a, b, true, FaceoffsLost); }
// Players whose whole quotients match are ordered by name even when their exact averages differ.
bool SortPlayersByShiftsPerGameAsc(const CPlayer* a, const CPlayer* b) { return StatOrder(a, b, false, ShiftsPerGame); }
bool SortPlayersByShiftsPerGameDesc(const CPlayer* a, const CPlayer* b) { return StatOrder(a, b, true, ShiftsPerGame); }
// A player without shifts has key 0 and therefore leads this order alongside the missing ones.
bool SortPlayersByAvgShiftLengthAsc(const CPlayer* a, const CPlayer* b) {
  return StatOrder(a, b, false, AvgShiftLength);
}
bool SortPlayersByAvgShiftLengthDesc(const CPlayer* a, const CPlayer* b) {
  return StatOrder(a, b, true, AvgShiftLength);
}
// A null player counts 0 without his position being read, because StatOrder calls the key function
// for real players only.
bool SortPlayersBySkaterOrGoalieGamesPlayedAsc(const CPlayer* a, const CPlayer* b) {
  return StatOrder(a, b, false, GamesPlayedByKind);
}
bool SortPlayersBySkaterOrGoalieGamesPlayedDesc(const CPlayer* a, const CPlayer* b) {
  return StatOrder(a, b, true, GamesPlayedByKind);
}

// First of the smaller-first goalie members; goalies without a win lead, in last-name order.
bool SortGoaliesByWinsAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::wins);
}
bool SortGoaliesByLossesAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::losses);
}
bool SortGoaliesByTiesOrOtLossesAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::overtimeLosses);
}
bool SortGoaliesByMinutesAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::secondsPlayed);
}
bool SortGoaliesByGoalsAgainstAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::goalsAgainst);
}
bool SortGoaliesBySavesAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::saves);
}
bool SortGoaliesByShutoutsAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::shutouts);
}
bool SortGoaliesByGoalsAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::goals);
}
bool SortGoaliesByAssistsAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::assists);
}
bool SortGoaliesByPenaltyMinutesAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::penaltyMinutes);
}
bool SortGoaliesByGamesPlayedAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::gamesPlayed);
}
// Goalies whose stored percentage is 0 come first, whether they played badly or not at all.
bool SortGoaliesBySavePctAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::savePercentage);
}
// Empty-net goals are held apart from goalsAgainst and have no leaderboard code.
bool SortGoaliesByEmptyNetGoalsAgainstAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::emptyNetGoalsAgainst);
}
bool SortGoaliesByEmptyNetGoalsAgainstDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, true, &CGoalieStatTotals::emptyNetGoalsAgainst);
}
bool SortGoaliesByShotsAgainstAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::shotsAgainst);
}
bool SortGoaliesByShotsAgainstDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, true, &CGoalieStatTotals::shotsAgainst);
}
// For an average a small value is good, so this direction shows the best goalies first; an average
// of 0 leads even without a game played, as nothing here checks games.
bool SortGoaliesByGoalsAgainstAvgAsc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, false, &CGoalieStatTotals::goalsAgainstAverage);
}
bool SortGoaliesByGoalsAgainstAvgDesc(const CPlayer* a, const CPlayer* b) {
  return GoalieOrder(a, b, true, &CGoalieStatTotals::goalsAgainstAverage);
}

// Takes season lines, not players: there is no name tie-break, and lines equal in season and
// `order` are left open.
bool SortSkaterSeasonLinesBySeasonAsc(const CSkaterStatLine* a, const CSkaterStatLine* b) {
  return SeasonLineOrder(a, b, false);
}
bool SortSkaterSeasonLinesBySeasonDesc(const CSkaterStatLine* a, const CSkaterStatLine* b) {
  return SeasonLineOrder(a, b, true);
}
bool SortGoalieSeasonLinesBySeasonAsc(const CGoalieStatLine* a, const CGoalieStatLine* b) {
  return SeasonLineOrder(a, b, false);
}
bool SortGoalieSeasonLinesBySeasonDesc(const CGoalieStatLine* a, const CGoalieStatLine* b) {
  return SeasonLineOrder(a, b, true);
}

// Codes from 501 belong to skater figures and codes from 601 to goalie figures, and every entry
// sorts larger first. The skater codes have gaps (503 to 508, 513 to 515, 517, 525 and 527), which
// give null like any other unlisted number.
PlayerOrder GetLeaderboardOrder(int code) {
  struct CodeOrder {
    int code;
    PlayerOrder order;
  };
  // Built once and scanned from the front; the codes are unique, so the sequence of entries does
  // not affect the result. Every member listed accepts null players, and a new entry should too,
  // since SortByLeaderboardCode does not filter the list.
  static const CodeOrder kOrders[] = {{501, SortPlayersByFaceoffsDesc},
                                      {502, SortPlayersByFaceoffsWonDesc},
                                      {509, SortPlayersByShotsBlockedDesc},
                                      {510, SortPlayersByPlusMinusDesc},
                                      {511, SortPlayersByPenaltyMinutesDesc},
                                      {512, SortPlayersByHitsDesc},
                                      {516, SortPlayersByFightsWonDesc},
                                      {518, SortPlayersByGoalsDesc},
                                      {519, SortPlayersByAssistsDesc},
                                      {520, SortPlayersByGamesPlayedDesc},
                                      {521, SortPlayersByPointsDesc},
                                      {522, SortPlayersByPowerPlayPointsDesc},
                                      {523, SortPlayersByShorthandedPointsDesc},
                                      {524, SortPlayersByShotsDesc},
                                      {526, SortPlayersByAvgTimeOnIceDesc},
                                      {528, SortPlayersByPowerPlayGoalsDesc},
                                      {529, SortPlayersByShorthandedGoalsDesc},
                                      {530, SortPlayersByGameWinningGoalsDesc},
                                      {601, SortGoaliesByWinsDesc},
                                      {602, SortGoaliesByLossesDesc},
                                      {603, SortGoaliesByTiesOrOtLossesDesc},
                                      {604, SortGoaliesByMinutesDesc},
                                      {605, SortGoaliesByGoalsAgainstDesc},
                                      {606, SortGoaliesBySavesDesc},
                                      {607, SortGoaliesByShutoutsDesc},
                                      {608, SortGoaliesByGoalsDesc},
                                      {609, SortGoaliesByAssistsDesc},
                                      {610, SortGoaliesByPenaltyMinutesDesc},
                                      {611, SortGoaliesByGamesPlayedDesc},
                                      {612, SortGoaliesByPointsDesc}};
  for (const CodeOrder& entry : kOrders)
    if (entry.code == code) return entry.order;
  // Null marks an unknown code; a caller has to test for it before handing the result to a sort.
  return nullptr;
}

// An unknown code leaves the list as it was. Otherwise the list is sorted in place, and the stable
// sort keeps players with equal keys and equal last names in their earlier order, so repeated
// sorting does not shuffle them.
void SortByLeaderboardCode(QList<CPlayer*>& players, int code) {
  if (const PlayerOrder order = GetLeaderboardOrder(code)) std::stable_sort(players.begin(), players.end(), order);
}
