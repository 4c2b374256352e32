// The season's record: the league's structure row and the teams' history entries.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// Runs RecordSeasonHistory on small leagues and checks what it leaves behind: a structure row for
// the league, an entry for each active team, and team counters back at zero. A structure row holds
// the year and indexes into lists of names, which lets past seasons keep the names they were
// played under. Results and playoffs have to be in place before the call, since it reads the
// counters and then clears them.
constexpr quint16 kNone = 9999;

// Rows lie end to end in one flat vector, so row n starts at n times the row size. The tests
// assert the row count first, because mid returns a short or empty vector past the end.
QVector<quint16> Row(const CLeague& league, int row) {
  return league.structureHistory.mid(row * CLeague::kStructureHistoryRowSize, CLeague::kStructureHistoryRowSize);
}

// Leaves the place and the ties alone: the place in a history entry has to come from ranking the
// teams, not from the test.
void SetResults(CTeam* team, quint16 wins, quint16 losses, quint16 points, quint16 goalsFor) {
  team->seasonLine.Counter(kStatWins) = wins;
  team->seasonLine.Counter(kStatLosses) = losses;
  team->seasonLine.Counter(kStatPoints) = points;
  team->seasonLine.Counter(kStatGoalsFor) = goalsFor;
}
}  // namespace

TEST(SeasonHistory, StructureRowsSkipEmptyConferenceSlotsAndKeepOldNames) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  CLeague& league = *w.league;
  // The gaps between slots 0, 2 and 5 are deliberate, to show how empty slots are stored.
  league.conferenceNames[0] = QStringLiteral("East");
  league.conferenceNames[2] = QStringLiteral("West");
  league.conferenceNames[5] = QStringLiteral("North");
  league.divisionNames[0] = QStringLiteral("Atlantic");
  league.divisionNames[8] = QStringLiteral("Pacific");

  league.RecordSeasonHistory();
  ASSERT_EQ(league.structureHistoryRows, 1);
  ASSERT_EQ(league.structureHistory.size(), CLeague::kStructureHistoryRowSize);
  // Starting with kNone in every column makes the comparison of the whole row prove that unused
  // columns are filled with it too.
  QVector<quint16> expected(CLeague::kStructureHistoryRowSize, kNone);
  expected[0] = 2014;
  expected[1] = 0;  // East
  expected[2] = 1;  // West: the empty slot 1 is skipped, not padded
  expected[3] = 2;  // North
  expected[9] = 0;  // division slot 0
  // Divisions keep their slot, unlike conferences: slot 8 lands in column 9 + 8 = 17. The value is
  // 1 because Pacific is the second division name recorded.
  expected[9 + 8] = 1;
  expected[41] = 0;  // "Season League"
  EXPECT_EQ(Row(league, 0), expected);
  // The count is of names, not strings: each name takes two places in the list, so name n is found
  // at 2 * n.
  EXPECT_EQ(league.conferenceNameHistoryCount, 3);
  EXPECT_EQ(league.conferenceNameHistory, (QVector<QString>{"East", "", "West", "", "North", ""}));

  // A renamed conference gets a new name entry; the old row keeps the old name.
  league.conferenceNames[2] = QStringLiteral("Western");
  world.Sim().Season = 2015;
  league.RecordSeasonHistory();
  ASSERT_EQ(league.structureHistoryRows, 2);
  EXPECT_EQ(Row(league, 0), expected);
  const QVector<quint16> second = Row(league, 1);
  EXPECT_EQ(second[0], 2015);
  // Western is the fourth conference name, index 3, found at 2 * 3 = 6. West stays at index 1 for
  // the first row.
  EXPECT_EQ(second[2], 3);
  EXPECT_EQ(league.conferenceNameHistory.at(2 * 3), QStringLiteral("Western"));
  EXPECT_EQ(second[41], 0);
  // An unchanged name is not added again, which is why both rows hold 0 in column 41.
  EXPECT_EQ(league.nameHistory, QStringList{QStringLiteral("Season League")});
}

TEST(SeasonHistory, EachTeamGetsOneEntryOfItsSeasonAndItsCountersStartAgain) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 4);
  for (int t = 0; t < 4; ++t) {
    w.teams[t]->abbreviation = QStringLiteral("T%1").arg(t);
    w.teams[t]->nickname = QStringLiteral("Nick %1").arg(t);
    // Each counter gets its own range of values, so a mixed-up counter or team would show in the
    // entries. Team 3 has the most points, 26, and team 0 the fewest, 20.
    SetResults(w.teams[t], quint16(10 + t), quint16(20 - t), quint16(20 + 2 * t), quint16(100 + t));
    w.teams[t]->competitionRecords << new CTeamStatLine();
  }
  CTeam* inactive = world.AddTeam(w.league->id, 0, 0);
  inactive->active = false;
  // The winner is not the standings leader, team 3, so the champion check below proves that a
  // decided final outranks the table.
  AddSeasonPlayoffs(world, w, w.teams[1], w.teams[2], 4, 2);  // team 1 won its final

  w.league->RecordSeasonHistory();
  EXPECT_TRUE(inactive->history.isEmpty());
  for (int t = 0; t < 4; ++t) {
    const CTeam& team = *w.teams[t];
    ASSERT_EQ(team.history.size(), 1) << t;
    const CTeamHistoryEntry& e = *team.history.first();
    EXPECT_EQ(e.season, 2014);
    EXPECT_EQ(e.entryTeam, team.id);
    EXPECT_EQ(e.seasonLeague, w.league->id);
    EXPECT_EQ(e.seasonConference, 0);  // "Conference", the first of the name history
    EXPECT_EQ(e.seasonDivision, 0);
    EXPECT_EQ(e.seasonCounters[0], 4 - t);  // the place: more points rank higher
    // Slots 1, 2 and 8 hold wins, losses and points.
    EXPECT_EQ(e.seasonCounters[1], 10 + t);
    EXPECT_EQ(e.seasonCounters[2], 20 - t);
    EXPECT_EQ(e.seasonCounters[8], 20 + 2 * t);
    // The entry must have its own copy of the stat line: it still shows 100 + t after the team's
    // line has gone back to zero.
    EXPECT_EQ(e.seasonLine.Counter(kStatGoalsFor), 100 + t);
    EXPECT_EQ(e.playoffs, t == 1 || t == 2) << t;
    EXPECT_EQ(e.champion, t == 1) << t;
    EXPECT_EQ(e.seasonName, team.name);
    EXPECT_EQ(e.seasonNickname, team.nickname);
    EXPECT_EQ(e.seasonAbbreviation, team.abbreviation);
    // The new season starts from nothing.
    EXPECT_EQ(team.seasonLine.Counter(kStatPoints), 0);
    EXPECT_EQ(team.seasonLine.Counter(kStatPlace), 0);
    EXPECT_EQ(team.seasonLine.Counter(kStatGoalsFor), 0);
    EXPECT_TRUE(team.competitionRecords.isEmpty());
  }
}

TEST(SeasonHistory, WithoutADecidedFinalTheStandingsLeaderIsChampion) {
  enum Results { kSeason, kNoGame, kOneTie };
  struct Case {
    const char* name;
    bool playoffs;    // an undecided final (2-2) between teams 0 and 1
    bool byWinShare;  // the rules rank by winning percentage
    Results results;
    int champion;  // -1: nobody
  };
  // In the season team 0 has the most points, team 2 the best share of wins. A season without a
  // game leaves all teams equal and crowns nobody; one tie between teams 1 and 2 is a game.
  for (const Case& c :
       {Case{"no playoffs", false, false, kSeason, 0}, Case{"undecided final", true, false, kSeason, 0},
        Case{"by winning percentage", false, true, kSeason, 2}, Case{"no game played", false, false, kNoGame, -1},
        Case{"one tie played", false, false, kOneTie, 1}}) {
    // Every case needs a new world, because recording clears the counters and adds to the teams'
    // history.
    FixtureWorld world;
    const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 3);
    w.rules->extraFlag13 = c.byWinShare;
    if (c.results == kSeason) {
      // Team 0 won 20 of 40, team 1 15 of 40 and team 2 15 of 20. Team 0 therefore leads on points
      // with 50, and team 2 on win share with 75 percent.
      SetResults(w.teams[0], 20, 20, 50, 0);
      SetResults(w.teams[1], 15, 25, 40, 0);
      SetResults(w.teams[2], 15, 5, 30, 0);
    } else if (c.results == kOneTie) {
      // Both teams end with one point and an equal record, and the case expects the earlier one,
      // team 1, to be champion.
      for (int t : {1, 2}) w.teams[t]->seasonLine.Counter(kStatTies) = w.teams[t]->seasonLine.Counter(kStatPoints) = 1;
    }
    // A 2-2 final has no winner but still marks both finalists as playoff teams.
    if (c.playoffs) AddSeasonPlayoffs(world, w, w.teams[0], w.teams[1], 2, 2);
    w.league->RecordSeasonHistory();
    for (int t = 0; t < 3; ++t) {
      ASSERT_EQ(w.teams[t]->history.size(), 1);
      EXPECT_EQ(w.teams[t]->history.first()->champion, t == c.champion) << c.name << " team " << t;
      EXPECT_EQ(w.teams[t]->history.first()->playoffs, c.playoffs && t < 2) << c.name << " team " << t;
    }
  }
}

TEST(SeasonHistory, AHistoricalWorldKeepsNoStructureRowsAndNoNameIndexes) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  // The mode must be set before recording. Teams still get their entries, but with -1 for
  // conference and division, as there is no name list to point into.
  world.Sim().GameMode = kHistoricalWorld;
  w.league->RecordSeasonHistory();
  EXPECT_EQ(w.league->structureHistoryRows, 0);
  EXPECT_TRUE(w.league->structureHistory.isEmpty());
  for (const CTeam* team : w.teams) {
    ASSERT_EQ(team->history.size(), 1);
    EXPECT_EQ(team->history.first()->seasonConference, -1);
    EXPECT_EQ(team->history.first()->seasonDivision, -1);
  }
}
