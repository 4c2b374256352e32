#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

int ActivePlayers(const CTeam* team) {
  int n = 0;
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p->team == team->id && p->rosterStatus == kRosterActive && !p->retired) ++n;
  return n;
}

}  // namespace

// A second human club leaves the current one current unless asked; the standard world's club is
// the one the interface opens on.
TEST(ScenarioSteps, HumanClubsRunTheirTeams) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const HumanClub club = SelectHumanClub(w);
  EXPECT_EQ(club.team, w.leagues.northA);
  EXPECT_EQ(g_SelectedTeam, w.leagues.northA->id);
  EXPECT_EQ(g_CurrentManager, static_cast<quint16>(club.manager->id));

  CPersonal* second = AddHumanClub(world, w.leagues.southA, false);
  EXPECT_EQ(g_CurrentManager, static_cast<quint16>(club.manager->id));
  EXPECT_TRUE(w.leagues.southA->humanControlled);
  EXPECT_EQ(w.leagues.southA->generalManager, second->id);
  EXPECT_EQ(second->role, kRoleGeneralManager);
  EXPECT_TRUE(second->humanManager);

  CPersonal* third = AddHumanClub(world, w.leagues.southB);
  EXPECT_EQ(g_CurrentManager, static_cast<quint16>(third->id));
}

// The active roster is made the asked size from above and from below; the tryout player counts
// on no roster of another team.
TEST(ScenarioSteps, ActiveRosterTakesItsSize) {
  const struct {
    int size;
    int dressed;
  } cases[] = {{25, 20}, {10, 4}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    CTeam* team = w.leagues.northB;
    const QList<CPlayer*> active = FillActiveRoster(world, team, c.size, c.dressed);
    ASSERT_EQ(active.size(), c.size);
    EXPECT_EQ(ActivePlayers(team), c.size);
    for (int i = 0; i < active.size(); ++i) {
      EXPECT_EQ(active.at(i)->dressed, i < c.dressed) << i;
      EXPECT_EQ(active.at(i)->franchiseTeamId, team->id) << i;
      if (i > 0) {
        EXPECT_LT(active.at(i - 1)->id, active.at(i)->id);
      }
    }
    for (const CPlayer* p : qAsConst(g_PlayerList)) EXPECT_GE(p->position, 0);
  }

  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  CPlayer* tryout = AddTryoutPlayer(world, w.leagues.northA);
  ASSERT_EQ(tryout->contracts.size(), 1);
  EXPECT_EQ(tryout->contracts.first().type, CContract::kTryout);
  EXPECT_EQ(tryout->contracts.first().teamId, w.leagues.northA->id);
  EXPECT_EQ(tryout->franchiseTeamId, w.leagues.northA->id);
}

// A trade offer takes the closed record first; a played week plays every game before its end.
TEST(ScenarioSteps, TradeOfferAndPlayedWeek) {
  FixtureWorld world;
  const SeasonWorld s = world.BuildSeasonWorld(6);
  const TwoLeagueWorld& leagues = s.standard.leagues;
  const int offers = g_TradeOfferList.size();
  CTradeOffer* offer = AddTradeOffer(leagues.southB, leagues.northA, CTradeOffer::kAwaitingHuman);
  EXPECT_EQ(offer, s.standard.closedOffer);
  EXPECT_EQ(g_TradeOfferList.size(), offers);
  EXPECT_EQ(offer->teamOne, leagues.southB->id);
  EXPECT_EQ(offer->teamTwo, leagues.northA->id);
  EXPECT_EQ(offer->status, CTradeOffer::kAwaitingHuman);

  world.OpenGame();
  RandSeedValue(114);
  const QDate start = world.Sim().Date;
  PlayWeek(world);
  EXPECT_EQ(world.Sim().Date, start.addDays(7));
  int played = 0;
  for (const CGame* g : s.games) {
    EXPECT_EQ(g->played, g->date < start.addDays(7)) << g->date.toString(Qt::ISODate).toStdString();
    played += g->played;
  }
  EXPECT_GT(played, 0);
}

// A draft class takes the place of the league's prospects; a played season plays every game and
// stops the asked days after its last game day.
TEST(ScenarioSteps, DraftClassAndPlayedSeason) {
  FixtureWorld world;
  const SeasonWorld s = world.BuildSeasonWorld(6);
  const TwoLeagueWorld& leagues = s.standard.leagues;
  const QList<CPlayer*> prospects = AddDraftClass(world, leagues.north, 3);
  ASSERT_EQ(prospects.size(), 3);
  EXPECT_EQ(leagues.draft->prospects, prospects);

  world.OpenGame();
  world.Sim().AutosaveFrequency = 4;
  RandSeedValue(115);
  PlaySeason(world, s, 2);
  EXPECT_EQ(world.Sim().Date, s.lastDate.addDays(3));
  for (const CGame* g : s.games) EXPECT_TRUE(g->played) << g->date.toString(Qt::ISODate).toStdString();
}
