#pragma once
#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QSize>

#include "ui/screens/history/historyframe.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/recordholders.h"

// The board table of the leaderboard overviews (league and team): per board the single-season
// record (holder, flag, value, season), the board's two links and the career record (value,
// flag, holder). The screens declare the signals and slots the template functions name.

// The group of a view: 0 the skater boards, 1 the goalie boards.
LeaderboardGroup LeaderboardsOverviewGroup(int view);
// The statistic code of board `board` of the view; -1 when the view has no such board.
int LeaderboardsOverviewCode(int view, int board);

struct LeaderboardsOverview {
  HistoryTable table;
  ComboBox* content = nullptr;  // "Skaters", "Goalies"
};

// The panel, the table "NoHover" and the content combo on `screen`, unfilled.
LeaderboardsOverview BuildLeaderboardsOverviewWidgets(QWidget* screen);
// The panel over the screen's size (the table and the combo keep their place).
void PlaceLeaderboardsOverview(const LeaderboardsOverview& overview, const QSize& size);
// The table emptied and given the view's columns; the player browse list emptied.
void ClearLeaderboardsOverview(const LeaderboardsOverview& overview, int view);

struct LeaderboardsOverviewLinks {
  QList<QLabel*> players;  // player career links, for BaseScreen
  QList<QLabel*> boards;   // "Season#k" and "Career#k", for the screen's link slot
};
// One row per board; the labels' links are the caller's to connect.
LeaderboardsOverviewLinks FillLeaderboardsOverview(const LeaderboardsOverview& overview, const RecordHolders& holders);

template <class Screen>
LeaderboardsOverview BuildLeaderboardsOverview(Screen* screen) {
  LeaderboardsOverview overview = BuildLeaderboardsOverviewWidgets(screen);
  QObject::connect(overview.table.table, &Table::BackSlotClicked, screen, &Screen::BackSlotClicked);
  QObject::connect(overview.table.table, &Table::NextSlotClicked, screen, &Screen::NextSlotClicked);
  QObject::connect(overview.content, qOverload<int>(&QComboBox::activated), screen, &Screen::TableContentSlot);
  return overview;
}

// The fill of the screen's view (View()) for the scope: the progress bar opened with a step
// per recorded season (a league's running season is one step more), the event loop run at each
// step, the bar closed, and the rows. A view chosen during the fill (its own fill was dropped)
// is filled next, up to a few times. Without a record the table stays empty. Returns at once
// when the screen is closed or deleted during a step.
template <class Screen>
void RunLeaderboardsOverview(Screen* screen, HistoryFillGuard& guard, const LeaderboardsOverview& overview,
                             const RecordHolderScope& scope) {
  constexpr int kRounds = 3;
  const QPointer<Screen> alive(screen);
  const QString processing = QCoreApplication::translate("LeaderboardsOverview", "Processing");
  for (int round = 0; round < kRounds; ++round) {
    const int view = screen->View();
    ClearLeaderboardsOverview(overview, view);
    if (!scope.league && !scope.team) return;
    const int seasons = RecordHolderSeasons(scope).size();
    emit screen->OpenProgressBar(scope.team ? seasons : seasons - 1);
    const RecordHolders holders = FindRecordHolders(scope, LeaderboardsOverviewGroup(view), [&](int step) {
      emit screen->UpdateProgressBar(step, processing);
      return guard.ProcessEvents();
    });
    if (!alive) return;
    emit screen->CloseProgressBar();
    if (!holders.complete) return;
    const LeaderboardsOverviewLinks links = FillLeaderboardsOverview(overview, holders);
    for (QLabel* label : links.players) QObject::connect(label, &QLabel::linkActivated, screen, &Screen::openLabelLink);
    for (QLabel* label : links.boards)
      QObject::connect(label, &QLabel::linkActivated, screen, &Screen::openLabelLinkSlot);
    if (screen->View() == view) return;
  }
}

// The board link's request: "Career#k" the career leaders, "Season#k" the single-season
// leaders, of board k of the view; anything else nothing. Returns the code asked for, or -1.
template <class Screen>
int OpenLeaderboardsOverviewLink(const QString& link, int view, Screen* screen, void (Screen::*career)(bool, int),
                                 void (Screen::*season)(bool, int)) {
  int code = LeaderboardsOverviewCode(view, HistoryLinkNumber(link, QStringLiteral("Career")));
  if (code >= 0) {
    emit(screen->*career)(false, code);
    return code;
  }
  code = LeaderboardsOverviewCode(view, HistoryLinkNumber(link, QStringLiteral("Season")));
  if (code >= 0) emit(screen->*season)(false, code);
  return code;
}
