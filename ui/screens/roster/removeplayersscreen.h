#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The players a team must let go to meet the roster limits. A titled page until its content is built.
class RemovePlayersScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kRemovePlayers;

  explicit RemovePlayersScreen(QWidget* parent);
  RemovePlayersScreen(const CHistoryEntry& entry, QWidget* parent);
  ~RemovePlayersScreen() override;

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
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
