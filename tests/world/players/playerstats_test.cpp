#include "world/players/playerstats.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"

namespace {
// The two-league world on 2014-10-05 in season 2014. League 0 plays game 0 on 10-03 (team 0
// at home), game 1 on 10-05 (team 1 at home) and pre-season game 2 on 09-20; its playoff
// tournament 0 has one game.
struct StatsWorld {
  StatsWorld() {
    world.BuildTwoLeagueWorld();
    g_CSim->Season = 2014;
    world.SetWorldDate(QDate(2014, 10, 5));
    CLeagueRules* rules = world.AddRules();
    rules->regularSeasonGames = 80;
    g_LeagueList.at(0)->rulesIndex = static_cast<quint16>(rules->id);
    PlayoffGame().type = CGame::kPlayoffs;
    PlayoffGame().id = 0;
  }
  CGame& Game(int index) { return *g_LeagueList.at(0)->schedule.at(index); }
  CGame& PlayoffGame() { return *g_TournamentList.at(0)->games.at(0); }

  FixtureWorld world;
};
}  // namespace

TEST(PlayerStats, SeasonTotalsListsAndCareer) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(0);
  p->position = kPositionCentre;
  FixtureWorld& f = w.world;
  f.AddSkaterSeasonLine(p, 0, 0, kStatRegularSeason, 20, 2013)->goals = 16;
  CSkaterStatLine* regular = f.AddSkaterSeasonLine(p, 0, 0, kStatRegularSeason, 10);
  regular->goals = 1;
  f.AddSkaterSeasonLine(p, 0, 0, kStatKindNone, 2)->goals = 2;
  CSkaterStatLine* playoffs = f.AddSkaterSeasonLine(p, 0, kNoNation, kStatPlayoffs, 4, 0, 0);
  playoffs->goals = 4;
  f.AddSkaterSeasonLine(p, 2, 1, kStatRegularSeason, 5)->goals = 8;

  // Kind 1 totals take the kind-0 line too; the list of kind 1 lines does not.
  p->CalcSkaterSeasonTotals(2014, 0, 0, kStatRegularSeason, -1);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 12);
  EXPECT_EQ(p->skaterTotals.goals, 3);
  p->CalcSkaterSeasonTotals(0, -1, -1, kStatRegularSeason, -1);
  EXPECT_EQ(p->skaterTotals.goals, 16 + 1 + 2 + 8);
  p->CalcSkaterSeasonTotals(2014, -1, -1, kStatPlayoffs, 0);
  EXPECT_EQ(p->skaterTotals.goals, 4);

  QList<CSkaterStatLine*> lines;
  p->GetSkaterSeasonLines(lines, 2014, 0, -1, kStatRegularSeason, -1);
  EXPECT_EQ(lines, (QList<CSkaterStatLine*>{regular}));
  // Playoff lines of the tournament count for the league whatever league they carry.
  p->GetSkaterSeasonLines(lines, 2014, 0, -1, kStatPlayoffs, 0);
  EXPECT_EQ(lines, (QList<CSkaterStatLine*>{playoffs}));
  p->GetSkaterSeasonLines(lines, 2014, 0, -1, kStatPlayoffs, 3);
  EXPECT_TRUE(lines.isEmpty());
  p->GetSkaterSeasonLines(lines, 0, -1, -1, kStatRegularSeason, -1);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines.first()->goals, 8);  // newest first
  EXPECT_EQ(lines.last()->goals, 16);

  // The career in league 0: regular and kind-0 lines, first and last season recorded.
  p->CalcSkaterCareerTotals(0, -1);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 32);
  EXPECT_EQ(p->skaterTotals.goals, 19);
  EXPECT_EQ(p->sortValue, 2013);
  EXPECT_EQ(p->lastCareerSeason, 2014);
  p->CalcSkaterCareerTotals(5, -1);
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 0);
  EXPECT_EQ(p->sortValue, 0);

  EXPECT_TRUE(p->HasSeasonLine(1, 0));
  EXPECT_FALSE(p->HasSeasonLine(1, 2013));
  EXPECT_TRUE(p->HasSeasonLine(kNoNation, 2014));
}

TEST(PlayerStats, GameTotalsByTypeAndDays) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(0);
  p->position = kPositionLeftWing;
  // Goals name the lines: game 0 has 1, game 1 has 2, the pre-season game 4, a game that is
  // gone 8.
  for (int g = 0; g < 3; ++g) w.world.AddSkaterGameLine(p, w.Game(g), 0)->goals = static_cast<quint16>(1 << g);
  CSkaterGameLine* gone = w.world.AddSkaterGameLine(p, w.Game(0), 0);
  gone->gameId = 7;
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
    p->CalcSkaterGameTotals(0, -1, -1, c.type, c.days);
    EXPECT_EQ(p->skaterTotals.goals, c.goals);
  }
  p->CalcSkaterGameTotals(0, -1, 1, kGameTotalsAll, -1);
  EXPECT_EQ(p->skaterTotals.goals, 0);
  p->CalcSkaterGameTotals(1, -1, -1, kStatRegularSeason, -1);
  EXPECT_EQ(p->skaterTotals.goals, 0);
}

TEST(PlayerStats, TotalsSinceADateStopAtTheFirstOlderGame) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(0);
  p->position = kPositionGoalie;
  // Lines in this order: 10-05, 09-20, 10-03, then a playoff game.
  for (int g : {1, 2, 0}) w.world.AddGoalieGameLine(p, w.Game(g), 0)->goalsAgainst = static_cast<quint16>(1 << g);
  w.world.AddGoalieGameLine(p, w.PlayoffGame(), 0)->goalsAgainst = 8;
  p->CalcGoalieTotalsSince(QDate(2014, 10, 1), -1);
  EXPECT_EQ(p->goalieTotals.goalsAgainst, 1);  // the 10-05 game lies behind the older one
  p->CalcGoalieTotalsSince(QDate(2014, 9, 1), -1);
  EXPECT_EQ(p->goalieTotals.goalsAgainst, 1 + 4 + 2);
  p->CalcGoalieTotalsSince(QDate(2014, 9, 1), 1);
  EXPECT_EQ(p->goalieTotals.goalsAgainst, 0);
}

TEST(PlayerStats, FindingLines) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(0);
  p->position = kPositionGoalie;
  FixtureWorld& f = w.world;
  CGoalieStatLine* lastSeason = f.AddGoalieSeasonLine(p, 0, 0, kStatRegularSeason, 30, 2013);
  CGoalieStatLine* regular = f.AddGoalieSeasonLine(p, 0, 0, kStatRegularSeason, 3);
  CGoalieStatLine* playoffs = f.AddGoalieSeasonLine(p, 0, kNoNation, kStatPlayoffs, 1, 0, 0);
  (void)lastSeason;
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(0, -1, 0, kStatRegularSeason), regular);
  // Tournament -1 matches any regular line of the team this season, whatever its league.
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(1, -1, 0, kStatRegularSeason), regular);
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(0, 0, 0, kStatPlayoffs), playoffs);
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(0, -1, 1, kStatRegularSeason), nullptr);
  g_CSim->Season = 2015;
  EXPECT_EQ(p->FindCurrentGoalieSeasonLine(0, -1, 0, kStatRegularSeason), nullptr);

  CGoalieGameLine* league = f.AddGoalieGameLine(p, w.Game(0), 0);
  CGoalieGameLine* final = f.AddGoalieGameLine(p, w.PlayoffGame(), 0);
  ASSERT_EQ(league->gameId, final->gameId);
  EXPECT_EQ(p->FindGoalieGameLine(0, -1, 0), league);
  EXPECT_EQ(p->FindGoalieGameLine(0, 0, 0), final);
  EXPECT_EQ(p->FindGoalieGameLine(1, -1, 0), nullptr);
  EXPECT_EQ(p->FindSkaterGameLine(0, -1, 0), nullptr);
}

TEST(PlayerStats, NextSeasonLineOrder) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(2);  // team 2 plays in league 1
  p->position = kPositionRightWing;
  FixtureWorld& f = w.world;
  EXPECT_EQ(f.AddSkaterSeasonLine(p, 2, 1, kStatRegularSeason, 40)->order, 0);
  // Traded in mid-season: the second team's line comes next.
  EXPECT_EQ(f.AddSkaterSeasonLine(p, 3, 1, kStatRegularSeason, 30)->order, 1);
  EXPECT_EQ(f.AddSkaterSeasonLine(p, 3, kNoNation, kStatPlayoffs, 4, 0, 0)->order, 0);
  EXPECT_EQ(p->GetNextStatLineOrder(1, 2014, kStatRegularSeason), 2);
  EXPECT_EQ(p->GetNextStatLineOrder(-1, 2014, kStatRegularSeason), 2);  // his team's league
  EXPECT_EQ(p->GetNextStatLineOrder(1, 2013, kStatRegularSeason), 0);
  EXPECT_EQ(p->GetNextStatLineOrder(1, 2014, kStatPlayoffs), 0);
  EXPECT_EQ(p->GetNextStatLineOrder(0, 2014, kStatPlayoffs), 1);  // league 0 counts every league
  p->position = kPositionGoalie;
  EXPECT_EQ(p->GetNextStatLineOrder(1, 2014, kStatRegularSeason), 0);
}

TEST(PlayerStats, SeasonScore) {
  StatsWorld w;
  CPlayer* skater = w.world.AddPlayer(0);
  skater->position = kPositionLeftDefence;
  skater->ability = 6.0;
  EXPECT_DOUBLE_EQ(skater->CalcSeasonScore(0), 0.0);  // no games: min(0, 0.3 x 80)

  for (int g = 0; g < 2; ++g) {
    CSkaterGameLine* line = w.world.AddSkaterGameLine(skater, w.Game(g), 0);
    line->gameScore = 50.0;
    line->goals = static_cast<quint16>(g);
    line->assists = 1;
    line->onIceShotsFor = 50;  // a shot-attempt differential far above 0.3 x 80
    line->evenStrengthTime = 300;
  }
  // min(D, 24) + (100 / 20) x (2 / 80) x 6 + 3 points x 1.25
  EXPECT_DOUBLE_EQ(skater->CalcSeasonScore(0), 24.0 + 0.75 + 3.75);
  skater->position = kPositionCentre;
  EXPECT_DOUBLE_EQ(skater->CalcSeasonScore(0), 24.0 + 0.75 + 3.0);

  CPlayer* goalie = w.world.AddPlayer(0);
  goalie->position = kPositionGoalie;
  goalie->ability = 4.0;
  for (int g = 0; g < 2; ++g) {
    CGoalieGameLine* line = w.world.AddGoalieGameLine(goalie, w.Game(g), 0);
    line->gameScore = 60.0;
    line->wins = static_cast<quint16>(g);
    line->shutouts = 1;
  }
  // (120 / 20) x (2 / 80) x 4 + 2.15 x 1 win + 2 shutouts; the pre-season is left out.
  w.world.AddGoalieGameLine(goalie, w.Game(2), 0)->wins = 5;
  EXPECT_DOUBLE_EQ(goalie->CalcSeasonScore(0), 0.6 + 2.15 + 2.0);

  // A league without a season length gives no base instead of dividing by zero.
  g_RulesList.at(0)->regularSeasonGames = 0;
  EXPECT_DOUBLE_EQ(goalie->CalcSeasonScore(0), 2.15 + 2.0);
}

TEST(PlayerStats, StartingTheLinesOfAGame) {
  StatsWorld w;
  CPlayer* p = w.world.AddPlayer(0);
  p->position = kPositionCentre;
  p->StartSkaterGameStats(w.Game(0));
  ASSERT_EQ(p->skaterSeasonLines.size(), 1);
  const CSkaterStatLine* season = p->skaterSeasonLines.at(0);
  EXPECT_EQ(p->currentSkaterSeasonLine, season);
  EXPECT_EQ(season->season, 2014);
  EXPECT_EQ(season->competition, kStatRegularSeason);
  EXPECT_EQ(season->league, 0);
  EXPECT_EQ(season->tournament, -1);
  EXPECT_EQ(season->order, 0);
  EXPECT_EQ(season->gamesPlayed, 1);
  ASSERT_EQ(p->skaterGameLines.size(), 1);
  EXPECT_EQ(p->currentSkaterGameLine, p->skaterGameLines.at(0));
  EXPECT_EQ(p->skaterGameLines.at(0)->gameId, 0);
  EXPECT_EQ(p->skaterGameLines.at(0)->gamesPlayed, 1);

  // The season line is reused; every start opens a game line, also twice for one game.
  p->StartSkaterGameStats(w.Game(1));
  p->StartSkaterGameStats(w.Game(1));
  EXPECT_EQ(p->skaterSeasonLines.size(), 1);
  EXPECT_EQ(season->gamesPlayed, 3);
  EXPECT_EQ(p->skaterGameLines.size(), 3);

  // Traded in mid-season: a second line with the next order.
  p->team = 1;
  p->StartSkaterGameStats(w.Game(1));
  ASSERT_EQ(p->skaterSeasonLines.size(), 2);
  EXPECT_EQ(p->skaterSeasonLines.at(1)->order, 1);

  // Playoff lines by tournament; an All-Star Game keys only its game line, with zeros.
  p->StartSkaterGameStats(w.PlayoffGame());
  const CSkaterStatLine* playoffs = p->skaterSeasonLines.last();
  EXPECT_EQ(playoffs->league, kNoNation);
  EXPECT_EQ(playoffs->competition, kStatPlayoffs);
  EXPECT_EQ(playoffs->tournament, 0);
  CGame allStars;
  allStars.type = CGame::kAllStarGame;
  allStars.league = 0;
  allStars.id = 9;
  p->StartSkaterGameStats(allStars);
  EXPECT_EQ(p->skaterSeasonLines.size(), 3);
  const CSkaterGameLine* star = p->skaterGameLines.last();
  EXPECT_EQ(star->gameId, 9);
  EXPECT_EQ(star->league + star->competition + star->tournament, 0);
}

TEST(PlayerStats, OnlyTheStartingGoalieIsCounted) {
  StatsWorld w;
  CPlayer* starter = w.world.AddPlayer(0);
  CPlayer* backup = w.world.AddPlayer(0);
  starter->position = backup->position = kPositionGoalie;
  starter->StartGoalieGameStats(w.Game(0), true);
  backup->StartGoalieGameStats(w.Game(0), false);
  ASSERT_EQ(backup->goalieSeasonLines.size(), 1);
  EXPECT_EQ(backup->currentGoalieSeasonLine, backup->goalieSeasonLines.at(0));
  EXPECT_EQ(backup->goalieSeasonLines.at(0)->gamesPlayed, 0);
  EXPECT_EQ(backup->goalieSeasonLines.at(0)->gamesStarted, 0);
  EXPECT_EQ(backup->goalieGameLines.at(0)->gamesPlayed, 0);
  EXPECT_EQ(starter->goalieSeasonLines.at(0)->gamesPlayed, 1);
  EXPECT_EQ(starter->goalieSeasonLines.at(0)->gamesStarted, 1);
  EXPECT_EQ(starter->goalieGameLines.at(0)->gamesStarted, 1);
}
