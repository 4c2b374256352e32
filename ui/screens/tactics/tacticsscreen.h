#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's tactics and zone assignments. A titled page until its content is built.
class TacticsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 2;

  explicit TacticsScreen(QWidget* parent);
  TacticsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TacticsScreen() override;

  void SaveToHistory() override;

 signals:
  void OpenPlayerPopup(int player, bool retired);
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void enableTacticTemplateMenu();
  void disableTacticTemplateMenu();

 public slots:
  void updateScreen() override;
  void SelectTemplateSlot(int index);
};
