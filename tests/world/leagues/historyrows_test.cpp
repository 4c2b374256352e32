// A league's and a team's history season by season, read from the history fixture.
#include "world/leagues/historyrows.h"

#include <gtest/gtest.h>

#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

QList<int> Seasons(const LeagueHistoryRows& h) {
  QList<int> seasons;
  for (const LeagueHistoryRow& row : h.rows) seasons << row.season;
  return seasons;
}

TEST(LeagueHistoryRows, PastSeasonsAveragedAndTheRunningSeasonOfAFullLeague) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  w.league->isFullLeague = true;
  LeagueHistoryRows h = BuildLeagueHistoryRows(w.league);
  ASSERT_EQ(Seasons(h), (QList<int>{2014, 2013, 2012}));
  EXPECT_TRUE(h.rows[0].current);
  const LeagueHistoryRow& past = h.rows[2];
  EXPECT_EQ(past.champion, w.ChampionOf(2012));
  EXPECT_EQ(past.championName, w.ChampionOf(2012)->name + QStringLiteral(" Wolves"));
  // 950 goals over 164 games (each of the 328 team games counted by both teams).
  EXPECT_NEAR(past.goalsPerGame, 950.0 / 164, 1e-9);
  EXPECT_EQ(past.averageAttendance, 15750);
  EXPECT_EQ(h.rows[1].champion, w.ChampionOf(2013));

  // The running season's playoff winner (northB: the fixture's final is decided) counts a title
  // more; equal counts keep the team list's order.
  const CTeam* winner = GetTeamByIndex(w.league->GetPlayoffTournament(false)->GetFinalTeamId(false));
  ASSERT_EQ(winner, w.teams[1]);
  EXPECT_EQ(h.rows[0].champion, winner);
  EXPECT_EQ(h.rows[0].championName, winner->GetFullName(-1));
  const QList<const CTeam*> order = {w.teams[0], w.teams[1], w.teams[3]};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(h.champions[i].team, order[i]) << i;
    EXPECT_EQ(h.champions[i].titles, 1) << i;
  }
  // A second title puts the later team first; with no running row only two teams ever won.
  w.teams[3]->GetHistoryEntry(2012)->champion = true;
  w.league->isFullLeague = false;
  h = BuildLeagueHistoryRows(w.league);
  EXPECT_EQ(h.champions[0].team, w.teams[3]);
  EXPECT_EQ(h.champions[0].titles, 2);
  EXPECT_EQ(h.champions[1].team, w.teams[0]);
  EXPECT_EQ(h.champions[2].team, nullptr);
  EXPECT_EQ(h.champions[2].titles, 0);
}

TEST(LeagueHistoryRows, NoCurrentRowOutsideFullLeaguesNoRowForSeasonsWithoutGames) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  w.league->isFullLeague = false;
  // 2013's entries hold no game; 2012's as a loaded game holds them: the stored season line
  // keeps no results, the entry's counters do.
  for (CTeam* team : w.teams) {
    for (int c = 1; c <= 7; ++c) team->GetHistoryEntry(2013)->seasonCounters[c] = 0;
    CTeamStatLine& line = team->GetHistoryEntry(2012)->seasonLine;
    for (int c : {kStatWins, kStatLosses, kStatOvertimeWins, kStatOvertimeLosses, kStatShootoutWins,
                  kStatShootoutLosses, kStatTies})
      line.Counter(c) = 0;
  }
  const LeagueHistoryRows h = BuildLeagueHistoryRows(w.league);
  EXPECT_EQ(Seasons(h), QList<int>{2012});
  EXPECT_NEAR(h.rows.value(0).goalsPerGame, 950.0 / 164, 1e-9);
  EXPECT_TRUE(BuildLeagueHistoryRows(nullptr).rows.isEmpty());
  EXPECT_EQ(BuildLeagueHistoryRows(nullptr).champions[0].team, nullptr);
}

TEST(TeamHistoryRows, RecordsAddUpAndTheRunningSeasonIsPlacedAfresh) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  CTeam* team = w.teams[1];
  // A result of every kind this season; an entry of the running season is not shown.
  CTeamStatLine& line = team->seasonLine;
  line.Counter(kStatWins) = 3;
  line.Counter(kStatOvertimeWins) = 2;
  line.Counter(kStatShootoutWins) = 1;
  line.Counter(kStatLosses) = 4;
  line.Counter(kStatOvertimeLosses) = 1;
  line.Counter(kStatShootoutLosses) = 1;
  line.Counter(kStatTies) = 1;
  line.Counter(kStatPoints) = 15;
  line.Counter(kStatPlace) = 99;
  auto* running = new CTeamHistoryEntry(team->id);
  running->season = g_CSim->Season;
  team->history.append(running);

  const TeamHistoryRows h = BuildTeamHistoryRows(team);
  ASSERT_EQ(h.rows.size(), 3);
  EXPECT_EQ(h.rows[0].season, 2014);
  EXPECT_EQ(h.rows[2].season, 2012);
  EXPECT_EQ(h.rows[0].wins, 6);
  EXPECT_EQ(h.rows[0].otherLosses, 3);
  EXPECT_GE(h.rows[0].place, 1);
  EXPECT_LE(h.rows[0].place, 4) << "the places of the team's league are recomputed";
  int attendance = 0;
  for (const TeamHistoryRow& row : h.rows) {
    EXPECT_EQ(row.games, row.wins + row.losses + row.otherLosses) << row.season;
    EXPECT_EQ(row.league, w.league->id);
    attendance += row.attendance;
  }
  EXPECT_EQ(h.rows[2].games, 82);
  EXPECT_EQ(h.rows[2].place, HistoryWorld::PlaceOf(1, 2012));
  EXPECT_EQ(h.totals.games, h.totals.wins + h.totals.losses + h.totals.otherLosses);
  EXPECT_EQ(h.totals.games, 82 + 82 + 13);
  EXPECT_EQ(h.totals.attendance, attendance / 3);
  // northB won no past season; it wins the running season's decided final.
  EXPECT_TRUE(h.rows[0].playoffs);
  EXPECT_TRUE(h.rows[0].champion);
  EXPECT_EQ(h.championships, 1);
  EXPECT_TRUE(BuildTeamHistoryRows(nullptr).rows.isEmpty());
}

}  // namespace
