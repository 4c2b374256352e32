#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The staff members without a post whom a team may hire. A titled page until its content is built.
class StaffFreeAgentsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kStaffFreeAgents;

  explicit StaffFreeAgentsScreen(QWidget* parent);
  StaffFreeAgentsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~StaffFreeAgentsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openQuestionDialog(int id);
  void openSignStaffDialog();
  void openStaffInfoScreen(bool fromHistory);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
