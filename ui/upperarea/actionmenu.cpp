// The top bar's context menus: ACTION (the current screen's commands), PICTURE and LOAD TEMPLATE.
#include "ui/upperarea/actionmenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include "ui/shell/questiondialog.h"
#include "ui/shell/screencatalogue.h"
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

constexpr int kMenuTop = 27;  // the menu opens this far below the button's top edge

// A foreigner for the human team in its league while its active roster takes no more.
bool IsForeignerOverLimit(const ActionContext& c, const CPlayer* player) {
  // The league is resolved only through the manager's team, so a non-null humanLeague implies a
  // non-null humanTeam, which is used here without a test.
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

// Reads the current selection anew on each call, so a handler acts on what is selected when it
// runs, not on what was selected when the menu was built. The links form a chain from manager to
// team to league: a gap leaves everything after it null, and a set humanTeam implies a set
// manager.
ActionContext ResolveActionContext() {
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

// With `commissionerOnlyInMultiManager` set, a commissioner in a game with a single manager gains
// nothing from that role and needs one of the other two grounds.
bool RunsSelectedTeam(const ActionContext& c, bool commissionerOnlyInMultiManager) {
  if (!c.selectedTeam) return false;
  if (c.humanTeam && c.selectedTeam->IsParentTeam(c.humanTeam->id)) return true;
  if (c.commissioner && (c.multiManager || !commissionerOnlyInMultiManager)) return true;
  // selectedTeam is not null at this point, so a manager without a team gets false.
  return c.selectedTeam == c.humanTeam;
}

ActionMenuBuilder& ActionMenuBuilder::Width(int width) {
  bar.SetActionMenuWidth(width);
  return *this;
}

// Puts the visible entry into the menu and its handler into the bar's list, linked by `code`
// alone. Codes should differ within one menu, because setAction runs the first handler with a
// matching code.
ActionMenuBuilder& ActionMenuBuilder::Add(const QString& text, int code, Handler handler, Enabler enabler,
                                          bool enabled) {
  bar.AddActionEntry(text, code, enabler, enabled);
  bar.actionHandlers.emplace_back(code, std::move(handler));
  return *this;
}

ActionMenuBuilder& ActionMenuBuilder::ToolTip(const QString& text) {
  bar.actionButton->setToolTip(text);
  return *this;
}

// Lasts until the next rebuild, as ClearActionMenu enables the menu again.
ActionMenuBuilder& ActionMenuBuilder::DisableMenu() {
  bar.actionMenu->setEnabled(false);
  return *this;
}

ActionMenuBuilder& ActionMenuBuilder::HideMenu() {
  bar.actionMenu->hide();
  return *this;
}

// Takes the codes that have no handler of their own; ClearActionMenu drops it together with the
// entries.
ActionMenuBuilder& ActionMenuBuilder::OtherCodes(std::function<void(UpperArea&, int)> run) {
  bar.otherActionCodes = std::move(run);
  return *this;
}

// ImportTacticTemplateFile asks through this pointer, so the modal file dialog can be replaced by
// another function. An empty answer means that no file was chosen, as when the dialog is
// cancelled.
TemplateFileQuestion g_AskTemplateFile = &AskTemplateFileByDialog;

void UpperArea::openActionMenu() { actionMenu->exec(actionButton->mapToGlobal(QPoint(menuOffsetX, kMenuTop))); }

// --- LOAD TEMPLATE ---

// The menu opens at the left edge of its button (the action menu keeps its own offset).
void UpperArea::openTacticTemplateMenu() { templateMenu->exec(templateButton->mapToGlobal(QPoint(0, kMenuTop))); }

// The action carries the template's id, put there by updateTacticTemplateMenu; without an action,
// -1 is sent.
void UpperArea::SetTacticTemplateSlot(QAction* action) {
  emit SelectTacticTemplate(action ? action->data().toInt() : -1);
}

// The tactics and template screens list the templates offered to the manager by name, carrying
// their ids; the game plan has no LOAD TEMPLATE button.
void UpperArea::updateTacticTemplateMenu(ScreenId screenId, int) {
  templateMenuScreen = screenId;
  const QList<QAction*> old = templateMenu->actions();
  for (QAction* action : old) {
    templateMenu->removeAction(action);
    // Only actions created for this menu are deleted, and only once control is back in the event
    // loop, since the rebuild may have been started by one of them.
    if (action->parent() == templateMenu) action->deleteLater();
  }
  // Shown first, so that leaving the game plan brings the button back. Screens that list no
  // templates keep the button with an empty menu.
  templateButton->show();
  if (screenId == ScreenId::kTacticDepthCharts) {
    templateButton->hide();
    return;
  }
  if (screenId != ScreenId::kTactics && screenId != ScreenId::kTacticTemplates) return;
  templateMenu->setFixedWidth(220);
  for (const CTacticTemplate* tmpl : qAsConst(g_TacticTemplateList)) {
    // Templates that belong to a category are left out of the list.
    if (!tmpl || tmpl->category != kNoTacticCategory) continue;
    auto* action = new QAction(tmpl->name, templateMenu);
    action->setData(tmpl->id);
    templateMenu->addAction(action);
  }
}

// The flag, the menu and the button change together here and in the disabling slot. Rebuilding the
// template list does not touch this state, so it carries over from screen to screen.
void UpperArea::enableTacticTemplateMenuSlot() {
  tacticTemplateMenuEnabled = true;
  templateMenu->setDisabled(false);
  templateButton->setEnabled(true);
}

void UpperArea::disableTacticTemplateMenuSlot() {
  tacticTemplateMenuEnabled = false;
  templateMenu->setDisabled(true);
  templateButton->setEnabled(false);
}

// The staff moves only open their dialogs, which confirm and perform them.
void UpperArea::HireScout() { emit openSignStaffDialog(); }
void UpperArea::HireCoach() { emit openSignStaffDialog(); }
void UpperArea::HireAssistantCoach() { emit openSignStaffDialog(); }
void UpperArea::ReleaseScout() { emit openQuestionDialog(QuestionDialog::kReleaseScout); }
void UpperArea::ReleaseAssistantCoach() { emit openQuestionDialog(QuestionDialog::kReleaseAssistantCoach); }

// --- Contents ---

void UpperArea::ClearActionMenu() {
  // Works on a copy of the list, because removing actions changes the menu's own.
  const QList<QAction*> old = actionMenu->actions();
  for (QAction* action : old) {
    actionMenu->removeAction(action);
    // The action is deleted later, not now; cutting the connection keeps an enabling signal from
    // still reaching it in between.
    disconnect(this, nullptr, action, nullptr);
    // A submenu owns its own menu action and goes with it.
    if (QMenu* sub = action->menu(); sub && sub->parent() == actionMenu)
      sub->deleteLater();
    else if (action->parent() == actionMenu)
      action->deleteLater();
  }
  // Handlers go with their entries, so that a code of the previous screen cannot run in the next
  // one. The lines below undo what a menu may have changed through DisableMenu and ToolTip.
  actionHandlers.clear();
  otherActionCodes = nullptr;
  actionMenu->setEnabled(true);
  actionButton->show();
  actionButton->setToolTip(QString());
}

// `enabled` is only the initial state. If `enabler` names a signal of the bar, each emission of it
// switches the entry on or off until ClearActionMenu disconnects it.
QAction* UpperArea::AddActionEntry(const QString& text, int code, void (UpperArea::*enabler)(bool), bool enabled) {
  auto* action = new QAction(text, actionMenu);
  action->setData(code);
  action->setEnabled(enabled);
  if (enabler) connect(this, enabler, action, &QAction::setEnabled);
  actionMenu->addAction(action);
  return action;
}

// Computes the offset that lines up the right edges of menu and button: a button 100 wide and a
// menu 220 wide give -120, so the menu opens 120 to the left. Both values stay until the next
// call.
void UpperArea::SetActionMenuWidth(int width) {
  actionMenu->setFixedWidth(width);
  menuOffsetX = actionButton->width() - width;
}

void UpperArea::updateActionMenu(ScreenId screenId) { updateActionMenu(screenId, -1); }

// Clears first and builds afterwards, so a screen without a catalogue row or without actions ends
// up with an empty menu. `value` is handed to the builder for the screen's own use.
void UpperArea::updateActionMenu(ScreenId screenId, qint32 value) {
  currentScreenId = screenId;
  ClearActionMenu();
  const ScreenCatalogueRow* row = FindScreenRow(screenId);
  if (row && row->actions) {
    ActionMenuBuilder menu(*this, value);
    row->actions(menu);
  }
  // Must follow the build, since the button is usable exactly when the menu has entries.
  actionButton->setEnabled(!actionMenu->actions().isEmpty());
}

// Adds at most one entry, which is why code 0 can serve for all of them. Staff of the manager's
// own team can only be released, others only hired.
void UpperArea::AddStaffProfileEntries(ActionMenuBuilder& menu) {
  const ActionContext c = ResolveActionContext();
  const CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  if (!staff || !c.humanTeam) return;
  if (staff->team == c.humanTeam->id) {
    if (staff->role == kRoleScout)
      menu.Add(tr("Release Scout"), 0, [](UpperArea& bar) { bar.ReleaseScout(); });
    else if (staff->role == kRoleAssistantCoach)
      menu.Add(tr("Release Assistant Coach"), 0, [](UpperArea& bar) { bar.ReleaseAssistantCoach(); });
    // Ends here for the own team even when the role has no release entry, so that nobody already
    // employed is offered for hiring.
    return;
  }
  // Hiring is offered only in a game with a single manager; releasing, handled above, is not
  // restricted this way.
  if (c.multiManager) return;
  // Staff of a club leave only for a more prestigious league, and only in their league's off-season.
  const CTeam* employer = GetTeamByIndex(staff->team);
  const CLeague* league = employer ? GetLeagueByIndex(employer->league) : nullptr;
  // Equal prestige is not enough: with 5 for the employer's league and 5 for the manager's there
  // is no entry, with 4 against 5 there is one in the off-season. Someone without an employer has
  // no league here and passes.
  if (league &&
      (!c.humanLeague || league->prestige >= c.humanLeague->prestige || league->seasonPhase != kPhaseOffseason))
    return;
  switch (staff->role) {
    case kRoleScout:
      menu.Add(tr("Hire Scout"), 0, [](UpperArea& bar) { bar.HireScout(); });
      break;
    case kRoleHeadCoach:
      // A head coach under contract elsewhere is not offered at all. For a free one the entry
      // appears but is enabled only if the team has no head coach or the manager holds the post
      // himself.
      if (!employer) {
        const qint32 coach = c.humanTeam->headCoach;
        menu.Add(
            tr("Hire Head Coach"), 0, [](UpperArea& bar) { bar.HireCoach(); }, nullptr,
            coach < 0 || coach == c.manager->id);
      }
      break;
    case kRoleAssistantCoach:
      menu.Add(tr("Hire Assistant Coach"), 0, [](UpperArea& bar) { bar.HireAssistantCoach(); });
      break;
    default:
      break;
  }
}

// --- Dispatch ---

// The entry of the action's code runs its handler; a code no entry carries goes to the menu's
// handler of other codes. A handler may rebuild the menu, so it runs from a copy.
void UpperArea::setAction(QAction* action) {
  // An action that carries no data yields 0, while a missing action yields -1.
  const int code = action ? action->data().toInt() : -1;
  for (const auto& [entryCode, handler] : actionHandlers) {
    if (entryCode != code) continue;
    const std::function<void(UpperArea&)> run = handler;
    run(*this);
    // Must leave the loop at once: if the handler rebuilt the menu, the list being walked has been
    // cleared.
    return;
  }
  if (otherActionCodes) {
    const std::function<void(UpperArea&, int)> run = otherActionCodes;
    run(*this, code);
  }
}

void UpperArea::ImportTacticTemplateFile() {
  if (!g_Database) return;
  QDir folder(g_Database->GameFolderPath());
  if (!folder.exists()) return;
  // Creates the template folder on first use. If that fails, the dialog simply starts in the game
  // folder.
  if (folder.exists(kTacticTemplateFolderName) || folder.mkdir(kTacticTemplateFolderName))
    folder.cd(kTacticTemplateFolderName);
  const QString path =
      g_AskTemplateFile(this, tr("Import Tactic Template"), folder.absolutePath(), QStringLiteral("Templates (*.dat)"));
  // A folder or a vanished file is no template.
  const QFileInfo file(path);
  if (!path.isEmpty() && file.isFile()) emit importTacticTemplate(file);
}

// Looks the offer up anew from the selection. One that no longer exists, or that has been dealt
// with, leads to the home screen; one the manager may not carry out changes nothing.
void UpperArea::CarryOutSelectedTradeOffer(bool force) {
  CTradeOffer* offer = GetTradeOfferByIndex(g_SelectedTradeOffer);
  if (!offer) {
    emit openHomeScreen(false);
    return;
  }
  // The screen enables the two entries; the right is checked again here.
  if (!MayCarryOutTradeOffer(*offer, GetPersonalByIndex(g_CurrentManager), force)) return;
  // The needed values are copied before Execute, and the offer is not touched afterwards, as
  // carrying it out may end its life.
  const bool transfer = !offer->isTrade;
  const qint32 buyerId = offer->teamOne;
  const qint32 playerId = offer->player;
  const bool done = offer->Execute(false);
  const CTeam* buyer = GetTeamByIndex(buyerId);
  // Only a completed transfer to a team under human control goes on to the contract screen, with
  // the bought player selected for it. Trades, failures and other buyers return to the home
  // screen.
  if (done && transfer && buyer && buyer->humanControlled) {
    g_SelectedPlayer = playerId;
    emit openOfferContractScreen(false);
  } else {
    emit openHomeScreen(false);
  }
}

// Runs the player command for `code` on the current selection. Without a selected player, or with
// an unknown code, nothing happens; most cases also need the manager's team. The roster moves only
// open a dialog with the kind of move, chosen here by the player's state.
void UpperArea::DispatchPlayerAction(int code) {
  const ActionContext c = ResolveActionContext();
  CPlayer* p = c.player;
  if (!p) return;
  const auto refuseForeigner = [this] {
    emit openMessageDialog(tr("Attention!"), tr("Too many Foreigners on the Active Roster."), QString(), tr("Cancel"),
                           QString());
  };
  switch (code) {
    case kPlayerOfferContract: {
      if (!c.humanTeam) return;
      // A player whose franchise rights the team already holds skips both the availability and the
      // foreigner check.
      const bool ownPlayer = p->franchiseTeamId == c.humanTeam->id;
      if (!ownPlayer && !c.humanTeam->IsPlayerAvailableToSign(p, true)) {
        // The refusal text is escaped so that characters such as "<" or "&" in it are not read as
        // markup.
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
      // The foreigner limit stops only a transfer offer at this point; a trade offer goes on
      // without this test.
      if (transfer && IsForeignerOverLimit(c, p)) {
        refuseForeigner();
        return;
      }
      // Only an offer the manager's own team made is taken up again.
      const int offer = OpenTradeOfferForPlayer(c.humanTeam, p, transfer);
      // A negative index means that no offer could be opened, so the selection is left alone.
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
    // A contract lacking the minor option, under rules that use it, takes precedence over waivers.
    // Without a contract or rules that test is skipped and the waiver check decides. No team is
    // passed, hence kNoIndex.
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
      // A player with days left on the injury list gets the dialog for that case instead of the
      // plain move.
      emit openRosterLimitDialog(
          Code(p->irlDaysLeft > 0 ? RosterMoveCode::InjuryListDaysLeft : RosterMoveCode::MoveToActiveRoster),
          c.humanTeam->id);
      return;
    case kPlayerAssignToContractTeam: {
      const CContract* contract = p->GetContract(false, false);
      if (!contract) return;
      // Judged by the rules of the manager's league, unlike the other moves here, which take those
      // of the player's franchise team.
      const CLeagueRules* rules = c.humanLeague ? GetRulesByIndex(c.humanLeague->rulesIndex) : nullptr;
      RosterMoveCode move = RosterMoveCode::MoveToTeam;
      if (rules && rules->minorOption && !contract->minorOption)
        move = RosterMoveCode::NoMinorOption;
      else if (contract->nmcOffered)
        move = RosterMoveCode::NoMovementClause;
      // The target is the team named in the contract, which need not be the manager's.
      emit openRosterLimitDialog(Code(move), contract->teamId);
      return;
    }
    case kPlayerClaim: {
      if (!c.humanTeam) return;
      // A claim needs a free contract place after the claims already pending.
      const int room = int(c.humanTeam->GetFreeContractSlots(false)) - c.humanTeam->CountWaiverClaims();
      // With 3 free places and 2 pending claims the room is 1 and the claim is tried; with 2 and 2
      // it is 0 and the limit message appears. AddWaiverClaim is called only when there is room,
      // and its refusal leads to the same message.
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

// Moves nobody itself: it picks the target team and the one kind of move that describes the case,
// then opens the dialog with both.
void UpperArea::RequestTeamMove(int code) {
  const ActionContext c = ResolveActionContext();
  if (!c.player || !c.humanTeam) return;
  const CPlayer& p = *c.player;
  const bool down = code != kPlayerUpToHumanTeam;
  const CTeam* target =
      down ? GetTeamByIndex(c.humanTeam->GetFarmTeamIndex(code == kPlayerToFirstFarmTeam ? 1 : 2)) : c.humanTeam;
  // A team without the requested farm team has no target, and the command ends silently.
  if (!target) return;
  // The minor option and the no-movement clause bind only a move down.
  const CContract* contract = p.GetContract(false, false);
  const CLeagueRules* rules = FranchiseRules(p);
  // The first condition that applies wins, so obstacles in the contract come before age, and age
  // before waivers. The plain move remains when none applies.
  RosterMoveCode move = RosterMoveCode::MoveToTeam;
  // The age limit is inclusive: with minorOptionMaxAge at 22, a player of 22 with the option may
  // go down, while one of 23 gets NoMinorOption although his contract has it.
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
