/*
 * Checks the figures and names a CLeague derives: rating levels, goal rates, ability levels,
 * ticket price, budgets, salary limit and manager reputation. Some tests fill fields such as
 * ratingLevels by hand and read them back through getters. Others build leagues, teams and players
 * in a FixtureWorld, run a Calculate or Update method and compare the fields it wrote. Players are
 * tied to a league through the number of their team, so the order of the AddTeam calls decides who
 * belongs where.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
// ratingLevels slots: group x 4 + level (minimum, average, good, maximum).
enum : int { kMental = 0, kPhysical = 4, kOffense = 8, kDefense = 12, kGoalie = 16 };
// Added to a group start to give a slot: kOffense + kGood is 8 + 2 = 10, and kGoalie + kMax is 19,
// the last of the twenty.
enum : int { kMin = 0, kAverage = 1, kGood = 2, kMax = 3 };

// Overrides the position SetSkaterRatings stored, so it has to run second when a player gets both;
// the roster index test turns a centre into a goalie this way.
void MakeGoalie(CPlayer* player) {
  player->position = 0;
  player->positionRatings[0] = 18;
}

// One value for all listed attributes lets a test work out averages from the levels alone. Goalie
// attributes, positionRatings and overallRating stay untouched, so tests that depend on them set
// them separately.
void SetSkaterRatings(CPlayer* player, int position, quint16 level) {
  player->position = position;
  for (quint16* r : {&player->screening,        &player->gettingOpen,     &player->passing,       &player->puckHandling,
                     &player->shootingAccuracy, &player->offensiveRead,   &player->checking,      &player->positioning,
                     &player->shotBlocking,     &player->stickchecking,   &player->defensiveRead, &player->acceleration,
                     &player->agility,          &player->balance,         &player->speed,         &player->stamina,
                     &player->strength,         &player->aggression,      &player->determination, &player->teamplayer,
                     &player->leadership,       &player->professionalism, &player->bravery,       &player->temperament})
    *r = level;
  player->hitting = level;
  player->shootingRange = level;
}
}  // namespace

TEST(LeagueLevels, LevelGettersRoundTheStoredValueToTheDisplayScale) {
  using Getter = quint16 (CLeague::*)() const;
  // Must follow the slot order of ratingLevels, because the loops use one index for both the
  // getter and the slot.
  const Getter getters[20] = {
      &CLeague::GetMentalMinLevel,      &CLeague::GetMentalAverageLevel,  &CLeague::GetMentalGoodLevel,
      &CLeague::GetMentalMaxLevel,      &CLeague::GetPhysicalMinLevel,    &CLeague::GetPhysicalAverageLevel,
      &CLeague::GetPhysicalGoodLevel,   &CLeague::GetPhysicalMaxLevel,    &CLeague::GetOffenseMinLevel,
      &CLeague::GetOffenseAverageLevel, &CLeague::GetOffenseGoodLevel,    &CLeague::GetOffenseMaxLevel,
      &CLeague::GetDefenseMinLevel,     &CLeague::GetDefenseAverageLevel, &CLeague::GetDefenseGoodLevel,
      &CLeague::GetDefenseMaxLevel,     &CLeague::GetGoalieMinLevel,      &CLeague::GetGoalieAverageLevel,
      &CLeague::GetGoalieGoodLevel,     &CLeague::GetGoalieMaxLevel};
  CLeague league;
  // A different value per slot exposes a getter that reads its neighbour: slot 7 holds 400 and
  // must read 400 / 50 = 8.
  for (int slot = 0; slot < 20; ++slot) league.ratingLevels[slot] = static_cast<quint16>(50 * (slot + 1));
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ((league.*getters[slot])(), slot + 1) << slot;

  // Halves round away from zero.
  for (int slot : {kMental + kAverage, kGoalie + kMax}) {
    // 625 / 50 is 12.5 and becomes 13, while 624 / 50 is 12.48 and becomes 12.
    league.ratingLevels[slot] = 625;
    EXPECT_EQ((league.*getters[slot])(), 13) << slot;
    league.ratingLevels[slot] = 624;
    EXPECT_EQ((league.*getters[slot])(), 12) << slot;
  }
}

TEST(LeagueLevels, PositionGettersReadTheGroupOfThePosition) {
  CLeague league;
  // The mental and physical slots stay fixed through the loop, since the getters called with true
  // average them with the position's group: (400 + 200 + 333) / 3 = 311. These getters return the
  // stored scale and do not divide by 50.
  league.ratingLevels[kMental + kGood] = 500;
  league.ratingLevels[kPhysical + kGood] = 300;
  league.ratingLevels[kMental + kAverage] = 400;
  league.ratingLevels[kPhysical + kAverage] = 200;
  struct Case {
    int position, group;
  };
  for (const Case& c : {Case{0, kGoalie}, Case{1, kDefense}, Case{2, kDefense}, Case{3, kOffense}, Case{5, kOffense}}) {
    league.ratingLevels[c.group + kMin] = 111;
    league.ratingLevels[c.group + kAverage] = 333;
    league.ratingLevels[c.group + kGood] = 451;
    league.ratingLevels[c.group + kMax] = 777;
    EXPECT_EQ(league.GetMinRatingForPosition(c.position), 111) << c.position;
    EXPECT_EQ(league.GetAverageRatingForPosition(c.position, false), 333) << c.position;
    EXPECT_EQ(league.GetAverageRatingForPosition(c.position, true), 311) << c.position;  // 933 / 3
    EXPECT_EQ(league.GetGoodRatingForPosition(c.position, false), 451) << c.position;
    EXPECT_EQ(league.GetGoodRatingForPosition(c.position, true), 417) << c.position;  // 1251 / 3 truncated
    EXPECT_EQ(league.GetMaxRatingForPosition(c.position), 777) << c.position;
    // Clears the group so that a later case reading the wrong group meets 0 and not a matching
    // number left behind.
    for (int k = 0; k < 4; ++k) league.ratingLevels[c.group + k] = 0;
  }
}

TEST(LeagueLevels, GoalsPerGameKeepTheKindSharesAndTheShotTotals) {
  CLeague league;
  const double shots = league.GetShotsPerGame();
  EXPECT_NEAR(league.GetGoalsPerGame(), 5.33, 1e-9);

  league.SetGoalsPerGame(5.33);
  EXPECT_NEAR(league.shotGoals[0], 2.7, 1e-9);
  EXPECT_NEAR(league.shotSaves[2], 22.5, 1e-9);

  // Rebound goals come off first, which leaves 6.33 - 0.36 = 5.97 to share where 4.97 was shared
  // before. Kind 0 therefore grows to 2.7 x 5.97 / 4.97 = 3.2433.
  league.SetGoalsPerGame(6.33);
  const double goals[3] = {3.2433, 1.7658, 0.9610};
  // Saves give up what the goals gain, so the shots of each kind stay constant: kind 2 still adds
  // up to 0.9610 + 22.3390 = 23.3.
  const double saves[3] = {13.6267, 16.3042, 22.3390};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(league.shotGoals[k], goals[k], 5e-5) << k;
    EXPECT_NEAR(league.shotSaves[k], saves[k], 5e-5) << k;
  }
  EXPECT_NEAR(league.GetGoalsPerGame(), 6.33, 1e-9);
  EXPECT_NEAR(league.GetShotsPerGame(), shots, 1e-9);
  EXPECT_DOUBLE_EQ(league.reboundGoals, 0.36);
  EXPECT_DOUBLE_EQ(league.reboundSaves, 0.9);

  // No shot goals left to share: the kinds get equal parts, never a division by zero; a value
  // below the rebound goals gives no shot goals rather than negative ones.
  league.SetGoalsPerGame(0.2);
  for (double g : league.shotGoals) EXPECT_DOUBLE_EQ(g, 0.0);
  // All shares are zero after the previous call, so there is no ratio to keep, and 3.36 - 0.36 =
  // 3.0 splits into 1.0 per kind.
  league.SetGoalsPerGame(3.36);
  for (double g : league.shotGoals) EXPECT_NEAR(g, 1.0, 1e-9);
  EXPECT_NEAR(league.GetShotsPerGame(), shots, 1e-9);
}

TEST(LeagueLevels, AverageRatingsComeFromTheLeaguesPlayers) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  world.AddTeam(0);
  world.AddTeam(0)->active = false;  // counts for the goalie slots, and so do its players
  // Becomes team 2, the only one outside the tested league. AddPlayer below takes these team
  // numbers, not league numbers.
  world.AddTeam(1);

  QList<CPlayer*> skaters{world.AddPlayer(0), world.AddPlayer(0), world.AddPlayer(1)};
  SetSkaterRatings(skaters.at(0), 4, 10);  // centre
  SetSkaterRatings(skaters.at(1), 3, 14);  // left wing
  SetSkaterRatings(skaters.at(2), 1, 6);   // defenceman
  QList<CPlayer*> goalies;
  // The list size alternates the team, so levels 8, 16 and 4 go to team 0 and levels 12 and 20 to
  // team 1. Level 4 is the weakest and the one goalie beyond the four that count.
  for (quint16 level : {8, 12, 16, 20, 4}) {
    CPlayer* goalie = world.AddPlayer(goalies.size() % 2);
    goalies.append(goalie);
    // Goalies need these attributes because the mental average covers everyone. If they also
    // counted for hittingAverage, it would be 90 / 8, about 11, and not 10.
    SetSkaterRatings(goalie, 0, level);
    for (quint16* r : {&goalie->goaliePositioning, &goalie->reflexes, &goalie->glove, &goalie->blocker,
                       &goalie->lowShots, &goalie->rebound, &goalie->recovery, &goalie->goalieSkating,
                       &goalie->mentalToughness, &goalie->goalieStamina})
      *r = level;
    MakeGoalie(goalie);
  }
  // Not counted: retired, another league's, without a team.
  CPlayer* retired = world.AddPlayer(0);
  SetSkaterRatings(retired, 4, 20);
  retired->retired = true;
  SetSkaterRatings(world.AddPlayer(2), 4, 20);
  SetSkaterRatings(world.AddPlayer(-1), 4, 20);

  league->ratingLevels[kOffense + kMin] = 123;
  league->CalculateAverageRatings();

  // Takes the expectation from the players' own getters, so the test pins who is counted and the
  // rounding to the nearest integer, not the rating formulas.
  const auto mean = [](const QList<CPlayer*>& players, auto value) {
    double sum = 0.0;
    for (const CPlayer* p : players) sum += value(*p);
    return qRound(sum / players.size());
  };
  QList<CPlayer*> everyone = skaters + goalies;
  EXPECT_EQ(league->ratingLevels[kMental + kAverage],
            mean(everyone, [](const CPlayer& p) { return p.GetMentalRating(false); }));
  EXPECT_EQ(league->ratingLevels[kOffense + kAverage],
            mean(skaters, [](const CPlayer& p) { return p.GetOffensiveRating(false); }));
  EXPECT_EQ(league->ratingLevels[kDefense + kAverage],
            mean(skaters, [](const CPlayer& p) { return p.GetDefensiveRating(false); }));
  EXPECT_EQ(league->ratingLevels[kPhysical + kAverage],
            mean(skaters, [](const CPlayer& p) { return p.GetPhysicalRating(false); }));
  EXPECT_EQ(league->hittingAverage, 10);                                                    // (10 + 14 + 6) / 3
  EXPECT_EQ(league->forwardShootingRangeAverage, 12);                                       // the centre and the wing
  EXPECT_EQ(league->defenceShootingRangeAverage, 6);                                        // the defenceman
  QList<CPlayer*> bestGoalies{goalies.at(3), goalies.at(2), goalies.at(1), goalies.at(0)};  // two per team
  // Guards the scenario: with equal ratings, wrongly counting the weakest goalie could go
  // unnoticed in the mean.
  EXPECT_GT(goalies.at(3)->GetGoalieRating(), goalies.at(4)->GetGoalieRating());
  EXPECT_EQ(league->ratingLevels[kGoalie + kAverage],
            mean(bestGoalies, [](const CPlayer& p) { return p.GetGoalieRating(); }));
  // The calculation overwrites sortValue even on a goalie it then leaves out of the average.
  EXPECT_EQ(goalies.at(4)->sortValue, goalies.at(4)->GetGoalieRating());
  EXPECT_EQ(league->ratingLevels[kOffense + kMin], 123);  // only the averages change
}

TEST(LeagueLevels, AverageRatingsKeepGroupsWithoutPlayers) {
  FixtureWorld world;
  CLeague* empty = world.AddLeague(QStringLiteral("Empty"));
  CLeague* noGoalies = world.AddLeague(QStringLiteral("Skaters only"));
  // The only team lies in league 1, so `empty` has neither teams nor players and the one skater
  // belongs to `noGoalies`.
  world.AddTeam(1);
  SetSkaterRatings(world.AddPlayer(0), 4, 10);
  for (CLeague* league : {empty, noGoalies}) {
    for (quint16& level : league->ratingLevels) level = 321;
    league->hittingAverage = 7;
  }
  empty->CalculateAverageRatings();
  for (quint16 level : empty->ratingLevels) EXPECT_EQ(level, 321);
  EXPECT_EQ(empty->hittingAverage, 7);

  noGoalies->CalculateAverageRatings();
  EXPECT_EQ(noGoalies->ratingLevels[kGoalie + kAverage], 321);
  EXPECT_NE(noGoalies->ratingLevels[kOffense + kAverage], 321);
  EXPECT_EQ(noGoalies->hittingAverage, 10);
  EXPECT_EQ(noGoalies->defenceShootingRangeAverage, 0);  // no defenceman: kept
}

// Inside the day's roster index the league's players come from the index: after a move into the
// league, a move out of it and a new player the levels are those of the plain walk.
TEST(LeagueLevels, AverageAndAbilityLevelsInsideTheRosterIndexMatchThePlainWalk) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  world.AddTeam(0);
  world.AddTeam(1);
  QList<CPlayer*> players;
  for (int i = 0; i < 8; ++i) {
    CPlayer* player = world.AddPlayer(i % 2);
    SetSkaterRatings(player, i % 3 == 0 ? 1 : 4, static_cast<quint16>(6 + i));
    player->overallRating = static_cast<quint16>(40 + 3 * i);
    if (i == 5) MakeGoalie(player);
    players.append(player);
  }
  // Gathers what both calculations wrote into one list, so a single comparison covers the indexed
  // and the plain way of finding players.
  const auto levels = [&] {
    league->CalculateAverageRatings();
    league->CalculateAbilityLevels();
    QList<int> values;
    for (quint16 level : league->ratingLevels) values << level;
    values << league->hittingAverage << league->forwardShootingRangeAverage << league->abilityLow
           << league->abilityAverage << league->abilityGood << league->abilityTop;
    return values;
  };

  QList<int> indexed;
  {
    const RosterIndexScope index;
    SetRosterIndexVerification(true);
    RosterCandidates(0);  // builds the index
    // The move is announced while the player still has the team he was indexed under, and only
    // then is the team changed. Keep this order for each move.
    NoteRosterMove(players.at(1));
    players.at(1)->team = 0;  // joins the league
    NoteRosterMove(players.at(2));
    players.at(2)->team = 1;  // leaves it
    // Joins after the index was built and without a NoteRosterMove, yet has to be found: his 90 is
    // the league's highest overall rating and so affects abilityTop.
    CPlayer* newcomer = world.AddPlayer(0);
    SetSkaterRatings(newcomer, 3, 19);
    newcomer->overallRating = 90;
    indexed = levels();
    EXPECT_EQ(RosterIndexMisses(), 0);
    SetRosterIndexVerification(false);
  }
  EXPECT_EQ(indexed, levels());  // outside a scope: the walk of every player
}

TEST(LeagueLevels, AbilityLevelsFromTheOverallRatings) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  world.AddTeam(0);
  world.AddTeam(1);
  // Added out of order, so the method cannot rely on list order to find the smallest or largest
  // ratings. The two 1000s below, one in the other league and one without a team, would raise
  // every figure if counted.
  for (quint16 v : {500, 300, 700, 900, 100, 650, 450}) world.AddPlayer(0)->overallRating = v;
  world.AddPlayer(0)->overallRating = 800;
  // This differs from CalculateAverageRatings, which skips retired players.
  g_PlayerList.last()->retired = true;  // retired players count here
  world.AddPlayer(1)->overallRating = 1000;
  world.AddPlayer(-1)->overallRating = 1000;

  league->CalculateAbilityLevels();
  // Ratings 100 300 450 500 650 700 800 900: sum 4400 over 8.
  EXPECT_EQ(league->abilityAverage, 550);
  EXPECT_EQ(league->abilityLow, 650);   // the fifth smallest
  // Ability levels are cut, not rounded: 674.5 gives 674 and 630.6 gives 630.
  EXPECT_EQ(league->abilityTop, 674);   // (900 + 800 + 700 + 650 + 500) / 5 x 0.95 = 674.5
  EXPECT_EQ(league->abilityGood, 630);  // (674 - 550) x 0.65 + 550 = 630.6
}

TEST(LeagueLevels, AbilityLevelsOfSmallAndEmptyLeagues) {
  FixtureWorld world;
  CLeague* small = world.AddLeague(QStringLiteral("Small"));
  CLeague* empty = world.AddLeague(QStringLiteral("Empty"));
  world.AddTeam(0);
  world.AddPlayer(0)->overallRating = 400;
  world.AddPlayer(0)->overallRating = 600;

  small->CalculateAbilityLevels();
  EXPECT_EQ(small->abilityAverage, 500);
  EXPECT_EQ(small->abilityLow, 9999);  // fewer than five: the fifth smallest is missing
  // The divisor stays 5 with only two players, so the top falls below the average of 500.
  // abilityGood lies 65 percent of the way from average to top and drops below the average with
  // it.
  EXPECT_EQ(small->abilityTop, 190);   // (600 + 400) / 5 x 0.95
  EXPECT_EQ(small->abilityGood, 298);  // (190 - 500) x 0.65 + 500 = 298.5

  // Without players the four offence slots stand in, from minimum to maximum, for low, average,
  // good and top.
  const quint16 offense[4] = {200, 450, 600, 850};
  for (int k = 0; k < 4; ++k) empty->ratingLevels[kOffense + k] = offense[k];
  empty->CalculateAbilityLevels();
  EXPECT_EQ(empty->abilityLow, 200);
  EXPECT_EQ(empty->abilityAverage, 450);
  EXPECT_EQ(empty->abilityGood, 600);
  EXPECT_EQ(empty->abilityTop, 850);
}

TEST(LeagueLevels, AverageTicketPriceOfThePlayedGames) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CGame* first = world.AddScheduleGame(league, QDate(2014, 10, 1), 0, 1);
  CGame* second = world.AddScheduleGame(league, QDate(2014, 10, 2), 1, 0);
  CGame* unplayed = world.AddScheduleGame(league, QDate(2014, 10, 3), 0, 1);
  first->ticketPrice = 20.0;
  second->ticketPrice = 25.0;
  // Would pull the mean to 145 / 3, about 48.3, if unplayed games counted.
  unplayed->ticketPrice = 100.0;

  league->UpdateAverageTicketPrice();
  EXPECT_DOUBLE_EQ(league->averageTicketPrice, 15.0);  // nothing played: kept

  first->played = second->played = true;
  league->UpdateAverageTicketPrice();
  EXPECT_DOUBLE_EQ(league->averageTicketPrice, 22.5);
}

TEST(LeagueLevels, BudgetMeansOverTheActiveTeams) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  EXPECT_EQ(league->GetAveragePayrollBudget(), 0);
  EXPECT_EQ(league->GetMeanPayrollBudget(), 0);
  // Without a team budget the league's average budget stays.
  league->basePayrollBudget = 700000;
  league->UpdateAverageBudget();
  EXPECT_EQ(league->basePayrollBudget, 700000);

  struct Team {
    int league;
    bool active;
    qint32 payroll, staff;
  };
  for (const Team& t : {Team{0, true, 1000001, 300000}, Team{0, true, 2000000, 400001}, Team{0, true, 0, 900000},
                        Team{0, false, 9000000, 9000000}, Team{1, true, 9000000, 9000000}}) {
    CTeam* team = world.AddTeam(t.league);
    team->active = t.active;
    team->payrollBudget = t.payroll;
    team->staffBudget = t.staff;
  }
  EXPECT_EQ(league->GetAveragePayrollBudget(), 1500000);  // 3000001 / 2 truncated
  // 700001 / 2, truncated. The payroll budget decides who counts here, not the staff budget; with
  // the third team's 900000 the result would be 533333.
  EXPECT_EQ(league->GetAverageStaffBudget(), 350000);     // the team without a payroll budget left out
  // The team with a zero budget stays in this divisor, while GetAveragePayrollBudget drops it.
  // UpdateAverageBudget stores the latter figure.
  EXPECT_EQ(league->GetMeanPayrollBudget(), 1000000);     // 3000001 / 3
  league->UpdateAverageBudget();
  EXPECT_EQ(league->basePayrollBudget, 1500000);
}

TEST(LeagueLevels, MaximumSalaryDropsTheCapsLastDigitsFirst) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // No rules exist yet, so index 5 finds none and the limit falls back to ten million. A cap of 0
  // leads to the same fallback.
  league->rulesIndex = 5;
  EXPECT_EQ(league->GetMaximumSalary(), 10000000);  // no rules

  CLeagueRules* rules = world.AddRules();
  league->rulesIndex = 0;
  rules->salaryCap = 0;
  EXPECT_EQ(league->GetMaximumSalary(), 10000000);
  rules->salaryCap = 64300050;
  // The trailing 50 goes before the share is taken: a fifth of 64300000 is 12860000, while a fifth
  // of the full cap would be 12860010.
  EXPECT_EQ(league->GetMaximumSalary(), 12860000);
  rules->salaryCap = 2000000000;
  rules->extraValue3 = 500;  // no overflow
  // The result stops at the largest signed 32-bit value instead of wrapping round to a negative
  // salary.
  EXPECT_EQ(league->GetMaximumSalary(), 2147483647);
}

TEST(LeagueLevels, RequiredManagerReputationByPrestige) {
  FixtureWorld world;
  CLeague league;
  struct Case {
    double prestige;
    quint16 reputation;
  };
  g_WorldState->GameMode = 0;
  // A limit belongs to the band above it: 0.75 asks for 55, but 0.74 only for 31.
  for (const Case& c : {Case{1.0, 70}, Case{0.999, 55}, Case{0.75, 55}, Case{0.74, 31}, Case{0.5, 31}, Case{0.25, 11},
                        Case{0.24, 0}, Case{0.0, 0}}) {
    league.prestige = c.prestige;
    EXPECT_EQ(league.GetRequiredManagerReputation(), c.reputation) << c.prestige;
  }
  // The loop ended at prestige 0.0, which asks for 0 anyway. Going back to the top band makes sure
  // the 0 comes from the game mode.
  league.prestige = 1.0;
  for (quint16 mode : {1, 2}) {
    g_WorldState->GameMode = mode;
    EXPECT_EQ(league.GetRequiredManagerReputation(), 0) << mode;
  }
}

TEST(LeagueLevels, JuniorTypeAndSeasonPhaseNames) {
  CLeague league;
  const char* junior[] = {"Junior League",  "Major Junior League", "European Junior League",
                          "College League", "Junior A League",     "Junior League"};
  // Types -1 and 4 lie just outside the named ones and fall back to the plain name. The array is
  // shifted by one so that -1 has an entry.
  for (int type = -1; type <= 4; ++type) {
    league.juniorType = type;
    EXPECT_EQ(league.GetJuniorTypeName(), QLatin1String(junior[type + 1])) << type;
  }
  const char* phases[] = {"Regular Season", "Playoffs", "Offseason", "Preseason", ""};
  for (quint16 phase = 0; phase <= 4; ++phase) {
    league.seasonPhase = phase;
    EXPECT_EQ(league.GetSeasonPhaseName(), QLatin1String(phases[phase])) << phase;
  }
}
