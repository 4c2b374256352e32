// Who acts in an event: the choosers over a side's players on the ice.
#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/order/playerorder.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {
// The orders of world/order/playerorder.h by sortValue, then secondSortValue, inlined into the sort.
struct SortValueDesc {
  bool operator()(const CPlayer* a, const CPlayer* b) const {
    if (a->sortValue != b->sortValue) return a->sortValue > b->sortValue;
    return a->secondSortValue > b->secondSortValue;
  }
};
struct SortValueAsc {
  bool operator()(const CPlayer* a, const CPlayer* b) const {
    if (a->sortValue != b->sortValue) return a->sortValue < b->sortValue;
    return a->secondSortValue < b->secondSortValue;
  }
};

constexpr qint32 kNeverServes = 9999;  // key of a player who must not serve a penalty

double Rating(const CPlayer& p, GameRating rating) { return p.gameRatings[rating]; }
// The conversion truncates towards zero as std::trunc does; the keys are sums of a few ratings
// and draws, well inside qint32.
qint32 Truncated(double value) { return static_cast<qint32>(value); }

// Gives every occupied slot of `onIce` its key, in slot order (a key may draw EngineRandUnit()).
template <class Key>
void ScoreSlots(CPlayer* const* onIce, Key key) {
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (CPlayer* p = onIce[slot]) key(*p, slot);
}

// Gives every player of `list` his key, in list order.
template <class Key>
void ScoreList(const OnIceList& list, Key key) {
  for (CPlayer* p : list)
    if (p) key(*p);
}

// The first of `list` after sorting it by `order`; null for an empty list.
template <class Order>
CPlayer* FirstInOrder(OnIceList& list, Order order) {
  if (list.isEmpty()) return nullptr;
  SortShortList(list, order);
  return list[0];
}
}  // namespace

CPlayer* CSim::ChoosePenaltyServer(int side, const CPlayer* excluded) {
  if (!IsSide(side)) return nullptr;
  ScoreList(choiceLists[side], [&](CPlayer& p) {
    p.sortValue = (&p == excluded || !IsNotOnDefence(&p)) ? kNeverServes : p.overallRating;
  });
  return FirstInOrder(choiceLists[side], SortValueAsc());
}

CPlayer* CSim::ChooseOffenderByChance(int side) {
  if (!IsSide(side)) return nullptr;
  ScoreSlots(OnIcePlayers[side], [](CPlayer& p, int) {
    p.sortValue = Truncated(1.0 + EngineRandUnit() * 10.0 - Rating(p, kGameTemperament));
  });
  return FirstInOrder(choiceLists[side], SortValueDesc());
}

CPlayer* CSim::ChooseOffenderByTemperament(int side) {
  if (!IsSide(side)) return nullptr;
  ScoreSlots(OnIcePlayers[side], [](CPlayer& p, int) { p.sortValue = p.gameRatings[kGameTemperament]; });
  return FirstInOrder(choiceLists[side], SortValueAsc());
}

CPlayer* CSim::ChooseDefendingOffender(int side, CPlayer* given) {
  if (!IsSide(side)) return nullptr;
  // Six times in a hundred the player named by the handler takes the penalty outright.
  const double roll = EngineRandUnit() * 100.0 + 1.0;
  if (roll <= 7.0 && given) return given;
  ScoreSlots(OnIcePlayers[side], [given](CPlayer& p, int) {
    const double k = &p == given ? 2.5 : 1.0;
    const double temper = std::max(0.0, Rating(p, kGameAggression) * k - Rating(p, kGameTemperament));
    p.sortScore = temper + 1.0 + EngineRandUnit() * 10.0;
  });
  return FirstInOrder(choiceLists[side], SortPlayersBySortScoreDesc);
}

CPlayer* CSim::ChooseExtraAssist(int side) {
  if (!IsSide(side)) return nullptr;
  const auto credited = [this](const CPlayer* p) {
    return p == actingPlayer || p == lastPasser || p == secondLastPasser;
  };
  ScoreSlots(OnIcePlayers[side], [&](CPlayer& p, int) {
    const double draw = EngineRandUnit();
    p.sortValue = credited(&p) ? 0
                               : Truncated(Rating(p, kGameOffensiveRead) + Rating(p, kGameTeamplayer) +
                                           Rating(p, kGamePassing) + 1.0 + draw * 20.0);
  });
  CPlayer* first = FirstInOrder(choiceLists[side], SortValueDesc());
  return first && credited(first) ? nullptr : first;
}

CPlayer* CSim::ChooseShotBlocker(int side, const CPlayer* given) {
  if (!IsSide(side)) return nullptr;
  ScoreSlots(OnIcePlayers[side], [given](CPlayer& p, int slot) {
    const double base = Rating(p, kGameAgility) + 1.0;
    const double blocking = Rating(p, kGameShotBlocking);
    if (&p == given)
      p.sortScore = blocking * 1.2 + base + EngineRandUnit() * 20.0;
    else if (slot == kSlotLeftDefence || slot == kSlotRightDefence)
      p.sortScore = blocking + base + EngineRandUnit() * 25.0;
    else
      p.sortScore = blocking + base + EngineRandUnit() * 20.0;
  });
  return FirstInOrder(choiceLists[side], SortPlayersBySortScoreDesc);
}

CPlayer* CSim::ChooseTakeawayPlayer(int side, const CPlayer* given) {
  if (!IsSide(side)) return nullptr;
  ScoreSlots(OnIcePlayers[side], [given](CPlayer& p, int) {
    const double k = &p == given ? 1.2 : 1.0;
    p.sortScore = Rating(p, kGameStickchecking) * k + Rating(p, kGameAgility) + Rating(p, kGameDefensiveRead) + 1.0 +
                  EngineRandUnit() * 50.0;
  });
  return FirstInOrder(choiceLists[side], SortPlayersBySortScoreDesc);
}

CPlayer* CSim::ChooseHitter(int side, const CPlayer* given) {
  if (!IsSide(side)) return nullptr;
  ScoreSlots(OnIcePlayers[side], [given](CPlayer& p, int) {
    const double k = &p == given ? 1.6 : 1.0;
    p.sortScore = Rating(p, kGameHitting) * k + Rating(p, kGameAggression) + 1.0 + EngineRandUnit() * 40.0;
  });
  return FirstInOrder(choiceLists[side], SortPlayersBySortScoreDesc);
}

CPlayer* CSim::ChooseDeflector(int side) {
  if (!IsSide(side)) return nullptr;
  ScoreSlots(OnIcePlayers[side], [this](CPlayer& p, int slot) {
    // Forwards spread more than the defence, a skater in the extra-attacker slot most.
    const double spread = slot <= kSlotRightWing ? 10.0 : slot == kSlotExtra ? 15.0 : 5.0;
    const double draw = EngineRandUnit();
    p.sortValue = &p == actingPlayer ? 0
                                     : Truncated(Rating(p, kGameScreening) + Rating(p, kGameShootingAccuracy) +
                                                 Rating(p, kGameGettingOpen) + 1.0 + draw * spread);
  });
  return FirstInOrder(choiceLists[side], SortValueDesc());
}

CPlayer* CSim::ChoosePasser(int side) {
  if (!IsSide(side)) return nullptr;
  ScoreList(choiceLists[side], [this](CPlayer& p) {
    const double draw = EngineRandUnit();
    p.sortValue = &p == actingPlayer ? 0 : Truncated(Rating(p, kGameTeamplayer) + 1.0 + draw * 10.0);
  });
  return FirstInOrder(choiceLists[side], SortValueDesc());
}

int CSim::GetBestAcceleration(int side) {
  if (!IsSide(side)) return 0;
  ScoreList(choiceLists[side], [](CPlayer& p) { p.sortValue = p.gameRatings[kGameAcceleration]; });
  const CPlayer* best = FirstInOrder(choiceLists[side], SortValueDesc());
  return best ? best->gameRatings[kGameAcceleration] : 0;
}

bool CSim::IsNotOnDefence(const CPlayer* player) const {
  if (!player) return true;  // an empty slot must not count as him
  const int slot = GetOnIceSlot(player);
  return slot != kSlotLeftDefence && slot != kSlotRightDefence;
}

CPlayer* CSim::ChooseByReadTickets(const OnIceList& first, const OnIceList& second, bool useOffensiveRead) const {
  const GameRating read = useOffensiveRead ? kGameOffensiveRead : kGameDefensiveRead;
  const auto firstTickets = [read](const CPlayer* p) { return p ? static_cast<int>(p->gameRatings[read]) : 0; };
  const auto secondTickets = [read](const CPlayer* p) {
    if (!p) return 0;
    const int r = p->gameRatings[read];
    return r < 2 ? 1 : Truncated(r * 0.5);
  };
  int count = 0;
  for (const CPlayer* p : first) count += firstTickets(p);
  for (const CPlayer* p : second) count += secondTickets(p);
  if (count <= 0) return nullptr;

  // Ticket number `ticket` in list order, found by walking the running sum.
  int ticket = EngineRandIndex(count);
  for (CPlayer* p : first) {
    ticket -= firstTickets(p);
    if (ticket < 0) return p;
  }
  for (CPlayer* p : second) {
    ticket -= secondTickets(p);
    if (ticket < 0) return p;
  }
  return nullptr;
}
