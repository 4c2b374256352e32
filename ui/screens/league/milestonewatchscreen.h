#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// Players of the current league nearing career milestones, by view. A titled page until its content is built.
class MilestoneWatchScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kMilestoneWatch;

  explicit MilestoneWatchScreen(QWidget* parent);
  MilestoneWatchScreen(const CHistoryEntry& entry, QWidget* parent);
  ~MilestoneWatchScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;  // the milestone view shown; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
