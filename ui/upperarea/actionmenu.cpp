// The top bar's context menus: ACTION (the current screen's commands), PICTURE and LOAD TEMPLATE.
#include "ui/upperarea/actionmenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/gm/playertradeoffer.h"
#include "world/gm/tradeoffer.h"
#include "world/gm/tradeofferanswers.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/staff/stafftypes.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

QString AskTemplateFileByDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// Fixed menu widths by screen.
constexpr int kStandardMenuWidth = 175;
constexpr int kTemplateMenuWidth = 220;
constexpr int kTradeMenuWidth = 135;
constexpr int kDraftMenuWidth = 215;
constexpr int kProtectMenuWidth = 150;
constexpr int kScoutingMenuWidth = 150;
constexpr int kJobMenuWidth = 120;
constexpr int kMenuTop = 27;  // the menu opens this far below the button's top edge

// Who acts and on what, looked up afresh for each rebuild and each command.
struct ActionContext {
  CPersonal* manager = nullptr;
  CTeam* humanTeam = nullptr;
  CLeague* humanLeague = nullptr;
  CTeam* selectedTeam = nullptr;
  CPlayer* player = nullptr;
  bool multiManager = false;
  bool commissioner = false;
};

ActionContext ResolveContext() {
  ActionContext c;
  c.manager = GetPersonalByIndex(g_CurrentManager);
  c.humanTeam = c.manager ? GetTeamByIndex(c.manager->team) : nullptr;
  c.humanLeague = c.humanTeam ? GetLeagueByIndex(c.humanTeam->league) : nullptr;
  c.selectedTeam = GetTeamByIndex(g_SelectedTeam);
  c.player = GetPlayerByIndex(g_SelectedPlayer);
  c.multiManager = g_WorldState && g_WorldState->MultipleManagers;
  c.commissioner = c.manager && c.manager->commissioner;
  return c;
}

// The human team runs the selected team's organisation: it is that team or one of its parents;
// a commissioner runs every team (on the line-up screen only in a multi-manager game).
bool RunsSelectedTeam(const ActionContext& c, bool commissionerOnlyInMultiManager) {
  if (!c.selectedTeam) return false;
  if (c.humanTeam && c.selectedTeam->IsParentTeam(c.humanTeam->id)) return true;
  if (c.commissioner && (c.multiManager || !commissionerOnlyInMultiManager)) return true;
  return c.selectedTeam == c.humanTeam;
}

// The offer already holds something that its first team gives.
bool FirstTeamGivesSomething(const CTradeOffer& offer) {
  return !offer.playersOne.isEmpty() || !offer.rightsOne.isEmpty() || offer.picksOneCount != 0 ||
         offer.secondPicksOneCount != 0 || offer.moneyOne > 0;
}

// A foreigner for the human team in its league while its active roster takes no more.
bool IsForeignerOverLimit(const ActionContext& c, const CPlayer* player) {
  return c.humanLeague && c.humanLeague->IsPlayerForeigner(player, c.humanTeam) &&
         !c.humanTeam->IsBelowForeignerLimit();
}

// The rules of the league of his franchise team; null when a link is missing.
const CLeagueRules* FranchiseRules(const CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

int Code(RosterMoveCode code) { return static_cast<int>(code); }

}  // namespace

TemplateFileQuestion g_AskTemplateFile = &AskTemplateFileByDialog;

void UpperArea::openActionMenu() { actionMenu->exec(actionButton->mapToGlobal(QPoint(menuOffsetX, kMenuTop))); }
void UpperArea::openPictureMenu() {}
void UpperArea::openTacticTemplateMenu() {}
void UpperArea::SetTacticTemplateSlot(QAction*) {}
void UpperArea::updatePictureMenu(ScreenId screenId, int) { pictureMenuScreen = screenId; }
void UpperArea::updateTacticTemplateMenu(ScreenId screenId, int) { templateMenuScreen = screenId; }
void UpperArea::enableTacticTemplateMenuSlot() { tacticTemplateMenuEnabled = true; }
void UpperArea::disableTacticTemplateMenuSlot() { tacticTemplateMenuEnabled = false; }

void UpperArea::HireScout() {}
void UpperArea::HireCoach() {}
void UpperArea::HireAssistantCoach() {}
void UpperArea::ReleaseScout() {}
void UpperArea::ReleaseAssistantCoach() {}

// --- Contents ---

void UpperArea::ClearActionMenu() {
  const QList<QAction*> old = actionMenu->actions();
  for (QAction* action : old) {
    actionMenu->removeAction(action);
    disconnect(this, nullptr, action, nullptr);
    if (action->parent() == actionMenu) action->deleteLater();
  }
  actionMenu->setEnabled(true);
  actionButton->show();
  actionButton->setToolTip(QString());
}

QAction* UpperArea::AddActionEntry(const QString& text, int code, void (UpperArea::*enabler)(bool), bool enabled) {
  auto* action = new QAction(text, actionMenu);
  action->setData(code);
  action->setEnabled(enabled);
  if (enabler) connect(this, enabler, action, &QAction::setEnabled);
  actionMenu->addAction(action);
  return action;
}

void UpperArea::SetActionMenuWidth(int width) {
  actionMenu->setFixedWidth(width);
  menuOffsetX = actionButton->width() - width;
}

void UpperArea::updateActionMenu(ScreenId screenId) { updateActionMenu(screenId, -1); }

void UpperArea::updateActionMenu(ScreenId screenId, qint32 value) {
  currentScreenId = screenId;
  const ActionContext c = ResolveContext();
  ClearActionMenu();
  switch (screenId) {
    case ScreenId::kManagerOptions:
      SetActionMenuWidth(kStandardMenuWidth);
      AddActionEntry(tr("Team Control to Human"), 0);
      AddActionEntry(tr("Team Control to AI"), 1);
      break;
    case ScreenId::kTacticTemplates:
      SetActionMenuWidth(kTemplateMenuWidth);
      AddActionEntry(tr("Create New Template"), 0);
      AddActionEntry(tr("Save Template"), 1);
      AddActionEntry(tr("Save as new Template"), 2);
      AddActionEntry(tr("Export Template"), 3);
      AddActionEntry(tr("Import Template"), 4);
      AddActionEntry(tr("Copy from Tactic Screen"), 5);
      actionButton->setToolTip(
          tr("Saving your edited tactical templates will make them available on the Tactics screen.  You can also "
             "export individual tactics to share with others, and import tactics created by other players."));
      break;
    case ScreenId::kTacticDepthCharts:
      actionMenu->hide();
      break;
    case ScreenId::kStaffInfo:
      AddStaffProfileEntries();
      break;
    case ScreenId::kLineup:
      SetActionMenuWidth(kStandardMenuWidth);
      if (!RunsSelectedTeam(c, true)) break;
      AddActionEntry(tr("Clear Lines"), 0);
      AddActionEntry(tr("Ask Assistant"), 1);
      if (!c.multiManager || c.commissioner) AddActionEntry(tr("AI Setup Organization"), 2);
      break;
    case ScreenId::kPlayerInfo:
      SetActionMenuWidth(kStandardMenuWidth);
      break;
    case ScreenId::kRoster:
      SetActionMenuWidth(kStandardMenuWidth);
      if (RunsSelectedTeam(c, false) && (!c.multiManager || c.commissioner))
        AddActionEntry(tr("AI Setup Organization"), 0);
      break;
    case ScreenId::kContractOffer:
      SetActionMenuWidth(kStandardMenuWidth);
      AddActionEntry(tr("Meet Demand"), 0, &UpperArea::enableMeedDemand);
      AddActionEntry(tr("Ask For Response"), 1, &UpperArea::enableAskForResponse);
      AddActionEntry(tr("Submit Offer"), 2, &UpperArea::enableSubmitOffer, false);
      AddActionEntry(tr("Match Offer"), 3, &UpperArea::enableMatchOffer, false);
      AddActionEntry(tr("Submit Offer Sheet"), 4, &UpperArea::enableSubmitOfferSheet, false);
      break;
    case ScreenId::kTradeOffer: {
      SetActionMenuWidth(kTradeMenuWidth);
      AddActionEntry(tr("Offer Trade"), 0, &UpperArea::enableOfferTrade, false);
      AddActionEntry(tr("Finalize Trade"), 1, &UpperArea::enableFinalizeTrade, false);
      AddActionEntry(tr("Force Trade"), 2, &UpperArea::enableForceTrade, false);
      const CTradeOffer* offer = GetTradeOfferByIndex(g_SelectedTradeOffer);
      if (offer && !c.multiManager && FirstTeamGivesSomething(*offer)) emit enableOfferTrade(true);
      break;
    }
    case ScreenId::kDraft:
      SetActionMenuWidth(kDraftMenuWidth);
      AddActionEntry(tr("Stop Picking"), 0, &UpperArea::enableFinishDraft, false);
      AddActionEntry(tr("CPU Finish Draft"), 1, &UpperArea::enableCpuFinishDraft, false);
      AddActionEntry(tr("Pick Until Human"), 2, &UpperArea::enablePickUntilHuman, false);
      AddActionEntry(tr("Forfeit Pick"), 3, &UpperArea::enableForfeitPick, false);
      AddActionEntry(tr("Next Pick"), 4, &UpperArea::enableNextPick, false);
      AddActionEntry(tr("Use Draft List to Finish Round"), 8, &UpperArea::enableFinishRoundWithDraftList, false);
      AddActionEntry(tr("Use Draft List"), 5, &UpperArea::enableUseDraftList, false);
      AddActionEntry(tr("Clear Draft List"), 6, &UpperArea::enableClearDraftList, false);
      AddActionEntry(tr("Protect Player"), 7, &UpperArea::enableProtectPlayer, false);
      break;
    case ScreenId::kManagerNews:
      AddInboxEntries(value);
      break;
    case ScreenId::kProtectPlayers:
      SetActionMenuWidth(kProtectMenuWidth);
      AddActionEntry(tr("Ask Assistant"), 0);
      if (!c.manager || !c.selectedTeam || c.manager->team != c.selectedTeam->id) actionMenu->setEnabled(false);
      break;
    case ScreenId::kScouting:
      SetActionMenuWidth(kScoutingMenuWidth);
      AddActionEntry(tr("AI Assign Scouts"), 0);
      AddActionEntry(QStringLiteral("Clear Assignments"), 1);
      break;
    case ScreenId::kApplyForJob:
      SetActionMenuWidth(kJobMenuWidth);
      AddActionEntry(tr("Accept Offer"), 0);
      break;
    default:
      break;
  }
  actionButton->setEnabled(!actionMenu->actions().isEmpty());
}

void UpperArea::AddStaffProfileEntries() {
  const ActionContext c = ResolveContext();
  const CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  if (!staff || !c.humanTeam) return;
  if (staff->team == c.humanTeam->id) {
    if (staff->role == kRoleScout)
      actionMenu->addAction(tr("Release Scout"), this, &UpperArea::ReleaseScout);
    else if (staff->role == kRoleAssistantCoach)
      actionMenu->addAction(tr("Release Assistant Coach"), this, &UpperArea::ReleaseAssistantCoach);
    return;
  }
  if (c.multiManager) return;
  // Staff of a club leave only for a more prestigious league, and only in their league's off-season.
  const CTeam* employer = GetTeamByIndex(staff->team);
  const CLeague* league = employer ? GetLeagueByIndex(employer->league) : nullptr;
  if (league &&
      (!c.humanLeague || league->prestige >= c.humanLeague->prestige || league->seasonPhase != kPhaseOffseason))
    return;
  switch (staff->role) {
    case kRoleScout:
      actionMenu->addAction(tr("Hire Scout"), this, &UpperArea::HireScout);
      break;
    case kRoleHeadCoach:
      if (!employer) {
        QAction* hire = actionMenu->addAction(tr("Hire Head Coach"), this, &UpperArea::HireCoach);
        const qint32 coach = c.humanTeam->headCoach;
        hire->setEnabled(coach < 0 || coach == c.manager->id);
      }
      break;
    case kRoleAssistantCoach:
      actionMenu->addAction(tr("Hire Assistant Coach"), this, &UpperArea::HireAssistantCoach);
      break;
    default:
      break;
  }
}

// --- Dispatch ---

void UpperArea::setAction(QAction* action) {
  const int code = action ? action->data().toInt() : -1;
  switch (currentScreenId) {
    case ScreenId::kManagerOptions:
      if (code == 0 || code == 1) emit setTeamControlToHuman(code == 0);
      break;
    case ScreenId::kTacticTemplates:
      switch (code) {
        case 0:
          emit openNewTacticTemplate();
          break;
        case 1:
          emit openSaveTacticsDialog();
          break;
        case 2:
          emit openSaveAsTacticsDialog();
          break;
        case 3:
          emit openExportTacticsDialog();
          break;
        case 4:
          ImportTacticTemplateFile();
          break;
        case 5:
          emit openCopyTacticTemplate();
          break;
        default:
          break;
      }
      break;
    case ScreenId::kLineup:
      if (code == 0) emit clearLines();
      if (code == 1) emit askAssistant();
      if (code == 2) emit setupOrg();
      break;
    case ScreenId::kRoster:
      if (code != 0) break;
      if (CTeam* team = GetTeamByIndex(g_SelectedTeam)) {
        team->KiResolveRosterMoves(false);
        team->KiPrepareNextGame();
        emit updateMainScreen(false);
      }
      break;
    case ScreenId::kPlayerInfo:
      DispatchPlayerAction(code);
      break;
    case ScreenId::kContractOffer:
      switch (code) {
        case 0:
          emit meetContractDemand();
          break;
        case 1:
          emit askForRespond();
          break;
        case 2:
          emit submitContractOffer();
          break;
        case 3:
          emit matchOfferSheet();
          break;
        case 4:
          emit submitContractOfferSheet();
          break;
        default:
          break;
      }
      break;
    case ScreenId::kTradeOffer:
      if (code == 0) emit offerTrade();
      if (code == 1 || code == 2) CarryOutSelectedTradeOffer(code == 2);
      break;
    case ScreenId::kDraft:
      switch (code) {
        case 0:
          emit finishDraft();
          break;
        case 1:
          emit kiFinishDraft();
          break;
        case 2:
          emit continueUntilHuman();
          break;
        case 3:
          emit forfeitPick();
          break;
        case 4:
          emit nextPick();
          break;
        case 5:
          emit useDraftList();
          break;
        case 6:
          emit clearDraftList();
          break;
        case 7:
          emit openProtectPlayersScreen(false);
          break;
        case 8:
          emit finishRoundWithDraftList();
          break;
        default:
          break;
      }
      break;
    case ScreenId::kManagerNews:
      AnswerInboxMessage(code);
      break;
    case ScreenId::kProtectPlayers:
      if (code == 0) emit kiProtectPlayers();
      break;
    case ScreenId::kScouting:
      if (code == 0) emit kiAssignScouts();
      if (code == 1) emit clearScoutJobs();
      break;
    case ScreenId::kApplyForJob:
      if (code == 0) emit acceptJobOffer();
      break;
    default:
      break;
  }
}

void UpperArea::ImportTacticTemplateFile() {
  if (!g_Database) return;
  QDir folder(g_Database->GameFolderPath());
  if (!folder.exists()) return;
  if (folder.exists(kTacticTemplateFolderName) || folder.mkdir(kTacticTemplateFolderName))
    folder.cd(kTacticTemplateFolderName);
  const QString path =
      g_AskTemplateFile(this, tr("Import Tactic Template"), folder.absolutePath(), QStringLiteral("Templates (*.dat)"));
  // A folder or a vanished file is no template.
  const QFileInfo file(path);
  if (!path.isEmpty() && file.isFile()) emit importTacticTemplate(file);
}

void UpperArea::CarryOutSelectedTradeOffer(bool force) {
  CTradeOffer* offer = GetTradeOfferByIndex(g_SelectedTradeOffer);
  if (!offer) {
    emit openHomeScreen(false);
    return;
  }
  // The screen enables the two entries; the right is checked again here.
  if (!MayCarryOutTradeOffer(*offer, GetPersonalByIndex(g_CurrentManager), force)) return;
  const bool transfer = !offer->isTrade;
  const qint32 buyerId = offer->teamOne;
  const qint32 playerId = offer->player;
  const bool done = offer->Execute(false);
  const CTeam* buyer = GetTeamByIndex(buyerId);
  if (done && transfer && buyer && buyer->humanControlled) {
    g_SelectedPlayer = playerId;
    emit openOfferContractScreen(false);
  } else {
    emit openHomeScreen(false);
  }
}

void UpperArea::DispatchPlayerAction(int code) {
  const ActionContext c = ResolveContext();
  CPlayer* p = c.player;
  if (!p) return;
  const auto refuseForeigner = [this] {
    emit openMessageDialog(tr("Attention!"), tr("Too many Foreigners on the Active Roster."), QString(), tr("Cancel"),
                           QString());
  };
  switch (code) {
    case kPlayerOfferContract: {
      if (!c.humanTeam) return;
      const bool ownPlayer = p->franchiseTeamId == c.humanTeam->id;
      if (!ownPlayer && !c.humanTeam->IsPlayerAvailableToSign(p, true)) {
        emit openMessageDialogLong(tr("Attention!"), c.humanTeam->GetContractOfferRefusalText(p).toHtmlEscaped(),
                                   QString(), tr("Cancel"), QString());
        return;
      }
      if (!ownPlayer && IsForeignerOverLimit(c, p)) {
        refuseForeigner();
        return;
      }
      CloseSubButtons();
      emit openOfferContractScreen(false);
      return;
    }
    case kPlayerMakeTradeOffer:
    case kPlayerMakeTransferOffer: {
      if (!c.humanTeam) return;
      const bool transfer = code == kPlayerMakeTransferOffer;
      if (transfer && IsForeignerOverLimit(c, p)) {
        refuseForeigner();
        return;
      }
      // Only an offer the manager's own team made is taken up again.
      const int offer = OpenTradeOfferForPlayer(c.humanTeam, p, transfer);
      if (offer < 0) {
        emit openMessageDialog(tr("Attention!"), tr("There is no team to make this offer to."), QString(), tr("Cancel"),
                               QString());
        return;
      }
      g_SelectedTradeOffer = offer;
      CloseSubButtons();
      emit openTradeOfferScreen(false);
      return;
    }
    case kPlayerAddToShortList:
    case kPlayerRemoveFromShortList:
      if (!c.manager) return;
      if (code == kPlayerAddToShortList)
        AddPlayerToShortList(c.manager->id, p->id);
      else
        RemovePlayerFromShortList(c.manager->id, p->id);
      emit updateMainScreen(false);
      return;
    case kPlayerToFirstFarmTeam:
    case kPlayerToSecondFarmTeam:
    case kPlayerUpToHumanTeam:
      RequestTeamMove(code);
      return;
    case kPlayerMoveToReserve: {
      const CContract* contract = p->GetContract(false, false);
      const CLeagueRules* rules = FranchiseRules(*p);
      RosterMoveCode move = RosterMoveCode::MoveToReserveList;
      if (contract && rules && rules->minorOption && !contract->minorOption)
        move = RosterMoveCode::NoMinorOption;
      else if (p->IsSubjectToWaivers(true, false))
        move = RosterMoveCode::PlaceOnWaivers;
      emit openRosterLimitDialog(Code(move), kNoIndex);
      return;
    }
    case kPlayerToActiveRoster:
      if (!c.humanTeam) return;
      emit openRosterLimitDialog(
          Code(p->irlDaysLeft > 0 ? RosterMoveCode::InjuryListDaysLeft : RosterMoveCode::MoveToActiveRoster),
          c.humanTeam->id);
      return;
    case kPlayerAssignToContractTeam: {
      const CContract* contract = p->GetContract(false, false);
      if (!contract) return;
      const CLeagueRules* rules = c.humanLeague ? GetRulesByIndex(c.humanLeague->rulesIndex) : nullptr;
      RosterMoveCode move = RosterMoveCode::MoveToTeam;
      if (rules && rules->minorOption && !contract->minorOption)
        move = RosterMoveCode::NoMinorOption;
      else if (contract->nmcOffered)
        move = RosterMoveCode::NoMovementClause;
      emit openRosterLimitDialog(Code(move), contract->teamId);
      return;
    }
    case kPlayerClaim: {
      if (!c.humanTeam) return;
      // A claim needs a free contract place after the claims already pending.
      const int room = int(c.humanTeam->GetFreeContractSlots(false)) - c.humanTeam->CountWaiverClaims();
      if (room > 0 && c.humanTeam->AddWaiverClaim(p->id))
        emit openMessageDialog(tr("Waiver!"), QStringLiteral("%1 Claimed!").arg(p->GetFullName()), tr("Ok"), QString(),
                               QString());
      else
        emit openMessageDialog(tr("Waiver!"), tr("Contract Maximum limit reached."), tr("Ok"), QString(), QString());
      emit updateMainScreen(false);
      return;
    }
    case kPlayerWithdrawClaim:
      if (!c.humanTeam) return;
      c.humanTeam->RemoveWaiverClaim(p->id);
      emit openMessageDialog(tr("Waiver!"), tr("Claim Removed"), tr("Ok"), QString(), QString());
      emit updateMainScreen(false);
      return;
    case kPlayerLapseRights:
      if (!c.humanTeam) return;
      emit openRosterLimitDialog(Code(RosterMoveCode::LapsePlayerRights), c.humanTeam->id);
      return;
    default:
      return;
  }
}

void UpperArea::RequestTeamMove(int code) {
  const ActionContext c = ResolveContext();
  if (!c.player || !c.humanTeam) return;
  const CPlayer& p = *c.player;
  const bool down = code != kPlayerUpToHumanTeam;
  const CTeam* target =
      down ? GetTeamByIndex(c.humanTeam->GetFarmTeamIndex(code == kPlayerToFirstFarmTeam ? 1 : 2)) : c.humanTeam;
  if (!target) return;
  // The minor option and the no-movement clause bind only a move down.
  const CContract* contract = p.GetContract(false, false);
  const CLeagueRules* rules = FranchiseRules(p);
  RosterMoveCode move = RosterMoveCode::MoveToTeam;
  if (down && contract && rules && rules->minorOption &&
      (!contract->minorOption || p.GetAge() > rules->minorOptionMaxAge))
    move = RosterMoveCode::NoMinorOption;
  else if (down && contract && contract->nmcOffered)
    move = RosterMoveCode::NoMovementClause;
  else if (!target->KiCheckPlayerMinMaxAge(p.id, false, false))
    move = RosterMoveCode::WrongAge;
  else if (p.IsSubjectToWaivers(true, false))
    move = RosterMoveCode::PlaceOnWaivers;
  else if (p.waiverStatus == 2 && p.waiverClaimDate == WorldDate())
    move = RosterMoveCode::MoveToTeamOffWaivers;
  emit openRosterLimitDialog(Code(move), target->id);
}
