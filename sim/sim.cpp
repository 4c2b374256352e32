/*
 * Puts the simulation object into its starting state, once at construction and again when
 * ResetWorld empties the world, and defines the globals that go with it. Both paths share
 * ResetLineTactics and ResetLineLists, so a default changed there holds for a new object and for a
 * reset one. The constructor alone gives ZoneCounters its length; ResetWorld only overwrites the
 * entries. The two zone tables are global, outlive any one object and are not touched by the
 * reset.
 */
#include "sim/sim.h"

#include <algorithm>

#include "world/records/database/worldfile.h"

CSim* g_CSim = nullptr;

QList<qint32> ZoneTableA;
QStringList g_PlayByPlayLog;
QList<qint32> ZoneTableB;

namespace {
template <class T>
void FillSides(QList<QList<T>>& list, int slotCount, T value) {
  QList<T> entry;
  for (int i = 0; i < slotCount; ++i) entry.append(value);
  list.clear();
  for (int side = 0; side < kSides; ++side) list.append(entry);
}

// N is deduced from the array, so each table is cleared to its own length. Only the pointers are
// dropped; no player is deleted.
template <int N>
void ClearSides(CPlayer* (&table)[kSides][N]) {
  for (auto& side : table) std::fill_n(side, N, nullptr);
}

// The tables hold one entry per rink zone; a second construction leaves them as they are.
void EnsureZoneTable(QList<qint32>& table) {
  while (table.size() < kRinkZones) table.append(0);
}
}  // namespace

bool CSim::verifyGoalieRestores = false;
qint64 CSim::goalieRestoreMisses = 0;
bool CSim::verifyHeldRatings = false;
qint64 CSim::heldRatingMisses = 0;
qint64 CSim::heldRatingChecks = 0;

CSim::CSim() {
  // The first simulation object created holds the world state.
  if (!g_WorldState) g_WorldState = this;
  EnsureZoneTable(ZoneTableA);
  EnsureZoneTable(ZoneTableB);
  ResetLineTactics();
  ResetLineLists();
  for (int i = 0; i < kZoneCounters; ++i) ZoneCounters.append(0);
}

CSim::~CSim() {
  // The check matters when a second object goes away: it must not clear the pointer to the first.
  if (g_WorldState == this) g_WorldState = nullptr;
  if (g_TextGameState == this) g_TextGameState = nullptr;
}

// The offset is the one LineTactic computes: side, then setting, then unit slot. A setting gets
// the same default in all its slots on both sides.
void CSim::ResetLineTactics() {
  for (int side = 0; side < kSides; ++side)
    for (int setting = 0; setting < kLineTacticSettings; ++setting)
      std::fill_n(LineTactics + (side * kLineTacticSettings + setting) * kLineTacticSlots, kLineTacticSlots,
                  kLineTacticDefaults[setting]);
}

void CSim::ResetLineLists() {
  FillSides<qint32>(OnIce, kOnIceSlots, 0);
  ClearSides(ForwardLines);
  ClearSides(DefenceLines);
  ClearSides(PowerPlayLines);
  ClearSides(PowerPlay4Lines);
  ClearSides(PenaltyKillLines);
  ClearSides(PenaltyKill3Lines);
  ClearSides(FourOnFourLines);
  ClearSides(ExtraAttackers);
  // The type is spelled out because nullptr alone would deduce a different T than the list does.
  FillSides<CPlayer*>(ShootoutShooters, kShootoutShooters, nullptr);
}

void CSim::ResetWorld() {
  ResetWorldState();
  liveGameOpen = false;  // its game goes with the world
  HomeGameplanId = -1;
  AwayGameplanId = -1;

  // Match working values with a reset value.
  Strength = 0;
  winningGoalie = losingGoalie = tiedHomeGoalie = tiedAwayGoalie = overtimeLosingGoalie = nullptr;
  homeShootoutGoals = awayShootoutGoals = homeShootoutShots = awayShootoutShots = 0;
  homeShootsNext = 1;
  overtimeSkaters = 0;
  overtimeCount = 0;
  lineChangeDue = 0;
  homeActivePenalties = awayActivePenalties = homeActiveMajors = awayActiveMajors = 0;
  homeGoalieGoalsThisPeriod = homeGoalieEarlyGoals = homeGoalieLateGoals = 0;
  awayGoalieGoalsThisPeriod = awayGoalieEarlyGoals = awayGoalieLateGoals = 0;
  // -1 stands for no shot situation, since 0 is a kind DrawShotSituation can give.
  shotKind = -1;
  shotOnGoalThisStep = 0;
  endHomePenalty = endAwayPenalty = homeNetEmpty = awayNetEmpty = 0;
  homePullPending = awayPullPending = replaceHomeGoalie = replaceAwayGoalie = 0;
  reboundState = 0;
  for (int side = 0; side < kSides; ++side) {
    currentOffLine[side] = 0;
    // Pair codes start at 15; 0 would name a forward line.
    currentDefPair[side] = kFirstPairUnit;
    currentSpecialUnit[side] = -1;
  }
  homeForwardsChangeDue = homeDefenceChangeDue = awayForwardsChangeDue = awayDefenceChangeDue = 0;
  // Zone 11 is band (11 - 1) / 3 = 3 and lane (11 - 1) % 3 = 1, the middle lane.
  PreviousPuckZone = 11;
  puckSideAtStepStart = 1;
  previousEventCode = -1;
  shotTargetingHome = shotTargetingAway = 0;
  tacticSetting1[0] = tacticSetting1[1] = 5;
  homePullGoalieSeconds[0] = awayPullGoalieSeconds[0] = 60;
  homePullGoalieSeconds[1] = awayPullGoalieSeconds[1] = 90;
  std::fill_n(IcetimeShares, 16, qint16(0));
  ResetLineTactics();
  puckSide = 1;
  loosePuck = 0;
  // Filled in place, so the list keeps its length.
  std::fill(ZoneCounters.begin(), ZoneCounters.end(), 0);
  Clock = PeriodLength = EventSeconds = 0;
  eventState[0] = 2;
  eventState[1] = eventState[2] = 0;
  lastPasser = secondLastPasser = homeFaceoffTaker = awayFaceoffTaker = nullptr;
  std::fill_n(shootoutMarkers, 6, qint16(99));
  penaltyCalled = shootoutPlayed = 0;
  ResetLineLists();

  // Tables a load appends to start empty in the next world.
  ClearAppendedWorldTables();
}
