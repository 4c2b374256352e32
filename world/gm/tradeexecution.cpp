// Carrying out accepted trade and transfer offers.
#include <QString>
#include <algorithm>

#include "world/gm/dealmemos.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Carries out an accepted offer in three stages: check that both teams still hold what they give,
// move the assets, then tidy up. The check comes before any change because nothing is rolled back
// later. In a trade both sides give; in a transfer team one buys a single player from team two,
// and a human buyer's deal is only queued. Tidying up closes the offer, records it, closes offers
// for the same assets and repairs the rosters. Those repairs can lead back into Execute, so all
// nested calls share one depth counter.
constexpr qint32 kPendingTransferDays = 14;
constexpr int kScoutingPasses = 4;
// Carrying out a deal repairs rosters, and a roster repair may shed a player through another
// deal; deals nested deeper than this are refused.
constexpr int kMaxNestedExecutions = 4;

// Handed out by reference, so Execute raises and lowers the one counter that nested calls also
// see.
int& ExecutionDepth() {
  static int depth = 0;
  return depth;
}

// Goes by franchise, so a player placed with a farm team can still be given away by the club that
// owns him.
bool IsActivePlayerOf(qint32 playerId, const CTeam& team) {
  const CPlayer* player = GetPlayerByIndex(playerId);
  return player && !player->retired && player->franchiseTeamId == team.id;
}

// Rights are held per league, so they are looked up in the league of the team that gives them.
bool HoldsRights(qint32 playerId, const CTeam& team) {
  const CPlayer* player = GetPlayerByIndex(playerId);
  return player && !player->retired && player->GetRightsTeam(team.league) == team.id;
}

// Every pair names an entry of its origin team's table that `owner` still owns.
bool OwnsPicks(const QList<qint32>& pairs, bool firstTable, const CTeam& owner) {
  // A pair is a pick's index followed by its origin team: 3, 12 means entry 3 in the table of team
  // 12. An odd count cannot be split that way.
  if (pairs.size() % 2 != 0) return false;
  for (int i = 0; i < pairs.size(); i += 2) {
    const CTeam* origin = GetTeamByIndex(pairs.at(i + 1));
    if (!origin) return false;
    // Field 2 of an entry is the team holding the pick. The two tables are separate, so the same
    // pair names a different pick in each.
    const int holder = firstTable ? origin->GetDraftPicks(pairs.at(i), 2) : origin->GetDaftPicks(pairs.at(i), 2);
    if (holder != owner.id) return false;
  }
  return true;
}

// The offer names two different teams, and each side gives only what its team still holds.
bool IsStillValid(const CTradeOffer& offer, const CTeam* one, const CTeam* two) {
  // Refusing closed offers also keeps a finished deal from being carried out a second time.
  if (offer.status == CTradeOffer::kClosed || !one || !two || one == two) return false;
  // A transfer takes one player from team two, so the trade lists are not looked at.
  if (!offer.isTrade) return IsActivePlayerOf(offer.player, *two);
  for (qint32 id : offer.playersOne)
    if (!IsActivePlayerOf(id, *one)) return false;
  for (qint32 id : offer.playersTwo)
    if (!IsActivePlayerOf(id, *two)) return false;
  for (qint32 id : offer.rightsOne)
    if (!HoldsRights(id, *one)) return false;
  for (qint32 id : offer.rightsTwo)
    if (!HoldsRights(id, *two)) return false;
  return OwnsPicks(offer.picksOne, true, *one) && OwnsPicks(offer.picksTwo, true, *two) &&
         OwnsPicks(offer.secondPicksOne, false, *one) && OwnsPicks(offer.secondPicksTwo, false, *two);
}

// When true, a player who joins the team also brings it his rights in its league.
bool KeepsLeagueRights(const CTeam& team) {
  const CLeague* league = GetLeagueByIndex(team.league);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  return rules && rules->leagueRights;
}

// For a RandUnit from 0 up to but not including 1, r is 1 to 16: professionalism 10 loses a point
// on 11 to 16, six cases in sixteen, and 16 or more loses none. Loyalty is not lowered below 2,
// and at 2 or less no random number is drawn.
void DrawLoyaltyLoss(CPlayer& player) {
  if (player.loyalty <= 2) return;
  const int r = static_cast<int>(RandUnit() * 16.0 + 1.0);
  if (player.professionalism < r) --player.loyalty;
}

// Takes the player off the team he plays for and out of his league's lists and his franchise
// roster.
void DetachPlayer(CPlayer& player) {
  // The team he plays for and his franchise can differ: lines, captaincy and position lists are
  // cleaned at the first, trading block and waivers in the league of the second. Callers must
  // detach him before they change franchiseTeamId, or the old franchise is no longer found.
  CTeam* current = GetTeamByIndex(player.team);
  CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  if (current) {
    current->RemoveFromLines(player.id);
    current->RemoveFromCaptaincy(player.id);
    current->RemoveFromPositionLists(&player);
  }
  if (league) league->RemoveFromTradingBlock(&player);
  player.RemoveFromFranchiseRoster();
  if (franchise) franchise->franchiseRoster.removeAll(&player);
  if (league) league->RemoveFromWaivers(player.id);
}

// The event list and its separate count have to be cleared together.
void ResetMood(CPlayer& player) {
  player.mood = 50;
  player.moodEvents.clear();
  player.moodEventCount = 0;
  player.teamBoundValue = 0;
}

// R's best scout looks at the player four times for R's report on him.
void RescoutForHumanTeam(CPlayer& player, CTeam& receiving) {
  CPersonal* scout = GetPersonalByIndex(receiving.GetBestScoutIndex(1));
  CScoutingReport* report = nullptr;
  for (CScoutingReport* existing : player.scoutingReports)
    if (existing && existing->teamId == receiving.id) report = existing;
  bool firstPass = false;
  if (!report) {
    report = new CScoutingReport();
    // The size before the append is the report's place in the list, the same numbering
    // RemoveScoutingReports restores.
    report->reportId = player.scoutingReports.size();
    player.scoutingReports.append(report);
    firstPass = true;
  }
  // Only the first pass over a newly made report is flagged as such; a report that already existed
  // gets four ordinary passes.
  for (int pass = 0; pass < kScoutingPasses; ++pass)
    report->Compose(&player, &receiving, scout, firstPass && pass == 0, true);
}

// One player of a trade moves from `giving` to `receiving`; true when he went onto the
// receiving team's re-sign list.
bool MoveTradedPlayer(CPlayer& player, CTeam& giving, CTeam& receiving) {
  // Read before franchiseTeamId changes; afterwards the comparison would no longer tell whether he
  // played away from his old franchise.
  const bool away = player.team >= 0 && player.team != player.franchiseTeamId;
  // An open SigningAvailabilityMemo that trusts its answers asks about a player again only after
  // he is noted as moved.
  NoteRosterMove(&player);
  DetachPlayer(player);
  player.franchiseTeamId = receiving.id;
  giving.RemoveFromCaptaincy(player.id);
  ResetMood(player);

  if (receiving.humanControlled) RescoutForHumanTeam(player, receiving);
  // A human manager who handles roster moves himself gets the player with his old roles.
  if (!receiving.humanControlled || receiving.IsAreaHandledByAi(kRosterMovesArea)) {
    player.majorRole = receiving.CalcRoleForNewPlayer(&player);
    player.supplementaryRole = receiving.CalcPlayerRole(&player);
  }

  bool resign = false;
  CContract* current = player.GetContract(false, false);
  // A contract in its last year puts him on the new team's re-sign list; the true returned for it
  // makes CarryOutTrade sort that list.
  if (current && current->GetYearsRemaining() == 1) {
    receiving.reSignList.append(player.id);
    resign = true;
  }
  // A trade carries the contracts over, the next one as well as the current; CarryOutTransfer ends
  // them instead.
  if (current) current->teamId = receiving.id;
  if (CContract* next = player.GetContract(true, false)) next->teamId = receiving.id;

  if (receiving.humanControlled) {
    // Someone who played away from his old franchise goes to the new club's farm team if there is
    // one, everyone else to the club itself.
    CTeam* farm = away ? GetTeamByIndex(receiving.GetFarmTeamIndex(1)) : nullptr;
    CTeam* placed = farm ? farm : &receiving;
    player.team = placed->id;
    placed->AssignTrainingFocus(&player);
  } else {
    // A computer club gets him without a playing team; placing him is left to the roster moves
    // FinishDeal asks for.
    player.team = kNoIndex;
  }

  receiving.AddToFranchiseRoster(&player);
  giving.RemoveFromLines(player.id);
  giving.RemoveFromCaptaincy(player.id);
  if (KeepsLeagueRights(receiving)) player.SetRightsTeam(receiving.league, receiving.id);

  player.rosterStatus = kRosterActive;
  player.dressed = false;
  player.transferValue = 0;
  player.traded = true;
  player.CloseContractOffers();
  DrawLoyaltyLoss(player);
  return resign;
}

// Ids that lead to no player drop out here. The sort is stable, so players who compare equal keep
// their order on the list.
void SortReSignList(CTeam& team) {
  QList<CPlayer*> players;
  for (qint32 id : team.reSignList)
    if (CPlayer* player = GetPlayerByIndex(id)) players.append(player);
  std::stable_sort(players.begin(), players.end(), SortPlayersByOverallRatingDesc);
  team.reSignList.clear();
  for (const CPlayer* player : players) team.reSignList.append(player->id);
}

// Within one league, setting the new holder replaces the old one. Across leagues it does not: if
// team 4 of league 1 gives to team 9 of league 2, league 2 gets holder 9 and the entry for league
// 1 has to be cleared separately.
void MoveRights(const QList<qint32>& ids, const CTeam& giving, const CTeam& receiving) {
  for (qint32 id : ids) {
    CPlayer* player = GetPlayerByIndex(id);
    if (!player) continue;
    player->SetRightsTeam(receiving.league, receiving.id);
    // Rights given away are no longer held where the giving team held them.
    if (giving.league != receiving.league && player->GetRightsTeam(giving.league) == giving.id)
      player->SetRightsTeam(giving.league, kNoIndex);
    player->CloseContractOffers();
  }
}

// The entry stays in its origin team's table and only its holder changes, so the giving team is
// not needed and a pick traded on several times is still found by the same pair.
void MovePicks(const QList<qint32>& pairs, bool firstTable, const CTeam& receiving) {
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    CTeam* origin = GetTeamByIndex(pairs.at(i + 1));
    if (!origin) continue;
    if (firstTable)
      origin->SetDraftPicksDirect(pairs.at(i), receiving.id);
    else
      origin->SetDaftPicksDirect(pairs.at(i), receiving.id);
  }
}

// The completed-deal event names a listed offer by its index, any other by the offer itself.
template <class Event>
Event DealEvent(const CTradeOffer& offer) {
  Event event;
  // Compares addresses, since an unlisted offer may carry an id under which the list has another
  // offer. unlistedOffer points at the caller's object and is good only while that lives.
  if (GetTradeOfferByIndex(offer.id) == &offer)
    event.offer = offer.id;
  else
    event.unlistedOffer = &offer;
  return event;
}

void CarryOutTransfer(CTradeOffer& offer, CTeam& buyer, CTeam& seller) {
  CPlayer* player = GetPlayerByIndex(offer.player);
  if (!player) return;
  seller.transferFeesReceived += offer.moneyOne;
  buyer.transferFeesPaid += offer.moneyOne;

  // From here the steps follow MoveTradedPlayer, except that the old contracts end and the player
  // is always left without a playing team.
  NoteRosterMove(player);
  DetachPlayer(*player);
  player->franchiseTeamId = buyer.id;
  seller.RemoveFromCaptaincy(player->id);
  player->majorRole = buyer.CalcRoleForNewPlayer(player);
  player->supplementaryRole = buyer.CalcPlayerRole(player);
  // Both old contracts are ended before CreateFranchiseContract runs, and franchiseTeamId already
  // names the buyer by then.
  if (CContract* current = player->GetContract(false, false)) current->status = CContract::kEnded;
  if (CContract* next = player->GetContract(true, false)) next->status = CContract::kEnded;
  ResetMood(*player);
  player->CreateFranchiseContract(true, 0, false, true, 0);
  player->transferValue = 0;
  player->team = kNoIndex;
  DrawLoyaltyLoss(*player);
  player->CloseContractOffers();
  buyer.AddToFranchiseRoster(player);
  seller.RemoveFromLines(player->id);
  seller.RemoveFromCaptaincy(player->id);
  player->rosterStatus = kRosterActive;
  player->dressed = false;
  if (KeepsLeagueRights(buyer)) player->SetRightsTeam(buyer.league, buyer.id);
  player->traded = true;
  EmitWorldEvent(DealEvent<TransferCompleted>(offer));
}

void CarryOutTrade(CTradeOffer& offer, CTeam& one, CTeam& two) {
  // moneyOne goes from team one to team two and moneyTwo the other way, each booked as received
  // and as paid: a moneyOne of 500 adds 500 to what two received and to what one paid.
  two.transferFeesReceived += offer.moneyOne;
  two.transferFeesPaid += offer.moneyTwo;
  one.transferFeesReceived += offer.moneyTwo;
  one.transferFeesPaid += offer.moneyOne;

  bool resortOne = false;
  bool resortTwo = false;
  // The flags cross over because the players of team one land on the re-sign list of team two. The
  // |= runs the move every time; a short-circuiting || would stop moving players after the first
  // true.
  for (qint32 id : offer.playersOne)
    if (CPlayer* player = GetPlayerByIndex(id)) resortTwo |= MoveTradedPlayer(*player, one, two);
  for (qint32 id : offer.playersTwo)
    if (CPlayer* player = GetPlayerByIndex(id)) resortOne |= MoveTradedPlayer(*player, two, one);
  if (resortOne) SortReSignList(one);
  if (resortTwo) SortReSignList(two);

  // Jersey numbers wait until both sides have moved, so they are assigned with the arrivals and
  // departures of the whole trade in place.
  if (two.humanControlled)
    for (qint32 id : offer.playersOne)
      if (CPlayer* player = GetPlayerByIndex(id)) player->AssignJerseyNumber(false);
  if (one.humanControlled)
    for (qint32 id : offer.playersTwo)
      if (CPlayer* player = GetPlayerByIndex(id)) player->AssignJerseyNumber(false);

  MoveRights(offer.rightsOne, one, two);
  MoveRights(offer.rightsTwo, two, one);
  MovePicks(offer.picksOne, true, two);
  MovePicks(offer.picksTwo, true, one);
  MovePicks(offer.secondPicksOne, false, two);
  MovePicks(offer.secondPicksTwo, false, one);
  // Listeners find the assets already moved, but the offer is not closed yet and the rosters are
  // not repaired: FinishDeal does both afterwards.
  EmitWorldEvent(DealEvent<TradeCompleted>(offer));
}

// Index and origin must both match, compared as 16-bit values: 3, 12 and 3, 14 are different
// picks.
bool SharesPair(const QList<qint32>& mine, const QList<qint32>& theirs) {
  for (int i = 0; i + 1 < mine.size(); i += 2)
    for (int j = 0; j + 1 < theirs.size(); j += 2)
      if (static_cast<quint16>(mine.at(i)) == static_cast<quint16>(theirs.at(j)) &&
          static_cast<quint16>(mine.at(i + 1)) == static_cast<quint16>(theirs.at(j + 1)))
        return true;
  return false;
}

// Closes every other open offer that names a player or a pick this deal moved. Rights are not
// compared.
void CloseOffersLosingAssets(const CTradeOffer& done) {
  QList<qint32> players = done.playersOne + done.playersTwo;
  // A transfer names its player in a field of his own, not in the lists.
  if (!done.isTrade && done.player >= 0) players.append(done.player);
  const QList<qint32> firstPicks = done.picksOne + done.picksTwo;
  const QList<qint32> secondPicks = done.secondPicksOne + done.secondPicksTwo;
  for (CTradeOffer* other : g_TradeOfferList) {
    if (!other || other == &done || other->status == CTradeOffer::kClosed) continue;
    bool stale = false;
    for (qint32 id : players)
      if (other->playersOne.contains(id) || other->playersTwo.contains(id)) stale = true;
    if (!other->isTrade && players.contains(other->player)) stale = true;
    // Each table is compared only with its own kind, because equal pairs in different tables are
    // different picks.
    stale = stale || SharesPair(other->picksOne + other->picksTwo, firstPicks) ||
            SharesPair(other->secondPicksOne + other->secondPicksTwo, secondPicks);
    if (stale) other->status = CTradeOffer::kClosed;
  }
}

// Farms for which CheckLineup answers false are left alone. An incomplete dressed list leads to a
// roster check on either side; with a complete one, team one's farms prepare the next game, while
// those of team two go by lineupMode: 0 dresses players and sets lines, 1 sets lines only.
void RepairFarmTeams(const CTeam& team, bool teamTwo) {
  for (CTeam* farm : team.GetFarmTeams(true)) {
    if (!farm || !farm->IsAreaHandledByAi(kRosterMovesArea) || !farm->CheckLineup(false)) continue;
    if (!farm->IsDressedListComplete()) {
      farm->KiCheckRoster(true);
    } else if (!teamTwo) {
      farm->KiPrepareNextGame();
    } else if (farm->lineupMode == 0) {
      farm->KiSetDressedPlayers();
      // A human-controlled farm short of the minimum number of players gets no lines.
      if (farm->HasMinimumPlayers() || !farm->IsHumanControlled()) farm->KiSetLines(farm->GetNextGame());
    } else if (farm->lineupMode == 1) {
      farm->KiSetLines(farm->GetNextGame());
    }
  }
}

void FinishDeal(CTradeOffer& offer, CTeam& one, CTeam& two, bool keepRoster) {
  // Closed before the repairs below, so that a deal nested in them cannot carry out this offer
  // again.
  offer.status = CTradeOffer::kClosed;
  offer.date = WorldDate();
  auto* entry = new CTradeHistoryEntry();
  // Taken before the append, so the id equals the entry's index in the list.
  entry->id = g_TradeHistoryList.size();
  g_TradeHistoryList.append(entry);
  entry->FillFromOffer(offer);
  // Has to come before the roster repairs: they may make further deals, and offers for assets
  // already gone should be closed by then.
  CloseOffersLosingAssets(offer);

  if (two.IsAreaHandledByAi(kRosterMovesArea)) two.KiResolveRosterMoves(true);
  // keepRoster spares team one only; team two resolves its moves either way.
  if (!keepRoster && one.IsAreaHandledByAi(kRosterMovesArea)) one.KiResolveRosterMoves(true);
  RepairFarmTeams(two, true);
  RepairFarmTeams(one, false);

  // Counts players and rights, not picks or money. Two players for one player and one right is
  // even and clears neither list; a transfer counts as 1 to 0 for the buyer.
  const int oneGained = offer.isTrade ? offer.playersTwo.size() + offer.rightsTwo.size() : 1;
  const int oneGave = offer.isTrade ? offer.playersOne.size() + offer.rightsOne.size() : 0;
  if (oneGained > oneGave) one.KiClearPlayerProtectedList();
  if (oneGave > oneGained) two.KiClearPlayerProtectedList();

  // Comes after the repairs, as the deal and the roster moves may have taken captains away.
  if (one.IsAreaHandledByAi(kRosterMovesArea)) one.MoveUpCaptains();
  if (two.IsAreaHandledByAi(kRosterMovesArea)) two.MoveUpCaptains();
}

}  // namespace

bool CTradeOffer::Execute(bool /*first*/, bool keepRoster) {
  // Lives until the function returns, so it spans the nested deals and the early returns as well.
  const DealInProgress deal;
  CTeam* one = GetTeamByIndex(teamOne);
  CTeam* two = GetTeamByIndex(teamTwo);
  // Also rejects a team that was not found, which is why both pointers can be used without a test
  // below.
  if (!IsStillValid(*this, one, two)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Execute Trade Offer - offer %1 no longer valid").arg(id));
    return false;
  }
  int& depth = ExecutionDepth();
  // Depths 0 to 3 pass, so four deals can be under way inside one another and a fifth is refused.
  if (depth >= kMaxNestedExecutions) {
    if (g_trace_mode) TraceLog(QStringLiteral("Execute Trade Offer - nested deal %1 refused").arg(id));
    return false;
  }

  // A human buyer's transfer is queued as three entries in a row: player, fee and 14 days. The
  // result is true although the player has not moved, no history entry is written, and the closed
  // status keeps the offer from being queued twice.
  if (!isTrade && one->humanControlled) {
    one->transferFeeList << player << moneyOne << kPendingTransferDays;
    status = kClosed;
    return true;
  }

  // Raised only after the last early return, so that every raise meets its decrease below.
  ++depth;
  if (isTrade)
    CarryOutTrade(*this, *one, *two);
  else
    CarryOutTransfer(*this, *one, *two);
  FinishDeal(*this, *one, *two, keepRoster);
  --depth;
  return true;
}
