#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// The two-league world in season 2014; the north's playoff final is a playoff game.
struct LinesWorld {
  LinesWorld() {
    g_CSim->Season = 2014;
    world.SetWorldDate(QDate(2014, 10, 5));
    leagues.playoffFinal->type = CGame::kPlayoffs;
    allStars.type = CGame::kAllStarGame;
    allStars.league = north;
    allStars.id = 9;
  }
  CPlayer* AddPlayer(int team, qint32 position) {
    CPlayer* p = world.AddPlayer(team);
    p->position = position;
    return p;
  }

  FixtureWorld world;
  const TwoLeagueWorld leagues = world.BuildTwoLeagueWorld();
  CGame& opener = *leagues.opener;
  CGame allStars;
  const int north = leagues.north->id, south = leagues.south->id;
  const int northA = leagues.northA->id, northB = leagues.northB->id;
  const int southA = leagues.southA->id, southB = leagues.southB->id;
};

CSkaterGameLine SkaterDelta(quint16 goals, quint16 missedShots, double gameScore) {
  CSkaterGameLine delta;
  delta.goals = goals;
  delta.missedShots = missedShots;
  delta.gameScore = gameScore;
  return delta;
}

CGoalieGameLine GoalieDelta(quint16 shotsAgainst) {
  CGoalieGameLine delta;
  delta.shotsAgainst = shotsAgainst;
  return delta;
}
}  // namespace

TEST(PlayerStatLines, EventFiguresGoToTheOpenLines) {
  LinesWorld w;
  CPlayer* p = w.AddPlayer(w.northA, kPositionCentre);
  p->StartSkaterGameStats(w.opener);
  p->AddSkaterGameStats(SkaterDelta(1, 2, 1.5), w.opener);
  p->AddSkaterGameStats(SkaterDelta(1, 0, 0.5), w.opener);
  const CSkaterStatLine& season = *p->skaterSeasonLines.at(0);
  EXPECT_EQ(season.goals, 2);
  EXPECT_EQ(season.gamesPlayed, 1);  // counted at set-up only
  EXPECT_DOUBLE_EQ(season.gameScoreSum, 2.0);
  const CSkaterGameLine& game = *p->skaterGameLines.at(0);
  EXPECT_EQ(game.goals, 2);
  EXPECT_EQ(game.missedShots, 2);  // kept by game lines only
  EXPECT_EQ(game.gamesPlayed, 1);
  EXPECT_EQ(game.gameId, w.opener.id);  // keys stay

  // The All-Star Game: its game line takes the figures, the season line nothing.
  p->StartSkaterGameStats(w.allStars);
  p->AddSkaterGameStats(SkaterDelta(3, 0, 0.0), w.allStars);
  EXPECT_EQ(season.goals, 2);
  EXPECT_EQ(p->skaterGameLines.last()->goals, 3);
  EXPECT_EQ(p->skaterGameLines.size(), 2);
}

TEST(PlayerStatLines, AGoaliesSkaterFiguresKeepALineOfTheGameOutOfSight) {
  LinesWorld w;
  CPlayer* goalie = w.AddPlayer(w.northA, kPositionGoalie);
  goalie->currentGame = &w.opener;
  goalie->StartGoalieGameStats(w.opener, true);
  goalie->AddSkaterGameStats(SkaterDelta(1, 2, 0.5), w.opener);
  goalie->AddSkaterGameStats(SkaterDelta(0, 1, 0.0), w.opener);
  EXPECT_EQ(goalie->currentSkaterGameLine, nullptr);
  ASSERT_EQ(goalie->skaterGameLines.size(), 1);
  const CSkaterGameLine* line = goalie->FindSkaterCreditLine(w.opener);
  ASSERT_EQ(line, goalie->skaterGameLines.at(0));
  EXPECT_EQ(line->goals, 1);
  EXPECT_EQ(line->missedShots, 3);
  EXPECT_EQ(line->gamesPlayed, 1);
  EXPECT_EQ(line->gameId, w.opener.id);
  EXPECT_EQ(line->team, w.northA);
  ASSERT_EQ(goalie->skaterSeasonLines.size(), 1);
  EXPECT_EQ(goalie->skaterSeasonLines.at(0)->goals, 1);

  // Another game, or the same game number in another season, makes a line of its own.
  w.world.Sim().Season = 2015;
  EXPECT_EQ(goalie->FindSkaterCreditLine(w.opener), nullptr);
  goalie->AddSkaterGameStats(SkaterDelta(1, 0, 0.0), w.opener);
  EXPECT_EQ(goalie->skaterGameLines.size(), 2);
  // Outside a game he is dressed for, no game line is made.
  goalie->currentGame = nullptr;
  goalie->AddSkaterGameStats(SkaterDelta(1, 0, 0.0), w.opener);
  EXPECT_EQ(goalie->skaterGameLines.size(), 2);
}

TEST(PlayerStatLines, FiguresWithoutOpenLines) {
  LinesWorld w;
  // Never set up: the season line is made and counts the game; there is no game line.
  CPlayer* p = w.AddPlayer(w.northA, kPositionLeftWing);
  p->AddSkaterGameStats(SkaterDelta(1, 0, 0.0), w.opener);
  p->AddSkaterGameStats(SkaterDelta(1, 0, 0.0), w.opener);
  ASSERT_EQ(p->skaterSeasonLines.size(), 1);
  EXPECT_EQ(p->currentSkaterSeasonLine, p->skaterSeasonLines.at(0));
  EXPECT_EQ(p->skaterSeasonLines.at(0)->goals, 2);
  EXPECT_EQ(p->skaterSeasonLines.at(0)->gamesPlayed, 1);
  EXPECT_EQ(p->skaterSeasonLines.at(0)->order, 0);
  EXPECT_TRUE(p->skaterGameLines.isEmpty());

  // This season's line with the team is found again when none is current, and counts again.
  p->currentSkaterSeasonLine = nullptr;
  p->AddSkaterGameStats(SkaterDelta(0, 0, 0.0), w.opener);
  EXPECT_EQ(p->skaterSeasonLines.size(), 1);
  EXPECT_EQ(p->skaterSeasonLines.at(0)->gamesPlayed, 2);

  // An All-Star Game without set-up touches nothing.
  CPlayer* star = w.AddPlayer(w.northA, kPositionLeftWing);
  star->AddSkaterGameStats(SkaterDelta(1, 0, 0.0), w.allStars);
  EXPECT_TRUE(star->skaterSeasonLines.isEmpty());
  EXPECT_EQ(star->currentSkaterSeasonLine, nullptr);
}

TEST(PlayerStatLines, TimesGoWhereAFullCreditOfThemGoes) {
  LinesWorld w;
  for (const CGame* game : {&w.opener, &w.allStars}) {
    CPlayer* timed = w.AddPlayer(w.northA, kPositionCentre);
    CPlayer* credited = w.AddPlayer(w.northA, kPositionCentre);
    timed->StartSkaterGameStats(*game);
    credited->StartSkaterGameStats(*game);
    CSkaterGameLine delta;
    delta.evenStrengthTime = 40;
    delta.powerPlayTime = 7;
    delta.shortHandedTime = 3;
    delta.offIceTime = 90;
    credited->AddSkaterGameStats(delta, *game);
    timed->AddSkaterGameTimes(*game, 40, 7, 3, 90);
    for (const CPlayer* p : {timed, credited}) {
      EXPECT_EQ(p->currentSkaterGameLine->evenStrengthTime, 40);
      EXPECT_EQ(p->currentSkaterGameLine->offIceTime, 90);
    }
    ASSERT_EQ(timed->skaterSeasonLines.size(), credited->skaterSeasonLines.size());
    for (int i = 0; i < timed->skaterSeasonLines.size(); ++i) {
      EXPECT_EQ(timed->skaterSeasonLines.at(i)->powerPlayTime, credited->skaterSeasonLines.at(i)->powerPlayTime);
      EXPECT_EQ(timed->skaterSeasonLines.at(i)->shortHandedTime, credited->skaterSeasonLines.at(i)->shortHandedTime);
      EXPECT_EQ(timed->skaterSeasonLines.at(i)->gamesPlayed, credited->skaterSeasonLines.at(i)->gamesPlayed);
    }
  }
  // Never set up: the first credit opens the season line and counts the game, as a full one does.
  CPlayer* fresh = w.AddPlayer(w.northA, kPositionLeftWing);
  fresh->AddSkaterGameTimes(w.opener, 5, 0, 0, 0);
  ASSERT_EQ(fresh->skaterSeasonLines.size(), 1);
  EXPECT_EQ(fresh->skaterSeasonLines.at(0)->gamesPlayed, 1);
  EXPECT_EQ(fresh->skaterSeasonLines.at(0)->evenStrengthTime, 5);
}

TEST(PlayerStatLines, GoalieGamesAreCreditedOnlyWhenAsked) {
  LinesWorld w;
  CPlayer* backup = w.AddPlayer(w.northA, kPositionGoalie);
  backup->StartGoalieGameStats(w.opener, false);
  CGoalieStatLine& season = *backup->goalieSeasonLines.at(0);
  CGoalieGameLine& game = *backup->goalieGameLines.at(0);
  // With his lines open nothing is counted, whatever the flag.
  backup->AddGoalieGameStats(GoalieDelta(5), w.opener, true);
  EXPECT_EQ(season.shotsAgainst, 5);
  EXPECT_EQ(game.shotsAgainst, 5);
  EXPECT_EQ(season.gamesPlayed + game.gamesPlayed, 0);

  // A season line opened by the call counts the game on both lines only with the flag.
  backup->currentGoalieSeasonLine = nullptr;
  backup->AddGoalieGameStats(GoalieDelta(1), w.opener, false);
  EXPECT_EQ(season.gamesPlayed + game.gamesPlayed, 0);
  backup->currentGoalieSeasonLine = nullptr;
  backup->AddGoalieGameStats(GoalieDelta(1), w.opener, true);
  EXPECT_EQ(season.gamesPlayed, 1);
  EXPECT_EQ(game.gamesPlayed, 1);
  EXPECT_EQ(season.shotsAgainst, 7);
  EXPECT_EQ(backup->goalieSeasonLines.size(), 1);

  // Playoff figures go to a line of the tournament.
  backup->currentGoalieSeasonLine = nullptr;
  backup->AddGoalieGameStats(GoalieDelta(2), *w.leagues.playoffFinal, true);
  ASSERT_EQ(backup->goalieSeasonLines.size(), 2);
  const CGoalieStatLine& playoffs = *backup->goalieSeasonLines.at(1);
  EXPECT_EQ(playoffs.competition, kStatPlayoffs);
  EXPECT_EQ(playoffs.league, kNoNation);
  EXPECT_EQ(playoffs.tournament, w.leagues.playoffs->id);
  EXPECT_EQ(playoffs.gamesPlayed, 1);
}

TEST(PlayerStatLines, LastTeamInALeague) {
  LinesWorld w;
  FixtureWorld& f = w.world;
  CPlayer* p = w.AddPlayer(w.southA, kPositionRightDefence);
  f.AddSkaterSeasonLine(p, w.northA, w.north, kStatRegularSeason, 40, 2012);
  f.AddSkaterSeasonLine(p, w.northB, w.north, kStatRegularSeason, 20, 2013)->order = 1;
  f.AddSkaterSeasonLine(p, w.southA, w.south, kStatRegularSeason, 10, 2014);

  EXPECT_EQ(p->GetLastTeamInLeague(w.south), w.leagues.southA);  // he plays there now
  EXPECT_EQ(p->GetLastTeamInLeague(w.north), w.leagues.northB);  // the highest order
  EXPECT_EQ(p->GetLastTeamInLeague(-1), w.leagues.southA);
  EXPECT_EQ(p->GetLastTeamInLeague(7), w.leagues.southA);  // no line there: his team

  // Of equal orders the line met first (the last in his list) wins, whatever the seasons; a
  // line of a team that is gone names none.
  f.AddSkaterSeasonLine(p, w.northA, w.north, kStatRegularSeason, 5, 2011)->order = 1;
  EXPECT_EQ(p->GetLastTeamInLeague(w.north), w.leagues.northA);
  f.AddSkaterSeasonLine(p, 77, w.north, kStatRegularSeason, 5, 2010)->order = 2;
  EXPECT_EQ(p->GetLastTeamInLeague(w.north), nullptr);

  // A goalie's own lines count; without a team and without lines there is none.
  p->position = kPositionGoalie;
  EXPECT_EQ(p->GetLastTeamInLeague(w.north), w.leagues.southA);
  f.AddGoalieSeasonLine(p, w.northB, w.north, kStatRegularSeason, 5, 2013);
  EXPECT_EQ(p->GetLastTeamInLeague(w.north), w.leagues.northB);
  p->team = -1;
  EXPECT_EQ(p->GetLastTeamInLeague(w.south), nullptr);
  EXPECT_EQ(p->GetLastTeamInLeague(-1), w.leagues.northB);  // every line of his kind
}

TEST(PlayerStatLines, TeamsPlayedFor) {
  LinesWorld w;
  CPlayer* p = w.AddPlayer(w.northA, kPositionCentre);
  w.world.AddSkaterSeasonLine(p, w.northA, w.north, kStatRegularSeason, 40, 2013);
  w.world.AddGoalieSeasonLine(p, w.southB, w.south, kStatPreSeason, 2, 2014);
  const struct {
    int team;
    quint16 season;
    bool played;
  } cases[] = {{w.northA, 0, true}, {w.northA, 2013, true}, {w.northA, 2014, false}, {w.southB, 2014, true},
               {w.southB, 0, true}, {w.northB, 0, false},   {-1, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(p->HasPlayedForTeam(c.team, c.season), c.played) << c.team << " " << c.season;
    if (c.season == 0) {
      EXPECT_EQ(p->HasEverPlayedForTeam(c.team), c.played) << c.team;
    }
  }
}

TEST(PlayerStatLines, MainCareerLeague) {
  LinesWorld w;
  FixtureWorld& f = w.world;
  CPlayer* p = w.AddPlayer(w.northA, kPositionLeftWing);
  EXPECT_EQ(p->GetMainCareerLeague(), nullptr);
  // Playoff and pre-season games do not count; with equal games the earlier league stays.
  f.AddSkaterSeasonLine(p, w.northA, kNoNation, kStatPlayoffs, 50, 2013, w.leagues.playoffs->id);
  f.AddSkaterSeasonLine(p, w.northA, w.north, kStatPreSeason, 50, 2013);
  EXPECT_EQ(p->GetMainCareerLeague(), nullptr);
  f.AddSkaterSeasonLine(p, w.northA, w.north, kStatRegularSeason, 10, 2013);
  f.AddSkaterSeasonLine(p, w.southA, w.south, kStatRegularSeason, 10, 2014);
  EXPECT_EQ(p->GetMainCareerLeague(), w.leagues.north);
  f.AddSkaterSeasonLine(p, w.southB, w.south, kStatKindNone, 1, 2014);
  EXPECT_EQ(p->GetMainCareerLeague(), w.leagues.south);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 11);  // the last league examined
  // Only full leagues take part.
  w.leagues.south->isFullLeague = false;
  EXPECT_EQ(p->GetMainCareerLeague(), w.leagues.north);

  p->position = kPositionGoalie;
  EXPECT_EQ(p->GetMainCareerLeague(), nullptr);
  f.AddGoalieSeasonLine(p, w.southA, w.south, kStatRegularSeason, 30, 2014);
  EXPECT_EQ(p->GetMainCareerLeague(), nullptr);
  w.leagues.south->isFullLeague = true;
  EXPECT_EQ(p->GetMainCareerLeague(), w.leagues.south);
}
