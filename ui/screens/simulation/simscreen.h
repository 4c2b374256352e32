#pragma once
#include "ui/shell/screenbase.h"

// The page shown while days are simulated. A titled page until its content is built.
class SimScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 50;

  explicit SimScreen(QWidget* parent);
  ~SimScreen() override;

  void SaveToHistory() override;

  int animationUpdates = 0;  // updates that only advanced the animation
  int standingsUpdates = 0;  // updates after a finished day
  int otherUpdates = 0;      // every other update

 public slots:
  void updateScreen() override;
  // Counts one progress update of a multi-day advance.
  void UpdateSimScreen(bool refresh, bool animationOnly);
};
