#pragma once
#include <QWidget>

class QPushButton;

// The MANAGER popup under the top bar: three columns, BASICS, YOUR JOB and INFO + TOOLS, whose
// buttons lead to the human manager's own pages and to the management of human managers. Every
// button ends in a signal that the top bar relays; updateDialog fits the popup to the active
// manager and colours it with the selected team's colours.
class ManagerMenu : public QWidget {
  Q_OBJECT

 public:
  explicit ManagerMenu(QWidget* parent);

  QPushButton* managerOptionsButton = nullptr;
  QPushButton* ownerConfidenceButton = nullptr;  // with a team only
  QPushButton* availableJobsButton = nullptr;
  QPushButton* hallOfFameButton = nullptr;
  QPushButton* gmLeadersButton = nullptr;
  QPushButton* exploreWorldButton = nullptr;
  QPushButton* resignButton = nullptr;  // with a team only
  // The three below show only in a game of several human managers.
  QPushButton* selectGmButton = nullptr;
  QPushButton* manageGmsButton = nullptr;  // enabled for a commissioner only
  QPushButton* onlineLeagueButton = nullptr;

 signals:
  void openManagerOptionsScreen(bool fromHistory);
  void openBoardConfidenceScreen(bool fromHistory);
  void openJobOffersScreen(bool fromHistory);
  void openHofScreen(bool fromHistory, int view);
  void openGmLeaderboardsScreen(bool fromHistory);
  void openWorldScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openSelectGmDialog(bool required = false);
  void openAddRemoveGmsDialog();
  void openCreateTeamFileDialog();

 public slots:
  void createDialog();
  // Shows the job buttons for a manager with a team, enables "Manage Human GMs" for a
  // commissioner and takes the selected team's colours when team colours are on.
  void updateDialog();
  void ManagerOptionsSlot();
  void openOwnerConfidenceSlot();
  void openAvailableJobsSlot();
  void openHallOfFameSlot();
  void openGmLeadersSlot();
  void openExploreGameWorldSlot();
  void openResignSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;
};
