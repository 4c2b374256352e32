// The slots behind the player menu's entries: direct changes, roster moves handed to the
// roster-limit dialog, and the starts of contract, trade and transfer offers. They work on the
// records Build looked up for the same opening.
#include <QAction>

#include "ui/shell/selection.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/gm/playertradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {

// Sent as the team of a roster move that concerns no particular team.
constexpr int kNoTeam = -1;
constexpr quint16 kHeavilyScouted = 4;  // a report's full scouting level

// Lets the slots pass on a team that may be null: the dialog then receives -1 instead of the slot
// crashing.
int IdOf(const CTeam* team) { return team ? team->id : kNoTeam; }

// The action's data as an int within [low, high]; false for anything else.
bool ActionValue(const QAction* action, int low, int high, int& value) {
  if (!action) return false;
  bool ok = false;
  value = action->data().toInt(&ok);
  // toInt reports false for data that is absent or not a number, so such an action is refused even
  // when 0 lies in the range. `value` is overwritten either way and means something only when the
  // result is true.
  return ok && value >= low && value <= high;
}

// A foreigner for the team in its league while its active roster takes no more foreigners:
// the refusal is shown and true returned.
bool RefuseForeigner(PlayerContextMenu& menu, const CPlayer* player, const CTeam* team) {
  const CLeague* league = GetLeagueByIndex(team->league);
  // A team without a league record refuses nobody. The limit matters only for players who count as
  // foreigners in that league, so others pass even when it is reached.
  if (!league || !league->IsPlayerForeigner(player, team) || team->IsBelowForeignerLimit()) return false;
  emit menu.openMessageDialog(PlayerContextMenu::tr("Attention!"),
                              PlayerContextMenu::tr("Too many Foreigners on the Active Roster."), QString(),
                              PlayerContextMenu::tr("Cancel"), QString());
  return true;
}

// Selects the offer and opens the trade-offer screen on it; without an offer (-1) a refusal.
void OpenOfferScreen(PlayerContextMenu& menu, int offer) {
  if (offer < 0) {
    emit menu.openMessageDialog(PlayerContextMenu::tr("Attention!"),
                                PlayerContextMenu::tr("There is no team to make this offer to."), QString(),
                                PlayerContextMenu::tr("Cancel"), QString());
    return;
  }
  // The selection is set before the signal goes out, so a directly connected receiver already
  // finds the new offer selected.
  g_SelectedTradeOffer = offer;
  emit menu.openTradeOfferScreen(false);
}

}  // namespace

// --- Direct changes ---

void PlayerContextMenu::ChangeNumber(QAction* action) {
  int number = 0;
  // The check covers the editable range only. Whether the number is free was settled when Build
  // filled the sub-menu.
  if (!player || !ActionValue(action, kMinEditableJersey, kMaxEditableJersey, number)) return;
  SetPlayerJersey(player->id, number);
}

void PlayerContextMenu::ChangePos(QAction* action) {
  int position = 0;
  if (!player || !ActionValue(action, kPositionGoalie, kPositionRightWing, position)) return;
  SetPlayerPosition(player->id, position);
}

void PlayerContextMenu::AssignRole(QAction* action) {
  int role = 0;
  // Roles count from 0, so the highest valid value is one below the count.
  if (!player || !ActionValue(action, 0, kMajorRoleCount - 1, role)) return;
  SetPlayerMajorRole(player->id, role);
}

void PlayerContextMenu::AssignSupRole(QAction* action) {
  int role = 0;
  if (!player || !ActionValue(action, 0, kSupplementaryRoleCount - 1, role)) return;
  SetPlayerSupplementaryRole(player->id, role);
}

void PlayerContextMenu::ScratchPlayerSlot() {
  if (!player) return;
  ScratchPlayer(player->id);
}

void PlayerContextMenu::DressPlayerSlot() {
  if (!player) return;
  // Dressing is tried at once and the dialog opens only on a refusal. A full foreigner quota has
  // its own code; every other refusal is reported as a full dressed list.
  switch (DressPlayer(player->id)) {
    case kDressed:
      break;
    case kDressRefusedForeigner:
      EmitRosterMove(static_cast<int>(RosterMoveCode::DressedForeignersFull), player->team);
      break;
    default:
      EmitRosterMove(static_cast<int>(RosterMoveCode::DressedListFull), player->team);
      break;
  }
}

void PlayerContextMenu::AppointCaptainSlot() {
  if (!player || !playerTeam) return;
  // The three appointment slots differ only in the office they name. The team is the one the
  // player is on, which may be a farm team of the manager's club.
  AppointTeamCaptain(playerTeam->id, kCaptainOffice, player->id);
}

void PlayerContextMenu::AppointAssistantOneSlot() {
  if (!player || !playerTeam) return;
  AppointTeamCaptain(playerTeam->id, kFirstAlternateOffice, player->id);
}

void PlayerContextMenu::AppointAssistantTwoSlot() {
  if (!player || !playerTeam) return;
  AppointTeamCaptain(playerTeam->id, kSecondAlternateOffice, player->id);
}

void PlayerContextMenu::addToShortListSlot() {
  if (!player || !manager) return;
  AddPlayerToShortList(manager->id, player->id);
}

void PlayerContextMenu::removeFromShortListSlot() {
  if (!player || !manager) return;
  RemovePlayerFromShortList(manager->id, player->id);
}

void PlayerContextMenu::AssignScout(QAction* action) {
  if (!player || !managerTeam) return;
  const CScoutingReport* report = managerTeam->FindScoutingReport(player);
  // This comes before the scout is read, so a fully scouted player gets the message whichever
  // scout was picked. No report at all counts as not yet scouted.
  if (report && report->state >= kHeavilyScouted) {
    emit openMessageDialog(tr("Attention!"), tr("This player has already been heavily scouted."), QString(),
                           tr("Cancel"), QString());
    return;
  }
  int index = 0;
  // With an empty staff list the upper bound is -1 and no value passes.
  if (!ActionValue(action, 0, g_PersonalList.size() - 1, index)) return;
  // Only a scout of the manager's team takes the job.
  AssignScoutToPlayer(index, managerTeam->id, player->id);
}

void PlayerContextMenu::OpenWaiverPickSlot() {
  if (!player || !managerTeam) return;
  // Claims already made use up free contract slots: with 3 slots and 2 claims there is room for
  // one more, with 3 claims there is none. The cast keeps the subtraction signed, so more claims
  // than slots gives a negative number.
  const int room = static_cast<int>(managerTeam->GetFreeContractSlots(false)) - managerTeam->CountWaiverClaims();
  // A claim counts only once the team has stored it.
  if (room > 0 && managerTeam->AddWaiverClaim(player->id))
    emit openMessageDialog(tr("Waiver!"), QStringLiteral("%1 claimed!").arg(player->GetFullName()), tr("Ok"), QString(),
                           QString());
  else
    emit openMessageDialog(tr("Waiver!"), tr("Contract Maximum limit reached."), tr("OK"), QString(), QString());
  emit updateActiveSceen();  // waiver claims say nothing on the event stream
}

void PlayerContextMenu::RemoveWaiverPickSlot() {
  if (!player || !managerTeam) return;
  managerTeam->RemoveWaiverClaim(player->id);
  emit openMessageDialog(tr("Waiver!"), tr("Claim Removed"), tr("Ok"), QString(), QString());
  emit updateActiveSceen();  // waiver claims say nothing on the event stream
}

void PlayerContextMenu::RemoveOfferSlot() {
  if (!player || !managerTeam) return;
  managerTeam->WithdrawContractOffer(player);
  emit updateActiveSceen();  // a withdrawn offer says nothing on the event stream
}

// --- Roster moves ---

void PlayerContextMenu::MoveToActiveRoster() {
  if (!player) return;
  targetTeam = player->team;
  // The slot does not move the player itself; it tells the dialog which case applies. With 3 days
  // left on the injury list the code is InjuryListDaysLeft, with 0 it is the plain move.
  const RosterMoveCode code =
      player->irlDaysLeft > 0 ? RosterMoveCode::InjuryListDaysLeft : RosterMoveCode::MoveToActiveRoster;
  EmitRosterMove(static_cast<int>(code), player->team);
}

void PlayerContextMenu::MoveToInjuryReserveList() {
  if (!player) return;
  // The move is reported for the franchise, not for the team the player is on, which can be a farm
  // team.
  EmitRosterMove(static_cast<int>(RosterMoveCode::MoveToInjuryReserveList), IdOf(franchiseTeam));
}

void PlayerContextMenu::MakeTradeEligible() {
  if (!player) return;
  EmitRosterMove(static_cast<int>(RosterMoveCode::MakeTradeEligible), IdOf(franchiseTeam));
}

void PlayerContextMenu::PlaceOnTradeList() {
  if (!player) return;
  EmitRosterMove(static_cast<int>(RosterMoveCode::PlaceOnTradeList), IdOf(franchiseTeam));
}

void PlayerContextMenu::RemoveFromTradeList() {
  if (!player) return;
  EmitRosterMove(static_cast<int>(RosterMoveCode::RemoveFromTradeList), IdOf(franchiseTeam));
}

void PlayerContextMenu::LapsePlayerRightsSlot() {
  if (!player || !managerTeam) return;
  // The rights being given up are those of the manager's team, so its id is sent; the menu enables
  // this entry only when the franchise is another team.
  EmitRosterMove(static_cast<int>(RosterMoveCode::LapsePlayerRights), managerTeam->id);
}

void PlayerContextMenu::ReleasePlayerSlot() {
  if (!player) return;
  EmitRosterMove(static_cast<int>(RosterMoveCode::ReleasePlayer), kNoTeam);
}

void PlayerContextMenu::ComplianceBuyoutSlot() {
  if (!player) return;
  EmitRosterMove(static_cast<int>(RosterMoveCode::ComplianceBuyout), kNoTeam);
}

void PlayerContextMenu::MoveToReserveList() {
  if (!player) return;
  // Unlike a farm move, the reserve list does not ask for the minor option's age.
  RosterMoveCode code = RosterMoveCode::MoveToReserveList;
  // The option test comes first, so a player who has no minor option and is also subject to
  // waivers is reported as NoMinorOption. Without a contract or rules that test is skipped and
  // only waivers can change the code.
  if (contract && rules && rules->minorOption && !contract->minorOption)
    code = RosterMoveCode::NoMinorOption;
  else if (player->IsSubjectToWaivers(true, false))
    code = RosterMoveCode::PlaceOnWaivers;
  EmitRosterMove(static_cast<int>(code), IdOf(franchiseTeam));
}

void PlayerContextMenu::MoveToMajor() {
  if (!player || !franchiseTeam) return;
  // MoveToTeam takes its destination from targetTeam, so each caller has to set it first. Passing
  // false skips the minor-option and no-movement checks, which concern moves down.
  targetTeam = franchiseTeam->id;
  MoveToTeam(false);
}

void PlayerContextMenu::MoveToMinorOne() {
  if (!player || !franchiseTeam) return;
  // The farm index is read at the click. If it leads to no team, MoveToTeam returns without a
  // signal.
  targetTeam = franchiseTeam->GetFarmTeamIndex(1);
  MoveToTeam(true);
}

void PlayerContextMenu::MoveToMinorTwo() {
  if (!player || !franchiseTeam) return;
  targetTeam = franchiseTeam->GetFarmTeamIndex(2);
  MoveToTeam(true);
}

void PlayerContextMenu::LentPlayer() {
  if (!player || !contract) return;
  targetTeam = contract->clauseTeamId;
  // An assignment to the contract's clause team goes through the same contract checks as a farm
  // move.
  MoveToTeam(true);
}

// Chooses the one code that describes the move and reports it; the player's team does not change
// here. The contract checks run first for minor moves and end the method, so a player barred by
// his contract never reaches the age and waiver tests.
void PlayerContextMenu::MoveToTeam(bool minorMove) {
  const CTeam* target = GetTeamByIndex(targetTeam);
  if (!player || !target) return;
  if (minorMove) {
    // Applies only where the rules use the minor option. Age is a second bar beside the option
    // itself: with a maximum age of 21, a player of 22 is refused even if his contract has the
    // option, while one of 21 passes.
    if (rules && contract && rules->minorOption &&
        (!contract->minorOption || player->GetAge() > rules->minorOptionMaxAge)) {
      EmitRosterMove(static_cast<int>(RosterMoveCode::NoMinorOption), target->id);
      return;
    }
    if (contract && contract->nmcOffered) {
      EmitRosterMove(static_cast<int>(RosterMoveCode::NoMovementClause), target->id);
      return;
    }
  }
  RosterMoveCode code = RosterMoveCode::MoveToTeam;
  // The first match wins: a wrong age hides the waiver question, and being subject to waivers
  // comes before having been claimed today. MoveToTeamOffWaivers therefore needs a player still on
  // the league's list whose claim date is the current world date.
  if (!target->KiCheckPlayerMinMaxAge(player->id, true, true))
    code = RosterMoveCode::WrongAge;
  else if (player->IsSubjectToWaivers(true, false))
    code = RosterMoveCode::PlaceOnWaivers;
  else if (player->IsOnFranchiseLeagueList() && player->waiverClaimDate == WorldDate())
    code = RosterMoveCode::MoveToTeamOffWaivers;
  EmitRosterMove(static_cast<int>(code), target->id);
}

// --- Negotiations ---

void PlayerContextMenu::offerContractSlot() {
  if (!player || !managerTeam) return;
  // Reached by design as well: the menu offers this entry for some unavailable players so that the
  // click can explain why they cannot sign.
  if (!managerTeam->IsPlayerAvailableToSign(player, true)) {
    emit openMessageDialog(tr("Attention!"), managerTeam->GetContractOfferRefusalText(player), QString(), tr("Cancel"),
                           QString());
    return;
  }
  if (RefuseForeigner(*this, player, managerTeam)) return;
  emit openOfferContractScreen(false);
}

void PlayerContextMenu::openTradeOfferSlot() {
  if (!player || !managerTeam) return;
  // The flag separates the two kinds of offer: false starts a trade, true a transfer. Both end in
  // OpenOfferScreen, which turns a result of -1 into a message.
  OpenOfferScreen(*this, OpenTradeOfferForPlayer(managerTeam, player, false));
}

void PlayerContextMenu::openTransferSlot() {
  if (!player || !managerTeam) return;
  // The foreigner check runs before the offer is opened, so a refusal here leaves no offer
  // started.
  if (RefuseForeigner(*this, player, managerTeam)) return;
  OpenOfferScreen(*this, OpenTradeOfferForPlayer(managerTeam, player, true));
}

// Every roster move in these slots leaves through here, with its code already cast to int for the
// signal.
void PlayerContextMenu::EmitRosterMove(int code, int team) { emit openRosterLimitDialog(code, team); }
