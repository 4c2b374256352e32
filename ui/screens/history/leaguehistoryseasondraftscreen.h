#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// One draft of one season of the current league. A titled page until its content is built.
class LeagueHistorySeasonDraftScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistorySeasonDraft;

  LeagueHistorySeasonDraftScreen(QWidget* parent, int season, int draft);
  LeagueHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistorySeasonDraftScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;  // the season shown; the screen manager reads it after a restore from history
  qint32 draft = -1;   // the draft of that season shown; -1 none chosen

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistorySeasonDraftScreen(bool fromHistory, int season);
  void updateYear(int season);

 public slots:
  void updateScreen() override;
};
