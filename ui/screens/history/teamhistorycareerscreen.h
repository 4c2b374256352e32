#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/screens/history/historyleaderpanels.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class CTeam;
class QLabel;

// The selected team's seasons: league, record, finish, attendance, playoffs and title, with
// their totals, the number of championships and the team's all-time leaders.
class TeamHistoryCareerScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryCareer;
  enum Column {
    kYear,
    kLeague,
    kGames,
    kWins,
    kLosses,
    kOtherLosses,
    kPoints,
    kFinish,
    kAttendance,
    kPlayoffs,
    kChampion,
    kSeasonKey,
    kEmpty
  };

  explicit TeamHistoryCareerScreen(QWidget* parent);
  // The saved state [league id, team id]; the fill then shows g_CurrentLeague and g_SelectedTeam.
  TeamHistoryCareerScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryCareerScreen() override;

  void SaveToHistory() override;

  CLeague* league = nullptr;  // the shown league
  CTeam* team = nullptr;      // the shown team; null: an empty page
  BackgroundLabel* championshipsBox = nullptr;
  QLabel* championCount = nullptr;  // "NumChamp"
  HistoryLeaderPanels leaders;
  HistoryTable main;
  QLabel* totalsBar = nullptr;  // "NumberLabel"
  // "_total", "_totalGP", "_totalW", "_totalL", "_totalOT", "_totalPTS", "_totalATT", "_totalPO",
  // "_totalCHAMP".
  static constexpr int kTotals = 9;
  QLabel* totals[kTotals] = {};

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
  // "Season#N" opens that season of the team.
  void openLabelLinkYearSlot(const QString& link);
  // "League#N" makes that league current and opens its history.
  void openLabelLinkLeagueSlot(const QString& link);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  void placeTotals();
};
