// Bench time and recovery charged lazily, and the list of running penalty clocks.
//
// Every post-step gives each dressed skater off the ice the step's seconds of bench time and
// raises his shift energy by the step's recovery up to his cap. His cap does not move while he
// sits (his game energy and stamina only change on the ice), so the repeated raise up to the cap
// is one raise by the sum: the sums run here, and each seated skater keeps the sums of the moment
// he sat down. A negative recovery would break that sum; it settles everyone around the step.
#include <algorithm>

#include "sim/sim.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/samepointers.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
int SideOfPlayer(const CPlayer* p) { return p->gameSide == kHomeSide ? kHomeSide : kAwaySide; }

bool OnOwnSide(const CSim& sim, const CPlayer* p) {
  bool onIce = false;
  for (const CPlayer* q : sim.OnIcePlayers[SideOfPlayer(p)]) onIce |= q == p;
  return onIce;
}

// Whether the ice is as the last post-step left it: then nobody sat down or came back since.
bool IceUnchanged(const CSim& sim) {
  return SamePointers<kSides * kOnIceSlots>(&sim.OnIcePlayers[0][0], &sim.benchSnapshot[0][0]);
}

// The mark of a saved entry's player; null for anyone else. The marks name their players, so one
// list is read.
template <typename Sim>
auto* MarkOf(Sim& sim, const CPlayer* p) {
  const int i = p ? p->savedRatingsIndex : -1;
  auto* mark = i >= 0 && i < sim.benchMarks.size() ? sim.benchMarks.data() + i : nullptr;
  return mark && mark->player == p ? mark : nullptr;
}

// ChargeBench once the ice changed or the recovery is negative; `unchanged`: IceUnchanged of now.
Q_NEVER_INLINE void ChargeBenchAfterChange(CSim& sim, int seconds, int recovery, bool unchanged) {
  // Only a slot whose skater changed can hold someone who sat down or came back: a skater of the
  // side who stays in his slot is on the ice and unseated since the last post-step.
  // Sat down since the last post-step: owed from this one on.
  for (int side = 0; side < kSides && !unchanged; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      const CPlayer* p = sim.benchSnapshot[side][slot];
      if (!p || (p == sim.OnIcePlayers[side][slot] && SideOfPlayer(p) == side)) continue;
      CSim::BenchMark* mark = p->IsSkater() && !OnOwnSide(sim, p) ? MarkOf(sim, p) : nullptr;
      if (!mark || mark->seated) continue;
      *mark = CSim::BenchMark{sim.benchSeconds, sim.benchEnergy, sim.benchSteps, true, p};
    }
  // Back on the ice: paid up to the last post-step.
  for (int side = 0; side < kSides && !unchanged; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* p = sim.OnIcePlayers[side][slot];
      if (!p || p == sim.benchSnapshot[side][slot] || SideOfPlayer(p) != side) continue;
      CSim::BenchMark* mark = MarkOf(sim, p);
      if (!mark || !mark->seated) continue;
      sim.SettleBench(p);
      mark->seated = false;
    }
  const bool summable = recovery >= 0;
  if (!summable) sim.SettleWholeBench();
  sim.benchSeconds += seconds;
  sim.benchEnergy += recovery;
  ++sim.benchSteps;
  if (!summable) sim.SettleWholeBench();
  if (!unchanged)
    std::copy(&sim.OnIcePlayers[0][0], &sim.OnIcePlayers[0][0] + kSides * kOnIceSlots, &sim.benchSnapshot[0][0]);
}

// Every skater on the ice is paid what the bench owes him. A skater of the side in the slot the
// last post-step found him in is unseated: only the other slots are settled.
Q_NEVER_INLINE void SettleIce(CSim& sim) {
  for (int side = 0; side < kSides; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* p = sim.OnIcePlayers[side][slot];
      if (p && (p != sim.benchSnapshot[side][slot] || SideOfPlayer(p) != side)) sim.SettleBench(p);
    }
}

// A seated skater's shift energy with what the bench owes him; out of line, so that reading an
// unseated skater's saves no registers.
Q_NEVER_INLINE qint32 OwedShiftEnergy(const CSim& sim, const CPlayer& player, const CSim::BenchMark& mark) {
  return std::min(player.shiftEnergy + (sim.benchEnergy - mark.energy), player.ShiftEnergyCapNow());
}
}  // namespace

void CSim::ResetBenchClock() {
  benchMarks.fill(BenchMark(), savedRatingPlayers.size());
  for (int i = 0; i < benchMarks.size(); ++i) benchMarks[i].player = savedRatingPlayers.at(i);
  benchSeconds = benchEnergy = benchSteps = 0;
  benchClockRunning = false;
  std::fill(&benchSnapshot[0][0], &benchSnapshot[0][0] + kSides * kOnIceSlots, nullptr);
  clockedPlayers.clear();
}

void CSim::SettleBench(CPlayer* player) {
  BenchMark* mark = MarkOf(*this, player);
  if (!mark || !mark->seated) return;
  if (mark->steps != benchSteps) {
    const qint32 seconds = benchSeconds - mark->seconds;
    if (Game && !player->currentSkaterSeasonLine && gameKeepsSeasonLines)
      player->AddSkaterGameTimes(*Game, 0, 0, 0, seconds);
    else if (player->currentSkaterGameLine)
      player->currentSkaterGameLine->offIceTime += seconds;
    player->RestoreShiftEnergy(benchEnergy - mark->energy, false);
  }
  mark->seconds = benchSeconds;
  mark->energy = benchEnergy;
  mark->steps = benchSteps;
}

void CSim::SettleWholeBench() {
  for (int i = 0; i < benchMarks.size() && i < savedRatingPlayers.size(); ++i)
    if (benchMarks.at(i).seated) SettleBench(savedRatingPlayers.at(i));
}

qint32 CSim::ShiftEnergyOf(const CPlayer* player) const {
  const BenchMark* mark = MarkOf(*this, player);
  if (!mark || !mark->seated || mark->steps == benchSteps) return player->shiftEnergy;
  return OwedShiftEnergy(*this, *player, *mark);
}

void CSim::StartBenchClock() {
  // The game's first charge was paid in place: from now on every skater off the ice is seated.
  for (int i = 0; i < benchMarks.size() && i < savedRatingPlayers.size(); ++i) {
    CPlayer* p = savedRatingPlayers.at(i);
    benchMarks[i] = BenchMark{benchSeconds, benchEnergy, benchSteps, p && p->IsSkater() && !OnOwnSide(*this, p), p};
    if (p && (p->penaltyTimeLeft > 0 || p->misconductTimeLeft >= 0)) WatchPenaltyClock(p);
  }
  benchClockRunning = true;
  std::copy(&OnIcePlayers[0][0], &OnIcePlayers[0][0] + kSides * kOnIceSlots, &benchSnapshot[0][0]);
}

void CSim::SettleSentOut() {
  if (!benchClockRunning || IceUnchanged(*this)) return;
  SettleIce(*this);
}

void CSim::ChargeBench(int seconds, int recovery) {
  // The common step: nobody sat down or came back, and the recovery adds to the sums.
  const bool unchanged = IceUnchanged(*this);
  if (recovery >= 0 && unchanged) {
    benchSeconds += seconds;
    benchEnergy += recovery;
    ++benchSteps;
    benchFoundIceSame = true;
    return;
  }
  benchFoundIceSame = false;
  ChargeBenchAfterChange(*this, seconds, recovery, unchanged);
}

void CSim::WatchPenaltyClock(CPlayer* player) {
  if (player && !clockedPlayers.contains(player)) clockedPlayers.append(player);
}
