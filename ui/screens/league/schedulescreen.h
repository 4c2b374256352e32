/*
 * Declares a page whose widgets are made once, except for the strip, which each refresh replaces;
 * a pointer to the strip must not be kept across updateScreen. The day shown is not a member, so
 * it outlives the screen.
 */
#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class QPushButton;
class QScrollArea;
class ScrollLabel;

// The current league's games of one day (g_ScheduleShownDate) as a strip of game boxes, with
// buttons that step the day by a day, a week or a month.
class ScheduleScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSchedule;

  explicit ScheduleScreen(QWidget* parent);
  // Falls back to the world's date if the entry holds no valid day.
  ScheduleScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ScheduleScreen() override;

  void SaveToHistory() override;

  quint16 leagueIndex = 0;
  // Looked up again from leagueIndex at each refresh.
  CLeague* league = nullptr;
  QLabel* dateCaption = nullptr;  // "title_label_no_bg_white"
  QLabel* background = nullptr;   // "no_bg"
  QScrollArea* scrollArea = nullptr;
  ScrollLabel* strip = nullptr;  // the scroll area's widget
  // Capped at 65535 to fit the type.
  quint16 gamesOfDay = 0;
  // Set once from the content area's height; it limits the scroll area and gives the strip its
  // minimum height.
  int areaHeight = 0;

 signals:
  // The report, game, preview and message signals pass on those of the current strip.
  void openReportScreen(bool fromHistory);
  void openGameScreen();
  void openGamePreviewScreen();
  void openDraftScreen(bool fromHistory);
  void openHelpPage(int page);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void nextDaySlot();
  void prevDaySlot();
  void nextWeekSlot();
  void prevWeekSlot();
  void nextMonthSlot();
  void prevMonthSlot();
  void updateScreen() override;
  void openLeagueInfoSlot();
  void openLeagueStandingsSlot();
  void openLeagueDraftSlot();
  void openLeagueRosterSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void MoveDay(const QDate& day);
  void PlaceScrollArea();
};
