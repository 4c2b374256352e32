#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The lines, power-play and penalty-kill units and goalies of the selected team. A titled page until its content is
// built.
class LineupScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 7;

  explicit LineupScreen(QWidget* parent);
  LineupScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LineupScreen() override;

  void SaveToHistory() override;

  qint32 teamIndex = -1;  // the team shown; the screen manager sets it when another team is selected

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openRosterScreen(bool fromHistory, int mode);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateActionMenu(USHORT screenId, qint32 value);

 public slots:
  void updateScreen() override;
  void ClearLinesSlot();
  void AskAssistantSlot();
  void SetupOrgSlot();
};
