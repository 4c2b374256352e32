/*
 * Turns each menu action into a shortlist edit, a signal that opens an offer screen, or a refusal
 * dialog. Each slot looks up the manager and the player afresh from the globals, so both must be
 * set before it is triggered. The trade and transfer slots share OpenOffer, which turns a negative
 * offer index into a refusal. The transfer and contract slots run their checks in order and stop
 * at the first that fails, so one click shows at most one refusal.
 */
#include "ui/widgets/menus/playerofferactions.h"

#include "ui/shell/selection.h"
#include "world/gm/playertradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/teams/team.h"

namespace {

CPersonal* Manager() { return GetPersonalByIndex(g_CurrentManager); }
CPlayer* SelectedPlayer() { return GetPlayerByIndex(g_SelectedPlayer); }
CTeam* TeamOf(const CPersonal* manager) { return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr; }

// A foreigner for the team in its league while its active roster takes no more foreigners.
bool OverForeignerLimit(const CPlayer& player, const CTeam& team) {
  // A team whose league is not found is never over the limit, so the action goes on.
  const CLeague* league = GetLeagueByIndex(team.league);
  return league && league->IsPlayerForeigner(&player, &team) && !team.IsBelowForeignerLimit();
}

}  // namespace

PlayerOfferActions::PlayerOfferActions(QObject* parent) : QObject(parent) {}

void PlayerOfferActions::Refuse(const QString& message) {
  emit openMessageDialog(tr("Attention!"), message.toHtmlEscaped(), QString(), tr("Cancel"), QString());
}

void PlayerOfferActions::OpenOffer(int offer) {
  // No team can receive it (the rights are nobody's): nothing is made.
  if (offer < 0) {
    Refuse(tr("There is no team to make this offer to."));
    return;
  }
  // Set before the emit, because a directly connected screen reads the index while the emit is
  // still running.
  g_SelectedTradeOffer = offer;
  emit openTradeOfferScreen(false);
}

void PlayerOfferActions::addToShortListSlot() {
  const CPersonal* manager = Manager();
  const CPlayer* player = SelectedPlayer();
  if (!manager || !player) return;
  AddPlayerToShortList(manager->id, player->id);
  emit shortListChanged();
}

void PlayerOfferActions::removeFromShortListSlot() {
  const CPersonal* manager = Manager();
  const CPlayer* player = SelectedPlayer();
  if (!manager || !player) return;
  RemovePlayerFromShortList(manager->id, player->id);
  emit shortListChanged();
}

void PlayerOfferActions::openTradeOfferSlot() {
  CTeam* team = TeamOf(Manager());
  CPlayer* player = SelectedPlayer();
  if (!team || !player) return;
  OpenOffer(OpenTradeOfferForPlayer(team, player, false));
}

void PlayerOfferActions::openTransferSlot() {
  CTeam* team = TeamOf(Manager());
  CPlayer* player = SelectedPlayer();
  if (!team || !player) return;
  // Tested before OpenTradeOfferForPlayer is called, so that a refused transfer does not start an
  // offer.
  if (OverForeignerLimit(*player, *team)) {
    Refuse(tr("Too many Foreigners on the Active Roster."));
    return;
  }
  OpenOffer(OpenTradeOfferForPlayer(team, player, true));
}

void PlayerOfferActions::openOfferContractSlot() {
  const CPersonal* manager = Manager();
  const CPlayer* player = SelectedPlayer();
  if (!manager || !player) return;
  if (!manager->controlFlags[kTransactionsArea]) {
    Refuse(tr("Manage Transactions is set to AI!"));
    return;
  }
  const CTeam* team = TeamOf(manager);
  if (!team) return;
  // Both parts must hold for a refusal: with team->id 4, an unavailable player whose team is also
  // 4 goes on to the next check.
  if (!team->IsPlayerAvailableToSign(player, true) && player->team != team->id) {
    Refuse(team->GetContractOfferRefusalText(player));
    return;
  }
  if (OverForeignerLimit(*player, *team)) {
    Refuse(tr("Too many Foreigners on the Active Roster."));
    return;
  }
  emit openOfferContractScreen(false);
}
