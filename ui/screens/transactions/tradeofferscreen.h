#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The trade or transfer offer on the selected offer record. A titled page until its content is built.
class TradeOfferScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 19;

  explicit TradeOfferScreen(QWidget* parent);
  TradeOfferScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TradeOfferScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openHomeScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void updateActionMenu(USHORT screenId, qint32 value);
  void enableOfferTrade(bool on);
  void enableFinalizeTrade(bool on);
  void enableForceTrade(bool on);

 public slots:
  void updateScreen() override;
  void OfferTradeSlot();
};
