/*
 * Starts a team's offer around one player, or returns to the one it already has open. The
 * receiving team is settled before a record is requested, so a refused call leaves the offer list
 * alone.
 */
#include "world/gm/playertradeoffer.h"

#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The first offer still open about the player that the team made; -1 when none.
int FindOwnOpenOffer(const CTeam& offeringTeam, const CPlayer& player) {
  for (int i = 0; i < g_TradeOfferList.size(); ++i) {
    const CTradeOffer* offer = g_TradeOfferList.at(i);
    if (offer && offer->status != CTradeOffer::kClosed && offer->player == player.id &&
        offer->teamOne == offeringTeam.id)
      return i;
  }
  return -1;
}

// A team other than the offering one, or null.
CTeam* Receiver(const CTeam& offeringTeam, qint32 teamId) {
  CTeam* team = GetTeamByIndex(teamId);
  // Stops a team from sending an offer to itself when it already holds the player or his rights.
  return team && team != &offeringTeam ? team : nullptr;
}

}  // namespace

int OpenTradeOfferForPlayer(CTeam* offeringTeam, CPlayer* player, bool transfer) {
  if (!offeringTeam || !player) return -1;
  // Index 0 is a valid offer, hence the test against 0 and not for a nonzero value.
  if (const int open = FindOwnOpenOffer(*offeringTeam, *player); open >= 0) return open;

  CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
  // A transfer goes to the franchise team even across leagues. A trade does so only within the
  // league; otherwise it is his rights there that are asked for.
  const bool fromFranchise = transfer || (franchise && franchise->league == offeringTeam->league);
  CTeam* receiver = fromFranchise ? Receiver(*offeringTeam, player->franchiseTeamId)
                                  : Receiver(*offeringTeam, player->GetRightsTeam(offeringTeam->league));
  if (!receiver) return -1;

  CTradeOffer* offer = GetFreeTradeOffer();
  offer->date = WorldDate();
  offer->teamOne = offeringTeam->id;
  offer->teamTwo = receiver->id;
  offer->player = player->id;
  if (fromFranchise)
    offer->playersTwo << player->id;
  else
    offer->rightsTwo << player->id;
  offer->status = CTradeOffer::kOpen;
  // Only a transfer writes the flag; a trade keeps the value the record came with.
  if (transfer) offer->isTrade = false;
  return g_TradeOfferList.indexOf(offer);
}
