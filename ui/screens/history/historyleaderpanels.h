#pragma once
#include <QList>
#include <QSize>

#include "ui/widgets/panels/leaderslabels.h"

class BackgroundLabel;
class CLeague;
class CPlayer;
class QWidget;

// The goalies' minimum of games: 250 in a professional league (or none shown), 150 in a junior one.
quint16 HistoryGoalieMinimum(const CLeague* league);

// The seven all-time leader panels of the league and team history by season, beside the
// champions box: points, goals and assists in the first row, goals-against average, wins, save
// percentage and shutouts in the second.
struct HistoryLeaderPanels {
  static constexpr int kCount = 7;
  HistoryLeadersLabel* panels[kCount] = {};

  // The panels on `screen`, their player links reaching the screen's openLabelLink.
  template <class Screen>
  void Build(Screen* screen) {
    for (HistoryLeadersLabel*& panel : panels) {
      panel = new HistoryLeadersLabel(screen);
      QObject::connect(panel, &HistoryLeadersLabel::openLabelLink, screen, &Screen::openLabelLink);
    }
  }
  // The box, the panels and the table panel in the by-season grid.
  void LayOut(const QSize& size, QWidget* box, QWidget* tablePanel) const;
  // The skaters' panels without a minimum of games; the goals-against average and save
  // percentage of goalies with `goalieMinimum` games, wins and shutouts without.
  void Fill(QList<CPlayer*> skaters, QList<CPlayer*> goalies, quint16 goalieMinimum);
  // The same from a league's or a team's career lists (skaters 520, goalies 611; none without
  // the record), the goalies' minimum by the shown league's kind.
  template <class Record>
  void FillFrom(const Record* record, void (Record::*careerList)(QList<CPlayer*>&, int) const,
                const CLeague* shownLeague) {
    QList<CPlayer*> skaters, goalies;
    if (record) {
      (record->*careerList)(skaters, 520);
      (record->*careerList)(goalies, 611);
    }
    Fill(skaters, goalies, HistoryGoalieMinimum(shownLeague));
  }
};
