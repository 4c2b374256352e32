// A two-club league plays its season with every event played for real.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// With the fixture game as game 0 and the clubs swapped on odd indexes, an even count gives each
// club the same number of home games, here 41.
constexpr int kSeasonGames = 82;

// What the checked steps saw.
struct StepWatch {
  int steps = 0;
  // Unlike steps, which Play zeroes before each game, this adds up over all games until the whole
  // watch is reset.
  int doubleSlots = 0;  // a player held by two on-ice slots after a step
};
// Global because the step hooks are plain functions that receive only the simulator and have
// nowhere else to keep a tally.
StepWatch g_watch;

void CheckIce(const CSim& sim) {
  for (int side = 0; side < kSides; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      const CPlayer* p = sim.OnIcePlayers[side][slot];
      if (!p) continue;
      // Searches both sides, so a player on the ice for both clubs is caught too. Each holding
      // slot counts the others: one player in two slots adds 2, in three slots 6. Only zero is
      // therefore meaningful as an exact value.
      for (int other = 0; other < kSides; ++other)
        for (int s = 0; s < kOnIceSlots; ++s)
          if ((other != side || s != slot) && sim.OnIcePlayers[other][s] == p) ++g_watch.doubleSlots;
    }
}

// Runs the real step first and checks the ice it leaves, then hands its lines back unchanged. Only
// play steps are counted; CheckedPostStep checks the ice without counting.
QStringList CheckedPlayStep(CSim& sim) {
  ++g_watch.steps;
  QStringList lines = sim.PlayStep();
  CheckIce(sim);
  return lines;
}

QStringList CheckedPostStep(CSim& sim) {
  QStringList lines = sim.PostStep();
  CheckIce(sim);
  return lines;
}

// A season of two clubs: the fixture game first, then home and away in turn.
struct Season {
  FixtureWorld world;
  // Built from world, so it must stay declared after it: members are initialised in declaration
  // order.
  EngineGame g = world.BuildEngineGame();
  QList<CGame*> games;

  Season() {
    GiveEngineClubsTeamLines(g);
    g.rules->overtimeLength = 5;
    g.rules->penaltyShots = 3;
    g.rules->overtimeDraw = false;
    games << g.game;
    // Game 1 is swapped and falls 2 days after the fixture game, game 2 is unswapped after 4 days,
    // and game 81 is swapped after 162 days.
    for (int i = 1; i < kSeasonGames; ++i) {
      const bool swap = i % 2 == 1;
      games << world.AddScheduleGame(g.league, g.game->date.addDays(2 * i), swap ? g.away.team->id : g.home.team->id,
                                     swap ? g.home.team->id : g.away.team->id);
    }
    // The hooks must be in place before Play, or steps stays 0 and the checks on the step bound
    // and double slots pass without having looked at anything.
    world.Sim().stepOverrides.playStep = CheckedPlayStep;
    world.Sim().stepOverrides.postStep = CheckedPostStep;
  }

  // Plays games [0, count) in the background; the steps of each game into `steps`.
  void Play(int count, QList<int>& steps) {
    for (int i = 0; i < count; ++i) {
      g_watch.steps = 0;
      ASSERT_TRUE(world.Sim().SimGame(g.league, games[i], nullptr)) << "game " << i;
      games[i]->played = true;
      steps << g_watch.steps;
    }
  }
};

// A game's events as text, for comparing two runs.
std::string EventList(const CGame& game) {
  // Person and team ids are part of the text, so two runs match only if both worlds hand out the
  // same ids.
  std::ostringstream out;
  for (const CGameEvent* e : game.events)
    out << e->kind << ' ' << e->value << ' ' << e->time << ' ' << e->period << ' ' << e->overtime << ' ' << e->team
        << ' ' << e->extra1 << ' ' << e->extra2 << ' ' << e->person1 << ' ' << e->person2 << ' ' << e->person3 << ' '
        << e->person4 << '\n';
  out << game.homeGoals << '-' << game.awayGoals;
  return out.str();
}

// Counters are 16-bit and wrap: one gone below zero reads above this.
constexpr int kWrapped = 30000;

// Expects locals named line and bad at the place of use, and adds the counter's name to the
// failure text. A counter taken from 0 to -1 reads 65535 and is reported.
#define VKR_CHECK_COUNTER(name) \
  if (line.name > kWrapped) bad << #name << ' ';
// Times are tested for a plain negative value instead of the wrap limit.
#define VKR_CHECK_TIME(name) \
  if (line.name < 0) bad << #name << ' ';

std::string NegativeCounters(const CSkaterGameLine& line) {
  std::ostringstream bad;
  // The list macros apply the given check to each counter they name, so the lines below add those
  // checked by name. An empty result means that nothing was found.
  VKR_SKATER_SEASON_COUNTERS(VKR_CHECK_COUNTER)
  VKR_SKATER_ICE_COUNTERS(VKR_CHECK_COUNTER)
  VKR_SKATER_SEASON_TIMES(VKR_CHECK_TIME)
  VKR_CHECK_COUNTER(missedShots)
  VKR_CHECK_COUNTER(shifts)
  VKR_CHECK_TIME(offIceTime)
  return bad.str();
}

std::string NegativeCounters(const CGoalieGameLine& line) {
  std::ostringstream bad;
  VKR_GOALIE_COUNTERS(VKR_CHECK_COUNTER)
  VKR_CHECK_COUNTER(powerPlayGoalsAgainst)
  VKR_CHECK_COUNTER(shortHandedGoalsAgainst)
  VKR_CHECK_TIME(secondsPlayed)
  return bad.str();
}
}  // namespace

TEST(EngineSeason, TwoClubsPlayEightyTwoGamesToValidResults) {
  // Seeded before the season is built, so draws made during the building repeat as well.
  RandSeedValue(82);
  g_watch = StepWatch();
  Season season;
  QList<int> steps;
  season.Play(kSeasonGames, steps);

  int goals = 0;
  for (int i = 0; i < kSeasonGames; ++i) {
    const CGame& game = *season.games[i];
    EXPECT_LT(steps[i], CSim::kMaxGameSteps) << "game " << i << " ran to the step bound";
    EXPECT_NE(game.homeGoals, game.awayGoals) << "game " << i << ": the rules allow no tie";
    goals += game.homeGoals + game.awayGoals;
  }
  EXPECT_EQ(g_watch.doubleSlots, 0);
  // More than 164 goals in 82 games, an average above two a game for both clubs together.
  EXPECT_GT(goals, 2 * kSeasonGames);  // hockey scores, not a shutout league

  for (const EngineGame::Club* club : {&season.g.home, &season.g.away})
    for (const QList<CPlayer*>* group : {&club->goalies, &club->defencemen, &club->forwards})
      for (const CPlayer* p : *group) {
        for (const CSkaterGameLine* line : p->skaterGameLines)
          EXPECT_EQ(NegativeCounters(*line), "") << p->id << " game " << line->gameId;
        for (const CGoalieGameLine* line : p->goalieGameLines)
          EXPECT_EQ(NegativeCounters(*line), "") << p->id << " game " << line->gameId;
      }
  // Counter numbers start at 1, so the upper bound is included.
  for (const CTeam* team : {season.g.home.team, season.g.away.team})
    for (int counter = 1; counter <= kTeamStatCounters; ++counter)
      EXPECT_LE(team->seasonLine.Counter(counter), kWrapped) << "counter " << counter;
}

TEST(EngineSeason, TheSameSeedPlaysTheSameGames) {
  std::vector<std::string> runs[2];
  // Each pass reseeds and builds its own world; reusing a season would carry the first run's
  // player and game state into the second.
  for (std::vector<std::string>& run : runs) {
    RandSeedValue(7);
    Season season;
    QList<int> steps;
    season.Play(6, steps);
    for (int i = 0; i < 6; ++i) run.push_back(EventList(*season.games[i]));
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_FALSE(runs[0].front().empty());
}
