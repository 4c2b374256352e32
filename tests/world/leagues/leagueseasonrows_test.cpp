// One season of a league as a team-statistics summary, read from the history fixture.
#include "world/leagues/leagueseasonrows.h"

#include <gtest/gtest.h>

#include "fixtures/history_seasons.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

QStringList Names(const LeagueSeasonRows& s) {
  QStringList names;
  for (const LeagueSeasonRow& row : s.rows) names << row.name;
  return names;
}

// The seasons are added to the teams that BuildHistoryWorld has just made, so the two calls must
// keep this order. Each test gets a fresh world and may change its entries freely.
struct LeagueSeason : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    AddHistorySeasons(w);
  }
  FixtureWorld world;
  HistoryWorld w;
};

TEST_F(LeagueSeason, PastSeasonFromTheEntriesWithTheNamesOfThenAndIntTotals) {
  // A name stored in the season's entry wins over the team's present name, so this row must read
  // Old Town while the team itself keeps its name.
  w.teams[3]->GetHistoryEntry(2013)->seasonName = QStringLiteral("Old Town");
  for (CTeam* team : w.teams) team->GetHistoryEntry(2013)->seasonLine.Counter(kStatPenaltyMinutes) = 30000;
  CTeamHistoryEntry* hawks = w.teams[2]->GetHistoryEntry(2013);
  // Only this team gets special-teams counters, which leaves the other three rows without chances
  // and makes the means below easy to trace.
  hawks->seasonLine.Counter(kStatTimesShortHanded) = 20;
  hawks->seasonLine.Counter(kStatPowerPlayGoalsAgainst) = 3;
  hawks->seasonLine.Counter(kStatPowerPlayChances) = 10;
  hawks->seasonLine.Counter(kStatPowerPlayGoals) = 4;

  const LeagueSeasonRows s = BuildLeagueSeasonRows(w.league, 2013);
  EXPECT_EQ(Names(s), (QStringList{w.teams[0]->name + " Wolves", w.teams[1]->name + " Bears", "Team 4 Hawks",
                                   "Old Town Otters"}));
  EXPECT_EQ(s.champion, w.teams[3]);
  EXPECT_EQ(s.rows[0].games, 82);
  EXPECT_EQ(s.totals.games, 4 * 82);
  EXPECT_EQ(s.totals.goalsFor, 260 + 245 + 230 + 215);
  EXPECT_EQ(s.totals.penaltyMinutes, 120000);  // past 65,535: no wrap
  // PK% (20 - 3) / 20 = 85.0; rows without chances count in the divisor and add nothing.
  EXPECT_DOUBLE_EQ(s.rows[2].PenaltyKillPercent(), 85.0);
  EXPECT_DOUBLE_EQ(s.rows[2].PowerPlayPercent(), 40.0);
  EXPECT_FALSE(s.rows[0].HasPowerPlay());
  EXPECT_DOUBLE_EQ(s.MeanPenaltyKillPercent(), 85.0 / 4);
  // 4 goals on 10 chances are 40 percent, and divided by all four rows that is 10.
  EXPECT_DOUBLE_EQ(s.MeanPowerPlayPercent(), 10.0);
}

TEST_F(LeagueSeason, RunningSeasonFromLiveCountersAndTheDecidedFinal) {
  const LeagueSeasonRows s = BuildLeagueSeasonRows(w.league, g_CSim->Season);
  ASSERT_EQ(s.rows.size(), 4);
  EXPECT_EQ(s.rows[0].name, w.teams[0]->GetFullName(-1));
  EXPECT_EQ(s.rows[0].games, 10);
  EXPECT_EQ(s.rows[0].goalsAgainst, 42);
  EXPECT_DOUBLE_EQ(s.rows[0].GoalsPerGame(), 3.0);
  // A team that has not played yet still has its row; callers ask HasGames before they use
  // per-game figures.
  EXPECT_FALSE(s.rows[1].HasGames());
  EXPECT_EQ(s.champion, w.teams[1]);  // the fixture's final is won by northB

  // The running season is read from the teams as they stand now, so an inactive team and one moved
  // to another league drop out, leaving two of four.
  w.teams[3]->active = false;
  w.teams[2]->league = w.standard.leagues.south->id;
  EXPECT_EQ(BuildLeagueSeasonRows(w.league, g_CSim->Season).rows.size(), 2);
}

TEST_F(LeagueSeason, NoRowsForOtherLeaguesMissingEntriesOrUnknownSeasons) {
  w.teams[0]->GetHistoryEntry(2012)->seasonLeague = w.standard.leagues.south->id;
  CTeamHistoryEntry* dropped = w.teams[1]->GetHistoryEntry(2012);
  // The entry is taken out of the history before it is deleted, so that the list never holds a
  // dangling pointer.
  w.teams[1]->history.removeAll(dropped);
  delete dropped;
  const LeagueSeasonRows s = BuildLeagueSeasonRows(w.league, 2012);
  EXPECT_EQ(s.rows.size(), 2);
  EXPECT_EQ(s.champion, nullptr);  // the 2012 champion's entry is now another league's

  // No entry exists for 2011, and -1 is no season at all; both give an empty summary, not a
  // failure.
  for (int season : {2011, -1}) {
    const LeagueSeasonRows none = BuildLeagueSeasonRows(w.league, season);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.totals.games, 0);
    EXPECT_EQ(none.champion, nullptr);
  }
  EXPECT_TRUE(BuildLeagueSeasonRows(nullptr, 2013).rows.isEmpty());
}

TEST_F(LeagueSeason, ChoicesAreTheRecordedSeasonsFrom1947AndTheRunningOne) {
  EXPECT_EQ(LeagueSeasonChoices(w.league), (QList<int>{2012, 2013, 2014}));

  CLeague league;
  // The years are out of order on purpose: the result must be sorted, must drop 1940 as earlier
  // than 1947, and must list 1999 once although it is both recorded and running.
  for (quint16 year : {quint16(1997), quint16(1940), quint16(1995), quint16(1999)}) {
    QVector<quint16> row(CLeague::kStructureHistoryRowSize, 9999);
    row[0] = year;
    // Rows lie end to end in one flat vector with the year first, so the row counter has to grow
    // with each one added.
    league.structureHistory += row;
    ++league.structureHistoryRows;
  }
  const qint32 saved = g_CSim->Season;
  g_CSim->Season = 1999;
  EXPECT_EQ(LeagueSeasonChoices(&league), (QList<int>{1995, 1997, 1999}));
  // The season is global state that later tests read, so it is restored.
  g_CSim->Season = saved;
}

}  // namespace
