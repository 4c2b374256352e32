/*
 * Checks how a team's points and competition records build up from league rules, player lines and
 * game lines. The points tests change the rules in a small fixture world, call the team's add
 * methods and read the season counter back, so the value has to travel from rules through league
 * to team. The record tests feed skater, goalie and game lines into a team and inspect the records
 * it keeps, which are found by key. Totals for one key are then summed from those records.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

// A team of a league whose rules give distinct points per result kind.
struct PointsWorld {
  // Members initialise in declaration order, and this order matters: the world must exist before
  // anything is added to it, and the team needs the id of the league made just before it.
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
};

quint16 Points(const CTeam& team) { return team.seasonLine.Counter(kStatPoints); }

TEST(StandingsPoints, EachResultKindAddsItsRulesValue) {
  PointsWorld w;
  // The six values all differ, so a method that reads the wrong rule is caught. They sum to 2 + 3
  // + 4 + 5 + 1 + 7 = 22, the total checked after the loop.
  w.rules->pointsWin = 2;
  w.rules->pointsWinOvertime = 3;
  w.rules->pointsWinShootout = 4;
  w.rules->pointsLossOvertime = 5;
  w.rules->pointsLossShootout = 1;
  w.rules->pointsTie = 7;
  const struct {
    void (CTeam::*add)();
    quint16 (CTeam::*get)() const;
    quint16 points;
  } kinds[] = {{&CTeam::AddPointsWin, &CTeam::GetPointsWin, 2},
               {&CTeam::AddPointsOvertimeWin, &CTeam::GetPointsOvertimeWin, 3},
               {&CTeam::AddPointsShootoutWin, &CTeam::GetPointsShootoutWin, 4},
               {&CTeam::AddPointsOvertimeLoss, &CTeam::GetPointsOvertimeLoss, 5},
               {&CTeam::AddPointsShootoutLoss, &CTeam::GetPointsShootoutLoss, 1},
               {&CTeam::AddPointsTie, &CTeam::GetPointsTie, 7}};
  for (const auto& kind : kinds) {
    // The season counter is not reset between kinds, so each step compares against the count
    // before it. For the third kind that is 5 before and 5 + 4 = 9 after.
    const quint16 before = Points(*w.team);
    EXPECT_EQ((w.team->*kind.get)(), kind.points);
    (w.team->*kind.add)();
    EXPECT_EQ(Points(*w.team), before + kind.points) << kind.points;
  }
  EXPECT_EQ(Points(*w.team), 22);
}

TEST(StandingsPoints, OnlyTheLowSixteenBitsCountAndPointsWrap) {
  PointsWorld w;
  // The rule holds more than 16 bits, but the getter returns a quint16: 70000 - 65536 = 4464.
  w.rules->pointsWin = 70000;
  EXPECT_EQ(w.team->GetPointsWin(), 4464);
  // Starts the counter near its limit so that one win overflows it: 65000 + 4464 = 69464, which
  // wraps to 3928.
  w.team->seasonLine.Counter(kStatPoints) = 65000;
  w.team->AddPointsWin();
  EXPECT_EQ(Points(*w.team), (65000 + 4464) % 65536);
}

TEST(StandingsPoints, NewRulesGiveNothingAndAMissingLeagueOrRulesChangesNothing) {
  PointsWorld w;
  w.team->AddPointsWin();
  w.team->AddPointsTie();
  EXPECT_EQ(Points(*w.team), 0);

  w.rules->pointsWin = 2;
  // The win rule was just set to 2, so a result of 0 has to come from the failed rules lookup and
  // not from an empty rule.
  w.league->rulesIndex = 5;  // no such rules
  w.team->AddPointsWin();
  EXPECT_EQ(w.team->GetPointsWin(), 0);
  // League id -1 gives a team without a league; both the add and the getter must cope with that.
  CTeam* homeless = w.world.AddTeam(-1);
  homeless->AddPointsWin();
  EXPECT_EQ(homeless->GetPointsWin(), 0);
  EXPECT_EQ(Points(*w.team) + Points(*homeless), 0);
}

TEST(CompetitionRecords, SkaterLineCountersFeedTheirTeamCounters) {
  CTeam team;
  CSkaterGameLine line;
  line.goals = 1;
  line.assists = 2;
  line.penaltyMinutes = 7;
  line.powerPlayGoals = 4;
  line.shortHandedGoals = 5;
  line.shots = 6;
  line.missedShots = 8;
  line.hits = 9;
  line.faceoffs = 10;
  line.faceoffsWon = 11;
  line.shotsBlocked = 12;
  line.takeaways = 13;
  line.giveaways = 14;
  line.powerPlayAssists = 99;  // not carried
  line.fights = 99;

  team.AddSkaterLineToCompetition(line, CGame::kPlayoffs, 17);
  ASSERT_EQ(team.competitionRecords.size(), 1);
  const CTeamStatLine& record = *team.competitionRecords.first();
  EXPECT_EQ(record.kind, CGame::kPlayoffs);
  EXPECT_EQ(record.key, 17);
  // Indexed by counter number, with slot 0 unused. Goals land in 1, penalty minutes in 3 and shots
  // in 10, while 19 expects 3, matching 1 goal + 2 assists. Elements not listed are zero, so any
  // later counter must stay untouched, and the two 99s must turn up nowhere.
  const quint16 expected[kTeamStatCounters + 1] = {0, 1, 0, 7, 4, 0, 5, 0, 0, 0, 6, 8, 9, 10, 11, 0, 12, 13, 14, 3, 2};
  for (int c = 1; c <= kTeamStatCounters; ++c) EXPECT_EQ(record.Counter(c), expected[c]) << c;

  // The same key adds to that record whatever kind the caller passes.
  team.AddSkaterLineToCompetition(line, CGame::kPreSeason, 17);
  // The list holds pointers, so the reference taken above still names the same record. Each
  // counter doubles: 7 + 7 = 14 and 3 + 3 = 6.
  ASSERT_EQ(team.competitionRecords.size(), 1);
  EXPECT_EQ(record.kind, CGame::kPlayoffs);
  EXPECT_EQ(record.Counter(3), 14);
  EXPECT_EQ(record.Counter(19), 6);
  team.AddSkaterLineToCompetition(line, CGame::kPreSeason, 18);
  EXPECT_EQ(team.competitionRecords.size(), 2);
}

TEST(CompetitionRecords, GoalieLineCountersFeedTheirTeamCounters) {
  CTeam team;
  CGoalieGameLine line;
  line.extraCounts[0] = 1;
  line.extraCounts[1] = 2;
  line.goalsAgainst = 3;
  line.penaltyMinutes = 5;
  line.powerPlayGoalsAgainst = 6;
  line.shortHandedGoalsAgainst = 7;
  line.shotsAgainst = 99;  // not carried
  line.wins = 1;
  team.AddGoalieLineToCompetition(line, CGame::kPreSeason, -1);
  ASSERT_EQ(team.competitionRecords.size(), 1);
  const CTeamStatLine& record = *team.competitionRecords.first();
  EXPECT_EQ(record.kind, CGame::kPreSeason);
  EXPECT_EQ(record.key, -1);
  // Counter 19 expects 2 here, not the 3 that adding both extra counts would give.
  const quint16 expected[kTeamStatCounters + 1] = {0, 1, 3, 5, 0, 6, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
  for (int c = 1; c <= kTeamStatCounters; ++c) EXPECT_EQ(record.Counter(c), expected[c]) << c;
}

TEST(CompetitionRecords, GameLineJoinsThePreSeasonRecordButStartsANewTournamentRecordEachGame) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  CGame* preseason = world.AddScheduleGame(league, QDate(2014, 9, 20), team->id, 1, CGame::kPreSeason);
  CGame playoff;
  playoff.type = CGame::kPlayoffs;
  playoff.tournament = 3;
  CGame relegation;
  relegation.type = CGame::kRelegation;
  relegation.tournament = 4;

  CSkaterGameLine skater;
  skater.goals = 2;
  // Creates the pre-season record first, under the game's own key, so that the game line below has
  // something to join. Its 2 goals plus the line's 2 make the 4 expected there.
  team->AddSkaterLineToCompetition(skater, preseason->type, preseason->tournament);
  CTeamStatLine gameLine;
  gameLine.Counter(kStatGoalsFor) = 2;
  gameLine.Counter(kStatWins) = 1;
  gameLine.Counter(kStatTies) = 1;
  gameLine.Counter(kStatHomeTies) = 1;
  gameLine.Counter(kStatPlace) = 4;
  gameLine.Counter(36) = 1;

  CTeamStatLine* record = team->AddGameLineToCompetition(gameLine, preseason);
  ASSERT_EQ(team->competitionRecords.size(), 1);
  EXPECT_EQ(record, team->competitionRecords.first());
  EXPECT_EQ(record->Counter(kStatGoalsFor), 4);
  EXPECT_EQ(record->Counter(kStatWins), 1);
  EXPECT_EQ(record->Counter(36), 1);
  EXPECT_EQ(record->Counter(kStatTies), 0);  // ties, home ties and the place are not added
  EXPECT_EQ(record->Counter(kStatHomeTies), 0);
  EXPECT_EQ(record->Counter(kStatPlace), 0);

  // The same game is added twice on purpose: the second call must return a new record although
  // kind and key match the first.
  CTeamStatLine* first = team->AddGameLineToCompetition(gameLine, &playoff);
  CTeamStatLine* second = team->AddGameLineToCompetition(gameLine, &playoff);
  CTeamStatLine* down = team->AddGameLineToCompetition(gameLine, &relegation);
  ASSERT_EQ(team->competitionRecords.size(), 4);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->kind, 9);
  EXPECT_EQ(first->key, 3);
  EXPECT_EQ(second->Counter(kStatWins), 1);
  EXPECT_EQ(down->kind, 8);
  EXPECT_EQ(down->key, 4);
  EXPECT_EQ(team->AddGameLineToCompetition(gameLine, nullptr), nullptr);
  EXPECT_EQ(team->competitionRecords.size(), 4);

  // The standings sum every record of a key.
  team->CalcStatTotals(3);
  // Sums the two records of key 3: wins 1 + 1 and goals 2 + 2. The pre-season record and the one
  // under key 4 hold wins and goals too, so including either would raise the totals.
  EXPECT_EQ(team->statTotals.Counter(kStatWins), 2);
  EXPECT_EQ(team->statTotals.Counter(kStatGoalsFor), 4);
}

}  // namespace
