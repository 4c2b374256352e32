#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The signings of the current league's offseason. A titled page until its content is built.
class TransferSummaryScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTransferSummary;

  explicit TransferSummaryScreen(QWidget* parent);
  TransferSummaryScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TransferSummaryScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
