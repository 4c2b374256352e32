// Connects the top bar and the screen manager: the bar's requests to the manager's slots (most
// of the same name), the manager's refresh and history signals to the bar.
#include "ui/shell/basescreen.h"
#include "ui/upperarea/upperarea.h"

// Links are made with member pointers, so a renamed signal or slot, or a parameter that can't be
// converted, stops the build. The bar's signals are named without qOverload, which works as long
// as each has one declaration in UpperArea; the manager's slots are picked by parameter list,
// since a name can have several there. No unique flag is used, so a second call for the same bar
// would double the links and run each slot twice per request. Without a bar nothing is connected.
void BaseScreen::ConnectUpperArea() {
  UpperArea* bar = upperArea;
  if (!bar) return;
  using Msg5 = void (BaseScreen::*)(QString, QString, QString, QString, QString);
  // Msg5 spells out the five-string parameter list; the conversion picks that overload of the
  // slot, as qOverload does in the lines below.
  connect(bar, &UpperArea::openMessageDialog, this, Msg5(&BaseScreen::openMessageDialog));
  connect(bar, &UpperArea::openMessageDialogLong, this, Msg5(&BaseScreen::openMessageDialogLong));
  // qOverload lists the parameters of the slot, not of the signal. A slot may take fewer than the
  // signal sends, and the surplus is dropped, so the list also settles how much of the request
  // arrives.
  connect(bar, &UpperArea::openScheduleScreen, this, qOverload<bool>(&BaseScreen::openScheduleScreen));
  // The list must name the declared type exactly: qOverload<bool, int> would not find a slot that
  // takes a USHORT, although the values themselves convert.
  connect(bar, &UpperArea::openSearchScreen, this, qOverload<bool, USHORT>(&BaseScreen::openSearchScreen));
  connect(bar, &UpperArea::openStandingsScreen, this, qOverload<bool, int>(&BaseScreen::openStandingsScreen));
  connect(bar, &UpperArea::openLeagueInfoScreen, this, qOverload<bool>(&BaseScreen::openLeagueInfoScreen));
  connect(bar, &UpperArea::openLeagueSettingsScreen, this, qOverload<bool>(&BaseScreen::openLeagueSettingsScreen));
  connect(bar, &UpperArea::openLeagueHomeScreen, this, qOverload<bool>(&BaseScreen::openLeagueHomeScreen));
  connect(bar, &UpperArea::openLeagueStatsScreen, this, qOverload<bool, int>(&BaseScreen::openLeagueStatsScreen));
  connect(bar, &UpperArea::openLeagueEventsScreen, this, qOverload<bool>(&BaseScreen::openLeagueEventsScreen));
  connect(bar, &UpperArea::openTeamHomeScreen, this, qOverload<bool>(&BaseScreen::openTeamHomeScreen));
  connect(bar, &UpperArea::openSalaryObligationsScreen, this,
          qOverload<bool, bool>(&BaseScreen::openSalaryObligationsScreen));
  connect(bar, &UpperArea::openTeamScheduleScreen, this, qOverload<bool>(&BaseScreen::openTeamScheduleScreen));
  connect(bar, &UpperArea::openPossibleFreeAgentsScreen, this,
          qOverload<bool>(&BaseScreen::openPossibleFreeAgentsScreen));
  connect(bar, &UpperArea::openUnsignedDrafteesScreen, this, qOverload<bool>(&BaseScreen::openUnsignedDrafteesScreen));
  connect(bar, &UpperArea::openActiveScoutingScreen, this, qOverload<bool>(&BaseScreen::openActiveScoutingScreen));
  connect(bar, &UpperArea::openDraftLogScreen, this, qOverload<bool>(&BaseScreen::openDraftLogScreen));
  connect(bar, &UpperArea::openDraftScreen, this, qOverload<bool>(&BaseScreen::openDraftScreen));
  connect(bar, &UpperArea::openNextSeasonScreen, this, qOverload<bool>(&BaseScreen::openNextSeasonScreen));
  // Arguments are matched by position, and by default bool and int convert into each other
  // silently. Swapping two parameters on one side only would therefore still build, and the slot
  // would get a number as a flag. The same holds for the other links that mix bool and int.
  connect(bar, &UpperArea::openPlayerInfoScreen, this, qOverload<bool, bool, int>(&BaseScreen::openPlayerInfoScreen));
  connect(bar, &UpperArea::openPlayerEditScreen, this, qOverload<bool, bool, int>(&BaseScreen::openPlayerEditScreen));
  connect(bar, &UpperArea::openRosterScreen, this, qOverload<bool, int>(&BaseScreen::openRosterScreen));
  connect(bar, &UpperArea::openLeagueRosterScreen, this, qOverload<bool, int>(&BaseScreen::openLeagueRosterScreen));
  connect(bar, &UpperArea::openScoutingScreen, this, qOverload<bool>(&BaseScreen::openScoutingScreen));
  connect(bar, &UpperArea::openTeamStaffScreen, this, qOverload<bool>(&BaseScreen::openTeamStaffScreen));
  connect(bar, &UpperArea::openTradeOfferScreen, this, qOverload<bool>(&BaseScreen::openTradeOfferScreen));
  connect(bar, &UpperArea::openStaffInfoScreen, this, qOverload<bool>(&BaseScreen::openStaffInfoScreen));
  connect(bar, &UpperArea::openLineupScreen, this, qOverload<bool>(&BaseScreen::openLineupScreen));
  connect(bar, &UpperArea::openTacticScreen, this, qOverload<bool>(&BaseScreen::openTacticScreen));
  connect(bar, &UpperArea::openTacticDepthChartsScreen, this,
          qOverload<bool>(&BaseScreen::openTacticDepthChartsScreen));
  connect(bar, &UpperArea::openTacticTemplatesScreen, this, qOverload<bool>(&BaseScreen::openTacticTemplatesScreen));
  // Takes the two-parameter overload; the one with only a bool is served by openNewsScreen further
  // down. With qOverload<bool> here the line would still build, but the int would be lost.
  connect(bar, &UpperArea::openManagerNewsScreen, this, qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  connect(bar, &UpperArea::openJobOffersScreen, this, qOverload<bool>(&BaseScreen::openJobOffersScreen));
  connect(bar, &UpperArea::openLeagueNewsScreen, this, qOverload<bool>(&BaseScreen::openLeagueNewsScreen));
  connect(bar, &UpperArea::openLeagueDudScreen, this, qOverload<bool>(&BaseScreen::openLeagueDudScreen));
  connect(bar, &UpperArea::openTeamNewsScreen, this, qOverload<bool>(&BaseScreen::openTeamNewsScreen));
  connect(bar, &UpperArea::openFinanceScreen, this, qOverload<bool>(&BaseScreen::openFinanceScreen));
  connect(bar, &UpperArea::openHomeScreen, this, qOverload<bool>(&BaseScreen::openHomeScreen));
  connect(bar, &UpperArea::openTrainingScreen, this, qOverload<bool>(&BaseScreen::openTrainingScreen));
  connect(bar, &UpperArea::openBoxscoreScreen, this, qOverload<bool>(&BaseScreen::openBoxscoreScreen));
  connect(bar, &UpperArea::openContractOfferScreen, this, qOverload<bool>(&BaseScreen::openContractOfferScreen));
  connect(bar, &UpperArea::openManagerOptionsScreen, this, qOverload<bool>(&BaseScreen::openManagerOptionsScreen));
  connect(bar, &UpperArea::openRosterLimitDialog, this, qOverload<int, int>(&BaseScreen::openRosterLimitDialog));
  connect(bar, &UpperArea::openTransferSummaryScreen, this, qOverload<bool>(&BaseScreen::openTransferSummaryScreen));
  connect(bar, &UpperArea::openTransferCenterScreen, this,
          qOverload<bool, bool>(&BaseScreen::openTransferCenterScreen));
  connect(bar, &UpperArea::openApplyForJobScreen, this, qOverload<bool>(&BaseScreen::openApplyForJobScreen));
  // The empty qOverload<> is a choice as well: it picks the overload without parameters.
  connect(bar, &UpperArea::openApplyForJobDialog, this, qOverload<>(&BaseScreen::openApplyForJobDialog));
  connect(bar, &UpperArea::openSignStaffDialog, this, qOverload<>(&BaseScreen::openSignStaffDialog));
  connect(bar, &UpperArea::openTeamTransactionsScreen, this, qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  connect(bar, &UpperArea::openTeamEditScreen, this, qOverload<bool>(&BaseScreen::openTeamEditScreen));
  connect(bar, &UpperArea::openPersonalEditScreen, this, qOverload<bool>(&BaseScreen::openPersonalEditScreen));
  connect(bar, &UpperArea::openLeagueEditScreen, this, qOverload<bool, int>(&BaseScreen::openLeagueEditScreen));
  connect(bar, &UpperArea::openGameSettingsScreen, this, qOverload<bool, int>(&BaseScreen::openGameSettingsScreen));
  connect(bar, &UpperArea::openSaveQuickstartDialog, this, qOverload<>(&BaseScreen::openSaveQuickstartDialog));
  connect(bar, &UpperArea::openSaveAsDialog, this, qOverload<>(&BaseScreen::openSaveAsDialog));
  connect(bar, &UpperArea::openCreateTeamFileDialog, this, qOverload<>(&BaseScreen::openCreateTeamFileDialog));
  connect(bar, &UpperArea::openSelectGmDialog, this, qOverload<bool>(&BaseScreen::openSelectGmDialog));
  connect(bar, &UpperArea::openProtectPlayersScreen, this, qOverload<bool>(&BaseScreen::openProtectPlayersScreen));
  connect(bar, &UpperArea::openRemovePlayersScreen, this, qOverload<bool>(&BaseScreen::openRemovePlayersScreen));
  connect(bar, &UpperArea::openHofScreen, this, qOverload<bool, int>(&BaseScreen::openHofScreen));
  connect(bar, &UpperArea::openBoardConfidenceScreen, this, qOverload<bool>(&BaseScreen::openBoardConfidenceScreen));
  connect(bar, &UpperArea::openMilestoneWatchScreen, this, qOverload<bool, int>(&BaseScreen::openMilestoneWatchScreen));
  connect(bar, &UpperArea::openStartScreenFromGame, this, qOverload<>(&BaseScreen::openStartScreenFromGame));
  connect(bar, &UpperArea::openWorldScreen, this, qOverload<bool>(&BaseScreen::openWorldScreen));
  // The slot takes the QString by value, so the manager's text stays the same even if the bar
  // changes its own while the slot runs.
  connect(bar, &UpperArea::openLabelLink, this, qOverload<QString>(&BaseScreen::openLabelLink));
  connect(bar, &UpperArea::openSimScreen, this, qOverload<>(&BaseScreen::openSimScreen));
  connect(bar, &UpperArea::updateMainScreen, this, qOverload<bool>(&BaseScreen::updateMainScreen));
  connect(bar, &UpperArea::openQuestionDialog, this, qOverload<int>(&BaseScreen::openQuestionDialog));
  connect(bar, &UpperArea::openExpandLeagueDialog, this, qOverload<int>(&BaseScreen::openExpandLeagueDialog));
  connect(bar, &UpperArea::openSimToDateDialog, this, qOverload<>(&BaseScreen::openSimToDateDialog));
  connect(bar, &UpperArea::openGameScreen, this, qOverload<>(&BaseScreen::openGameScreen));
  connect(bar, &UpperArea::openGamePreviewScreen, this, qOverload<>(&BaseScreen::openGamePreviewScreen));
  connect(bar, &UpperArea::openAddScoutJobDialog, this, qOverload<int>(&BaseScreen::openAddScoutJobDialog));
  connect(bar, &UpperArea::openStaffFreeAgentsScreen, this, qOverload<bool>(&BaseScreen::openStaffFreeAgentsScreen));
  connect(bar, &UpperArea::openGmLeaderboardsScreen, this, qOverload<bool>(&BaseScreen::openGmLeaderboardsScreen));
  connect(bar, &UpperArea::openTeamHistoryCareerScreen, this,
          qOverload<bool>(&BaseScreen::openTeamHistoryCareerScreen));
  connect(bar, &UpperArea::openTeamHistoryLeaderboardsScreen, this,
          qOverload<bool>(&BaseScreen::openTeamHistoryLeaderboardsScreen));
  // The leaderboards screen itself takes just a bool; its career and season variants also carry an
  // int. The league history links below follow the same pattern.
  connect(bar, &UpperArea::openTeamHistoryLeaderboardsCareerScreen, this,
          qOverload<bool, int>(&BaseScreen::openTeamHistoryLeaderboardsCareerScreen));
  connect(bar, &UpperArea::openTeamHistoryLeaderboardsSeasonScreen, this,
          qOverload<bool, int>(&BaseScreen::openTeamHistoryLeaderboardsSeasonScreen));
  connect(bar, &UpperArea::openTeamHistorySeasonScreen, this,
          qOverload<bool, int>(&BaseScreen::openTeamHistorySeasonScreen));
  connect(bar, &UpperArea::openTeamHistorySeasonDraftScreen, this,
          qOverload<bool, int>(&BaseScreen::openTeamHistorySeasonDraftScreen));
  connect(bar, &UpperArea::openTeamHistoryPlayerindexScreen, this,
          qOverload<bool>(&BaseScreen::openTeamHistoryPlayerindexScreen));
  connect(bar, &UpperArea::openTeamHistoryStaffindexScreen, this,
          qOverload<bool>(&BaseScreen::openTeamHistoryStaffindexScreen));
  // From here the team history links repeat for the league; awards and season standings are linked
  // for the league alone.
  connect(bar, &UpperArea::openLeagueHistoryCareerScreen, this,
          qOverload<bool>(&BaseScreen::openLeagueHistoryCareerScreen));
  connect(bar, &UpperArea::openLeagueHistoryPlayerindexScreen, this,
          qOverload<bool>(&BaseScreen::openLeagueHistoryPlayerindexScreen));
  connect(bar, &UpperArea::openLeagueHistoryLeaderboardsScreen, this,
          qOverload<bool>(&BaseScreen::openLeagueHistoryLeaderboardsScreen));
  connect(bar, &UpperArea::openLeagueHistoryLeaderboardsCareerScreen, this,
          qOverload<bool, int>(&BaseScreen::openLeagueHistoryLeaderboardsCareerScreen));
  connect(bar, &UpperArea::openLeagueHistoryLeaderboardsSeasonScreen, this,
          qOverload<bool, int>(&BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen));
  connect(bar, &UpperArea::openLeagueHistoryStaffindexScreen, this,
          qOverload<bool>(&BaseScreen::openLeagueHistoryStaffindexScreen));
  connect(bar, &UpperArea::openLeagueHistoryAwardsScreen, this,
          qOverload<bool>(&BaseScreen::openLeagueHistoryAwardsScreen));
  connect(bar, &UpperArea::openLeagueHistorySeasonScreen, this,
          qOverload<bool, int>(&BaseScreen::openLeagueHistorySeasonScreen));
  // Takes one int more than the team's season draft link above. The build can't tell two ints
  // apart, so their order has to agree in signal and slot.
  connect(bar, &UpperArea::openLeagueHistorySeasonDraftScreen, this,
          qOverload<bool, int, int>(&BaseScreen::openLeagueHistorySeasonDraftScreen));
  connect(bar, &UpperArea::openLeagueHistorySeasonStandingsScreen, this,
          qOverload<bool, int>(&BaseScreen::openLeagueHistorySeasonStandingsScreen));
  // From here the names on the two sides differ. openNewsScreen(true) calls
  // openManagerNewsScreen(true), the overload without the int, whereas the bar's
  // openManagerNewsScreen signal above goes to the one with it.
  connect(bar, &UpperArea::openNewsScreen, this, qOverload<bool>(&BaseScreen::openManagerNewsScreen));
  connect(bar, &UpperArea::openOfferContractScreen, this, qOverload<bool>(&BaseScreen::openContractOfferScreen));
  connect(bar, &UpperArea::openOfficeScreen, this, qOverload<bool>(&BaseScreen::openHomeScreen));
  connect(bar, &UpperArea::openSettingsScreen, this, qOverload<bool>(&BaseScreen::openGameSettingsScreen));
  connect(bar, &UpperArea::openAddRemoveGmsDialog, this, qOverload<>(&BaseScreen::openAddRemoveGmDialog));
  connect(bar, &UpperArea::openComplexMenu, this, qOverload<int>(&BaseScreen::openComplexMenuDialog));
  connect(bar, &UpperArea::CloseGame, this, qOverload<>(&BaseScreen::openCloseGameDialog));
  // Neither this slot nor the next takes a parameter, so they aren't told which league or team was
  // picked; if they need it, they have to look it up themselves.
  connect(bar, &UpperArea::newLeagueSelected, this, qOverload<>(&BaseScreen::updateAfterNewLeagueSelected));
  connect(bar, &UpperArea::newTeamSelected, this, qOverload<>(&BaseScreen::updateAfterNewTeamSelected));
  // These three reach the methods that startup() calls directly. It shows the order to keep: open
  // with a total such as 5, update with a step and a text such as 2 and "Startup ...", then close.
  connect(bar, &UpperArea::OpenProgressBar, this, qOverload<int>(&BaseScreen::openProgressDialog));
  connect(bar, &UpperArea::CloseProgressBar, this, qOverload<>(&BaseScreen::closeProgressDialog));
  connect(bar, &UpperArea::UpdateProgressBar, this, qOverload<int, QString>(&BaseScreen::updateProgressDialog));
  // From here the manager is the sender. The signal updateUpperArea and the slot UpdateUpperArea
  // differ only in case but don't belong together: the slot answers ReloadUpperArea, while the
  // signal goes to UpdateUpperAreaInfo with its five ints.
  connect(this, &BaseScreen::ReloadUpperArea, bar, &UpperArea::UpdateUpperArea);
  connect(this, &BaseScreen::updateUpperArea, bar, qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
  // No history step during a live game: the pages of the history lead nowhere back to it.
  connect(this, &BaseScreen::BackSlotClicked, bar, [this, bar] {
    if (!LiveGameOpen()) bar->BackSlot();
  });
  connect(this, &BaseScreen::NextSlotClicked, bar, [this, bar] {
    if (!LiveGameOpen()) bar->NextSlot();
  });
  // The bar listens to itself: emitting progressWorld runs its own ProgressWorld slot, whose name
  // differs only in the first letter's case.
  connect(bar, &UpperArea::progressWorld, bar, &UpperArea::ProgressWorld);
  // Commands for the current screen, relayed as the manager's signals of the same names, to which
  // the screens connect when they open.
  connect(bar, &UpperArea::updateOfficeScreen, this, &BaseScreen::updateOfficeScreen);
  // Both ends are signals, so no slot of the manager runs in between: its signal is emitted in
  // turn with the arguments passed on. If no screen has connected to it, the command has no
  // effect. The screens depend on the manager alone and needn't know whether there is a bar.
  connect(bar, &UpperArea::updateSimMenu, this, &BaseScreen::updateSimMenu);
  // Unlike the dialog links further up, this one and the next end in a signal, so the manager
  // doesn't open the dialog itself; a receiver connected to the signal has to.
  connect(bar, &UpperArea::openSaveTacticsDialog, this, &BaseScreen::openSaveTacticsDialog);
  connect(bar, &UpperArea::openExportTacticsDialog, this, &BaseScreen::openExportTacticsDialog);
  // Another command of this kind takes a signal in the bar, one of the same name in the manager,
  // and a line here. As neither side is wrapped in qOverload, each of the two must be declared
  // only once in its class.
  connect(bar, &UpperArea::setTeamControlToHuman, this, &BaseScreen::setTeamControlToHuman);
  connect(bar, &UpperArea::clearLines, this, &BaseScreen::clearLines);
  connect(bar, &UpperArea::askAssistant, this, &BaseScreen::askAssistant);
  connect(bar, &UpperArea::setupOrg, this, &BaseScreen::setupOrg);
  connect(bar, &UpperArea::deleteNews, this, &BaseScreen::deleteNews);
  // The news steps are separate from the history steps BackSlot and NextSlot above, and the
  // LiveGameOpen() test doesn't hold them back.
  connect(bar, &UpperArea::nextNews, this, &BaseScreen::nextNews);
  connect(bar, &UpperArea::prevNews, this, &BaseScreen::prevNews);
  connect(bar, &UpperArea::SelectTacticTemplate, this, &BaseScreen::SelectTacticTemplate);
}
