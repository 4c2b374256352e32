#pragma once
#include "ui/screens/player/playerpages.h"

class CHistoryEntry;
class QAction;

// The full-window profile of the player at g_SelectedPlayer (from the retired list with
// `retired`) on one of eight pages: 0 profile, 1 ratings, 2 scouting report, 3 contract,
// 4 season statistics, 5 career statistics, 6 history, 7 game log. The widgets are built once;
// every update reads the player afresh, shows the boxes of its page and fills them.
class PlayerInfoScreen : public PlayerPagesScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPlayerInfo;
  PlayerInfoScreen(QWidget* parent, bool retired, int page);
  // Rebuilds a visit: the entry's player becomes the selected player before the build.
  PlayerInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PlayerInfoScreen() override;

  void SaveToHistory() override;
  // Back or next onto this open profile: the entry's six values, its player selected, an update.
  void ApplyHistoryEntry(const CHistoryEntry& entry);

 signals:
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory = false);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openDoneDialog(int id);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openRosterLimitDialog(int code, int team);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode = -1,
                           bool retired = false);
  void updateActionMenu(ScreenId screenId, qint32 value = -1);
  void openTeamHistoryCareerScreen(bool fromHistory = false);
  void updateSubBackAndForth(bool on);
  void updatePictureMenu(ScreenId screenId, int value = -1);
  void openPlayerSeasonstatsScreen(bool fromHistory, bool retired = false);
  void openPlayerCareerstatsScreen(bool fromHistory, bool retired = false);
  void openPlayerScoutingScreen(bool fromHistory, bool retired = false);
  void openPlayerContractScreen(bool fromHistory, bool retired = false);
  void openPlayerRatingsScreen(bool fromHistory = false, bool retired = false);
  void openPlayerHistoryScreen(bool fromHistory, bool retired = false);
  void openPlayerEditScreen(bool fromHistory = false);

 public slots:
  void updateScreen() override;

  // The actions are the top bar's.
  void load_next_player();
  void load_prev_player();
  void openPlayerSeasonstatsSlot();
  void openPlayerCareerstatsSlot();
  void openPlayerScoutingSlot();
  void openPlayerContractSlot();
  void openPlayerRatingsSlot();
  void openPlayerHistorySlot();
  void openPlayerEditSlot();
  void openWaiverPickSlot();
  void setScout(QAction* action);
  void setPosition(QAction* action);
  void openActionMenu();
  void openSetPositionMenu();
  void openTradeOfferSlot();
  void openTransferSlot();
  void openScoutingSlot();
  void setRole(QAction* action);
  void setAction(QAction* action);
  void addToShortListSlot();
  void removeFromShortListSlot();
  void moveToTeam(USHORT team);
  void moveToActiveRoster();
  void LentPlayer();
};
