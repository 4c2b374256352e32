#include "world/players/playerstats.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The two-league world on 2014-10-05 in season 2014: today is the day of the north's rematch.
// The north plays 80 games; its playoff final is a playoff game with the opener's game id.
struct StatsWorld {
  StatsWorld() {
    g_CSim->Season = 2014;
    world.SetWorldDate(QDate(2014, 10, 5));
    rules->regularSeasonGames = 80;
    leagues.north->rulesIndex = static_cast<quint16>(rules->id);
    leagues.playoffFinal->type = CGame::kPlayoffs;
    leagues.playoffFinal->id = leagues.opener->id;
  }

  FixtureWorld world;
  const TwoLeagueWorld leagues = world.BuildTwoLeagueWorld();
  CLeagueRules* const rules = world.AddRules();
  CGame& opener = *leagues.opener;        // 10-03, northA at home
  CGame& rematch = *leagues.rematch;      // 10-05, northB at home
  CGame& preseason = *leagues.preseason;  // 09-20
  CGame& playoffGame = *leagues.playoffFinal;
  // Ids as the lines carry them.
  const int north = leagues.north->id, south = leagues.south->id, playoffs = leagues.playoffs->id;
  const int northA = leagues.northA->id, northB = leagues.northB->id;
  const int southA = leagues.southA->id, southB = leagues.southB->id;
};
}  // namespace

TEST(PlayerStats, SeasonTotalsListsAndCareer) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(w.northA);
  p->position = kPositionCentre;
  FixtureWorld& f = w.world;
  f.AddSkaterSeasonLine(p, w.northA, w.north, kStatRegularSeason, 20, 2013)->goals = 16;
  CSkaterStatLine* regular = f.AddSkaterSeasonLine(p, w.northA, w.north, kStatRegularSeason, 10);
  regular->goals = 1;
  f.AddSkaterSeasonLine(p, w.northA, w.north, kStatKindNone, 2)->goals = 2;
  CSkaterStatLine* playoffs = f.AddSkaterSeasonLine(p, w.northA, kNoNation, kStatPlayoffs, 4, 0, w.playoffs);
  playoffs->goals = 4;
  f.AddSkaterSeasonLine(p, w.southA, w.south, kStatRegularSeason, 5)->goals = 8;

  // Kind 1 totals take the kind-0 line too; the list of kind 1 lines does not.
  p->CalcSkaterSeasonTotals(2014, w.north, w.northA, kStatRegularSeason, -1);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 12);
  EXPECT_EQ(p->skaterTotals.goals, 3);
  p->CalcSkaterSeasonTotals(0, -1, -1, kStatRegularSeason, -1);
  EXPECT_EQ(p->skaterTotals.goals, 16 + 1 + 2 + 8);
  p->CalcSkaterSeasonTotals(2014, -1, -1, kStatPlayoffs, w.playoffs);
  EXPECT_EQ(p->skaterTotals.goals, 4);

  QList<CSkaterStatLine*> lines;
  p->GetSkaterSeasonLines(lines, 2014, w.north, -1, kStatRegularSeason, -1);
  EXPECT_EQ(lines, (QList<CSkaterStatLine*>{regular}));
  // Playoff lines of the tournament count for the league whatever league they carry.
  p->GetSkaterSeasonLines(lines, 2014, w.north, -1, kStatPlayoffs, w.playoffs);
  EXPECT_EQ(lines, (QList<CSkaterStatLine*>{playoffs}));
  p->GetSkaterSeasonLines(lines, 2014, w.north, -1, kStatPlayoffs, w.playoffs + 1);
  EXPECT_TRUE(lines.isEmpty());
  p->GetSkaterSeasonLines(lines, 0, -1, -1, kStatRegularSeason, -1);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines.first()->goals, 8);  // newest first
  EXPECT_EQ(lines.last()->goals, 16);

  // The career in the north: regular and kind-0 lines, first and last season recorded.
  p->CalcSkaterCareerTotals(w.north, -1);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 32);
  EXPECT_EQ(p->skaterTotals.goals, 19);
  EXPECT_EQ(p->sortValue, 2013);
  EXPECT_EQ(p->lastCareerSeason, 2014);
  p->CalcSkaterCareerTotals(g_LeagueList.size(), -1);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 0);
  EXPECT_EQ(p->sortValue, 0);

  EXPECT_TRUE(p->HasSeasonLine(w.south, 0));
  EXPECT_FALSE(p->HasSeasonLine(w.south, 2013));
  EXPECT_TRUE(p->HasSeasonLine(kNoNation, 2014));
}

TEST(PlayerStats, GameTotalsByTypeAndDays) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(w.northA);
  p->position = kPositionLeftWing;
  // Goals name the lines: the opener has 1, the rematch 2, the pre-season game 4, a game that
  // is gone 8.
  w.world.AddSkaterGameLine(p, w.opener, w.northA)->goals = 1;
  w.world.AddSkaterGameLine(p, w.rematch, w.northA)->goals = 2;
  w.world.AddSkaterGameLine(p, w.preseason, w.northA)->goals = 4;
  CSkaterGameLine* gone = w.world.AddSkaterGameLine(p, w.opener, w.northA);
  gone->gameId = static_cast<quint16>(w.leagues.north->schedule.size());
  gone->goals = 8;
  const struct {
    int type;
    int days;
    int goals;
  } cases[] = {
      {kGameTotalsAll, -1, 1 + 2 + 4},
      {kStatRegularSeason, -1, 1 + 2 + 8},  // a line whose game is gone counts only here
      {kStatRegularSeason, 0, 2},           // today's game
      {kStatRegularSeason, 2, 1 + 2},
      {kStatPreSeason, -1, 4},
      {kStatPlayoffs, -1, 0},
      {kGameTotalsHome, -1, 1},
      {kGameTotalsAway, -1, 2},
      {kGameTotalsAway, 0, 2},
      {3, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " days " << c.days);
    p->CalcSkaterGameTotals(w.north, -1, -1, c.type, c.days);
    EXPECT_EQ(p->skaterTotals.goals, c.goals);
  }
  p->CalcSkaterGameTotals(w.north, -1, w.northB, kGameTotalsAll, -1);
  EXPECT_EQ(p->skaterTotals.goals, 0);
  p->CalcSkaterGameTotals(w.south, -1, -1, kStatRegularSeason, -1);
  EXPECT_EQ(p->skaterTotals.goals, 0);
}

TEST(PlayerStats, TotalsSinceADateStopAtTheFirstOlderGame) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(w.northA);
  p->position = kPositionGoalie;
  // Lines in this order: the rematch (10-05), the pre-season game (09-20), the opener (10-03),
  // then a playoff game.
  w.world.AddGoalieGameLine(p, w.rematch, w.northA)->goalsAgainst = 2;
  w.world.AddGoalieGameLine(p, w.preseason, w.northA)->goalsAgainst = 4;
  w.world.AddGoalieGameLine(p, w.opener, w.northA)->goalsAgainst = 1;
  w.world.AddGoalieGameLine(p, w.playoffGame, w.northA)->goalsAgainst = 8;
  p->CalcGoalieTotalsSince(QDate(2014, 10, 1), -1);
  EXPECT_EQ(p->goalieTotals.goalsAgainst, 1);  // the 10-05 game lies behind the older one
  p->CalcGoalieTotalsSince(QDate(2014, 9, 1), -1);
  EXPECT_EQ(p->goalieTotals.goalsAgainst, 1 + 4 + 2);
  p->CalcGoalieTotalsSince(QDate(2014, 9, 1), w.south);
  EXPECT_EQ(p->goalieTotals.goalsAgainst, 0);
}

TEST(PlayerStats, FindingLines) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(w.northA);
  p->position = kPositionGoalie;
  FixtureWorld& f = w.world;
  f.AddGoalieSeasonLine(p, w.northA, w.north, kStatRegularSeason, 30, 2013);
  CGoalieStatLine* regular = f.AddGoalieSeasonLine(p, w.northA, w.north, kStatRegularSeason, 3);
  CGoalieStatLine* playoffs = f.AddGoalieSeasonLine(p, w.northA, kNoNation, kStatPlayoffs, 1, 0, w.playoffs);
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(w.north, -1, w.northA, kStatRegularSeason), regular);
  // Tournament -1 matches any regular line of the team this season, whatever its league.
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(w.south, -1, w.northA, kStatRegularSeason), regular);
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(w.north, w.playoffs, w.northA, kStatPlayoffs), playoffs);
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(w.north, -1, w.northB, kStatRegularSeason), nullptr);
  g_CSim->Season = 2015;
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(w.north, -1, w.northA, kStatRegularSeason), nullptr);

  CGoalieGameLine* league = f.AddGoalieGameLine(p, w.opener, w.northA);
  CGoalieGameLine* final = f.AddGoalieGameLine(p, w.playoffGame, w.northA);
  const quint16 gameId = league->gameId;
  ASSERT_EQ(final->gameId, gameId);
  EXPECT_EQ(p->FindGoalieGameLine(w.north, -1, gameId), league);
  EXPECT_EQ(p->FindGoalieGameLine(w.north, w.playoffs, gameId), final);
  EXPECT_EQ(p->FindGoalieGameLine(w.south, -1, gameId), nullptr);
  EXPECT_EQ(p->FindSkaterGameLine(w.north, -1, gameId), nullptr);
}

TEST(PlayerStats, NextSeasonLineOrder) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(w.southA);
  p->position = kPositionRightWing;
  FixtureWorld& f = w.world;
  EXPECT_EQ(f.AddSkaterSeasonLine(p, w.southA, w.south, kStatRegularSeason, 40)->order, 0);
  // Traded in mid-season: the second team's line comes next.
  EXPECT_EQ(f.AddSkaterSeasonLine(p, w.southB, w.south, kStatRegularSeason, 30)->order, 1);
  EXPECT_EQ(f.AddSkaterSeasonLine(p, w.southB, kNoNation, kStatPlayoffs, 4, 0, w.playoffs)->order, 0);
  EXPECT_EQ(p->GetNextStatLineOrder(w.south, 2014, kStatRegularSeason), 2);
  EXPECT_EQ(p->GetNextStatLineOrder(-1, 2014, kStatRegularSeason), 2);  // his team's league
  EXPECT_EQ(p->GetNextStatLineOrder(w.south, 2013, kStatRegularSeason), 0);
  EXPECT_EQ(p->GetNextStatLineOrder(w.south, 2014, kStatPlayoffs), 0);
  EXPECT_EQ(p->GetNextStatLineOrder(0, 2014, kStatPlayoffs), 1);  // 0 counts every league
  p->position = kPositionGoalie;
  EXPECT_EQ(p->GetNextStatLineOrder(w.south, 2014, kStatRegularSeason), 0);
}

TEST(PlayerStats, SeasonScore) {
  StatsWorld w;
  CPlayer* skater = w.world.AddPlayer(w.northA);
  skater->position = kPositionLeftDefence;
  skater->ability = 6.0;
  EXPECT_DOUBLE_EQ(skater->CalcSeasonScore(w.north), 0.0);  // no games: min(0, 0.3 x 80)

  int goals = 0;
  for (CGame* game : {&w.opener, &w.rematch}) {
    CSkaterGameLine* line = w.world.AddSkaterGameLine(skater, *game, w.northA);
    line->gameScore = 50.0;
    line->goals = static_cast<quint16>(goals++);
    line->assists = 1;
    line->onIceShotsFor = 50;  // a shot-attempt differential far above 0.3 x 80
    line->evenStrengthTime = 300;
  }
  // min(D, 24) + (100 / 20) x (2 / 80) x 6 + 3 points x 1.25
  EXPECT_DOUBLE_EQ(skater->CalcSeasonScore(w.north), 24.0 + 0.75 + 3.75);
  skater->position = kPositionCentre;
  EXPECT_DOUBLE_EQ(skater->CalcSeasonScore(w.north), 24.0 + 0.75 + 3.0);

  CPlayer* goalie = w.world.AddPlayer(w.northA);
  goalie->position = kPositionGoalie;
  goalie->ability = 4.0;
  int wins = 0;
  for (CGame* game : {&w.opener, &w.rematch}) {
    CGoalieGameLine* line = w.world.AddGoalieGameLine(goalie, *game, w.northA);
    line->gameScore = 60.0;
    line->wins = static_cast<quint16>(wins++);
    line->shutouts = 1;
  }
  // (120 / 20) x (2 / 80) x 4 + 2.15 x 1 win + 2 shutouts; the pre-season is left out.
  w.world.AddGoalieGameLine(goalie, w.preseason, w.northA)->wins = 5;
  EXPECT_DOUBLE_EQ(goalie->CalcSeasonScore(w.north), 0.6 + 2.15 + 2.0);

  // A league without a season length gives no base instead of dividing by zero.
  w.rules->regularSeasonGames = 0;
  EXPECT_DOUBLE_EQ(goalie->CalcSeasonScore(w.north), 2.15 + 2.0);
}

TEST(PlayerStats, StartingTheLinesOfAGame) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(w.northA);
  p->position = kPositionCentre;
  p->StartSkaterGameStats(w.opener);
  ASSERT_EQ(p->skaterSeasonLines.size(), 1);
  const CSkaterStatLine* season = p->skaterSeasonLines.at(0);
  EXPECT_EQ(p->currentSkaterSeasonLine, season);
  EXPECT_EQ(season->season, 2014);
  EXPECT_EQ(season->competition, kStatRegularSeason);
  EXPECT_EQ(season->league, w.north);
  EXPECT_EQ(season->tournament, -1);
  EXPECT_EQ(season->order, 0);
  EXPECT_EQ(season->gamesPlayed, 1);
  ASSERT_EQ(p->skaterGameLines.size(), 1);
  EXPECT_EQ(p->currentSkaterGameLine, p->skaterGameLines.at(0));
  EXPECT_EQ(p->skaterGameLines.at(0)->gameId, w.opener.id);
  EXPECT_EQ(p->skaterGameLines.at(0)->gamesPlayed, 1);

  // The season line is reused; every start opens a game line, also twice for one game.
  p->StartSkaterGameStats(w.rematch);
  p->StartSkaterGameStats(w.rematch);
  EXPECT_EQ(p->skaterSeasonLines.size(), 1);
  EXPECT_EQ(season->gamesPlayed, 3);
  EXPECT_EQ(p->skaterGameLines.size(), 3);

  // Traded in mid-season: a second line with the next order.
  p->team = w.northB;
  p->StartSkaterGameStats(w.rematch);
  ASSERT_EQ(p->skaterSeasonLines.size(), 2);
  EXPECT_EQ(p->skaterSeasonLines.at(1)->order, 1);

  // Playoff lines by tournament; an All-Star Game keys only its game line, with zeros.
  p->StartSkaterGameStats(w.playoffGame);
  const CSkaterStatLine* playoffs = p->skaterSeasonLines.last();
  EXPECT_EQ(playoffs->league, kNoNation);
  EXPECT_EQ(playoffs->competition, kStatPlayoffs);
  EXPECT_EQ(playoffs->tournament, w.playoffs);
  CGame allStars;
  allStars.type = CGame::kAllStarGame;
  allStars.league = static_cast<quint16>(w.north);
  allStars.id = 9;
  p->StartSkaterGameStats(allStars);
  EXPECT_EQ(p->skaterSeasonLines.size(), 3);
  const CSkaterGameLine* star = p->skaterGameLines.last();
  EXPECT_EQ(star->gameId, 9);
  EXPECT_EQ(star->league + star->competition + star->tournament, 0);
}

TEST(PlayerStats, OnlyTheStartingGoalieIsCounted) {
  StatsWorld w;
  CPlayer* starter = w.world.AddPlayer(w.northA);
  CPlayer* backup = w.world.AddPlayer(w.northA);
  starter->position = backup->position = kPositionGoalie;
  starter->StartGoalieGameStats(w.opener, true);
  backup->StartGoalieGameStats(w.opener, false);
  ASSERT_EQ(backup->goalieSeasonLines.size(), 1);
  EXPECT_EQ(backup->currentGoalieSeasonLine, backup->goalieSeasonLines.at(0));
  EXPECT_EQ(backup->goalieSeasonLines.at(0)->gamesPlayed, 0);
  EXPECT_EQ(backup->goalieSeasonLines.at(0)->gamesStarted, 0);
  EXPECT_EQ(backup->goalieGameLines.at(0)->gamesPlayed, 0);
  EXPECT_EQ(starter->goalieSeasonLines.at(0)->gamesPlayed, 1);
  EXPECT_EQ(starter->goalieSeasonLines.at(0)->gamesStarted, 1);
  EXPECT_EQ(starter->goalieGameLines.at(0)->gamesStarted, 1);
}
