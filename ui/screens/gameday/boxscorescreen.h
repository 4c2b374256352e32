#pragma once
#include <QPointer>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;
class QScrollArea;
class ScrollBoxLabel;

// The box score of one played game of any league or tournament, in a scroll area; its game and
// scroll position go into the history.
class BoxscoreScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kBoxscore;

  explicit BoxscoreScreen(QWidget* parent);
  BoxscoreScreen(const CHistoryEntry& entry, QWidget* parent);
  ~BoxscoreScreen() override;

  void SaveToHistory() override;

  int leagueIndex = 0;
  QPointer<ScrollBoxLabel> boxScore;
  QPointer<QScrollArea> scrollArea;
  int gameIndex = -1;
  int tournamentIndex = -1;
  int areaHeight = 0;
  int scrollValue = 0;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  // Never emitted by the screen itself; the shell keeps it connected.
  void setAreaHeight(USHORT upperAreaHeight);
  void openLabelLink(QString link);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
  // Rebuilds the box score; with reloadForManager the game is the selected one of the league of
  // the active manager's club (nothing changes without such a club).
  void updateBoxscoreScreen(bool reloadForManager = false);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetUp();
};
