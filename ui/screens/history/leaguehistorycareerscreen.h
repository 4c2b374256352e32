#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/screens/history/historyleaderpanels.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class QLabel;
struct LeagueHistoryRows;

// The current league's history season by season: a row per season with its champion, the
// per-game averages and the attendance, the three most frequent champions and the all-time
// leaders.
class LeagueHistoryCareerScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryCareer;
  enum Column {
    kYear,
    kName,
    kChampion,
    kGoals,
    kPowerPlayGoals,
    kShortHandedGoals,
    kPenaltyMinutes,
    kAttendance,
    kSeasonKey
  };

  explicit LeagueHistoryCareerScreen(QWidget* parent);
  // The saved state [league id]; the fill then shows the league at g_CurrentLeague.
  LeagueHistoryCareerScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryCareerScreen() override;

  void SaveToHistory() override;

  CLeague* league = nullptr;  // the shown league; null: an empty page
  BackgroundLabel* championsBox = nullptr;
  QLabel* teamPicture = nullptr;
  QLabel* champions[3] = {};
  QLabel* championTitles[3] = {};
  HistoryLeaderPanels leaders;
  HistoryTable main;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonScreen(bool fromHistory, int season);

 public slots:
  void updateScreen() override;
  // "Season#N" opens that season of the league, "Team#N" / "team#N" that team's history.
  void openLabelLinkSlot(const QString& link);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  void fillChampionsBox(const LeagueHistoryRows& history);
};
