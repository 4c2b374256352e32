// Rink zones, puck movement, pass receivers and the challenger draw.
#include "sim/engine/zones.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/order/playerorder.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"

namespace {
// The defending slot that meets a carrier in slot 0..4: wings against the opposite defence,
// centre against centre, defence against the opposite wing.
constexpr int kMatchingSlot[5] = {kSlotRightDefence, kSlotCentre, kSlotLeftDefence, kSlotRightWing, kSlotLeftWing};

// A side's target zones, asked for the first slot of several zones: with SSE2 all six slots are
// compared at once.
class SlotZones {
 public:
  explicit SlotZones(const quint16 (&targets)[kOnIceSlots]) : m_targets(targets) {
#if defined(__SSE2__)
    static_assert(kOnIceSlots == 6, "four slots and two");
    qint32 high;
    std::memcpy(&high, targets + 4, sizeof high);
    m_lanes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(targets)), _mm_cvtsi32_si128(high));
#endif
  }
  // The first slot whose target zone is `zone`; -1 none.
  int FirstSlotIn(int zone) const {
#if defined(__SSE2__)
    if (zone < 0 || zone > 0xFFFF) return -1;
    // Two mask bits a slot; the two lanes beyond the slots are left out.
    const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(m_lanes, _mm_set1_epi16(static_cast<short>(zone)))) & 0x0FFF;
    return hits ? __builtin_ctz(static_cast<unsigned>(hits)) / 2 : -1;
#else
    for (int slot = 0; slot < kOnIceSlots; ++slot)
      if (m_targets[slot] == zone) return slot;
    return -1;
#endif
  }

 private:
  const quint16 (&m_targets)[kOnIceSlots];
#if defined(__SSE2__)
  __m128i m_lanes;
#endif
};

// Adds a run of `count` tickets of `player` after the `n` tickets so far, as far as there is room;
// returns the new count.
int FillChallengeTickets(CSim& sim, int n, int count, CPlayer* player) {
  const int end = std::min(n + count, kChallengeTickets);
  if (end > n) {
    sim.challengeRunPlayers[sim.challengeRuns] = player;
    sim.challengeEnds[sim.challengeRuns++] = static_cast<qint8>(end);
  }
  return end;
}

// Ticket count for a challenger near the puck: `low` when a draw of 1..21 beats his Positioning.
int PositioningTickets(const CPlayer& player, int low, int high) {
  const double x = EngineRandUnit() * 20.0 + 1.0;
  return x > player.gameRatings[kGamePositioning] ? low : high;
}
}  // namespace

namespace {
// Zone steps between two rink zones: the larger of the band and the lane difference.
struct ZoneDistances {
  qint8 steps[kRinkZones][kRinkZones] = {};
  constexpr ZoneDistances() {
    for (int a = 1; a <= kRinkZones; ++a)
      for (int b = 1; b <= kRinkZones; ++b) {
        const int bands = RinkBand(a) > RinkBand(b) ? RinkBand(a) - RinkBand(b) : RinkBand(b) - RinkBand(a);
        const int lanes = RinkLane(a) > RinkLane(b) ? RinkLane(a) - RinkLane(b) : RinkLane(b) - RinkLane(a);
        steps[a - 1][b - 1] = static_cast<qint8>(bands > lanes ? bands : lanes);
      }
  }
};
constexpr ZoneDistances kZoneDistances;

// The touching zones of each rink zone in ascending order, read by the loops that visit a zone's
// neighbours in zone order; a zone outside the rink has none.
struct ZoneNeighbours {
  qint8 zones[kRinkZones][8] = {};
  qint8 counts[kRinkZones] = {};
  constexpr ZoneNeighbours() {
    for (int a = 1; a <= kRinkZones; ++a)
      for (int b = 1; b <= kRinkZones; ++b)
        if (kZoneDistances.steps[a - 1][b - 1] == 1) zones[a - 1][counts[a - 1]++] = static_cast<qint8>(b);
  }
};
constexpr ZoneNeighbours kZoneNeighbours;

struct NeighbourRange {
  const qint8* first;
  const qint8* last;
  const qint8* begin() const { return first; }
  const qint8* end() const { return last; }
};

NeighbourRange NeighboursOf(int zone) {
  if (!IsRinkZone(zone)) return {nullptr, nullptr};
  const qint8* first = kZoneNeighbours.zones[zone - 1];
  return {first, first + kZoneNeighbours.counts[zone - 1]};
}
}  // namespace

bool AreZonesAdjacent(int a, int b) {
  return IsRinkZone(a) && IsRinkZone(b) && kZoneDistances.steps[a - 1][b - 1] == 1;
}

namespace {
// GetZoneDistance, inlined into the per-step loops.
inline int ZoneDistance(int a, int b) {
  if (a == b) return 0;
  if (!IsRinkZone(a) || !IsRinkZone(b)) return -1;
  return kZoneDistances.steps[a - 1][b - 1];
}
}  // namespace

int GetZoneDistance(int a, int b) { return ZoneDistance(a, b); }

namespace {
// ZoneDistance and the forehand pass bonus for the values 0..31 of a zone, read by the pass
// targets in place of the checks.
constexpr unsigned kTabledZones = 32;
struct TabledDistances {
  qint8 steps[kTabledZones][kTabledZones] = {};
  constexpr TabledDistances() {
    for (int a = 0; a < int(kTabledZones); ++a)
      for (int b = 0; b < int(kTabledZones); ++b)
        steps[a][b] = static_cast<qint8>(a == b                             ? 0
                                         : !IsRinkZone(a) || !IsRinkZone(b) ? -1
                                                                            : kZoneDistances.steps[a - 1][b - 1]);
  }
};
constexpr TabledDistances kTabledDistances;
// By the carrier's hand (not set, right, left): 2 for a zone short of the last band in his
// forehand lane, the first for a right hand and the third for a left one.
struct ForehandBonus {
  quint8 bonus[3][kTabledZones] = {};
  constexpr ForehandBonus() {
    for (int zone = 1; zone <= kRinkZones; ++zone) {
      if (RinkBand(zone) >= 7) continue;
      if (RinkLane(zone) == kFirstLane) bonus[kHandRight][zone] = 2;
      if (RinkLane(zone) == kThirdLane) bonus[kHandLeft][zone] = 2;
    }
  }
};
constexpr ForehandBonus kForehandBonus;
}  // namespace

namespace {
// The pass zone tickets of every rink zone, with the puck below zone 15 (1) or not (0): they
// depend on nothing else.
struct PassZoneTable {
  qint8 zones[kRinkZones][2][kPassZoneTicketRoom] = {};
  qint8 counts[kRinkZones][2] = {};
  constexpr PassZoneTable() {
    for (int zone = 1; zone <= kRinkZones; ++zone)
      for (int below = 0; below < 2; ++below) {
        qint8* out = zones[zone - 1][below];
        int n = 0;
        out[n++] = static_cast<qint8>(zone);
        out[n++] = static_cast<qint8>(zone);
        for (int k = 0; k < kZoneNeighbours.counts[zone - 1]; ++k) {
          const int next = kZoneNeighbours.zones[zone - 1][k];
          int count = 1;
          if (below) {
            const int d = next - zone;
            if (d == 3)
              count = 4;  // straight ahead
            else if (d == 4)
              count = 2;  // ahead, towards the third lane
          }
          // Tickets beyond the room are dropped, as the list drops them.
          for (int i = 0; i < count && n < kPassZoneTicketRoom; ++i) out[n++] = static_cast<qint8>(next);
        }
        counts[zone - 1][below] = static_cast<qint8>(n);
      }
  }
};
constexpr PassZoneTable kPassZoneTable;
}  // namespace

void BuildPassZoneTickets(int receiverZone, int previousPuckZone, PassZoneTickets& tickets) {
  tickets.clear();
  if (!IsRinkZone(receiverZone)) {
    tickets.append(receiverZone);
    tickets.append(receiverZone);
    return;
  }
  const int below = previousPuckZone < 15 ? 1 : 0;
  const qint8* zones = kPassZoneTable.zones[receiverZone - 1][below];
  for (int i = 0; i < kPassZoneTable.counts[receiverZone - 1][below]; ++i) tickets.append(zones[i]);
}

void CSim::FlipPuckZone() {
  if (IsRinkZone(PuckZone)) PuckZone = kRinkZones + 1 - PuckZone;
}

void CSim::MovePuckSideways(bool towardsThirdLane) {
  if (!IsRinkZone(PuckZone)) return;
  const int lane = RinkLane(PuckZone);
  if (towardsThirdLane)
    PuckZone += lane == kThirdLane ? -1 : 1;
  else
    PuckZone += lane == kFirstLane ? 1 : -1;
}

void CSim::MovePuckForward() {
  if (!IsRinkZone(PuckZone)) return;
  const int band = RinkBand(PuckZone);
  if (band == 7) return;
  const int ahead = 3 * (band + 1) + 1;  // first lane of the next band
  if (RinkLane(PuckZone) != kMiddleLane)
    PuckZone = ahead + kMiddleLane;
  else
    PuckZone = EngineRandUnit() <= 0.5 ? ahead : ahead + kThirdLane;
}

void CSim::MovePuckBack() {
  if (!IsRinkZone(PuckZone)) return;
  const int band = RinkBand(PuckZone);
  if (band == 0) {
    PuckZone += 3;  // nowhere further back: one band ahead
    return;
  }
  const int behind = 3 * (band - 1) + 1;
  if (RinkLane(PuckZone) != kMiddleLane)
    PuckZone = behind + kMiddleLane;
  else
    PuckZone = EngineRandUnit() <= 0.5 ? behind : behind + kThirdLane;
}

void CSim::MovePuckStraightBack() {
  if (IsRinkZone(PuckZone) && PuckZone > 3) PuckZone -= 3;
}

void CSim::MovePuckStraightForward() {
  if (IsRinkZone(PuckZone) && PuckZone < 22) PuckZone += 3;
}

SlotList CSim::GetSlotsInZone(int side, int zone) const {
  SlotList inZone;
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (onIceTargetZones[side][slot] == zone) inZone.append(slot);
  return inZone;
}

CPlayer* CSim::GetNearestPlayer(int side, int zone) const {
  int best = -1;
  int bestDistance = 0;
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    if (!OnIcePlayers[side][slot]) continue;
    const int d = ZoneDistance(onIceTargetZones[side][slot], zone);
    if (d < 0) continue;
    if (best < 0 || d < bestDistance) {
      best = slot;
      bestDistance = d;
    }
  }
  // The first occupied slot with the smallest distance is also the first one in its zone.
  return best < 0 ? nullptr : OnIcePlayers[side][best];
}

void CSim::GetPlayersAround(int side, int zone, OnIceList& inZone, OnIceList& around) const {
  // The players next to the zone in the order of their zones, then of their slots: one walk of
  // the slots, each neighbour put behind those of a lower or the same zone.
  CPlayer* next[kOnIceSlots];
  int nextZones[kOnIceSlots];
  int count = 0;
  // A zone off the rink has no neighbours.
  const qint8* steps = IsRinkZone(zone) ? kZoneDistances.steps[zone - 1] : nullptr;
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    CPlayer* p = OnIcePlayers[side][slot];
    if (!p) continue;
    const int target = onIceTargetZones[side][slot];
    if (target == zone) {
      inZone.append(p);
    } else if (steps && IsRinkZone(target) && steps[target - 1] == 1) {
      int at = count++;
      for (; at > 0 && nextZones[at - 1] > target; --at) {
        next[at] = next[at - 1];
        nextZones[at] = nextZones[at - 1];
      }
      next[at] = p;
      nextZones[at] = target;
    }
  }
  for (int i = 0; i < count; ++i) around.append(next[i]);
}

RaceCandidate FindRaceCandidate(const CSim& sim, int side, int zone) {
  CPlayer* const* players = sim.OnIcePlayers[side];
  const quint16* targets = sim.onIceTargetZones[side];
  const qint8* steps = IsRinkZone(zone) ? kZoneDistances.steps[zone - 1] : nullptr;
  // The best of the zone in slot order; those next to it with their zones, the best by zone and
  // then slot.
  CPlayer* best = nullptr;
  CPlayer* next[kOnIceSlots];
  int nextCount = 0;
  CPlayer* bestNext = nullptr;
  int bestNextZone = 0;
  const auto quicker = [](const CPlayer* a, qint32 key, const CPlayer* b, qint32 bestKey) {
    return key != bestKey ? key > bestKey : a->secondSortValue > b->secondSortValue;
  };
  qint32 bestKey = 0, bestNextKey = 0;
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    CPlayer* p = players[slot];
    if (!p) continue;
    const int target = targets[slot];
    const qint32 key = p->gameRatings[kGameAcceleration] + p->gameRatings[kGameSpeed];
    if (target == zone) {
      p->sortValue = key;
      if (!best || quicker(p, key, best, bestKey)) best = p, bestKey = key;
    } else if (!best && steps && IsRinkZone(target) && steps[target - 1] == 1) {
      next[nextCount++] = p;
      // Equal keys: the lower zone comes first in the list, and of one zone the earlier slot.
      if (!bestNext || quicker(p, key, bestNext, bestNextKey) ||
          (key == bestNextKey && p->secondSortValue == bestNext->secondSortValue && target < bestNextZone))
        bestNext = p, bestNextKey = key, bestNextZone = target;
    }
  }
  if (best) return {best, RaceCandidate::kInZone};
  if (bestNext) {
    for (int i = 0; i < nextCount; ++i)
      next[i]->sortValue = next[i]->gameRatings[kGameAcceleration] + next[i]->gameRatings[kGameSpeed];
    return {bestNext, RaceCandidate::kNextZone};
  }
  return {sim.GetNearestPlayer(side, zone), RaceCandidate::kNearest};
}

void CSim::BuildPassTargets(PassTickets& list, int side, bool useDistance) const {
  const unsigned hand = actingPlayer ? actingPlayer->handedness : unsigned(kHandNotSet);
  // Passes to the carrier's forehand side, short of the last band, weigh 2 more.
  const quint8* bonus = kForehandBonus.bonus[hand < 3 ? hand : 0];
  // The distance walk of a puck zone of the table, or the general one.
  const bool tabled = static_cast<unsigned>(PuckZone) < kTabledZones;
  const qint8* distances = kTabledDistances.steps[tabled ? PuckZone : 0];
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    CPlayer* player = OnIcePlayers[side][slot];
    if (!player || player == actingPlayer) continue;
    const unsigned target = onIceTargetZones[side][slot];
    int w = player->gameRatings[kGameGettingOpen];
    if (target < kTabledZones) {
      if (useDistance) w -= 2 * (tabled ? distances[target] : ZoneDistance(PuckZone, target));
      w += bonus[target];
    } else if (useDistance) {
      w -= 2 * ZoneDistance(PuckZone, target);  // off the rink: no bonus
    }
    if (w < 1) w = 1;
    if (!list.append(player, w)) return;  // room full
  }
}

int CSim::ChoosePassZone(const CPlayer* receiver, int side, int previousPuckZone) const {
  const int slot = receiver ? GetOnIceSlot(receiver) : -1;
  const int zone = slot >= 0 ? onIceTargetZones[side][slot] : 0;
  if (!IsRinkZone(zone)) {
    // No target: the puck stays where it was rather than leaving the rink's zones.
    if (g_trace_mode) TraceLog(QStringLiteral("Match Engine - Zone is Null!"));
    return previousPuckZone;
  }
  // BuildPassZoneTickets' list, read in place.
  const int below = previousPuckZone < 15 ? 1 : 0;
  return kPassZoneTable.zones[zone - 1][below][EngineRandIndex(kPassZoneTable.counts[zone - 1][below])];
}

CPlayer* CSim::ChooseDefender(int side) {
  const int defending = 1 - side;
  defenceFactor = 1.0;
  challengeRuns = 0;
  int n = 0;

  // The opponent who meets the carrier's slot.
  const int carrierSlot = actingPlayer ? GetOnIceSlot(actingPlayer) : -1;
  if (carrierSlot >= 0) {
    CPlayer* match = carrierSlot < kSlotExtra ? OnIcePlayers[defending][kMatchingSlot[carrierSlot]] : nullptr;
    n = FillChallengeTickets(*this, n, 10, match);
  }

  const SlotZones targets(onIceTargetZones[defending]);
  // The opponent in the puck's zone.
  const int inZone = targets.FirstSlotIn(PuckZone);
  if (inZone >= 0 && OnIcePlayers[defending][inZone]) {
    CPlayer* p = OnIcePlayers[defending][inZone];
    n = FillChallengeTickets(*this, n, PositioningTickets(*p, 4, 8), p);
  }

  // The opponent in the first touching zone, in zone order.
  for (int z : NeighboursOf(PuckZone)) {
    const int slot = targets.FirstSlotIn(z);
    if (slot < 0 || !OnIcePlayers[defending][slot]) continue;
    CPlayer* q = OnIcePlayers[defending][slot];
    n = FillChallengeTickets(*this, n, PositioningTickets(*q, 3, 6), q);
    break;
  }

  // The best defensive reader; the list keeps this order.
  OnIceList& players = choiceLists[defending];
  // SortPlayersByGameDefensiveReadDesc, inlined into the sort.
  SortShortList(players, [](const CPlayer* a, const CPlayer* b) {
    return a->gameRatings[kGameDefensiveRead] > b->gameRatings[kGameDefensiveRead];
  });
  if (!players.isEmpty() && n < kChallengeTickets) {
    CPlayer* reader = players[0];
    const int read = reader->gameRatings[kGameDefensiveRead];
    n = FillChallengeTickets(*this, n, read <= 20 ? 1 : read - 20, reader);
  }

  // The tickets after the runs are empty.
  CPlayer* drawn = ChallengeTicket(EngineRandIndex(kChallengeTickets));
  if (drawn) return drawn;

  // An empty ticket: any opponent, a weaker challenge unless the defenders are short-handed.
  const bool shortHanded = side == kHomeSide ? (Strength == kHomeFiveOnFour || Strength == kHomeFiveOnThree)
                                             : (Strength == kAwayFiveOnFour || Strength == kAwayFiveOnThree);
  defenceFactor = shortHanded ? 1.0 : 0.65;
  if (players.isEmpty()) return nullptr;
  return players[EngineRandIndex(players.size())];
}
