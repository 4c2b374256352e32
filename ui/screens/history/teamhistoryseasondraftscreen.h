#pragma once
#include "ui/screens/history/seasondraftpage.h"
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class CTeam;

// The selected team's picks in its league's draft of one season, with what each player has done
// in the league since and the club he came from.
class TeamHistorySeasonDraftScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistorySeasonDraft;

  TeamHistorySeasonDraftScreen(QWidget* parent, int season);
  // The saved state [league id, season, team id, view]; the fill then shows g_SelectedTeam.
  TeamHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistorySeasonDraftScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;         // the season shown; the screen manager reads it after a restore from history
  int view = 0;               // 0 skater statistics, 1 goalie statistics
  CTeam* team = nullptr;      // the shown team; null: an empty page
  CLeague* league = nullptr;  // the league it played in that season
  SeasonDraftPage page;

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
  void SelectYearSlot(int index);
  void TableSetSlot(int index);
  // "Team#N" (a club of origin) selects that team and opens its season.
  void openLabelLinkSlot(const QString& link);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
};
