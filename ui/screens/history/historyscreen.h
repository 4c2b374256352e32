#pragma once
#include <QString>

#include "ui/shell/screenbase.h"

// The signals shared by the history screens that gather season by season and link to players
// and clubs: navigation, the progress bar, the label links, the team history pages and the top
// bar's information line.
class HistoryScreen : public ScreenBase {
  Q_OBJECT

 public:
  using ScreenBase::ScreenBase;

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
};
