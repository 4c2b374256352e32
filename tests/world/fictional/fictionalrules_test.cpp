/*
 * Checks how the new-league page's inputs become a rules record and the matching values on its
 * league. The tests add a league with a preset record, adjust the inputs, run the reader and
 * compare what it stored. The main league is read first, because minor and junior leagues take
 * their values from its finished record and not from the page's inputs. Clamps and date
 * corrections happen during the read, so the stored values can differ from those entered.
 */
#include "world/fictional/fictionalrules.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/fictional/fictionalleague.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {

// A league of `kind` with its rules record on the kind's presets, as the new-league page makes it.
struct RulesLeague {
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
};

RulesLeague AddRulesLeague(FixtureWorld& world, quint16 kind) {
  RulesLeague made;
  made.league = world.AddLeague(QStringLiteral("League %1").arg(kind));
  made.rules = new CLeagueRules();
  // The id is the list's size before the append, so it equals the record's position: the first
  // record of an empty list gets 0. The league's rulesIndex relies on that, so the append must
  // follow directly.
  made.rules->id = g_RulesList.size();
  g_RulesList.append(made.rules);
  made.rules->ApplyPreset(kind, made.league);
  made.league->rulesIndex = static_cast<quint16>(made.rules->id);
  return made;
}

// The defaults describe a main league: untouched inputs, no main record, and a start in 2015,
// which puts the deadlines in 2016.
void Read(quint16 kind, const RulesLeague& target, const FictionalLeagueRulesInput& input = {},
          const FictionalGameRulesInput& game = {}, const CLeagueRules* main = nullptr, int startYear = 2015) {
  ReadFictionalRules(kind, 82, startYear, input, game, main, target.league, target.rules);
}

TEST(FictionalRules, DressedMinimumsFollowThePlayersDressed) {
  struct Case {
    int dressed, goalies, defencemen, forwards, pairs;
  };
  // The rows sit on both sides of the steps: defencemen go from 4 to 6 at 17 dressed, forwards
  // from 9 to 12 at 20, and both rise again at 22. Pairs are half the defencemen rounded up, so 7
  // give 4. The three minimums together never exceed the players dressed: 19 dressed need 2 + 6 +
  // 9 = 17.
  for (const Case& c : {Case{16, 2, 4, 9, 2}, Case{17, 2, 6, 9, 3}, Case{19, 2, 6, 9, 3}, Case{20, 2, 6, 12, 3},
                        Case{21, 2, 6, 12, 3}, Case{22, 2, 7, 13, 4}, Case{23, 2, 7, 13, 4}}) {
    const FictionalDressedMinimums m = DressedMinimumsFor(c.dressed);
    EXPECT_EQ(m.goalies, c.goalies) << c.dressed;
    EXPECT_EQ(m.defencemen, c.defencemen) << c.dressed;
    EXPECT_EQ(m.forwards, c.forwards) << c.dressed;
    EXPECT_EQ(m.pairs, c.pairs) << c.dressed;
  }
}

TEST(FictionalRules, TheMainLeagueTakesItsInputsAndTheDefaultDeadlines) {
  FixtureWorld world;
  const RulesLeague main = AddRulesLeague(world, kFictionalMainLeague);
  // Taken after the preset but before the read, so the later comparison shows that the read left
  // it alone.
  const qint32 average = main.league->financeValues[CLeague::kSalaryAverageSlot];
  Read(kFictionalMainLeague, main);
  const CLeagueRules& r = *main.rules;
  EXPECT_EQ(r.regularSeasonGames, 82);
  EXPECT_EQ(r.tradingDeadline, QDate(2016, 2, 1));
  // The date is stored even though the transfer deadline itself is off.
  EXPECT_EQ(r.transferDeadline, QDate(2016, 2, 14));
  EXPECT_FALSE(r.hasTransferDeadline);
  EXPECT_EQ(r.salaryCap, 64300000);
  EXPECT_EQ(r.salaryFloor, 44000000);
  EXPECT_EQ(r.eligibleSkaters, 18);
  EXPECT_EQ(r.minimumAge, 18);
  EXPECT_EQ(r.maximumAge, 99);
  EXPECT_TRUE(r.entryLevelContracts);
  EXPECT_EQ(r.prospectAgeLimit, 19);  // 0 becomes minimum age + 1
  // The defaults leave the typical salaries as they were.
  EXPECT_EQ(main.league->financeValues[CLeague::kSalaryAverageSlot], average);
  EXPECT_EQ(main.league->rosterDefencemen, 6);
  EXPECT_EQ(main.league->defencePairs, 3);
  // Every league plays its playoffs with 20-minute periods, no shootout and sudden death.
  EXPECT_EQ(r.periodLengthPlayoffs, 20);
  EXPECT_EQ(r.penaltyShotsPlayoffs, 0);
  EXPECT_TRUE(r.suddenDeathPlayoffs);
}

TEST(FictionalRules, ACapAndFloorOffTheDefaultsSetTheTypicalSalaries) {
  FixtureWorld world;
  const RulesLeague main = AddRulesLeague(world, kFictionalMainLeague);
  FictionalLeagueRulesInput input;
  input.salaryCap = 80000000;
  input.salaryFloor = 60000000;
  input.activeRoster = 23;
  input.restrictedFreeAgents = true;
  Read(kFictionalMainLeague, main, input);
  const qint32* salaries = main.league->financeValues;
  EXPECT_EQ(salaries[CLeague::kSalaryPoorSlot], 550000);
  // The floor spread over the active roster, with the fraction dropped: 60000000 / 23 = 2608695.
  EXPECT_EQ(salaries[CLeague::kSalaryAverageSlot], 2608695);
  // This figure equals a twelfth of the cap, 80000000 / 12, and the star salary below equals 1.6
  // times it, each cut to a whole number.
  EXPECT_EQ(salaries[CLeague::kSalaryGoodSlot], 6666666);
  EXPECT_EQ(salaries[CLeague::kSalaryStarSlot], 10666665);
  EXPECT_EQ(main.rules->ufaAge, 27);

  // Unchecked boxes store no cap and no floor whatever the boxes show.
  input.salaryCapActive = false;
  input.salaryFloorActive = false;
  input.restrictedFreeAgents = false;
  // Differs from the 27 stored above, so finding 31 afterwards shows that the read leaves this age
  // alone when restricted free agency is off.
  main.rules->ufaAge = 31;
  Read(kFictionalMainLeague, main, input);
  EXPECT_EQ(main.rules->salaryCap, 0);
  EXPECT_EQ(main.rules->salaryFloor, 0);
  EXPECT_EQ(main.rules->ufaAge, 31);
}

TEST(FictionalRules, TheClampsRunInOrderAndTheDressedListStaysWithinTheRoster) {
  FixtureWorld world;
  const RulesLeague main = AddRulesLeague(world, kFictionalMainLeague);
  FictionalLeagueRulesInput input;
  // The roster of 60 lifts the contract maximum from 50 to 60. The protected list of 55 lies
  // between the two and stays as entered, so it is not lifted to the raised maximum.
  input.contractMaximum = 50;
  input.protectedList = 55;
  input.activeRoster = 60;
  input.minimumSalary = 600000;
  input.entryLevelMax = 100000;
  Read(kFictionalMainLeague, main, input);
  EXPECT_EQ(main.rules->contractMaximum, 60);
  EXPECT_EQ(main.rules->playerProtectedList, 55);
  // An entry-level maximum below the minimum salary is raised to it, here from 100000 to 600000.
  EXPECT_EQ(main.rules->entryLevelMax, 600000);

  input.activeRoster = 18;
  input.playersDressed = 20;
  input.salaryCap = 1000000;  // below (dressed + 5) x minimum salary
  Read(kFictionalMainLeague, main, input);
  EXPECT_EQ(main.rules->playersDressed, 18);
  // The cap's lower bound uses the players dressed after their own clamp: 23 x 600000 = 13800000.
  // With the 20 entered it would be 15000000, so the dressed clamp has to come first.
  EXPECT_EQ(main.rules->salaryCap, (18 + 5) * 600000);
}

TEST(FictionalRules, TwentyNinthFebruaryBecomesTheTwentyEighthInACommonYear) {
  FixtureWorld world;
  const RulesLeague main = AddRulesLeague(world, kFictionalMainLeague);
  FictionalLeagueRulesInput input;
  input.tradingDeadlineDay = 29;
  input.transferDeadlineDay = 29;
  Read(kFictionalMainLeague, main, input, {}, nullptr, 2016);  // deadlines in 2017
  EXPECT_EQ(main.rules->tradingDeadline, QDate(2017, 2, 28));
  EXPECT_EQ(main.rules->transferDeadline, QDate(2017, 2, 28));
  Read(kFictionalMainLeague, main, input, {}, nullptr, 2015);  // 2016 is a leap year
  EXPECT_EQ(main.rules->tradingDeadline, QDate(2016, 2, 29));
  // Here the year is the deadline's own, not the season's start year, and the correction covers
  // every short month, not just February.
  EXPECT_EQ(FictionalDeadline(2017, 4, 31), QDate(2017, 4, 30));
}

TEST(FictionalRules, MinorAndJuniorLeaguesDeriveFromTheMainRulesAndKeepTheirGameRules) {
  FixtureWorld world;
  const RulesLeague main = AddRulesLeague(world, kFictionalMainLeague);
  FictionalLeagueRulesInput input;
  input.activeRoster = 25;
  input.playersDressed = 22;
  input.contractMaximum = 55;
  input.protectedList = 90;
  input.injuryDays = 7;
  input.restrictedFreeAgents = true;
  input.unconditionalWaivers = true;
  // The main record must be filled before the other leagues are read, since they copy from it.
  Read(kFictionalMainLeague, main, input);

  const RulesLeague minor = AddRulesLeague(world, kFictionalMinorLeague);
  FictionalGameRulesInput game;
  game.pointsWin = 3;
  game.overtimeLength = 0;
  game.penaltyShots = 0;
  FictionalLeagueRulesInput changed = input;
  changed.activeRoster = 40;  // the main league's inputs changed after its page: not used
  Read(kFictionalMinorLeague, minor, changed, game, main.rules);
  const CLeagueRules& m = *minor.rules;
  EXPECT_FALSE(m.trading);
  EXPECT_FALSE(m.hasTradingDeadline);
  EXPECT_EQ(m.minimumAge, 18);
  EXPECT_EQ(m.maximumAge, 99);
  EXPECT_EQ(m.minimumSalary, 39000);
  EXPECT_FALSE(m.entryLevelContracts);
  EXPECT_EQ(m.entryLevelMax, 39000);
  // Minor and junior leagues store -1 for cap and floor, unlike the 0 a main league gets from
  // unchecked boxes.
  EXPECT_EQ(m.salaryCap, -1);
  EXPECT_EQ(m.salaryFloor, -1);
  EXPECT_EQ(m.activeRoster, 25);
  EXPECT_EQ(m.playersDressed, 22);
  EXPECT_EQ(m.contractMaximum, 55);
  EXPECT_EQ(m.playerProtectedList, 90);
  EXPECT_EQ(m.injuryCounter, 7);
  EXPECT_TRUE(m.restrictedFreeAgents);
  EXPECT_TRUE(m.unconditionalWaivers);
  // Follows from the 22 dressed in the main record, the row with 13 forwards in the table above.
  EXPECT_EQ(minor.league->rosterForwards, 13);
  EXPECT_EQ(m.pointsWin, 3);
  EXPECT_EQ(m.overtimeLength, 0);
  EXPECT_EQ(m.penaltyShots, 0);
  // The minor league's 3 points for a win stay in its own record and do not reach the main
  // league's.
  EXPECT_EQ(main.rules->pointsWin, 2);
  EXPECT_EQ(m.prospectAgeLimit, 19);

  const RulesLeague junior = AddRulesLeague(world, kFictionalJuniorLeague);
  // Cleared so that the read has to derive it: minimum age 16 + 1 = 17.
  junior.rules->prospectAgeLimit = 0;
  Read(kFictionalJuniorLeague, junior, input, {}, main.rules);
  const CLeagueRules& j = *junior.rules;
  // Compared with the main record and not with a fixed value, because a junior league follows the
  // main league's trading settings where a minor league switches them off.
  EXPECT_EQ(j.trading, main.rules->trading);
  EXPECT_EQ(j.hasTradingDeadline, main.rules->hasTradingDeadline);
  EXPECT_EQ(j.minimumAge, 16);
  EXPECT_EQ(j.maximumAge, 19);
  EXPECT_EQ(j.minimumSalary, 0);
  EXPECT_EQ(j.entryLevelMax, 0);
  EXPECT_EQ(j.salaryCap, -1);
  EXPECT_EQ(j.salaryFloor, -1);
  EXPECT_EQ(j.prospectAgeLimit, 17);
}

}  // namespace
