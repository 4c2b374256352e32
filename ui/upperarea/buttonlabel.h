#pragma once
#include <QString>
#include <QWidget>
#include <climits>

#include "ui/shell/uitypes.h"

class QPushButton;

// The sub-button bar under the top bar: one flat button per sibling page of a screen group, the
// page on display drawn in the active style. The group id picks the buttons; the bar keeps no
// list of them and finds each again by its object name. The top bar creates one bar per screen
// switch and closes it at the next; the main window moves the active page with updateDialog.
class ButtonLabel : public QWidget {
  Q_OBJECT

 public:
  // Page code of a button that no page draws active ("League", the season bars' "Career").
  static constexpr int kNoPage = INT_MIN;

  // Builds the bar of `group`; an id that names no group gives a bar without buttons.
  explicit ButtonLabel(QWidget* parent, int group = -1);

  int GetGroup() const { return group; }
  bool IsRetired() const { return retired; }
  // The player bar's retired flag; on the player bar the retired rule follows at once.
  void SetRetired(bool retiredPlayer);

  // The style sheets as last prepared.
  const QString& NormalStyle() const { return normalStyle; }
  const QString& ActiveStyle() const { return activeStyle; }
  const QString& DisabledStyle() const { return disabledStyle; }

  // The button of that object name among the bar's descendants; null when the bar has none.
  QPushButton* FindButton(const QString& name) const;

  qint32 season = -1;    // the season the season pages show (groups 19 to 23)
  int activeIndex = -1;  // the page of the last updateDialog call

 public slots:
  // Stores the group, prepares the style sheets and creates the group's buttons; a second call
  // replaces the buttons of the first.
  void createDialog(int group);
  // Prepares the style sheets again and restyles the buttons for `page`; `retiredPlayer` says
  // which list the selected player is in (player bar).
  void updateDialog(int page = -1, bool retiredPlayer = false);
  void updateYear(int value) { season = value; }

  // Button slots (buttonlabel_slots.cpp): each emits the signal of its page; a click passes no
  // arguments, so the parameters take their defaults.
  void openActiveRosterSlot();
  void openContractMaxSlot();
  void openProtectedListSlot();
  void openInjuryListSlot();
  void openWaiverSlot();
  void openTradeBlockSlot();
  void openShortListSlot();
  void openReserveListSlot();
  void openStandingsDivisionSlot();
  void openStandingsConfernceSlot();
  void openStandingsLeagueSlot();
  void openStandingsPlayoffsSlot();
  void openStandingsPrePlayoffsSlot();
  void openStandingsRelegationSlot();
  void openStandingsTournamentSlot();
  void openStandingsRelegationUpSlot();
  void openStandingsPreRelegationUpSlot();
  void openSkaterLeaderSlot();
  void openTeamStatsSlot();
  void openPlayerStatsSlot();
  void openGoalieLeaderSlot();
  void openTeamAttendanceSlot();
  void openTransferCenterSlot();
  void openTransferSummarySlot();
  void openSalaryObligationsSlot();
  void openSalaryObligationsCapHitSlot();
  void openSearchPlayerSlot();
  void openSearchStaffSlot();
  void openLeagueRosterFasSlot();
  void openLeagueRosterPossibleFasSlot();
  void openLeagueRosterTradingBlockSlot();
  void openLeagueRosterWaiverSlot();
  void openLeagueRosterRfaSlot();
  void openLeagueRosterInjuryListSlot();
  void openMilestoneWatchSkaterSlot();
  void openMilestoneWatchGoalieSlot();
  void openLeagueEditInfoSlot();
  void openLeagueEditRulesSlot();
  void openHofSkaterSlot();
  void openHofGoalieSlot();
  void openGameSettingsSlot();
  void openGameSettingsFacegenSlot();
  void openPlayerInfoSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerRatingsSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerScoutingSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerContractSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerSeasonStatsSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerCareerStatsSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerHistorySlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerGameByGameSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openPlayerEditBioSlot(bool fromHistory = false, bool retiredPlayer = false);
  void openStaffInfoSlot(bool fromHistory = false);
  void openStaffEditSlot(bool fromHistory = false);
  void openLeagueHistoryCareerSlot(bool unused = false);
  void openLeagueHistoryPlayerindexSlot(bool unused = false);
  void openLeagueHistoryStaffindexSlot(bool unused = false);
  void openLeagueHistoryAwardsSlot(bool unused = false);
  void openLeagueHistoryLeaderboardsSlot(bool unused = false);
  void openLeagueHistorySeasonSlot(bool unused = false);
  void openLeagueHistorySeasonStandingsSlot(bool unused = false);
  void openLeagueHistorySeasonDraftSlot(bool unused = false);
  void openTeamHistorySeasonSlot(bool unused = false);
  void openTeamHistorySeasonDraftSlot(bool unused = false);
  void openTeamHistoryCareerSlot(bool unused = false);
  void openTeamHistoryPlayerindexSlot(bool unused = false);
  void openTeamHistoryStaffindexSlot(bool unused = false);
  void openTeamHistoryLeaderboardsSlot(bool unused = false);
  void openTeamStaffScreenSlot();
  void openStaffFreeAgentsScreenSlot();
  void openTeamScoutingScreenSlot();
  void openActiveScoutingScreenSlot();
  void openTacticsScreenSlot();
  void openTacticDepthChartsScreenSlot();
  void openTacticTemplatesScreenSlot();

 signals:
  // The pages the buttons ask for. The first bool is the from-history flag.
  void openRosterScreen(bool fromHistory, int list = -1);
  void openStandingsScreen(bool fromHistory, int view = -1);
  void openLeagueStatsScreen(bool fromHistory, int view = -1);
  void openTransferCenterScreen(bool fromHistory, bool startSim = false);
  void openTransferSummaryScreen(bool fromHistory);
  void openSalaryObligationsScreen(bool fromHistory, bool salaryView = false);
  void openSearchScreen(bool fromHistory, USHORT kind = 0);
  void openLeagueRosterScreen(bool fromHistory, int list = -1);
  void openMilestoneWatchScreen(bool fromHistory, int view = -1);
  void openLeagueEditScreen(bool fromHistory, int page = -1);
  void openHofScreen(bool fromHistory, int view = -1);
  void openGameSettingsScreen(bool fromHistory, int page = -1);
  void openPlayerInfoScreen(bool fromHistory, bool retired = false, int page = -1);
  void openPlayerEditScreen(bool fromHistory, bool retired = false, int page = -1);
  void openStaffInfoScreen(bool fromHistory);
  void openPersonalEditScreen(bool fromHistory);
  void openLeagueHistoryCareerScreen(bool fromHistory);
  void openLeagueHistoryPlayerindexScreen(bool fromHistory);
  void openLeagueHistoryStaffindexScreen(bool fromHistory);
  void openLeagueHistoryAwardsScreen(bool fromHistory);
  void openLeagueHistoryLeaderboardsScreen(bool fromHistory);
  void openLeagueHistorySeasonScreen(bool fromHistory, int season = -1);
  void openLeagueHistorySeasonStandingsScreen(bool fromHistory, int season = -1);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory, int season = -1, int draft = -1);
  void openTeamHistorySeasonScreen(bool fromHistory, int season = -1);
  void openTeamHistorySeasonDraftScreen(bool fromHistory, int season = -1);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistoryPlayerindexScreen(bool fromHistory);
  void openTeamHistoryStaffindexScreen(bool fromHistory);
  void openTeamHistoryLeaderboardsScreen(bool fromHistory);
  void openTeamStaffScreen(bool fromHistory);
  void openStaffFreeAgentsScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openActiveScoutingScreen(bool fromHistory);
  void openTacticScreen(bool fromHistory);
  void openTacticDepthChartsScreen(bool fromHistory);
  void openTacticTemplatesScreen(bool fromHistory);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Algorithms of the style sheets: team colours where the group and the settings ask for them.
  void PrepareStyles(bool updating, bool retiredPlayer);
  // Active for the button's page code, else normal; a button that keeps the disabled look and
  // is disabled then gets the disabled sheet.
  void StyleByPage(QPushButton* button, int code, bool keepsDisabledLook, int page) const;
  void UpdateStandings(int page);
  void ApplyRetiredRule();

  bool retired = false;
  int group = -1;
  QString normalStyle;
  QString activeStyle;
  QString disabledStyle;
};
