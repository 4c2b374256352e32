#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's history over all seasons. A titled page until its content is built.
class TeamHistoryCareerScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryCareer;

  explicit TeamHistoryCareerScreen(QWidget* parent);
  TeamHistoryCareerScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryCareerScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openLeagueHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);

 public slots:
  void updateScreen() override;
};
