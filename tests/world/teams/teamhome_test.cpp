/*
 * Checks the figures behind a team's home view: its next games, how many of them a table can list,
 * its rank in a statistic and the teams of a standings table. The tests write straight into the
 * schedule, the active flag and the season counters of a fixture league, then compare what the
 * helpers compute from them.
 */
#include "world/teams/teamhome.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "world/leagues/league.h"
#include "world/records/game.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

QList<int> Ids(const QList<CTeam*>& teams) {
  QList<int> ids;
  for (const CTeam* team : teams) ids << team->id;
  return ids;
}

TEST(TeamHome, NextGamesAreTheTeamsUnplayedLeagueGamesInScheduleOrder) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  CTeam* third = world.AddTeam(w.league->id);
  // A game of two other teams between the club's games is not the club's.
  CGame* others = world.AddScheduleGame(w.league, QDate(2015, 1, 1), w.rival->id, third->id);
  // Index 31 lies between the club's first two unplayed games, at 30 and 32, so taking
  // neighbouring entries unfiltered would return this game too.
  w.league->schedule.move(w.league->schedule.indexOf(others), 31);

  const QList<CGame*> next = GetNextLeagueGames(*w.league, w.club->id, 3);
  ASSERT_EQ(next.size(), 3);
  EXPECT_EQ(next.at(0), w.league->schedule.at(30));  // the first 30 are played
  EXPECT_EQ(next.at(1), w.league->schedule.at(32));
  EXPECT_EQ(next.at(2), w.league->schedule.at(33));
  // A limit of -1 means no limit: 82 - 30 = 52 games. The limit 0 further down gives an empty list
  // instead.
  EXPECT_EQ(GetNextLeagueGames(*w.league, w.club->id, -1).size(), 82 - 30);
  EXPECT_EQ(GetNextLeagueGames(*w.league, third->id, -1), QList<CGame*>{others});
  EXPECT_TRUE(GetNextLeagueGames(*w.league, w.club->id, 0).isEmpty());
  for (CGame* game : w.league->schedule) game->played = true;
  EXPECT_TRUE(GetNextLeagueGames(*w.league, w.club->id, -1).isEmpty());
}

TEST(TeamHome, ATableListsAGameForEachStartedRowOf22Pixels) {
  // A row that is only partly visible counts: 221 = 10 * 22 + 1 starts an eleventh. Zero and
  // negative heights still give 1.
  const struct { int height, games; } cases[] = {{220, 10}, {221, 11}, {22, 1}, {10, 1}, {0, 1}, {-5, 1}};
  for (const auto& c : cases) EXPECT_EQ(GetNextGamesLimit(c.height), c.games) << c.height;
}

TEST(TeamHome, EqualValuesShareAPlaceAndTheNextPlaceSkipsThem) {
  FixtureWorld world;
  LeagueShape shape;
  shape.teams = {{4}};
  shape.conferences = shape.divisions = false;
  ShapedLeague s = world.BuildShapedLeague(QStringLiteral("Rank League"), shape);
  // Sorted, these are 30, 28, 28, 25: the two teams with 28 share place 2, and the last team gets
  // place 4, not 3.
  const int goals[4] = {28, 30, 25, 28};
  for (int t = 0; t < 4; ++t) {
    s.teams[t]->seasonLine.Clear();
    s.teams[t]->seasonLine.Counter(kStatGoalsFor) = quint16(goals[t]);
    // With the line cleared, these two wins make up the games played, the divisor of the goals per
    // game: 25 goals give 12.5.
    s.teams[t]->seasonLine.Counter(kStatWins) = 2;
  }
  const QStringList expected = {QStringLiteral("t-2"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("t-2")};
  for (int t = 0; t < 4; ++t) {
    const TeamRank rank = RankTeamInLeague(*s.league, *s.teams[t], 0);
    EXPECT_EQ(GetRankText(rank), expected.at(t)) << t;
    EXPECT_DOUBLE_EQ(rank.value, goals[t]);
    // Goals a game over the two games played.
    EXPECT_DOUBLE_EQ(RankTeamInLeague(*s.league, *s.teams[t], 16).value, goals[t] / 2.0);
  }
  // Without power-play chances the percentage is 0 and every team shares the first place.
  const TeamRank powerPlay = RankTeamInLeague(*s.league, *s.teams[0], 8);
  EXPECT_DOUBLE_EQ(powerPlay.value, 0.0);
  EXPECT_EQ(GetRankText(powerPlay), QStringLiteral("t-1"));
  // Goals against: fewer is better.
  s.teams[2]->seasonLine.Counter(kStatGoalsAgainst) = 3;
  // The others concede 10, 11 and 13, so team 2 with 3 comes first and team 3 with 13 last.
  for (int t : {0, 1, 3}) s.teams[t]->seasonLine.Counter(kStatGoalsAgainst) = quint16(10 + t);
  EXPECT_EQ(GetRankText(RankTeamInLeague(*s.league, *s.teams[2], 3)), QStringLiteral("1"));
  EXPECT_EQ(GetRankText(RankTeamInLeague(*s.league, *s.teams[3], 3)), QStringLiteral("4"));
  // A team out of the league's active teams has no place and no value.
  s.teams[1]->active = false;
  // Team 1 has the most goals, 30, so the zeros come from the inactive flag and not from its
  // counters.
  const TeamRank out = RankTeamInLeague(*s.league, *s.teams[1], 0);
  EXPECT_EQ(out.place, 0);
  EXPECT_DOUBLE_EQ(out.value, 0.0);
}

TEST(TeamHome, StandingsTeamsAreTheActiveTeamsOfTheConferenceAsked) {
  FixtureWorld world;
  LeagueShape shape;
  shape.teams = {{2, 1}, {2}};
  shape.divisions = false;
  ShapedLeague s = world.BuildShapedLeague(QStringLiteral("Grouped League"), shape);
  s.teams[1]->active = false;
  // Points decide the places: team 2 leads the first conference.
  for (int t = 0; t < s.teams.size(); ++t) s.teams[t]->seasonLine.Counter(kStatPoints) = quint16(t);
  const QList<CTeam*> first = GetHomeStandingsTeams(*s.league, 0);
  // The list keeps the order of the teams, not of the places. Team 2 leads with 2 points to 0 but
  // is listed second; the place itself is written to each team's kStatPlace.
  EXPECT_EQ(Ids(first), (QList<int>{s.teams[0]->id, s.teams[2]->id}));
  EXPECT_EQ(first.at(1)->seasonLine.Counter(kStatPlace), 1);
  EXPECT_EQ(first.at(0)->seasonLine.Counter(kStatPlace), 2);
  EXPECT_EQ(Ids(GetHomeStandingsTeams(*s.league, 1)), (QList<int>{s.teams[3]->id, s.teams[4]->id}));
  // Group -1 takes both conferences: five teams less the inactive one.
  EXPECT_EQ(GetHomeStandingsTeams(*s.league, -1).size(), 4);
}

}  // namespace
