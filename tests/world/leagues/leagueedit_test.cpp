#include "world/leagues/leagueedit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/leaguerules.h"

namespace {

TEST(LeagueEdit, ATournamentIsRemovedOnce) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CTournament* owned = world.AddTournament();
  owned->SetLeagueId(w.league->id);
  CTournament* ownerless = world.AddTournament();
  ownerless->SetLeagueId(kNoIndex);
  const struct {
    const char* what;
    qint32 tournament;
    bool done;
    QStringList said;
  } steps[] = {
      {"the league's playoffs", owned->id, true, {"LeagueEdited"}},
      {"the same again", owned->id, false, {}},
      {"one without a league", ownerless->id, true, {"LeagueEdited"}},
      {"no tournament", 100000, false, {}},
  };
  QList<qint32> leagues;
  WorldEventSubscription edited = SubscribeWorldEvent<LeagueEdited>(
      WorldSubscriberRank::kObserver, [&leagues](const LeagueEdited& e) { leagues << e.league; });
  for (const auto& s : steps) {
    HeardEvents heard;
    EXPECT_EQ(RemoveTournament(s.tournament), s.done) << s.what;
    EXPECT_EQ(heard.names, s.said) << s.what;
  }
  EXPECT_TRUE(owned->isRemoved);
  EXPECT_TRUE(ownerless->isRemoved);
  EXPECT_EQ(leagues, (QList<qint32>{w.league->id, kNoIndex}));
}

// The engine figures go to the rules and the league in one step; a league without rules or a
// figure the engine cannot play changes nothing.
TEST(LeagueEdit, EngineValuesAreStoredInTheRulesAndTheLeague) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  CLeague* north = w.leagues.north;
  CLeagueRules* rules = w.northRules;
  const double most = MaxLeagueGoalsPerGame(*north);
  EXPECT_GT(most, north->GetGoalsPerGame());
  EXPECT_LT(most, north->GetShotsPerGame());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    qint32 league;
    double goals, assists, penalties;
    bool done;
  } steps[] = {
      {"the most goals", north->id, most, 1.7, 7.0, true},
      {"more goals than the shots", north->id, most + 0.01, 1.7, 7.0, false},
      {"figures of a league", north->id, 6.0, 1.5, 9.0, true},
      {"negative", north->id, 5.0, -0.01, 7.0, false},
      {"above 100", north->id, 5.0, 1.7, 100.5, false},
      {"not a number", north->id, nan, 1.7, 7.0, false},
      {"no league", 9999, 5.0, 1.7, 7.0, false},
      {"zeros", north->id, 0.0, 0.0, 0.0, true},
  };
  for (const auto& s : steps) {
    const double before[] = {rules->goalsPerGame, rules->assistsPerGoal, rules->penaltiesPerGame,
                             north->GetGoalsPerGame(), north->GetShotsPerGame()};
    HeardEvents heard;
    EXPECT_EQ(SetLeagueEngineValues(s.league, s.goals, s.assists, s.penalties), s.done) << s.what;
    EXPECT_NEAR(north->GetShotsPerGame(), before[4], 1e-9) << s.what;
    for (double saves : north->shotSaves) EXPECT_GE(saves, -1e-9) << s.what;
    if (s.done) {
      EXPECT_EQ(heard.names, QStringList{QStringLiteral("LeagueEdited")}) << s.what;
      EXPECT_DOUBLE_EQ(rules->goalsPerGame, s.goals) << s.what;
      EXPECT_DOUBLE_EQ(rules->assistsPerGoal, s.assists) << s.what;
      EXPECT_DOUBLE_EQ(rules->penaltiesPerGame, s.penalties) << s.what;
      EXPECT_NEAR(north->GetGoalsPerGame(), std::max(s.goals, north->reboundGoals), 1e-9) << s.what;
      EXPECT_DOUBLE_EQ(north->assistsPerGoal, s.assists) << s.what;
      EXPECT_DOUBLE_EQ(north->penaltiesPerGame, s.penalties) << s.what;
    } else {
      EXPECT_TRUE(heard.names.isEmpty()) << s.what;
      EXPECT_EQ(rules->goalsPerGame, before[0]) << s.what;
      EXPECT_EQ(rules->assistsPerGoal, before[1]) << s.what;
      EXPECT_EQ(rules->penaltiesPerGame, before[2]) << s.what;
      EXPECT_EQ(north->GetGoalsPerGame(), before[3]) << s.what;
    }
  }
  north->rulesIndex = 999;
  EXPECT_FALSE(SetLeagueEngineValues(north->id, 5.0, 1.7, 7.0));
}

}  // namespace
