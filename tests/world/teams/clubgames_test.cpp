// The dress value's one walk of a club's schedule reads what CTeam::CountGamesSince and
// CTeam::GetLastPlayedGame read: the week's edges, other clubs' games, the league's tournaments
// (not another league's) and ties of the latest date; the walk that also finds the next game
// finds CTeam::GetNextGame's, in every tournament.
#include "world/players/clubgames.h"

#include <gtest/gtest.h>

#include <memory>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/teams/team.h"

TEST(ClubGames, OneWalkReadsWhatTheTwoTeamQueriesRead) {
  FixtureWorld world;
  const QDate today(2015, 10, 20);
  world.SetWorldDate(today);
  CLeague* league = world.AddLeague(QStringLiteral("Club Games League"));
  CLeague* elsewhere = world.AddLeague(QStringLiteral("Other League"));
  CTeam* club = world.AddTeam(league->id);
  CTeam* rival = world.AddTeam(league->id);
  CTeam* third = world.AddTeam(league->id);
  CTournament* cup = world.AddTournament();
  cup->leagueId = league->id;
  CTournament* foreignCup = world.AddTournament();
  foreignCup->leagueId = elsewhere->id;

  const auto expectSameOnce = [&](const char* stage) {
    CPlayer::ClubGames games;
    ReadClubGames(*club, games);
    EXPECT_EQ(games.club, club) << stage;
    EXPECT_EQ(games.sinceLastWeek, club->CountGamesSince(today.addDays(-7))) << stage;
    EXPECT_EQ(games.lastPlayed, club->GetLastPlayedGame()) << stage;
    // The walk that also finds the next game, in every tournament.
    CPlayer::ClubGames withNext;
    EXPECT_EQ(ReadClubGamesAndNextGame(*club, withNext), club->GetNextGame()) << stage;
    EXPECT_EQ(withNext.club, games.club) << stage;
    EXPECT_EQ(withNext.sinceLastWeek, games.sinceLastWeek) << stage;
    EXPECT_EQ(withNext.lastPlayed, games.lastPlayed) << stage;
  };
  const auto expectSame = [&](const char* stage) {
    // Outside a scope the schedules are walked; inside, the table built for the stage is read.
    for (const bool scoped : {false, true}) {
      SCOPED_TRACE(scoped ? "in a scope" : "walked");
      std::unique_ptr<ClubGamesScope> scope(scoped ? new ClubGamesScope : nullptr);
      expectSameOnce(stage);
    }
  };
  expectSame("no games");

  world.AddScheduleGame(league, today.addDays(-7), club->id, rival->id)->played = true;   // a week ago: out
  world.AddScheduleGame(league, today.addDays(-6), rival->id, club->id);                  // unplayed, in the week
  world.AddScheduleGame(league, today.addDays(-3), rival->id, third->id)->played = true;  // not his
  world.AddScheduleGame(league, today, club->id, third->id);                              // today: out
  expectSame("schedule");

  // Two played games of the latest date, the schedule's first, then one of the league's cup: the
  // first met stays.
  CGame* first = world.AddScheduleGame(league, today.addDays(-2), club->id, third->id);
  first->played = true;
  world.AddTournamentGame(cup, today.addDays(-2), third->id, club->id)->played = true;
  world.AddTournamentGame(cup, today.addDays(-4), club->id, rival->id);
  world.AddTournamentGame(foreignCup, today.addDays(-1), club->id, rival->id)->played = true;
  expectSame("with tournaments");
  CPlayer::ClubGames games;
  ReadClubGames(*club, games);
  EXPECT_EQ(games.lastPlayed, first);
  EXPECT_EQ(games.sinceLastWeek, 4) << "the game six days ago, two played on the latest date, the cup game";

  // The next game comes from another league's tournament too; of two on its date the first met
  // (the league's cup comes first in the tournament list) stays.
  CGame* foreignNext = world.AddTournamentGame(foreignCup, today.addDays(-9), rival->id, club->id);
  expectSame("next game abroad");
  EXPECT_EQ(club->GetNextGame(), foreignNext);
  CGame* cupNext = world.AddTournamentGame(cup, today.addDays(-9), club->id, third->id);
  expectSame("next game tied");
  EXPECT_EQ(club->GetNextGame(), cupNext);
}

// A scope's table holds which games name a club; what the games hold is read at each read. A
// game played, moved or rescheduled within the scope, a club without a league and a second club
// of the same league are answered as the team queries answer them, and as the walk does.
TEST(ClubGames, AScopeReadsTheGamesAsTheyStandAtEachRead) {
  FixtureWorld world;
  const QDate today(2015, 10, 20);
  world.SetWorldDate(today);
  CLeague* league = world.AddLeague(QStringLiteral("Club Games League"));
  CTeam* club = world.AddTeam(league->id);
  CTeam* rival = world.AddTeam(league->id);
  CTeam* loose = world.AddTeam(-1);
  CTournament* cup = world.AddTournament();
  cup->leagueId = league->id;
  CGame* recent = world.AddScheduleGame(league, today.addDays(-2), club->id, rival->id);
  CGame* soon = world.AddScheduleGame(league, today.addDays(1), rival->id, club->id);
  CGame* later = world.AddScheduleGame(league, today.addDays(3), club->id, rival->id);
  CGame* cupGame = world.AddTournamentGame(cup, today.addDays(2), loose->id, club->id);

  SetClubGamesVerification(true);
  const ClubGamesScope scope;
  const auto expectAsTheQueries = [&](CTeam* team, const char* stage) {
    CPlayer::ClubGames games;
    EXPECT_EQ(ReadClubGamesAndNextGame(*team, games), team->GetNextGame()) << stage;
    EXPECT_EQ(games.sinceLastWeek, team->CountGamesSince(today.addDays(-7))) << stage;
    EXPECT_EQ(games.lastPlayed, team->GetLastPlayedGame()) << stage;
    CPlayer::ClubGames plain;
    ReadClubGames(*team, plain);
    EXPECT_EQ(plain.sinceLastWeek, games.sinceLastWeek) << stage;
    EXPECT_EQ(plain.lastPlayed, games.lastPlayed) << stage;
  };
  CPlayer::ClubGames games;
  expectAsTheQueries(club, "first read");
  EXPECT_EQ(ReadClubGamesAndNextGame(*club, games), recent) << "not played yet: the earliest open game";

  recent->played = true;
  soon->played = true;  // played: the next game is the cup's
  expectAsTheQueries(club, "played");
  EXPECT_EQ(ReadClubGamesAndNextGame(*club, games), cupGame);
  EXPECT_EQ(games.lastPlayed, soon);

  later->date = today.addDays(-1);  // moved into the last week, before the cup game
  cupGame->date = today.addDays(5);
  expectAsTheQueries(club, "moved");
  EXPECT_EQ(ReadClubGamesAndNextGame(*club, games), later);
  EXPECT_EQ(games.sinceLastWeek, 2);

  expectAsTheQueries(rival, "the league's second club");
  expectAsTheQueries(loose, "a club without a league");
  EXPECT_EQ(ReadClubGamesAndNextGame(*loose, games), cupGame);
  EXPECT_EQ(ClubGamesMisses(), 0);
  SetClubGamesVerification(false);
}
