#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The tactic template the selected team plays in each game situation. A titled page until its content is built.
class TacticDepthChartsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTacticDepthCharts;

  explicit TacticDepthChartsScreen(QWidget* parent);
  TacticDepthChartsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TacticDepthChartsScreen() override;

  void SaveToHistory() override;

 public slots:
  void updateScreen() override;
};
