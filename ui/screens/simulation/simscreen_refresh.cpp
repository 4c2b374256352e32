// The refresh of the simulation screen: the animation, the leaders, the standings and the news.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <algorithm>
#include <limits>

#include "ui/screens/simulation/simscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/helper/helper.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/textformat.h"
#include "world/records/database/newsstore.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Drives each refresh of the simulation screen and fills its ordinary panels. UpdateSimScreen
// steps the animation on every call and stops there for an animation-only one; otherwise it looks
// up the league and the manager's team again and chooses between the playoff view and the panels.
// The fill methods use the league pointer unchecked, so they must run after that lookup. Leaders
// and standings are refilled only when standings are asked for, while the news is refilled
// whenever the panels are shown. Table rows are mostly reused between refreshes, so each fill
// rewrites whatever an earlier one may have left.
constexpr int kLeaderRows = 7;
constexpr int kNewsRows = 10;
// Column 5 is free in both leader layouts, as the wide one fills columns 0 to 4 and the narrow one
// 0 to 3.
constexpr int kLeaderIdColumn = 5;
// Shared by both standings layouts: league rows fill columns 0 to 9 and conference rows 0 to 7.
constexpr int kStandingsIdColumn = 10;

enum LeaderValue { kGoals, kAssists, kPoints, kGoalieWins, kSavePct, kGaa };

const QColor kManagerTeamColour(147, 15, 15);

// Teams of a bracket whose first round has the code given: 2, 4, 8 or 16.
int BracketSize(const CTournament* t) {
  const int round = t->startRound;
  // Codes outside 0 to 2 are clamped, so a negative one counts as a final and anything above 2 as
  // a round of 16.
  return round <= 0 ? 2 : round == 1 ? 4 : round == 2 ? 8 : 16;
}

int Count(const CTeam* team, int counter) { return team->seasonLine.Counter(counter); }

int AllWins(const CTeam* team) {
  return Count(team, kStatWins) + Count(team, kStatOvertimeWins) + Count(team, kStatShootoutWins);
}

int GamesPlayed(const CTeam* team) {
  int games = 0;
  // Each game ends in one of the results counted from kStatWins to kStatTies, so their sum is the
  // number of games. This relies on those counters being contiguous with nothing else between
  // them.
  for (int c = kStatWins; c <= kStatTies; ++c) games += Count(team, c);
  return games;
}

// The overtime-and-tie column by the league's rules.
int TiesValue(const CTeam* team, const CLeagueRules* rules) {
  // With 4 overtime losses, 3 ties and 1 shootout loss, the column shows 3 when there is no
  // overtime or when draws stand and an overtime loss earns nothing. It shows 7 when draws stand
  // and an overtime loss earns points, and 5 otherwise or without rules.
  const int ties = Count(team, kStatTies);
  const int otl = Count(team, kStatOvertimeLosses);
  if (!rules) return otl + Count(team, kStatShootoutLosses);
  if (rules->overtimeLength == 0 || (rules->overtimeDraw && rules->pointsLossOvertime == 0)) return ties;
  if (rules->pointsLossOvertime > 0 && rules->overtimeDraw) return otl + ties;
  return otl + Count(team, kStatShootoutLosses);
}

QString LastValue(const CTeam* team, const CLeagueRules* rules) {
  if (rules && rules->RanksByWinPercentage()) return ConvertPctToString(team->GetWinPercentage());
  return QString::number(Count(team, kStatPoints));
}

void SetBold(QTreeWidgetItem* item, int column) {
  QFont font = item->font(column);
  font.setBold(true);
  item->setFont(column, font);
}

// The cell holds an int rather than text, which QTreeWidgetItem's own comparison orders by value,
// so 9 sorts before 10.
void SetNumber(QTreeWidgetItem* item, int column, int value) { item->setData(column, Qt::DisplayRole, value); }

QString LeaderValueText(const CPlayer* player, int kind) {
  switch (kind) {
    case kGoals:
      return QString::number(player->skaterTotals.goals);
    case kAssists:
      return QString::number(player->skaterTotals.assists);
    case kPoints:
      return QString::number(player->skaterTotals.points);
    case kGoalieWins:
      return QString::number(player->goalieTotals.wins);
    case kSavePct:
      return ConvertPctToString(player->goalieTotals.savePercentage);
    default:
      return ConvertDoubleToString(2, player->goalieTotals.goalsAgainstAverage);
  }
}

// Raises a program-wide count, which stays at the largest int once there.
void CountCall(int& count) {
  // Incrementing a signed int past its maximum is undefined behaviour in C++, so the count stops
  // there.
  if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace

void SimScreen::UpdateSimScreen(bool standings, bool animationOnly) {
  // Comes before every return, so full refreshes move the animation by one frame too.
  AdvanceAnimation();
  // Tested before standings, so a call with both flags set counts as animation only and refreshes
  // nothing else.
  if (animationOnly) {
    CountCall(g_SimScreenAnimationCalls);
    ++animationUpdates;
    return;
  }
  if (standings) {
    CountCall(g_SimScreenStandingsCalls);
    ++standingsUpdates;
  } else {
    CountCall(g_SimScreenOtherCalls);
    ++otherUpdates;
  }
  const QString style =
      QStringLiteral("QLabel { color: %1; font-family: Arimo; font-size: 12px; font-weight: bold; }").arg("#ffffff");
  // Setting a style sheet makes Qt work out the label's style again, so it is done only when the
  // text differs from the one last applied.
  if (style != animationStyle) {
    animationStyle = style;
    if (auto* label = findChild<QLabel*>(QStringLiteral("sim_animation"), Qt::FindDirectChildrenOnly))
      label->setStyleSheet(animationStyle);
  }

  // The pointers are looked up by index on each full refresh, and an animation-only call leaves
  // them as they were. Without a league the refresh ends here, already counted.
  league = GetLeagueByIndex(leagueIndex);
  managerTeam = GetTeamByIndex(m_managerTeamIndex);
  if (!league) return;
  CTournament* playoffs = league->GetPlayoffTournament(false);
  CTournament* prePlayoffs = league->GetPlayoffTournament(true);
  const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);

  // Any phase other than the regular season and the preseason counts. The bracket also needs a
  // playoff tournament and a world date from January to June; from July the panels come back even
  // if the phase has not changed.
  const bool postseason = league->seasonPhase != kPhaseRegularSeason && league->seasonPhase != kPhasePreseason;
  if (postseason && playoffs && WorldDate().month() <= 6) {
    RefreshPlayoffView(standings, playoffs, prePlayoffs, rules);
    return;
  }

  ShowView(View::Panels);
  if (standings) {
    FillLeaderTables();
    FillStandings(playoffs, prePlayoffs, rules);
  }
  FillNews();
}

void SimScreen::AdvanceAnimation() {
  auto* label = findChild<QLabel*>(QStringLiteral("sim_animation"), Qt::FindDirectChildrenOnly);
  // The frames shown run from 1 to kAnimationFrames. After frame 72 the counter stands at 73, and
  // the next call takes it back to 1, as it does the initial 0.
  if (animationFrame == 0 || animationFrame > kAnimationFrames) animationFrame = 1;
  if (label && g_CHelper) label->setPixmap(g_CHelper->simAnimationFrames[animationFrame]);
  // Advances even when the label or the helper is missing, so the position depends only on the
  // number of calls.
  ++animationFrame;
}

void SimScreen::FillLeaderTables() {
  QList<CPlayer*> list;
  league->GetLeaderboard(list, 518, 0);
  FillLeaderTable(goalsTable, list, kGoals);
  league->GetLeaderboard(list, 519, 0);
  FillLeaderTable(assistsTable, list, kAssists);
  league->GetLeaderboard(list, 521, 0);
  FillLeaderTable(pointsTable, list, kPoints);
  league->GetLeaderboard(list, 601, 0);
  FillLeaderTable(goalieWinsTable, list, kGoalieWins);
  auto byLastName = [](const CPlayer* a, const CPlayer* b) { return a->GetLastName() < b->GetLastName(); };
  // The list from the goalie wins board is sorted again rather than fetched anew, so the save
  // percentage and goals-against tables rank the same goalies as the wins table.
  std::stable_sort(list.begin(), list.end(), [&](const CPlayer* a, const CPlayer* b) {
    if (a->goalieTotals.savePercentage != b->goalieTotals.savePercentage)
      return a->goalieTotals.savePercentage > b->goalieTotals.savePercentage;
    return byLastName(a, b);
  });
  FillLeaderTable(savePctTable, list, kSavePct);
  // Lower is better here, so the comparison is turned round. Goalies equal in both average and
  // last name keep their save percentage order, because the sort is stable.
  std::stable_sort(list.begin(), list.end(), [&](const CPlayer* a, const CPlayer* b) {
    if (a->goalieTotals.goalsAgainstAverage != b->goalieTotals.goalsAgainstAverage)
      return a->goalieTotals.goalsAgainstAverage < b->goalieTotals.goalsAgainstAverage;
    return byLastName(a, b);
  });
  FillLeaderTable(gaaTable, list, kGaa);
}

void SimScreen::FillLeaderTable(Table* table, const QList<CPlayer*>& leaders, int valueKind) {
  // The wide layout has the team abbreviation in column 3, which moves the value to column 4.
  const int valueColumn = m_wideLeaders ? 4 : 3;
  // A table with fewer than seven rows is cleared and built again, so one with five leaders is
  // rebuilt on every standings refresh and can grow to seven. A full table keeps its rows.
  const bool rebuild = table->topLevelItemCount() < kLeaderRows;
  if (rebuild) table->clear();
  const int rows = rebuild ? std::min<int>(kLeaderRows, leaders.size()) : table->topLevelItemCount();
  // The second condition matters for reused rows: the table may have seven while the new list is
  // shorter.
  for (int i = 0; i < rows && i < leaders.size(); ++i) {
    CPlayer* player = leaders.at(i);
    QTreeWidgetItem* item = rebuild ? new TableItem(table) : table->topLevelItem(i);
    // Alignment stays with the row, so only new rows need it.
    if (rebuild) {
      for (int c = 0; c <= 2; ++c) item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
      item->setTextAlignment(valueColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    SetNumber(item, 0, i + 1);
    CTeam* team = GetTeamByIndex(player->team);
    item->setIcon(1, team ? QIcon(team->GetLogoPixmap()) : QIcon());
    // The text is emptied for a player with a team because the reused row may still say "FA" from
    // a player without one.
    item->setText(1, team ? QString() : tr("FA"));
    item->setText(2, QStringLiteral("%1 (%2)").arg(player->GetShortName(), player->GetPositionAbbreviation(false)));
    if (m_wideLeaders) item->setText(3, team ? team->abbreviation : QStringLiteral("-"));
    item->setText(valueColumn, LeaderValueText(player, valueKind));
    SetNumber(item, kLeaderIdColumn, player->id);
  }
  table->show();
}

void SimScreen::FillStandings(CTournament* playoffs, CTournament* prePlayoffs, const CLeagueRules* rules) {
  // Both tables are hidden first, so a league with fewer than two conferences, which fills only
  // the first, leaves the second out of sight.
  standingsTable->hide();
  standingsTable2->hide();
  if (league->CountConferences() < 2) {
    FillLeagueStandings(playoffs, prePlayoffs, rules);
    return;
  }
  const int conferences = league->CountConferences();
  int first = 0;
  // The manager's conference goes into the first table. Without a manager's team it is conference
  // 0, and a conference number out of range gives -1, for which the first table is not filled.
  if (managerTeam)
    first = managerTeam->conference >= 0 && managerTeam->conference < conferences ? managerTeam->conference : -1;
  int second = 0;
  while (second == first) ++second;
  // The second table takes the lowest conference other than the first: 1 when the first is 0, and
  // 0 in the other cases, including -1.
  QList<CTeam*> teams;
  if (first >= 0) {
    league->GetSortedStandings(teams, first, -1);
    FillConferenceTable(standingsTable, teams, rules);
  }
  standingsTable->show();
  league->GetSortedStandings(teams, second, -1);
  FillConferenceTable(standingsTable2, teams, rules);
  standingsTable2->show();
}

void SimScreen::FillLeagueStandings(CTournament* playoffs, CTournament* prePlayoffs, const CLeagueRules* rules) {
  QList<CTeam*> teams;
  league->GetSortedStandings(teams, -1, -1);
  const int n = teams.size();
  // The marked places: the last direct playoff place, the last pre-playoff place and the last
  // places above this league's and the linked league's relegation zones.
  int a = playoffs && playoffs->calcPartMode == 0 ? BracketSize(playoffs) : -1;
  // Half of the pre-playoff teams go on to the playoffs and take places from the direct ones. With
  // a playoff bracket of 16 and a pre-playoff bracket of 8, the last direct place is 16 - 4 = 12
  // and the last pre-playoff place is 12 + 8 = 20. If there is no direct place, a is negative here
  // and the test on b keeps that from giving a false mark.
  if (prePlayoffs) a -= BracketSize(prePlayoffs) / 2;
  const int b = prePlayoffs && prePlayoffs->calcPartMode == 0 && a >= 0 ? a + BracketSize(prePlayoffs) : -1;
  // With 20 teams and 2 to be relegated the mark falls on place 18.
  const int c = rules && rules->relegationTeams != 0 ? n - rules->relegationTeams : -1;
  int d = -1;
  // Only the first tournament that names this league as its second one counts; the loop ends there
  // even if its owner or rules are not found. qAsConst keeps the range loop from detaching, and so
  // copying, the shared Qt list.
  for (const CTournament* t : qAsConst(g_TournamentList)) {
    if (!t || t->secondLeagueId != league->id) continue;
    if (const CLeague* owner = GetLeagueByIndex(t->leagueId))
      if (const CLeagueRules* ownerRules = GetRulesByIndex(owner->rulesIndex))
        if (ownerRules->relegationTeams != 0) d = n - ownerRules->relegationTeams;
    break;
  }

  const bool fresh = standingsTable->topLevelItemCount() == 0;
  // A reused table never gets more rows here: teams beyond the existing row count are left out.
  const int rows = fresh ? n : std::min(n, standingsTable->topLevelItemCount());
  for (int i = 0; i < rows; ++i) {
    CTeam* team = teams.at(i);
    QTreeWidgetItem* item = fresh ? new TableItem(standingsTable) : standingsTable->topLevelItem(i);
    const int r = i + 1;
    // Places start at 1, so the marks left at -1 select nothing. Rows that are not marked are
    // deselected, which clears old marks from reused rows.
    item->setSelected(r == a || r == b || r == c || r == d);
    SetNumber(item, 0, r);
    item->setIcon(1, QIcon(team->GetLogoPixmap()));
    item->setText(2, team->GetFullName(-1));
    SetNumber(item, 3, GamesPlayed(team));
    SetNumber(item, 4, AllWins(team));
    SetNumber(item, 5, Count(team, kStatLosses));
    SetNumber(item, 6, TiesValue(team, rules));
    // A shootout win adds a goal here as in the group standings.
    SetNumber(item, 7, Count(team, kStatGoalsFor) + Count(team, kStatShootoutWins));
    SetNumber(item, 8, Count(team, kStatGoalsAgainst));
    item->setText(9, LastValue(team, rules));
    SetNumber(item, kStandingsIdColumn, team->id);
    for (int col = 3; col <= 9; ++col) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    SetBold(item, 9);
    item->setForeground(2, managerTeam && team->id == managerTeam->id ? kManagerTeamColour : QColor("black"));
  }
  standingsTable->show();
}

// Shorter than the league layout: it has no goal columns, so the ranking value moves from column 9
// to 7, and no places are marked. Hiding and showing the table is left to the caller.
void SimScreen::FillConferenceTable(Table* table, const QList<CTeam*>& teams, const CLeagueRules* rules) {
  const bool fresh = table->topLevelItemCount() == 0;
  const int rows = fresh ? teams.size() : std::min(teams.size(), table->topLevelItemCount());
  for (int i = 0; i < rows; ++i) {
    CTeam* team = teams.at(i);
    QTreeWidgetItem* item = fresh ? new TableItem(table) : table->topLevelItem(i);
    SetNumber(item, 0, i + 1);
    item->setIcon(1, QIcon(team->GetLogoPixmap()));
    item->setText(2, team->GetFullName(-1));
    SetNumber(item, 3, GamesPlayed(team));
    SetNumber(item, 4, AllWins(team));
    SetNumber(item, 5, Count(team, kStatLosses));
    SetNumber(item, 6, TiesValue(team, rules));
    item->setText(7, LastValue(team, rules));
    SetNumber(item, kStandingsIdColumn, team->id);
    for (int col = 3; col <= 8; ++col) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    SetBold(item, 7);
    item->setForeground(2, managerTeam && team->id == managerTeam->id ? kManagerTeamColour : QColor("black"));
  }
}

void SimScreen::FillNews() {
  // Row i of the news table shows entry i of newsItems, so the list and the rows have to be
  // refreshed together.
  newsItems.clear();
  GetLeagueNewsItems(newsItems, league->id, newsFilterCode);
  newsTable->hide();
  const int m = std::min<int>(kNewsRows, newsItems.size());
  const QDate today = WorldDate();
  auto fill = [&](QTreeWidgetItem* item, CMessage* message) {
    item->setText(1, PlainTextOfRich(message->GetSubject()));
    // Compared with the world's date, not the computer's. Other dates have the day first, so 5
    // March 2024 reads 05/03/2024.
    item->setText(2, message->date == today ? tr("Today") : message->date.toString(QStringLiteral("dd/MM/yyyy")));
  };
  for (int i = 0; i < m && i < newsTable->topLevelItemCount(); ++i) fill(newsTable->topLevelItem(i), newsItems.at(i));
  // A new QTreeWidgetItem given the table as parent appends itself, which raises the row count and
  // so ends the loop. The count taken before that is the index of the next news item.
  while (newsTable->topLevelItemCount() < m) {
    const int next = newsTable->topLevelItemCount();
    fill(new QTreeWidgetItem(newsTable), newsItems.at(next));
  }
  newsTable->show();
}
