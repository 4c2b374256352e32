// The computer-run clubs' free-agent signing turns, spread over the days of a month.
#include "sim/calendar/freeagentturns.h"

#include <QHash>
#include <QList>
#include <QVector>
#include <algorithm>

#include "sim/calendar/datedsteps.h"
#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kQueueRounds = 3;  // every club gets three turns a month
constexpr quint16 kNoLimit = 99;
constexpr double kNoFloor = 99.0;
constexpr qint64 kNoCapRoom = 999999999;
constexpr qint32 kRightsGivenUp = -2;
constexpr qint32 kFreeAgreement = -1;  // the per-league value that lets players move freely
constexpr double kTopPrestige = 1.0;
constexpr double kStarAbility = 10.0;
constexpr double kMinimumAbility = 4.0;
constexpr double kMinimumPotential = 6.0;
constexpr qint32 kJuniorPay = 1000;
constexpr int kStandardYears = 2;
constexpr int kLongestContract = 9;

enum PlayerGroup { kGoalies = 0, kDefence = 1, kForwards = 2, kGroups = 3 };

// Goalies by position; skaters by their best position (their listed one when none is best).
PlayerGroup GroupOf(const CPlayer& player) {
  if (player.position == kPositionGoalie) return kGoalies;
  int best = player.GetBestPosition();
  if (best <= kPositionGoalie) best = player.position;
  return IsDefencePosition(best) ? kDefence : kForwards;
}

const CLeague* FranchiseLeague(const CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  return franchise ? GetLeagueByIndex(franchise->league) : nullptr;
}

// A full league of higher prestige than `league` holds rights on him.
bool RightsHeldAbove(const CPlayer& player, const CLeague& league) {
  for (const CLeague* other : g_LeagueList)
    if (other && other->isFullLeague && other->prestige > league.prestige && player.GetRightsTeam(other->id) >= 0)
      return true;
  return false;
}

bool BornInRegion(const CPlayer& player, const CLeague& league) {
  const CRegion* region = GetRegionById(league.regionId);
  const CCity* city = GetCityByIndex(player.birthCity);
  return region && city && region->ContainsCity(city);
}

// Whole money units: the smallest of cap room, budget room and next season's cap space.
qint64 SigningRoom(const CTeam& team, const CLeagueRules& rules) {
  const qint64 charge = team.compensationSchedule.value(0, 0);
  const qint64 offers = team.openOfferSalaries;
  qint64 cap = kNoCapRoom - offers;
  if (rules.salaryCap > 0)
    cap = static_cast<qint64>(team.GetSalaryCap(false, true)) - charge - team.GetPayroll(true, true) - offers;
  const qint64 budget = static_cast<qint64>(team.payrollBudget) + team.transferFeesReceived - team.transferFeesPaid -
                        charge - team.playerExpenses - team.GetRemainingPayrollCost(true) - offers;
  const qint64 nextSeason = team.GetNextSeasonCapSpace(false);
  return std::min({cap, budget, nextSeason});
}

// Of the players a turn looks at: in the world, not on a tryout, able to play on.
bool IsTurnCandidate(const CPlayer& player) {
  return !player.removed && !player.retired && !player.careerEndingInjury && !player.HasTryoutContract();
}

// The weakest estimated ability and potential the team sees in each group of its organisation.
struct GroupFloors {
  double ability[kGroups] = {kNoFloor, kNoFloor, kNoFloor};
  double potential[kGroups] = {kNoFloor, kNoFloor, kNoFloor};
};

GroupFloors WeakestOfGroups(const CTeam& team) {
  GroupFloors floors;
  for (const CPlayer* player : qAsConst(team.franchiseRoster)) {
    if (!player) continue;
    const PlayerGroup group = GroupOf(*player);
    floors.ability[group] = std::min(floors.ability[group], player->GetEstimatedAbility(&team));
    floors.potential[group] = std::min(floors.potential[group], player->GetEstimatedPotential(&team));
  }
  return floors;
}

// The team has at least `limit` players of its own without a tryout contract.
bool RosterReaches(const CTeam& team, int limit, QVector<CPlayer*>& scratch) {
  if (limit <= 0) return true;
  scratch.clear();
  CollectRosterCandidates(team.id, scratch);
  int count = 0;
  for (const CPlayer* player : qAsConst(scratch))
    if (player->franchiseTeamId == team.id && IsTurnCandidate(*player) && ++count >= limit) return true;
  return false;
}

// Exclusions both lists share: no room for foreigners, a junior league he may not play in.
bool LeagueAdmits(const CTeam& team, const CLeague& league, quint16 foreignAllowance, const CPlayer& player) {
  if (foreignAllowance == 0 && league.IsPlayerForeigner(&player, &team)) return false;
  return league.juniorType == kProfessionalLeague || player.CanPlayInLeague(&league);
}

// A player whose rights the team holds, playing elsewhere, stronger than the weakest of his group.
bool IsOwnCandidate(const CTeam& team, const CLeague& league, quint16 foreignAllowance, const GroupFloors& floors,
                    const CPlayer& player) {
  if (!IsTurnCandidate(player) || player.GetRightsTeam(league.id) != team.id) return false;
  if (player.franchiseTeamId == team.id || player.team == team.id) return false;
  const PlayerGroup group = GroupOf(player);
  if (!(player.GetEstimatedPotential(&team) >= floors.potential[group])) return false;
  if (!(player.GetEstimatedAbility(&team) > floors.ability[group])) return false;
  return team.CanPlayerJoinRoster(&player) && LeagueAdmits(team, league, foreignAllowance, player);
}

// An outside player (rights given up in the league), with no franchise or of a franchise of a
// league with free movement when born in the league's region, stronger than the weakest of his
// group. `bornInRegion` is 1 or 0 once known, -1 before.
// The tests only read the player: the walk of his contracts for a tryout comes after the ability
// floors, which most of the pool fails.
bool IsOutsideCandidate(const CTeam& team, const CLeague& league, quint16 foreignAllowance, const GroupFloors& floors,
                        const CPlayer& player, qint8& bornInRegion) {
  if (player.removed || player.retired || player.careerEndingInjury) return false;
  if (player.GetRightsTeam(league.id) != kRightsGivenUp) return false;
  if (player.franchiseTeamId != kNoIndex) {
    const CLeague* franchiseLeague = FranchiseLeague(player);
    if (!franchiseLeague || league.GetAgreement(franchiseLeague->id) != kFreeAgreement) return false;
    if (bornInRegion < 0) bornInRegion = BornInRegion(player, league) ? 1 : 0;
    if (bornInRegion == 0) return false;
  }
  const double ability = player.GetEstimatedAbility(&team);
  if (league.prestige != kTopPrestige && ability > kStarAbility) return false;
  if (!(ability > floors.ability[GroupOf(player)])) return false;
  if (player.HasTryoutContract()) return false;
  return LeagueAdmits(team, league, foreignAllowance, player) && team.CanPlayerJoinRoster(&player);
}

// The lists of the whole player list, as the turn would gather them without the pools: the
// reference the verification compares with.
struct Candidates {
  QList<CPlayer*> own;         // players whose rights the team holds, playing elsewhere
  QList<CPlayer*> free;        // outside players with no franchise
  QList<CPlayer*> franchised;  // outside players of another organisation
};

Candidates GatherCandidates(const CTeam& team, const CLeague& league, const CLeagueRules& rules) {
  const quint16 foreignAllowance = rules.GetMaxForeignPlayers(&team);
  const GroupFloors floors = WeakestOfGroups(team);
  Candidates found;
  for (CPlayer* player : g_PlayerList) {
    if (!player) continue;
    qint8 born = -1;
    if (IsOwnCandidate(team, league, foreignAllowance, floors, *player))
      found.own.append(player);
    else if (IsOutsideCandidate(team, league, foreignAllowance, floors, *player, born))
      (player->franchiseTeamId == kNoIndex ? found.free : found.franchised).append(player);
  }
  std::stable_sort(found.own.begin(), found.own.end(), SortPlayersByAbilityDesc);
  std::stable_sort(found.free.begin(), found.free.end(), SortPlayersByPotentialDesc);
  std::stable_sort(found.franchised.begin(), found.franchised.end(), SortPlayersByPotentialDesc);
  return found;
}

// The own-list conditions on the player's present organisation.
bool MayTakeFromOrganisation(const CTeam& team, const CLeague& league, const CPlayer& player) {
  if (const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    if (franchise->humanControlled) return false;
    const qint32 value = league.GetAgreement(franchise->league);
    const bool farm = franchise->id == team.GetFarmTeamIndex(1) || franchise->id == team.GetFarmTeamIndex(2);
    if (value != kFreeAgreement && !farm && value <= 0) return false;
  }
  return !RightsHeldAbove(player, league);
}

// What the team can pay on this turn.
struct PayLimits {
  qint64 maxSalary = 0;
  qint64 leagueMaximum = 0;
  qint64 budgetShare = 0;
};

// The team wants him and can pay what he asks.
bool Accepts(const CPlayer& player, bool ownList, bool askDemand, CTeam& team, CLeague& league,
             const PayLimits& limits) {
  if (player.GetEstimatedAbility(&team) <= kMinimumAbility && player.GetEstimatedPotential(&team) <= kMinimumPotential)
    return false;
  if (!team.IsPlayerAvailableToSign(&player, false) && !team.CanMakeTransferOffer(&player)) return false;
  if (ownList && !MayTakeFromOrganisation(team, league, player)) return false;
  const qint64 demand = askDemand ? player.GetContractDemand(&league, &team, false, false)
                                  : player.CalcSalaryDemand(&league, &team, true, false, false);
  return demand < limits.maxSalary && demand <= limits.leagueMaximum && demand <= limits.budgetShare;
}

// The first player of the list the team wants and can pay; null when none.
CPlayer* ChooseFrom(const QList<CPlayer*>& players, bool ownList, bool askDemand, CTeam& team, CLeague& league,
                    const PayLimits& limits) {
  for (CPlayer* player : players)
    if (Accepts(*player, ownList, askDemand, team, league, limits)) return player;
  return nullptr;
}

// The day's players by their league rights: for a league and a holder (a team, or
// kRightsGivenUp) the players with that entry, sorted as the turn sorts the list the entry feeds
// (a team's: SortPlayersByAbilityDesc; given up: SortPlayersByPotentialDesc; list order within
// ties). Filed once, at the first look-up of the day; a player whose rights may have changed is
// filed again under his present entries. An entry is never taken out, so a pool may hold
// players who have lost the entry since: the turn tests every condition on use.
class RightsPools {
 public:
  struct Entry {
    CPlayer* player = nullptr;
    int order = 0;            // his place in g_PlayerList
    double key = 0.0;         // the sort key
    qint8 bornInRegion = -1;  // born in the pool's league's region: 1, 0, -1 not yet known
  };

  QVector<Entry>& Pool(qint32 league, qint32 holder) {
    Update();
    Bucket& bucket = m_buckets[BucketKey(league, holder)];
    if (!bucket.sorted) {
      for (Entry& entry : bucket.entries) entry.key = SortKey(*entry.player, holder);
      std::sort(bucket.entries.begin(), bucket.entries.end(), Before);
      bucket.sorted = true;
    }
    return bucket.entries;
  }

  void Refile(CPlayer* player) {
    if (m_filed < 0 || !player) return;
    // A player's id is his place in the list.
    const int order = player->id >= 0 && player->id < g_PlayerList.size() && g_PlayerList.at(player->id) == player
                          ? player->id
                          : g_PlayerList.indexOf(player);
    if (order >= 0 && order < m_filed) File(player, order);
  }

 private:
  struct Bucket {
    QVector<Entry> entries;
    bool sorted = false;
  };

  static quint64 BucketKey(qint32 league, qint32 holder) {
    return (static_cast<quint64>(static_cast<quint32>(league)) << 32) | static_cast<quint32>(holder);
  }
  static double SortKey(const CPlayer& player, qint32 holder) {
    return holder == kRightsGivenUp ? player.GetEstimatedPotential(nullptr, nullptr)
                                    : player.GetEstimatedAbility(nullptr, nullptr);
  }
  // The turn's order: the key larger first, then the last name, then the list order.
  static bool Before(const Entry& a, const Entry& b) {
    if (KeyThenLastName(a.key, b.key, true, a.player, b.player)) return true;
    if (KeyThenLastName(b.key, a.key, true, b.player, a.player)) return false;
    return a.order < b.order;
  }

  // Files the players the list holds beyond those filed; all again when it has shrunk.
  void Update() {
    if (m_filed > g_PlayerList.size()) {
      m_buckets.clear();
      m_filed = -1;
    }
    const bool first = m_filed < 0;
    for (int order = std::max(m_filed, 0); order < g_PlayerList.size(); ++order) {
      CPlayer* player = g_PlayerList.at(order);
      if (!player || (first && (player->removed || player->retired))) continue;
      File(player, order);
    }
    m_filed = g_PlayerList.size();
  }

  void File(CPlayer* player, int order) {
    for (const CPlayer::RightsEntry& rights : qAsConst(player->rights)) {
      if (rights.second < 0 && rights.second != kRightsGivenUp) continue;
      Bucket& bucket = m_buckets[BucketKey(rights.first, rights.second)];
      Entry entry;
      entry.player = player;
      entry.order = order;
      if (!bucket.sorted) {
        // Before the first sort the entries are in list order; a player is filed again only
        // after the first build.
        if (m_filed < 0 || std::none_of(bucket.entries.cbegin(), bucket.entries.cend(),
                                        [player](const Entry& e) { return e.player == player; }))
          bucket.entries.append(entry);
        continue;
      }
      entry.key = SortKey(*player, rights.second);
      auto at = std::lower_bound(bucket.entries.begin(), bucket.entries.end(), entry, Before);
      if (at == bucket.entries.end() || at->player != player) bucket.entries.insert(at, entry);
    }
  }

  QHash<quint64, Bucket> m_buckets;
  int m_filed = -1;  // players of the list filed; -1 before the first look-up
};

// The first player the team wants and can pay, from its own list, then the free agents, then
// the players of other organisations; null when none.
CPlayer* ChooseFromPools(RightsPools& pools, CTeam& team, CLeague& league, const CLeagueRules& rules,
                         const PayLimits& limits) {
  const quint16 foreignAllowance = rules.GetMaxForeignPlayers(&team);
  const GroupFloors floors = WeakestOfGroups(team);
  for (const RightsPools::Entry& entry : qAsConst(pools.Pool(league.id, team.id)))
    if (IsOwnCandidate(team, league, foreignAllowance, floors, *entry.player) &&
        Accepts(*entry.player, true, false, team, league, limits))
      return entry.player;
  QVector<RightsPools::Entry>& outside = pools.Pool(league.id, kRightsGivenUp);
  for (const bool franchised : {false, true}) {
    for (RightsPools::Entry& entry : outside) {
      CPlayer& player = *entry.player;
      if ((player.franchiseTeamId != kNoIndex) != franchised) continue;
      if (IsOutsideCandidate(team, league, foreignAllowance, floors, player, entry.bornInRegion) &&
          Accepts(player, false, !franchised, team, league, limits))
        return &player;
    }
  }
  return nullptr;
}

bool g_verifyTurns = false;
int g_turnsVerified = 0;
int g_turnMisses = 0;

void SignChosenPlayer(CTeam& team, CLeague& league, const CLeagueRules& rules, CPlayer& player) {
  const bool junior = league.juniorType != kProfessionalLeague;
  if (player.IsEntryLevelEligible(team.id)) {
    CContract* offer = team.SignEntryLevelContract(&player);
    if (!offer) return;
    if (!junior) player.SignContract(offer, true, true);
    team.rosterChanged = true;
    return;
  }
  qint32 salary = player.GetContractDemand(&league, &team, false, false);
  int years = kStandardYears;
  if (junior) {
    salary = kJuniorPay;
    years = rules.contractMaximum < kNoLimit ? team.GetMaxContractLength(&player, false, false)
                                             : static_cast<int>(1.0 + 4.0 * RandUnit());
    // A contract needs at least one year.
    years = std::clamp(years, 1, kLongestContract);
  }
  CContract* contract = player.AppendContract();
  contract->teamId = team.id;
  contract->type = junior ? CContract::kJunior : CContract::kStandard;
  contract->status = CContract::kOpenOffer;
  NoteOpenOffer(&player);
  for (int year = 0; year < std::min(years, CContract::kYearSlots); ++year) {
    contract->SetSalary(year, CContract::kMajor, salary);
    contract->SetSalary(year, CContract::kMinor, salary);
  }
  contract->roleOffered = team.CalcRoleForNewPlayer(&player);
  contract->supplementaryRoleOffered = team.CalcPlayerRole(&player);
  team.openOfferSalaries += salary;
  player.SignContract(contract, true, true);
  team.rosterChanged = true;
}

// Each league's last regular-season game date, read from its schedule once.
class SeasonEnds {
 public:
  QDate Of(const CLeague& league) {
    auto found = m_dates.constFind(league.id);
    if (found == m_dates.constEnd()) found = m_dates.insert(league.id, league.GetLastRegularSeasonGameDate());
    return *found;
  }

 private:
  QHash<qint32, QDate> m_dates;
};

// Clubs sign nobody after a set signing deadline.
bool IsPastSigningDeadline(const CLeagueRules& rules, const QDate& today) {
  return rules.hasSigningDeadline && rules.signingDeadline.isValid() && today > rules.signingDeadline;
}

// One club's signing turn: at most one player who is better than the weakest of his group.
void TakeSigningTurn(CTeam& team, CLeague& league, const QDate& today, SeasonEnds& seasonEnds, RightsPools& pools,
                     QVector<CPlayer*>& scratch) {
  if (today >= seasonEnds.Of(league)) return;
  const CLeagueRules* rules = RulesOf(&league);
  if (!rules || IsPastSigningDeadline(*rules, today)) return;

  // A team at or above one below its roster maximum signs nobody.
  const int maximum = rules->activeRoster;
  if (maximum < kNoLimit && maximum != 0 && RosterReaches(team, maximum - 1, scratch)) return;

  const qint64 room = SigningRoom(team, *rules);
  if (room <= 0) return;
  PayLimits limits;
  limits.maxSalary = static_cast<qint64>(room * 0.95);
  if (limits.maxSalary <= 0) return;
  limits.leagueMaximum = league.GetMaximumSalary();
  limits.budgetShare = static_cast<qint64>(team.payrollBudget) * 12 / 100;

  CPlayer* chosen = ChooseFromPools(pools, team, league, *rules, limits);
  if (g_verifyTurns) {
    const Candidates lists = GatherCandidates(team, league, *rules);
    CPlayer* plain = ChooseFrom(lists.own, true, false, team, league, limits);
    if (!plain) plain = ChooseFrom(lists.free, false, true, team, league, limits);
    if (!plain) plain = ChooseFrom(lists.franchised, false, false, team, league, limits);
    ++g_turnsVerified;
    if (plain != chosen) ++g_turnMisses;
  }
  if (!chosen) return;
  // The signing moves his rights; the protected-list rule may move those of a player the team
  // holds by rights or by franchise. They are taken before the signing, which may release one.
  QVector<CPlayer*> moved;
  for (const RightsPools::Entry& entry : qAsConst(pools.Pool(league.id, team.id))) moved.append(entry.player);
  scratch.clear();
  CollectRosterCandidates(team.id, scratch);
  moved += scratch;
  moved.append(chosen);
  SignChosenPlayer(team, league, *rules, *chosen);
  for (CPlayer* player : qAsConst(moved)) pools.Refile(player);
}

}  // namespace

void BuildSigningQueue(DayState& day) {
  if (!g_WorldState) return;
  QList<qint32>& queue = g_WorldState->SigningQueue;
  queue.clear();
  QList<CTeam*> clubs;
  SeasonEnds seasonEnds;
  for (CTeam* team : g_TeamList) {
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!team || !team->active || !league || !league->isPlayable || team->HasParentTeam()) continue;
    if (day.today >= seasonEnds.Of(*league)) continue;
    const CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
    if (!manager) continue;
    team->statValue = league->prestige * (manager->GetAttributeValue(0) + manager->GetAttributeValue(2));
    clubs.append(team);
  }
  std::stable_sort(clubs.begin(), clubs.end(), SortTeamsByStatValueDesc);
  for (int round = 0; round < kQueueRounds; ++round) {
    for (const CTeam* team : qAsConst(clubs)) queue.append(team->id);
  }
  const int days = day.today.daysInMonth();
  g_WorldState->SigningsPerDay = static_cast<quint16>(days > 0 ? queue.size() / days * kQueueRounds : 0);
}

void RunSigningTurns(DayState& day) {
  if (!g_WorldState) return;
  SeasonEnds seasonEnds;
  RightsPools pools;
  QVector<CPlayer*> scratch;
  QList<qint32>& queue = g_WorldState->SigningQueue;
  for (int turn = 0; turn < g_WorldState->SigningsPerDay && !queue.isEmpty(); ++turn) {
    CTeam* team = GetTeamByIndex(queue.takeFirst());
    CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || team->humanControlled) continue;
    TakeSigningTurn(*team, *league, day.today, seasonEnds, pools, scratch);
  }
}

void SetSigningTurnVerification(bool on) {
  g_verifyTurns = on;
  g_turnsVerified = 0;
  g_turnMisses = 0;
}

int SigningTurnsVerified() { return g_turnsVerified; }

int SigningTurnMisses() { return g_turnMisses; }
