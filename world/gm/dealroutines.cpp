// The shared routines of the computer's deals.
#include "world/gm/dealroutines.h"

#include <QDate>
#include <QPair>
#include <QVarLengthArray>
#include <QVector>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

#include "world/gm/dealmemos.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
constexpr double kBalancedMargin = 0.3;
constexpr double kFirstTolerance = 0.2;
constexpr double kToleranceStep = 0.3;
constexpr double kCapShare = 0.95;
constexpr double kPickStandInShare = 0.8;
constexpr quint16 kSupplementaryFranchisePlayer = 1;

void Trace(const char* message) {
  if (g_trace_mode) TraceLog(QString::fromLatin1(message));
}

// The uniform draw of the deal routines: the candidates are listed in order (the tests only
// read), then the one numbered int(RandUnit x n) is taken; n itself (a draw of exactly 1) finds
// none.
template <class List, class Accept, class Out>
void ListAccepted(const List& list, Accept accept, Out& accepted) {
  for (const auto& item : list)
    if (item && accept(item)) accepted.append(item);
}

template <class Items>
auto DrawListed(const Items& accepted) -> std::decay_t<decltype(accepted[0])> {
  const int n = accepted.size();
  if (n == 0) return nullptr;
  const int k = static_cast<quint16>(static_cast<int>(RandUnit() * n));
  return k < n ? accepted[k] : nullptr;
}

template <class List, class Accept>
auto DrawOne(const List& list, Accept accept) -> std::decay_t<decltype(list.first())> {
  using Item = std::decay_t<decltype(list.first())>;
  QVarLengthArray<Item, 64> accepted;
  ListAccepted(list, accept, accepted);
  return DrawListed(accepted);
}

qint32 ToMoney(qint64 amount) {
  return static_cast<qint32>(
      qBound<qint64>(std::numeric_limits<qint32>::min(), amount, std::numeric_limits<qint32>::max()));
}

// The major salary of his current contract `offset` seasons from this one; 0 without one.
qint64 SeasonSalary(const CPlayer* player, int offset) {
  const CContract* contract = player ? player->GetContract(false, false) : nullptr;
  if (!contract) return 0;
  const int slot = contract->currentYear + offset;
  if (slot < 0 || slot >= std::min<int>(contract->yearSlots, CContract::kYearSlots)) return 0;
  return std::max(contract->GetSalary(slot, CContract::kMajor), 0);
}

// The players of the team's franchise and, when the league keeps rights, those whose rights it
// holds there, in player-list order (ids are list positions), without repeats.
QVector<CPlayer*> BalancingCandidates(const CTeam& giving, bool keepsRights) {
  QVector<CPlayer*> players = RosterCandidates(giving.id);
  if (!keepsRights) return players;
  QVector<CPlayer*> held;
  CollectRightsCandidates(giving.league, giving.id, held);
  QVector<CPlayer*> both;
  both.reserve(players.size() + held.size());
  std::set_union(players.begin(), players.end(), held.begin(), held.end(), std::back_inserter(both),
                 [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
  return both;
}

qint64 ThisSeasonCharge(const CTeam& team) {
  return team.compensationSchedule.isEmpty() ? 0 : team.compensationSchedule.first();
}

double TradeValue(const CPlayer* player, const CTeam* team, const CTeam* other) {
  return player ? player->GetTeamValue(team, other) : 0.0;
}

CDraft* FirstDraftOf(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? GetDraftByIndex(league->draftIndex) : nullptr;
}

int FirstPickCount(const CTeam& team) { return team.draftPicks.size() / kDraftPickFields; }

void AddPickFor(CTradeOffer* offer, const CTeam* giving, int pick) {
  if (offer->teamOne == giving->id)
    offer->AddPickOne(pick, giving->id);
  else
    offer->AddPickTwo(pick, giving->id);
}

// The league's values of the giving team's pick rounds, asked once per round during one walk of
// its picks: a round's value reads the league's standings, which nothing in the walk changes,
// and its picks of other seasons are worth the same.
class RoundValues {
 public:
  RoundValues(CTeam* giving, CDraft* draft) : giving_(giving), draft_(draft) {}
  double Of(CLeague& league, int round) {
    for (const auto& known : known_)
      if (known.first == round) return known.second;
    const double value = league.GetDraftPickValue(round, giving_, draft_);
    known_.append({round, value});
    return value;
  }

 private:
  CTeam* giving_;
  CDraft* draft_;
  QVarLengthArray<QPair<int, double>, 16> known_;
};

// An own pick the offer does not yet hold, with its value; none below 0.
double OwnPickValue(CTeam* giving, const CTradeOffer* offer, int pick, RoundValues& values) {
  if (giving->GetDraftPicks(pick, 2) != giving->id || offer->HasPick(pick, giving->id, true)) return -1.0;
  CLeague* league = GetLeagueByIndex(giving->league);
  return league ? values.Of(*league, giving->GetDraftPicks(pick, 1)) : -1.0;
}

bool IsGoalie(qint32 playerId) {
  const CPlayer* player = GetPlayerByIndex(playerId);
  return player && player->position == kPositionGoalie;
}

bool SideHoldsGoalie(const QList<qint32>& players, const QList<qint32>& rights) {
  return std::any_of(players.begin(), players.end(), IsGoalie) || std::any_of(rights.begin(), rights.end(), IsGoalie);
}

// He may be traded without asking: healthy, not playing for a favourite team, no clause, no
// entry-level deal, not just traded, and no young franchise talent.
bool MayBeTradedFreely(const CPlayer& player) {
  if (player.rosterStatus == kRosterInjuryReserve || player.traded) return false;
  const qint32 franchise = player.franchiseTeamId;
  if (franchise >= 0 && (franchise == player.favouriteTeam1 || franchise == player.favouriteTeam2)) return false;
  if (const CContract* contract = player.GetContract(false, false))
    if (contract->ntcOffered || contract->nmcOffered || contract->type == CContract::kEntryLevel) return false;
  if (player.GetAge() > 25) return true;
  const double potential = player.GetEstimatedPotential(nullptr);
  return potential <= 9.25 && (potential <= 8.75 || player.supplementaryRole != kSupplementaryFranchisePlayer);
}

// The player's contract keeps `overage` of his cap hit with the team he leaves, charged to its
// compensation list for each year he has left. False when the hit cannot carry it.
bool RetainCapHit(CPlayer* player, CTeam& keeping, qint64 overage) {
  CContract* contract = player ? player->GetContract(false, false) : nullptr;
  if (!contract) return false;
  const double capHit = contract->GetCapHit(player, true, true);
  if (overage >= capHit) return false;
  contract->fixedCapHit = ToMoney(static_cast<qint64>(capHit - overage));
  const int years = std::min<int>(contract->GetYearsRemaining(), keeping.compensationSchedule.size());
  for (int year = 0; year < years; ++year)
    keeping.compensationSchedule[year] = ToMoney(keeping.compensationSchedule.at(year) + overage);
  return true;
}

// Floor test of the trade: both payrolls stay at or above the floor after the salaries moved.
bool PassesSalaryFloor(const CTradeOffer& offer, const CTeam& one, const CTeam& two, qint32 floor) {
  qint64 fOne = one.GetPayroll(true, true) + ThisSeasonCharge(one) - floor;
  qint64 fTwo = two.GetPayroll(true, true) + ThisSeasonCharge(two) - floor;
  for (qint32 id : offer.playersTwo) {
    const qint64 s = SeasonSalary(GetPlayerByIndex(id), 0);
    fTwo -= s;
    fOne += s;
  }
  for (qint32 id : offer.playersOne) {
    const qint64 s = SeasonSalary(GetPlayerByIndex(id), 0);
    fOne -= s;
    fTwo += s;
  }
  return fOne >= 0 && fTwo >= 0;
}

qint64 CapRoom(const CTeam& team) {
  return static_cast<qint64>(kCapShare * (static_cast<double>(team.GetSalaryCap(false, true)) -
                                          static_cast<double>(ThisSeasonCharge(team)) -
                                          static_cast<double>(team.GetPayroll(true, true))));
}

// Cap test of the trade; a side over the cap while the other has room has the other keep the
// overage of its player's cap hit. False: the trade breaks the cap.
bool SettleSalaryCap(const CTradeOffer& offer, CTeam& one, CTeam& two, CPlayer* asked, CPlayer* offered) {
  qint64 cOne = CapRoom(one), cTwo = CapRoom(two);
  qint64 nOne = static_cast<qint64>(kCapShare * one.GetNextSeasonCapSpace(false));
  qint64 nTwo = static_cast<qint64>(kCapShare * two.GetNextSeasonCapSpace(false));
  for (qint32 id : offer.playersTwo) {
    const CPlayer* player = GetPlayerByIndex(id);
    cTwo += SeasonSalary(player, 0);
    cOne -= SeasonSalary(player, 0);
    nTwo += SeasonSalary(player, 1);
    nOne -= SeasonSalary(player, 1);
  }
  for (qint32 id : offer.playersOne) {
    const CPlayer* player = GetPlayerByIndex(id);
    cOne += SeasonSalary(player, 0);
    cTwo -= SeasonSalary(player, 0);
    nOne += SeasonSalary(player, 1);
    nTwo -= SeasonSalary(player, 1);
  }
  if ((cOne < 0 && cTwo < 0) || nOne < 0 || nTwo < 0) return false;
  // The team that keeps the overage must have the room for it, else the trade breaks the cap.
  if (cOne < 0) return -cOne < cTwo && RetainCapHit(asked, two, -cOne);
  if (cTwo < 0) return -cTwo < cOne && RetainCapHit(offered, one, -cTwo);
  return true;
}
}  // namespace

namespace {

// The ids of the teams whose tradeDone MarkTradeDone set, each once.
struct TradeDoneMarks {
  QVector<qint32> ids;
  QVector<bool> listed;  // by team id
};

TradeDoneMarks& Marks() {
  static TradeDoneMarks marks;
  return marks;
}

}  // namespace

namespace {

struct TradeControl {
  int depth = 0;
  std::vector<qint8> known;  // by team id: 0 not read, 1 the computer trades, -1 the manager does
};

// At namespace scope: the draws read it for every team they walk.
TradeControl g_control;

// ComputerMakesTrades, inlined into the draws of this file.
inline bool MakesTrades(const CTeam& team) {
  TradeControl& control = g_control;
  if (control.depth == 0 || team.id < 0) return team.IsAreaHandledByAi(kTradesArea);
  const size_t at = static_cast<size_t>(team.id);
  if (at >= control.known.size())
    control.known.resize(std::max<size_t>(at + 1, static_cast<size_t>(g_TeamList.size())));
  qint8& known = control.known[at];
  if (known == 0) known = team.IsAreaHandledByAi(kTradesArea) ? 1 : -1;
  return known > 0;
}

}  // namespace

TradeControlScope::TradeControlScope() { ++g_control.depth; }

TradeControlScope::~TradeControlScope() {
  if (--g_control.depth == 0) g_control.known.clear();
}

bool ComputerMakesTrades(const CTeam& team) { return MakesTrades(team); }

bool HasRoomForAContract(const CTeam& team) {
  // By team id: the epoch shifted left by one with the answer in the lowest bit.
  static std::vector<quint32> kept;
  const quint32 epoch = DealMemoEpoch();
  if (epoch == 0 || team.id < 0) return team.HasContractRoom(1, true);
  const size_t at = static_cast<size_t>(team.id);
  if (at >= kept.size()) kept.resize(std::max<size_t>(at + 1, static_cast<size_t>(g_TeamList.size())), 0);
  quint32& entry = kept[at];
  if (entry >> 1 == epoch && !DealMemoVerification()) return (entry & 1) != 0;
  const bool now = team.HasContractRoom(1, true);
  if (entry >> 1 == epoch && now != ((entry & 1) != 0)) NoteDealMemoMiss();
  entry = epoch << 1 | (now ? 1 : 0);
  return now;
}

void MarkTradeDone(CTeam& team, bool done) {
  team.tradeDone = done;
  if (!done || team.id < 0) return;
  TradeDoneMarks& marks = Marks();
  if (team.id >= marks.listed.size()) marks.listed.resize(std::max(team.id + 1, g_TeamList.size()));
  if (marks.listed.at(team.id)) return;
  marks.listed[team.id] = true;
  marks.ids.append(team.id);
}

void ClearTradeDoneMarks() {
  TradeDoneMarks& marks = Marks();
  for (qint32 id : qAsConst(marks.ids)) {
    if (CTeam* team = GetTeamByIndex(id)) team->tradeDone = false;
    marks.listed[id] = false;
  }
  marks.ids.clear();
}

bool RulesAllowTransfers(const CLeagueRules& rules) { return rules.transfersInLeague || rules.transfersOtherLeagues; }

bool LeaguePlayersSignDirectly(const CLeague& league) { return league.juniorType != kProfessionalLeague; }

namespace {

// The candidates of the three team draws, in list order.
auto InitiatorTest(bool human) {
  return [human](const CTeam* team) { return team->tradeOpen && team->humanControlled == human; };
}

auto PartnerTest(const CTeam* initiator) {
  return [initiator](const CTeam* team) { return !team->tradeDone && team != initiator && MakesTrades(*team); };
}

template <class Out>
void ListSellers(const QList<CTeam*>& teams, const CTeam* buyer, const CLeague* league, bool fromPlan,
                 const CPlayer* player, Out& out) {
  const auto accept = [buyer, player](const CTeam* team) {
    if (!team->active || team->tradeDone || team == buyer) return false;
    if (team->humanControlled && !MakesTrades(*team)) return false;
    return !player || team->CanPlayerJoinRoster(player);
  };
  if (fromPlan) return ListAccepted(teams, accept, out);
  if (!league) return;
  const qint32 leagueId = league->id;
  ListAccepted(
      TeamsOfLeague(leagueId), [&](const CTeam* team) { return team->league == leagueId && accept(team); }, out);
}

}  // namespace

CTeam* DrawTradeInitiator(const QList<CTeam*>& teams, bool human) { return DrawOne(teams, InitiatorTest(human)); }

CTeam* DrawTradePartner(const QList<CTeam*>& teams, const CTeam* initiator) {
  return DrawOne(teams, PartnerTest(initiator));
}

CTeam* DrawTransferSeller(const QList<CTeam*>& teams, const CTeam* buyer, const CLeague* league, bool fromPlan,
                          const CPlayer* player) {
  QVarLengthArray<CTeam*, 64> accepted;
  ListSellers(teams, buyer, league, fromPlan, player, accepted);
  return DrawListed(accepted);
}

void KeptTeamDraw::List(Listed& out) const {
  out.clear();
  switch (kind_) {
    case Kind::kInitiators:
      return ListAccepted(teams_, InitiatorTest(flag_), out);
    case Kind::kPartners:
      return ListAccepted(teams_, PartnerTest(team_), out);
    case Kind::kSellers:
      return ListSellers(teams_, team_, league_, flag_, nullptr, out);
  }
}

void KeptTeamDraw::Refresh() {
  if (!listed_) {
    List(kept_);
    listed_ = true;
  } else if (DealMemoVerification()) {
    Listed now;
    List(now);
    if (!std::equal(now.cbegin(), now.cend(), kept_.cbegin(), kept_.cend())) {
      NoteDealMemoMiss();
      kept_ = now;
    }
  }
}

CTeam* KeptTeamDraw::Draw() {
  Refresh();
  return DrawListed(kept_);
}

// DrawListed of the list without `left`, numbered in place.
CTeam* KeptTeamDraw::DrawExcept(const CTeam* left) {
  Refresh();
  CTeam* const* const begin = kept_.constData();
  const int n = kept_.size();
  const int at = static_cast<int>(std::find(begin, begin + n, left) - begin);
  const int m = at < n ? n - 1 : n;
  if (m == 0) return nullptr;
  const int k = static_cast<quint16>(static_cast<int>(RandUnit() * m));
  if (k >= m) return nullptr;
  return begin[k < at ? k : k + 1];
}

// A team is listed once: the ones after it move up one place.
void KeptTeamDraw::Drop(const CTeam* team) {
  CTeam** const end = kept_.data() + kept_.size();
  CTeam** const at = std::find(kept_.data(), end, team);
  if (at == end) return;
  std::memmove(at, at + 1, static_cast<size_t>(end - at - 1) * sizeof(CTeam*));
  kept_.removeLast();
}

CLeague* DrawTransferLeague(const CLeague& home) { return TransferLeagueDraw(home).Draw(); }

CLeague* TransferLeagueDraw::Draw() {
  if (!found_) {
    found_ = true;
    const QDate today = WorldDate();
    for (CLeague* league : g_LeagueList) {
      if (!league) continue;
      const CLeagueRules* rules = RulesOf(league);
      if (!rules || !league->isFullLeague || !league->isPlayable || LeaguePlayersSignDirectly(*league)) continue;
      if (!RulesAllowTransfers(*rules)) continue;
      if (rules->hasTransferDeadline && !(rules->transferDeadline.isValid() && rules->transferDeadline > today))
        continue;
      if (league->financeValues[CLeague::kSalaryGoodSlot] <= home_.financeValues[CLeague::kSalaryStarSlot] &&
          league->abilityGood >= home_.abilityAverage)
        leagues_.append(league);
    }
  }
  return DrawOne(leagues_, [](const CLeague* league) { return league->scratchDouble1 == 0.0; });
}

CPlayer* PickTradingBlockPlayer(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) return nullptr;
  return DrawOne(league->tradingBlock, [team](const CPlayer* player) {
    return player->franchiseTeamId == team->id && !player->IsInOpenTradeOffer();
  });
}

namespace {

// A giving side's balancing candidates and their trade values to the other side, found at the
// first round that asks and kept for all the balancing rounds of one trade: a round adds players
// and picks to the offer only, which neither the candidates nor a value reads.
struct BalancingSide {
  bool listed = false;
  QVector<CPlayer*> candidates;
  std::vector<double> values;
  std::vector<bool> known;
};

// AddBalancingPlayer, with the giving side's candidates and values kept in `side`.
double BalanceWithPlayer(CTradeOffer* offer, CTeam* giving, CTeam* other, double difference, double cap,
                         BalancingSide& side) {
  if (!offer || !giving) return difference;
  const bool sideOne = offer->teamOne == giving->id;
  const QList<qint32>& ownPlayers = sideOne ? offer->playersOne : offer->playersTwo;
  const QList<qint32>& ownRights = sideOne ? offer->rightsOne : offer->rightsTwo;
  const QList<qint32>& otherPlayers = sideOne ? offer->playersTwo : offer->playersOne;
  const QList<qint32>& otherRights = sideOne ? offer->rightsTwo : offer->rightsOne;
  // A goalie only answers a goalie on the other side.
  const bool goalieAllowed = SideHoldsGoalie(otherPlayers, otherRights) && !SideHoldsGoalie(ownPlayers, ownRights);
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(giving->league));
  const bool keepsRights = rules && rules->leagueRights;

  if (!side.listed) {
    side.candidates = BalancingCandidates(*giving, keepsRights);
    side.values.assign(static_cast<size_t>(side.candidates.size()), 0.0);
    side.known.assign(static_cast<size_t>(side.candidates.size()), false);
    side.listed = true;
  }
  CPlayer* chosen = nullptr;
  double best = 0.0;
  for (int i = 0; i < side.candidates.size(); ++i) {
    CPlayer* player = side.candidates.at(i);
    if (!player || player->retired) continue;
    const bool own = player->franchiseTeamId == giving->id;
    if (!own && !(keepsRights && player->GetRightsTeam(giving->league) == giving->id)) continue;
    if (player->HasTryoutContract() || player->IsInOpenTradeOffer()) continue;
    if (!giving->KiCheckPlayerMinMaxAge(player->id, false, false)) continue;
    if (ownPlayers.contains(player->id) || ownRights.contains(player->id)) continue;
    if (player->position == kPositionGoalie && !goalieAllowed) continue;
    const size_t at = static_cast<size_t>(i);
    if (!side.known[at]) {
      side.values[at] = TradeValue(player, giving, other);
      side.known[at] = true;
    }
    const double v = side.values[at];
    if (v > cap || (chosen && v <= best)) continue;
    chosen = player;
    best = v;
  }
  if (!chosen) return difference;

  if (MayBeTradedFreely(*chosen)) {
    const bool own = chosen->franchiseTeamId == giving->id;
    QList<qint32>& list =
        sideOne ? (own ? offer->playersOne : offer->rightsOne) : (own ? offer->playersTwo : offer->rightsTwo);
    list.append(chosen->id);
    return difference - best;
  }
  // A pick worth most of him stands in for a player who cannot be moved.
  CDraft* draft = FirstDraftOf(giving);
  if (!draft) return difference;
  RoundValues values(giving, draft);
  for (int pick = 0; pick < FirstPickCount(*giving); ++pick) {
    const double value = OwnPickValue(giving, offer, pick, values);
    if (value > kPickStandInShare * best && value < best) {
      AddPickFor(offer, giving, pick);
      return difference - value;
    }
  }
  return difference;
}

}  // namespace

void CompleteComputerTrade(CPlayer* asked, CPlayer* offered, CTeam* initiator, CTeam* partner, CLeague* league) {
  if (!asked || !offered || !initiator || !partner || !league) {
    Trace("Complete Computer Trade - Player, Team or League -> NULL");
    return;
  }
  const DealInProgress deal;
  const double vA = TradeValue(asked, partner, initiator);
  const double vO = TradeValue(offered, initiator, partner);
  double h = vA - vO;

  CTradeOffer* offer = GetFreeTradeOffer();
  offer->date = WorldDate();
  offer->isTrade = true;
  offer->teamOne = initiator->id;
  offer->teamTwo = partner->id;
  (offered->franchiseTeamId == initiator->id ? offer->playersOne : offer->rightsOne).append(offered->id);
  if (asked->franchiseTeamId == partner->id) {
    offer->playersTwo.append(asked->id);
    offer->player = asked->id;
  } else {
    offer->rightsTwo.append(asked->id);
  }
  offer->status = CTradeOffer::kAwaitingHuman;

  BalancingSide partnerSide;
  BalancingSide initiatorSide;
  // The swap itself may bring a side a contract more than it gives (a player for rights): that
  // place is taken before any balancing player is added.
  const int swapGainOne = std::max(0, static_cast<int>(offer->playersTwo.size() - offer->playersOne.size()));
  const int swapGainTwo = std::max(0, static_cast<int>(offer->playersOne.size() - offer->playersTwo.size()));
  int roomOne = initiator->GetFreeContractSlots(true) - swapGainOne;
  int roomTwo = partner->GetFreeContractSlots(true) - swapGainTwo;
  const bool hasDraft = GetDraftByIndex(league->draftIndex) != nullptr;
  if (std::fabs(h) > kBalancedMargin) {
    // Above 0 the initiator still owes value, below 0 the partner does; the tolerance grows
    // each round, so the loop ends.
    double tolerance = kFirstTolerance;
    do {
      const bool partnerGives = h < 0;
      CTeam* giving = partnerGives ? partner : initiator;
      double x = partnerGives ? -h : h;
      const bool noRoom = (partnerGives ? roomOne : roomTwo) <= 0;
      bool addPlayer = true;
      if (hasDraft) {
        const double chance = 0.25 * (giving->GetOutlook() + 1);
        addPlayer = !noRoom && RandUnit() < chance;
      }
      if (!addPlayer) {
        x = AddBalancingPick(offer, giving, x);
      } else if (noRoom) {
        offer->status = CTradeOffer::kClosed;
        return;
      } else if (partnerGives) {
        x = BalanceWithPlayer(offer, partner, initiator, x, vO - 2.0, partnerSide);
        --roomOne;
      } else {
        x = BalanceWithPlayer(offer, initiator, partner, x, vA - 2.0, initiatorSide);
        --roomTwo;
      }
      h = partnerGives ? -x : x;
      tolerance += kToleranceStep;
    } while (h < -tolerance || h > tolerance);
  }

  const CLeagueRules* rules = RulesOf(league);
  if (rules && rules->salaryFloor > 0 && !PassesSalaryFloor(*offer, *initiator, *partner, rules->salaryFloor)) {
    offer->status = CTradeOffer::kRejected;
    return;
  }
  if (rules && rules->salaryCap > 0 && !SettleSalaryCap(*offer, *initiator, *partner, asked, offered)) {
    offer->status = CTradeOffer::kRejected;
    return;
  }
  offer->status = CTradeOffer::kFinalWord;
  offer->Execute();
}

double AddBalancingPlayer(CTradeOffer* offer, CTeam* giving, CTeam* other, double difference, double cap) {
  BalancingSide side;
  return BalanceWithPlayer(offer, giving, other, difference, cap, side);
}

double AddBalancingPick(CTradeOffer* offer, CTeam* giving, double difference) {
  if (!offer || !giving || FirstPickCount(*giving) == 0) return difference;
  CDraft* draft = FirstDraftOf(giving);
  RoundValues values(giving, draft);
  int chosen = -1;
  double best = 0.0;
  for (int pick = 0; pick < FirstPickCount(*giving); ++pick) {
    const double value = OwnPickValue(giving, offer, pick, values);
    if (value <= 0.0 || value >= difference || (chosen >= 0 && value <= best)) continue;
    chosen = pick;
    best = value;
  }
  if (chosen < 0) return difference;
  AddPickFor(offer, giving, chosen);
  return difference - best;
}

void MakeTransferOffer(CPlayer* player, qint32 price, CTeam* buyer, CTeam* seller) {
  if (!player || !buyer || !seller) {
    Trace("Make Transfer Offer - Player or Team -> NULL");
    return;
  }
  const DealInProgress deal;
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->date = WorldDate();
  offer->teamOne = buyer->id;
  offer->moneyOne = price;
  offer->teamTwo = seller->id;
  offer->playersTwo.append(player->id);
  offer->player = player->id;
  offer->isTrade = false;
  if (seller->humanControlled) {
    offer->status = CTradeOffer::kAwaitingHuman;
    EmitWorldEvent(TransferProposed{offer->id, seller->id, buyer->id});
    return;
  }
  offer->status = CTradeOffer::kFinalWord;
  offer->Execute();
}
