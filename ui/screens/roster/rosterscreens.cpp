// The roster screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/roster/rosterscreens.h"

#include "ui/screens/roster/lineupscreen.h"
#include "ui/screens/roster/possiblefreeagentsscreen.h"
#include "ui/screens/roster/protectplayersscreen.h"
#include "ui/screens/roster/removeplayersscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/roster/salaryobligationsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/selection.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshRosterScreen(QWidget* parent) { return new RosterScreen(parent, 0); }

// The line-up's commands by code: the entries' and those sent by code while the menu offers none.
void LineupCommand(UpperArea& bar, int code) {
  // The codes must match those LineupActions gives to its entries; an unknown code does nothing.
  // Each command leaves as a signal of the top bar, while the lineup screen's slots are connected
  // to the manager's signals of the same names.
  if (code == 0) emit bar.clearLines();
  if (code == 1) emit bar.askAssistant();
  if (code == 2) emit bar.setupOrg();
}

// The entries only for a team that the human team runs.
void LineupActions(ActionMenuBuilder& menu) {
  const ActionContext c = ResolveActionContext();
  // The inner function keeps its own copy of the code, so it can still run after LineupActions has
  // returned and the menu is used.
  const auto command = [](int code) { return [code](UpperArea& bar) { LineupCommand(bar, code); }; };
  menu.Width(kStandardActionMenuWidth);
  // Set before the early return, so that commands sent by code work for a menu without entries.
  menu.OtherCodes(LineupCommand);
  if (!RunsSelectedTeam(c, true)) return;
  menu.Add(UpperArea::tr("Clear Lines"), 0, command(0));
  menu.Add(UpperArea::tr("Ask Assistant"), 1, command(1));
  // With several managers this entry is kept for the commissioner; with one manager it is offered
  // whenever he runs the team.
  if (!c.multiManager || c.commissioner) menu.Add(UpperArea::tr("AI Setup Organization"), 2, command(2));
}

// The computer sets up the selected team's organisation, when the team still exists.
void SetUpOrganisation(UpperArea& bar) {
  // Looked up when the command runs, not when the menu was built, because the selection may have
  // changed in between.
  CTeam* team = GetTeamByIndex(g_SelectedTeam);
  if (!team) return;
  // The roster moves come first, so that the next game is prepared with the players they leave on
  // the team.
  team->KiResolveRosterMoves(false);
  team->KiPrepareNextGame();
  emit bar.updateMainScreen(false);
}

// The entry only where the human team runs the team, alone or as commissioner; sent by code, the
// command acts on any existing team.
void RosterActions(ActionMenuBuilder& menu) {
  const ActionContext c = ResolveActionContext();
  menu.Width(kStandardActionMenuWidth);
  // Code 0 is the one command here and other codes are ignored. It is registered whether or not
  // the entry below is added.
  menu.OtherCodes([](UpperArea& bar, int code) {
    if (code == 0) SetUpOrganisation(bar);
  });
  if (RunsSelectedTeam(c, false) && (!c.multiManager || c.commissioner))
    menu.Add(UpperArea::tr("AI Setup Organization"), 0, SetUpOrganisation);
}

// Only the manager's own team's protection list is his to fill.
void ProtectPlayersActions(ActionMenuBuilder& menu) {
  const ActionContext c = ResolveActionContext();
  menu.Width(150);
  menu.Add(UpperArea::tr("Ask Assistant"), 0, [](UpperArea& bar) { emit bar.kiProtectPlayers(); });
  // The entry is added in any case and the menu then disabled. A manager of team 4 who looks at
  // team 7 gets a disabled menu, and so does a user with no manager or no selected team. Both
  // pointers are tested first because the comparison reads through them.
  if (!c.manager || !c.selectedTeam || c.manager->team != c.selectedTeam->id) menu.DisableMenu();
}
}  // namespace

// Connects one roster screen to the manager and the top bar. The cast is unchecked and relies on
// the catalogue row that pairs this function with RosterScreen; in another row it would read a
// foreign object. Qt ends a connection when either side is destroyed, so a closed screen needs no
// disconnecting. Each screen built needs its own call, and a second call on the same screen would
// make every signal arrive twice.
void WireRosterScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<RosterScreen*>(base);
  // May be null, which is why direct connections to the bar are made under a check.
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Staff(m, s);
  wiring::MsgLong(m, s);
  QObject::connect(s, &RosterScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &RosterScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &RosterScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &RosterScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &RosterScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &RosterScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  QObject::connect(s, &RosterScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &RosterScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // The manager has several functions of this name, so the one that takes an int must be picked by
  // hand; the plain name would not compile.
  QObject::connect(s, &RosterScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &RosterScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  wiring::Action(bar, s);
  // The contract offer is opened by the top bar itself, not by the manager, so this connection is
  // left out when there is no bar.
  if (bar) QObject::connect(s, &RosterScreen::openOfferContractScreen, bar, &UpperArea::openContractOfferScreenSlot);
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::ReloadRosterScreen, s, &RosterScreen::updateScreen);
}

// Much the same links as for the roster screen, with openRosterScreen in the place of
// openLineupScreen. The roster signal carries the list mode as well as the history flag, and both
// go straight to the manager's slot.
void WireLineupScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<LineupScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &LineupScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LineupScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &LineupScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &LineupScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &LineupScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &LineupScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  QObject::connect(s, &LineupScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &LineupScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &LineupScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  wiring::Action(bar, s);
  if (bar) QObject::connect(s, &LineupScreen::openOfferContractScreen, bar, &UpperArea::openContractOfferScreenSlot);
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::clearLines, s, &LineupScreen::ClearLinesSlot);
  // These commands come from the manager's signals, whereas the protect players screen takes its
  // assistant command straight from the top bar.
  QObject::connect(&m, &BaseScreen::askAssistant, s, &LineupScreen::AskAssistantSlot);
  QObject::connect(&m, &BaseScreen::setupOrg, s, &LineupScreen::SetupOrgSlot);
}

void WireProtectPlayersScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ProtectPlayersScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ProtectPlayersScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &ProtectPlayersScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &ProtectPlayersScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &ProtectPlayersScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  // This picks the form of updateActionMenu that takes a screen alone; RosterScreen's own signal
  // of that name carries a value as well.
  if (bar)
    QObject::connect(s, &ProtectPlayersScreen::updateActionButton, bar,
                     qOverload<ScreenId>(&UpperArea::updateActionMenu));
  // into the screen, from the manager and the top bar:
  QObject::connect(&m, &BaseScreen::finalizeDraftProtection, s, &ProtectPlayersScreen::FinalizeProtection);
  // The other end of the menu entry in ProtectPlayersActions, which emits this signal on the bar;
  // without the connection the entry would have no effect on the screen.
  if (bar) QObject::connect(bar, &UpperArea::kiProtectPlayers, s, &ProtectPlayersScreen::AskAssistant);
}

// There is no wiring::Action call here, in line with the catalogue row, which names no action
// menu. The same holds for the salary obligations and possible free agents screens; a menu added
// to one of those rows would need the call too.
void WireRemovePlayersScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<RemovePlayersScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &RemovePlayersScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &RemovePlayersScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &RemovePlayersScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  wiring::Player(bar, s);
}

void WireSalaryObligationsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<SalaryObligationsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &SalaryObligationsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &SalaryObligationsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &SalaryObligationsScreen::openPossibleFreeAgentsScreen, &m,
                   &BaseScreen::openPossibleFreeAgentsScreen);
  // Overloaded in the manager, so the form with the history flag is named explicitly.
  QObject::connect(s, &SalaryObligationsScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WirePossibleFreeAgentsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<PossibleFreeAgentsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &PossibleFreeAgentsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &PossibleFreeAgentsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  // The screen can ask for itself. The manager's slot handles that case with SameId::kReload
  // instead of the kNothing used for the roster.
  QObject::connect(s, &PossibleFreeAgentsScreen::openPossibleFreeAgentsScreen, &m,
                   &BaseScreen::openPossibleFreeAgentsScreen);
  QObject::connect(s, &PossibleFreeAgentsScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  QObject::connect(s, &PossibleFreeAgentsScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &PossibleFreeAgentsScreen::openQuestionDialog, &m,
                   qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &PossibleFreeAgentsScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &PossibleFreeAgentsScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Msg(m, s);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

// Adds one row per screen: its id and name, how it is built fresh and from history, its wiring,
// its opener, its action menu and the events that refresh it. The columns are matched by position,
// so the two builders and the wiring function must all belong to the same screen. The openers
// reduce each slot to the history flag and fill in the rest themselves, as with the true for the
// salary view. An event missing from a row's RefreshOn does not refresh that screen through the
// catalogue: GameFinished stands in the roster's row alone. Dressing and training send no event,
// so RosterScreen refreshes itself after them.
void RegisterRosterScreens(ScreenCatalogue& catalogue) {
  const ScreenCatalogueRow rows[] = {
      {RosterScreen::kScreenId, "RosterScreen", FreshRosterScreen, RestoreScreen<RosterScreen>, WireRosterScreen,
       [](BaseScreen& m, bool h) { m.openRosterScreen(h, 0); }, false, false, RosterActions,
       RefreshOn<DayEnded, GameFinished, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired,
                 TeamEdited, StaffEdited>()},
      {LineupScreen::kScreenId, "LineupScreen", BuildScreen<LineupScreen>, RestoreScreen<LineupScreen>,
       WireLineupScreen, [](BaseScreen& m, bool h) { m.openLineupScreen(h); }, false, false, LineupActions,
       RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired, TeamEdited,
                 StaffEdited>()},
      {ProtectPlayersScreen::kScreenId, "ProtectPlayersScreen", BuildScreen<ProtectPlayersScreen>,
       RestoreScreen<ProtectPlayersScreen>, WireProtectPlayersScreen,
       [](BaseScreen& m, bool h) { m.openProtectPlayersScreen(h); }, false, false, ProtectPlayersActions,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded>()},
      {RemovePlayersScreen::kScreenId, "RemovePlayersScreen", BuildScreen<RemovePlayersScreen>,
       RestoreScreen<RemovePlayersScreen>, WireRemovePlayersScreen,
       [](BaseScreen& m, bool h) { m.openRemovePlayersScreen(h); }, false, false, nullptr,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded>()},
      {SalaryObligationsScreen::kScreenId, "SalaryObligationsScreen", BuildScreen<SalaryObligationsScreen>,
       RestoreScreen<SalaryObligationsScreen>, WireSalaryObligationsScreen,
       [](BaseScreen& m, bool h) { m.openSalaryObligationsScreen(h, true); }, false, false, nullptr,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded>()},
      {PossibleFreeAgentsScreen::kScreenId, "PossibleFreeAgentsScreen", BuildScreen<PossibleFreeAgentsScreen>,
       RestoreScreen<PossibleFreeAgentsScreen>, WirePossibleFreeAgentsScreen,
       [](BaseScreen& m, bool h) { m.openPossibleFreeAgentsScreen(h); }, false, false, nullptr,
       RefreshOn<PlayerMoved, PlayerSigned, ContractExtended, DayEnded>()},
  };
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
