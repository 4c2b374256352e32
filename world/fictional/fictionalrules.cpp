/*
 * Turns the rules page's inputs into a league's rules record and the matching fields of the league
 * itself. Values are settled in dependency order: the dressed players come first, then the dressed
 * minimums, the lowest salary, the cap and the typical salaries taken from cap and floor, and last
 * the consistency clamps. A minor or junior league copies many values from the main league's
 * record, so the main league has to be read before them. The four engine values are a separate
 * step.
 */
#include "world/fictional/fictionalrules.h"

#include <algorithm>

#include "world/fictional/fictionalleague.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"

namespace {

// Both defaults equal those of FictionalLeagueRulesInput. Changing one side alone would make an
// untouched page count as changed and rewrite the typical salaries.
constexpr qint32 kDefaultCap = 64300000;  // the main-league defaults: typical salaries stay
constexpr qint32 kDefaultFloor = 44000000;
constexpr qint32 kPoorSalary = 550000;
constexpr qint32 kMinorMinimumSalary = 39000;
constexpr int kCapPlayersAboveDressed = 5;  // the cap pays at least this many more minimum salaries
constexpr quint16 kRestrictedUfaAge = 27;

// Saturates instead of wrapping: -2 becomes 0 and 70000 becomes 65535.
quint16 U16(int value) { return static_cast<quint16>(std::clamp(value, 0, 65535)); }

}  // namespace

// Goalies, defencemen and forwards of a row add up to its threshold (2 + 6 + 12 = 20), and to 15
// in the last row. A number between two thresholds takes the lower row, so 19 dressed gives the
// row for 17.
FictionalDressedMinimums DressedMinimumsFor(int d) {
  if (d >= 22) return {2, 7, 13, 4};
  if (d >= 20) return {2, 6, 12, 3};
  if (d >= 17) return {2, 6, 9, 3};
  return {2, 4, 9, 2};
}

// The month is clamped first so that the month's length is known when the day is clamped: 31 April
// gives 30 April, and month 13 counts as December.
QDate FictionalDeadline(int year, int month, int day) {
  const QDate first(year, std::clamp(month, 1, 12), 1);
  return QDate(year, first.month(), std::clamp(day, 1, first.daysInMonth()));
}

void ApplyFictionalEngineValues(const CLeagueRules& rules, CLeague* league) {
  if (!league) return;
  league->SetGoalsPerGame(rules.goalsPerGame);
  league->SetPenaltiesPerGame(rules.penaltiesPerGame);
  league->SetAssistsPerGoal(rules.assistsPerGoal);
  league->SetFightsPerGame(rules.fightsPerGame);
}

void ReadFictionalRules(quint16 kind, int gamesPerTeam, int startYear, const FictionalLeagueRulesInput& in,
                        const FictionalGameRulesInput& game, const CLeagueRules* mainRules, CLeague* league,
                        CLeagueRules* rules) {
  if (!league || !rules) return;
  const bool minor = kind == kFictionalMinorLeague;
  const bool junior = kind == kFictionalJuniorLeague;
  // Without the main league's record a minor or junior league reads the page's inputs instead, and
  // `main` below is then the league's own record.
  const bool derived = (minor || junior) && mainRules;
  const CLeagueRules& main = derived ? *mainRules : *rules;
  CLeagueRules& r = *rules;

  r.regularSeasonGames = U16(gamesPerTeam);
  r.trading = minor ? false : junior ? main.trading : in.trading;
  r.hasTradingDeadline = minor ? false : junior ? main.hasTradingDeadline : in.tradingDeadline;
  // The deadline falls in the calendar year after the season's start: start year 2026 with 1
  // February gives 1 February 2027. Both dates are stored even when their flags are off.
  r.tradingDeadline = FictionalDeadline(startYear + 1, in.tradingDeadlineMonth, in.tradingDeadlineDay);
  r.hasTransferDeadline = in.transferDeadline;
  r.transferDeadline = FictionalDeadline(r.tradingDeadline.year(), in.transferDeadlineMonth, in.transferDeadlineDay);

  if (derived) {
    r.activeRoster = main.activeRoster;
    r.playersDressed = main.playersDressed;
    r.contractMaximum = main.contractMaximum;
    r.playerProtectedList = main.playerProtectedList;
    r.injuryCounter = main.injuryCounter;
  } else {
    r.activeRoster = U16(in.activeRoster);
    r.playersDressed = U16(in.playersDressed);
    // An active roster of 0 sets no limit here. With 23 active, 25 dressed becomes 23.
    if (r.activeRoster != 0 && r.playersDressed > r.activeRoster) r.playersDressed = r.activeRoster;
    r.contractMaximum = U16(in.contractMaximum);
    r.playerProtectedList = U16(in.protectedList);
    r.injuryCounter = in.injuryDays;
  }
  const FictionalDressedMinimums minimums = DressedMinimumsFor((derived ? main : r).playersDressed);
  league->rosterGoalies = U16(minimums.goalies);
  league->rosterDefencemen = U16(minimums.defencemen);
  league->rosterForwards = U16(minimums.forwards);
  league->defencePairs = U16(minimums.pairs);

  r.eligibleSkaters = U16(r.playersDressed - 2);
  r.eligibleGoalies = 2;
  r.minimumAge = junior ? 16 : 18;
  r.maximumAge = junior ? 19 : 99;
  r.entryLevelContracts = league->id == 0;
  r.entryLevelMax = r.entryLevelContracts ? in.entryLevelMax : 0;
  r.minimumSalary = minor ? kMinorMinimumSalary : junior ? 0 : in.minimumSalary;

  r.salaryCap = in.salaryCap;
  // With 20 dressed and a minimum salary of 500000 the cap is at least 25 * 500000 = 12500000. A
  // cap of 0 is not raised.
  const qint64 lowestCap = qint64(r.playersDressed + kCapPlayersAboveDressed) * r.minimumSalary;
  if (r.salaryCap > 0 && r.salaryCap < lowestCap) r.salaryCap = static_cast<qint32>(lowestCap);
  r.salaryFloor = in.salaryFloor;
  if (!in.salaryCapActive) r.salaryCap = 0;
  if (!in.salaryFloorActive) r.salaryFloor = 0;
  // Neither 0 (switched off) nor -1 (minor and junior) passes the tests for values above 0 below,
  // so such a league keeps its typical salaries.
  if (minor || junior) r.salaryCap = r.salaryFloor = -1;

  const bool floorChanged = r.salaryFloor > 0 && r.salaryFloor != kDefaultFloor;
  const bool capChanged = r.salaryCap > 0 && r.salaryCap != kDefaultCap;
  if (floorChanged || capChanged) {
    league->financeValues[CLeague::kSalaryPoorSlot] = kPoorSalary;
    if (r.salaryFloor > 0 && r.activeRoster > 0)
      league->financeValues[CLeague::kSalaryAverageSlot] = r.salaryFloor / r.activeRoster;
    if (r.salaryCap > 0) league->financeValues[CLeague::kSalaryGoodSlot] = r.salaryCap / 12;
    // Must follow the good salary, which is either new or kept when there is no cap. A cap of
    // 60000000 gives 5000000 for good and 8000000 for star.
    league->financeValues[CLeague::kSalaryStarSlot] =
        static_cast<qint32>(league->financeValues[CLeague::kSalaryGoodSlot] * 1.6);
  }

  r.freeAgents = derived ? main.freeAgents : in.freeAgents;
  r.restrictedFreeAgents = derived ? main.restrictedFreeAgents : in.restrictedFreeAgents;
  if (r.restrictedFreeAgents) r.ufaAge = kRestrictedUfaAge;
  r.buyoutRegularSeason = derived ? main.buyoutRegularSeason : in.buyoutRegularSeason;
  r.unconditionalWaivers = derived ? main.unconditionalWaivers : in.unconditionalWaivers;

  r.pointsWin = game.pointsWin;
  r.pointsWinOvertime = game.pointsWinOvertime;
  r.pointsWinShootout = game.pointsWinShootout;
  r.pointsLossOvertime = game.pointsLossOvertime;
  r.pointsLossShootout = game.pointsLossShootout;
  r.pointsTie = game.pointsTie;
  r.overtimeSkaters = U16(game.overtimeSkaters);
  r.overtimeLength = U16(game.overtimeLength);
  r.penaltyShots = U16(game.penaltyShots);
  r.suddenDeath = game.suddenDeath;
  r.overtimeDraw = game.overtimeTies;
  r.periodLengthPlayoffs = U16(game.periodLengthPlayoffs);
  r.overtimeSkatersPlayoffs = U16(game.overtimeSkatersPlayoffs);
  r.overtimeLengthPlayoffs = U16(game.overtimeLengthPlayoffs);
  r.penaltyShotsPlayoffs = U16(game.penaltyShotsPlayoffs);
  r.suddenDeathPlayoffs = game.suddenDeathPlayoffs;

  // Consistency, in this order.
  if (r.playerProtectedList < r.contractMaximum) r.playerProtectedList = r.contractMaximum;
  if (r.contractMaximum < r.activeRoster) r.contractMaximum = r.activeRoster;
  if (r.minimumAge > r.maximumAge) r.minimumAge = r.maximumAge;
  // Together with the next line this keeps the limit above the minimum age and within the maximum:
  // 17 to 19 for juniors, 19 to 99 otherwise.
  if (r.prospectAgeLimit <= r.minimumAge) r.prospectAgeLimit = U16(r.minimumAge + 1);
  if (r.prospectAgeLimit > r.maximumAge) r.prospectAgeLimit = U16(r.maximumAge);
  if (r.entryLevelMax < r.minimumSalary) r.entryLevelMax = r.minimumSalary;
  if (r.minProspects > r.activeRoster) r.minProspects = r.activeRoster;
  // Has to come after the age clamps, which would lift a stored 0 to the minimum age plus one.
  if (r.prospectAgeLimit == 99) r.prospectAgeLimit = 0;
}
