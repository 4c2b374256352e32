// A game credits its skaters' ice time by the ice clock and their off-ice counters when the clock
// stops or a reader settles them; the reference charges them in place after every post-step and
// every shot: both give the same lines, and every reader during the game sees the same seconds.
#include <gtest/gtest.h>

#include <QVector>
#include <numeric>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// Every dressed skater's even-strength seconds as the unit choice reads them, after each pre-step
// and each post-step of a game.
QVector<qint32> g_readings;
const EngineGame* g_game = nullptr;
bool g_offIceLazy = false;  // a post-step found the off-ice counters kept lazily

void Read(const CSim& sim) {
  for (const EngineGame::Club* club : {&g_game->away, &g_game->home})
    for (const QList<CPlayer*>* group : {&club->defencemen, &club->forwards})
      for (const CPlayer* p : *group) g_readings << sim.EvenStrengthTimeOf(p);
}

// A post-step found a net other than at the one before: a pull, a return or a change of goalie.
bool g_netChanged = false;
const CPlayer* g_nets[kSides] = {};

void NoteNets(const CSim& sim) {
  const CPlayer* nets[kSides] = {sim.homeGoalie, sim.awayGoalie};
  for (int side : {kHomeSide, kAwaySide}) {
    if (g_nets[side] && nets[side] != g_nets[side]) g_netChanged = true;
    g_nets[side] = nets[side];
  }
}

QStringList ReadingPreStep(CSim& sim) {
  QStringList lines = sim.PreStep();
  Read(sim);
  return lines;
}
QStringList ReadingPostStep(CSim& sim) {
  QStringList lines = sim.PostStep();
  g_offIceLazy = g_offIceLazy || sim.offIceLazy;
  NoteNets(sim);
  Read(sim);
  return lines;
}

// What a game leaves on its skaters: every game and season line's times, with the shifts.
QVector<qint32> IceTimes(const EngineGame& g) {
  QVector<qint32> times;
  for (const EngineGame::Club* club : {&g.away, &g.home})
    for (const QList<CPlayer*>* group : {&club->defencemen, &club->forwards})
      for (const CPlayer* p : *group) {
        for (const CSkaterGameLine* line : p->skaterGameLines)
          times << line->evenStrengthTime << line->powerPlayTime << line->shortHandedTime << line->offIceTime
                << line->shifts;
        for (const CSkaterStatLine* line : p->skaterSeasonLines)
          times << line->evenStrengthTime << line->powerPlayTime << line->shortHandedTime << line->gamesPlayed;
      }
  return times;
}

// Every game line's on- and off-ice counters.
QVector<qint32> IceCounters(const EngineGame& g) {
  QVector<qint32> counters;
  for (const EngineGame::Club* club : {&g.away, &g.home})
    for (const QList<CPlayer*>* group : {&club->defencemen, &club->forwards})
      for (const CPlayer* p : *group)
        for (const CSkaterGameLine* line : p->skaterGameLines) {
#define VKR_READ_COUNTER(name) counters << line->name;
          VKR_SKATER_ICE_COUNTERS(VKR_READ_COUNTER)
#undef VKR_READ_COUNTER
        }
  return counters;
}

// Every goalie's game and season lines: seconds, games and game score.
QVector<double> GoalieTimes(const EngineGame& g) {
  QVector<double> times;
  for (const EngineGame::Club* club : {&g.away, &g.home})
    for (const CPlayer* p : club->goalies) {
      for (const CGoalieGameLine* line : p->goalieGameLines)
        times << line->secondsPlayed << line->gamesPlayed << line->gameScore;
      for (const CGoalieStatLine* line : p->goalieSeasonLines)
        times << line->secondsPlayed << line->gamesPlayed << line->gameScoreSum;
    }
  return times;
}

// What a reader between steps sees: the times, counters and goalie seconds above, with every
// skater's energies.
QVector<double> Snapshot(const EngineGame& g) {
  QVector<double> values;
  for (qint32 v : IceTimes(g)) values << v;
  for (qint32 v : IceCounters(g)) values << v;
  values << GoalieTimes(g);
  for (const EngineGame::Club* club : {&g.away, &g.home})
    for (const QList<CPlayer*>* group : {&club->defencemen, &club->forwards})
      for (const CPlayer* p : *group) values << p->shiftEnergy << p->gameEnergy;
  return values;
}

struct Played {
  QVector<qint32> readings;
  QVector<qint32> times;
  QVector<double> goalieTimes;
  QVector<qint32> counters;
  int goals = 0;
  bool offIceLazy = false;
  // The live modes: the snapshots of the reads between steps, the stars, and whether a read found
  // something owed that the settle paid.
  QVector<QVector<double>> snapshots;
  QVector<qint32> stars;
  bool owedAtRead = false;
};

// The background game; the live screen's step calls with the ice time charged in place at every
// post-step, as the reference; the live step calls as they run.
enum class Mode { kBackground, kLiveInPlace, kLive };

// One seeded game of the engine clubs with the game's penalty types, in `mode`, commentary off
// unless asked for. A live game is read after every `readEvery`-th post-step and at its end, as
// the game screen reads it: the times settled first.
Played PlayGame(quint32 seed, Mode mode, bool commentary = false, int readEvery = 0) {
  const bool background = mode == Mode::kBackground;
  Played played;
  FixtureWorld world;
  EngineGame g = BuildLeagueEngineGame(world);
  for (int side : {kAwaySide, kHomeSide}) EXPECT_FALSE(g.ClubOf(side).team->CheckLineup(false));
  CSim& sim = world.Sim();
  g_game = &g;
  g_readings.clear();
  g_offIceLazy = false;
  g_nets[kHomeSide] = g_nets[kAwaySide] = nullptr;
  RandSeedValue(seed);
  if (background) {
    sim.stepOverrides.preStep = ReadingPreStep;
    sim.stepOverrides.postStep = ReadingPostStep;
    // Every post-step that takes the ice as the marks hold it from the bench charge is checked.
    CSim::verifyIceMarks = true;
    CSim::iceMarkMisses = 0;
    EXPECT_TRUE(sim.SimGame(g.league, g.game, nullptr));
    CSim::verifyIceMarks = false;
    EXPECT_EQ(CSim::iceMarkMisses, 0);
    sim.stepOverrides = CSim::StepOverrides();
  } else {
    EXPECT_TRUE(sim.StartGame(g.league, g.game, nullptr));
    if (mode == Mode::kLiveInPlace) sim.iceTimeLazy = false;
    sim.CommentaryEnabled = commentary;
    const auto read = [&] {
      const QVector<double> before = Snapshot(g);
      sim.SettleGameTimes();
      played.snapshots << Snapshot(g);
      played.owedAtRead = played.owedAtRead || before != played.snapshots.last();
    };
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
      ReadingPreStep(sim);
      sim.PlayStep();
      if (sim.Clock != -1) ReadingPostStep(sim);
      if (readEvery > 0 && step % readEvery == readEvery - 1) read();
    }
    if (readEvery > 0) {
      // The game screen picks the stars of a finished game before it books it.
      sim.SelectThreeStars();
      for (qint32 star : g.game->stars) played.stars << star;
      read();
    }
    sim.EndGame(false);
    sim.CommentaryEnabled = true;
  }
  EXPECT_FALSE(sim.iceClockRunning);
  g_game = nullptr;
  EXPECT_FALSE(sim.offIceLazy);
  played.readings = g_readings;
  played.times = IceTimes(g);
  played.goalieTimes = GoalieTimes(g);
  played.counters = IceCounters(g);
  played.goals = g.game->homeGoals + g.game->awayGoals;
  played.offIceLazy = g_offIceLazy;
  return played;
}
}  // namespace

TEST(IceClock, ABackgroundGameCreditsTheIceTimesOfTheLiveStepCalls) {
  for (quint32 seed : {7u, 2014u, 31337u}) {
    SCOPED_TRACE(seed);
    const Played live = PlayGame(seed, Mode::kLiveInPlace);
    const Played background = PlayGame(seed, Mode::kBackground);
    ASSERT_FALSE(live.readings.isEmpty());
    EXPECT_GT(live.times.size(), 40 * 5);
    EXPECT_EQ(background.goals, live.goals);
    EXPECT_EQ(background.readings, live.readings);
    EXPECT_EQ(background.times, live.times);
  }
}

TEST(IceClock, ABackgroundGameCreditsTheOffIceCountersOfTheLiveStepCalls) {
  for (quint32 seed : {7u, 2014u, 31337u}) {
    SCOPED_TRACE(seed);
    const Played live = PlayGame(seed, Mode::kLiveInPlace);
    const Played background = PlayGame(seed, Mode::kBackground);
    EXPECT_FALSE(live.offIceLazy);
    EXPECT_TRUE(background.offIceLazy);
    ASSERT_EQ(background.counters.size(), live.counters.size());
    // Shots were taken with skaters on the bench.
    EXPECT_GT(std::accumulate(live.counters.begin(), live.counters.end(), 0), 0);
    EXPECT_EQ(background.counters, live.counters);
  }
}

TEST(IceClock, ABackgroundGameCreditsTheGoalieSecondsOfTheLiveStepCalls) {
  g_netChanged = false;
  for (quint32 seed : {7u, 2014u, 31337u, 4u, 99u}) {
    SCOPED_TRACE(seed);
    const Played live = PlayGame(seed, Mode::kLiveInPlace);
    const Played background = PlayGame(seed, Mode::kBackground);
    ASSERT_FALSE(live.goalieTimes.isEmpty());
    EXPECT_EQ(background.goalieTimes, live.goalieTimes);
  }
  // The seconds owed to a goalie who left the net were paid to him, not to the one who came.
  EXPECT_TRUE(g_netChanged);
}

TEST(IceClock, ALiveGameReadBetweenStepsShowsTheTimesOfTheChargeInPlace) {
  // Reads every step, at steps apart, and with commentary; each read settles what the clocks owe.
  const struct {
    quint32 seed;
    bool commentary;
    int readEvery;
  } cases[] = {{7u, false, 1}, {2014u, false, 53}, {31337u, true, 97}, {4u, true, 211}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seed << " every " << c.readEvery);
    const Played inPlace = PlayGame(c.seed, Mode::kLiveInPlace, c.commentary, c.readEvery);
    const Played live = PlayGame(c.seed, Mode::kLive, c.commentary, c.readEvery);
    EXPECT_FALSE(inPlace.offIceLazy);
    EXPECT_TRUE(live.offIceLazy);
    EXPECT_TRUE(live.owedAtRead);
    EXPECT_EQ(live.goals, inPlace.goals);
    ASSERT_GT(live.snapshots.size(), 1);
    ASSERT_EQ(live.snapshots.size(), inPlace.snapshots.size());
    for (int i = 0; i < live.snapshots.size(); ++i) EXPECT_EQ(live.snapshots[i], inPlace.snapshots[i]) << "read " << i;
    EXPECT_EQ(live.stars, inPlace.stars);
    EXPECT_EQ(live.readings, inPlace.readings);
    EXPECT_EQ(live.times, inPlace.times);
    EXPECT_EQ(live.goalieTimes, inPlace.goalieTimes);
    EXPECT_EQ(live.counters, inPlace.counters);
  }
}
