// The top bar's screen-open slots: each closes the open sub-button bar and asks the screen
// manager for the screen.
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"

void UpperArea::CloseSubButtons() {}

// Each forwarding slot closes the open sub-button bar and asks the screen manager.
void UpperArea::openRosterScreenSlot(bool fromHistory, int mode) {
  CloseSubButtons();
  emit openRosterScreen(fromHistory, mode);
}
void UpperArea::openStandingsScreenSlot(bool fromHistory, int view) {
  CloseSubButtons();
  emit openStandingsScreen(fromHistory, view);
}
void UpperArea::openLeagueStatsScreenSlot(bool fromHistory, int view) {
  CloseSubButtons();
  emit openLeagueStatsScreen(fromHistory, view);
}
void UpperArea::openTransferCenterScreenSlot(bool fromHistory, bool refreshTables) {
  CloseSubButtons();
  emit openTransferCenterScreen(fromHistory, refreshTables);
}
void UpperArea::openTransferSummaryScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTransferSummaryScreen(fromHistory);
}
void UpperArea::openSalaryObligationsScreenSlot(bool fromHistory, bool salaryView) {
  CloseSubButtons();
  emit openSalaryObligationsScreen(fromHistory, salaryView);
}
void UpperArea::openSearchScreenSlot(bool fromHistory, USHORT mode) {
  CloseSubButtons();
  emit openSearchScreen(fromHistory, mode);
}
void UpperArea::openLeagueRosterScreenSlot(bool fromHistory, int mode) {
  CloseSubButtons();
  emit openLeagueRosterScreen(fromHistory, mode);
}
void UpperArea::openMilestoneWatchScreenSlot(bool fromHistory, int view) {
  CloseSubButtons();
  emit openMilestoneWatchScreen(fromHistory, view);
}
void UpperArea::openLeagueEditScreenSlot(bool fromHistory, int page) {
  CloseSubButtons();
  emit openLeagueEditScreen(fromHistory, page);
}
void UpperArea::openHofScreenSlot(bool fromHistory, int view) {
  CloseSubButtons();
  emit openHofScreen(fromHistory, view);
}
void UpperArea::openPlayerInfoScreenSlot(bool fromHistory, bool retired, int page) {
  CloseSubButtons();
  emit openPlayerInfoScreen(fromHistory, retired, page);
}
void UpperArea::openStaffInfoScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openStaffInfoScreen(fromHistory);
}
void UpperArea::openLeagueHistoryCareerScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHistoryCareerScreen(fromHistory);
}
void UpperArea::openLeagueHistoryPlayerindexScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHistoryPlayerindexScreen(fromHistory);
}
void UpperArea::openLeagueHistoryStaffindexScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHistoryStaffindexScreen(fromHistory);
}
void UpperArea::openLeagueHistoryLeaderboardsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHistoryLeaderboardsScreen(fromHistory);
}
void UpperArea::openLeagueHistoryLeaderboardsSeasonScreenSlot(bool fromHistory, int stat) {
  CloseSubButtons();
  emit openLeagueHistoryLeaderboardsSeasonScreen(fromHistory, stat);
}
void UpperArea::openLeagueHistoryLeaderboardsCareerScreenSlot(bool fromHistory, int stat) {
  CloseSubButtons();
  emit openLeagueHistoryLeaderboardsCareerScreen(fromHistory, stat);
}
void UpperArea::openLeagueHistoryAwardsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHistoryAwardsScreen(fromHistory);
}
void UpperArea::openLeagueHistorySeasonScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openLeagueHistorySeasonScreen(fromHistory, season);
}
void UpperArea::openLeagueHistorySeasonDraftScreenSlot(bool fromHistory, int season, int draft) {
  CloseSubButtons();
  emit openLeagueHistorySeasonDraftScreen(fromHistory, season, draft);
}
void UpperArea::openLeagueHistorySeasonStandingsScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openLeagueHistorySeasonStandingsScreen(fromHistory, season);
}
void UpperArea::openTeamHistorySeasonScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openTeamHistorySeasonScreen(fromHistory, season);
}
void UpperArea::openTeamHistorySeasonDraftScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openTeamHistorySeasonDraftScreen(fromHistory, season);
}
void UpperArea::openTeamHistoryCareerScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHistoryCareerScreen(fromHistory);
}
void UpperArea::openTeamHistoryLeaderboardsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHistoryLeaderboardsScreen(fromHistory);
}
void UpperArea::openTeamHistoryLeaderboardsSeasonScreenSlot(bool fromHistory, int stat) {
  CloseSubButtons();
  emit openTeamHistoryLeaderboardsSeasonScreen(fromHistory, stat);
}
void UpperArea::openTeamHistoryLeaderboardsCareerScreenSlot(bool fromHistory, int stat) {
  CloseSubButtons();
  emit openTeamHistoryLeaderboardsCareerScreen(fromHistory, stat);
}
void UpperArea::openTeamHistoryPlayerindexScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHistoryPlayerindexScreen(fromHistory);
}
void UpperArea::openTeamHistoryStaffindexScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHistoryStaffindexScreen(fromHistory);
}
void UpperArea::openTeamStaffScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamStaffScreen(fromHistory);
}
void UpperArea::openStaffFreeAgentsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openStaffFreeAgentsScreen(fromHistory);
}
void UpperArea::openGameSettingsScreenSlot(bool fromHistory, int page) {
  CloseSubButtons();
  emit openGameSettingsScreen(fromHistory, page);
}
void UpperArea::openScoutingScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openScoutingScreen(fromHistory);
}
void UpperArea::openActiveScoutingScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openActiveScoutingScreen(fromHistory);
}
void UpperArea::openTacticsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTacticScreen(fromHistory);
}
void UpperArea::openTacticTemplatesScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTacticTemplatesScreen(fromHistory);
}
void UpperArea::openTacticDepthChartsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTacticDepthChartsScreen(fromHistory);
}
void UpperArea::openHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openHomeScreen(fromHistory);
}
void UpperArea::openTeamHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHomeScreen(fromHistory);
}
void UpperArea::openLeagueHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHomeScreen(fromHistory);
}
void UpperArea::openBoxscoreScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openBoxscoreScreen(fromHistory);
}
void UpperArea::openManagerNewsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openManagerNewsScreen(fromHistory, -1);
}
void UpperArea::openManagerOptionsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openManagerOptionsScreen(fromHistory);
}
void UpperArea::openBoardConfidenceScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openBoardConfidenceScreen(fromHistory);
}
void UpperArea::openJobOffersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openJobOffersScreen(fromHistory);
}
void UpperArea::openWorldScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openWorldScreen(fromHistory);
}
void UpperArea::openGmLeaderboardsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openGmLeaderboardsScreen(fromHistory);
}
void UpperArea::openContractOfferScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openContractOfferScreen(fromHistory);
}
void UpperArea::openTradeOfferScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTradeOfferScreen(fromHistory);
}
void UpperArea::openFinanceScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openFinanceScreen(fromHistory);
}
void UpperArea::openTeamTransactionsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamTransactionsScreen(fromHistory);
}
void UpperArea::openTeamScheduleScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamScheduleScreen(fromHistory);
}
void UpperArea::openLinupScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLineupScreen(fromHistory);
}
void UpperArea::openTeamEditScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamEditScreen(fromHistory);
}
void UpperArea::openPossibleFreeAgentsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openPossibleFreeAgentsScreen(fromHistory);
}
void UpperArea::openUnsignedDrafteesScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openUnsignedDrafteesScreen(fromHistory);
}
void UpperArea::openProtectPlayersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openProtectPlayersScreen(fromHistory);
}
void UpperArea::openRemovePlayersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openRemovePlayersScreen(fromHistory);
}
void UpperArea::openDraftScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openDraftScreen(fromHistory);
}
void UpperArea::openDraftLogScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openDraftLogScreen(fromHistory);
}
void UpperArea::openNextSeasonScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openNextSeasonScreen(fromHistory);
}
void UpperArea::openLeagueInfoScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueInfoScreen(fromHistory);
}
void UpperArea::openLeagueEventsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueEventsScreen(fromHistory);
}
void UpperArea::openLeagueScheduleScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openScheduleScreen(fromHistory);
}
void UpperArea::openLeagueSettingsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueSettingsScreen(fromHistory);
}
void UpperArea::openSimScreenSlot() {
  CloseSubButtons();
  emit openSimScreen();
}
void UpperArea::openTransferCenterSreenSlot() {
  CloseSubButtons();
  emit openTransferCenterScreen(false, true);
}
void UpperArea::openSelectGmDialogSlot(bool required) {
  CloseSubButtons();
  emit openSelectGmDialog(required);
}
void UpperArea::openAddRemoveGmsDialogSlot() {
  CloseSubButtons();
  emit openAddRemoveGmsDialog();
}
void UpperArea::openCreateTeamFileDialogSlot() {
  CloseSubButtons();
  emit openCreateTeamFileDialog();
}
void UpperArea::openSaveAsDialogSlot() {
  CloseSubButtons();
  emit openSaveAsDialog();
}
void UpperArea::openSaveQuickstartDialogSlot() {
  CloseSubButtons();
  emit openSaveQuickstartDialog();
}
void UpperArea::openStartScreenFromGameSlot() {
  CloseSubButtons();
  emit openStartScreenFromGame();
}
