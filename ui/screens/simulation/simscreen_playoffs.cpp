// The playoff view of the simulation screen: which bracket is shown and what its boxes hold.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <algorithm>

#include "ui/screens/simulation/simscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/textformat.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Fills the playoff view once the refresh in simscreen_refresh.cpp has set the league and the
// manager's team. RefreshPlayoffView hides the ordinary panels, picks one tournament and hands it
// to the filler for its bracket layout. The fillers find their boxes by object name, so the names
// built here must match those given to the widgets. Rounds are coded backwards from the final, and
// a round's series arrive as one flat list with four numbers per series. A group stage adds a
// standings table, which is filled from the round-robin results.
constexpr int kFinal = 0;
constexpr int kSemifinals = 1;
constexpr int kQuarterfinals = 2;
constexpr int kRoundOf16 = 3;
constexpr int kGroupIdColumn = 17;

const QColor kManagerTeamColour(147, 15, 15);

// The wins are indexed the other way round from the round codes: the final, code 0, reads entry
// kRounds - 1, and each earlier round reads one entry lower. Zero wins needed means that the
// tournament has no such round.
bool Played(const CTournament* t, int round) { return t->winsNeeded[CTournament::kRounds - 1 - round] > 0; }

// The number is padded to two digits, so 7 gives "Highlights_line_07" and 16 gives
// "Highlights_line_16".
QString Line(const QString& stem, int n) { return QStringLiteral("%1%2").arg(stem).arg(n, 2, 10, QLatin1Char('0')); }

// Reads statTotals, whereas the helper of the same name in simscreen_refresh.cpp reads seasonLine;
// the two are not interchangeable.
int Count(const CTeam* team, int counter) { return team->statTotals.Counter(counter); }

}  // namespace

void SimScreen::RefreshPlayoffView(bool standings, CTournament* playoffs, CTournament* prePlayoffs,
                                   const CLeagueRules* rules) {
  // The hiding comes before the early return below, so the ordinary tables and panels disappear
  // even on a refresh without standings.
  for (Table* table : {standingsTable, standingsTable2, newsTable, goalsTable, assistsTable, pointsTable,
                       goalieWinsTable, savePctTable, gaaTable})
    table->hide();
  for (QWidget* panel :
       {goalsPanel, assistsPanel, pointsPanel, standingsPanel, newsPanel, goalieWinsPanel, savePctPanel, gaaPanel})
    panel->hide();

  // The order decides when several tournaments exist: running pre-playoffs come first, then
  // running playoffs, then an interleague tournament. Playoffs that are not running are the last
  // resort.
  CTournament* shown = nullptr;
  if (prePlayoffs && prePlayoffs->isRunning)
    shown = prePlayoffs;
  else if (playoffs && playoffs->isRunning)
    shown = playoffs;
  else if (CTournament* interleague = league->GetInterleagueTournament())
    shown = interleague;
  else
    shown = playoffs;
  // Without the standings flag neither the view nor the bracket boxes are touched.
  if (!standings || !shown) return;

  // The group stage is tested first, so it wins whatever the conference count. The split bracket
  // needs both calcPartMode 1 and exactly two conferences; every other combination gets the single
  // bracket.
  if (shown->hasGroupStage) {
    ShowView(View::Group);
    FillGroupBracket(shown);
    FillGroupStandings(shown, rules);
  } else if (shown->calcPartMode == 1 && league->CountConferences() == 2) {
    ShowView(View::TwoConferences);
    FillTwoConferenceBracket(shown);
  } else {
    ShowView(View::OneConference);
    FillOneConferenceBracket(shown);
  }
}

void SimScreen::FillGroupBracket(CTournament* t) {
  auto fill = [&](const QString& name, const QVector<int>& series, int k) {
    if (auto* box = groupBracketOverlay->findChild<PlayoffStandartLabel*>(name)) {
      // Series k starts at index 4 * k of the flat list, so the third series (k = 2) starts at 8.
      box->SetSeries(series, 4 * k, t, false, true);
      return box;
    }
    // Both returns of the lambda must have the same type for its return type to be deduced, hence
    // the cast instead of a plain nullptr.
    return static_cast<PlayoffStandartLabel*>(nullptr);
  };
  if (Played(t, kQuarterfinals)) {
    const QVector<int> s = t->GetRoundSeries(kQuarterfinals).toVector();
    fill(QStringLiteral("group_r3_game1"), s, 0);
    // Two first series without a second team: the winners of the group go straight through.
    const bool byes = s.value(2, 0) == -1 && s.value(6, 0) == -1;
    // Series 0 stays in the first box. With byes, series 1, 2 and 3 go to boxes 3, 4 and 2, which
    // puts the two byes in boxes 1 and 3; otherwise they go to boxes 2, 3 and 4.
    const QString order[3] = {byes ? QStringLiteral("group_r3_game3") : QStringLiteral("group_r3_game2"),
                              byes ? QStringLiteral("group_r3_game4") : QStringLiteral("group_r3_game3"),
                              byes ? QStringLiteral("group_r3_game2") : QStringLiteral("group_r3_game4")};
    for (int k = 1; k <= 3; ++k)
      if (PlayoffStandartLabel* box = fill(order[k - 1], s, k)) box->show();
  }
  if (Played(t, kSemifinals)) {
    const QVector<int> s = t->GetRoundSeries(kSemifinals).toVector();
    fill(QStringLiteral("group_r2_game1"), s, 0);
    fill(QStringLiteral("group_r2_game2"), s, 1);
  }
  if (Played(t, kFinal)) fill(QStringLiteral("group_r1_game1"), t->GetRoundSeries(kFinal).toVector(), 0);
}

void SimScreen::FillTwoConferenceBracket(CTournament* t) {
  // Each round lists both conferences' series; its second half goes to the first boxes.
  auto fillRound = [&](int round, const QString& stem, std::initializer_list<int> order) {
    if (!Played(t, round)) return;
    const QVector<int> s = t->GetRoundSeries(round).toVector();
    int game = 1;
    // Here k picks the series and game numbers the box. For the quarterfinals the order {2, 3, 0,
    // 1} puts series 2, at offset 8, into game1 and series 0 into game3. The box number rises even
    // when a box is not found, so the later ones keep their places.
    for (int k : order) {
      if (auto* box = twoConferenceBracketOverlay->findChild<PlayoffStandartLabel*>(stem.arg(game)))
        box->SetSeries(s, 4 * k, t, false, false);
      ++game;
    }
  };
  fillRound(kRoundOf16, QStringLiteral("2confs_r4_game%1"), {4, 5, 6, 7, 0, 1, 2, 3});
  fillRound(kQuarterfinals, QStringLiteral("2confs_r3_game%1"), {2, 3, 0, 1});
  fillRound(kSemifinals, QStringLiteral("2confs_r2_game%1"), {1, 0});
  fillRound(kFinal, QStringLiteral("2confs_r1_game%1"), {0});
}

void SimScreen::FillOneConferenceBracket(CTournament* t) {
  const QString stem = QStringLiteral("Highlights_line_");
  auto setLines = [&](int from, int to, bool visible) {
    for (int n = from; n <= to; ++n)
      if (auto* line = bracketOverlay->findChild<PlayoffLabel*>(Line(stem, n))) line->setVisible(visible);
  };
  // With fixPrevRound set and calcPartMode 0 all 28 connecting lines are hidden. Otherwise the
  // lines of played rounds are shown, two per series: 16 for eight series, 8 for four, 4 for two.
  if (t->fixPrevRound && t->calcPartMode == 0) {
    setLines(1, 28, false);
  } else {
    if (Played(t, kRoundOf16)) setLines(1, 16, true);
    if (Played(t, kQuarterfinals)) setLines(17, 24, true);
    if (Played(t, kSemifinals)) setLines(25, 28, true);
  }
  auto fillRound = [&](int round, const QString& boxStem, int series) {
    if (!Played(t, round)) return;
    const QVector<int> s = t->GetRoundSeries(round).toVector();
    // Series go to the boxes in list order, with series k in box k + 1, unlike in the
    // two-conference bracket.
    for (int k = 0; k < series; ++k)
      if (auto* box = bracketOverlay->findChild<PlayoffStandartLabel*>(boxStem.arg(k + 1)))
        box->SetSeries(s, 4 * k, t, true, true);
  };
  fillRound(kRoundOf16, QStringLiteral("r4_game%1"), 8);
  fillRound(kQuarterfinals, QStringLiteral("r3_game%1"), 4);
  fillRound(kSemifinals, QStringLiteral("r2_game%1"), 2);
  fillRound(kFinal, QStringLiteral("r1_game%1"), 1);
}

void SimScreen::FillGroupStandings(CTournament* t, const CLeagueRules* rules) {
  groupStandingsTable->hide();
  QList<CTeam*> teams;
  t->GetRoundRobinStandings(teams);
  // Places start at 1, so -1 matches no row and nothing is marked.
  const int marked = rules && rules->relegationTeams != 0 ? rules->relegationTeams : -1;
  // Rows are created only while the table is empty. Later refreshes rewrite the existing ones, and
  // the smaller of the two counts keeps both the team list and the table rows within range.
  const bool fresh = groupStandingsTable->topLevelItemCount() == 0;
  const int rows = fresh ? teams.size() : std::min(teams.size(), groupStandingsTable->topLevelItemCount());
  for (int i = 0; i < rows; ++i) {
    CTeam* team = teams.at(i);
    QTreeWidgetItem* item = fresh ? new TableItem(groupStandingsTable) : groupStandingsTable->topLevelItem(i);
    const int r = i + 1;
    const int wins = Count(team, kStatWins) + Count(team, kStatOvertimeWins) + Count(team, kStatShootoutWins);
    const int losses = Count(team, kStatLosses);
    const int otl = Count(team, kStatOvertimeLosses);
    const int sol = Count(team, kStatShootoutLosses);
    const int ties = Count(team, kStatTies);
    // Each shootout win counts as one more goal scored, which also enters the difference: 30 goals
    // and 2 shootout wins show as 32.
    const int goalsFor = Count(team, kStatGoalsFor) + Count(team, kStatShootoutWins);
    const int goalsAgainst = Count(team, kStatGoalsAgainst);
    // Home results: counters 29 .. 35 hold the seven results of home games in the order of 21 .. 27.
    const int homeWins = Count(team, kStatHomeWins) + Count(team, kStatHomeWins + 2) + Count(team, kStatHomeWins + 4);
    const int homeLosses = Count(team, kStatHomeWins + 1);
    // Offsets 3 and 5 are the overtime and shootout losses at home, which the record text takes as
    // one number.
    const int homeOtSo = Count(team, kStatHomeWins + 3) + Count(team, kStatHomeWins + 5);
    // Set for every row, not just the marked one, because a reused row may still be selected from
    // an earlier refresh.
    item->setSelected(r == marked);
    item->setData(0, Qt::DisplayRole, r);
    item->setIcon(1, QIcon(team->GetLogoPixmap()));
    item->setText(2, team->GetFullName(-1));
    item->setData(3, Qt::DisplayRole, wins + losses + otl + sol);
    item->setData(4, Qt::DisplayRole, wins);
    item->setData(5, Qt::DisplayRole, losses);
    item->setData(6, Qt::DisplayRole, otl);
    item->setData(7, Qt::DisplayRole, sol);
    item->setData(8, Qt::DisplayRole, int(Count(team, kStatPoints)));
    item->setData(9, Qt::DisplayRole, goalsFor);
    item->setData(10, Qt::DisplayRole, goalsAgainst);
    item->setData(11, Qt::DisplayRole, goalsFor - goalsAgainst);
    item->setText(12, ConvertHomeAwayRecordToString(league, quint16(homeWins), quint16(homeLosses), quint16(homeOtSo),
                                                    quint16(ties)));
    // Away wins and losses are the totals less the home ones: 20 wins with 12 at home leave 8. The
    // home counts must not exceed the totals, since a negative result would wrap in quint16.
    item->setText(13, ConvertHomeAwayRecordToString(league, quint16(wins - homeWins), quint16(losses - homeLosses),
                                                    quint16(otl + sol - homeOtSo), quint16(ties)));
    item->setText(14, ConvertRecordPairToString(Count(team, kStatShootoutWins), quint16(sol)));
    item->setText(15, team->GetStreakText());
    item->setData(kGroupIdColumn, Qt::DisplayRole, team->id);
    for (int c = 3; c < kGroupIdColumn; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    for (int c : {0, 2, 8}) {
      QFont font = item->font(c);
      font.setBold(true);
      item->setFont(c, font);
    }
    // Black is set explicitly because rows are reused: the manager's team may have moved to
    // another place since the last refresh.
    item->setForeground(2, managerTeam && team->id == managerTeam->id ? kManagerTeamColour : QColor("black"));
  }
  groupStandingsTable->show();
}
