// The play step: one piece of play by game phase, and the clock.
#include <algorithm>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "sim/engine/enginerandom.h"
#include "sim/engine/tactics.h"
#include "sim/engine/textlines.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/samepointers.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"

namespace {
// Game phases (restartKind) the step acts on.

// A save asks for at most one rebound shot; the bound only guards against a handler that keeps
// asking.
constexpr int kMaxShotsPerEvent = 2;
// Rebound states of a shot event: 1 a rebound shot follows, 2 the event's shots are over.
constexpr int kReboundFollows = 1;
constexpr int kShotsOver = 2;

constexpr int kThirdPeriod = 2;
constexpr int kLateThirdSeconds = 600;  // tactics are re-applied when the third period's clock passes it

// A pace draw at most this times the tempo factor makes the piece of play one second longer.
constexpr double kExtraSecondChance = 0.15;

// The position (rating row) each skater slot 0..4 stands for.
constexpr int kSlotPosition[5] = {kPositionLeftWing, kPositionCentre, kPositionRightWing, kPositionLeftDefence,
                                  kPositionRightDefence};
// Below this position rating a skater plays the slot with reduced reads and skills.
constexpr int kFullPositionRating = 20;
constexpr GameRating kPositionScaled[] = {kGameGettingOpen, kGamePassing,     kGameOffensiveRead,
                                          kGameChecking,    kGamePositioning, kGameDefensiveRead};

constexpr int kRatingCeiling = 20;
constexpr int kRatingFloor = 1;
constexpr int kShootingRaise = 5;
constexpr int kShootingCut = 7;

static_assert(kSavedGameRatings == kGameFighting - kGameScreening + 1, "a saved entry holds Screening .. Fighting");

// A raise stops at 20 and a cut at 1; neither pulls a game copy beyond its bound back.
void Raise(quint16& rating, int by) {
  if (rating < kRatingCeiling) rating = static_cast<quint16>(std::min<int>(rating + by, kRatingCeiling));
}
void Cut(quint16& rating, int by) {
  if (rating > kRatingFloor) rating = static_cast<quint16>(std::max<int>(rating - by, kRatingFloor));
}

// Each scaled rating becomes round(g x rating / 20), halves up, in whole numbers: g x rating is
// at most 65535 x 19, so (g x rating + 10) / 20 is exactly the rounded quotient.
void ScaleOutOfPosition(CPlayer& p, int slot) {
  // GetPositionRating(position, 0), read in place: the slot's position is a valid row.
  const int index = 2 * kSlotPosition[slot];
  const int rating = index < p.positionRatings.size() ? p.positionRatings.at(index) : 0;
  if (rating >= kFullPositionRating) return;
  for (GameRating r : kPositionScaled)
    p.gameRatings[r] =
        static_cast<quint16>((p.gameRatings[r] * rating + kFullPositionRating / 2) / kFullPositionRating);
}

// A goalie or defenceman up front shoots more accurately and less far; a forward on the blue
// line the other way round.
void SwapShooting(CPlayer& p, bool forwardSlot) {
  const bool forward = p.position >= kPositionLeftWing;
  if (forwardSlot && !forward) {
    Raise(p.gameRatings[kGameShootingAccuracy], kShootingRaise);
    Cut(p.gameRatings[kGameShootingRange], kShootingCut);
  } else if (!forwardSlot && forward) {
    Cut(p.gameRatings[kGameShootingAccuracy], kShootingCut);
    Raise(p.gameRatings[kGameShootingRange], kShootingRaise);
  }
}

// The step's changes touch slots 0..13, 25..28 and 30 of the saved ratings (and Teamplayer
// beside them): the eights 0..7, 8..15 and 24..31 hold them, and are all a memo keeps.
static_assert(kGameDefensiveRead < 16 && kGameAcceleration >= 24 && kGameStrength < 32 && kSavedGameRatings == 32,
              "the changed slots lie in three eights");
constexpr int kKeptEights[] = {0, 8, 24};
// A memory's key: the slot's scale (0..20) in bits 0..4, the shooting swap in bits 5..6, the
// fatigue row (0..9) from bit 7 on.
constexpr int kStepRatingsRowShift = 7;

bool SameRatings(const quint16* a, const quint16* b) {
#if defined(__SSE2__)
  __m128i same = _mm_set1_epi8(-1);
  for (int i : kKeptEights)
    same = _mm_and_si128(same, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i))));
  return _mm_movemask_epi8(same) == 0xFFFF;
#else
  for (int i : kKeptEights)
    if (std::memcmp(a + i, b + i, 8 * sizeof(quint16)) != 0) return false;
  return true;
#endif
}

void CopyRatings(quint16* to, const quint16* from) {
  for (int i : kKeptEights) std::memcpy(to + i, from + i, 8 * sizeof(quint16));
}

// The step's slot scaling, shooting swap and fatigue penalty of the skater in `slot`, in that
// order, as the step applies them one after the other: they read only his ratings of the
// moment, his slot's position rating, his position and his energies, so the same ratings under
// the same key give the same result, which a memory keeps. The slot's memory is of the skater
// and fatigue row of its last step; when it holds others, the skater's own memory of the row
// (kept by his saved entry) is asked before the changes are made again, and both keep them.
template <int slot>
Q_NEVER_INLINE void MakeStepRatings(CSim& sim, CSim::StepRatings& memo, CPlayer& p, int key) {
  quint16* ratings = p.gameRatings + kGameScreening;
  const quint16 teamplayer = p.gameRatings[kGameTeamplayer];
  const unsigned entry = static_cast<unsigned>(p.savedRatingsIndex);
  CSim::StepRatings* kept = entry < static_cast<unsigned>(sim.playerStepRatings.size())
                                ? &sim.playerStepRatings.data()[entry][key >> kStepRatingsRowShift]
                                : nullptr;
  CopyRatings(memo.in, ratings);
  memo.savedFor = nullptr;
  if (kept && kept->key == key && kept->teamplayerIn == teamplayer && SameRatings(kept->in, ratings)) {
    CopyRatings(ratings, kept->out);
    p.gameRatings[kGameTeamplayer] = kept->teamplayerOut;
  } else {
    if constexpr (slot != kSlotExtra) ScaleOutOfPosition(p, slot);
    constexpr bool forwardSlot = slot != kSlotLeftDefence && slot != kSlotRightDefence;
    SwapShooting(p, forwardSlot);
    p.ApplyFatiguePenalty();
    if (kept) {
      CopyRatings(kept->in, memo.in);
      kept->savedFor = nullptr;
      CopyRatings(kept->out, ratings);
      kept->teamplayerIn = teamplayer;
      kept->teamplayerOut = p.gameRatings[kGameTeamplayer];
      kept->key = key;
    }
  }
  CopyRatings(memo.out, ratings);
  memo.teamplayerIn = teamplayer;
  memo.teamplayerOut = p.gameRatings[kGameTeamplayer];
  memo.key = key;
}

// The memory of the skater's changes: his saved entry's for his fatigue row, or his slot's when
// no saved entry is his.
inline CSim::StepRatings& MemoryOf(CSim& sim, CSim::StepRatings& slotMemo, const CPlayer& p, int row) {
  const unsigned entry = static_cast<unsigned>(p.savedRatingsIndex);
  if (entry < static_cast<unsigned>(sim.playerStepRatings.size()) &&
      entry < static_cast<unsigned>(sim.savedRatingPlayers.size()) && sim.savedRatingPlayers.constData()[entry] == &p)
    return sim.playerStepRatings.data()[entry][row];
  return slotMemo;
}

void RestoreBaseValues(CPlayer& p) {
  p.gameRatings[kGameTeamplayer] = p.teamplayer;
  p.gameRatings[kGamePassShootTendency] = p.passShootTendency;
}

// The skater's packed saved ratings, or null when no saved entry is his.
const quint16* PackedRatingsOf(const CSim& sim, const CPlayer& p) {
  const unsigned i = static_cast<unsigned>(p.savedRatingsIndex);
  const unsigned count = static_cast<unsigned>(sim.savedRatingPlayers.size());
  if (i >= count || sim.savedRatingPlayers.constData()[i] != &p ||
      static_cast<unsigned>(sim.savedRatingValues.size()) != count)
    return nullptr;
  return sim.savedRatingValues.constData()[i].data();
}

// The step's restore of one skater from the packed entries; nothing for a skater without one.
void RestoreFromPacked(const CSim& sim, CPlayer& p) {
  const quint16* values = PackedRatingsOf(sim, p);
  if (!values) return;
  std::memcpy(p.gameRatings + kGameScreening, values, kSavedGameRatings * sizeof(quint16));
  RestoreBaseValues(p);
}

// Whether the memory's `in` is the skater's packed saved ratings; found once per memory, player
// and packing.
Q_NEVER_INLINE bool FindMadeFromSaved(const CSim& sim, CSim::StepRatings& memo, const CPlayer& p) {
  const quint16* saved = PackedRatingsOf(sim, p);
  if (!saved || !SameRatings(memo.in, saved)) return false;
  memo.savedFor = &p;
  memo.savedAt = sim.savedRatingsGeneration;
  return true;
}

inline bool MadeFromSaved(const CSim& sim, CSim::StepRatings& memo, const CPlayer& p) {
  return (memo.savedFor == &p && memo.savedAt == sim.savedRatingsGeneration) || FindMadeFromSaved(sim, memo, p);
}

// verifyHeldRatings: the held skater's ratings against his restored ones under the changes made
// anew, which he keeps.
template <int slot>
Q_NEVER_INLINE void VerifyHeldRatings(CSim& sim, CPlayer& p) {
  quint16 held[kGameRatingCount];
  std::memcpy(held, p.gameRatings, sizeof held);
  RestoreFromPacked(sim, p);
  if constexpr (slot != kSlotExtra) ScaleOutOfPosition(p, slot);
  constexpr bool forwardSlot = slot != kSlotLeftDefence && slot != kSlotRightDefence;
  SwapShooting(p, forwardSlot);
  p.ApplyFatiguePenalty();
  ++CSim::heldRatingChecks;
  if (std::memcmp(held, p.gameRatings, sizeof held) != 0) ++CSim::heldRatingMisses;
}

// The skater's changes for the step, from his memory of them under his key (MemoryOf); `given`
// is the memory whose result his slot's skater took at its last step. A held skater
// (his side's ratings held since the last step, on the same ice) whose memory was made from his
// saved ratings and teamplayer value under his key takes its result without a restore: beside
// the slots it writes he holds his saved ratings, and when it is the one he took at the last step
// he holds its result already. Otherwise he is restored first, as the last step's end would have
// done.
template <int slot>
void ApplyStepRatings(CSim& sim, CSim::StepRatings& slotMemo, CSim::StepRatings*& given, CPlayer& p, bool held) {
  int scale = kFullPositionRating;
  if constexpr (slot != kSlotExtra) {
    constexpr int index = 2 * kSlotPosition[slot];
    const int rating = index < p.positionRatings.size() ? p.positionRatings.at(index) : 0;
    if (rating < kFullPositionRating) scale = rating;
  }
  constexpr bool forwardSlot = slot != kSlotLeftDefence && slot != kSlotRightDefence;
  const bool forward = p.position >= kPositionLeftWing;
  const int swap = forwardSlot == forward ? 0 : forwardSlot ? 1 : 2;
  const int row = FatiguePenaltyRow(p.shiftEnergy, p.gameEnergy);
  const int key = scale | swap << 5 | row << kStepRatingsRowShift;
  quint16* ratings = p.gameRatings + kGameScreening;
  const auto madeFromSaved = [&](CSim::StepRatings& memo) {
    return memo.key == key && memo.teamplayerIn == p.teamplayer && MadeFromSaved(sim, memo, p);
  };
  const auto take = [&](CSim::StepRatings& memo) {
    CopyRatings(ratings, memo.out);
    p.gameRatings[kGameTeamplayer] = memo.teamplayerOut;
    given = &memo;
  };
  if (held && given && madeFromSaved(*given)) {
    if (Q_UNLIKELY(CSim::verifyHeldRatings)) VerifyHeldRatings<slot>(sim, p);
    return;
  }
  if (held) {
    CSim::StepRatings& memo = MemoryOf(sim, slotMemo, p, row);
    if (madeFromSaved(memo)) {
      take(memo);
      if (Q_UNLIKELY(CSim::verifyHeldRatings)) VerifyHeldRatings<slot>(sim, p);
      return;
    }
    RestoreFromPacked(sim, p);
  }
  given = &slotMemo;
  if (slotMemo.key == key && slotMemo.teamplayerIn == p.gameRatings[kGameTeamplayer] &&
      SameRatings(slotMemo.in, ratings)) {
    CopyRatings(ratings, slotMemo.out);
    p.gameRatings[kGameTeamplayer] = slotMemo.teamplayerOut;
    return;
  }
  MakeStepRatings<slot>(sim, slotMemo, p, key);
}

// A held skater no longer in his slot is restored, and his slot is held no more: the ice the
// step begins on differs from the one the last step held.
void SettleLeftSlots(CSim& sim) {
  for (int side = 0; side < kSides; ++side) {
    if (!sim.ratingsHeld[side]) continue;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* p = sim.stepRatingsIce[side][slot];
      if (p == sim.OnIcePlayers[side][slot] || !(sim.ratingsHeld[side] >> slot & 1)) continue;
      if (p) RestoreFromPacked(sim, *p);
      sim.ratingsHeld[side] = static_cast<quint8>(sim.ratingsHeld[side] & ~(1u << slot));
    }
  }
}

// Whether each skater on the ice stands in one slot only: then his step changes can be applied
// player by player (ApplyStepRatings). Found again when the ice changed, with each side's list of
// its players in slot order.
bool StepRatingsApart(CSim& sim, bool sameIce) {
  CPlayer* const* ice = &sim.OnIcePlayers[0][0];
  CPlayer** known = &sim.stepRatingsIce[0][0];
  constexpr int kSlots = kSides * kOnIceSlots;
  if (sameIce) return sim.stepRatingsApart;
  std::copy(ice, ice + kSlots, known);
  for (int s : {kHomeSide, kAwaySide}) sim.stepRatingsLists[s].assignSet(sim.OnIcePlayers[s]);
  bool apart = true;
  for (int i = 0; i < kSlots && apart; ++i)
    if (ice[i]) apart = std::find(ice + i + 1, ice + kSlots, ice[i]) == ice + kSlots;
  sim.stepRatingsApart = apart;
  return apart;
}

// Writes the event's text into `text`.
void RunEvent(CSim& sim, int code, int side, bool rebound, CEventText& text) {
  // No event, or a code without a handler: the step only spends its time.
  if (code < kEventShot || code > kEventIcing || code == kEventNone) return;
  if (sim.playOverrides.runEvent) {
    text += sim.playOverrides.runEvent(sim, code, side, rebound);
    return;
  }
  switch (code) {
    case kEventShot:
      sim.ShotEvent(side, rebound, text);
      break;
    case kEventPenalty:
      text += sim.PenaltyEvent(side);
      break;
    case kEventFight:
      text += sim.FightEvent();
      break;
    case kEventGiveaway:
      text += sim.GiveawayEvent();
      break;
    case kEventTakeaway:
      text += sim.TakeawayEvent();
      break;
    case kEventHit:
      text += sim.HitEvent(side);
      break;
    case kEventOffside:
      text += sim.OffsideEvent();
      break;
    case kEventFrozenPuck:
      text += sim.FrozenPuckEvent();
      break;
    case kEventPuckOverGlass:
      text += sim.PuckOverGlassEvent();
      break;
    case kEventPass:
      sim.PassEvent(side, text);
      break;
    case kEventMove:
      text += sim.MoveEvent(side);
      break;
    case kEventDumpIn:
      text += sim.DumpInEvent(side);
      break;
    case kEventClear:
      sim.ClearEvent(side, text);
      break;
    case kEventIcing:
      text += sim.IcingEvent();
      break;
    default:
      break;
  }
}

// Every dressed player's game copies back as the set-up saved them: what the step's slot, fatigue
// and tactic changes and the events did lasts one step. Only the players on the ice and the
// goalies are changed within a step, so only they are visited, from the packed copy of the
// entries, unless a saved entry itself changed (or the entries were set without their players):
// then every entry is read, and packed again.
// The ice of the step's start is the one StepRatingsApart found, kept in stepRatingsIce.
void RestoreGameRatings(CSim& sim) {
  const QList<QList<qint32>>& saved = sim.savedGameRatings;
  const QVector<CPlayer*>& players = sim.savedRatingPlayers;
  const bool packed = players.size() == saved.size() && sim.savedRatingValues.size() == saved.size();
  if (sim.savedRatingsChanged || !packed) {
    // Every player's ratings may change, a seated skater's cap with them: the bench pays first.
    sim.SettleWholeBench();
    for (int i = 0; i < saved.size(); ++i) {
      const QList<qint32>& entry = saved.at(i);
      CPlayer* p = entry.isEmpty() ? nullptr : GetPlayerByIndex(entry.at(0));
      if (!p || entry.size() < 1 + kSavedGameRatings) continue;
      for (int r = 0; r < kSavedGameRatings; ++r)
        p->gameRatings[kGameScreening + r] = static_cast<quint16>(entry.at(1 + r));
      RestoreBaseValues(*p);
      if (packed) std::copy_n(p->gameRatings + kGameScreening, kSavedGameRatings, sim.savedRatingValues[i].begin());
    }
    sim.savedRatingsChanged = 0;
    if (packed) ++sim.savedRatingsGeneration;
    return;
  }
  // The lists are read through pointers taken once: the copies below cannot change them, but the
  // compiler would load them again after every copy.
  CPlayer* const* entries = players.constData();
  const unsigned entryCount = static_cast<unsigned>(players.size());
  const std::array<quint16, kSavedGameRatings>* values = std::as_const(sim.savedRatingValues).constData();
  const auto restorePlayer = [&](CPlayer& p) {
    const unsigned i = static_cast<unsigned>(p.savedRatingsIndex);
    if (i >= entryCount || entries[i] != &p) return;
    // A memcpy of the fixed size is inlined; copy_n would call memmove.
    std::memcpy(p.gameRatings + kGameScreening, values[i].data(), sizeof values[i]);
    RestoreBaseValues(p);
  };
  const auto restore = [&](CPlayer* p) {
    if (p) restorePlayer(*p);
  };
  CPlayer* const(&iceAtStart)[kSides][kOnIceSlots] = sim.stepRatingsIce;
  const bool iceSame = SamePointers<kSides * kOnIceSlots>(&sim.OnIcePlayers[0][0], &iceAtStart[0][0]);
  CPlayer* const goalies[CSim::kRestoredGoalies] = {
      sim.pulledGoalie[kAwaySide], sim.pulledGoalie[kHomeSide], sim.homeGoalie, sim.awayGoalie,
      sim.homeBackupGoalie,        sim.awayBackupGoalie};
  const bool goaliesSame =
      SamePointers<CSim::kRestoredGoalies>(goalies, sim.restoredGoalies) && !CSim::verifyGoalieRestores;
  // A side's skaters are held, not restored, when only the lists below would restore them.
  const bool holdable = sim.ratingsHoldable && sim.stepRatingsApart && iceSame && goaliesSame;
  // The choosers' lists hold no empty slot.
  for (int side = 0; side < kSides; ++side) {
    const bool held = holdable && !sim.sideNudged[side];
    sim.ratingsHeld[side] = held ? (1 << kOnIceSlots) - 1 : 0;
    if (!held)
      for (CPlayer* p : sim.choiceLists[side]) restorePlayer(*p);
  }
  // The choosers' lists hold each side's ice of the step's start (events only reorder them): an
  // ice that is still the same has been restored with them.
  if (!iceSame)
    for (int side = 0; side < kSides; ++side)
      if (!SamePointers<kOnIceSlots>(sim.OnIcePlayers[side], iceAtStart[side]))
        for (CPlayer* p : sim.OnIcePlayers[side]) restore(p);
  // The goalies off the ice: only those not restored since the entries were packed. A goalie who
  // spent the step on the ice is in the lists above.
  // The common step: the same goalies as at the step before, all restored then.
  if (goaliesSame) return;
  for (int k = 0; k < CSim::kRestoredGoalies; ++k) {
    CPlayer* p = goalies[k];
    if (p != sim.restoredGoalies[k]) {
      restore(p);
      sim.restoredGoalies[k] = p;
    } else if (Q_UNLIKELY(CSim::verifyGoalieRestores) && p) {
      const unsigned i = static_cast<unsigned>(p->savedRatingsIndex);
      if (i < entryCount && entries[i] == p &&
          (std::memcmp(p->gameRatings + kGameScreening, values[i].data(), sizeof values[i]) != 0 ||
           p->gameRatings[kGameTeamplayer] != p->teamplayer ||
           p->gameRatings[kGamePassShootTendency] != p->passShootTendency))
        ++CSim::goalieRestoreMisses;
    }
  }
}

// The piece of play never takes more time than the period has left. Crossing ten minutes left
// in the third period re-applies both teams' tactics; the clock is set first, so that a gameplan
// sees the part of the period it is re-applied for.
void AccountClock(CSim& sim) {
  const int left = sim.Clock - sim.EventSeconds;
  if (left < 0) {
    sim.EventSeconds = sim.Clock;
    sim.Clock = 0;
    return;
  }
  const bool lateThird = sim.Period == kThirdPeriod && sim.Clock > kLateThirdSeconds && left <= kLateThirdSeconds;
  sim.Clock = left;
  if (lateThird) ApplyTacticsToBothTeams();
}

// The play step's list, emptied: its room is kept while nobody else holds it.
QStringList& EmptiedStepLines(QStringList& lines) {
  if (lines.isEmpty()) return lines;
  if (lines.isDetached())
    lines.erase(lines.begin(), lines.end());
  else
    lines = QStringList();
  return lines;
}

// What the step hands out: a step without lines shares no list.
QStringList HandedOut(const QStringList& lines) { return lines.isEmpty() ? QStringList() : lines; }
}  // namespace

QStringList CSim::PlayStep() {
  QStringList& lines = EmptiedStepLines(playStepLines);
  RunPlayStep(lines);
  return HandedOut(lines);
}

Q_NEVER_INLINE void CSim::SettleAllHeld() {
  for (int side = 0; side < kSides; ++side) {
    if (!ratingsHeld[side]) continue;
    for (int slot = 0; slot < kOnIceSlots; ++slot)
      if (CPlayer* p = stepRatingsIce[side][slot]; p && (ratingsHeld[side] >> slot & 1)) RestoreFromPacked(*this, *p);
    ratingsHeld[side] = 0;
  }
}

void CSim::RunPlayStep(QStringList& lines) {
  shotOutcome = -1;
  if (Clock == 0 || restartKind != kRestartPlay) SettleHeldRatings();
  if (Clock == 0) {
    EndPeriod(lines);
    return;
  }
  switch (restartKind) {
    case kRestartOpenPeriod:
      OpenPeriod(lines);
      restartKind = kRestartFaceoff;
      EventSeconds = 0;
      break;
    case kRestartShootoutAttempt:
      TakeShootoutAttempt(lines);
      break;
    case kRestartFaceoff:
      TakeFaceoff(lines);
      break;
    case kRestartPlay:
      PlayNormalStep(lines);
      break;
    default:
      break;
  }
  AccountClock(*this);
}

void CSim::PlayNormalStep(QStringList& lines) {
  const int side = puckSide;
  puckSideAtStepStart = side;
  PreviousPuckZone = PuckZone;
  // The step's text goes straight into its lines.
  CEventText text(lines);

  // Held ratings are kept only on the ice they were held on and over unchanged saved entries.
  const bool sameIce = SamePointers<kSides * kOnIceSlots>(&OnIcePlayers[0][0], &stepRatingsIce[0][0]);
  if (!sameIce) SettleLeftSlots(*this);
  if (savedRatingsChanged) SettleHeldRatings();
  // The choosers' lists: each side's players in slot order, kept with the ice they were made for.
  const bool apart = StepRatingsApart(*this, sameIce);
  choiceLists[kHomeSide] = stepRatingsLists[kHomeSide];
  choiceLists[kAwaySide] = stepRatingsLists[kAwaySide];
  if (apart) {
    // Settling the bench reads no rating these changes touch (only stamina).
    SettleSentOut();
    for (int s : {kHomeSide, kAwaySide}) {
      CPlayer* const* ice = OnIcePlayers[s];
      CSim::StepRatings* memos = stepRatings[s];
      CSim::StepRatings** given = stepRatingsGiven[s];
      const unsigned held = ratingsHeld[s];
      ratingsHeld[s] = 0;
      const auto heldIn = [held](int slot) { return (held >> slot & 1) != 0; };
      if (ice[kSlotLeftWing])
        ApplyStepRatings<kSlotLeftWing>(*this, memos[kSlotLeftWing], given[kSlotLeftWing], *ice[kSlotLeftWing],
                                        heldIn(kSlotLeftWing));
      if (ice[kSlotCentre])
        ApplyStepRatings<kSlotCentre>(*this, memos[kSlotCentre], given[kSlotCentre], *ice[kSlotCentre],
                                      heldIn(kSlotCentre));
      if (ice[kSlotRightWing])
        ApplyStepRatings<kSlotRightWing>(*this, memos[kSlotRightWing], given[kSlotRightWing], *ice[kSlotRightWing],
                                         heldIn(kSlotRightWing));
      if (ice[kSlotLeftDefence])
        ApplyStepRatings<kSlotLeftDefence>(*this, memos[kSlotLeftDefence], given[kSlotLeftDefence],
                                           *ice[kSlotLeftDefence], heldIn(kSlotLeftDefence));
      if (ice[kSlotRightDefence])
        ApplyStepRatings<kSlotRightDefence>(*this, memos[kSlotRightDefence], given[kSlotRightDefence],
                                            *ice[kSlotRightDefence], heldIn(kSlotRightDefence));
      if (ice[kSlotExtra])
        ApplyStepRatings<kSlotExtra>(*this, memos[kSlotExtra], given[kSlotExtra], *ice[kSlotExtra], heldIn(kSlotExtra));
    }
  } else {
    SettleHeldRatings();
    // The out-of-position scaling, slot by slot, home before away; the shooting swap, forward
    // slots first; the fatigue penalty.
    for (int slot = 0; slot < kSlotExtra; ++slot)
      for (int s : {kHomeSide, kAwaySide})
        if (CPlayer* p = OnIcePlayers[s][slot]) ScaleOutOfPosition(*p, slot);
    for (bool forwardSlots : {true, false})
      for (int s : {kHomeSide, kAwaySide})
        for (int slot = 0; slot < kOnIceSlots; ++slot) {
          const bool forwardSlot = slot != kSlotLeftDefence && slot != kSlotRightDefence;
          if (forwardSlot != forwardSlots) continue;
          if (CPlayer* p = OnIcePlayers[s][slot]) SwapShooting(*p, forwardSlot);
        }
    // A skater sent out since the last post-step is paid his bench time before his fatigue is read.
    SettleSentOut();
    for (int s : {kHomeSide, kAwaySide})
      for (CPlayer* p : OnIcePlayers[s])
        if (p) p->ApplyFatiguePenalty();
  }

  ApplyStepTacticEffects();

  // A step that begins with the puck loose chooses no event: the race alone is played.
  if (!loosePuck) {
    secondPlayer = nullptr;
    secondPlayer = ChooseDefender(side);
    if (EngineRandUnit() <= kExtraSecondChance * EngineMultipliers[kMultiplierTempo]) ++EventSeconds;

    EventCode = playOverrides.chooseEvent ? playOverrides.chooseEvent(*this, side)
                                          : ChooseEvent(side, actingPlayer, secondPlayer);
    if (EventCode == kEventShot) {
      reboundState = 0;
      for (int shot = 0; shot < kMaxShotsPerEvent; ++shot) {
        RunEvent(*this, kEventShot, side, reboundState == kReboundFollows, text);
        if (reboundState == kReboundFollows) continue;
        if (reboundState == 0) reboundState = kShotsOver;
        break;
      }
    } else {
      RunEvent(*this, EventCode, side, false, text);
    }
    previousEventCode = EventCode;
  }

  // With commentary the event's lines and the race's are kept apart: the race's text begins
  // lines of its own.
  bool textCut = false;
  if (loosePuck) {
    if (CommentaryEnabled && !text.isEmpty()) {
      text.Restart();
      textCut = true;
    }
    RunLoosePuckRace(text);
  }

  RestoreGameRatings(*this);

  // A commentary step with an empty text keeps one empty line, unless its event's lines were
  // kept apart from the race's; a background game keeps none.
  if (CommentaryEnabled && !textCut && text.isEmpty()) lines.append(text.EmptyText());

  if (!IsRinkZone(PuckZone) && g_trace_mode) TraceLog(QStringLiteral("Match Engine - Puck out of zone index!"));
}
