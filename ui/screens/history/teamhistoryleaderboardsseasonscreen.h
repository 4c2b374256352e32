#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class QResizeEvent;

// The selected team's single-season leaders in one statistic: the hundred best regular seasons
// of its history entries, gathered season by season behind the progress bar.
class TeamHistoryLeaderboardsSeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryLeaderboardsSeason;

  TeamHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic);
  // From the history state [team id, statistic].
  TeamHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryLeaderboardsSeasonScreen() override;

  void SaveToHistory() override;

  qint32 statistic = 0;   // the statistic ranked
  CTeam* team = nullptr;  // the ranked team, taken from the selection at every fill

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();

  HistoryTable view;
};
