/*
 * Drives a CSim through the end of a period, the opening of the next one and the shootout, and
 * compares the lines it reports and the state it leaves. Each test builds a fixture game and
 * writes the clock, period, score and rules straight into the simulation, so no play has to be
 * simulated to reach a phase. The field restartKind carries the phase from one call to the next:
 * ending a period sets it, and the shootout moves it from 8 to 9 once a winner is certain.
 * Shootout tests prepare ratings first and then take one attempt per call, the home side shooting
 * first, with scripted draws that leave the result to the ratings.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/qt_print.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kRegular = CGame::kRegularSeason;
constexpr int kPlayoffs = CGame::kPlayoffs;
constexpr int kAllStar = CGame::kAllStarGame;

const QString kOver = QStringLiteral("**The game is over");
const QString kStillTied = QStringLiteral("**The game is still tied and we continue overtime");

// The clock of `period` has just run out with the given score.
void RunOut(CSim& sim, int period, int home, int away, int restartKind = 11) {
  sim.Period = period;
  sim.Clock = 0;
  // 11 is the ordinary case. The tests also pass 6 after a sudden-death goal, 7 for an announced
  // shootout, 8 for one under way and 9 for a decided one; EndPeriod branches on it.
  sim.restartKind = restartKind;
  // Not zero, so that a test can see EndPeriod reset the seconds.
  sim.EventSeconds = 7;
  sim.Game->homeGoals = static_cast<quint16>(home);
  sim.Game->awayGoals = static_cast<quint16>(away);
}

// Starts from an empty list on each call, so a comparison sees the lines of this one period end
// and nothing from an earlier one.
QStringList EndPeriod(CSim& sim) {
  QStringList lines;
  sim.EndPeriod(lines);
  return lines;
}

// Shooters who always score or never can (against goalies with 50 in every rating that
// counts); each attempt's draws are scripted high, so a threshold of 3 is never reached.
void MakeShooter(CPlayer* p, bool scores) {
  for (int r : {kGameShootingAccuracy, kGameAgility, kGamePuckHandling, kGameShootingRange})
    p->gameRatings[r] = scores ? 200 : 0;
}

void MakeGoalie(CPlayer* p) {
  for (int r : {kGameAgility, kGameGoaliePositioning, kGameBlocker, kGameGlove, kGameLowShots, kGameReflexes})
    p->gameRatings[r] = 50;
}

// The shootout of a game tied after overtime with `rounds` rounds; the shooters in the slots
// score where `homeGoals` / `awayGoals` say so.
void StartShootout(EngineGame& g, CSim& sim, int rounds, std::initializer_list<bool> homeGoals,
                   std::initializer_list<bool> awayGoals) {
  // Sets the rounds of the regular rules; a playoff game reads its number from
  // penaltyShotsPlayoffs instead.
  g.rules->penaltyShots = static_cast<quint16>(rounds);
  sim.Period = 4;
  // A shootout that is still open stands at one second of a one-second period. The deciding
  // attempt takes the clock to 0, which is how the tests tell the two apart.
  sim.Clock = sim.PeriodLength = 1;
  sim.restartKind = 8;
  sim.overtimeCount = 1;
  // The decided shootout adds a single goal to the winner's score, so a home win ends 3 - 2
  // whatever the shootout score was.
  sim.Game->homeGoals = sim.Game->awayGoals = 2;
  MakeGoalie(sim.homeGoalie);
  MakeGoalie(sim.awayGoalie);
  for (int side : {kAwaySide, kHomeSide}) {
    const auto& goals = side == kHomeSide ? homeGoals : awayGoals;
    int slot = 0;
    // Fills the slots from 0 in list order. Shooters in slots past the end of a list keep the
    // ratings they had, so an empty list changes nobody.
    for (bool goal : goals) MakeShooter(sim.ShootoutShooters[side][slot++], goal);
  }
}

// Takes one attempt for whichever side is next. The draws are scripted for this call alone, and
// whether all six are used is not checked.
QStringList Attempt(CSim& sim) {
  QStringList lines;
  ScopedRandScript script({0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
  sim.TakeShootoutAttempt(lines);
  return lines;
}

// Needs at least one recorded event, since last() on an empty list is undefined.
const CGameEvent& LastEvent(const CSim& sim) { return *sim.Game->events.last(); }

// Trace mode on, with an empty pending buffer, for the scope.
struct ScopedTrace {
  ScopedTrace() {
    g_trace_mode = true;
    TraceResetForTests();
  }
  // Runs on a failed ASSERT too, because that returns from the test body, so the global flag does
  // not leak into later tests. It sets false rather than the earlier value, so scopes must not be
  // nested.
  ~ScopedTrace() { g_trace_mode = false; }
};
}  // namespace

// Periods count from 0: running out period 0 reports the first period and leaves Period at 1. The
// rule is in minutes and the clock in seconds, so 15 gives 15 * 60 = 900.
TEST(PeriodEnd, RegulationPeriodsEndAndTheNextOneOpens) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  g.rules->periodLength = 15;
  RunOut(sim, 0, 1, 0);
  EXPECT_EQ(EndPeriod(sim), QStringList{QStringLiteral("**That's the end of the first period")});
  EXPECT_EQ(sim.Period, 1);
  EXPECT_EQ(sim.Clock, 900);
  EXPECT_EQ(sim.PeriodLength, 900);
  EXPECT_EQ(sim.EventSeconds, 0);
  // 1 means that the next period is waiting to be opened.
  EXPECT_EQ(sim.restartKind, 1);
  RunOut(sim, 1, 1, 0);
  EXPECT_EQ(EndPeriod(sim), QStringList{QStringLiteral("**That's the end of the second period")});
  EXPECT_EQ(sim.Period, 2);
}

TEST(PeriodEnd, RegulationEndsTheGameOrGoesToOvertime) {
  // The overtime length comes from the rules of the game's type, and the other length is set to
  // differ so that reading the wrong one shows. A regular game tied 2 - 2 with lengths 0 and 20
  // ends as a tie, while a playoff game with the same lengths gets 20 * 60 = 1200 seconds. An
  // all-star game ends tied although both lengths are set. The final line puts the higher score
  // first, so 1 - 4 reads "4 - 1 for Engine Away".
  const struct {
    int type;
    int overtime;  // minutes, regular rules
    int overtimePlayoffs;
    int home;
    int away;
    QStringList lines;
    int clock;  // -1 game over
  } cases[] = {
      {kRegular, 5, 0, 2, 2, {QStringLiteral("**The game is tied and we go to overtime")}, 300},
      {kRegular, 0, 20, 2, 2, {kOver, QStringLiteral("**The final score is 2 - 2")}, -1},
      {kRegular, 5, 0, 3, 1, {kOver, QStringLiteral("**The final score is 3 - 1 for Engine Home")}, -1},
      {kRegular, 5, 0, 1, 4, {kOver, QStringLiteral("**The final score is 4 - 1 for Engine Away")}, -1},
      {kPlayoffs, 0, 20, 1, 1, {QStringLiteral("**The game is tied and we go to overtime")}, 1200},
      {kPlayoffs, 5, 0, 1, 1, {kOver, QStringLiteral("**The final score is 1 - 1")}, -1},
      {kAllStar, 5, 20, 6, 6, {kOver, QStringLiteral("**The final score is 6 - 6")}, -1},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    g.game->type = static_cast<quint16>(c.type);
    g.rules->overtimeLength = static_cast<quint16>(c.overtime);
    g.rules->overtimeLengthPlayoffs = static_cast<quint16>(c.overtimePlayoffs);
    // With rounds allowed, the regular row without overtime also shows that a tie after regulation
    // ends the game instead of going straight to a shootout.
    g.rules->penaltyShots = 3;
    RunOut(sim, 2, c.home, c.away);
    EXPECT_EQ(EndPeriod(sim), c.lines) << c.type << " " << c.overtime;
    EXPECT_EQ(sim.Clock, c.clock) << c.type << " " << c.overtime;
    if (c.clock > 0) {
      EXPECT_EQ(sim.PeriodLength, c.clock);
      EXPECT_EQ(sim.Period, 3);
      EXPECT_EQ(sim.overtimeCount, 1);
      EXPECT_EQ(sim.EventSeconds, 0);
      EXPECT_EQ(sim.restartKind, 1);
    }
  }
}

TEST(PeriodEnd, TheEndOfAnOvertimeByTheRules) {
  const QStringList toShootout = {QStringLiteral("**The overtime is over!"),
                                  QStringLiteral("**The final score in regulation time is 3 - 3."),
                                  QStringLiteral("**We go to the shootout.")};
  // A decided score ends the game whatever the other rules say. For a tie, the playoff row with
  // draws allowed ends even though rounds are set; with draws off, rounds lead to a shootout and
  // no rounds lead to another overtime. A regular game first announces the shootout (kind 7, clock
  // still 0), whereas a playoff game starts it at once (kind 8, clock 1). The all-star tie adds no
  // lines and keeps the clock and kind that RunOut set.
  const struct {
    int type;
    int shots;  // rounds of penalty shots, regular or playoff rules by the type
    bool draw;
    int home;
    int away;
    QStringList lines;
    int restartKind;
    int clock;
  } cases[] = {
      {kRegular, 3, false, 3, 3, toShootout, 7, 0},
      {kRegular, 3, true, 4, 3, {kOver, QStringLiteral("**The final score is 4 - 3 for Engine Home")}, 11, -1},
      {kRegular, 0, true, 3, 3, {kOver, QStringLiteral("**The final score is 3 - 3")}, 11, -1},
      {kRegular, 0, false, 3, 3, {kStillTied}, 1, 300},
      {kPlayoffs, 3, true, 3, 3, {kOver, QStringLiteral("**The final score is 3 - 3")}, 11, -1},
      {kPlayoffs, 3, false, 3, 3, {QStringLiteral("**Overtime is over, we go into the Shutout!")}, 8, 1},
      {kPlayoffs, 0, false, 3, 3, {kStillTied}, 1, 1200},
      {kPlayoffs, 0, false, 3, 5, {kOver, QStringLiteral("**The final score is 5 - 3 for Engine Away")}, 11, -1},
      {kAllStar, 3, false, 3, 3, {}, 11, 0},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    g.game->type = static_cast<quint16>(c.type);
    // Different lengths show which rules a further overtime uses: 300 seconds in a regular game,
    // 1200 in the playoffs.
    g.rules->overtimeLength = 5;
    g.rules->overtimeLengthPlayoffs = 20;
    g.rules->penaltyShots = g.rules->penaltyShotsPlayoffs = static_cast<quint16>(c.shots);
    g.rules->overtimeDraw = g.rules->overtimeDrawPlayoffs = c.draw;
    sim.overtimeCount = 1;
    // Away from the expected zone 11, so that the check for an announced shootout proves the puck
    // was moved.
    sim.PuckZone = 20;
    RunOut(sim, 3, c.home, c.away);
    const std::string label =
        QStringLiteral("type %1 shots %2 draw %3").arg(c.type).arg(c.shots).arg(c.draw).toStdString();
    EXPECT_EQ(EndPeriod(sim), c.lines) << label;
    EXPECT_EQ(sim.restartKind, c.restartKind) << label;
    EXPECT_EQ(sim.Clock, c.clock) << label;
    EXPECT_EQ(sim.overtimeCount, c.restartKind == 1 ? 2 : 1) << label;
    // A further overtime is still period 3 and is counted by overtimeCount, here from 1 to 2.
    // Period 4 is the shootout, entered when it starts and not when it is announced;
    // shootoutPlayed follows the same rule.
    EXPECT_EQ(sim.Period, c.restartKind == 8 ? 4 : 3) << label;
    EXPECT_EQ(sim.shootoutPlayed, c.restartKind == 8 ? 1 : 0) << label;
    if (c.restartKind == 7) {
      EXPECT_EQ(sim.PuckZone, 11);
    }
    if (c.restartKind == 8) {
      EXPECT_EQ(sim.PeriodLength, 1);
    }
  }
}

TEST(PeriodEnd, PhasesLeftByTheGoalPathOrTheShootout) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The announced shootout starts: one attempt per step from then on.
  RunOut(sim, 3, 2, 2, 7);
  EXPECT_EQ(EndPeriod(sim), QStringList{QStringLiteral("**The game will be decided in a shootout.")});
  EXPECT_EQ(sim.restartKind, 8);
  EXPECT_EQ(sim.Period, 4);
  EXPECT_EQ(sim.Clock, 1);
  EXPECT_EQ(sim.PeriodLength, 1);
  EXPECT_EQ(sim.EventSeconds, 0);
  EXPECT_EQ(sim.shootoutPlayed, 1);

  // A sudden-death goal and a decided shootout end the game.
  RunOut(sim, 3, 3, 2, 6);
  EXPECT_EQ(EndPeriod(sim), (QStringList{kOver, QStringLiteral("**The final score is 3 - 2 for Engine Home")}));
  EXPECT_EQ(sim.Clock, -1);
  // The winner's extra goal is already in the score when a decided shootout gets here, so
  // EndPeriod only has to report it, winner's goals first.
  RunOut(sim, 4, 2, 3, 9);
  EXPECT_EQ(EndPeriod(sim), (QStringList{kOver, QStringLiteral("**The final score is 3 - 2 for Engine Away")}));
  EXPECT_EQ(sim.Clock, -1);

  // A shootout without a winner is not a period end: no lines, no game over and no new period,
  // even with the clock at 0.
  RunOut(sim, 4, 2, 2, 8);
  EXPECT_TRUE(EndPeriod(sim).isEmpty());
  EXPECT_EQ(sim.Clock, 0);
  EXPECT_EQ(sim.restartKind, 8);
}

TEST(PeriodOpening, TheFirstPeriodIntroducesTheGameAndTheGoalies) {
  // The opening lines must be the same with commentary off, unlike the lines of a shootout
  // attempt.
  for (bool commentary : {false, true}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    sim.CommentaryEnabled = commentary;
    // Earlier games this season give the away starter two lines, where the home starter gets the
    // single first-start line.
    sim.awayGoalie->currentGoalieSeasonLine->gamesPlayed = 2;
    // This and the next lines leave stale values behind, so that the checks below prove that the
    // opening clears the goal counts, the puck's place and the passers.
    sim.homeGoalieGoalsThisPeriod = sim.awayGoalieLateGoals = 2;
    sim.PuckZone = sim.PreviousPuckZone = 5;
    sim.actingPlayer = sim.lastPasser = sim.secondLastPasser = g.home.forwards[0];
    for (CPlayer* p : g.game->dressedPlayers) p->shiftEnergy = 0;
    CPlayer* lineSlot = sim.ForwardLines[kHomeSide][0];
    sim.ForwardLines[kHomeSide][0] = nullptr;  // a rebuild of the lines would fill it again
    sim.Period = 0;
    QStringList lines;
    sim.OpenPeriod(lines);

    // Game headlines, the away starter's two lines and the home starter's first start.
    ASSERT_EQ(lines.size(), 7);
    for (const QString& line : lines) EXPECT_TRUE(line.startsWith(QLatin1String("**"))) << line.toStdString();
    EXPECT_EQ(lines[3],
              QStringLiteral("**It is the first start of the season for %1.").arg(sim.homeGoalie->GetLastName()));
    EXPECT_EQ(lines[6], QStringLiteral("**We are ready to drop the puck!"));
    EXPECT_EQ(sim.PuckZone, 11);
    EXPECT_EQ(sim.PreviousPuckZone, 11);
    EXPECT_EQ(sim.actingPlayer, nullptr);
    EXPECT_EQ(sim.lastPasser, nullptr);
    EXPECT_EQ(sim.secondLastPasser, nullptr);
    EXPECT_EQ(sim.homeGoalieGoalsThisPeriod, 0);
    EXPECT_EQ(sim.awayGoalieLateGoals, 0);
    EXPECT_EQ(sim.lineChangeDue, 0);
    EXPECT_EQ(sim.ForwardLines[kHomeSide][0], nullptr);
    // Skaters start the game with fresh shift energy; the goalies stay at the 0 set above.
    for (CPlayer* p : g.game->dressedPlayers) EXPECT_EQ(p->shiftEnergy > 0, p->IsSkater());
    // Puts the emptied slot back before the fixture is torn down.
    sim.ForwardLines[kHomeSide][0] = lineSlot;
  }
}

TEST(PeriodOpening, LaterPeriodsTellTheScoreByNickname) {
  // The score is told from the home side's view, its goals first even when it trails: 0 - 3 stays
  // "0 - 3", where a final score would put the winner first.
  const struct {
    int period;
    int home;
    int away;
    QString line;
  } cases[] = {
      {1, 2, 1, QStringLiteral("**We are back for the second period. The home-team Hawks lead the Owls 2 - 1")},
      {2, 0, 3, QStringLiteral("**We are back for the third period. The home-team Hawks trail the Owls 0 - 3")},
      {2, 2, 2, QStringLiteral("**We are back for the third period. The game is tied at 2")},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    g.home.team->nickname = QStringLiteral("Hawks");
    g.away.team->nickname = QStringLiteral("Owls");
    g.home.team->humanControlled = true;  // keeps his lines: only the computer's are rebuilt
    sim.ForwardLines[kHomeSide][0] = nullptr;
    sim.ForwardLines[kAwaySide][0] = nullptr;
    sim.Period = c.period;
    sim.Game->homeGoals = static_cast<quint16>(c.home);
    sim.Game->awayGoals = static_cast<quint16>(c.away);
    QStringList lines;
    sim.OpenPeriod(lines);
    EXPECT_EQ(lines, QStringList{c.line});
    // Later periods open with a line change due, while the first period opens with 0.
    EXPECT_EQ(sim.lineChangeDue, 1);
    EXPECT_EQ(sim.ForwardLines[kHomeSide][0], nullptr);
    EXPECT_NE(sim.ForwardLines[kAwaySide][0], nullptr);
  }
}

TEST(PeriodOpening, OvertimeStrengthFollowsTheOvertimeSkaters) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = world.Sim();
  sim.Game->homeGoals = sim.Game->awayGoals = 3;
  const struct {
    int skaters;
    int strength;
  } cases[] = {{5, kFiveOnFive}, {4, kFourOnFour}, {3, kThreeOnThree}, {0, kThreeOnThree}};
  for (const auto& c : cases) {
    sim.Period = 3;
    sim.overtimeSkaters = c.skaters;
    // A strength that no case expects, so each pass has to set its own. Skater counts of 5 and 4
    // give that many a side; both 3 and 0 give three on three.
    sim.Strength = kHomeFiveOnFour;
    QStringList lines;
    sim.OpenPeriod(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("**We are back for Overtime. The game is tied at 3")});
    EXPECT_EQ(sim.Strength, c.strength) << c.skaters;
  }
  // The shootout opens without any line, as EndPeriod has already introduced it.
  sim.Period = 4;
  QStringList lines;
  sim.OpenPeriod(lines);
  EXPECT_TRUE(lines.isEmpty());
}

// The shooters go by the shots of the season lines the game credits, which a save keeps; the
// display totals are scratch sums that a loaded game does not have.
TEST(Shootout, ShooterChoiceBySeasonShotsThenLastName) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The players keep pointers into this map, which stay valid while more entries are added because
  // map nodes do not move. A vector that grew would break them.
  std::map<CPlayer*, CSkaterStatLine> lines;
  for (CPlayer* p : g.game->dressedPlayers) {
    lines[p].shots = 10;
    p->currentSkaterSeasonLine = &lines[p];
  }
  CPlayer* most = g.home.defencemen[3];
  lines[most].shots = 90;
  g.home.forwards[0]->skaterTotals.shots = 500;  // a display's sum plays no part
  lines[g.home.goalies[1]].shots = 200;          // goalies never shoot
  lines[g.away.forwards[0]].shots = 300;         // nor does the other side
  EXPECT_EQ(sim.ChooseShootoutShooter(kHomeSide), most);
  // A player marked as having shot drops out of the choice, so the next call has to fall back on
  // the skaters level at 10 shots.
  most->hasShotInShootout = 1;
  // Level counts: the first last name (Skater03 is the home side's first defenceman).
  EXPECT_EQ(sim.ChooseShootoutShooter(kHomeSide), g.home.defencemen[0]);
  EXPECT_EQ(sim.ChooseShootoutShooter(kAwaySide), g.away.forwards[0]);
  // With the whole side marked, the choice gives null and does not start over by itself; clearing
  // the marks is left to the attempt.
  for (CPlayer* p : g.game->dressedPlayers)
    if (p->gameSide == kAwaySide) p->hasShotInShootout = 1;
  EXPECT_EQ(sim.ChooseShootoutShooter(kAwaySide), nullptr);
  // The map is destroyed before the world, so the players must let go of its lines first.
  for (CPlayer* p : g.game->dressedPlayers) p->currentSkaterSeasonLine = nullptr;
}

TEST(Shootout, TheHomeSideWinsOnceTheAwaySideCannotCatchUp) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  sim.CommentaryEnabled = false;
  StartShootout(g, sim, 3, {true, true, true}, {false, false, false});
  for (CPlayer* p : g.game->dressedPlayers) {
    p->majorRole = 0;
    // A known base for the exact score changes below. A goal moves the shooter from 50 to 51 and
    // the goalie to 49; a miss costs the shooter 2 and gives the goalie 2, hence 48 and 52.
    p->gameScore = 50.0;
  }
  CPlayer* firstHome = sim.ShootoutShooters[kHomeSide][0];
  CPlayer* firstAway = sim.ShootoutShooters[kAwaySide][0];

  EXPECT_EQ(Attempt(sim).size(), 1);  // the attempt line only
  EXPECT_EQ(sim.puckSide, kHomeSide);
  EXPECT_EQ(sim.puckSideAtStepStart, kHomeSide);
  EXPECT_EQ(sim.PuckZone, 11);
  EXPECT_EQ(sim.homeShootoutGoals, 1);
  // The turn passes to the other side after each attempt, scored or not.
  EXPECT_EQ(sim.homeShootsNext, 0);
  EXPECT_EQ(firstHome->hasShotInShootout, 1);
  EXPECT_EQ(firstHome->currentSkaterGameLine->shootoutGoals, 1);
  EXPECT_EQ(firstHome->currentSkaterGameLine->shootoutAttempts, 1);
  EXPECT_EQ(sim.awayGoalie->currentGoalieGameLine->shootoutGoalsAgainst, 1);
  EXPECT_EQ(sim.awayGoalie->currentGoalieGameLine->shootoutShotsAgainst, 1);
  EXPECT_DOUBLE_EQ(firstHome->gameScore, 51.0);
  EXPECT_DOUBLE_EQ(sim.awayGoalie->gameScore, 49.0);
  const CGameEvent& goal = LastEvent(sim);
  EXPECT_EQ(goal.kind, 2);
  // The event stores 5 for the shootout while sim.Period is 4.
  EXPECT_EQ(goal.period, 5);
  EXPECT_EQ(goal.overtime, 0);
  EXPECT_EQ(goal.time, 0);
  EXPECT_EQ(goal.team, g.home.team->id);
  EXPECT_EQ(goal.person1, firstHome->GetId());
  // A shootout goal has no assists, so both places hold -1.
  EXPECT_EQ(goal.person2, -1);
  EXPECT_EQ(goal.person3, -1);
  EXPECT_EQ(goal.person4, 0);

  Attempt(sim);
  EXPECT_EQ(sim.puckSide, kAwaySide);
  EXPECT_EQ(sim.awayShootoutGoals, 0);
  EXPECT_EQ(sim.homeShootsNext, 1);
  EXPECT_EQ(firstAway->currentSkaterGameLine->shootoutGoals, 0);
  EXPECT_EQ(firstAway->currentSkaterGameLine->shootoutAttempts, 1);
  EXPECT_EQ(sim.homeGoalie->currentGoalieGameLine->shootoutGoalsAgainst, 0);
  EXPECT_EQ(sim.homeGoalie->currentGoalieGameLine->shootoutShotsAgainst, 1);
  EXPECT_DOUBLE_EQ(firstAway->gameScore, 48.0);
  EXPECT_DOUBLE_EQ(sim.homeGoalie->gameScore, 52.0);
  EXPECT_EQ(LastEvent(sim).kind, 1);
  EXPECT_EQ(LastEvent(sim).team, g.away.team->id);

  Attempt(sim);  // 2 - 0 with two away attempts left: open
  EXPECT_EQ(sim.restartKind, 8);
  EXPECT_EQ(sim.Clock, 1);
  // Leaves a goalie in each field that a decided shootout must clear. The away goalie is to be
  // credited with an overtime loss and not a regular one.
  sim.losingGoalie = sim.tiedHomeGoalie = sim.tiedAwayGoalie = g.home.goalies[1];
  Attempt(sim);  // 2 > 0 + 1
  EXPECT_EQ(sim.restartKind, 9);
  EXPECT_EQ(sim.Clock, 0);
  EXPECT_EQ(g.game->homeGoals, 3);
  EXPECT_EQ(g.game->awayGoals, 2);
  EXPECT_EQ(sim.winningGoalie, sim.homeGoalie);
  EXPECT_EQ(sim.overtimeLosingGoalie, sim.awayGoalie);
  EXPECT_EQ(sim.losingGoalie, nullptr);
  EXPECT_EQ(sim.tiedHomeGoalie, nullptr);
  EXPECT_EQ(sim.tiedAwayGoalie, nullptr);
  // One event per attempt, misses included.
  EXPECT_EQ(g.game->events.size(), 4);
}

TEST(Shootout, OnceBothSidesHaveTheirRoundsOnlyAFullRoundDecides) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The sides are level at 1 - 1 after six attempts. The seventh makes it 2 - 1 for the home side,
  // but the away side still has its answer in that round, so the shootout stays open until the
  // eighth misses.
  StartShootout(g, sim, 3, {true, false, false, true}, {true, false, false, false});
  for (int i = 0; i < 7; ++i) {
    const QStringList lines = Attempt(sim);
    EXPECT_EQ(lines.size(), 3) << i;  // attempt, shot or deke, result
    EXPECT_EQ(sim.restartKind, 8) << i;
  }
  EXPECT_EQ(sim.homeShootoutGoals, 2);
  EXPECT_EQ(sim.awayShootoutGoals, 1);
  Attempt(sim);
  EXPECT_EQ(sim.restartKind, 9);
  EXPECT_EQ(g.game->homeGoals, 3);
  EXPECT_EQ(sim.winningGoalie, sim.homeGoalie);
}

TEST(Shootout, LaterShootersAreChosenAndEverySkaterShootsBeforeAnyoneTwice) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  sim.CommentaryEnabled = false;
  StartShootout(g, sim, 3, {}, {});
  for (CPlayer* p : g.game->dressedPlayers) MakeShooter(p, false);
  // Most season shots, so he must be the first one picked after the prepared slots run out. The
  // test relies on his not being in one of those five slots.
  CPlayer* most = g.home.defencemen[5];
  CSkaterStatLine mostLine;
  mostLine.shots = 50;
  most->currentSkaterSeasonLine = &mostLine;
  ScopedTrace trace;

  std::set<CPlayer*> homeShooters;
  // Eighteen rounds are one attempt for each home skater. Nobody can score, so the shootout never
  // closes, although the rules set just three rounds.
  for (int round = 0; round < 18; ++round) {
    Attempt(sim);
    CPlayer* shooter = GetPlayerByIndex(LastEvent(sim).person1);
    ASSERT_NE(shooter, nullptr);
    if (round < 5) {
      EXPECT_EQ(shooter, sim.ShootoutShooters[kHomeSide][round]);
    } else if (round == 5) {
      EXPECT_EQ(shooter, most);
    }
    EXPECT_EQ(shooter->gameSide, kHomeSide);
    // insert reports false for a player already in the set, which catches anyone shooting twice.
    EXPECT_TRUE(homeShooters.insert(shooter).second) << round;
    Attempt(sim);
    ASSERT_EQ(sim.restartKind, 8);
  }
  EXPECT_FALSE(TracePendingBuffer().contains(QLatin1String("Sim Game - missing SO player")));

  // All eighteen home skaters have shot: they may all shoot again.
  Attempt(sim);
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Sim Game - missing SO player")));
  // The new cycle goes by season shots again and does not return to the first prepared slot.
  EXPECT_EQ(GetPlayerByIndex(LastEvent(sim).person1), most);
  EXPECT_EQ(sim.homeShootoutShots, 19);
  // The line is a local that dies before the world, so the pointer to it is dropped here.
  most->currentSkaterSeasonLine = nullptr;
}

TEST(Shootout, AnEmptyNetIsNoObstacle) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  StartShootout(g, sim, 1, {true}, {false});
  // Kept so that his line can still be checked after he leaves the net: the shot must not be
  // charged to him.
  CPlayer* pulled = sim.awayGoalie;
  sim.awayGoalie = nullptr;
  const QStringList lines = Attempt(sim);
  EXPECT_EQ(lines.size(), 2);  // no save or goal line without a goalie
  EXPECT_EQ(sim.homeShootoutGoals, 1);
  EXPECT_EQ(pulled->currentGoalieGameLine->shootoutShotsAgainst, 0);
  // After the home goal the away side could still level, as 1 is not more than 0 + 1. Its miss
  // ends the only round.
  Attempt(sim);
  EXPECT_EQ(sim.restartKind, 9);
  EXPECT_EQ(sim.winningGoalie, sim.homeGoalie);
  // No away goalie was in the net, so nobody is given the overtime loss.
  EXPECT_EQ(sim.overtimeLosingGoalie, nullptr);
}
