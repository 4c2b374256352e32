#pragma once
#include "ui/shell/screenbase.h"

// The credits; BACK returns to the start screen. A titled page until its content is built.
class CreditsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kCredits;

  explicit CreditsScreen(QWidget* parent);
  ~CreditsScreen() override;

  void SaveToHistory() override;

 signals:
  void openStartScreen(bool atStartup);

 public slots:
  void updateScreen() override;
};
