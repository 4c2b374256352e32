/*
 * Assembles the player menu afresh for each opening. Build clears the old entries, looks up the
 * player and the records around him, and then adds entries in display order, greying those that do
 * not apply and leaving out some altogether. Sub-menu entries carry their value as action data,
 * which the connected slot reads back from the chosen action. The looked-up pointers are members,
 * shared by the helper steps here and by the slots that run later, so the helpers rely on Build
 * having filled and checked them first.
 */
#include "ui/widgets/menus/playercontextmenu.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QWidgetAction>

#include "sim/sim.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/jerseynumbers.h"
#include "world/teams/team.h"

namespace {

// The menu offers roles 0 to 8. AssignSupRole checks the chosen number against
// kSupplementaryRoleCount, so an entry beyond that count would do nothing when clicked.
constexpr int kSupplementaryRoles = 9;
// The major roles in the order the menu lists them.
constexpr quint16 kMajorRoleOrder[] = {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};

QIcon MenuIcon(const QPixmap& pixmap) {
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
  return icon;
}

// Two null teams do not count as the same, so a player without a franchise never matches a manager
// without a team.
bool IsSameTeam(const CTeam* a, const CTeam* b) { return a && a == b; }

bool IsMultipleManagerWorld() { return g_CSim && g_CSim->MultipleManagers; }

}  // namespace

PlayerContextMenu::PlayerContextMenu(QWidget* parent) : QMenu(parent) { targetTeam = -1; }

bool PlayerContextMenu::Build() {
  // Clearing comes before any return, so a refused Build leaves an empty menu rather than the
  // previous player's entries.
  ClearEntries();
  player = GetPlayerByIndex(g_SelectedPlayer);
  // Each lookup depends on the one before and passes null along: without a franchise team there is
  // no franchise league and there are no rules. The code below tests each link before using it.
  playerTeam = player ? GetTeamByIndex(player->team) : nullptr;
  franchiseTeam = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
  franchiseLeague = franchiseTeam ? GetLeagueByIndex(franchiseTeam->league) : nullptr;
  rules = franchiseLeague ? GetRulesByIndex(franchiseLeague->rulesIndex) : nullptr;
  manager = GetPersonalByIndex(g_CurrentManager);
  managerTeam = manager ? GetTeamByIndex(manager->team) : nullptr;
  contract = player ? player->GetContract(false, false) : nullptr;
  // The members above have already been replaced at this point, so none of them still belongs to
  // an earlier player. From here on `player` and `manager` are not null, which the helpers take
  // for granted.
  if (!player || player->retired || !manager) return false;

  const bool controls = ManagerControlsPlayerTeam();
  const bool onWaivers = player->IsOnFranchiseLeagueList();
  const bool tryout = player->GetTryoutContract() != nullptr;
  const bool ownFranchise = IsSameTeam(franchiseTeam, managerTeam);

  AddHeader();
  AddScoutMenu();

  // The position number travels in the action's data, so ChangePos does not depend on the
  // translated text. The names must stand in the order of the position numbers, since the loop
  // index is what gets stored.
  QMenu* positions = AddSubMenu(tr("Change Position"), LoadIconChangePosition());
  const char* const kPositionNames[] = {QT_TR_NOOP("Goalie"),        QT_TR_NOOP("Left Defense"),
                                        QT_TR_NOOP("Right Defense"), QT_TR_NOOP("Left Wing"),
                                        QT_TR_NOOP("Center"),        QT_TR_NOOP("Right Wing")};
  for (int position = 0; position < kPositionCount; ++position)
    positions->addAction(tr(kPositionNames[position]))->setData(position);
  positions->setEnabled(controls);
  connect(positions, &QMenu::triggered, this, &PlayerContextMenu::ChangePos);

  QMenu* jerseys = AddSubMenu(tr("Change Jersey Number"), LoadIconChangeJerseyNo());
  // Only free numbers are listed, padded to two digits: 7 shows as "#07" and 23 as "#23", while
  // the data keeps the plain number. Without a team the list stays empty, and `controls` is false
  // as well.
  if (playerTeam)
    for (quint16 number : GetFreeJerseyNumbers(*playerTeam))
      jerseys->addAction(number < 10 ? QStringLiteral("#0%1").arg(number) : QStringLiteral("#%1").arg(number))
          ->setData(number);
  jerseys->setEnabled(controls);
  connect(jerseys, &QMenu::triggered, this, &PlayerContextMenu::ChangeNumber);

  QMenu* majorRoles = AddSubMenu(tr("Change Major Role"), LoadIconChangeTeamRole());
  // The table sets only the display order. The stored value is the role number itself, so
  // reordering the table does not change what AssignRole receives.
  for (quint16 role : kMajorRoleOrder)
    majorRoles->addAction(ConvertMajorRoleToString(role, UsesShortWordForms()))->setData(role);
  majorRoles->setEnabled(controls);
  connect(majorRoles, &QMenu::triggered, this, &PlayerContextMenu::AssignRole);

  QMenu* supplementaryRoles = AddSubMenu(tr("Change Supplementary Role"), LoadIconChangeTeamRole());
  for (quint16 role = 0; role < kSupplementaryRoles; ++role)
    supplementaryRoles->addAction(ConvertSupplementaryRoleToString(role))->setData(role);
  // Besides control of the team, this needs the franchise's league to be in its offseason; in
  // other phases the sub-menu shows but is greyed.
  supplementaryRoles->setEnabled(controls && franchiseLeague && franchiseLeague->seasonPhase == kPhaseOffseason);
  connect(supplementaryRoles, &QMenu::triggered, this, &PlayerContextMenu::AssignSupRole);

  addSeparator();

  // This entry is left out, not greyed, unless the player is on waivers with at least one claim
  // and belongs to the manager's own franchise.
  if (player->onWaivers && !player->noClaimsLeft && !player->waiverClaims.isEmpty() && ownFranchise && rules &&
      !rules->extraFlag5)
    AddEntry(tr("Make player trade eligible"), QPixmap(), &PlayerContextMenu::MakeTradeEligible, "MakeTradeEligible");

  const bool appointable = playerTeam && controls && player->GetBestPosition() != kPositionGoalie;
  // `appointable` already implies a team, and && tests it first, so reading the captain cannot go
  // through a null playerTeam. The same holds for the two assistants. The entry for an office the
  // player already holds is greyed.
  AddEntry(tr("Appoint Captain"), LoadStarIcon(true), &PlayerContextMenu::AppointCaptainSlot, "AppointCaptainSlot")
      ->setEnabled(appointable && playerTeam->captain != g_SelectedPlayer);
  AddEntry(tr("Appoint Assistant 1"), LoadStarIcon(false), &PlayerContextMenu::AppointAssistantOneSlot,
           "AppointAssistantOneSlot")
      ->setEnabled(appointable && playerTeam->alternateCaptain1 != g_SelectedPlayer);
  AddEntry(tr("Appoint Assistant 2"), LoadStarIcon(false), &PlayerContextMenu::AppointAssistantTwoSlot,
           "AppointAssistantTwoSlot")
      ->setEnabled(appointable && playerTeam->alternateCaptain2 != g_SelectedPlayer);

  addSeparator();

  // Only the entry that changes the present state is added, so the menu has either Scratch or
  // Dress. Being on waivers greys both kinds.
  QAction* dress = player->dressed ? AddEntry(tr("Scratch Player"), LoadIconScratchPlayer(),
                                              &PlayerContextMenu::ScratchPlayerSlot, "ScratchPlayerSlot")
                                   : AddEntry(tr("Dress Player"), LoadDressedIcon(),
                                              &PlayerContextMenu::DressPlayerSlot, "DressPlayerSlot");
  dress->setEnabled(!onWaivers && controls);

  QAction* tradeBlock = player->IsOnTradingBlock()
                            ? AddEntry(tr("Remove From Trade Block"), LoadIconRemoveFromTradeBlock(),
                                       &PlayerContextMenu::RemoveFromTradeList, "RemoveFromTradeList")
                            : AddEntry(tr("Place On Trade Block"), LoadIconPlaceOnTradeBlock(),
                                       &PlayerContextMenu::PlaceOnTradeList, "PlaceOnTradeList");
  // Controlling the player's team is not enough here: the franchise must be the manager's own
  // team, and its league must allow trading or transfers to other leagues. A tryout contract also
  // rules it out.
  tradeBlock->setEnabled(playerTeam && !tryout && rules && (rules->trading || rules->transfersOtherLeagues) &&
                         ownFranchise);

  if (manager->IsOnShortList(g_SelectedPlayer))
    AddEntry(tr("Remove From Shortlist"), LoadIconRemoveFromShortlist(), &PlayerContextMenu::removeFromShortListSlot,
             "removeFromShortListSlot");
  else
    AddEntry(tr("Add To Shortlist"), LoadIconAddToShortlist(), &PlayerContextMenu::addToShortListSlot,
             "addToShortListSlot");

  addSeparator();

  // A manager whose team is the parent of the player's team may buy him out even when the
  // franchise is another team.
  const bool parentOfPlayerTeam = playerTeam && managerTeam && playerTeam->IsParentTeam(managerTeam->id);
  AddEntry(tr("Buyout Rights"), LoadIconBuyoutRights(), &PlayerContextMenu::ReleasePlayerSlot, "ReleasePlayerSlot")
      ->setEnabled(franchiseTeam && !onWaivers && (ownFranchise || parentOfPlayerTeam));

  // A cap of 0 or less is no cap.
  if (franchiseLeague && WorldDate() == franchiseLeague->extraDate2 && rules && rules->salaryCap > 0 &&
      franchiseLeague->prestige == 1.0 && ownFranchise)
    AddEntry(tr("Compliance Buyout"), LoadIconLapsePlayerRights(), &PlayerContextMenu::ComplianceBuyoutSlot,
             "ComplianceBuyoutSlot");

  // The rights are looked up for the manager's league. They must lie with the manager's team while
  // the franchise is a different one; for his own franchise's players Buyout Rights is the entry
  // that can be enabled.
  AddEntry(tr("Lapse Player Rights"), LoadIconLapsePlayerRights(), &PlayerContextMenu::LapsePlayerRightsSlot,
           "LapsePlayerRightsSlot")
      ->setEnabled(managerTeam && player->GetRightsTeam(managerTeam->league) == managerTeam->id && !ownFranchise);

  AddContractEntries(tryout);

  // The present roster status picks the entry. The way back to the active roster needs only
  // control, while the way to the injury list also needs an actual injury.
  if (player->rosterStatus == kRosterInjuryReserve)
    AddEntry(tr("To Active Roster"), LoadIconToActiveRoster(), &PlayerContextMenu::MoveToActiveRoster,
             "MoveToActiveRoster")
        ->setEnabled(controls);
  else
    AddEntry(tr("To Injury List"), LoadIconToInjuryList(), &PlayerContextMenu::MoveToInjuryReserveList,
             "MoveToInjuryReserveList")
        ->setEnabled(managerTeam && player->injury != kNoInjury && controls);

  // AddRosterMoves and its helpers dereference both teams without checking, so this test has to
  // stay in front of the call.
  if (managerTeam && franchiseTeam) AddRosterMoves(onWaivers, tryout);

  // A claim needs a player on waivers from another franchise in the manager's league. Claim and
  // Withdraw are both shown, and at most one is enabled, depending on whether a claim already
  // stands.
  const bool claimable = managerTeam && franchiseTeam && franchiseTeam != managerTeam &&
                         franchiseTeam->league == managerTeam->league && onWaivers;
  const bool claimed = managerTeam && managerTeam->CheckWaiverForPlayer(player->id);
  AddEntry(tr("Claim Player"), LoadIconClaimPlayer(), &PlayerContextMenu::OpenWaiverPickSlot, "OpenWaiverPickSlot")
      ->setEnabled(claimable && !claimed);
  AddEntry(tr("Withdraw Claim"), LoadIconWithdrawClaim(), &PlayerContextMenu::RemoveWaiverPickSlot,
           "RemoveWaiverPickSlot")
      ->setEnabled(claimable && claimed);
  return true;
}

void PlayerContextMenu::openContextMenu() {
  // When Build refuses, nothing pops up at all, rather than an empty menu.
  if (Build()) exec(QCursor::pos());
}

// Deleting the sub-menus also drops their triggered connections, so the next Build can connect its
// new ones without a slot running twice for one click.
void PlayerContextMenu::ClearEntries() {
  // Sub-menus and the header are children of the menu: they go with their entries, and a
  // sub-menu takes its own menu action along.
  const QList<QAction*> entries = actions();
  // actions() returns a copy of the list, so removing entries inside the loop does not disturb the
  // iteration.
  for (QAction* entry : entries) {
    removeAction(entry);
    QMenu* subMenu = entry->menu();
    // Only objects parented to this menu are deleted. An action added from elsewhere is merely
    // taken out and left to its owner.
    if (subMenu && subMenu->parent() == this)
      delete subMenu;
    else if (entry->parent() == this)
      delete entry;
  }
}

bool PlayerContextMenu::ManagerControlsPlayerTeam() const {
  // True for the manager's own team and for a team that has his team as its parent. Both teams
  // must exist, so a player without a team is never controlled.
  return managerTeam && playerTeam && (playerTeam == managerTeam || playerTeam->IsParentTeam(managerTeam->id));
}

// The new action is enabled and is returned so that callers can grey it. A null slot leaves it
// unconnected, which Renew Contract uses to attach its own lambda.
QAction* PlayerContextMenu::AddEntry(const QString& text, const QPixmap& pixmap, void (PlayerContextMenu::*slot)(),
                                     const char* name) {
  auto* action = new QAction(text, this);
  action->setObjectName(QLatin1String(name));
  if (!pixmap.isNull()) action->setIcon(MenuIcon(pixmap));
  if (slot) connect(action, &QAction::triggered, this, slot);
  addAction(action);
  return action;
}

// The sub-menu is a child of this menu, which is how ClearEntries recognises it as its own to
// delete.
QMenu* PlayerContextMenu::AddSubMenu(const QString& title, const QPixmap& pixmap) {
  auto* subMenu = new QMenu(title, this);
  if (!pixmap.isNull()) subMenu->setIcon(MenuIcon(pixmap));
  addMenu(subMenu);
  return subMenu;
}

void PlayerContextMenu::AddHeader() {
  auto* header = new HeaderLabel(this);
  header->setTextFormat(Qt::PlainText);
  header->setText(tr("PLAYER MENU"));
  header->setObjectName(QStringLiteral("header_teamcolor"));
  // Without a team the header stays plain (setStyle would take the selected team).
  if (playerTeam) header->setStyle(playerTeam);
  auto* headerAction = new QWidgetAction(this);
  // The widget action takes ownership of the header label, so deleting the action in ClearEntries
  // removes the label too.
  headerAction->setDefaultWidget(header);
  addAction(headerAction);
}

void PlayerContextMenu::AddScoutMenu() {
  QMenu* scouts = AddSubMenu(tr("Assign Scout"), LoadIconAssignScout());
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* scout = g_PersonalList.at(index);
    // Listed are the scouts of the manager's team who have no assignment yet.
    if (!scout || scout->team != manager->team || scout->role != kRoleScout || scout->assignmentCount != 0) continue;
    QAction* entry = scouts->addAction(tr("Assign %1").arg(ShortcutSafeText(scout->GetFullName())));
    // The data is the position in g_PersonalList, not a place in this shorter menu, because
    // AssignScout passes it on as an index into that list.
    entry->setData(index);
    if (const CNation* nation = GetNationByIndex(scout->nationality))
      entry->setIcon(MenuIcon(QPixmap::fromImage(nation->GetFlag())));
  }
  scouts->setEnabled(managerTeam && manager->controlFlags[kAreaScouting]);
  connect(scouts, &QMenu::triggered, this, &PlayerContextMenu::AssignScout);
}

void PlayerContextMenu::AddContractEntries(bool tryout) {
  if (!managerTeam || tryout) return;
  // Contract business is open to two staff roles only; for other managers none of the entries
  // below appear.
  if (manager->role != kRoleManagerAndCoach && manager->role != kRoleGeneralManager) return;
  const bool ownFranchise = IsSameTeam(franchiseTeam, managerTeam);
  const QDate windowStart = managerTeam->GetExtensionWindowStart();
  // Renewal needs exactly one year by the first count and none by the second, from the start of
  // the extension window onwards. The isValid test matters because an invalid QDate sorts before
  // every valid date, so the comparison alone would let it pass.
  if (player->GetContractLength(true) == 1 && player->GetContractLength(false) == 0 && ownFranchise &&
      windowStart.isValid() && WorldDate() >= windowStart) {
    QAction* renew = AddEntry(tr("Renew Contract"), LoadIconRenewContract(), nullptr, "openOfferContractScreen");
    // Straight to the offer screen, without the checks of offerContractSlot.
    connect(renew, &QAction::triggered, this, [this] { emit openOfferContractScreen(); });
  }

  const bool otherFranchise = player->franchiseTeamId != managerTeam->id;
  const bool shared = IsMultipleManagerWorld();
  const bool available = managerTeam->IsPlayerAvailableToSign(player, true);
  // At most one of these entries is added, and none for the manager's own franchise. The last
  // branch offers a contract even though the player is unavailable: offerContractSlot then shows
  // the reason for the refusal. With several managers in the world, only the first branch can
  // apply.
  if (available && otherFranchise)
    AddEntry(tr("Offer Contract"), LoadIconRenewContract(), &PlayerContextMenu::offerContractSlot, "offerContractSlot");
  else if (otherFranchise && !shared && managerTeam->CanTradeForPlayer(player))
    AddEntry(tr("Trade Offer"), LoadIconTradeOffer(), &PlayerContextMenu::openTradeOfferSlot, "openTradeOfferSlot");
  else if (otherFranchise && !shared && managerTeam->CanMakeTransferOffer(player))
    AddEntry(tr("Transfer Offer"), LoadIconTradeOffer(), &PlayerContextMenu::openTransferSlot, "openTransferSlot");
  else if (!available && otherFranchise && !shared)
    AddEntry(tr("Offer Contract"), LoadIconRenewContract(), &PlayerContextMenu::offerContractSlot, "offerContractSlot");

  // A standing offer has an index of 0 or more. This is independent of the chain above, so Remove
  // Offer can appear beside another entry.
  if (managerTeam->GetContractOffer(player->id) >= 0)
    AddEntry(tr("Remove Offer"), LoadIconRemoveOffer(), &PlayerContextMenu::RemoveOfferSlot, "RemoveOfferSlot");
}

QString PlayerContextMenu::TeamEntryText(const char* pattern, const CTeam* team) const {
  const CLeague* league = GetLeagueByIndex(team->league);
  // The pattern is a literal marked with QT_TR_NOOP and translated here. Passing both texts in one
  // arg call fills the markers in a single pass, so a "%2" inside a team name is not replaced:
  // "Bears" and "XL" turn "To %1 (%2)" into "To Bears (XL)".
  return tr(pattern).arg(ShortcutSafeText(team->GetName(false)),
                         ShortcutSafeText(league ? league->abbreviation : QString()));
}

void PlayerContextMenu::AddMoveToFranchise() {
  AddEntry(TeamEntryText(QT_TR_NOOP("To %1 (%2)"), franchiseTeam), LoadIconToMajorTeam(),
           &PlayerContextMenu::MoveToMajor, "MoveToMajor");
}

// Leads a reserve-list player back to the farm team he is on. The slot is chosen by farm position
// because MoveToMinorOne and MoveToMinorTwo look the team up again by that position. A team that
// is neither farm gets no entry.
void PlayerContextMenu::AddMoveBackToPlayerTeam() {
  if (!playerTeam) return;
  const QString text = TeamEntryText(QT_TR_NOOP("To %1 (%2)"), playerTeam);
  if (franchiseTeam->GetFarmTeamIndex(1) == playerTeam->id)
    AddEntry(text, LoadIconToMajorTeam(), &PlayerContextMenu::MoveToMinorOne, "MoveToMinorOne");
  else if (franchiseTeam->GetFarmTeamIndex(2) == playerTeam->id)
    AddEntry(text, LoadIconToMajorTeam(), &PlayerContextMenu::MoveToMinorTwo, "MoveToMinorTwo");
}

void PlayerContextMenu::AddMoveToReserveList() {
  AddEntry(tr("To Reserve List"), LoadIconToReserveList(), &PlayerContextMenu::MoveToReserveList, "MoveToReserveList");
}

// Decides which destinations the manager may send the player to. The first block serves the
// franchise's manager or that of its parent team; the last serves a manager who has the player on
// his team but not the franchise. A player on waivers gets no move entries.
void PlayerContextMenu::AddRosterMoves(bool onWaivers, bool tryout) {
  if (onWaivers) return;
  const bool reserveList = player->rosterStatus == kRosterCapNotCounted;
  const bool franchiseSystem = franchiseTeam == managerTeam || franchiseTeam->IsParentTeam(managerTeam->id);
  if (!player->IsOutsideFranchiseSystem() && franchiseSystem) {
    const bool toFranchise = playerTeam != franchiseTeam;
    if (toFranchise) AddMoveToFranchise();
    // A player of junior age may go to either farm team except the one he is already on. Others
    // can only be assigned to the team named in their contract, and only in a professional league
    // when that team can take them.
    if (player->IsJuniorAgeEligible()) {
      const CTeam* firstFarm = GetTeamByIndex(franchiseTeam->GetFarmTeamIndex(1));
      if (firstFarm && firstFarm != playerTeam)
        AddEntry(TeamEntryText(QT_TR_NOOP("To %1 (%2)"), firstFarm), LoadIconToFarmTeam(),
                 &PlayerContextMenu::MoveToMinorOne, "MoveToMinorOne");
      const CTeam* secondFarm = GetTeamByIndex(franchiseTeam->GetFarmTeamIndex(2));
      if (secondFarm && secondFarm != playerTeam)
        AddEntry(TeamEntryText(QT_TR_NOOP("To %1 (%2)"), secondFarm), LoadIconToFarmTeam(),
                 &PlayerContextMenu::MoveToMinorTwo, "MoveToMinorTwo");
    } else if (!tryout && contract && contract->clauseTeamId >= 0 && franchiseLeague &&
               franchiseLeague->juniorType == kProfessionalLeague) {
      const CTeam* assigned = GetTeamByIndex(contract->clauseTeamId);
      if (assigned && assigned->CanPlayerJoinRoster(player))
        AddEntry(TeamEntryText(QT_TR_NOOP("Assign to %1 (%2)"), assigned), LoadIconToFarmTeam(),
                 &PlayerContextMenu::LentPlayer, "LentPlayer");
    }
    if (!franchiseTeam->GetFarmTeams(false).isEmpty()) {
      // With farm teams in the franchise, the reserve-list entry appears only if the player's team
      // has no farm teams itself. A player of junior age on such a first farm, not on the reserve
      // list, sees the franchise, the second farm if there is one, and To Reserve List.
      if (!playerTeam || playerTeam->GetFarmTeams(false).isEmpty()) {
        if (reserveList)
          AddMoveBackToPlayerTeam();
        else
          AddMoveToReserveList();
      }
    } else if (reserveList) {
      // The entry to the franchise team may stand already.
      if (!toFranchise) AddMoveToFranchise();
    } else {
      AddMoveToReserveList();
    }
    // Returning here keeps the block below from adding a second reserve-list entry.
    return;
  }
  if (franchiseTeam != managerTeam && playerTeam == managerTeam) {
    if (reserveList)
      AddMoveBackToPlayerTeam();
    else
      AddMoveToReserveList();
  }
}
