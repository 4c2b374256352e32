#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The selected team's players, by list mode. A titled page until its content is built.
class RosterScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 0;

  RosterScreen(QWidget* parent, int listMode);
  RosterScreen(const CHistoryEntry& entry, QWidget* parent);
  ~RosterScreen() override;

  void SaveToHistory() override;

  qint32 listMode = 0;    // the player list shown; the screen manager reads and writes it
  qint32 teamIndex = -1;  // the team shown; the screen manager sets it when another team is selected

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openLineupScreen(bool fromHistory);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateActionMenu(USHORT screenId, qint32 value);
  void openOfferContractScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
