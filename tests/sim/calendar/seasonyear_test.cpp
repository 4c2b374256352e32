// A season of a playable league and of a league played on paper, day by day, then the season
// change's history records and rollover.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/seasonyear_world.h"
#include "sim/sim.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

// Plays one season day by day, then records the history and rolls both leagues over, and checks
// the closed season first and the new one after it.
TEST(SeasonYear, ASeasonEndsInItsHistoryAndRollsOverIntoTheNext) {
  constexpr quint16 kPaperGames = 60;
  FixtureWorld world;
  const SeasonYearWorld w = BuildSeasonYearWorld(world, 30, 20, kPaperGames);
  CSim& sim = world.Sim();
  RandSeedValue(35);
  const QDate seasonChange(2015, 6, 30);
  while (sim.Date < seasonChange) {
    // The day's games are played before the date moves on, so none is left behind unplayed.
    PlayScriptedLeagueDay(*w.playable);
    sim.AdvanceWorldDate();
    // Asserted inside the loop so that the test stops on the very day the paper league exceeds its
    // number of games.
    ASSERT_LE(w.paper->gameDayNumber, kPaperGames) << sim.Date.toString(Qt::ISODate).toStdString();
  }
  // The paper league may end up to two game days short, so 58 to 60 pass.
  EXPECT_GE(w.paper->gameDayNumber, kPaperGames - 2);
  for (const CGame* game : w.playable->schedule)
    if (game->type == CGame::kRegularSeason) {
      EXPECT_TRUE(game->played);
    }
  // The paper league's skaters built their season.
  int paperGameLines = 0;
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && GetTeamByIndex(p->team) && GetTeamByIndex(p->team)->league == w.paper->id)
      paperGameLines += p->skaterGameLines.size() + p->goalieGameLines.size();
  // At least five lines for each of the 20 teams on each of 58 game days: more than 20 x 5 x 58 =
  // 5800.
  EXPECT_GT(paperGameLines, 20 * 5 * (kPaperGames - 2));

  // The season change, as the season turn runs it for these two leagues.
  for (CLeague* league : {w.playable, w.paper})
    if (league->isFullLeague) league->RecordSeasonHistory();
  // Runs after the history of both leagues is recorded, because the rollover replaces the schedule
  // and resets the game days.
  for (CLeague* league : {w.playable, w.paper}) league->ProcessNextSeason();

  for (const QList<CTeam*>& teams : {w.playableTeams, w.paperTeams})
    for (const CTeam* team : teams) {
      // Asserted, since the next line reads the first entry and an empty list has none.
      ASSERT_EQ(team->history.size(), 1) << team->name.toStdString();
      EXPECT_EQ(team->history.first()->season, 2014);
    }
  for (const CLeague* league : {w.playable, w.paper}) {
    EXPECT_EQ(league->structureHistoryRows, 1);
    // The rows lie end to end in one flat list, so one recorded season is exactly one row long.
    EXPECT_EQ(league->structureHistory.size(), CLeague::kStructureHistoryRowSize);
  }
  int champions = 0;
  for (const CTeam* team : w.playableTeams) champions += team->history.first()->champion ? 1 : 0;
  EXPECT_EQ(champions, 1);

  // The new season: a full schedule from October on, its start events dated from its first game.
  const QDate first = w.playable->GetFirstRegularSeasonGameDate();
  ASSERT_TRUE(first.isValid());
  EXPECT_EQ(first.year(), 2015);
  int regularGames = 0;
  int preseasonGames = 0;
  for (const CGame* game : w.playable->schedule) {
    EXPECT_FALSE(game->played);
    regularGames += game->type == CGame::kRegularSeason ? 1 : 0;
    preseasonGames += game->type == CGame::kPreSeason ? 1 : 0;
  }
  // Every game takes two teams, hence the half: with 82 games a team it would be 30 x 82 / 2 =
  // 1230.
  EXPECT_EQ(regularGames, 30 * w.playableRules->regularSeasonGames / 2);
  EXPECT_GT(preseasonGames, 0);
  const CLeagueEvent* start = FindLastLeagueEvent(kEventRegularSeasonStart, w.playable->id);
  const CLeagueEvent* preseason = FindLastLeagueEvent(kEventPreseasonStart, w.playable->id);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(preseason, nullptr);
  EXPECT_EQ(start->date, first);
  // A first game on 8 October would put the start of the preseason on 24 September.
  EXPECT_EQ(preseason->date, first.addDays(-14));
  EXPECT_EQ(w.playable->seasonPhase, kPhaseOffseason);
  EXPECT_EQ(w.playable->seasonDate.year(), 2016);

  EXPECT_TRUE(w.paper->schedule.isEmpty());
  // A count left at 60 would make the paper league's new season look played out before it starts.
  EXPECT_EQ(w.paper->gameDayNumber, 0);
  EXPECT_DOUBLE_EQ(w.paper->gameDayAccumulator, 0.0);
}
