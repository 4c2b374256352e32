#pragma once
#include <QFileInfo>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The world's tactic templates, one at a time. A titled page until its content is built.
class TacticTemplatesScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTacticTemplates;

  explicit TacticTemplatesScreen(QWidget* parent);
  TacticTemplatesScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TacticTemplatesScreen() override;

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
  void updateTacticTemplateMenu(ScreenId screenId, int value);
  void enableTacticTemplateMenu();
  void disableTacticTemplateMenu();

 public slots:
  void updateScreen() override;
  void SaveSettingsSlot();
  void ExportSettingsSlot();
  void SelectTemplateSlot(int index);
  void SaveAsSlot();
  void NewTacticTemplateSlot();
  void CopyTacticTemplate();
  void importTacticTemplateSlot(QFileInfo file);
};
