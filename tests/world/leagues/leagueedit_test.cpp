#include "world/leagues/leagueedit.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"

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

}  // namespace
