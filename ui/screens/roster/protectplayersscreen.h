#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The selected team's protection list before an expansion draft. A titled page until its content is built.
class ProtectPlayersScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kProtectPlayers;

  explicit ProtectPlayersScreen(QWidget* parent);
  ProtectPlayersScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ProtectPlayersScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void updateActionButton(ScreenId screenId);

 public slots:
  void updateScreen() override;
  void FinalizeProtection();
  void AskAssistant();
};
