#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/screens/history/historyleaderpanels.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class ComboBox;
class QLabel;

// The team named by a clicked row's hidden id column; -1 for no row, a title row (-1) or an id
// that names no team.
int ClickedHistoryTeam(const QTreeWidgetItem* item, int idColumn);

// One season of the current league: a row per team with its goal, penalty and special-teams
// figures and a totals row, the season's champion and its seven leader boxes, and a chooser of
// the recorded seasons.
class LeagueHistorySeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistorySeason;
  enum Column {
    kTeam,
    kAbbreviation,
    kGoals,
    kGoalsPerGame,
    kGoalsAgainst,
    kGoalsAgainstPerGame,
    kPenaltyMinutes,
    kPowerPlayGoals,
    kPowerPlayGoalsAgainst,
    kPowerPlayChances,
    kShortHandedGoals,
    kShortHandedGoalsAgainst,
    kTimesShortHanded,
    kPowerPlayPercent,
    kPenaltyKillPercent,
    kTeamId,
    kColumns
  };
  static constexpr int kTotals = kPenaltyKillPercent + 1;  // "_total" and one label per column 2..14

  LeagueHistorySeasonScreen(QWidget* parent, int season);
  // The saved state [league id, season]; the fill then shows the league at g_CurrentLeague.
  LeagueHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistorySeasonScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;         // the season shown; the screen manager reads it after a restore from history
  CLeague* league = nullptr;  // the shown league; null: an empty page
  BackgroundLabel* championBox = nullptr;
  QLabel* championIcon = nullptr;  // "ChampIconHistory": the skin's picture
  QLabel* champion = nullptr;      // "HistChamp", plain text
  HistoryLeaderPanels leaders;
  HistoryTable main;
  ComboBox* seasonCombo = nullptr;
  QLabel* totals[kTotals] = {};  // "_total", "_g", "_g_g", ... "_pk_perc"

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void updateYear(int season);

 public slots:
  void updateScreen() override;
  // The season of the chosen combo entry: updateYear, then a refill.
  void SelectYearSlot(int index);
  // A row's team (its hidden id) selected and its history of the shown season opened.
  void OpenTeamSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  void placeTotals();
  void fillSeasonCombo();
};
