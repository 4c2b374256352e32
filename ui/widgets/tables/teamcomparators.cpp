/*
 * Orders two teams by one figure of their season, for sorting lists of team pointers. A small key
 * function turns a team into a double; the Before template compares two keys in the wanted
 * direction and hands ties to SortTeamsByName. The functions after the unnamed namespace fix a key
 * and a direction, save the last, which turns the name order round. No state is kept: keys are
 * worked out anew at each comparison, so a team's counters must not change while a sort runs. The
 * pointers are dereferenced without a test and must not be null.
 */
#include "ui/widgets/tables/teamcomparators.h"

#include "world/order/teamorder.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"
#include "world/teams/teamtypes.h"

namespace {
// Widened to double so that the divisions below keep their fraction. Counts up to 2^53 are held
// exactly, so equal counters give equal keys.
double C(const CTeam& t, int counter) { return t.seasonLine.Counter(counter); }
// The seven result counters, added in 16 bits.
double Games(const CTeam& t) { return static_cast<quint16>(t.seasonLine.Games()); }
// Without the test 0/0 would give NaN, which differs even from itself and would leave Before
// without a consistent order. 12 of 48 gives 0.25, 12 of 0 gives 0.
double Ratio(double part, double whole) { return whole == 0.0 ? 0.0 : part / whole; }
// 30 goals in 12 games give 2.5. A team that has not played gets 0, level with one that played and
// has none.
double PerGame(const CTeam& t, int counter) { return Ratio(C(t, counter), Games(t)); }
// Kills per time short-handed x 100; more goals against than times short-handed is negative.
double PenaltyKill(const CTeam& t) {
  const int times = t.seasonLine.Counter(kStatTimesShortHanded);
  // Signed int lets the difference fall below zero instead of wrapping to a huge count.
  const int killed = times - static_cast<int>(t.seasonLine.Counter(kStatPowerPlayGoalsAgainst));
  // 40 times with 8 goals against leave 32 kills and 80.0; 5 times with 6 goals against give
  // -20.0. The leading 100.0 makes the product a double before the division.
  return times == 0 ? 0.0 : 100.0 * killed / times;
}

// The key is a template argument, so each use becomes a function of its own that needs just the
// two teams and can be handed on as a plain function pointer.
template <double (*Key)(const CTeam&)>
bool Before(const CTeam* a, const CTeam* b, bool ascending) {
  const double ka = Key(*a);
  const double kb = Key(*b);
  // Here the keys differ, so one order of the pair is true and the other false: 90 goals against
  // 120 gives true ascending and false descending.
  if (ka != kb) return ascending ? ka < kb : ka > kb;
  // The direction is not passed on, so a descending list is not the ascending one read backwards:
  // two teams with 90 goals each stand in the same name order in both.
  return SortTeamsByName(a, b);
}

// The keys share one signature because Before takes them as template arguments of that type. They
// return the unrounded figure, so 2.504 and 2.496 goals per game still differ though both print as
// 2.50.
double GamesPlayedKey(const CTeam& t) { return Games(t); }
double GoalsKey(const CTeam& t) { return C(t, kStatGoalsFor); }
double GoalsPerGameKey(const CTeam& t) { return PerGame(t, kStatGoalsFor); }
double GoalsAgainstKey(const CTeam& t) { return C(t, kStatGoalsAgainst); }
double GoalsAgainstPerGameKey(const CTeam& t) { return PerGame(t, kStatGoalsAgainst); }
double ShotsKey(const CTeam& t) { return C(t, kStatShots); }
double ShotsPerGameKey(const CTeam& t) { return PerGame(t, kStatShots); }
double ShotsAgainstKey(const CTeam& t) { return C(t, kStatShotsAgainst); }
double ShotsAgainstPerGameKey(const CTeam& t) { return PerGame(t, kStatShotsAgainst); }
// Left as a share of 1, since a factor of 100 would not change the order: 26 of 50 gives 0.52.
double FaceoffPctKey(const CTeam& t) { return Ratio(C(t, kStatFaceoffsWon), C(t, kStatFaceoffs)); }
double ShotsBlockedKey(const CTeam& t) { return C(t, kStatShotsBlocked); }
double HitsKey(const CTeam& t) { return C(t, kStatHits); }
double TakeawaysKey(const CTeam& t) { return C(t, kStatTakeaways); }
double GiveawaysKey(const CTeam& t) { return C(t, kStatGiveaways); }
// Read from the team itself, not from the season line that the other keys use.
double InjuryDaysKey(const CTeam& t) { return static_cast<double>(t.gamesLostToInjury); }
double PenaltyMinutesPerGameKey(const CTeam& t) { return PerGame(t, kStatPenaltyMinutes); }
double PowerPlayChancesKey(const CTeam& t) { return C(t, kStatPowerPlayChances); }
double PowerPlayGoalsKey(const CTeam& t) { return C(t, kStatPowerPlayGoals); }
// A team without chances gets 0, level with a team that scored on none of its chances; the name
// then decides between them.
double PowerPlayPctKey(const CTeam& t) { return Ratio(C(t, kStatPowerPlayGoals), C(t, kStatPowerPlayChances)); }
double ShorthandedGoalsAgainstKey(const CTeam& t) { return C(t, kStatShortHandedGoalsAgainst); }
double TimesShorthandedKey(const CTeam& t) { return C(t, kStatTimesShortHanded); }
double PowerPlayGoalsAgainstKey(const CTeam& t) { return C(t, kStatPowerPlayGoalsAgainst); }
double PenaltyKillPctKey(const CTeam& t) { return PenaltyKill(t); }
double ShorthandedGoalsPerGameKey(const CTeam& t) { return PerGame(t, kStatShortHandedGoals); }
}  // namespace

// The two functions of a pair must name the same key; they differ in the last argument alone.
bool SortTeamsByGamesPlayedAsc(const CTeam* a, const CTeam* b) { return Before<GamesPlayedKey>(a, b, true); }
bool SortTeamsByGamesPlayedDesc(const CTeam* a, const CTeam* b) { return Before<GamesPlayedKey>(a, b, false); }
bool SortTeamsByGoalsAsc(const CTeam* a, const CTeam* b) { return Before<GoalsKey>(a, b, true); }
bool SortTeamsByGoalsDesc(const CTeam* a, const CTeam* b) { return Before<GoalsKey>(a, b, false); }
bool SortTeamsByGoalsPerGameAsc(const CTeam* a, const CTeam* b) { return Before<GoalsPerGameKey>(a, b, true); }
bool SortTeamsByGoalsPerGameDesc(const CTeam* a, const CTeam* b) { return Before<GoalsPerGameKey>(a, b, false); }
bool SortTeamsByGoalsAgainstAsc(const CTeam* a, const CTeam* b) { return Before<GoalsAgainstKey>(a, b, true); }
bool SortTeamsByGoalsAgainstDesc(const CTeam* a, const CTeam* b) { return Before<GoalsAgainstKey>(a, b, false); }
// Fewer per game come first: 150 in 60 games (2.5) goes before 120 in 40 games (3.0), though the
// plain count orders these two the other way.
bool SortTeamsByGoalsAgainstPerGameAsc(const CTeam* a, const CTeam* b) {
  return Before<GoalsAgainstPerGameKey>(a, b, true);
}
bool SortTeamsByGoalsAgainstPerGameDesc(const CTeam* a, const CTeam* b) {
  return Before<GoalsAgainstPerGameKey>(a, b, false);
}
bool SortTeamsByShotsAsc(const CTeam* a, const CTeam* b) { return Before<ShotsKey>(a, b, true); }
bool SortTeamsByShotsDesc(const CTeam* a, const CTeam* b) { return Before<ShotsKey>(a, b, false); }
bool SortTeamsByShotsPerGameAsc(const CTeam* a, const CTeam* b) { return Before<ShotsPerGameKey>(a, b, true); }
bool SortTeamsByShotsPerGameDesc(const CTeam* a, const CTeam* b) { return Before<ShotsPerGameKey>(a, b, false); }
bool SortTeamsByShotsAgainstAsc(const CTeam* a, const CTeam* b) { return Before<ShotsAgainstKey>(a, b, true); }
bool SortTeamsByShotsAgainstDesc(const CTeam* a, const CTeam* b) { return Before<ShotsAgainstKey>(a, b, false); }
bool SortTeamsByShotsAgainstPerGameAsc(const CTeam* a, const CTeam* b) {
  return Before<ShotsAgainstPerGameKey>(a, b, true);
}
bool SortTeamsByShotsAgainstPerGameDesc(const CTeam* a, const CTeam* b) {
  return Before<ShotsAgainstPerGameKey>(a, b, false);
}
// Teams without a faceoff have the key 0 and so stand at the front of the ascending order.
bool SortTeamsByFaceoffPctAsc(const CTeam* a, const CTeam* b) { return Before<FaceoffPctKey>(a, b, true); }
bool SortTeamsByFaceoffPctDesc(const CTeam* a, const CTeam* b) { return Before<FaceoffPctKey>(a, b, false); }
bool SortTeamsByShotsBlockedAsc(const CTeam* a, const CTeam* b) { return Before<ShotsBlockedKey>(a, b, true); }
bool SortTeamsByShotsBlockedDesc(const CTeam* a, const CTeam* b) { return Before<ShotsBlockedKey>(a, b, false); }
bool SortTeamsByHitsAsc(const CTeam* a, const CTeam* b) { return Before<HitsKey>(a, b, true); }
bool SortTeamsByHitsDesc(const CTeam* a, const CTeam* b) { return Before<HitsKey>(a, b, false); }
bool SortTeamsByTakeawaysAsc(const CTeam* a, const CTeam* b) { return Before<TakeawaysKey>(a, b, true); }
bool SortTeamsByTakeawaysDesc(const CTeam* a, const CTeam* b) { return Before<TakeawaysKey>(a, b, false); }
bool SortTeamsByGiveawaysAsc(const CTeam* a, const CTeam* b) { return Before<GiveawaysKey>(a, b, true); }
bool SortTeamsByGiveawaysDesc(const CTeam* a, const CTeam* b) { return Before<GiveawaysKey>(a, b, false); }
bool SortTeamsByInjuryDaysAsc(const CTeam* a, const CTeam* b) { return Before<InjuryDaysKey>(a, b, true); }
bool SortTeamsByInjuryDaysDesc(const CTeam* a, const CTeam* b) { return Before<InjuryDaysKey>(a, b, false); }
bool SortTeamsByPenaltyMinutesPerGameAsc(const CTeam* a, const CTeam* b) {
  return Before<PenaltyMinutesPerGameKey>(a, b, true);
}
bool SortTeamsByPenaltyMinutesPerGameDesc(const CTeam* a, const CTeam* b) {
  return Before<PenaltyMinutesPerGameKey>(a, b, false);
}
bool SortTeamsByPowerPlayChancesAsc(const CTeam* a, const CTeam* b) { return Before<PowerPlayChancesKey>(a, b, true); }
bool SortTeamsByPowerPlayChancesDesc(const CTeam* a, const CTeam* b) {
  return Before<PowerPlayChancesKey>(a, b, false);
}
bool SortTeamsByPowerPlayGoalsAsc(const CTeam* a, const CTeam* b) { return Before<PowerPlayGoalsKey>(a, b, true); }
bool SortTeamsByPowerPlayGoalsDesc(const CTeam* a, const CTeam* b) { return Before<PowerPlayGoalsKey>(a, b, false); }
bool SortTeamsByPowerPlayPctAsc(const CTeam* a, const CTeam* b) { return Before<PowerPlayPctKey>(a, b, true); }
bool SortTeamsByPowerPlayPctDesc(const CTeam* a, const CTeam* b) { return Before<PowerPlayPctKey>(a, b, false); }
bool SortTeamsByShorthandedGoalsAgainstAsc(const CTeam* a, const CTeam* b) {
  return Before<ShorthandedGoalsAgainstKey>(a, b, true);
}
bool SortTeamsByShorthandedGoalsAgainstDesc(const CTeam* a, const CTeam* b) {
  return Before<ShorthandedGoalsAgainstKey>(a, b, false);
}
bool SortTeamsByTimesShorthandedAsc(const CTeam* a, const CTeam* b) { return Before<TimesShorthandedKey>(a, b, true); }
bool SortTeamsByTimesShorthandedDesc(const CTeam* a, const CTeam* b) {
  return Before<TimesShorthandedKey>(a, b, false);
}
bool SortTeamsByPowerPlayGoalsAgainstAsc(const CTeam* a, const CTeam* b) {
  return Before<PowerPlayGoalsAgainstKey>(a, b, true);
}
bool SortTeamsByPowerPlayGoalsAgainstDesc(const CTeam* a, const CTeam* b) {
  return Before<PowerPlayGoalsAgainstKey>(a, b, false);
}
// Negative percentages come first, then the teams at 0, among them those never short-handed, then
// the rest upwards.
bool SortTeamsByPenaltyKillPctAsc(const CTeam* a, const CTeam* b) { return Before<PenaltyKillPctKey>(a, b, true); }
bool SortTeamsByPenaltyKillPctDesc(const CTeam* a, const CTeam* b) { return Before<PenaltyKillPctKey>(a, b, false); }
bool SortTeamsByShorthandedGoalsPerGameAsc(const CTeam* a, const CTeam* b) {
  return Before<ShorthandedGoalsPerGameKey>(a, b, true);
}
bool SortTeamsByShorthandedGoalsPerGameDesc(const CTeam* a, const CTeam* b) {
  return Before<ShorthandedGoalsPerGameKey>(a, b, false);
}

// Swapping the arguments reverses the order and still gives false for equal names; negating the
// result would give true both ways round and break the strict order a sort needs.
bool SortTeamsByNameDesc(const CTeam* a, const CTeam* b) { return SortTeamsByName(b, a); }
