#pragma once
#include <QColor>

#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The editor of the selected team's names, colours and facts. A titled page until its content is built.
class TeamEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamEdit;

  explicit TeamEditScreen(QWidget* parent);
  TeamEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamEditScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openColorPicker(QColor colour);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void colorSelected(QColor colour);
};
