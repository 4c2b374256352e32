// The history fixture holds the past it promises: season rows, history entries and careers.
#include <gtest/gtest.h>

#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

QList<int> SeasonTableYears(const CLeague& league) {
  QList<int> years;
  // The history table is one flat list, so the year of each season sits in the first cell of its
  // row: row 0 at index 0, row 1 at kStructureHistoryRowSize. An empty table gives an empty list.
  for (int row = 0; row < league.structureHistoryRows; ++row)
    years << league.structureHistory.at(row * CLeague::kStructureHistoryRowSize);
  return years;
}

TEST(HistoryWorld, SeasonsEntriesAndChampions) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  EXPECT_EQ(g_CSim->Season, 2014);
  EXPECT_EQ(w.seasons, (QList<int>{2012, 2013}));
  EXPECT_EQ(SeasonTableYears(*w.league), w.seasons);
  QList<CTeam*> active;
  w.league->GetActiveTeams(active);
  // The lists compare element by element, so the league must return the teams in the fixture's
  // order as well as the same set.
  EXPECT_EQ(active, w.teams);
  for (int season : w.seasons) {
    int champions = 0;
    int playoffTeams = 0;
    for (int i = 0; i < w.teams.size(); ++i) {
      const CTeamHistoryEntry* entry = w.teams[i]->GetHistoryEntry(quint16(season));
      // An assertion rather than an expectation, because the lines below dereference the entry.
      ASSERT_NE(entry, nullptr) << season << " team " << i;
      EXPECT_EQ(entry->seasonLeague, w.league->id);
      EXPECT_EQ(entry->seasonLine.Games(), 82) << season << " team " << i;
      EXPECT_EQ(entry->seasonCounters[0], HistoryWorld::PlaceOf(i, season));
      // Attendance differs by team and by season, so a mixed-up entry shows: team 3 in 2013 gives
      // 15000 + 1500 + 100 = 16600.
      EXPECT_EQ(entry->seasonAverageAttendance, 15000 + 500 * i + 100 * (season - 2012));
      // The flags add as 0 or 1. The sum catches a season with no champion or two, while the
      // comparison below ties the flag to the right team.
      champions += entry->champion;
      playoffTeams += entry->playoffs;
      EXPECT_EQ(entry->champion, w.teams[i] == w.ChampionOf(season));
    }
    EXPECT_EQ(champions, 1) << season;
    EXPECT_EQ(playoffTeams, 2) << season;
  }
  EXPECT_EQ(w.ChampionOf(2012), w.standard.leagues.northA);
  EXPECT_EQ(w.ChampionOf(2013)->name, QStringLiteral("Team 5"));
}

TEST(HistoryWorld, CareersCountRegularSeasonAndUntypedLines) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  const int north = w.league->id;
  // The call leaves its result in the player's skaterTotals, so it has to run before the totals
  // are read.
  w.scorer->CalcSkaterCareerTotals(north, -1);
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 165);  // 80 + 60 + 20 + 5, the playoff line apart
  EXPECT_EQ(w.scorer->skaterTotals.goals, 85);
  EXPECT_EQ(w.scorer->skaterTotals.points, 160);

  EXPECT_TRUE(w.recordHolder->retired);
  EXPECT_EQ(GetRetiredPlayerByIndex(w.recordHolder->id), w.recordHolder);
  w.recordHolder->CalcSkaterCareerTotals(north, -1);
  EXPECT_EQ(w.recordHolder->skaterTotals.goals, 110);

  w.goalie200->CalcGoalieCareerTotals(north, -1);
  EXPECT_EQ(w.goalie200->goalieTotals.gamesPlayed, 200);
  EXPECT_DOUBLE_EQ(w.goalie200->goalieTotals.goalsAgainstAverage, 2.0);
  // The season call fills the same goalieTotals as the career call, here from 2013 alone.
  w.backup->CalcGoalieSeasonTotals(2013, north, -1, 1, -1);
  EXPECT_EQ(w.backup->goalieTotals.gamesPlayed, 25);
  EXPECT_DOUBLE_EQ(w.backup->goalieTotals.savePercentage, 0.95);
}

TEST(HistoryWorld, BenchSizeHasTwentySeasonsAndItsPlayers) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world, HistorySize::kBench);
  EXPECT_EQ(w.seasons.size(), 20);
  // Twenty past seasons ending in 2013 start at 1994.
  EXPECT_EQ(w.seasons.first(), 1994);
  EXPECT_EQ(SeasonTableYears(*w.league), w.seasons);
  EXPECT_EQ(g_PlayerList.size() + g_RetiredPlayerList.size(), kBenchHistoryPlayers);
  for (CTeam* team : w.teams) EXPECT_EQ(team->history.size(), 20);
  // The careers reach every past season.
  QList<CPlayer*> leaders;
  // The first, a middle and the last past season.
  for (int season : {1994, 2003, 2013}) {
    w.league->GetLeaderboard(leaders, 518, season);
    EXPECT_GT(leaders.size(), 100) << season;
  }
}

}  // namespace
