// The standings of one season of a league, read from the history fixture.
#include "world/leagues/seasonstandings.h"

#include <gtest/gtest.h>

#include "fixtures/history_seasons.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// Checks the tables BuildSeasonStandings makes for past seasons, from the teams' history entries,
// and for the running season, from live records. Teams and GroupNames reduce the result to plain
// lists, so one comparison covers both membership and order. SetUp builds the world before adding
// the seasons to it, and tests then change rules or entries and build the table again.
// LossColumns, which splits losses between two columns, is also tested on its own.
QList<CTeam*> Teams(const SeasonStandingsGroup& group) {
  QList<CTeam*> teams;
  for (const SeasonStandingsRow& row : group.rows) teams << row.team;
  return teams;
}
QStringList GroupNames(const QList<SeasonStandingsGroup>& groups) {
  QStringList names;
  for (const SeasonStandingsGroup& group : groups) names << group.name;
  return names;
}

struct SeasonStandings : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    AddHistorySeasons(w);
  }
  // Gives the stored entry itself, so a change made through the pointer shows in the next table
  // built.
  CTeamHistoryEntry* Entry(int team, int season) const { return w.teams[team]->GetHistoryEntry(quint16(season)); }
  FixtureWorld world;
  HistoryWorld w;
};

// Each loss counts once: in L unless it earns a point, then in the sixth column with the ties.
TEST(LossColumns, EachLossCountedOnceAndTiesNeverLost) {
  StandingsRecord r;
  // Wins of all three kinds make 40 + 5 + 4 = 49 under any rules, and all the results together
  // make 90 games.
  r.wins = 40, r.losses = 30, r.overtimeWins = 5, r.overtimeLosses = 6, r.shootoutWins = 4, r.shootoutLosses = 3,
  r.ties = 2;
  struct Case {
    bool overtime, shootout;
    int losses, sixth;
    bool tiesOnly;
  };
  // With both earning, L is 30 and the sixth column 2 + 6 + 3 = 11. With neither, L is 30 + 6 + 3
  // = 39 and only the 2 ties remain. If just the shootout earns, L is 30 + 6 = 36 and the sixth 2
  // + 3 = 5.
  const Case cases[] = {{true, true, 30, 11, false},
                        {false, false, 39, 2, true},
                        {false, true, 36, 5, false},
                        {true, false, 33, 8, false}};
  for (const Case& c : cases) {
    LossColumns columns;
    columns.overtimeEarns = c.overtime;
    columns.shootoutEarns = c.shootout;
    EXPECT_EQ(columns.Wins(r), 49);
    EXPECT_EQ(columns.Losses(r), c.losses) << c.overtime << c.shootout;
    EXPECT_EQ(columns.Sixth(r), c.sixth) << c.overtime << c.shootout;
    EXPECT_EQ(columns.TiesOnly(), c.tiesOnly);
    // A loss counted twice or dropped would break this sum, for example 49 + 36 + 5 = 90.
    EXPECT_EQ(columns.Wins(r) + columns.Losses(r) + columns.Sixth(r), columns.Games(r));
  }
}

TEST_F(SeasonStandings, LossColumnsFollowTheRules) {
  SetLossPoints(w, 1, 1);
  EXPECT_FALSE(LossColumnsOf(w.league).TiesOnly());
  SetLossPoints(w, 0, 0);
  EXPECT_TRUE(LossColumnsOf(w.league).TiesOnly());
  // No league is treated like one whose rules give no points for such losses.
  EXPECT_TRUE(LossColumnsOf(nullptr).TiesOnly());
}

TEST_F(SeasonStandings, PastLeagueTableMarksTheChampionOnlyWithC) {
  const QList<SeasonStandingsGroup> groups = BuildSeasonStandings(w.league, 2013, StandingsView::kLeague);
  ASSERT_EQ(groups.size(), 1);
  EXPECT_EQ(groups[0].name, w.league->name);
  EXPECT_EQ(Teams(groups[0]), (QList<CTeam*>{w.teams[3], w.teams[0], w.teams[1], w.teams[2]}));
  const QList<SeasonStandingsRow>& rows = groups[0].rows;
  // The champion carries (C) in place of the (P) that the next row has, and a team with neither
  // mark gets its bare name.
  EXPECT_EQ(rows[0].name, QStringLiteral("Team 5 Otters (C)"));
  EXPECT_EQ(rows[1].name, w.teams[0]->name + QStringLiteral(" Wolves (P)"));
  EXPECT_EQ(rows[3].name, QStringLiteral("Team 4 Hawks"));
  EXPECT_EQ(rows[3].place, 4);
  EXPECT_EQ(rows[3].record.goalsFor - rows[3].record.goalsAgainst, 215 - 265);
  EXPECT_EQ(rows[2].record.ties, 2);
}

TEST_F(SeasonStandings, ViewsOfASeasonAndTheirFallbacks) {
  const StandingsViews both = SeasonStandingsViews(w.league, 2013);
  EXPECT_TRUE(both.divisions && both.conferences);
  const StandingsViews conferencesOnly = SeasonStandingsViews(w.league, 2012);
  EXPECT_FALSE(conferencesOnly.divisions);
  EXPECT_TRUE(conferencesOnly.conferences);
  // The fallback goes one step at a time: division to conference if the season has conferences,
  // otherwise to the league view, as 2011 shows below.
  EXPECT_EQ(conferencesOnly.Shown(StandingsView::kDivision), StandingsView::kConference);
  EXPECT_EQ(conferencesOnly.Shown(StandingsView::kLeague), StandingsView::kLeague);
  const StandingsViews none = SeasonStandingsViews(w.league, 2011);
  EXPECT_EQ(none.Shown(StandingsView::kDivision), StandingsView::kLeague);

  const QList<SeasonStandingsGroup> divisions = BuildSeasonStandings(w.league, 2013, StandingsView::kDivision);
  EXPECT_EQ(GroupNames(divisions), (QStringList{"Lakes", "Rivers"}));
  EXPECT_EQ(Teams(divisions[1]), (QList<CTeam*>{w.teams[3], w.teams[2]}));
  // Places start again in each group: this team is fourth in the league table but second in its
  // division.
  EXPECT_EQ(divisions[1].rows[1].place, 2);
  EXPECT_EQ(GroupNames(BuildSeasonStandings(w.league, 2013, StandingsView::kConference)),
            (QStringList{"East", "West"}));
  // BuildSeasonStandings does not fall back by itself: a view the season lacks gives no groups,
  // while the league view gives one group without rows.
  EXPECT_TRUE(BuildSeasonStandings(w.league, 2011, StandingsView::kConference).isEmpty());
  const QList<SeasonStandingsGroup> empty = BuildSeasonStandings(w.league, 2011, StandingsView::kLeague);
  ASSERT_EQ(empty.size(), 1);
  EXPECT_TRUE(empty[0].rows.isEmpty());
}

// Every past view ranks by the league view's rule, then wins, then goal difference.
TEST_F(SeasonStandings, PastGroupsRankLikeTheLeagueTable) {
  // 2013 East: northA W 42 of 82, 92 points; northB W 36 of 82 given 200 points.
  Entry(1, 2013)->seasonCounters[8] = 200;
  // By win share 42 of 82, about 51 percent, beats 36 of 82, about 44 percent, so the 200 points
  // must not help team 1.
  GetRulesByIndex(w.league->rulesIndex)->extraFlag13 = true;  // rank by win share
  for (StandingsView view : {StandingsView::kDivision, StandingsView::kConference, StandingsView::kLeague}) {
    const QList<CTeam*> order = Teams(BuildSeasonStandings(w.league, 2013, view)[0]);
    EXPECT_LT(order.indexOf(w.teams[0]), order.indexOf(w.teams[1])) << int(view);
  }
  // Back to ranking by points, the same entries give the opposite order, 200 against 92.
  GetRulesByIndex(w.league->rulesIndex)->extraFlag13 = false;
  EXPECT_EQ(Teams(BuildSeasonStandings(w.league, 2013, StandingsView::kDivision)[0]),
            (QList<CTeam*>{w.teams[1], w.teams[0]}));

  // Equal points: more wins first; equal wins too: the better goal difference.
  CTeamHistoryEntry* a = Entry(2, 2013);
  CTeamHistoryEntry* b = Entry(3, 2013);
  // Level points take the first rule out of play, so the later ones decide.
  for (CTeamHistoryEntry* e : {a, b}) e->seasonCounters[8] = 90;
  a->seasonCounters[1] = b->seasonCounters[1] + 1;
  EXPECT_EQ(Teams(BuildSeasonStandings(w.league, 2013, StandingsView::kDivision)[1]),
            (QList<CTeam*>{w.teams[2], w.teams[3]}));
  a->seasonCounters[1] = b->seasonCounters[1];
  // With points and wins level, the goal differences are 0 for a and +1 for b, which puts b first.
  a->seasonLine.Counter(kStatGoalsFor) = 100;
  b->seasonLine.Counter(kStatGoalsFor) = 101;
  a->seasonLine.Counter(kStatGoalsAgainst) = b->seasonLine.Counter(kStatGoalsAgainst) = 100;
  EXPECT_EQ(Teams(BuildSeasonStandings(w.league, 2013, StandingsView::kDivision)[1]),
            (QList<CTeam*>{w.teams[3], w.teams[2]}));
}

TEST_F(SeasonStandings, RunningSeasonFromTheLiveRecords) {
  // Asking for the current season is what selects the live records.
  const QList<SeasonStandingsGroup> groups = BuildSeasonStandings(w.league, g_CSim->Season, StandingsView::kLeague);
  ASSERT_EQ(groups.size(), 1);
  ASSERT_EQ(groups[0].rows.size(), 4);
  const SeasonStandingsRow& first = groups[0].rows[0];
  EXPECT_EQ(first.team, w.teams[0]);
  EXPECT_EQ(first.name, w.teams[0]->GetFullName(-1));
  EXPECT_EQ(first.record.goalsFor - first.record.goalsAgainst, -12);
  EXPECT_EQ(first.record.points, 9);
  // A null league gives no group at all, unlike a league without entries for the season, which
  // gives an empty one.
  EXPECT_TRUE(BuildSeasonStandings(nullptr, 2013, StandingsView::kLeague).isEmpty());
}

}  // namespace
