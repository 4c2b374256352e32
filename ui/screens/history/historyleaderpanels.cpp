/*
 * Places the seven leader panels in the history grid and fills them, the first three from the
 * skater list and the last four from the goalie list.
 */
#include "ui/screens/history/historyleaderpanels.h"

#include "ui/screens/history/historyframe.h"
#include "world/leagues/league.h"

namespace {
constexpr int kSkaterCodes[] = {521, 518, 519};
constexpr int kGoalieCodes[] = {613, 601, 606, 607};
}  // namespace

void HistoryLeaderPanels::LayOut(const QSize& size, QWidget* box, QWidget* tablePanel) const {
  LayOutHistoryGrid(size, {box, panels[0], panels[1], panels[2]}, {panels[3], panels[4], panels[5], panels[6]},
                    tablePanel);
}

void HistoryLeaderPanels::Fill(QList<CPlayer*> skaters, QList<CPlayer*> goalies, quint16 goalieMinimum) {
  for (int i = 0; i < 3; ++i) panels[i]->FillLeaders(kSkaterCodes[i], skaters, 0);
  for (int i = 0; i < 4; ++i) {
    const int code = kGoalieCodes[i];
    // Codes 613 and 606, in panels 3 and 5, take the minimum; 601 and 607 pass 0.
    panels[3 + i]->FillLeaders(code, goalies, code == 613 || code == 606 ? goalieMinimum : 0);
  }
}

quint16 HistoryGoalieMinimum(const CLeague* league) {
  return !league || league->juniorType == kProfessionalLeague ? 250 : 150;
}
