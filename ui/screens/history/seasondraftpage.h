#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "ui/screens/history/historyframe.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/seasondraft.h"

class QLabel;

// The one panel of the league's and the team's season draft pages: the pick table with a season
// and a view chooser above it. The league's table names the drafting team, the team's does not.
struct SeasonDraftPage {
  enum Column { kRound, kOverall, kPosition, kName, kNation, kGames, kFirstStat, kTeam = 11 };

  HistoryTable main;
  ComboBox* seasonBox = nullptr;
  ComboBox* viewBox = nullptr;
  bool teamColumn = true;

  // The widgets on `screen`; a season choice goes to its SelectYearSlot, a view choice to its
  // TableSetSlot.
  template <class Screen>
  void Build(Screen* screen, bool withTeamColumn) {
    teamColumn = withTeamColumn;
    main = AddHistoryTable(screen);
    BuildChoosers();
    QObject::connect(seasonBox, qOverload<int>(&QComboBox::activated), screen, &Screen::SelectYearSlot);
    QObject::connect(viewBox, qOverload<int>(&QComboBox::activated), screen, &Screen::TableSetSlot);
  }
  void Place(const QSize& screenSize);
  // The seasons as "%1/%2" items in text order, on `season` (else the first); the season shown,
  // `season` when there is none.
  int FillSeasons(QList<int> seasons, int season);
  // The column titles and widths of the view (0 skaters, 1 goalies), the draft's name upper-cased
  // over the names.
  void SetColumns(int view, const QString& draftName);
  int FromColumn() const { return teamColumn ? kTeam + 1 : kTeam; }
  // One row per pick with what the player has done since in the league's regular seasons; each
  // player link and each club link (drafting team, club of origin) is handed to its hook.
  void FillRows(const QList<SeasonDraftPick>& picks, int view, const CLeague* league,
                const std::function<void(QLabel*)>& playerLink, const std::function<void(QLabel*)>& clubLink);

 private:
  void BuildChoosers();
};

// The club link of a draft row: "Team#" and the club's id with its current full name; empty for
// an index that names no team.
QString SeasonDraftClubLink(int team);
