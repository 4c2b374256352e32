#include "world/gm/dealchoices.h"

#include <QDate>
#include <QVector>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "world/gm/dealmemos.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/players/abilityview.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/organisationwalk.h"
#include "world/teams/team.h"

namespace {

constexpr int kFranchisePlayerRole = 1;
constexpr int kProspectAgeBelow = 25;
constexpr double kNoCapMoney = 99999999.0;

double SeenBy(const CPlayer& player, const CTeam& team) { return player.GetEstimatedAbility(&team); }

bool OfferNamesSomeone(const CTradeOffer& offer) {
  return !offer.playersOne.isEmpty() || !offer.playersTwo.isEmpty() || !offer.rightsOne.isEmpty() ||
         !offer.rightsTwo.isEmpty();
}

// Whether some open offer names a player (else CPlayer::IsInOpenTradeOffer is false for all),
// kept between two deals (world/gm/dealmemos.h) for the epoch given.
bool SomeOpenOfferNamesAPlayer(quint32 epoch) {
  static quint32 keptEpoch = 0;
  static bool kept = false;
  if (keptEpoch == epoch && !DealMemoVerification()) return kept;
  bool now = false;
  for (const CTradeOffer* offer : g_TradeOfferList)
    if (offer && offer->status != CTradeOffer::kClosed && offer->status != CTradeOffer::kRejected &&
        OfferNamesSomeone(*offer)) {
      now = true;
      break;
    }
  if (keptEpoch == epoch && now != kept) NoteDealMemoMiss();
  keptEpoch = epoch;
  kept = now;
  return now;
}

// IsDealable, kept between two deals (world/gm/dealmemos.h): by player id, the epoch shifted left
// by one with the answer in the lowest bit; an entry of another epoch is unknown.
bool Dealable(const CPlayer* player) {
  static std::vector<quint32> kept;
  const quint32 epoch = DealMemoEpoch();
  if (!player || epoch == 0 || player->id < 0) return IsDealable(player);
  const size_t at = static_cast<size_t>(player->id);
  if (at >= kept.size()) kept.resize(std::max<size_t>(at + 1, static_cast<size_t>(g_PlayerList.size())), 0);
  quint32& entry = kept[at];
  if (entry >> 1 == epoch && !DealMemoVerification()) return (entry & 1) != 0;
  bool now = !player->GetTryoutContract() && !(SomeOpenOfferNamesAPlayer(epoch) && player->IsInOpenTradeOffer());
  if (DealMemoVerification()) {
    const bool plain = IsDealable(player);
    if (plain != now) NoteDealMemoMiss();
    now = plain;
  }
  if (entry >> 1 == epoch && now != ((entry & 1) != 0)) NoteDealMemoMiss();
  entry = epoch << 1 | (now ? 1 : 0);
  return now;
}

bool IsTopKind(TradeNeed need) {
  return need == TradeNeed::kStartingGoalie || need == TradeNeed::kTopDefence || need == TradeNeed::kTopForward;
}

// The position a trade of the kind is about.
bool MatchesTradePosition(const CPlayer& player, TradeKind kind) {
  switch (kind.need) {
    case TradeNeed::kStartingGoalie:
    case TradeNeed::kBackupGoalie:
      return player.position == kPositionGoalie;
    case TradeNeed::kTopDefence:
    case TradeNeed::kDefenceDepth:
      return IsDefencePosition(player.position);
    case TradeNeed::kTopForward:
    case TradeNeed::kForwardDepth:
      return player.GetBestPosition() == kind.position;
  }
  return false;
}

bool MatchesTransferPosition(const CPlayer& player, TransferKind kind) {
  switch (kind.need) {
    case TransferNeed::kGoalie:
      return player.position == kPositionGoalie;
    case TransferNeed::kDefence:
      return IsDefencePosition(player.position);
    case TransferNeed::kForward:
      return player.GetBestPosition() == kind.position;
  }
  return false;
}

// The estimate orders of the roster sorts, each estimate worked out once per player: the order of
// the plain stable sort by `order` (missing players count 0 in the larger-first orders, 9999 in
// the smaller-first one, as there).
void SortRoster(CTeam& team, bool (*order)(const CPlayer*, const CPlayer*)) {
  const bool potential = order == SortPlayersByPotentialDesc;
  const bool largerFirst = order != SortPlayersByAbilityAsc;
  if (!potential && order != SortPlayersByAbilityDesc && order != SortPlayersByAbilityAsc) {
    std::stable_sort(team.franchiseRoster.begin(), team.franchiseRoster.end(), order);
    return;
  }
  // Left in this order by the last sort and unchanged since: the sort would leave it as it is.
  const bool known = RosterKnownInOrder(team, order);
  if (known && !DealMemoVerification()) return;
  struct Keyed {
    double key;
    CPlayer* player;
  };
  // One buffer for every sort: the deals sort a roster per partner drawn. It is written
  // through a local pointer, which the estimate calls leave in a register.
  static std::vector<Keyed> keyed;
  const QList<CPlayer*>& roster = team.franchiseRoster;
  const int n = roster.size();
  keyed.resize(static_cast<size_t>(n));
  Keyed* const keys = keyed.data();
  const double missing = largerFirst ? 0.0 : 9999.0;
  const AbilityView unseen(nullptr);
  for (int i = 0; i < n; ++i) {
    CPlayer* const player = roster.at(i);
    const double key = !player ? missing : potential ? unseen.PotentialOf(*player) : unseen.Of(*player);
    keys[i] = {key, player};
  }
  const auto before = [largerFirst](const Keyed& a, const Keyed& b) {
    return KeyThenLastName(a.key, b.key, largerFirst, a.player, b.player);
  };
  // A roster in order already (a partner drawn again) is what the stable sort would leave.
  if (!std::is_sorted(keyed.begin(), keyed.end(), before)) {
    if (known) NoteDealMemoMiss();
    // A roster in the other direction with no two keys equal (sorted the other way for a payment)
    // is that order turned round: the only order of the sort.
    bool turned = true;
    for (int i = 1; i < n && turned; ++i)
      turned = largerFirst ? NumberBefore(keys[i - 1].key, keys[i].key) : NumberBefore(keys[i].key, keys[i - 1].key);
    if (turned)
      std::reverse(keyed.begin(), keyed.end());
    else
      std::stable_sort(keyed.begin(), keyed.end(), before);
    for (size_t i = 0; i < keyed.size(); ++i) team.franchiseRoster[static_cast<int>(i)] = keyed[i].player;
  }
  NoteRosterInOrder(team, order);
}

// The first two dealable players of the (sorted) roster that meet `rule`, rated by `viewer`.
template <typename Rule>
void FirstTwo(const CTeam& team, const CTeam& viewer, const Rule& rule, const CPlayer** first, double* a1, double* a2) {
  *first = nullptr;
  *a1 = 0.0;
  *a2 = 0.0;
  int found = 0;
  const AbilityView seen(&viewer);
  for (const CPlayer* player : team.franchiseRoster) {
    // The rule reads the player's position only: it goes before the walk of his contracts.
    if (!player || !rule(*player) || !Dealable(player)) continue;
    if (found == 0) {
      *first = player;
      *a1 = seen.Of(*player);
    } else {
      *a2 = seen.Of(*player);
    }
    if (++found == 2) return;
  }
}

// Dealable players of the franchise roster meeting `rule` rated above `limit` by `viewer`. The
// tests only read: the rating goes before the walk of his contracts.
template <typename Rule>
int CountAbove(const CTeam& team, const CTeam& viewer, const Rule& rule, double limit) {
  int count = 0;
  const AbilityView seen(&viewer);
  for (const CPlayer* player : team.franchiseRoster)
    if (player && rule(*player) && seen.Of(*player) > limit && Dealable(player)) ++count;
  return count;
}

constexpr double kDepthLimit = 6.5;

constexpr int kDepthSlots = 4;

// The depth kinds' counts of the team (CountAbove of each kind's position) in one walk of its
// franchise roster: defence, then the three forward positions.
std::array<int, kDepthSlots> CountDepths(const CTeam& team) {
  std::array<int, kDepthSlots> counts{};
  const AbilityView seen(&team);
  for (const CPlayer* player : team.franchiseRoster) {
    // The tests only read: the rating goes before the walk of his position ratings.
    if (!player || !(seen.Of(*player) > kDepthLimit)) continue;
    const bool defence = IsDefencePosition(player->position);
    const int best = player->GetBestPosition();
    const int forward = IsForwardPosition(best) ? 1 + best - kPositionLeftWing : -1;
    if ((!defence && forward < 0) || !Dealable(player)) continue;
    if (defence) ++counts[0];
    if (forward >= 0) ++counts[static_cast<size_t>(forward)];
  }
  return counts;
}

// Values kept by team id between two deals (world/gm/dealmemos.h), each with the epoch it was
// found in.
template <class Value>
using KeptByTeam = std::vector<std::pair<quint32, Value>>;

// The team's kept value, found again by `find` when it is of an earlier epoch (never 0).
template <class Value, class Find>
Value& KeptFor(KeptByTeam<Value>& kept, const CTeam& team, quint32 epoch, Find find) {
  const size_t at = static_cast<size_t>(team.id);
  if (at >= kept.size()) kept.resize(std::max<size_t>(at + 1, static_cast<size_t>(g_TeamList.size())));
  std::pair<quint32, Value>& entry = kept[at];
  if (entry.first != epoch) {
    entry.first = epoch;
    entry.second = find();
  }
  return entry.second;
}

// The team's dealable players of a depth kind's position it rates above 6.5 (CountAbove of its
// own roster as it sees it), kept between two deals (world/gm/dealmemos.h): the same count
// decides whether it needs depth as an initiator and has depth to give as a partner. The count
// reads no order. By team id, one entry per depth kind: defence, then the three forward
// positions, all four counted in the walk for the first asked.
int OwnDepth(const CTeam& team, TradeKind kind) {
  const auto position = [kind](const CPlayer& p) { return MatchesTradePosition(p, kind); };
  const int slot = kind.need == TradeNeed::kDefenceDepth ? 0
                   : kind.need == TradeNeed::kForwardDepth && kind.position >= kPositionLeftWing &&
                           kind.position <= kPositionRightWing
                       ? 1 + kind.position - kPositionLeftWing
                       : -1;
  const quint32 epoch = DealMemoEpoch();
  if (slot < 0 || epoch == 0 || team.id < 0) return CountAbove(team, team, position, kDepthLimit);
  static KeptByTeam<std::array<int, kDepthSlots>> kept;
  int& count = KeptFor(kept, team, epoch, [&team] { return CountDepths(team); })[static_cast<size_t>(slot)];
  if (DealMemoVerification()) {
    const int now = CountAbove(team, team, position, kDepthLimit);
    if (count != now) NoteDealMemoMiss();
    count = now;
  }
  return count;
}

// The two sorts of a payment as SortRoster does them: by potential, whose first three are the
// best prospects, then by ability from the low end. The second sort's ties (equal estimate and
// last name) keep the order the first left them in; without such a tie the second sort alone
// gives the same arrangement from any order, so the roster is sorted by ability once and the
// prospects are picked as the first sort would place them (by potential, then last name, then
// place). With a tie both sorts are done. Gives the prospects.
QList<CPlayer*> SortProspectsThenAbility(CTeam& payer) {
  QList<CPlayer*>& roster = payer.franchiseRoster;
  const auto twoSorts = [&payer, &roster] {
    SortRoster(payer, SortPlayersByPotentialDesc);
    const QList<CPlayer*> prospects = roster.mid(0, 3);
    SortRoster(payer, SortPlayersByAbilityAsc);
    return prospects;
  };
  struct Keyed {
    double ability;
    double potential;
    int at;
    CPlayer* player;
  };
  static std::vector<Keyed> keyed;
  const int n = roster.size();
  keyed.resize(static_cast<size_t>(n));
  const AbilityView unseen(nullptr);
  for (int i = 0; i < n; ++i) {
    CPlayer* const player = roster.at(i);
    // Missing players count 9999 by ability from the low end and 0 by potential, as in SortRoster.
    keyed[static_cast<size_t>(i)] = {player ? unseen.Of(*player) : 9999.0, player ? unseen.PotentialOf(*player) : 0.0,
                                     i, player};
  }
  const auto potentialBefore = [](const Keyed& a, const Keyed& b) {
    if (KeyThenLastName(a.potential, b.potential, true, a.player, b.player)) return true;
    if (KeyThenLastName(b.potential, a.potential, true, b.player, a.player)) return false;
    return a.at < b.at;
  };
  const auto abilityBefore = [](const Keyed& a, const Keyed& b) {
    return KeyThenLastName(a.ability, b.ability, false, a.player, b.player);
  };
  QList<CPlayer*> prospects;
  std::array<int, 3> picked{-1, -1, -1};
  for (size_t k = 0; k < picked.size() && static_cast<int>(k) < n; ++k) {
    int first = -1;
    for (int i = 0; i < n; ++i) {
      if (std::find(picked.begin(), picked.begin() + static_cast<std::ptrdiff_t>(k), i) !=
          picked.begin() + static_cast<std::ptrdiff_t>(k))
        continue;
      if (first < 0 || potentialBefore(keyed[static_cast<size_t>(i)], keyed[static_cast<size_t>(first)])) first = i;
    }
    picked[k] = first;
    prospects.append(keyed[static_cast<size_t>(first)].player);
  }
  // A roster left by ability from the top (a partner's sort) with no two estimates equal is that
  // order turned round: the only order of the sort.
  bool falling = true;
  for (size_t i = 1; i < keyed.size() && falling; ++i) falling = NumberBefore(keyed[i].ability, keyed[i - 1].ability);
  if (falling)
    std::reverse(keyed.begin(), keyed.end());
  else
    std::stable_sort(keyed.begin(), keyed.end(), abilityBefore);
  for (size_t i = 1; i < keyed.size(); ++i)
    if (!abilityBefore(keyed[i - 1], keyed[i])) return twoSorts();
  QList<CPlayer*> before;
  if (DealMemoVerification()) before = roster;
  for (int i = 0; i < n; ++i) {
    CPlayer* const player = keyed[static_cast<size_t>(i)].player;
    if (roster.at(i) != player) roster[i] = player;
  }
  if (DealMemoVerification()) {
    const QList<CPlayer*> once = roster;
    roster = before;
    const QList<CPlayer*> exact = twoSorts();
    if (exact != prospects || roster != once) NoteDealMemoMiss();
    return exact;
  }
  NoteRosterInOrder(payer, SortPlayersByAbilityAsc);
  return prospects;
}

// A payment's two sorts of the payer's franchise roster: by potential for its three best
// prospects, then by ability from the low end. The sorts read the roster's arrangement and the
// estimates only: between two deals the same arrangement gives the same prospects and the same
// result again, kept by team id (the payer pays for each partner drawn). The best prospects are
// returned; the roster is left in the second order.
QList<CPlayer*> SortForPayment(CTeam& payer) {
  struct Kept {
    quint32 epoch = 0;
    std::vector<const CPlayer*> from;
    QList<CPlayer*> prospects;
    std::vector<const CPlayer*> to;
  };
  static std::vector<Kept> kept;
  const quint32 epoch = DealMemoEpoch();
  QList<CPlayer*>& roster = payer.franchiseRoster;
  const auto same = [&roster](const std::vector<const CPlayer*>& players) {
    return players.size() == static_cast<size_t>(roster.size()) &&
           std::equal(players.begin(), players.end(), roster.cbegin());
  };
  Kept* entry = nullptr;
  if (epoch != 0 && payer.id >= 0) {
    const size_t at = static_cast<size_t>(payer.id);
    if (at >= kept.size()) kept.resize(std::max<size_t>(at + 1, static_cast<size_t>(g_TeamList.size())));
    entry = &kept[at];
  }
  const bool known = entry && entry->epoch == epoch && same(entry->from);
  if (known && !DealMemoVerification()) {
    for (int i = 0; i < roster.size(); ++i) {
      CPlayer* player = const_cast<CPlayer*>(entry->to[static_cast<size_t>(i)]);
      if (roster.at(i) != player) roster[i] = player;
    }
    NoteRosterInOrder(payer, SortPlayersByAbilityAsc);
    return entry->prospects;
  }
  const std::vector<const CPlayer*> from(roster.cbegin(), roster.cend());
  const QList<CPlayer*> prospects = SortProspectsThenAbility(payer);
  if (known && (prospects != entry->prospects || !same(entry->to))) NoteDealMemoMiss();
  if (entry) {
    entry->epoch = epoch;
    entry->from = from;
    entry->prospects = prospects;
    entry->to.assign(roster.cbegin(), roster.cend());
  }
  return prospects;
}

bool HasSurplus(const CPlayer* first, double a1, double a2, double limit, quint16 outlook) {
  return (a1 > limit && a2 > limit) || (outlook == 0 && first && a1 > limit && first->GetAge() > 30);
}

qint32 ClampMoney(qint64 amount) {
  return static_cast<qint32>(
      std::clamp<qint64>(amount, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool HasSalaryCap(const CLeague* league) {
  const CLeagueRules* rules = RulesOf(league);
  return rules && rules->salaryCap > 0;
}

}  // namespace

bool IsDealable(const CPlayer* player) {
  return player && !player->GetTryoutContract() && !player->IsInOpenTradeOffer();
}

bool IsAgeEligibleFor(const CTeam& team, const CPlayer& player) {
  return team.KiCheckPlayerMinMaxAge(player.id, false, false);
}

bool PassesAskedPlayerTest(const CPlayer& player, const CTeam& receiving) {
  if (player.rosterStatus == kRosterInjuryReserve) return false;
  if (player.franchiseTeamId == player.favouriteTeam1 || player.franchiseTeamId == player.favouriteTeam2) return false;
  if (player.dislikedTeam == receiving.id) return false;
  if (const CContract* contract = player.GetContract(false, false))
    if (contract->ntcOffered || contract->nmcOffered || contract->type == CContract::kEntryLevel) return false;
  if (player.traded) return false;
  const double potential = player.GetEstimatedPotential(nullptr);
  return player.GetAge() >= 26 || potential <= 8.75 ||
         (potential <= 9.25 && player.supplementaryRole != kFranchisePlayerRole);
}

namespace {

// Whether the organisation's best player that `wanted` admits, as the team rates him, is rated
// below `limit` and named in no open offer: the player CTeam::GetBestGoalie, GetBestDefenceman or
// GetBestPlayerAtPosition names, the first of the highest rating and never one on a tryout
// contract (`firstLeads`: the first admitted player leads whatever his rating, as in the first
// two; else a rating above 0 is needed). A player who would not lead needs no tryout test, and
// the first who would lead at `limit` or more ends the walk: the best is rated at least as high.
// The tests only read: where no player leads without a rating above the best's, the rating goes
// before `wanted`.
template <typename Wanted>
bool BestRatedBelow(const CTeam& team, Wanted wanted, bool firstLeads, double limit) {
  const CPlayer* best = nullptr;
  double bestValue = 0.0;
  bool reached = false;
  const AbilityView seen(&team);
  VisitOrganisationUntil(team, [&](const CPlayer* player) {
    double value = 0.0;
    if (firstLeads) {
      if (!wanted(*player)) return true;
      value = seen.Of(*player);
      if (!(value > bestValue) && best) return true;
    } else {
      value = seen.Of(*player);
      if (!(value > bestValue) || !wanted(*player)) return true;
    }
    if (player->GetTryoutContract()) return true;
    if (value >= limit) {
      reached = true;
      return false;
    }
    best = player;
    bestValue = value;
    return true;
  });
  return !reached && best && !best->IsInOpenTradeOffer() && bestValue < limit;
}

bool IsGoalie(const CPlayer& player) { return player.position == kPositionGoalie; }
bool IsDefenceman(const CPlayer& player) { return IsDefencePosition(player.position); }

// The best player at a forward position (CTeam::GetBestPlayerAtPosition; -1: any) rated below
// `limit`, walked.
bool BestForwardBelowWalked(const CTeam& team, int position, double limit) {
  return BestRatedBelow(
      team, [position](const CPlayer& p) { return position == -1 || p.GetBestPosition() == position; }, false, limit);
}

constexpr int kForwardSlots = 3;

// The leader of each forward position in the team's organisation, as BestRatedBelow without a
// first leader finds him: the first player not on a tryout of the highest rating above 0 whose
// best position it is. The walk ends at no limit, so that one walk serves every position and limit.
struct ForwardLeaders {
  std::array<const CPlayer*, kForwardSlots> leader{};
  std::array<double, kForwardSlots> value{};
};

ForwardLeaders FindForwardLeaders(const CTeam& team) {
  ForwardLeaders found;
  const AbilityView seen(&team);
  VisitOrganisation(team, [&](const CPlayer* player) {
    // The tests only read: a rating above no leader's rules the player out first.
    const double value = seen.Of(*player);
    if (!(value > found.value[0]) && !(value > found.value[1]) && !(value > found.value[2])) return;
    const int best = player->GetBestPosition();
    if (!IsForwardPosition(best)) return;
    const size_t slot = static_cast<size_t>(best - kPositionLeftWing);
    if (!(value > found.value[slot]) || player->GetTryoutContract()) return;
    found.leader[slot] = player;
    found.value[slot] = value;
  });
  return found;
}

// The best player at a forward position (CTeam::GetBestPlayerAtPosition) rated below `limit`: he
// leads whatever the limit (a leader at the limit or above is what ends the walk there), so the
// leaders are kept between two deals (world/gm/dealmemos.h) by team id, found in one walk for the
// three positions at the first asked.
bool BestForwardBelow(const CTeam& team, int position, double limit) {
  const quint32 epoch = DealMemoEpoch();
  if (!IsForwardPosition(position) || epoch == 0 || team.id < 0) return BestForwardBelowWalked(team, position, limit);
  static KeptByTeam<ForwardLeaders> kept;
  const ForwardLeaders& leaders = KeptFor(kept, team, epoch, [&team] { return FindForwardLeaders(team); });
  const size_t slot = static_cast<size_t>(position - kPositionLeftWing);
  const CPlayer* leader = leaders.leader[slot];
  const bool below = leader && leaders.value[slot] < limit && !leader->IsInOpenTradeOffer();
  if (!DealMemoVerification()) return below;
  const bool walked = BestForwardBelowWalked(team, position, limit);
  if (walked != below) NoteDealMemoMiss();
  return walked;
}

}  // namespace

bool InitiatorNeeds(const CTeam& initiator, TradeKind kind) {
  switch (kind.need) {
    case TradeNeed::kStartingGoalie:
      return BestRatedBelow(initiator, IsGoalie, true, initiator.GetOutlook() == 2 ? 7.5 : 7.0);
    case TradeNeed::kBackupGoalie: {
      const CPlayer* named = initiator.GetSecondGoalie();
      return named && !named->IsInOpenTradeOffer() && SeenBy(*named, initiator) < 6.0;
    }
    case TradeNeed::kTopDefence:
      return BestRatedBelow(initiator, IsDefenceman, true, 8.0);
    case TradeNeed::kTopForward:
      return BestForwardBelow(initiator, kind.position, 7.5);
    case TradeNeed::kDefenceDepth:
      return OwnDepth(initiator, kind) < 5;
    case TradeNeed::kForwardDepth:
      return OwnDepth(initiator, kind) < 3;
  }
  return false;
}

CPlayer* ChooseAskedPlayer(CTeam& partner, const CTeam& initiator, TradeKind kind) {
  const auto position = [kind](const CPlayer& p) { return MatchesTradePosition(p, kind); };
  SortRoster(partner, SortPlayersByAbilityDesc);
  double low = 0.0;
  double high = std::numeric_limits<double>::max();
  bool ageRule = true;
  bool tiesLater = false;
  switch (kind.need) {
    case TradeNeed::kStartingGoalie:
    case TradeNeed::kTopDefence:
    case TradeNeed::kTopForward: {
      low = kind.need == TradeNeed::kTopDefence ? 8.0 : 7.5;
      const CPlayer* first = nullptr;
      double a1 = 0.0;
      double a2 = 0.0;
      FirstTwo(partner, partner, position, &first, &a1, &a2);
      if (!HasSurplus(first, a1, a2, low, partner.GetOutlook())) return nullptr;
      break;
    }
    case TradeNeed::kBackupGoalie: {
      const CPlayer* first = nullptr;
      double a1 = 0.0;
      double a2 = 0.0;
      FirstTwo(partner, partner, position, &first, &a1, &a2);
      if (!(a1 > 6.0 && a2 > 6.0)) return nullptr;
      low = 6.0;
      high = 7.0;
      ageRule = false;
      tiesLater = true;
      break;
    }
    case TradeNeed::kDefenceDepth:
    case TradeNeed::kForwardDepth:
      low = kDepthLimit;
      if (OwnDepth(partner, kind) < (kind.need == TradeNeed::kDefenceDepth ? 7 : 5)) return nullptr;
      break;
  }
  CPlayer* chosen = nullptr;
  double chosenValue = 0.0;
  const AbilityView seen(&initiator);
  for (CPlayer* player : partner.franchiseRoster) {
    // The tests only read: the cheap ones go first.
    if (!player || !position(*player)) continue;
    const double value = seen.Of(*player);
    if (value <= low || value > high) continue;
    if (!Dealable(player) || (ageRule && !IsAgeEligibleFor(initiator, *player))) continue;
    if (!chosen || value < chosenValue || (tiesLater && value == chosenValue)) {
      chosen = player;
      chosenValue = value;
    }
  }
  return chosen;
}

CPlayer* ChooseTradePayment(CTeam& initiator, const CTeam& partner, const CLeague& league, TradeKind kind,
                            double askedValue) {
  const bool goalieKind = kind.need == TradeNeed::kStartingGoalie || kind.need == TradeNeed::kBackupGoalie;
  const bool defenceKind = kind.need == TradeNeed::kTopDefence || kind.need == TradeNeed::kDefenceDepth;
  const PlayerRule position = [kind, goalieKind, defenceKind](const CPlayer& p) {
    if (goalieKind) return p.position != kPositionGoalie;
    if (defenceKind) return !IsDefencePosition(p.position);
    return p.GetBestPosition() != kind.position;
  };
  const bool topKind = IsTopKind(kind.need);
  const bool rosterAgeRule = !(kind.need == TradeNeed::kStartingGoalie || kind.need == TradeNeed::kTopForward);
  const bool prospectAgeRule = kind.need != TradeNeed::kStartingGoalie;

  if (partner.GetOutlook() == 0) {
    return ScanProspect(league, initiator, initiator, askedValue, [&](const CPlayer& p) {
      return position(p) && (!prospectAgeRule || IsAgeEligibleFor(initiator, p));
    });
  }
  const QList<CPlayer*> bestProspects = SortForPayment(initiator);
  const int keep = topKind ? 3 : 10;
  const AbilityView seen(&initiator);
  for (int i = 0; i < initiator.franchiseRoster.size() - keep; ++i) {
    CPlayer* player = initiator.franchiseRoster.at(i);
    if (!player || bestProspects.contains(player)) continue;
    if (seen.Of(*player) <= askedValue + 0.25 || !position(*player) || !Dealable(player)) continue;
    if (rosterAgeRule && !IsAgeEligibleFor(initiator, *player)) continue;
    return player;
  }
  return nullptr;
}

CPlayer* ScanProspect(const CLeague& league, const CTeam& holder, const CTeam& viewer, double bar,
                      const PlayerRule& rule) {
  double p1 = 0.0;
  double p2 = 0.0;
  CPlayer* chosen = nullptr;
  double chosenValue = 0.0;
  QVector<CPlayer*> held;
  CollectRightsCandidates(league.id, holder.id, held);
  for (CPlayer* player : qAsConst(held)) {
    if (!player || player->retired || player->removed) continue;
    if (player->GetRightsTeam(league.id) != holder.id || player->GetAge() >= kProspectAgeBelow) continue;
    if (!rule(*player) || !Dealable(player)) continue;
    if (player->franchiseTeamId != holder.id && league.juniorType != kProfessionalLeague) {
      bool strongerHolds = false;
      for (const CPlayer::RightsEntry& entry : player->rights) {
        const CLeague* other = GetLeagueByIndex(entry.first);
        if (entry.second >= 0 && other && other->prestige > league.prestige) strongerHolds = true;
      }
      if (strongerHolds) continue;
    }
    const double value = player->GetEstimatedPotential(&viewer);
    if (value > p1) {
      p2 = p1;
      p1 = value;
    } else if (value > p2) {
      p2 = value;
    }
    if (value > bar && (!chosen || value < chosenValue)) {
      chosen = player;
      chosenValue = value;
    }
  }
  return chosen && chosenValue < p2 ? chosen : nullptr;
}

CPlayer* BestTradingBlockOffer(const CLeague& league, const CTeam& initiator) {
  CPlayer* best = nullptr;
  double bestValue = 0.0;
  for (CPlayer* player : league.tradingBlock) {
    if (!Dealable(player) || player->franchiseTeamId != initiator.id || player->careerEndingInjury) continue;
    if (!IsAgeEligibleFor(initiator, *player)) continue;
    const double value = SeenBy(*player, initiator);
    if (value > bestValue) {
      best = player;
      bestValue = value;
    }
  }
  return best;
}

CPlayer* ChooseBlockDealReturn(CTeam& partner, const CTeam& initiator, double bar) {
  SortRoster(partner, SortPlayersByPotentialDesc);
  const QList<CPlayer*> bestProspects = partner.franchiseRoster.mid(0, 3);
  SortRoster(partner, SortPlayersByAbilityAsc);
  for (int i = 0; i < partner.franchiseRoster.size() - 8; ++i) {
    CPlayer* player = partner.franchiseRoster.at(i);
    if (!player || bestProspects.contains(player)) continue;
    if (SeenBy(*player, partner) > bar && Dealable(player) && IsAgeEligibleFor(initiator, *player)) return player;
  }
  return nullptr;
}

double ProposalValueBar(const CTeam& proposer, double worth) {
  const CPersonal* gm = GetPersonalByIndex(proposer.GetGmIndex());
  const double negotiating = gm ? gm->negotiatingSkill : 0.0;
  return worth - negotiating / 40.0;
}

bool BuyerNeeds(const CTeam& buyer, TransferKind kind) {
  switch (kind.need) {
    case TransferNeed::kGoalie:
      return BestRatedBelow(buyer, IsGoalie, true, 7.5);
    case TransferNeed::kDefence:
      return BestRatedBelow(buyer, IsDefenceman, true, 8.5);
    case TransferNeed::kForward:
      return BestForwardBelow(buyer, kind.position, 8.0);
  }
  return false;
}

bool SellerHasSurplus(CTeam& seller, const CTeam& buyer, TransferKind kind) {
  SortRoster(seller, SortPlayersByAbilityDesc);
  const CPlayer* first = nullptr;
  double a1 = 0.0;
  double a2 = 0.0;
  FirstTwo(
      seller, buyer, [kind](const CPlayer& p) { return MatchesTransferPosition(p, kind); }, &first, &a1, &a2);
  return HasSurplus(first, a1, a2, 7.5, seller.GetOutlook());
}

CPlayer* ChooseTransferPlayer(const CTeam& seller, const CTeam& buyer, TransferKind kind) {
  const double limit = kind.need == TransferNeed::kGoalie ? 7.5 : 7.0;
  CPlayer* chosen = nullptr;
  double chosenValue = 0.0;
  const AbilityView seen(&buyer);
  for (CPlayer* player : seller.franchiseRoster) {
    // The tests only read: a player who would not be chosen needs no walk of his contracts or
    // of the offers.
    if (!player) continue;
    const bool fits = kind.need == TransferNeed::kGoalie    ? player->position == kPositionGoalie
                      : kind.need == TransferNeed::kDefence ? IsDefencePosition(player->position)
                                                            : player->position != kPositionGoalie;
    if (!fits) continue;
    if (player->franchiseTeamId == player->favouriteTeam1 || player->franchiseTeamId == player->favouriteTeam2)
      continue;
    if (player->dislikedTeam == buyer.id || player->traded) continue;
    const double value = seen.Of(*player);
    if (!(value > limit && (!chosen || value < chosenValue))) continue;
    const CContract* contract = player->GetContract(false, false);
    if (!contract || contract->ntcOffered || contract->nmcOffered || !Dealable(player)) continue;
    chosen = player;
    chosenValue = value;
  }
  return chosen;
}

namespace {

qint64 NextSeasonTransferRoom(const CTeam& buyer) {
  return static_cast<qint64>(0.95 * buyer.GetNextSeasonCapSpace(false));
}

qint64 ThisSeasonTransferRoom(const CTeam& buyer) {
  const qint64 charged = buyer.compensationSchedule.isEmpty() ? 0 : buyer.compensationSchedule.first();
  return static_cast<qint64>(buyer.GetSalaryCap(false, true)) - charged - buyer.GetPayroll(true, true);
}

}  // namespace

qint64 TransferCapRoom(const CTeam& buyer) {
  return std::min(NextSeasonTransferRoom(buyer), ThisSeasonTransferRoom(buyer));
}

bool TransferCapRoomMemo::Exceeds(qint64 salary) {
  if (salary > ThisSeasonTransferRoom(buyer_)) return true;
  if (!nextKnown_) {
    nextSeason_ = NextSeasonTransferRoom(buyer_);
    nextKnown_ = true;
  }
  return salary > nextSeason_;
}

qint64 TransferCapRoomMemo::PayrollRoom() {
  if (!roomKnown_) {
    room_ = buyer_.GetPayrollRoom(true);
    roomKnown_ = true;
  }
  return room_;
}

qint32 AdjustTransferPrice(const CLeague& drawn, qint32 price, double worth) {
  if (static_cast<qint64>(drawn.GetSalaryGrade(price)) > worth) return price;
  return ClampMoney(static_cast<qint64>(price * 1.1));
}

bool PassesTransferMoneyTest(const CLeague& home, const CLeague& drawn, const CTeam& buyer, const CPlayer& player,
                             qint32* price, TransferCapRoomMemo* capRoom) {
  if (!buyer.CanPlayerJoinRoster(&player)) return false;
  TransferCapRoomMemo own(buyer);
  TransferCapRoomMemo& kept = capRoom && &capRoom->Buyer() == &buyer ? *capRoom : own;
  const qint64 room = kept.PayrollRoom();
  qint32 asked = player.GetTransferValue(&buyer, 0.0);
  if (room < asked) return false;
  asked = AdjustTransferPrice(drawn, asked, SeenBy(player, buyer));
  if (room < asked) return false;
  const qint64 salary = player.CalcSalaryDemand(&home, &buyer, true, false, false);
  if (salary > home.financeValues[CLeague::kSalaryStarSlot]) return false;
  if (HasSalaryCap(GetLeagueByIndex(buyer.league)) && kept.Exceeds(salary)) return false;
  if (room < salary) return false;
  *price = asked;
  return true;
}

bool PassesProposalMoneyTest(const CLeague& home, const CLeague& drawn, const CTeam& buyer, const CTeam& seller,
                             const CPlayer& player, double worth, qint32* price) {
  const qint64 room = buyer.GetPayrollRoom(true);
  qint32 asked = player.GetTransferValue(&seller, 0.0);
  if (room < asked) return false;
  asked = AdjustTransferPrice(drawn, asked, worth);
  if (room < asked) return false;
  const bool capped = HasSalaryCap(&drawn);
  const qint64 capRoom = capped ? TransferCapRoom(buyer) : static_cast<qint64>(kNoCapMoney);
  const qint64 toBuyer = player.CalcSalaryDemand(&home, &buyer, true, false, false);
  if (toBuyer > home.financeValues[CLeague::kSalaryStarSlot] || toBuyer > capRoom || room < toBuyer) return false;
  const qint64 toSeller = player.CalcSalaryDemand(&home, &seller, true, false, false);
  if (toSeller > capRoom || room < toSeller) return false;
  *price = asked;
  return true;
}

bool MatchTradePartner(CTeam& initiator, CTeam& partner, const CLeague& league, TradeKind kind, CPlayer** asked,
                       CPlayer** payment) {
  CPlayer* wanted = ChooseAskedPlayer(partner, initiator, kind);
  if (!wanted) return false;
  if (!PassesAskedPlayerTest(*wanted, initiator) && RandUnit() < 0.9) return false;
  CPlayer* paid = ChooseTradePayment(initiator, partner, league, kind, SeenBy(*wanted, initiator));
  if (!paid) return false;
  *asked = wanted;
  *payment = paid;
  return true;
}

CPlayer* MatchBlockDealPartner(CTeam& partner, const CTeam& initiator, const CLeague& league, double* bar,
                               bool* dropBlock) {
  CPlayer* wanted = nullptr;
  if (partner.GetOutlook() != 0) {
    *bar += 0.25;
    wanted = ChooseBlockDealReturn(partner, initiator, *bar);
  } else {
    wanted = ScanProspect(league, partner, partner, *bar,
                          [&initiator](const CPlayer& p) { return IsAgeEligibleFor(initiator, p); });
    if (!wanted) *dropBlock = true;
  }
  if (!wanted) return nullptr;
  if (!PassesAskedPlayerTest(*wanted, initiator) && RandUnit() < 0.9) return nullptr;
  return wanted;
}

double HumanPlayerWorth(const CPlayer& player, const CTeam& human) {
  return player.GetAge() <= 23 ? player.GetEstimatedPotential(&human) : player.GetEstimatedAbility(&human);
}

CTradeOffer* ProposeTradeForBlockPlayer(CTeam& proposer, CTeam& human, CPlayer& blockPlayer) {
  const DealInProgress deal;
  const bool young = blockPlayer.GetAge() <= 23;
  const double worth = HumanPlayerWorth(blockPlayer, human);
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->date = WorldDate();
  offer->teamOne = proposer.id;
  offer->teamTwo = human.id;
  const double bar = ProposalValueBar(proposer, worth);

  SortRoster(proposer, young ? SortPlayersByPotentialDesc : SortPlayersByAbilityDesc);
  const auto candidate = [&](const CPlayer* p) {
    if (!IsDealable(p)) return false;
    if (p->position == kPositionGoalie && blockPlayer.position != kPositionGoalie) return false;
    const double value = young ? p->GetEstimatedPotential(&proposer) : p->GetEstimatedAbility(&proposer);
    return value <= 7.0 && value < bar;
  };
  int n = 0;
  for (const CPlayer* player : proposer.franchiseRoster)
    if (candidate(player)) ++n;
  if (n > 0) {
    const int k = static_cast<int>(RandUnit() * n);
    int seen = 0;
    for (CPlayer* player : proposer.franchiseRoster) {
      if (!candidate(player) || !IsAgeEligibleFor(human, *player)) continue;
      if (seen++ != k) continue;
      offer->playersOne.append(player->id);
      offer->playersTwo.append(blockPlayer.id);
      offer->player = blockPlayer.id;
      offer->status = CTradeOffer::kFinalWord;
      EmitWorldEvent(TradeProposed{offer->id, human.id, proposer.id});
      return offer;
    }
  }
  offer->status = CTradeOffer::kClosed;
  return nullptr;
}

CPlayer* FindTransferDeal(const CLeague& home, const CLeague& drawn, const CTeam& buyer, CTeam& seller,
                          TransferKind kind, qint32* price, TransferCapRoomMemo* capRoom) {
  if (!SellerHasSurplus(seller, buyer, kind)) return nullptr;
  CPlayer* player = ChooseTransferPlayer(seller, buyer, kind);
  if (!player || !PassesTransferMoneyTest(home, drawn, buyer, *player, price, capRoom)) return nullptr;
  return player;
}
