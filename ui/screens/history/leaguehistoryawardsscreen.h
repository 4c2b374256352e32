#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class ComboBox;
struct AwardCell;

// The current league's award winners, season by season: one group of awards (skaters, goalies,
// the rest) a view, a row per season with a winner and a column per award, each winner a link
// to his profile with his figures of that season.
class LeagueHistoryAwardsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryAwards;

  explicit LeagueHistoryAwardsScreen(QWidget* parent);
  // The saved state [league id, view]; the fill then shows the league at g_CurrentLeague.
  LeagueHistoryAwardsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryAwardsScreen() override;

  void SaveToHistory() override;

  CLeague* league = nullptr;  // the shown league; null: an empty page
  int view = 0;               // 0 skater, 1 goalie, 2 misc awards
  HistoryTable main;
  ComboBox* groupBox = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openStaffInfoScreen(bool fromHistory);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void placeChildren();
  QString cellText(const AwardCell& cell) const;
};
