#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The editor of the selected staff member's record. A titled page until its content is built.
class PersonalEditScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPersonalEdit;

  explicit PersonalEditScreen(QWidget* parent);
  PersonalEditScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PersonalEditScreen() override;

  void SaveToHistory() override;

 signals:
  void openLabelLink(QString link);
  void openRosterScreen(bool fromHistory, int mode);
  void openStaffInfoScreen(bool fromHistory);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
