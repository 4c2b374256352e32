// Whole periods of shift changes and unit choices, played by stub steps: no events, a faceoff
// every 40 seconds of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
constexpr int kStepSeconds = 5;
constexpr int kFaceoffEvery = 40;  // seconds of play between stoppages
constexpr int kPeriodSeconds = 1200;
constexpr int kShiftEnergyFloor = -90;
// During play a side is asked to change when one of its skaters on the ice falls below this;
// the want flags name those skaters. It is the highest threshold of the change tests, so no
// test is missed between faceoffs.
constexpr int kTiredOnTheFly = 35;

// The steps of the engine reduced to what the shift code needs: the pre-step's shift calls,
// a play step that only runs the clock, and the post-step's energies and times on ice.
class StubSteps {
 public:
  explicit StubSteps(CSim& sim) : m_sim(sim) {}

  bool majorStoppage = false;
  bool faceoffPending = true;

  void StartPeriod(int period) {
    m_sim.Period = period;
    m_sim.Clock = kPeriodSeconds;
    faceoffPending = true;
    m_sincefaceoff = 0;
  }

  void PreStep() {
    if (faceoffPending) {
      for (int side : {kHomeSide, kAwaySide})
        m_sim.ChangeShift(side, m_sim.lineChangeDue, true, true, true, true, true, majorStoppage);
      m_sim.lineChangeDue = 0;
      majorStoppage = false;
      return;
    }
    for (int side : {kHomeSide, kAwaySide}) {
      bool want[5] = {};
      bool any = false;
      for (int slot = 0; slot < 5; ++slot) {
        const CPlayer* p = m_sim.OnIcePlayers[side][slot];
        want[slot] = p && p->shiftEnergy < kTiredOnTheFly;
        any = any || want[slot];
      }
      if (any) m_sim.ChangeShift(side, false, want[0], want[1], want[2], want[3], want[4], false);
    }
  }

  int PlayStep() {
    const int seconds = std::min(kStepSeconds, m_sim.Clock);
    m_sim.Clock -= seconds;
    m_sincefaceoff += seconds;
    faceoffPending = m_sincefaceoff >= kFaceoffEvery;
    if (faceoffPending) m_sincefaceoff = 0;
    return seconds;
  }

  void PostStep(int seconds) {
    for (int side : {kHomeSide, kAwaySide})
      for (CPlayer* p : m_sim.OnIcePlayers[side]) {
        if (!p) continue;
        p->shiftEnergy = std::max(kShiftEnergyFloor, p->shiftEnergy - seconds);
        p->gameEnergy = static_cast<quint16>(std::max(0, p->gameEnergy - seconds));
        if (CSkaterGameLine* line = p->currentSkaterGameLine) TimeOnIce(*line, side) += seconds;
      }
    const int stoppageRest = faceoffPending ? (majorStoppage ? 20 : 10) : 0;
    for (CPlayer* p : m_sim.Game->dressedPlayers)
      if (!m_sim.IsOnIce(p)) p->RestoreShiftEnergy(seconds + stoppageRest, false);
  }

 private:
  qint32& TimeOnIce(CSkaterGameLine& line, int side) const {
    switch (m_sim.Strength) {
      case kFiveOnFive:
      case kFourOnFour:
      case kThreeOnThree:
        return line.evenStrengthTime;
      case kHomeFiveOnFour:
      case kHomeFiveOnThree:
        return side == kHomeSide ? line.powerPlayTime : line.shortHandedTime;
      default:
        return side == kAwaySide ? line.powerPlayTime : line.shortHandedTime;
    }
  }

  CSim& m_sim;
  int m_sincefaceoff = 0;
};

// Problems with the players on the ice: more than the side may have, a player in two slots or
// on the wrong side. Each side must have its goalie in his net and as many skaters on the ice as
// the state gives it.
std::string IceProblems(const CSim& sim, int homeSkaters, int awaySkaters) {
  std::ostringstream out;
  for (int side : {kHomeSide, kAwaySide}) {
    int count = 0;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      const CPlayer* p = sim.OnIcePlayers[side][slot];
      if (!p) continue;
      ++count;
      if (p->gameSide != side) out << "side " << side << " slot " << slot << " holds an opponent; ";
      for (int other = 0; other < kSides; ++other)
        for (int s = 0; s < kOnIceSlots; ++s)
          if ((other != side || s != slot) && sim.OnIcePlayers[other][s] == p)
            out << "side " << side << " slot " << slot << " also in " << other << "/" << s << "; ";
    }
    const int skaters = side == kHomeSide ? homeSkaters : awaySkaters;
    if (count != skaters) out << "side " << side << " has " << count << " on the ice; ";
    if (!(side == kHomeSide ? sim.homeGoalie : sim.awayGoalie)) out << "side " << side << " has no goalie; ";
  }
  return out.str();
}

qint32 LineTime(const CSim& sim, int side, int line) {
  qint32 sum = 0;
  for (int i = 0; i < 3; ++i) sum += sim.ForwardLines[side][3 * line + i]->currentSkaterGameLine->evenStrengthTime;
  return sum;
}

qint32 PairTime(const CSim& sim, int side, int pair) {
  qint32 sum = 0;
  for (int i = 0; i < 2; ++i) sum += sim.DefenceLines[side][2 * pair + i]->currentSkaterGameLine->evenStrengthTime;
  return sum;
}
}  // namespace

TEST(EngineHarness, ThreePeriodsAtFiveOnFiveShareTheIceByTheTargets) {
  for (quint32 seed : {1u, 2u, 3u}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(seed);
    StubSteps steps(sim);
    std::string problems;
    for (int period = 0; period < 3 && problems.empty(); ++period) {
      steps.StartPeriod(period);
      while (sim.Clock > 0 && problems.empty()) {
        steps.PreStep();
        problems = IceProblems(sim, 5, 5);
        steps.PostStep(steps.PlayStep());
      }
    }
    ASSERT_EQ(problems, "") << "seed " << seed << " period " << sim.Period << " clock " << sim.Clock;

    for (int side : {kHomeSide, kAwaySide}) {
      qint32 lines[4];
      qint32 pairs[3];
      for (int l = 0; l < 4; ++l) lines[l] = LineTime(sim, side, l);
      for (int p = 0; p < 3; ++p) pairs[p] = PairTime(sim, side, p);
      std::ostringstream figures;
      figures << "seed " << seed << " side " << side << " lines " << lines[0] << " " << lines[1] << " " << lines[2]
              << " " << lines[3] << " pairs " << pairs[0] << " " << pairs[1] << " " << pairs[2];
      // Every second of the game is played by three forwards and two defencemen.
      EXPECT_EQ(lines[0] + lines[1] + lines[2] + lines[3], 3 * 3 * kPeriodSeconds) << figures.str();
      EXPECT_EQ(pairs[0] + pairs[1] + pairs[2], 2 * 3 * kPeriodSeconds) << figures.str();
      EXPECT_GT(lines[0], lines[1]) << figures.str();
      EXPECT_GT(lines[1], lines[2]) << figures.str();
      EXPECT_GT(lines[2], lines[3]) << figures.str();
      EXPECT_GT(pairs[0], pairs[1]) << figures.str();
      EXPECT_GT(pairs[1], pairs[2]) << figures.str();
      // Each unit ends within a tenth of its target (22, 19, 14, 5 and 25, 20, 15 minutes).
      for (int l = 0; l < 4; ++l) {
        const int target = sim.ForwardLineMinutes(side)[l] * 60 * 3;
        EXPECT_LE(std::abs(lines[l] - target), target / 10) << "line " << l << " " << figures.str();
      }
      for (int p = 0; p < 3; ++p) {
        const int target = sim.DefencePairMinutes(side)[p] * 60 * 2;
        EXPECT_LE(std::abs(pairs[p] - target), target / 10) << "pair " << p << " " << figures.str();
      }
    }
  }
}

TEST(EngineHarness, APowerPlayUnitStaysUntilAllItsForwardsAreSpent) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  // An away forward starts a penalty: five on four for the home side, every group changes.
  CPlayer* offender = g.away.forwards[0];
  offender->penaltyTimeLeft = 2 * 60 * 60;  // never ends here
  sim.RemoveFromIce(offender);
  sim.Strength = kHomeFiveOnFour;
  sim.lineChangeDue = 1;
  StubSteps steps(sim);
  steps.majorStoppage = true;
  steps.StartPeriod(0);

  std::string problems;
  int changes = 0;
  int earlyChanges = 0;
  int lateChanges = 0;
  bool first = true;
  while (sim.Clock > 0 && problems.empty()) {
    CPlayer* before[3];
    std::copy_n(sim.OnIcePlayers[kHomeSide], 3, before);
    int highest = kShiftEnergyFloor;
    for (const CPlayer* p : before) highest = std::max(highest, p ? p->shiftEnergy : kShiftEnergyFloor);
    steps.PreStep();
    problems = IceProblems(sim, 5, 4);
    const bool changed = !std::equal(before, before + 3, sim.OnIcePlayers[kHomeSide]);
    if (changed && !first) {
      ++changes;
      if (highest >= 0) ++earlyChanges;
      if (highest < -kStepSeconds) ++lateChanges;
    }
    first = false;
    // The away side kills with the forwards of one four-man unit and nobody at right wing.
    const int unit = sim.currentSpecialUnit[kAwaySide] - kFirstPenaltyKill4Unit;
    EXPECT_TRUE(unit >= 0 && unit < 3) << sim.currentSpecialUnit[kAwaySide];
    if (unit >= 0 && unit < 3) {
      EXPECT_EQ(sim.OnIcePlayers[kAwaySide][0], sim.PenaltyKillLines[kAwaySide][4 * unit]);
      EXPECT_EQ(sim.OnIcePlayers[kAwaySide][1], sim.PenaltyKillLines[kAwaySide][4 * unit + 1]);
    }
    EXPECT_FALSE(sim.IsOnIce(offender));
    steps.PostStep(steps.PlayStep());
  }
  ASSERT_EQ(problems, "") << "clock " << sim.Clock;
  EXPECT_EQ(earlyChanges, 0);
  EXPECT_EQ(lateChanges, 0);
  EXPECT_GE(changes, 10);
  // Home forwards played power-play time only.
  for (CPlayer* p : g.home.forwards) EXPECT_EQ(p->currentSkaterGameLine->evenStrengthTime, 0);
  qint32 pp = 0;
  for (CPlayer* p : g.home.forwards) pp += p->currentSkaterGameLine->powerPlayTime;
  EXPECT_EQ(pp, 3 * kPeriodSeconds);
}
