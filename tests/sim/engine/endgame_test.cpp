/*
 * Runs CSim::EndGame on results set by hand and checks what it writes: the teams' season lines,
 * the tournament result records, the owners' confidence and the debug trace. The fixture gives the
 * rules distinct point values and each club a manager and an owner, and Play puts score, overtime
 * count and shootout flag straight into the game and the engine. Each test gets a fresh fixture,
 * but the cases inside a test share it, so the loops reset the state their checks read before the
 * next Play.
 */
#include "sim/engine/endgame.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/tournament.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
// Points per result kind, all different so that a mix-up shows.
constexpr quint16 kWin = 7, kOvertimeWin = 6, kShootoutWin = 5, kOvertimeLoss = 3, kShootoutLoss = 2, kTie = 4;
// These are offsets from kStatHomeWins, so they rely on the order of the counters: one inserted
// after kStatHomeWins would shift the checks that use them.
constexpr int kHomeLosses = kStatHomeWins + 1, kHomeOvertimeWins = kStatHomeWins + 2,
              kHomeOvertimeLosses = kStatHomeWins + 3, kHomeShootoutLosses = kStatHomeWins + 5;

using Counters = std::vector<std::pair<int, int>>;  // counter, value; every other result counter 0

// The engine game with points in its rules, a general manager and an owner for each club.
class EndGame : public ::testing::Test {
 protected:
  EndGame() : g(world.BuildEngineGame()), sim(*g_CSim) {
    g.rules->pointsWin = kWin;
    g.rules->pointsWinOvertime = kOvertimeWin;
    g.rules->pointsWinShootout = kShootoutWin;
    g.rules->pointsLossOvertime = kOvertimeLoss;
    g.rules->pointsLossShootout = kShootoutLoss;
    g.rules->pointsTie = kTie;
    for (CTeam* team : {g.home.team, g.away.team}) {
      CPersonal* manager = world.AddStaff(kRoleGeneralManager);
      manager->team = team->id;
      CPersonal* owner = world.AddStaff(kRoleOwner);
      owner->team = team->id;
      owner->confidence = 50;
      owner->patience = 10;
      (team == g.home.team ? homeOwner : awayOwner) = owner;
    }
  }

  void Play(quint16 type, quint16 homeGoals, quint16 awayGoals, qint16 overtimes = 0, bool shootout = false) {
    g.game->type = type;
    g.game->homeGoals = homeGoals;
    g.game->awayGoals = awayGoals;
    sim.overtimeCount = overtimes;
    sim.shootoutPlayed = shootout ? 1 : 0;
    sim.EndGame(false);
  }

  // Playoff games of a tournament of `kind`.
  CTournament* UseTournament(quint16 kind, quint16 round, bool roundRobin) {
    CTournament* tournament = world.AddTournament();
    tournament->kind = kind;
    tournament->currentRound = round;
    tournament->isRoundRobin = roundRobin;
    // The game holds the tournament's id and the engine a pointer to it; both must name the same
    // one, as the result records are later matched by this id.
    g.game->tournament = tournament->id;
    sim.Tournament = tournament;
    return tournament;
  }

  // Walks the whole range from kStatWins to kStatHomeTies, and a counter missing from the expected
  // list must be 0. A result booked under the wrong kind thus fails twice, once for the counter
  // left at 0 and once for the one wrongly raised.
  static void ExpectResults(const CTeamStatLine& line, const Counters& expected, const char* who) {
    for (int counter = kStatWins; counter <= kStatHomeTies; ++counter) {
      int want = 0;
      for (const auto& [c, v] : expected)
        if (c == counter) want = v;
      EXPECT_EQ(line.Counter(counter), want) << who << " counter " << counter;
    }
  }

  // Members are built in the order declared: world has to exist before g is built from it, and sim
  // is bound to the global engine after both.
  FixtureWorld world;
  EngineGame g;
  CSim& sim;
  CPersonal* homeOwner = nullptr;
  CPersonal* awayOwner = nullptr;
};

TEST_F(EndGame, ResultKindGoesIntoTheStandingsOfTheRegularSeasonOnly) {
  // The result kind depends on the margin as well as on the overtime count: 3-2 after two
  // overtimes pays 6 and 3 points, while 4-2 after one counts as a plain win, paying 7 and nothing
  // to the loser. Home counters move only on the home team's line, whichever side wins. An
  // overtime count of -1 fits no kind and changes neither line.
  struct Case {
    const char* name;
    quint16 type;
    quint16 homeGoals, awayGoals;
    qint16 overtimes;
    bool shootout;
    Counters home, away;
  } cases[] = {
      // clang-format off
      {"3-2 after two overtimes", CGame::kRegularSeason, 3, 2, 2, false,
       {{kStatOvertimeWins, 1}, {kStatPoints, kOvertimeWin}, {kHomeOvertimeWins, 1}},
       {{kStatOvertimeLosses, 1}, {kStatPoints, kOvertimeLoss}}},
      {"1-2 in the shootout after an overtime", CGame::kRegularSeason, 1, 2, 1, true,
       {{kStatShootoutLosses, 1}, {kStatPoints, kShootoutLoss}, {kHomeShootoutLosses, 1}},
       {{kStatShootoutWins, 1}, {kStatPoints, kShootoutWin}}},
      {"4-2 after an overtime: the margin decides", CGame::kRegularSeason, 4, 2, 1, false,
       {{kStatWins, 1}, {kStatPoints, kWin}, {kStatHomeWins, 1}},
       {{kStatLosses, 1}}},
      {"1-2 in regulation", CGame::kRegularSeason, 1, 2, 0, false,
       {{kStatLosses, 1}, {kHomeLosses, 1}},
       {{kStatWins, 1}, {kStatPoints, kWin}}},
      {"2-2 draw", CGame::kRegularSeason, 2, 2, 1, false,
       {{kStatTies, 1}, {kStatPoints, kTie}, {kStatHomeTies, 1}},
       {{kStatTies, 1}, {kStatPoints, kTie}}},
      {"3-2 pre-season overtime", CGame::kPreSeason, 3, 2, 1, false, {}, {}},
      {"3-2 without a sensible overtime count", CGame::kRegularSeason, 3, 2, -1, false, {}, {}},
      {"3-2 all-star game", CGame::kAllStarGame, 3, 2, 0, false, {}, {}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (CTeam* team : {g.home.team, g.away.team}) team->seasonLine.Clear();
    Play(c.type, c.homeGoals, c.awayGoals, c.overtimes, c.shootout);
    ExpectResults(g.home.team->seasonLine, c.home, "home");
    ExpectResults(g.away.team->seasonLine, c.away, "away");
  }

  // The staff who share a side's result: a general manager who is also the head coach once.
  CPersonal* staff[2] = {};
  // GetResultStaff fills the array from the front and returns how many it found, the general
  // manager before the head coach. The club's owner also carries its id but is not counted.
  ASSERT_EQ(GetResultStaff(*g.home.team, staff), 2);
  EXPECT_EQ(staff[0]->role, kRoleGeneralManager);
  EXPECT_EQ(staff[1], g.home.headCoach);
  g.home.headCoach->role = kRoleManagerAndCoach;
  for (CPersonal* s : g_PersonalList)
    if (s->team == g.home.team->id && s->role == kRoleGeneralManager) s->team = -1;
  ASSERT_EQ(GetResultStaff(*g.home.team, staff), 1);
  EXPECT_EQ(staff[0], g.home.headCoach);
  // Both links are cut, the coach's team and the team's headCoach, so that neither way of finding
  // him is left.
  g.home.headCoach->team = -1;
  g.home.team->headCoach = -1;
  EXPECT_EQ(GetResultStaff(*g.home.team, staff), 0);
}

TEST_F(EndGame, AResultWithoutSenseIsTracedUnderTheDebugFlag) {
  TraceResetForTests();
  g_bDebug = true;
  Play(CGame::kRegularSeason, 2, 1, -1);
  g_bDebug = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("\tSim - No logical result\n")));
  // Without this reset the line traced by the first Play would still be in the buffer and the
  // check below would fail.
  TraceResetForTests();
  Play(CGame::kRegularSeason, 2, 1, -1);
  EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("No logical result")));
}

// Group games give both teams a result record of the tournament; series games give none.
TEST_F(EndGame, TournamentGroupGamesAddResultRecords) {
  // A game counts as a group game in the interleague group stage or when the tournament is
  // round-robin, even with the round at kRoundFinal. The drawn group game adds a record to both
  // teams, but with no tie and no points in it, although pointsTie is 4. The season line gains no
  // points in any of the cases.
  struct Case {
    const char* name;
    quint16 type;
    quint16 kind, round;
    bool roundRobin;
    quint16 homeGoals, awayGoals;
    qint16 overtimes;
    bool group;
    Counters home, away;
  } cases[] = {
      // clang-format off
      {"interleague group stage, 3-2 in overtime", CGame::kPlayoffs, kTournamentInterleague, kRoundGroupStage, false,
       3, 2, 1, true,
       {{kStatOvertimeWins, 1}, {kStatPoints, kOvertimeWin}, {kHomeOvertimeWins, 1}},
       {{kStatOvertimeLosses, 1}, {kStatPoints, kOvertimeLoss}}},
      {"round-robin relegation, 1-4", CGame::kRelegation, kTournamentRelegation, kRoundFinal, true,
       1, 4, 0, true,
       {{kStatLosses, 1}, {kHomeLosses, 1}},
       {{kStatWins, 1}, {kStatPoints, kWin}}},
      {"group draw: two empty records", CGame::kPlayoffs, kTournamentPlayoffs, kRoundFinal, true,
       2, 2, 1, true, {}, {}},
      {"interleague knockout round", CGame::kPlayoffs, kTournamentInterleague, kRoundFinal, false,
       3, 2, 0, false, {}, {}},
      {"relegation series", CGame::kRelegation, kTournamentRelegation, kRoundFinal, false,
       3, 2, 0, false, {}, {}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (CTeam* team : {g.home.team, g.away.team}) {
      qDeleteAll(team->competitionRecords);
      team->competitionRecords.clear();
    }
    const CTournament* tournament = UseTournament(c.kind, c.round, c.roundRobin);
    Play(c.type, c.homeGoals, c.awayGoals, c.overtimes);
    for (CTeam* team : {g.home.team, g.away.team}) {
      // Stops the test on a wrong count, because first() below must not be called on an empty
      // list.
      ASSERT_EQ(team->competitionRecords.size(), c.group ? 1 : 0);
      EXPECT_EQ(team->seasonLine.Counter(kStatPoints), 0);
    }
    if (!c.group) continue;
    const CTeamStatLine& home = *g.home.team->competitionRecords.first();
    EXPECT_EQ(home.key, tournament->id);
    EXPECT_EQ(home.kind, c.type == CGame::kRelegation ? 8 : 9);
    ExpectResults(home, c.home, "home");
    ExpectResults(*g.away.team->competitionRecords.first(), c.away, "away");
  }
}

TEST_F(EndGame, OwnersConfidenceMovesByObjectiveWithinItsScale) {
  // Outside the playoffs a move is one point and depends on a draw. In the playoffs the steps are
  // fixed, so the scripts are empty: a winner with objective 2 goes from 50 to 53, a loser with
  // objective 1 from 50 to 48. At the ends of the scale a loser at 2 stops at 0 and a winner at 98
  // at 100.
  struct Case {
    const char* name;
    quint16 type;
    quint16 homeGoals, awayGoals;
    quint16 homeObjective, awayObjective;
    quint16 homeConfidence, awayConfidence;
    std::initializer_list<double> draws;
    int homeAfter, awayAfter;
  } cases[] = {
      // The loser's owner draws first: 0 of 14 is below his patience, 9 of 10 is above 7.
      {"regular season, loser's owner first", CGame::kRegularSeason, 3, 1, 0, 0, 50, 50, {0.0, 0.99}, 51, 49},
      {"playoffs: fixed steps by objective", CGame::kPlayoffs, 3, 1, 2, 1, 50, 50, {}, 53, 48},
      {"playoffs: kept within 0..100", CGame::kPlayoffs, 1, 3, 0, 4, 2, 98, {}, 0, 100},
      // An away winner with objective 4 always gains; the home loser's draw of 22 is 0.
      {"away winner of the highest objective", CGame::kRegularSeason, 0, 1, 4, 4, 50, 50, {0.0, 0.0}, 49, 51},
      {"pre-season counts too", CGame::kPreSeason, 2, 0, 3, 3, 50, 50, {0.0, 0.99}, 51, 49},
      // A draw: the away owner first; objective 0 may lose, objective 3 or more may gain.
      {"draw, away owner first", CGame::kRegularSeason, 2, 2, 3, 0, 50, 50, {0.99, 0.0}, 51, 50},
      {"draw, objectives 1 and 2 unmoved", CGame::kRegularSeason, 2, 2, 1, 2, 50, 50, {0.0, 0.0}, 50, 50},
      {"draw at the bounds", CGame::kRegularSeason, 2, 2, 4, 0, 100, 0, {0.0, 0.0}, 100, 0},
  };
  // The per-game move alone: managers who cannot be fired keep the hot seat from setting it.
  for (CTeam* team : {g.home.team, g.away.team}) {
    CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
    ASSERT_NE(manager, nullptr);
    manager->humanManager = true;
    manager->canBeFired = false;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.home.team->ownerGoal = c.homeObjective;
    g.away.team->ownerGoal = c.awayObjective;
    // EndGame changes the owners themselves, so each case sets both values again instead of
    // starting from the last result.
    homeOwner->confidence = c.homeConfidence;
    awayOwner->confidence = c.awayConfidence;
    ScopedRandScript script(c.draws);
    Play(c.type, c.homeGoals, c.awayGoals);
    EXPECT_EQ(homeOwner->confidence, c.homeAfter);
    EXPECT_EQ(awayOwner->confidence, c.awayAfter);
  }
}

}  // namespace
