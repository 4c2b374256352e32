#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "ui/screens/history/historyframe.h"
#include "world/leagues/historyleaders.h"

class CPlayer;

// The ranked table of the career and single-season leader screens: rank, player link, flag, a
// games or season column and the statistic's value, ranked by column 0.

// Placement of the screen, the panel over it and the table inside; sorting on, no focus, no
// selection, 45-pixel flags.
void SetUpLeaderTable(QWidget* screen, const HistoryTable& table);
// The panel refitted to the screen after a resize; the table keeps its size.
void PlaceLeaderTable(QWidget* screen, const HistoryTable& table);

// The start of a fill: no rows, the nine columns with `columnTitle` (6) and `valueTitle` (8),
// no record lookups while sorting.
void BeginLeaderTable(Table* table, const QString& columnTitle, int columnWidth, const QString& valueTitle);
// A row: the rank, the player's career link (a label named "TableClick", returned for the
// screen to connect), his flag, and cells 6 and 8 in the display role.
QLabel* AddLeaderRow(Table* table, int rank, const CPlayer& player, const QVariant& column6, const QVariant& value);
// The end of a fill: the rows in rank order whatever column the user sorted by last.
void EndLeaderTable(Table* table);

// The whole fill of a career list (rank, player, career games, value) or a single-season list
// (rank, player, season, value), the link labels returned for the screen to connect. A code
// outside the leaderboard statistics gives an empty table; so do empty lists. A single-season
// entry whose player is not found gives no row.
QList<QLabel*> FillCareerLeaders(Table* table, int code, const QList<CPlayer*>& players);
QList<QLabel*> FillSeasonLeaders(Table* table, int code, const QList<SeasonLeader>& leaders);

// A career screen's fill for `scope` (a league or a team; none: an empty table), its links
// reaching the screen's openLabelLink.
template <class Screen, class Scope>
void FillCareerLeaderScreen(Screen* screen, Table* table, const Scope* scope) {
  const QList<CPlayer*> players = scope ? CollectCareerLeaders(*scope, screen->statistic) : QList<CPlayer*>();
  for (QLabel* link : FillCareerLeaders(table, screen->statistic, players))
    QObject::connect(link, &QLabel::linkActivated, screen, &Screen::openLabelLink);
}

// A single-season screen's fill for `scope` under the screen's entered `guard`: the table empty
// while the seasons are gathered behind the screen's progress signals, the event loop turning
// before each season. A screen closed meanwhile keeps its table empty; one deleted meanwhile is
// not touched again. Without a scope: an empty table and no progress.
template <class Screen, class Scope>
void FillSeasonLeaderScreen(Screen* screen, HistoryFillGuard& guard, Table* table, const Scope* scope) {
  table->clear();
  SeasonLeaders leaders;
  if (scope) {
    const QPointer<Screen> self(screen);
    const LeaderProgress progress{[screen](int steps) { emit screen->OpenProgressBar(steps); },
                                  [screen, &guard](int step) {
                                    emit screen->UpdateProgressBar(step, Screen::tr("Processing"));
                                    return guard.ProcessEvents();
                                  }};
    leaders = CollectSingleSeasonLeaders(*scope, screen->statistic, progress);
    if (!self) return;
    emit screen->CloseProgressBar();
    if (!leaders.complete) return;
  }
  for (QLabel* link : FillSeasonLeaders(table, screen->statistic, leaders.entries))
    QObject::connect(link, &QLabel::linkActivated, screen, &Screen::openLabelLink);
}
