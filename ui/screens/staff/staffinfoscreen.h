#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The profile of the selected staff member. A titled page until its content is built.
class StaffInfoScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kStaffInfo;

  explicit StaffInfoScreen(QWidget* parent);
  StaffInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~StaffInfoScreen() override;

  void SaveToHistory() override;

 signals:
  void openPersonalEditScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openLeagueHomeScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
