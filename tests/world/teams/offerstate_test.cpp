#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/groupedleague_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

// An open offer to a foreigner made while the day's open-offer index is built is seen as the
// walk of the whole list sees it; an offer of another team or to a retired player is not.
TEST(OpenOfferToForeigner, OffersMadeInTheDayAnswerAsTheWalk) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  const quint16 sweden = static_cast<quint16>(w.geography.nations.sweden->index);
  CPlayer* swede = AddOrganisationPlayerOfNation(world, &team, sweden);
  CPlayer* retired = AddOrganisationPlayerOfNation(world, &team, sweden);
  retired->retired = true;
  w.org.rules->maxForeignPlayers = 2;
  const bool foreign = w.org.league->IsPlayerForeigner(swede, &team);
  ASSERT_TRUE(foreign);
  world.AddContract(retired, team.id, CContract::kOpenOffer, {500000});
  const struct {
    CPlayer* player;
    int team;
    bool seen;
  } steps[] = {{swede, team.id == 0 ? 1 : 0, false}, {swede, team.id, true}};
  for (const auto& step : steps) {
    bool indexed = false;
    {
      const OpenOfferIndexScope scope;
      EXPECT_FALSE(team.HasOpenOfferToForeigner()) << "builds the index";
      world.AddContract(step.player, step.team, CContract::kOpenOffer, {500000});
      NoteOpenOffer(step.player);
      indexed = team.HasOpenOfferToForeigner();
    }
    EXPECT_EQ(indexed, team.HasOpenOfferToForeigner());
    EXPECT_EQ(indexed, step.seen);
  }
}
