/*
 * Reads and edits one side's tactics directly in a running CSim, and derives power-play counts and
 * skater totals from a CGame. Settings travel as a flat TacticSettings array, and the index
 * arithmetic here maps each entry to its engine field. Setters run the shared tactic-edit rules
 * first and write to the engine only once those accept the value. A setter that returns false has
 * changed nothing in the engine.
 */
#include "sim/engine/livetactics.h"

#include <algorithm>
#include <iterator>

#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/teams/tacticedit.h"

namespace {

constexpr quint16 kPenaltyEvent = 3;
constexpr quint16 kOvertimePeriod = 4;
constexpr quint16 kCountedOvertimes = 6;

// Overtime penalties count only while the overtime number is below the limit: 5 counts, 6 does
// not.
bool CountsAsPowerPlay(const CGameEvent& e) {
  if (e.kind != kPenaltyEvent) return false;
  if (e.period >= 1 && e.period <= 3) return true;
  return e.period == kOvertimePeriod && e.overtime < kCountedOvertimes;
}

constexpr int kFirstIceTimeIndex = 5;
constexpr int kFirstUnitChoiceIndex = kSettingZoneEntry;
constexpr int kPosLW = 0, kPosC = 1, kPosRW = 2, kPosLD = 3, kPosRD = 4;

// The settings index of the side's special-team share i: per unit 4..12 the forwards' share, then
// the defencemen's, and the single shares of units 13 and 14.
int ShareSettingsIndex(int share) {
  // With units 4..12 there are nine pairs, so shares 0..17 alternate forwards and defence. Share 5
  // is unit 6's defence; share 19 is unit 14.
  const int pairs = kFirstFourOnFourUnit - kFirstPowerPlay4Unit;
  if (share >= 2 * pairs) return TacticForwardsIceTimeIndex(kFirstFourOnFourUnit + share - 2 * pairs);
  const int unit = kFirstPowerPlay4Unit + share / 2;
  return share % 2 == 0 ? TacticForwardsIceTimeIndex(unit) : TacticDefenceIceTimeIndex(unit);
}

// The engine's target behind ice-time settings index 5..32; null for any other index.
qint16* IceTimeTarget(CSim& sim, int side, int index) {
  const int offset = index - kFirstIceTimeIndex;
  if (offset < 0) return nullptr;
  // Pair targets directly follow the line targets in engine memory, so one offset spans both.
  if (offset < kForwardLineTargets + kDefencePairTargets) return sim.ForwardLineMinutes(side) + offset;
  for (int share = 0; share < kSpecialTeamShares; ++share)
    if (ShareSettingsIndex(share) == index) return sim.SpecialTeamShares(side) + share;
  return nullptr;
}

}  // namespace

// Each counted penalty gives one power play to the opponent of the penalised team.
GamePowerPlays CountGamePowerPlays(const CGame& game) {
  GamePowerPlays plays;
  for (const CGameEvent* e : game.events) {
    if (!e || !CountsAsPowerPlay(*e)) continue;
    if (e->team == game.homeTeam)
      ++plays.away;
    else
      ++plays.home;
  }
  return plays;
}

CSkaterGameLine SumCurrentSkaterLines(const CGame& game, int teamId) {
  CSkaterGameLine sum;
  for (const CPlayer* p : game.dressedPlayers)
    if (p && p->team == teamId && p->currentSkaterGameLine) sum.Add(*p->currentSkaterGameLine);
  return sum;
}

void ReadLiveTactics(CSim& engine, int side, TacticSettings& settings) {
  // Zeroing first means an invalid side, or an index without a target, reads as 0.
  std::fill(std::begin(settings), std::end(settings), quint16(0));
  if (!IsSide(side)) return;
  // Negative engine values become 0; a bare cast would turn -1 into 65535.
  const auto stored = [](qint16 value) { return quint16(std::max<qint16>(value, 0)); };
  settings[kSettingShotTargeting] = stored(engine.ShotTargeting(side));
  settings[kSettingPullGoalieDownOne] = stored(engine.PullGoalieSeconds(side)[0]);
  settings[kSettingPullGoalieDownTwo] = stored(engine.PullGoalieSeconds(side)[1]);
  for (int index = kFirstIceTimeIndex; index < kFirstUnitChoiceIndex; ++index)
    if (const qint16* target = IceTimeTarget(engine, side, index)) settings[index] = stored(*target);
  // Unit choices are stored setting by setting, one entry per unit, so the quotient selects the
  // setting and the remainder the unit. LineTacticSetting must keep the same order.
  for (int index = kFirstUnitChoiceIndex; index < kTacticSettingCount; ++index) {
    const int offset = index - kFirstUnitChoiceIndex;
    settings[index] = stored(
        engine.LineTactic(side, static_cast<LineTacticSetting>(offset / kTacticUnitCount), offset % kTacticUnitCount));
  }
}

bool SetLiveTacticChoice(CSim& sim, int side, int index, int item) {
  TacticSettings check = {};
  // The scratch array only serves to validate index and item. The offset below relies on every
  // other accepted index being a unit choice.
  if (!IsSide(side) || !SetTacticChoice(check, index, item)) return false;
  if (index == kSettingShotTargeting) {
    sim.ShotTargeting(side) = qint16(item);
    return true;
  }
  const int offset = index - kFirstUnitChoiceIndex;
  sim.LineTactic(side, static_cast<LineTacticSetting>(offset / kTacticUnitCount), offset % kTacticUnitCount) =
      qint16(item);
  return true;
}

bool SetLivePullGoalie(CSim& sim, int side, bool downByTwo, int item) {
  const int seconds = PullGoalieChoiceSeconds(downByTwo, item);
  if (!IsSide(side) || seconds < 0) return false;
  sim.PullGoalieSeconds(side)[downByTwo ? 1 : 0] = qint16(seconds);
  return true;
}

bool SetLiveIceTime(CSim& sim, int side, int index, int value, int gameMinutes) {
  int first = 0, count = 0;
  if (!IsSide(side) || !TacticIceTimeGroup(index, first, count)) return false;
  // The edit runs on a copy holding all current targets, so a refused value leaves the engine as
  // it was.
  TacticSettings targets = {};
  ReadLiveTactics(sim, side, targets);
  if (!SetTacticIceTime(targets, index, value, gameMinutes)) return false;
  // The whole group is written back, carrying over any change the edit made to its other members.
  // Each member needs an engine target, as the pointer is not checked.
  for (int member = first; member < first + count; ++member)
    *IceTimeTarget(sim, side, member) = qint16(targets[member]);
  return true;
}

// Returns the engine's own rows, so edits apply at once. An invalid side yields the home table, so
// writers must check the side first.
ZoneTable& LiveZoneTable(CSim& sim, int side) {
  static_assert(sizeof(ZoneRows) * kZoneSituations == sizeof(ZoneTable), "a side's situations form one zone table");
  return *reinterpret_cast<ZoneTable*>(&sim.ZoneAssignments(IsSide(side) ? side : kHomeSide, 0));
}

bool SetLiveZoneAssignment(CSim& sim, int side, int situation, int puckZone, int position, int targetZone) {
  return IsSide(side) && SetZoneAssignment(LiveZoneTable(sim, side), situation, puckZone, position, targetZone);
}

// Null means an invalid request, a position the unit doesn't use, or an open slot.
CPlayer* LiveUnitPlayer(const CSim& sim, int side, int unit, int position) {
  if (!IsSide(side) || !IsValidTacticUnit(unit) || position < kPosLW || position > kPosRD) return nullptr;
  if (unit < kFirstPowerPlay4Unit) {
    if (position <= kPosRW) return sim.ForwardLines[side][3 * unit + position];
    return sim.DefenceLines[side][2 * unit + position - kPosLD];
  }
  if (unit < kFirstPenaltyKill4Unit) {
    // Both power-play lists hold two units of five, hence the remainder: unit 7 at centre is entry
    // 5 * 1 + 1 = 6.
    const int entry = 5 * ((unit - kFirstPowerPlay4Unit) % 2) + position;
    return unit < kFirstPowerPlay3Unit ? sim.PowerPlayLines[side][entry] : sim.PowerPlay4Lines[side][entry];
  }
  if (unit >= kFirstPenaltyKill3Unit && unit < kFirstFourOnFourUnit) {
    if (position == kPosC || position == kPosRW) return nullptr;
    // Three-man units store LW, LD, RD as 0, 1, 2, so the second unit's RD is entry 5.
    const int entry = 3 * (unit - kFirstPenaltyKill3Unit) + (position == kPosLW ? 0 : position - 2);
    return sim.PenaltyKill3Lines[side][entry];
  }
  if (position == kPosRW) return nullptr;
  const bool kill = unit < kFirstPenaltyKill3Unit;
  // Without a right wing, the defence moves down one: LD is 2 and RD is 3 within each four.
  const int entry = 4 * (unit - (kill ? kFirstPenaltyKill4Unit : kFirstFourOnFourUnit)) +
                    (position <= kPosC ? position : position - 1);
  return kill ? sim.PenaltyKillLines[side][entry] : sim.FourOnFourLines[side][entry];
}
