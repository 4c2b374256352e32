// The computer's promotions: holes on the active roster are filled from the organisation (farm
// teams and the reserve list), then from the free-agent pool, then with tryout players.
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// A cap figure summed in 64 bits and kept in the 32-bit money range.
qint32 ClampedCapSum(qint64 total) {
  return static_cast<qint32>(
      std::clamp<qint64>(total, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

constexpr qint32 kAwaitingReplacement = -2;
constexpr double kTooGoodToSign = 9.0;

bool Untouchable(const CPlayer* player) { return !player || player->retired || player->removed || !player->active; }

int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

bool HasNoMovementClause(const CContract* contract) { return contract && contract->nmcOffered; }

// One promotion run: the team, its league, rules and farm teams, and the caller's needs.
struct Promotion {
  CTeam& team;
  CLeague* league;
  const CLeagueRules* rules;
  CTeam* farms[2];
  int& goalies;
  int& defence;
  int& forwards;
  int& prospects;

  bool NeedsMet() const { return goalies <= 0 && defence <= 0 && forwards <= 0 && prospects <= 0; }
  bool PositionsMet() const { return goalies <= 0 && defence <= 0 && forwards <= 0; }
  bool IsForeigner(const CPlayer& player) const { return league && league->IsPlayerForeigner(&player, &team); }
  int ForeignerLimit() const { return rules ? rules->maxForeignPlayers : CLeagueRules::kNoForeignerLimit; }
  bool WithinForeignerLimit(const CPlayer& player) const {
    return ForeignerLimit() >= CLeagueRules::kNoForeignerLimit || !IsForeigner(player) ||
           team.foreignerCount < ForeignerLimit();
  }
  CTeam* FarmOf(const CPlayer& player) const {
    for (CTeam* farm : farms)
      if (farm && player.team == farm->id) return farm;
    return nullptr;
  }
  bool OnOwnReserve(const CPlayer& player) const {
    return player.team == team.id && player.rosterStatus == kRosterCapNotCounted;
  }

  // The first positional need he fills, lowered; false when none fits.
  bool MatchNeed(const CPlayer& player) {
    if (!WithinForeignerLimit(player)) return false;
    const int best = BestPositionOf(player);
    if (goalies > 0 && best == kPositionGoalie) {
      --goalies;
    } else if (defence > 0 && IsDefencePosition(best)) {
      --defence;
    } else if (forwards > 0 && best >= kPositionLeftWing) {
      --forwards;
    } else {
      return false;
    }
    if (team.IsProspect(&player)) --prospects;
    return true;
  }

  // A prospect place once the positional holes are filled (not a goalie by stored position).
  bool MatchProspectPlace(const CPlayer& player) {
    if (prospects <= 0 || !PositionsMet() || !team.IsProspect(&player) || player.position == kPositionGoalie ||
        !WithinForeignerLimit(player))
      return false;
    --forwards;
    --prospects;
    return true;
  }

  bool IsExtraSkater(const CPlayer& player) const {
    return player.IsSkater() && BestPositionOf(player) != kPositionGoalie && WithinForeignerLimit(player);
  }

  void Move(CPlayer& player, const QString& text, CPlayer* awaiting) {
    CTeam* farm = FarmOf(player);
    if (farm) {
      farm->RemoveFromLines(player.id);
      farm->RemoveFromCaptaincy(player.id);
      if (farm->IsHumanControlled()) {
        farm->lastPromotedPlayer = player.id;
        EmitWorldEvent(PlayerCalledUp{player.id, farm->id});
      }
    }
    if (awaiting && player.IsSubjectToWaivers(true, false)) awaiting->replacementId = player.id;
    const qint32 oldTeamId = player.team;
    player.AddTransactionHistoryEntry(player.id, team.id, CPlayerTransaction::kPromoted, oldTeamId, text);
    if (CTeam* old = GetTeamByIndex(oldTeamId)) old->RemoveFromPositionLists(&player);
    player.RemoveFromCaptaincy();
    team.reserveList.removeAll(&player);
    player.dressed = false;
    NoteRosterMove(&player);
    player.team = team.id;
    player.ClearDemotionMoodEvents();
    player.AssignJerseyNumber(true);
    player.rosterStatus = kRosterActive;
    if (team.IsProspect(&player)) ++team.prospectCount;
    if (IsForeigner(player)) ++team.foreignerCount;
    const int best = BestPositionOf(player);
    (best == kPositionGoalie   ? team.goalies
     : IsDefencePosition(best) ? team.defencemen
                               : team.forwards)
        .append(&player);
    team.activeCapTotal =
        ClampedCapSum(static_cast<qint64>(team.activeCapTotal) + player.GetMinorsCapRelief(true, false));
    player.changed = 1;
  }

  // False only when MatchFreeAgent cannot match him now or after any later match: his best
  // position fits no open need and he is no prospect with a prospect place open (the needs only
  // go down). Reads only.
  bool MayMatchFreeAgent(const CPlayer& player) const {
    const int best = BestPositionOf(player);
    if ((goalies > 0 && best == kPositionGoalie) || (defence > 0 && IsDefencePosition(best)) ||
        (forwards > 0 && best >= kPositionLeftWing))
      return true;
    return prospects > 0 && team.IsProspect(&player);
  }

  // The free agent matches a positional need or takes a prospect place (goalies too, and
  // without an open place: the prospect need may go below zero).
  bool MatchFreeAgent(const CPlayer& player) {
    bool matched = MatchNeed(player);
    if (team.IsProspect(&player) && WithinForeignerLimit(player) && (matched || prospects > 0) && PositionsMet()) {
      --forwards;
      --prospects;
      matched = true;
    }
    return matched;
  }
};

bool FreeAgentGathered(const CTeam& team, const CLeague* league, const CLeagueRules* rules, const CPlayer& player,
                       int totalNeed) {
  // The checks read the world only: the cheap ones go first.
  if (!league) return false;
  if (const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    const CLeague* franchiseLeague = GetLeagueByIndex(franchise->league);
    if ((franchiseLeague && franchiseLeague->isPlayable) || !franchise->franchiseRoster.isEmpty()) return false;
  }
  if (!player.IsFitToPlay() || !team.IsPlayerAvailableToSign(&player, false) || !team.CanPlayerJoinRoster(&player))
    return false;
  if (rules && rules->maxForeignPlayers < CLeagueRules::kNoForeignerLimit && league->IsPlayerForeigner(&player, &team))
    return false;
  const qint32 demand = player.CalcSalaryDemand(league, &team, true, false, false);
  const qint32 bound = league->financeValues[totalNeed <= 1 ? CLeague::kSalaryGoodSlot : CLeague::kSalaryAverageSlot];
  return demand < bound;
}

// The order of SortPlayersByAbilityDesc, each player's estimate taken once.
void SortByAbilityDesc(QList<CPlayer*>& players) {
  struct Keyed {
    double ability;
    CPlayer* player;
  };
  QVector<Keyed> keyed;
  keyed.reserve(players.size());
  for (CPlayer* player : qAsConst(players))
    keyed.append({player ? player->GetEstimatedAbility(nullptr, nullptr) : 0.0, player});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return KeyThenLastName(a.ability, b.ability, true, a.player, b.player);
  });
  for (int n = 0; n < keyed.size(); ++n) players[n] = keyed.at(n).player;
}

// The gathered free agents in ability order: those of the organisation's candidates (gathered
// already, in that order) merged with the day's pool in the same order, whose players are read
// and tested as they come; the pool's players among the candidates come from the candidates.
class FreeAgentStream {
 public:
  FreeAgentStream(const QList<CPlayer*>& gathered, FreeAgentPoolReader& pool, const QVector<CPlayer*>& candidates)
      : gathered_(gathered), pool_(pool), candidates_(candidates) {}

  template <typename Gathered>
  CPlayer* Next(Gathered test) {
    if (!poolReady_) AdvancePool(test);
    // The organisation's players were gathered before the first signing, whose roster check
    // may sign or move one of them: the next one is tested again at every read.
    while (g_ < gathered_.size() && !test(*gathered_.at(g_))) ++g_;
    CPlayer* own = g_ < gathered_.size() ? gathered_.at(g_) : nullptr;
    if (own && (!pooled_ || Before(own, pooled_))) {
      ++g_;
      return own;
    }
    if (!pooled_) return nullptr;
    poolReady_ = false;
    return pooled_;
  }

 private:
  static bool Before(const CPlayer* a, const CPlayer* b) {
    const double keyA = a->GetEstimatedAbility(nullptr, nullptr);
    const double keyB = b->GetEstimatedAbility(nullptr, nullptr);
    if (KeyThenLastName(keyA, keyB, true, a, b)) return true;
    if (KeyThenLastName(keyB, keyA, true, b, a)) return false;
    return a->id < b->id;
  }
  bool IsCandidate(const CPlayer* player) const {
    return std::binary_search(candidates_.begin(), candidates_.end(), player,
                              [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
  }
  // Reads on to the next pool player who is gathered and not one of the candidates.
  template <typename Gathered>
  void AdvancePool(Gathered test) {
    do {
      pooled_ = pool_.Next();
    } while (pooled_ && (IsCandidate(pooled_) || !test(*pooled_)));
    poolReady_ = true;
  }

  const QList<CPlayer*>& gathered_;
  FreeAgentPoolReader& pool_;
  const QVector<CPlayer*>& candidates_;
  int g_ = 0;
  CPlayer* pooled_ = nullptr;
  bool poolReady_ = false;
};

// The tryout position for a prospect place: centre, or a defence side, overridden by a wing.
int ProspectTryoutPosition() {
  int position = kPositionCentre;
  if (RandUnit() < 0.2)
    position = kPositionLeftDefence;
  else if (RandUnit() < 0.4)
    position = kPositionRightDefence;
  if (RandUnit() < 0.6)
    position = kPositionLeftWing;
  else if (RandUnit() < 0.8)
    position = kPositionRightWing;
  return position;
}

}  // namespace

bool CTeam::KiPromotePlayers(int& goaliesNeeded, int& defenceNeeded, int& forwardsNeeded, int& prospectsNeeded,
                             qint32 capSpace, qint32 floorGap, quint16 extra, bool emergency, bool signFreeAgents,
                             bool twoWayOnly, bool tightCap) {
  CLeague* own = GetLeagueByIndex(league);
  Promotion run{*this,          own,
                RulesOf(own),   {GetTeamByIndex(GetFarmTeamIndex(1)), GetTeamByIndex(GetFarmTeamIndex(2))},
                goaliesNeeded,  defenceNeeded,
                forwardsNeeded, prospectsNeeded};
  const CLeagueRules* rules = run.rules;
  const int totalNeed = std::max(0, goaliesNeeded) + std::max(0, defenceNeeded) + std::max(0, forwardsNeeded) +
                        std::max(0, prospectsNeeded);
  int freePlaces = signFreeAgents ? GetFreeContractSlots(true) : 0;
  const QDate today = WorldDate();
  const bool beforeDeadline =
      !(rules && rules->hasTransferDeadline && rules->transferDeadline.isValid()) || today < rules->transferDeadline;
  const bool aiTransactions = IsAreaHandledByAi(kTransactionsArea);

  QList<CPlayer*> organisation;
  QList<CPlayer*> freeAgents;
  // Free agents fill needs only (never an extra place): with every need met they go unused.
  const bool gathersFreeAgents = freePlaces > 0 && beforeDeadline && aiTransactions && !run.NeedsMet();
  // Only the players of the team and its farms and the free-agent pool can join or be gathered.
  const qint32 searched[3] = {id, run.farms[0] && multiLevelAffiliates ? run.farms[0]->id : kNoIndex,
                              run.farms[1] && multiLevelAffiliates ? run.farms[1]->id : kNoIndex};
  // The free-agent pool, kept in ability order for the day, is read only as far as the signings
  // go: what decides whether a free agent is gathered does not change while the team promotes
  // and signs (foreigners are never gathered under a foreigner limit). It is opened only when the
  // signings come to it: the organisation's moves before change no free agent's pool membership
  // or estimate (a moved player is one of the candidates, which the stream passes over). Inside
  // a roster-index scope the pool opens and the candidates leave the free agents to it; outside
  // one the candidates are every player of the list with or without them and the pool finds none.
  FreeAgentPoolReader pool;
  QVector<CPlayer*> candidates;
  CollectOrganisationCandidates(searched, 3, false, candidates);
  const auto gathered = [&](const CPlayer& player) {
    if (Untouchable(&player) || player.HasTryoutContract()) return false;
    if (twoWayOnly) {
      const CContract* contract = player.GetContract(false, false);
      if (contract && !(rules && rules->exemptTwoWayFromRoster && contract->IsTwoWay())) return false;
    }
    return FreeAgentGathered(*this, own, rules, player, totalNeed);
  };
  for (CPlayer* player : qAsConst(candidates)) {
    if (Untouchable(player)) continue;
    // Without free agents to gather, only the organisation's own players and its farms' count.
    if (!gathersFreeAgents && player->franchiseTeamId != id && player->team != id) {
      const CTeam* franchise = multiLevelAffiliates ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
      if (!franchise || (franchise != run.farms[0] && franchise != run.farms[1])) continue;
    }
    if (player->HasTryoutContract()) continue;
    const CContract* contract = player->GetContract(false, false);
    if (twoWayOnly && contract && !(rules && rules->exemptTwoWayFromRoster && contract->IsTwoWay())) continue;
    const bool fit = player->IsFitToPlay();
    const bool movable = !HasNoMovementClause(contract);
    const bool onReserve = run.OnOwnReserve(*player);
    bool joins = false;
    if (!player->IsOutsideFranchiseSystem() && movable)
      joins = player->franchiseTeamId == id ? fit && (run.FarmOf(*player) || onReserve) : onReserve && fit;
    if (!joins) {
      if (multiLevelAffiliates) {
        const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
        joins = movable && franchise && (franchise == run.farms[0] || franchise == run.farms[1]);
      } else if (own && own->juniorType != kProfessionalLeague) {
        joins = fit && player->franchiseTeamId == id && onReserve;
      }
    }
    if (joins) {
      if (tightCap) player->sortValue = -player->GetMinorsCapRelief(false, false);
      organisation.append(player);
    } else if (gathersFreeAgents && FreeAgentGathered(*this, own, rules, *player, totalNeed)) {
      freeAgents.append(player);
    }
  }
  if (tightCap)
    std::stable_sort(organisation.begin(), organisation.end(), SortPlayersBySortValueAsc);
  else
    SortByAbilityDesc(organisation);

  const qint32 minimumSalary = rules ? rules->minimumSalary : 0;
  qint32 cap = capSpace;
  qint32 floor = floorGap;
  int extraLeft = extra;

  // First pass: within the cap space and above the floor gap.
  for (CPlayer* player : QList<CPlayer*>(organisation)) {
    if (run.NeedsMet() && extraLeft == 0) break;
    CPlayer* awaiting = emergency ? GetPlayerByIndex(GetInjuredPlayerAwaitingReplacement()) : nullptr;
    if (!CanPlayerJoinRoster(player)) continue;
    const qint32 relief = player->GetMinorsCapRelief(true, false);
    if (!(floor < relief && relief < cap)) continue;
    const CContract* contract = player->GetContract(false, false);
    if ((contract ? contract->GetAverageSalary(false) : relief) < minimumSalary) continue;
    int charges = 0;
    if (run.MatchNeed(*player)) ++charges;
    if (run.MatchProspectPlace(*player)) ++charges;
    if (charges == 0 && extraLeft > 0 && run.IsExtraSkater(*player)) ++charges;
    if (charges == 0) continue;
    cap = ClampedCapSum(cap - static_cast<qint64>(relief) * charges);
    floor = ClampedCapSum(floor - static_cast<qint64>(relief) * charges);
    run.Move(*player, run.OnOwnReserve(*player) ? QStringLiteral("From Reserve") : QStringLiteral("Player Promoted"),
             awaiting);
    const bool hadExtra = extraLeft > 0;
    if (hadExtra) --extraLeft;
    if (own) own->NotifyHumanTeamsOfPlayer(player);
    organisation.removeOne(player);
    if (hadExtra && extraLeft == 0) break;
  }

  // Second pass: without the money bounds, paid at least the minimum salary.
  if (!run.NeedsMet() && !tightCap) {
    for (CPlayer* player : QList<CPlayer*>(organisation)) {
      if (run.NeedsMet()) break;
      if (!CanPlayerJoinRoster(player) || player->GetCurrentSalary(0, true) < minimumSalary) continue;
      bool marked = run.MatchNeed(*player);
      marked = run.MatchProspectPlace(*player) || marked;
      if (!marked && extraLeft > 0 && run.IsExtraSkater(*player)) marked = true;
      if (!marked) continue;
      run.Move(*player, QStringLiteral("Player Promoted"), nullptr);
      const bool hadExtra = extraLeft > 0;
      if (hadExtra) --extraLeft;
      if (own) own->NotifyHumanTeamsOfPlayer(player);
      organisation.removeOne(player);
      if (hadExtra && extraLeft == 0) break;
    }
  }

  const bool mayFill = (aiTransactions || !humanControlled) && signFreeAgents;
  if (mayFill && !run.NeedsMet()) {
    SortByAbilityDesc(freeAgents);
    if (gathersFreeAgents) pool.Open();
    FreeAgentStream stream(freeAgents, pool, candidates);
    int stillNeeded = std::max(0, goaliesNeeded) + std::max(0, defenceNeeded) + std::max(0, forwardsNeeded);
    // A pool player who can match no need is passed over before the dearer gathering tests: the
    // loop would pass over him too, and the tests read only.
    const auto wanted = [&](const CPlayer& player) { return run.MayMatchFreeAgent(player) && gathered(player); };
    while (!run.NeedsMet() && freePlaces > 0) {
      CPlayer* player = stream.Next(wanted);
      if (!player) break;
      if (player->GetEstimatedAbility(this) >= kTooGoodToSign) continue;
      const bool prospect = IsProspect(player);
      if (!run.MatchFreeAgent(*player)) continue;
      const qint32 salary = SignPlayerDirectly(player, cap, stillNeeded == 1 ? floor : 0, prospect, tightCap);
      activeCapTotal = ClampedCapSum(static_cast<qint64>(activeCapTotal) + salary);
      cap = ClampedCapSum(static_cast<qint64>(cap) - salary);
      floor = ClampedCapSum(static_cast<qint64>(floor) - salary);
      --stillNeeded;
      --freePlaces;
      player->changed = 1;
    }
  }

  if (mayFill) {
    // Tryout players for the holes left; each signing lowers its need.
    for (; goaliesNeeded > 0; --goaliesNeeded) GetTryoutPlayer(kPositionGoalie, false);
    for (; defenceNeeded > 0; --defenceNeeded)
      GetTryoutPlayer(RandUnit() < 0.5 ? kPositionRightDefence : kPositionLeftDefence, false);
    for (; forwardsNeeded > 0; --forwardsNeeded) {
      int position = kPositionLeftWing;
      if (!(RandUnit() < 0.33)) position = RandUnit() < 0.66 ? kPositionRightWing : kPositionCentre;
      GetTryoutPlayer(position, false);
    }
    for (; prospectsNeeded > 0; --prospectsNeeded) GetTryoutPlayer(ProspectTryoutPosition(), true);
  }
  return run.NeedsMet();
}

qint32 CTeam::GetInjuredPlayerAwaitingReplacement() const {
  for (const CPlayer* player : RosterCandidates(id))
    if (!Untouchable(player) && player->team == id && player->rosterStatus == kRosterInjuryReserve &&
        player->replacementId == kAwaitingReplacement)
      return player->id;
  return kNoIndex;
}
