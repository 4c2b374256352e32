#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class ComboBox;
class QLabel;

// The current league's standings of one season, by division, by conference or as one table: the
// running season from the live records, a past one from the teams' records of it with the
// champion marked " (C)" and the other playoff teams " (P)".
class LeagueHistorySeasonStandingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistorySeasonStandings;
  enum Column {
    kPlace,
    kLogo,
    kTeam,
    kGames,
    kWins,
    kLosses,
    kSixth,  // "T" or "OT/L"
    kPoints,
    kGoalsFor,
    kGoalsAgainst,
    kDiff,
    kTeamId,  // hidden; -1 on a group's title row
    kColumns
  };
  enum ViewKind { kDivisionView = 0, kConferenceView = 1, kLeagueView = 2 };

  LeagueHistorySeasonStandingsScreen(QWidget* parent, int season);
  // The saved state [league id, season, view kind]; the fill then shows the league at g_CurrentLeague.
  LeagueHistorySeasonStandingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistorySeasonStandingsScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;  // the season shown; the screen manager reads it after a restore from history
  int viewKind = kDivisionView;
  CLeague* league = nullptr;  // the shown league; null: an empty page
  HistoryTable main;
  ComboBox* viewCombo = nullptr;
  QLabel* legend = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);

 public slots:
  void updateScreen() override;
  // The view of the chosen combo entry, then a refill.
  void TableContentSlot(int index);
  // A team row's team (its hidden id) selected and its history of the shown season opened; a
  // title row does nothing.
  void OpenTeamSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
};
