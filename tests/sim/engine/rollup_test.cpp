/*
 * Checks the bookkeeping that RollUpGameStatistics does once a game is over: decisions, shutouts,
 * game scores, form, condition, stars and club counters. All tests but the last start from a
 * FinishedGame, write figures by hand into the players' current lines and the simulator, and call
 * the roll-up. Because the roll-up adds to existing totals and then detaches the players from the
 * game, starting values, line references and expected scores are gathered before the call. The
 * last test plays whole games instead and holds the club counters against the recorded events and
 * the skater lines.
 */
#include <gtest/gtest.h>

#include <QList>
#include <map>

#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
// An engine game after its last whistle, home starter in net against the away starter.
struct FinishedGame {
  // g_CSim is read only after BuildEngineGame has run, since members are initialised in the order
  // they are declared below. The fixed seed makes later draws repeat from run to run.
  FinishedGame() : g(world.BuildEngineGame()), sim(*g_CSim) { RandSeedValue(7); }

  void Score(int home, int away) {
    g.game->homeGoals = static_cast<quint16>(home);
    g.game->awayGoals = static_cast<quint16>(away);
  }
  // Both accessors dereference the player's current line, so they work only before the roll-up,
  // which sets these pointers to null. Tests that need a line afterwards keep the reference or its
  // address.
  static CGoalieGameLine& GoalieLine(CPlayer* p) { return *p->currentGoalieGameLine; }
  static CSkaterGameLine& SkaterLine(CPlayer* p) { return *p->currentSkaterGameLine; }
  // The game score the actions would leave him with; his score stays.
  static double ScoreAfter(CPlayer* p, const QList<quint16>& codes) {
    // The codes are applied to the real player, one after another, and his score is then put back.
    // Expected values thus come from AddGameScore itself, and no test has to repeat the weight of
    // an action.
    const double kept = p->gameScore;
    for (quint16 code : codes) p->AddGameScore(code);
    const double result = p->gameScore;
    p->gameScore = kept;
    return result;
  }

  // The order of these members matters: g is built from world, so world must be constructed first,
  // and it is also destroyed after g.
  FixtureWorld world;
  EngineGame g;
  CSim& sim;
};
}  // namespace

TEST(RollUp, CreditsDecisionsAndShutoutsOfALoneGoalie) {
  // kShared splits the home net between two goalies, and kPulled ends the game with the home net
  // empty. The first two cases have the same 1-0 score and differ only in how the game was
  // decided.
  enum Case { kShootout, kSuddenDeath, kShared, kPulled };
  const struct {
    Case kind;
    int home, away;
    int homeShutouts, awayShutouts;
  } cases[] = {
      {kShootout, 1, 0, 1, 1},     // the shootout loser conceded no goal in play
      {kSuddenDeath, 1, 0, 1, 0},  // the overtime goal counts against him
      {kShared, 3, 0, 0, 0},
      {kPulled, 2, 0, 1, 0},
  };
  for (const auto& c : cases) {
    FinishedGame f;
    CPlayer* home = f.g.home.goalies[0];
    CPlayer* away = f.g.away.goalies[0];
    CGoalieGameLine& homeLine = f.GoalieLine(home);
    CGoalieGameLine& awayLine = f.GoalieLine(away);
    CGoalieGameLine& backupLine = f.GoalieLine(f.g.home.goalies[1]);
    f.Score(c.home, c.away);
    homeLine.secondsPlayed = awayLine.secondsPlayed = 3900;
    f.sim.winningGoalie = home;
    // The engine names the beaten goalie in one of two fields, and the field decides whether he is
    // charged with an overtime loss or a plain one.
    if (c.kind == kShootout || c.kind == kSuddenDeath)
      f.sim.overtimeLosingGoalie = away;
    else
      f.sim.losingGoalie = away;
    // This flag alone separates the two 1-0 overtime cases. With it the goal in the score is not
    // held against the away goalie, so he too gets a shutout; without it he gets none.
    f.sim.shootoutPlayed = c.kind == kShootout ? 1 : 0;
    // 2000 + 1600 = 3600 seconds shared by two goalies. The away side has no goal, yet neither
    // home goalie may be given the shutout.
    if (c.kind == kShared) {
      homeLine.secondsPlayed = 2000;
      backupLine.secondsPlayed = 1600;
    }
    // With homeGoalie null, the roll-up can find the goalie who left the net only through
    // pulledGoalie. He was the only one to play, so the shutout is still his.
    if (c.kind == kPulled) {
      f.sim.pulledGoalie[kHomeSide] = home;
      f.sim.homeGoalie = nullptr;
    }
    // Action 68 is the one expected with a shutout. Both possible scores are worked out now,
    // because the roll-up itself changes the player's score.
    const double shutoutScore = f.ScoreAfter(home, {68});
    const double plainScore = home->gameScore;

    f.sim.RollUpGameStatistics();

    EXPECT_EQ(homeLine.wins, 1) << c.kind;
    EXPECT_EQ(awayLine.losses + awayLine.overtimeLosses, 1) << c.kind;
    EXPECT_EQ(awayLine.overtimeLosses, c.kind == kShootout || c.kind == kSuddenDeath ? 1 : 0) << c.kind;
    EXPECT_EQ(homeLine.shutouts, c.homeShutouts) << c.kind;
    EXPECT_EQ(awayLine.shutouts, c.awayShutouts) << c.kind;
    EXPECT_EQ(backupLine.shutouts, 0) << c.kind;
    EXPECT_DOUBLE_EQ(homeLine.gameScore, c.homeShutouts ? shutoutScore : plainScore) << c.kind;
  }
}

// Being named as the scorer is not enough: his club must also have more goals at the end. A home
// scorer gets nothing at 2-2 or 1-2, while an away scorer is credited at 1-3.
TEST(RollUp, GameWinningGoalOnlyForAScorerOfTheWinner) {
  const struct {
    int home, away;
    bool homeScorer;
    int credited;
  } cases[] = {{2, 1, true, 1}, {1, 3, false, 1}, {2, 2, true, 0}, {1, 2, true, 0}};
  for (const auto& c : cases) {
    FinishedGame f;
    f.Score(c.home, c.away);
    CPlayer* scorer = (c.homeScorer ? f.g.home : f.g.away).forwards[0];
    CSkaterGameLine& line = f.SkaterLine(scorer);
    f.sim.gameWinningGoalScorer = scorer;
    f.sim.RollUpGameStatistics();
    EXPECT_EQ(line.gameWinningGoals, c.credited) << c.home << "-" << c.away;
  }
}

// The limits are 600 seconds for forwards, 720 for defencemen and 2700 for goalies. One second
// short raises the counter, by 3 for a skater (4 to 7) and by 1 for a goalie (4 to 5); reaching
// the limit lowers it.
TEST(RollUp, PlayingTimeCountersOfRegularSeasonGames) {
  for (quint16 type : {quint16(CGame::kRegularSeason), quint16(CGame::kPreSeason)}) {
    FinishedGame f;
    f.g.game->type = type;
    const EngineGame::Club& c = f.g.home;
    // player, seconds (ice or net), counter before, after a regular-season game
    const struct {
      CPlayer* player;
      int seconds;
      // The drop is 10 but stops at zero: 25 becomes 15, and 4 becomes 0. The counter is unsigned,
      // so a plain subtraction from 4 would wrap to a huge value.
      quint16 before, after;
    } players[] = {
        {c.forwards[0], 599, 4, 7},          {c.forwards[1], 600, 4, 0},   {c.forwards[2], 600, 25, 15},
        {c.defencemen[0], 719, 4, 7},        {c.defencemen[1], 720, 4, 0}, {c.goalies[0], 2699, 4, 5},
        {f.g.away.goalies[0], 2700, 25, 15},
    };
    for (const auto& p : players) {
      p.player->limitedIceTimeCount = p.before;
      if (p.player->position == kPositionGoalie)
        f.GoalieLine(p.player).secondsPlayed = p.seconds;
      else
        f.SkaterLine(p.player).evenStrengthTime = p.seconds;
    }
    f.sim.RollUpGameStatistics();
    // A pre-season game must leave the counters exactly as they were, whatever the playing time.
    for (const auto& p : players)
      EXPECT_EQ(p.player->limitedIceTimeCount, type == CGame::kRegularSeason ? p.after : p.before)
          << type << " " << p.seconds;
  }
}

// Codes lists the actions the roll-up should apply for a player's role and line; an empty list
// means that his score stays. The first and third forwards are both goalscorers, and a single goal
// spares the third both 69 and 70.
TEST(RollUp, EndOfGameActionsByLineAndRole) {
  FinishedGame f;
  const EngineGame::Club& c = f.g.home;
  struct Player {
    CPlayer* player;
    quint16 role;
    QList<quint16> codes;
  };
  const Player players[] = {
      {c.forwards[0], kGoalscorer, {69, 70}},
      {c.forwards[1], kPlaymaker, {69, 71}},
      {c.forwards[2], kGoalscorer, {}},
      {c.defencemen[0], kMajorRoleNone, {74}},
      {c.defencemen[1], kDefensiveDefenceman, {}},
      {c.forwards[4], kMajorRoleNone, {75}},
      {c.forwards[3], kGrinder, {72, 73}},
  };
  f.SkaterLine(c.forwards[2]).goals = 1;
  f.SkaterLine(c.defencemen[1]).takeaways = 1;
  f.SkaterLine(c.forwards[4]).faceoffs = 10;  // a centre who won 4 and lost 6
  f.SkaterLine(c.forwards[4]).faceoffsWon = 4;
  // Form becomes the mean of the old form and the final game score: from 40, a score of 50 would
  // give 45.
  c.forwards[0]->form = 40.0;
  std::map<CPlayer*, CSkaterGameLine*> lines;
  std::map<CPlayer*, double> expected;
  for (const Player& p : players) {
    // The role is set before ScoreAfter runs, so the expected score is worked out under the same
    // role that the roll-up will see.
    p.player->majorRole = p.role;
    lines[p.player] = &f.SkaterLine(p.player);
    expected[p.player] = f.ScoreAfter(p.player, p.codes);
  }
  f.sim.RollUpGameStatistics();
  for (const Player& p : players) EXPECT_DOUBLE_EQ(lines[p.player]->gameScore, expected[p.player]) << p.player->id;
  EXPECT_DOUBLE_EQ(c.forwards[0]->form, (expected[c.forwards[0]] + 40.0) * 0.5);
}

TEST(RollUp, ClubRecordsByGameType) {
  for (quint16 type : {quint16(CGame::kRegularSeason), quint16(CGame::kPreSeason)}) {
    FinishedGame f;
    f.g.game->type = type;
    CSkaterGameLine& s = f.SkaterLine(f.g.home.forwards[0]);
    s.goals = 2, s.assists = 1, s.penaltyMinutes = 2, s.powerPlayGoals = 1, s.shots = 5, s.missedShots = 2;
    s.hits = 3, s.faceoffs = 4, s.faceoffsWon = 3, s.shotsBlocked = 1, s.takeaways = 1, s.giveaways = 2;
    s.minorPenalties = 1;
    // Goalie figures join the skaters' in the club totals: 2 goals + 1 by the goalie give 3 goals
    // for, and 2 + 2 penalty minutes give 4. Goals against are 2 + 1 into the empty net = 3.
    CGoalieGameLine& gl = f.GoalieLine(f.g.home.goalies[0]);
    gl.goalsAgainst = 2, gl.emptyNetGoalsAgainst = 1, gl.powerPlayGoalsAgainst = 1, gl.penaltyMinutes = 2;
    gl.extraCounts[0] = 1;  // the goalie scored
    CTeam& home = *f.g.home.team;
    // A copy, not a reference, since the roll-up adds to the season line in place and the test
    // compares the difference.
    const CTeamStatLine before = home.seasonLine;

    f.sim.RollUpGameStatistics();

    if (type == CGame::kRegularSeason) {
      const std::map<int, int> counters = {{kStatGoalsFor, 3},
                                           {kStatAssists, 1},
                                           {kStatPenaltyMinutes, 4},
                                           {kStatPowerPlayGoals, 1},
                                           {kStatShots, 5},
                                           {kStatMissedShots, 2},
                                           {kStatHits, 3},
                                           {kStatFaceoffs, 4},
                                           {kStatFaceoffsWon, 3},
                                           {kStatShotsBlocked, 1},
                                           {kStatTakeaways, 1},
                                           {kStatGiveaways, 2},
                                           {kStatPenalties, 1},
                                           {kStatGoalsAgainst, 3},
                                           {kStatPowerPlayGoalsAgainst, 1},
                                           {kStatShortHandedGoals, 0},
                                           {kStatShotsAgainst, 0}};
      for (const auto& [counter, amount] : counters)
        EXPECT_EQ(home.seasonLine.Counter(counter), before.Counter(counter) + amount) << counter;
      // The home skater's 5 shots become the other club's shots against. The total itself is
      // compared here, so the away line has to start at zero.
      EXPECT_EQ(f.g.away.team->seasonLine.Counter(kStatShotsAgainst), 5);
      EXPECT_TRUE(home.competitionRecords.isEmpty());
    } else {
      // Counter numbers start at 1 and include kTeamStatCounters. Outside the regular season none
      // may move; the figures go to a record keyed by the game's tournament.
      for (int counter = 1; counter <= kTeamStatCounters; ++counter)
        EXPECT_EQ(home.seasonLine.Counter(counter), before.Counter(counter)) << counter;
      const CTeamStatLine* record = home.competitionRecords.isEmpty() ? nullptr : home.competitionRecords.first();
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->key, f.g.game->tournament);
      EXPECT_EQ(record->Counter(kStatGoalsFor), 3);
      EXPECT_EQ(record->Counter(kStatShots), 5);
    }
  }
}

// Time in net decides the change: 3600 seconds cost the full 40 (90 to 50), 60 seconds cost 25,
// and a single second adds condition but not beyond 100. A goalie with no time stays at 80, so the
// refresh is not given for sitting out.
TEST(RollUp, GoalieConditionByTimeInNetUpToFull) {
  FinishedGame f;
  const struct {
    CPlayer* goalie;
    int seconds;
    quint16 before, after;
  } goalies[] = {
      {f.g.home.goalies[0], 3600, 90, 50},  // the loss is at most 40
      {f.g.home.goalies[1], 1, 98, 100},    // a second in net refreshes, up to full
      {f.g.away.goalies[0], 60, 100, 75},
      {f.g.away.goalies[1], 0, 80, 80},
  };
  for (const auto& g : goalies) {
    g.goalie->condition = g.before;
    g.goalie->goalieCondition = 70;
    f.GoalieLine(g.goalie).secondsPlayed = g.seconds;
  }
  f.sim.RollUpGameStatistics();
  for (const auto& g : goalies) {
    EXPECT_EQ(g.goalie->condition, g.after) << g.seconds;
    EXPECT_EQ(g.goalie->goalieCondition, 70) << g.seconds;  // the game-day freshness is not charged
  }
}

TEST(RollUp, ChoosesOpenStarsAndLeavesNoGameStateBehind) {
  for (bool starsChosen : {false, true}) {
    FinishedGame f;
    f.Score(1, 0);
    f.SkaterLine(f.g.home.forwards[0]).goals = 1;
    // Stars already filled in must survive the roll-up. Otherwise the first star goes to the
    // scorer of the only goal.
    if (starsChosen) std::fill(std::begin(f.g.game->stars), std::end(f.g.game->stars), 5);
    // Leftovers of a game that ended during penalties: a listed penalty, time still to serve and a
    // player out of the game. All must be gone afterwards, or they would carry over into the next
    // game.
    f.sim.penaltyList[kHomeSide].append({1, f.g.home.forwards[1]->id, 0, 0, -1});
    f.g.away.forwards[2]->penaltyTimeLeft = 40;
    f.g.away.forwards[2]->outOfGame = true;

    f.sim.RollUpGameStatistics();

    EXPECT_EQ(f.g.game->stars[0], starsChosen ? 5 : f.g.home.forwards[0]->id);
    for (const CPlayer* p : qAsConst(f.g.game->dressedPlayers)) {
      EXPECT_EQ(p->currentGame, nullptr);
      EXPECT_EQ(p->currentSkaterGameLine, nullptr);
      EXPECT_EQ(p->currentGoalieGameLine, nullptr);
      EXPECT_EQ(p->currentSkaterSeasonLine, nullptr);
      EXPECT_EQ(p->currentGoalieSeasonLine, nullptr);
      EXPECT_EQ(p->gameSide, 0);
      // The cleared value is -1, not 0.
      EXPECT_EQ(p->penaltyTimeLeft, -1);
      EXPECT_FALSE(p->outOfGame);
    }
    for (int side : {kAwaySide, kHomeSide}) EXPECT_TRUE(f.sim.penaltyList[side].isEmpty());
  }
}

TEST(RollUp, AGoaliesSkaterCreditsAndUnguardedGoalsCountForTheClubs) {
  for (quint16 type : {quint16(CGame::kRegularSeason), quint16(CGame::kPreSeason)}) {
    FinishedGame f;
    f.g.game->type = type;
    CPlayer* goalie = f.g.home.goalies[0];
    // Two separate additions check that the second adds to the first: the club must end with one
    // goal, one shot and one assist.
    CSkaterGameLine shot;
    shot.shots = shot.goals = 1;
    CSkaterGameLine assist;
    assist.assists = 1;
    goalie->AddSkaterGameStats(shot, *f.g.game);
    goalie->AddSkaterGameStats(assist, *f.g.game);
    // The engine keeps reading no skater line of his.
    EXPECT_EQ(goalie->currentSkaterGameLine, nullptr);
    // Goals conceded with nobody in net have no goalie line to hold them, so the simulator counts
    // them by side. The roll-up must move them to the club's goals against and reset the count, or
    // they would be charged again.
    f.sim.unguardedGoalsAgainst[kAwaySide] = 2;
    CTeam& home = *f.g.home.team;
    CTeam& away = *f.g.away.team;
    const CTeamStatLine homeBefore = home.seasonLine;
    const CTeamStatLine awayBefore = away.seasonLine;

    f.sim.RollUpGameStatistics();

    EXPECT_EQ(f.sim.unguardedGoalsAgainst[kAwaySide], 0);
    if (type == CGame::kRegularSeason) {
      EXPECT_EQ(home.seasonLine.Counter(kStatGoalsFor), homeBefore.Counter(kStatGoalsFor) + 1);
      EXPECT_EQ(home.seasonLine.Counter(kStatAssists), homeBefore.Counter(kStatAssists) + 1);
      EXPECT_EQ(home.seasonLine.Counter(kStatShots), homeBefore.Counter(kStatShots) + 1);
      EXPECT_EQ(away.seasonLine.Counter(kStatShotsAgainst), awayBefore.Counter(kStatShotsAgainst) + 1);
      // Exactly 2, although the home goalie's line also holds a goal: an opponent's goal in a
      // skater line does not raise goals against by itself.
      EXPECT_EQ(away.seasonLine.Counter(kStatGoalsAgainst), awayBefore.Counter(kStatGoalsAgainst) + 2);
    } else {
      ASSERT_FALSE(home.competitionRecords.isEmpty());
      ASSERT_FALSE(away.competitionRecords.isEmpty());
      EXPECT_EQ(home.competitionRecords.first()->Counter(kStatGoalsFor), 1);
      EXPECT_EQ(home.competitionRecords.first()->Counter(kStatShots), 1);
      EXPECT_EQ(away.competitionRecords.first()->Counter(kStatGoalsAgainst), 2);
    }
  }
}

// Whatever the engine credits to whom, a played game leaves each club's record with its goals
// and shots on goal in play, and the other club's goals and shots against: also with a net that
// nobody guards.
TEST(RollUp, PlayedGamesLeaveTheClubRecordsWithTheirGoalsAndShots) {
  int unguarded = 0;  // goals into the net nobody guards
  for (int seed : {3, 11, 29}) {
    for (bool homeGoalies : {true, false}) {
      // A fresh world for each run, because the season totals are compared directly with the
      // events of this one game.
      FixtureWorld world;
      const EngineGame g = PlayEngineGame(world, seed, homeGoalies);
      const CGame& game = *g.game;
      for (const EngineGame::Club* club : {&g.home, &g.away}) {
        const CTeam& team = *club->team;
        const CTeam& other = club == &g.home ? *g.away.team : *g.home.team;
        int goals = 0, shots = 0, lineShots = 0;
        // Kinds 1 and 2 both count as shots, and kind 2 also as a goal, so one event of each gives
        // 2 shots and 1 goal. Events after period 4 are left out.
        for (const CGameEvent* e : game.events)
          if ((e->kind == 1 || e->kind == 2) && e->period <= 4 && e->team == team.id) {
            ++shots;
            if (e->kind == 2) ++goals;
          }
        // The current line pointers are cleared by now, so the stored line is looked up by league
        // and game. The dressed list holds both clubs, hence the team check.
        for (const CPlayer* p : game.dressedPlayers)
          if (const CSkaterGameLine* line = p->FindSkaterGameLine(game.league, -1, game.id))
            if (line->team == team.id) lineShots += line->shots;
        const QString what =
            QStringLiteral("seed %1, home goalies %2, team %3").arg(seed).arg(homeGoalies).arg(team.id);
        EXPECT_EQ(team.seasonLine.Counter(kStatGoalsFor), goals) << qPrintable(what);
        EXPECT_EQ(other.seasonLine.Counter(kStatGoalsAgainst), goals) << qPrintable(what);
        EXPECT_EQ(team.seasonLine.Counter(kStatShots), shots) << qPrintable(what);
        EXPECT_EQ(other.seasonLine.Counter(kStatShotsAgainst), shots) << qPrintable(what);
        EXPECT_EQ(lineShots, shots) << qPrintable(what);
      }
      if (!homeGoalies) unguarded += g.away.team->seasonLine.Counter(kStatGoalsFor);
    }
  }
  // Guards the test itself: if no goal ever went into the unguarded net, the runs without home
  // goalies would prove nothing about such goals.
  EXPECT_GT(unguarded, 0);
}
