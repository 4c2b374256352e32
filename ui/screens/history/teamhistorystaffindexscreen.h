#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// Every staff member who has worked for the selected team. A titled page until its content is built.
class TeamHistoryStaffindexScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryStaffindex;

  explicit TeamHistoryStaffindexScreen(QWidget* parent);
  TeamHistoryStaffindexScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryStaffindexScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openStaffInfoScreen(bool fromHistory);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
};
