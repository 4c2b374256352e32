// The seasons bench's game-day roster checks.
#include "bench/seasons/worldcheck.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
CPlayer* AddGoalie(FixtureWorld& world, CTeam* team, bool listed, qint32 status = kRosterActive) {
  CPlayer* goalie = world.AddPlayer(team->id);
  goalie->position = kPositionGoalie;
  goalie->rosterStatus = status;
  if (listed) team->goalies << goalie;
  return goalie;
}
}  // namespace

// A club's goalies are those on its active roster as the players stand, not its goalie list: a
// goalie signed since the list was counted is on the roster, one moved to the injury list or
// retired is not, whatever the list still holds.
TEST(WorldCheck, GoaliesOnTheActiveRosterAreCountedFromThePlayers) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("L"));
  league->isPlayable = true;
  CLeagueRules* rules = world.AddRules();
  rules->activeRoster = 23;
  league->rulesIndex = rules->id;
  CTeam* signedSince = world.AddTeam(league->id);
  CTeam* lostOne = world.AddTeam(league->id);
  CTeam* settled = world.AddTeam(league->id);
  for (CTeam* t : {signedSince, lostOne, settled}) t->active = true;

  AddGoalie(world, signedSince, true);
  AddGoalie(world, signedSince, false);
  AddGoalie(world, lostOne, true);
  AddGoalie(world, lostOne, true, kRosterInjuryReserve);
  AddGoalie(world, lostOne, true)->retired = true;
  AddGoalie(world, settled, true);
  AddGoalie(world, settled, true);

  const QDate first(2015, 10, 1);
  const QDate second(2015, 10, 2);
  world.AddScheduleGame(league, first, signedSince->id, settled->id)->played = true;
  world.AddScheduleGame(league, second, lostOne->id, settled->id)->played = true;

  BreakLog log(0);
  GameDayFigures figures;
  CheckGameDay(first, log, figures);
  EXPECT_EQ(log.ByKind().value(QStringLiteral("rosterGoalies")), 0) << "two goalies, one not listed yet";
  CheckGameDay(second, log, figures);
  EXPECT_EQ(log.ByKind().value(QStringLiteral("rosterGoalies")), 1) << "one active goalie, three listed";
}

// Standings count each club's played regular-season games, home or away; an unplayed or
// playoff game counts for nobody.
TEST(WorldCheck, StandingsEqualEachClubsPlayedRegularSeasonGames) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("L"));
  league->isPlayable = true;
  CTeam* a = world.AddTeam(league->id);
  CTeam* b = world.AddTeam(league->id);
  CTeam* c = world.AddTeam(league->id);
  for (CTeam* t : {a, b, c}) t->active = true;
  const QDate day(2015, 10, 1);
  world.AddScheduleGame(league, day, a->id, b->id)->played = true;
  world.AddScheduleGame(league, day.addDays(1), c->id, a->id)->played = true;
  world.AddScheduleGame(league, day.addDays(2), b->id, c->id);
  CGame* playoff = world.AddScheduleGame(league, day.addDays(3), a->id, c->id);
  playoff->played = true;
  playoff->type = CGame::kPlayoffs;
  a->seasonLine.Counter(kStatWins) = 2;
  b->seasonLine.Counter(kStatLosses) = 1;
  c->seasonLine.Counter(kStatOvertimeLosses) = 1;

  BreakLog log(0);
  CheckWorld(day, log);
  EXPECT_EQ(log.ByKind().value(QStringLiteral("standings")), 0);
  c->seasonLine.Counter(kStatTies) = 1;
  CheckWorld(day, log);
  EXPECT_EQ(log.ByKind().value(QStringLiteral("standings")), 1) << "two results for one game";
}
