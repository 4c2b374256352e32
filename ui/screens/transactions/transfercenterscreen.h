#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The offseason market of the current league: free agents, signings, offers. A titled page until its content is built.
class TransferCenterScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 53;

  TransferCenterScreen(QWidget* parent, bool refreshTables);
  TransferCenterScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TransferCenterScreen() override;

  void SaveToHistory() override;

  bool refreshTables = false;  // built by the day advance: the tables follow the simulation
  bool tablesOnly = false;     // the next refresh rebuilds the tables only; the screen manager sets it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTransferSummaryScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openOfferContractScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
  void UpdateTransferCenter(int league);
};
