// The post-step: energies, ice time and penalty clocks after each play.
#include <algorithm>
#include <cstring>
#include <utility>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/samepointers.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
// Penalty kinds of the league's types.
constexpr quint16 kKindMinor = 0, kKindMajor = 1, kKindFighting = 4, kKindDoubleMinor = 5;

constexpr qint32 kNoPenalty = -1;
constexpr qint32 kNoPlayer = -1;
// A misconduct just given: the player sits until the penalty a teammate serves for him ends.
constexpr qint32 kMisconductHeld = 9999;
constexpr qint32 kMisconductSeconds = 600;
// A double minor's second half: a goal against ends the first half only.
constexpr qint32 kDoubleMinorHalf = 120;

constexpr int kStoppageRest = 10;         // energy every skater gains when play stops
constexpr int kPenaltyStoppageRest = 20;  // when a penalty or fight was called in the step
constexpr qint32 kLowestShiftEnergy = -90;

// Injury draw: a step has 100 chances in 950 to draw one.
constexpr int kInjuryDrawRange = 950;
constexpr int kInjuryDrawChances = 100;
constexpr double kGoalieInjuryShare = 0.07;
constexpr double kDefenceInjuryShare = 0.33;
constexpr quint16 kPlayOnReduction = 20;  // percent of fitness a day-to-day injury may cost to stay on
constexpr double kIncomingGoalieScore = 50.0;
constexpr int kFilledForwardSlotsForInjury = 9;

// The position a skater plays in on-ice slots 0..4.
constexpr int kSlotPosition[kSlotExtra] = {kPositionLeftWing, kPositionCentre, kPositionRightWing, kPositionLeftDefence,
                                           kPositionRightDefence};

bool RegularSeason(const CSim& sim) { return sim.Game && sim.Game->type == CGame::kRegularSeason; }

void Bump(quint16& counter) { counter = static_cast<quint16>(counter + 1); }

// One more power-play opportunity for `powerPlay` and one more time short-handed for `shortHanded`.
void CountPowerPlay(CTeam* powerPlay, CTeam* shortHanded) {
  if (powerPlay) Bump(powerPlay->seasonLine.Counter(kStatPowerPlayChances));
  if (shortHanded) Bump(shortHanded->seasonLine.Counter(kStatTimesShortHanded));
}

CTeam* TeamOf(const CSim& sim, const CPlayer* p) { return p->gameSide == kHomeSide ? sim.HomeTeam : sim.AwayTeam; }

int SideOfPlayer(const CPlayer* p) { return p->gameSide == kHomeSide ? kHomeSide : kAwaySide; }

bool HomePowerPlay(int strength) { return strength == kHomeFiveOnFour || strength == kHomeFiveOnThree; }
bool AwayPowerPlay(int strength) { return strength == kAwayFiveOnFour || strength == kAwayFiveOnThree; }

// The dressed player of the game with that id; null when there is none.
CPlayer* DressedPlayer(const CGame* game, qint32 id) {
  if (!game || id < 0) return nullptr;
  const QList<CPlayer*>& dressed = game->dressedPlayers;
  // The player with that id, found at the place of his saved entry, is the one the walk finds:
  // ids are unique.
  if (CPlayer* p = GetPlayerByIndex(id)) {
    const int i = p->savedRatingsIndex;
    if (p->id == id && i >= 0 && i < dressed.size() && dressed.at(i) == p) return p;
  }
  for (CPlayer* p : dressed)
    if (p && p->id == id) return p;
  return nullptr;
}

// The league's penalty type at `index`; null for an index outside the list.
const CPenaltyType* PenaltyTypeAt(const CLeague* league, qint32 index) {
  if (!league || index < 0 || index >= league->penaltyTypes.size()) return nullptr;
  return league->penaltyTypes.at(index);
}

bool IsOnOwnSide(const CSim& sim, const CPlayer* p) {
  // Every slot is compared, without a branch per slot.
  bool onIce = false;
  for (const CPlayer* q : sim.OnIcePlayers[SideOfPlayer(p)]) onIce |= q == p;
  return onIce;
}

// CPlayer::AddSkaterGameTimes with its common path in place: once the game's season line is
// open (or the game keeps none), the times go straight onto the lines; the game's first credit
// opens the season line through the full call.
inline void CreditSkaterTimes(CPlayer* p, const CGame& game, bool keepsSeasonLines, qint32 evenStrength,
                              qint32 powerPlay, qint32 shortHanded, qint32 offIce) {
  if (!p->currentSkaterSeasonLine && keepsSeasonLines) {
    p->AddSkaterGameTimes(game, evenStrength, powerPlay, shortHanded, offIce);
    return;
  }
  if (p->currentSkaterSeasonLine && keepsSeasonLines && (evenStrength != 0 || powerPlay != 0 || shortHanded != 0)) {
    p->currentSkaterSeasonLine->evenStrengthTime += evenStrength;
    p->currentSkaterSeasonLine->powerPlayTime += powerPlay;
    p->currentSkaterSeasonLine->shortHandedTime += shortHanded;
  }
  if (CSkaterGameLine* line = p->currentSkaterGameLine) {
    line->evenStrengthTime += evenStrength;
    line->powerPlayTime += powerPlay;
    line->shortHandedTime += shortHanded;
    line->offIceTime += offIce;
  }
}

// Whether the player sits out a started double minor.
bool ServesDoubleMinor(const CSim& sim, const CPlayer* p) {
  for (const PenaltyEntry& entry : sim.penaltyList[SideOfPlayer(p)]) {
    if (entry[kPenaltyStarted] != 1 || entry[kPenaltyServer] != p->id) continue;
    const CPenaltyType* type = PenaltyTypeAt(sim.League, entry[kPenaltyType]);
    if (type && type->situation == kKindDoubleMinor) return true;
  }
  return false;
}

// One player's penalty clocks; a misconduct that runs out is marked in `returning` (per side)
// for the line rebuild at the end of the step.
inline void RunPenaltyClock(CSim& sim, CPlayer* p, bool regularSeason, bool returning[kSides]) {
  // Neither clock runs: nothing to count down (the common case).
  if (p->penaltyTimeLeft <= 0 && (p->misconductTimeLeft == kNoPenalty || p->misconductTimeLeft == kMisconductHeld))
    return;
  const int seconds = sim.EventSeconds;
  // The second half of a double minor begins: a new power play for the other side. A major's
  // clock passing two minutes starts nothing.
  if (regularSeason && p->penaltyTimeLeft > kDoubleMinorHalf && p->penaltyTimeLeft - seconds <= kDoubleMinorHalf &&
      ServesDoubleMinor(sim, p)) {
    if (p->gameSide == kHomeSide && AwayPowerPlay(sim.Strength))
      CountPowerPlay(sim.AwayTeam, sim.HomeTeam);
    else if (p->gameSide != kHomeSide && HomePowerPlay(sim.Strength))
      CountPowerPlay(sim.HomeTeam, sim.AwayTeam);
  }
  if (p->penaltyTimeLeft > 0) p->penaltyTimeLeft = p->penaltyTimeLeft < seconds ? 0 : p->penaltyTimeLeft - seconds;
  // A held misconduct waits for the teammate's penalty to end (which starts its ten minutes).
  if (p->misconductTimeLeft != kNoPenalty && p->misconductTimeLeft != kMisconductHeld)
    p->misconductTimeLeft = p->misconductTimeLeft < seconds ? 0 : p->misconductTimeLeft - seconds;
  if (p->misconductTimeLeft == 0) {
    p->misconductTimeLeft = kNoPenalty;
    returning[SideOfPlayer(p)] = true;
  }
}

// The penalty clocks of every dressed player, then the bench time and recovery of the skaters off
// the ice and the rest every skater gets at a stoppage, in one walk: each player's clocks and
// energies are his own, so the order of the two charges does not matter.
void ChargeDressedPlayers(CSim& sim, bool returning[kSides]) {
  const bool regularSeason = RegularSeason(sim);
  const bool stoppage = sim.restartKind == kRestartFaceoff;
  const int rest = sim.penaltyCalled ? kPenaltyStoppageRest : kStoppageRest;
  const int seconds = sim.EventSeconds;
  const bool keepsSeasonLines = sim.gameKeepsSeasonLines;
  for (CPlayer* p : qAsConst(sim.Game->dressedPlayers)) {
    if (!p) continue;
    RunPenaltyClock(sim, p, regularSeason, returning);
    if (!p->IsSkater()) continue;
    if (!IsOnOwnSide(sim, p)) {
      CreditSkaterTimes(p, *sim.Game, keepsSeasonLines, 0, 0, 0, seconds);
      // The bench recovery and the stoppage's rest as one raise: both stop at the same cap.
      p->RestoreShiftEnergy(stoppage ? seconds + rest : seconds, false);
    } else if (stoppage) {
      p->RestoreShiftEnergy(rest, false);
    }
  }
}

bool ClockRuns(const CPlayer* p) {
  return p->penaltyTimeLeft > 0 || (p->misconductTimeLeft != kNoPenalty && p->misconductTimeLeft != kMisconductHeld);
}

// Whether the player is one of the game's saved entries, that is one of its dressed players.
bool IsDressedEntry(const CSim& sim, const CPlayer* p) {
  const int i = p->savedRatingsIndex;
  return i >= 0 && i < sim.savedRatingPlayers.size() && sim.savedRatingPlayers.at(i) == p;
}

// The lazy form of ChargeDressedPlayers once the bench clock runs: the watched penalty clocks,
// the bench charge by sums, and the stoppage's rest of the skaters on the ice.
void ChargeWatchedAndBench(CSim& sim, bool returning[kSides]) {
  const bool regularSeason = RegularSeason(sim);
  QVector<CPlayer*>& watched = sim.clockedPlayers;
  int kept = 0;
  for (int i = 0; i < watched.size(); ++i) {
    CPlayer* p = watched.at(i);
    RunPenaltyClock(sim, p, regularSeason, returning);
    if (ClockRuns(p)) watched[kept++] = p;
  }
  if (kept != watched.size()) watched.resize(kept);

  const bool stoppage = sim.restartKind == kRestartFaceoff;
  const int rest = sim.penaltyCalled ? kPenaltyStoppageRest : kStoppageRest;
  const int seconds = sim.EventSeconds;
  sim.ChargeBench(seconds, stoppage ? seconds + rest : seconds);
  if (!stoppage) return;
  for (int side : {kHomeSide, kAwaySide}) {
    CPlayer* const* ice = sim.OnIcePlayers[side];
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* p = ice[slot];
      // Each dressed skater of the side once, as the walk of the dressed players has it.
      if (!p || SideOfPlayer(p) != side || !p->IsSkater() || !IsDressedEntry(sim, p) ||
          std::find(ice, ice + slot, p) != ice + slot)
        continue;
      p->RestoreShiftEnergy(rest, false);
    }
  }
}

// Whether the bench can be charged lazily: the saved entries (and their marks) are those of the
// game's dressed players.
bool BenchClockUsable(const CSim& sim) {
  const int dressed = sim.Game->dressedPlayers.size();
  return sim.savedRatingPlayers.size() == dressed && sim.benchMarks.size() == static_cast<size_t>(dressed);
}

bool EvenStrength(int strength) {
  return strength == kFiveOnFive || strength == kFourOnFour || strength == kThreeOnThree;
}

// The kind of ice time the side's skaters play at the strength: 0 even, 1 power play,
// 2 short-handed; -1 none.
int IceTimeKind(int side, int strength) {
  if (EvenStrength(strength)) return 0;
  if (side == kHomeSide ? HomePowerPlay(strength) : AwayPowerPlay(strength)) return 1;
  if (side == kHomeSide ? AwayPowerPlay(strength) : HomePowerPlay(strength)) return 2;
  return -1;
}

// ChargeIceClock of an ice known to be as the last post-step found it: the totals only.
void AddToIceClock(CSim& sim, int seconds, int strength) {
  if (Q_UNLIKELY(CSim::verifyIceMarks))
    for (int side = 0; side < kSides; ++side)
      if (!SamePointers<kOnIceSlots>(sim.OnIcePlayers[side], sim.iceMarked[side])) ++CSim::iceMarkMisses;
  for (int side = 0; side < kSides; ++side) {
    const int kind = IceTimeKind(side, strength);
    if (kind >= 0) sim.iceSeconds[side][kind] += seconds;
  }
  ++sim.iceSteps;
}

// One on-ice skater's part of ChargeIce: his ice time of the side's kind (IceTimeKind), his
// out-of-position time and his fatigue.
template <int slot>
Q_ALWAYS_INLINE void ChargeSlotEagerly(CSim& sim, int side, int kind, int seconds, bool keepsSeasonLines) {
  CPlayer* p = sim.OnIcePlayers[side][slot];
  if (!p) return;
  if constexpr (slot < kSlotExtra) {
    constexpr int position = kSlotPosition[slot];
    if (kind == 0 && p->position != position)
      p->SetPositionRating(position, static_cast<quint16>(p->GetPositionRating(position, 1) + seconds), 1);
  }
  if (!p->currentSkaterSeasonLine && keepsSeasonLines) {
    CreditSkaterTimes(p, *sim.Game, keepsSeasonLines, kind == 0 ? seconds : 0, kind == 1 ? seconds : 0,
                      kind == 2 ? seconds : 0, 0);
  } else if (kind >= 0) {
    // CreditSkaterTimes with one time of the three: only that one changes.
    static constexpr qint32 CSkaterStatLine::*kSeasonTimes[] = {
        &CSkaterStatLine::evenStrengthTime, &CSkaterStatLine::powerPlayTime, &CSkaterStatLine::shortHandedTime};
    static constexpr qint32 CSkaterGameLine::*kGameTimes[] = {
        &CSkaterGameLine::evenStrengthTime, &CSkaterGameLine::powerPlayTime, &CSkaterGameLine::shortHandedTime};
    if (p->currentSkaterSeasonLine && keepsSeasonLines && seconds != 0)
      p->currentSkaterSeasonLine->*kSeasonTimes[kind] += seconds;
    if (CSkaterGameLine* line = p->currentSkaterGameLine) line->*kGameTimes[kind] += seconds;
  }
  p->shiftEnergy = qMax(p->shiftEnergy - seconds, kLowestShiftEnergy);
  p->gameEnergy = static_cast<quint16>(qMax(static_cast<int>(p->gameEnergy) - seconds, 0));
}

template <int slot>
void ChargeSlotsEagerly(CSim& sim, const int kinds[kSides], int seconds, bool keepsSeasonLines) {
  ChargeSlotEagerly<slot>(sim, kHomeSide, kinds[kHomeSide], seconds, keepsSeasonLines);
  ChargeSlotEagerly<slot>(sim, kAwaySide, kinds[kAwaySide], seconds, keepsSeasonLines);
}

// Ice time by strength of the skaters on the ice, their out-of-position time and their fatigue,
// slot by slot, home before away.
void ChargeIce(CSim& sim) {
  const int seconds = sim.EventSeconds;
  int kinds[kSides];
  for (int side : {kHomeSide, kAwaySide}) kinds[side] = IceTimeKind(side, sim.Strength);
  const bool keepsSeasonLines = sim.gameKeepsSeasonLines;
  static_assert(kOnIceSlots == 6, "six slots");
  ChargeSlotsEagerly<0>(sim, kinds, seconds, keepsSeasonLines);
  ChargeSlotsEagerly<1>(sim, kinds, seconds, keepsSeasonLines);
  ChargeSlotsEagerly<2>(sim, kinds, seconds, keepsSeasonLines);
  ChargeSlotsEagerly<3>(sim, kinds, seconds, keepsSeasonLines);
  ChargeSlotsEagerly<4>(sim, kinds, seconds, keepsSeasonLines);
  ChargeSlotsEagerly<5>(sim, kinds, seconds, keepsSeasonLines);
}

// One on-ice skater's part of ChargeIceByClock: his out-of-position time and his fatigue.
// `shiftFloor` is kLowestShiftEnergy + seconds: max(e - s, low) is max(e, low + s) - s, a compare
// with a value held for all slots.
template <int slot, bool even>
Q_ALWAYS_INLINE void ChargeSlotByClock(CSim& sim, int side, int seconds, qint32 shiftFloor) {
  CPlayer* p = sim.OnIcePlayers[side][slot];
  if (!p) return;
  if constexpr (even && slot < kSlotExtra) {
    constexpr int position = kSlotPosition[slot];
    if (p->position != position)
      p->SetPositionRating(position, static_cast<quint16>(p->GetPositionRating(position, 1) + seconds), 1);
  }
  const qint32 shift = p->shiftEnergy;
  p->shiftEnergy = (shift < shiftFloor ? shiftFloor : shift) - seconds;
  const int game = static_cast<int>(p->gameEnergy) - seconds;
  p->gameEnergy = static_cast<quint16>(game < 0 ? 0 : game);
}

template <int slot, bool even>
Q_ALWAYS_INLINE void ChargeSlotsByClock(CSim& sim, int seconds, qint32 shiftFloor) {
  ChargeSlotByClock<slot, even>(sim, kHomeSide, seconds, shiftFloor);
  ChargeSlotByClock<slot, even>(sim, kAwaySide, seconds, shiftFloor);
}

template <bool even>
void ChargeSlotsByClock(CSim& sim, int seconds) {
  static_assert(kOnIceSlots == 6, "six slots");
  const qint32 shiftFloor = kLowestShiftEnergy + seconds;
  ChargeSlotsByClock<0, even>(sim, seconds, shiftFloor);
  ChargeSlotsByClock<1, even>(sim, seconds, shiftFloor);
  ChargeSlotsByClock<2, even>(sim, seconds, shiftFloor);
  ChargeSlotsByClock<3, even>(sim, seconds, shiftFloor);
  ChargeSlotsByClock<4, even>(sim, seconds, shiftFloor);
  ChargeSlotsByClock<5, even>(sim, seconds, shiftFloor);
}

// ChargeIce with the ice time left to the ice clock, slot by slot, home before away; with
// `iceSame` the ice is known to be the marks' own.
void ChargeIceByClock(CSim& sim, bool iceSame) {
  const int seconds = sim.EventSeconds;
  const bool even = EvenStrength(sim.Strength);
  if (iceSame)
    AddToIceClock(sim, seconds, sim.Strength);
  else
    sim.ChargeIceClock(seconds, sim.Strength);
  if (even)
    ChargeSlotsByClock<true>(sim, seconds);
  else
    ChargeSlotsByClock<false>(sim, seconds);
}

// What the slot's mark owes its skater, credited; the mark then holds the totals of now.
void PayIceMark(CSim& sim, int side, int slot) {
  CPlayer* p = sim.iceMarked[side][slot];
  CSim::IceMark& mark = sim.iceMarks[side][slot];
  if (!p || mark.steps == sim.iceSteps) return;
  const qint32* now = sim.iceSeconds[side];
  CreditSkaterTimes(p, *sim.Game, sim.gameKeepsSeasonLines, now[0] - mark.seconds[0], now[1] - mark.seconds[1],
                    now[2] - mark.seconds[2], 0);
  std::memcpy(mark.seconds, now, sizeof mark.seconds);
  mark.steps = sim.iceSteps;
}

// The skater of each slot of the side that changed since the last post-step is paid, the newcomer
// marked; out of line, so that the common step's ice clock saves no registers.
Q_NEVER_INLINE void RemarkChangedSlots(CSim& sim, int side) {
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    CPlayer* p = sim.OnIcePlayers[side][slot];
    if (p == sim.iceMarked[side][slot]) continue;
    PayIceMark(sim, side, slot);
    sim.iceMarked[side][slot] = p;
    // A fixed-size memcpy is inlined; copy of the three would call memmove.
    std::memcpy(sim.iceMarks[side][slot].seconds, sim.iceSeconds[side], sizeof sim.iceMarks[side][slot].seconds);
    sim.iceMarks[side][slot].steps = sim.iceSteps;
  }
}

// CPlayer::AddGoalieGameStats of a delta that holds only seconds, with its common path in place:
// once the game's season line is open (or the game keeps none) the seconds go onto the lines,
// with the delta's zero game score added as the full add has it.
void CreditGoalieSeconds(CPlayer* goalie, const CGoalieGameLine& delta, const CGame& game, bool keepsSeasonLines) {
  if (keepsSeasonLines && !goalie->currentGoalieSeasonLine) {
    goalie->AddGoalieGameStats(delta, game, true);
    return;
  }
  if (keepsSeasonLines) {
    goalie->currentGoalieSeasonLine->secondsPlayed += delta.secondsPlayed;
    goalie->currentGoalieSeasonLine->gameScoreSum += delta.gameScore;
  }
  if (CGoalieGameLine* line = goalie->currentGoalieGameLine) {
    line->secondsPlayed += delta.secondsPlayed;
    line->gameScore += delta.gameScore;
  }
}

// Each goalie's delta holds only the step's seconds. The in-place credit leaves the delta as it
// is, so a second goalie's delta is made afresh only after a full add.
void ChargeGoalies(CSim& sim) {
  const bool keepsSeasonLines = sim.gameKeepsSeasonLines;
  bool fresh = false;
  for (CPlayer* goalie : {sim.homeGoalie, sim.awayGoalie}) {
    if (!goalie) continue;
    if (!fresh) {
      sim.GoalieDelta = CGoalieGameLine();
      sim.GoalieDelta.secondsPlayed = sim.EventSeconds;
    }
    fresh = !(keepsSeasonLines && !goalie->currentGoalieSeasonLine);
    CreditGoalieSeconds(goalie, sim.GoalieDelta, *sim.Game, keepsSeasonLines);
  }
}

// What the side's marked goalie is owed, credited as CreditGoalieSeconds would have: his season
// line was open (or the game keeps none) when the seconds were owed, and the delta's zero game
// score leaves the lines' sums as they are.
void PayGoalieMark(CSim& sim, int side) {
  CPlayer* goalie = sim.goalieMarked[side];
  const qint32 owed = sim.goalieOwed[side];
  sim.goalieOwed[side] = 0;
  if (!goalie || owed == 0) return;
  if (sim.gameKeepsSeasonLines && goalie->currentGoalieSeasonLine)
    goalie->currentGoalieSeasonLine->secondsPlayed += owed;
  if (CGoalieGameLine* line = goalie->currentGoalieGameLine) line->secondsPlayed += owed;
}

// One side's part of ChargeGoaliesByClock.
Q_ALWAYS_INLINE void ChargeGoalieByClock(CSim& sim, int side, CPlayer* goalie) {
  if (Q_UNLIKELY(goalie != sim.goalieMarked[side])) {
    PayGoalieMark(sim, side);
    sim.goalieMarked[side] = goalie;
  }
  if (!goalie) return;
  if (Q_UNLIKELY(sim.gameKeepsSeasonLines && !goalie->currentGoalieSeasonLine)) {
    sim.GoalieDelta = CGoalieGameLine();
    sim.GoalieDelta.secondsPlayed = sim.EventSeconds;
    goalie->AddGoalieGameStats(sim.GoalieDelta, *sim.Game, true);
  } else {
    sim.goalieOwed[side] += sim.EventSeconds;
  }
}

// ChargeGoalies once the ice clock runs: the seconds are owed to each side's goalie, and only a
// goalie whose season line is still to open is credited at once, through the full add.
void ChargeGoaliesByClock(CSim& sim) {
  ChargeGoalieByClock(sim, kHomeSide, sim.homeGoalie);
  ChargeGoalieByClock(sim, kAwaySide, sim.awayGoalie);
}

// True when an entry of the player's side names him as the player a teammate serves for.
bool HasServedPenalty(const CSim& sim, const CPlayer* p) {
  for (const PenaltyEntry& entry : sim.penaltyList[SideOfPlayer(p)])
    if (entry[kPenaltyMisconduct] == p->id) return true;
  return false;
}

// Misconducted players sit until the penalty served for them ends; ejected players leave the game.
void TakeOutOfLineup(CSim& sim) {
  if (sim.misconductPlayers.isEmpty() && sim.ejectedPlayers.isEmpty()) return;
  for (CPlayer* p : qAsConst(sim.misconductPlayers)) {
    if (!p) continue;
    // Without a penalty served for him there is nothing to wait for: his ten minutes begin now.
    p->misconductTimeLeft = HasServedPenalty(sim, p) ? kMisconductHeld : kMisconductSeconds;
    sim.WatchPenaltyClock(p);
    sim.RemoveFromIce(p);
    sim.lineChangeDue = 1;
    sim.RebuildLines(TeamOf(sim, p));
  }
  sim.misconductPlayers.clear();
  for (CPlayer* p : qAsConst(sim.ejectedPlayers)) {
    if (!p) continue;
    p->outOfGame = true;
    sim.RemoveFromIce(p);
    sim.lineChangeDue = 1;
    sim.RebuildLines(TeamOf(sim, p));
  }
  sim.ejectedPlayers.clear();
}

void StartMisconduct(CSim& sim, qint32 playerId) {
  if (playerId == kNoPlayer) return;
  if (CPlayer* p = DressedPlayer(sim.Game, playerId)) {
    p->misconductTimeLeft = kMisconductSeconds;
    sim.WatchPenaltyClock(p);
  }
}

// A goal against `side` ends its first running minor, or the first half of a double minor.
void EndPenaltyByGoal(CSim& sim, int side) {
  quint8& request = side == kHomeSide ? sim.endHomePenalty : sim.endAwayPenalty;
  if (!request) return;
  request = 0;
  if ((side == kHomeSide ? sim.homeActivePenalties : sim.awayActivePenalties) == 0) return;
  CPlayer* chosen = nullptr;
  qint32 misconductPlayer = kNoPlayer;
  for (const PenaltyEntry& entry : qAsConst(sim.penaltyList[side])) {
    if (entry[kPenaltyStarted] != 1) continue;
    const CPenaltyType* type = PenaltyTypeAt(sim.League, entry[kPenaltyType]);
    CPlayer* boxed = DressedPlayer(sim.Game, entry[kPenaltyServer]);
    if (!type || !boxed || !boxed->penaltyFlag || boxed->penaltyTimeLeft <= 0) continue;
    if (type->situation == kKindDoubleMinor) {
      if (boxed->penaltyTimeLeft <= kDoubleMinorHalf) {
        chosen = boxed;
      } else {
        boxed->penaltyTimeLeft = kDoubleMinorHalf;
        const int s = sim.Strength;
        const bool counted = side == kHomeSide ? s != kHomeFiveOnFour && s != kHomeFiveOnThree
                                               : s != kAwayFiveOnFour && s != kAwayFiveOnThree;
        if (RegularSeason(sim) && counted) {
          if (side == kHomeSide)
            CountPowerPlay(sim.AwayTeam, sim.HomeTeam);
          else
            CountPowerPlay(sim.HomeTeam, sim.AwayTeam);
        }
      }
    } else if (type->situation == kKindMinor) {
      chosen = boxed;
    } else {
      continue;
    }
    misconductPlayer = entry[kPenaltyMisconduct];
    break;
  }
  if (chosen) chosen->penaltyTimeLeft = 0;
  StartMisconduct(sim, misconductPlayer);
}

// The boxed player whose time is up leaves the box: his entries go, the misconduct served by
// him begins and the side's running counts drop.
void ReleaseFromBox(CSim& sim, int side, CPlayer* boxed, qint32 misconductPlayer) {
  const CPenaltyType* type = sim.GetPenaltyTypeOfPlayer(side, boxed->id);
  boxed->penaltyTimeLeft = kNoPenalty;
  StartMisconduct(sim, misconductPlayer);
  // Misconducts still held behind another entry of his end with it.
  for (const PenaltyEntry& entry : qAsConst(sim.penaltyList[side])) {
    if (entry[kPenaltyServer] != boxed->id || entry[kPenaltyMisconduct] == misconductPlayer) continue;
    CPlayer* held = DressedPlayer(sim.Game, entry[kPenaltyMisconduct]);
    if (held && held->misconductTimeLeft == kMisconductHeld) {
      held->misconductTimeLeft = kMisconductSeconds;
      sim.WatchPenaltyClock(held);
    }
  }
  sim.RemovePenaltiesOfPlayer(side, boxed->id);
  if (!type) return;
  qint32& penalties = side == kHomeSide ? sim.homeActivePenalties : sim.awayActivePenalties;
  qint32& majors = side == kHomeSide ? sim.homeActiveMajors : sim.awayActiveMajors;
  if (type->situation == kKindMinor || type->situation == kKindDoubleMinor)
    --penalties;
  else if (type->situation == kKindMajor || type->situation == kKindFighting)
    --majors;
}

// Whether the side's penalty that ran out ends now, and the strength it leaves: at a stoppage
// the pre-step sets the strength; in play the player comes back when that gives his side a man
// more, otherwise he waits for the next stoppage.
bool ReleaseNow(CSim& sim, int side, CPlayer* boxed, bool& powerPlayNoted) {
  if (sim.restartKind == kRestartFaceoff) return true;
  int& s = sim.Strength;
  const bool home = side == kHomeSide;
  if (home ? AwayPowerPlay(s) : HomePowerPlay(s)) {
    sim.PutOnIce(side, boxed);
    if (home)
      s = s == kAwayFiveOnFour ? kFiveOnFive : kAwayFiveOnFour;
    else
      s = s == kHomeFiveOnFour ? kFiveOnFive : kHomeFiveOnFour;
    return true;
  }
  if (s == kFourOnFour) {
    sim.PutOnIce(side, boxed);
    s = home ? kHomeFiveOnFour : kAwayFiveOnFour;
    powerPlayNoted = true;
    return true;
  }
  return false;
}

// Penalties whose time is up, home side first.
void RunOutPenalties(CSim& sim) {
  // Without entries nobody is boxed (the common case).
  if (sim.penaltyList[kHomeSide].isEmpty() && sim.penaltyList[kAwaySide].isEmpty()) return;
  bool noted[kSides] = {false, false};
  for (int side : {kHomeSide, kAwaySide}) {
    QVector<PenaltyEntry>& list = sim.penaltyList[side];
    // Each release removes at least one entry, so the passes end; a release rescans the list.
    const int bound = list.size() + 1;
    for (int pass = 0; pass < bound; ++pass) {
      bool released = false;
      for (int i = 0; i < list.size(); ++i) {
        const PenaltyEntry entry = list.at(i);
        if (entry[kPenaltyStarted] != 1) continue;
        CPlayer* boxed = DressedPlayer(sim.Game, entry[kPenaltyServer]);
        if (!boxed || boxed->penaltyTimeLeft != 0) continue;
        if (!ReleaseNow(sim, side, boxed, noted[side])) continue;
        ReleaseFromBox(sim, side, boxed, entry[kPenaltyMisconduct]);
        released = true;
        break;
      }
      if (!released) break;
    }
  }
  if (!RegularSeason(sim)) return;
  if (noted[kHomeSide] && sim.Strength == kHomeFiveOnFour) CountPowerPlay(sim.HomeTeam, sim.AwayTeam);
  if (noted[kAwaySide] && sim.Strength == kAwayFiveOnFour) CountPowerPlay(sim.AwayTeam, sim.HomeTeam);
}

// The incoming goalie who had not played yet plays this game from now on.
void EnterGoalie(CPlayer* goalie) {
  if (goalie->gameScore != 0.0) return;
  goalie->gameScore = kIncomingGoalieScore;
  if (goalie->currentGoalieSeasonLine) Bump(goalie->currentGoalieSeasonLine->gamesPlayed);
  if (goalie->currentGoalieGameLine) Bump(goalie->currentGoalieGameLine->gamesPlayed);
}

int CountFilled(CPlayer* const* list, int count) {
  int filled = 0;
  for (int i = 0; i < count; ++i)
    if (list[i]) ++filled;
  return filled;
}

// The player a step's injury draw hits; null when it hits nobody.
CPlayer* DrawInjuredPlayer(const CSim& sim, int side) {
  const double who = EngineRandUnit();
  if (who <= kGoalieInjuryShare) {
    const bool home = side == kHomeSide;
    return (home ? sim.homeBackupGoalie : sim.awayBackupGoalie) ? (home ? sim.homeGoalie : sim.awayGoalie) : nullptr;
  }
  if (who <= kDefenceInjuryShare) {
    if (!sim.League || CountFilled(sim.DefenceLines[side], kDefenceLineSlots) <= 2 * sim.League->defencePairs - 2)
      return nullptr;
    return sim.OnIcePlayers[side][EngineRandUnit() <= 0.5 ? kSlotLeftDefence : kSlotRightDefence];
  }
  if (CountFilled(sim.ForwardLines[side], kForwardLineSlots) <= kFilledForwardSlotsForInjury) return nullptr;
  const double slot = EngineRandUnit();
  if (slot <= 0.33) return sim.OnIcePlayers[side][kSlotCentre];
  if (slot <= 0.66) return sim.OnIcePlayers[side][kSlotRightWing];
  return sim.OnIcePlayers[side][kSlotLeftWing];
}

void DrawInjury(CSim& sim, QStringList& lines) {
  if (static_cast<int>(EngineRandUnit() * kInjuryDrawRange) >= kInjuryDrawChances) return;
  const int situation = EngineRandUnit() * 3 > 0.5 ? -1 : 0;
  const int side = EngineRandUnit() > 0.5 ? kHomeSide : kAwaySide;
  CPlayer* injured = DrawInjuredPlayer(sim, side);
  if (!injured || !sim.Game->GenerateGameInjury(situation, injured)) return;
  lines << QStringLiteral("It looks like %1 got injured.").arg(injured->GetLastName());
  if (injured->playingHurt && injured->injuryReduction <= kPlayOnReduction) {
    lines << QStringLiteral("But he can stay in the game.");
    return;
  }
  lines << QStringLiteral("And he needs to leave the game.");
  injured->outOfGame = true;
  if (injured == sim.homeGoalie || injured == sim.awayGoalie) {
    const bool home = injured == sim.homeGoalie;
    CPlayer*& net = home ? sim.homeGoalie : sim.awayGoalie;
    CPlayer*& backup = home ? sim.homeBackupGoalie : sim.awayBackupGoalie;
    net = backup;
    backup = nullptr;
    if (net) EnterGoalie(net);
  } else {
    sim.RebuildLines(TeamOf(sim, injured));
  }
  // Play stops for the injury; a period opening or the game's end already pending goes first.
  if (sim.restartKind == kRestartPlay) sim.restartKind = kRestartFaceoff;
}

// The goal path asked for the side's backup: the two goalies change places.
void ReplaceGoalie(CSim& sim, int side) {
  const bool home = side == kHomeSide;
  quint8& request = home ? sim.replaceHomeGoalie : sim.replaceAwayGoalie;
  CPlayer*& net = home ? sim.homeGoalie : sim.awayGoalie;
  CPlayer*& backup = home ? sim.homeBackupGoalie : sim.awayBackupGoalie;
  if (!request || !net || !backup) return;
  std::swap(net, backup);
  EnterGoalie(net);
  request = 0;
  (home ? sim.homeGoalieGoalsThisPeriod : sim.awayGoalieGoalsThisPeriod) = 0;
  (home ? sim.homeGoalieEarlyGoals : sim.awayGoalieEarlyGoals) = 0;
  (home ? sim.homeGoalieLateGoals : sim.awayGoalieLateGoals) = 0;
}
}  // namespace

bool CSim::verifyIceMarks = false;
qint64 CSim::iceMarkMisses = 0;

QStringList CSim::PostStep() {
  QStringList lines;
  RunPostStep(lines);
  return lines;
}

void CSim::RunPostStep(QStringList& lines) {
  if (restartKind == kRestartShootoutAttempt || restartKind == kRestartShootoutDecided || !Game) return;

  bool returning[kSides] = {false, false};
  const bool usable = BenchClockUsable(*this);
  const bool benchCharged = benchClockRunning && usable;
  if (benchCharged) {
    ChargeWatchedAndBench(*this, returning);
  } else {
    if (benchClockRunning) {
      SettleWholeBench();
      benchClockRunning = false;
    }
    ChargeDressedPlayers(*this, returning);
    if (usable) StartBenchClock();
  }
  if (iceTimeLazy && iceClockRunning) {
    // The bench charge compared the ice with its snapshot; the marks hold the same ice when both
    // clocks ran at the last post-step.
    const bool iceSame = benchCharged && benchFoundIceSame && iceMarksAsBench;
    ChargeIceByClock(*this, iceSame);
    iceMarksAsBench = benchCharged;
  } else {
    ChargeIce(*this);
    if (iceTimeLazy) StartIceClock();
    iceMarksAsBench = false;
  }
  if (iceTimeLazy && iceClockRunning)
    ChargeGoaliesByClock(*this);
  else
    ChargeGoalies(*this);
  TakeOutOfLineup(*this);
  EndPenaltyByGoal(*this, kHomeSide);
  EndPenaltyByGoal(*this, kAwaySide);
  // Without entries nobody is boxed (the common case): the call is left out.
  if (!penaltyList[kHomeSide].isEmpty() || !penaltyList[kAwaySide].isEmpty()) RunOutPenalties(*this);
  // Lines are rebuilt from the players on hand, so one rebuild serves every player back.
  if (returning[kHomeSide]) RebuildLines(HomeTeam);
  if (returning[kAwaySide]) RebuildLines(AwayTeam);
  DrawInjury(*this, lines);
  if (replaceHomeGoalie) ReplaceGoalie(*this, kHomeSide);
  if (replaceAwayGoalie) ReplaceGoalie(*this, kAwaySide);
}

void CSim::StartIceClock() {
  std::fill(&iceSeconds[0][0], &iceSeconds[0][0] + kSides * kIceTimeKinds, 0);
  iceSteps = 0;
  std::copy(&OnIcePlayers[0][0], &OnIcePlayers[0][0] + kSides * kOnIceSlots, &iceMarked[0][0]);
  std::fill(&iceMarks[0][0], &iceMarks[0][0] + kSides * kOnIceSlots, IceMark());
  std::fill(goalieMarked, goalieMarked + kSides, nullptr);
  std::fill(goalieOwed, goalieOwed + kSides, 0);
  iceClockRunning = true;
  StartOffIceCounters();
}

void CSim::ChargeIceClock(int seconds, int strength) {
  for (int side = 0; side < kSides; ++side) {
    // A side whose ice is as the last post-step found it only adds to its total.
    if (!SamePointers<kOnIceSlots>(OnIcePlayers[side], iceMarked[side])) RemarkChangedSlots(*this, side);
    const int kind = IceTimeKind(side, strength);
    if (kind >= 0) iceSeconds[side][kind] += seconds;
  }
  ++iceSteps;
}

void CSim::StopIceClock() {
  if (iceClockRunning && Game)
    for (int side = 0; side < kSides; ++side)
      for (int slot = 0; slot < kOnIceSlots; ++slot) PayIceMark(*this, side, slot);
  if (iceClockRunning && Game)
    for (int side = 0; side < kSides; ++side) PayGoalieMark(*this, side);
  std::fill(goalieMarked, goalieMarked + kSides, nullptr);
  std::fill(goalieOwed, goalieOwed + kSides, 0);
  iceClockRunning = false;
  SettleOffIceCounters();
}

void CSim::SettleGameTimes() {
  if (iceClockRunning && Game) {
    for (int side = 0; side < kSides; ++side)
      for (int slot = 0; slot < kOnIceSlots; ++slot) PayIceMark(*this, side, slot);
    for (int side = 0; side < kSides; ++side) PayGoalieMark(*this, side);
    PayOffIceCounters();
  }
  if (benchClockRunning) SettleWholeBench();
}

qint32 CSim::EvenStrengthTimeOf(const CPlayer* player) const {
  qint32 seconds = player && player->currentSkaterGameLine ? player->currentSkaterGameLine->evenStrengthTime : 0;
  if (!iceClockRunning || !player || !player->currentSkaterGameLine) return seconds;
  for (int side = 0; side < kSides; ++side)
    for (int slot = 0; slot < kOnIceSlots; ++slot)
      if (iceMarked[side][slot] == player) seconds += iceSeconds[side][0] - iceMarks[side][slot].seconds[0];
  return seconds;
}
