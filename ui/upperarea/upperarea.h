#pragma once
#include <QWidget>

// The top bar above every in-game screen: menus, the back and next buttons and the day
// advance. Its menus and buttons come with their own issue; until then the slots the screen
// manager's shortcuts call do nothing.
class UpperArea : public QWidget {
  Q_OBJECT

 public:
  explicit UpperArea(QWidget* parent);

  bool IsBackEnabled() const { return backEnabled; }
  bool IsNextEnabled() const { return nextEnabled; }

  bool backEnabled = false;
  bool nextEnabled = false;

 signals:
  void openScheduleScreen(bool fromHistory);
  void openOfficeScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int item);
  void progressWorld(int days);

 public slots:
  void FinishTodaySlot();
  void BackSlot();
  void NextSlot();
  void openRosterScreenSlot(bool fromHistory, int team);
  void openLinupScreenSlot(bool fromHistory);
  void openTacticsScreenSlot(bool fromHistory);
  void openTeamScheduleScreenSlot(bool fromHistory);
  void openStandingsScreenSlot(bool fromHistory, int league);
  void openLeagueRosterScreenSlot(bool fromHistory, int page);
  void openLeagueStatsScreenSlot(bool fromHistory, int page);
  void openSearchScreenSlot(bool fromHistory, int kind);
  void UpdateUpperArea();
  void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);
  void ProgressWorld(int days);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
