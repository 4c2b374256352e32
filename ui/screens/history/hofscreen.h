#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The hall of fame, by view. A titled page until its content is built.
class HofScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kHof;

  explicit HofScreen(QWidget* parent);
  HofScreen(const CHistoryEntry& entry, QWidget* parent);
  ~HofScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;  // the hall-of-fame view shown; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
