#pragma once
#include <QVector>

#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class CTeam;
class ComboBox;

// The tactic template the selected team plays in each of twenty game situations: four stretches
// of a game (columns) by five score states (rows), stored as the team's gameplan. Only the
// manager's own team, his farm teams and, in commissioner mode of a several-manager world, any
// team show the choosers.
class TacticDepthChartsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTacticDepthCharts;

  explicit TacticDepthChartsScreen(QWidget* parent);
  TacticDepthChartsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TacticDepthChartsScreen() override;

  void SaveToHistory() override;

  int TeamIndex() const { return teamIndex; }
  // The chooser of entry 0..19 (5 x stretch + score state); null out of range.
  ComboBox* Chooser(int entry) const;

 public slots:
  void updateScreen() override;
  void SetDepthCharts(int);

 private:
  void setupUi();

  int teamIndex = -1;
  BackgroundLabel* panel = nullptr;
  QVector<ComboBox*> choosers;
};
