#pragma once
#include "ui/screens/history/seasondraftpage.h"
#include "ui/shell/screenbase.h"

class CDraft;
class CHistoryEntry;
class CLeague;

// The picks of one season's draft of the current league: round, overall pick, the player and
// what he has done in the league since, the drafting team and the club he came from.
class LeagueHistorySeasonDraftScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistorySeasonDraft;
  static constexpr int kFirstSeason = 1947;

  // The draft at index `draft` shows at the first fill; later fills show the league's first draft.
  LeagueHistorySeasonDraftScreen(QWidget* parent, int season, int draft);
  // The saved state [league id, season, view, draft id].
  LeagueHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistorySeasonDraftScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;         // the season shown; the screen manager reads it after a restore from history
  qint32 draft = -1;          // the draft shown; -1 none
  int view = 0;               // 0 skater statistics, 1 goalie statistics
  CLeague* league = nullptr;  // the shown league; null: an empty page
  bool firstFill = true;
  SeasonDraftPage page;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistorySeasonDraftScreen(bool fromHistory, int season);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void updateYear(int season);

 public slots:
  void updateScreen() override;
  void SelectYearSlot(int index);
  void TableSetSlot(int index);
  // "Team#N" selects that team and opens its draft of the shown season.
  void openLabelLinkSlot(const QString& link);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
};
