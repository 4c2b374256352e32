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

// Whether he is in a slot of his side; the six compared unrolled.
bool OnOwnSide(const CSim& sim, const CPlayer* p) {
  const CPlayer* const* ice = sim.OnIcePlayers[SideOfPlayer(p)];
  bool onIce = false;
#pragma GCC unroll 6
  for (int slot = 0; slot < kOnIceSlots; ++slot) onIce |= ice[slot] == p;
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
  auto* mark = i >= 0 && static_cast<size_t>(i) < sim.benchMarks.size() ? sim.benchMarks.data() + i : nullptr;
  return mark && mark->player == p ? mark : nullptr;
}

// The seated skater's shift energy cap, read again after a caller may have moved it.
qint32 CapOf(const CPlayer& player, const CSim::BenchMark& mark) {
  return mark.cap != CSim::kCapToRead ? mark.cap : player.ShiftEnergyCapNow();
}

// A seated skater's shift energy with what the bench owes him, his cap read anew; out of line, so
// that reading another's saves no registers.
Q_NEVER_INLINE qint32 OwedShiftEnergyByCapNow(const CSim& sim, const CPlayer& player, const CSim::BenchMark& mark) {
  return std::min(player.shiftEnergy + (sim.benchEnergy - mark.energy), player.ShiftEnergyCapNow());
}

// What the bench owes the skater of a seated mark, paid; the mark then holds the sums of now.
void PayBenchMark(CSim& sim, CPlayer* player, CSim::BenchMark& mark) {
  if (mark.steps != sim.benchSteps) {
    const qint32 seconds = sim.benchSeconds - mark.seconds;
    if (sim.Game && !player->currentSkaterSeasonLine && sim.gameKeepsSeasonLines)
      player->AddSkaterGameTimes(*sim.Game, 0, 0, 0, seconds);
    else if (player->currentSkaterGameLine)
      player->currentSkaterGameLine->offIceTime += seconds;
    // CPlayer::RestoreShiftEnergy by the sum, up to the cap he had all along.
    player->shiftEnergy = std::min(player->shiftEnergy + (sim.benchEnergy - mark.energy), CapOf(*player, mark));
  }
  mark.seconds = sim.benchSeconds;
  mark.energy = sim.benchEnergy;
  mark.steps = sim.benchSteps;
}

// Every seated skater paid; with `capsMayMove` their caps are left to be read again.
void PayWholeBench(CSim& sim, bool capsMayMove) {
  for (int i = 0; static_cast<size_t>(i) < sim.benchMarks.size() && i < sim.savedRatingPlayers.size(); ++i) {
    if (!sim.benchMarks[i].seated) continue;
    CPlayer* p = sim.savedRatingPlayers.at(i);
    CSim::BenchMark* mark = MarkOf(sim, p);
    if (!mark || !mark->seated) continue;
    PayBenchMark(sim, p, *mark);
    if (capsMayMove) mark->cap = CSim::kCapToRead;
  }
  sim.benchCapsToRead |= capsMayMove;
}

// The caps left to be read, read: nobody moved them since without paying first.
Q_NEVER_INLINE void ReadBenchCaps(CSim& sim) {
  for (CSim::BenchMark& mark : sim.benchMarks)
    if (mark.cap == CSim::kCapToRead && mark.player) mark.cap = mark.player->ShiftEnergyCapNow();
  sim.benchCapsToRead = false;
}

// ChargeBench once the ice changed or the recovery is negative; `unchanged`: IceUnchanged of now.
Q_NEVER_INLINE void ChargeBenchAfterChange(CSim& sim, int seconds, int recovery, bool unchanged) {
  // Only a slot whose skater changed can hold someone who sat down or came back: a skater of the
  // side who stays in his slot is on the ice and unseated since the last post-step. Those who sat
  // down are off the ice and those who came back on it, so one walk serves both.
  for (int side = 0; side < kSides && !unchanged; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* before = sim.benchSnapshot[side][slot];
      CPlayer* now = sim.OnIcePlayers[side][slot];
      if (before == now && (!now || SideOfPlayer(now) == side)) continue;
      // Sat down since the last post-step: owed from this one on.
      if (before && (before != now || SideOfPlayer(before) != side) && before->IsSkater() && !OnOwnSide(sim, before))
        if (CSim::BenchMark* mark = MarkOf(sim, before); mark && !mark->seated) {
          mark->seconds = sim.benchSeconds;
          mark->energy = sim.benchEnergy;
          mark->steps = sim.benchSteps;
          mark->cap = before->ShiftEnergyCapNow();
          mark->seated = true;
        }
      // Back on the ice: paid up to the last post-step.
      if (now && now != before && SideOfPlayer(now) == side)
        if (CSim::BenchMark* mark = MarkOf(sim, now); mark && mark->seated) {
          PayBenchMark(sim, now, *mark);
          mark->seated = false;
        }
    }
  const bool summable = recovery >= 0;
  if (!summable) PayWholeBench(sim, false);
  sim.benchSeconds += seconds;
  sim.benchEnergy += recovery;
  ++sim.benchSteps;
  if (!summable) PayWholeBench(sim, false);
  if (!unchanged)
    std::copy(&sim.OnIcePlayers[0][0], &sim.OnIcePlayers[0][0] + kSides * kOnIceSlots, &sim.benchSnapshot[0][0]);
}

// Every skater on the ice is paid what the bench owes him. A skater of the side in the slot the
// last post-step found him in is unseated: only the other slots are settled.
Q_NEVER_INLINE void SettleIce(CSim& sim) {
  for (int side = 0; side < kSides; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* p = sim.OnIcePlayers[side][slot];
      if (!p || (p == sim.benchSnapshot[side][slot] && SideOfPlayer(p) == side)) continue;
      if (CSim::BenchMark* mark = MarkOf(sim, p); mark && mark->seated) PayBenchMark(sim, p, *mark);
    }
}

}  // namespace

void CSim::ResetBenchClock() {
  benchMarks.assign(savedRatingPlayers.size(), BenchMark());
  for (size_t i = 0; i < benchMarks.size(); ++i) benchMarks[i].player = savedRatingPlayers.at(static_cast<int>(i));
  benchSeconds = benchEnergy = benchSteps = 0;
  benchClockRunning = benchCapsToRead = false;
  std::fill(&benchSnapshot[0][0], &benchSnapshot[0][0] + kSides * kOnIceSlots, nullptr);
  clockedPlayers.clear();
}

void CSim::SettleBench(CPlayer* player) {
  BenchMark* mark = MarkOf(*this, player);
  if (!mark || !mark->seated) return;
  PayBenchMark(*this, player, *mark);
  mark->cap = kCapToRead;
  benchCapsToRead = true;
}

void CSim::SettleWholeBench() { PayWholeBench(*this, true); }

qint32 CSim::ShiftEnergyOf(const CPlayer* player) const {
  const BenchMark* mark = MarkOf(*this, player);
  if (!mark || !mark->seated || mark->steps == benchSteps) return player->shiftEnergy;
  if (Q_UNLIKELY(mark->cap == kCapToRead)) return OwedShiftEnergyByCapNow(*this, *player, *mark);
  return std::min(player->shiftEnergy + (benchEnergy - mark->energy), mark->cap);
}

void CSim::StartBenchClock() {
  // The game's first charge was paid in place: from now on every skater off the ice is seated.
  for (int i = 0; static_cast<size_t>(i) < benchMarks.size() && i < savedRatingPlayers.size(); ++i) {
    CPlayer* p = savedRatingPlayers.at(i);
    const bool seated = p && p->IsSkater() && !OnOwnSide(*this, p);
    benchMarks[i] =
        BenchMark{benchSeconds, benchEnergy, benchSteps, seated ? p->ShiftEnergyCapNow() : kCapToRead, seated, p};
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
  if (Q_UNLIKELY(benchCapsToRead)) ReadBenchCaps(*this);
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
