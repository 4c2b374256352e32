#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The leagues and nations of the world. A titled page until its content is built.
class WorldScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kWorld;

  explicit WorldScreen(QWidget* parent);
  // The entry is not read: the screen keeps no state between visits.
  WorldScreen(const CHistoryEntry& entry, QWidget* parent);
  ~WorldScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();

 public slots:
  void updateScreen() override;
};
