/*
 * Checks the helpers that put a loaded world in order or draw from it: the open offer totals,
 * random states and cities, free region ids, the first commissioner and the count of players in
 * playable leagues. They work on the global world lists, which a FixtureWorld fills by hand in
 * each test. Since indexes follow the order in which records are added, that order is part of the
 * expected results. The random draws use fixed seeds, so their counts repeat.
 */
#include "world/helper/worldsetup.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// An open offer of `salary` a year for two years from the team.
CContract& AddOffer(CPlayer* player, int team, qint32 salary, quint16 status = CContract::kOpenOffer) {
  CContract contract;
  contract.teamId = team;
  contract.status = status;
  // The first two years carry the salary and the remaining slots get -1, which marks a year the
  // offer does not cover. A salary of 0 is thus different from no year at all.
  for (int y = 0; y < CContract::kYearSlots; ++y) contract.SetSalary(y, CContract::kMajor, y < 2 ? salary : -1);
  player->contracts.append(contract);
  return player->contracts.last();
}
}  // namespace

TEST(WorldSetup, RebuildPendingOfferTotalsCountsOpenOffersOfActivePlayers) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* a = world.AddTeam(league->id);
  CTeam* b = world.AddTeam(league->id);
  a->openOfferSalaries = 123;  // a stale total
  AddOffer(world.AddPlayer(), a->id, 500000);
  CPlayer* twoOffers = world.AddPlayer();
  AddOffer(twoOffers, a->id, 250000);
  AddOffer(twoOffers, b->id, 300000);
  AddOffer(world.AddPlayer(a->id), a->id, 900000, CContract::kCurrent);  // not an offer
  AddOffer(world.AddPlayer(), a->id, 0);                                 // no salary
  AddOffer(world.AddPlayer(), 99, 700000);                               // no such team
  CPlayer* retired = world.AddPlayer();
  retired->retired = true;
  AddOffer(retired, b->id, 800000);

  RebuildPendingOfferTotals();
  // 500000 + 250000 from two players. The stale 123 is gone, and the current contract, the offer
  // without salary and the offer from club 99 add nothing.
  EXPECT_EQ(a->openOfferSalaries, 750000);
  // One player's second offer counts for its own club, while the retired player's 800000 is left
  // out.
  EXPECT_EQ(b->openOfferSalaries, 300000);
  // A second run must give the same total, which shows that it is built anew and not added to.
  RebuildPendingOfferTotals();
  EXPECT_EQ(a->openOfferSalaries, 750000);
}

TEST(WorldSetup, GetRandomStateDrawsEveryStateOfTheNationOrOfNation174) {
  FixtureWorld world;
  RandSeedValue(7);
  TraceResetForTests();
  g_trace_mode = true;
  // With no states at all, even the fallback to nation 174 finds nothing. Trace mode is on only
  // for this call, so that the message reaches the buffer.
  EXPECT_EQ(GetRandomState(3), -1);
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Get Random State - No Matching States (3)")));

  world.AddState(0, QStringLiteral("North"), QStringLiteral("NO"), 10);
  world.AddState(174, QStringLiteral("Fallback"), QStringLiteral("FB"), 10);
  world.AddState(0, QStringLiteral("South"), QStringLiteral("SO"), 10);
  world.AddState(0, QStringLiteral("East"), QStringLiteral("EA"), 10);
  QVector<int> drawn(g_StateList.size());
  // Three of the four states belong to nation 0, so 600 draws give about 200 each; the bound of
  // 150 leaves room for chance. State 1 belongs to nation 174 and must not be drawn while nation 0
  // has states.
  for (int i = 0; i < 600; ++i) ++drawn[GetRandomState(0)];
  EXPECT_EQ(drawn[1], 0);
  for (int state : {0, 2, 3}) EXPECT_GT(drawn[state], 150) << state;  // the last state as often as the others
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GetRandomState(5), 1);       // one candidate: always it
  TraceResetForTests();
}

TEST(WorldSetup, GetRandomCityOfStateWeighsCitiesByPopulation) {
  FixtureWorld world;
  RandSeedValue(11);
  world.AddState(0, QStringLiteral("Empty"), QStringLiteral("EM"), 0);
  world.AddState(0, QStringLiteral("Busy"), QStringLiteral("BU"), 0);
  // The cities of the two states are mixed, so a position within a state differs from the index in
  // g_CityList that must be returned.
  world.AddCity(0, QStringLiteral("Ghost A"), 0);
  world.AddCity(1, QStringLiteral("Big"), 3000);
  world.AddCity(0, QStringLiteral("Ghost B"), 0);
  world.AddCity(1, QStringLiteral("Nobody"), 0);
  world.AddCity(1, QStringLiteral("Small"), 1000);
  // A state whose cities have no population gives -1, just as state 2 does, which does not exist.
  EXPECT_EQ(GetRandomCityOfState(0), -1);
  EXPECT_EQ(GetRandomCityOfState(2), -1);
  QVector<int> drawn(g_CityList.size());
  for (int i = 0; i < 2000; ++i) ++drawn[GetRandomCityOfState(1)];
  EXPECT_EQ(drawn[0] + drawn[2] + drawn[3], 0);
  // Big holds 3000 of the 4000 people in the state, hence 0.75, and Small the other 1000. Nobody
  // has no weight and is not drawn.
  EXPECT_NEAR(drawn[1] / 2000.0, 0.75, 0.04);
  EXPECT_NEAR(drawn[4] / 2000.0, 0.25, 0.04);
}

TEST(WorldSetup, GetFreeRegionIdTakesTheLowestUnusedId) {
  FixtureWorld world;
  EXPECT_EQ(GetFreeRegionId(), 0);
  for (int id : {0, 1, 3}) world.AddRegion(QStringLiteral("R"), {})->SetId(id);
  EXPECT_EQ(GetFreeRegionId(), 2);
  // The region with id 3 takes 2, which frees 3. The loop then fills 4 to 9998, leaving 3 as the
  // one gap; once that is taken too, the answer is -1.
  g_RegionList.last()->SetId(2);
  for (int id = 4; id <= 9998; ++id) world.AddRegion(QStringLiteral("R"), {})->SetId(id);
  EXPECT_EQ(GetFreeRegionId(), 3);
  world.AddRegion(QStringLiteral("R"), {})->SetId(3);
  EXPECT_EQ(GetFreeRegionId(), -1);
}

TEST(WorldSetup, GetFirstCommissionerManagerAndPlayableLeaguePlayers) {
  FixtureWorld world;
  EXPECT_EQ(GetFirstCommissionerManager(), nullptr);
  // The first staff member is no commissioner, so the search must go by the flag and not by
  // position.
  world.AddStaff();
  CPersonal* first = world.AddStaff();
  first->commissioner = true;
  world.AddStaff()->commissioner = true;
  EXPECT_EQ(GetFirstCommissionerManager(), first);

  CLeague* playable = world.AddLeague(QStringLiteral("Playable"));
  playable->isPlayable = true;
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  CTeam* active = world.AddTeam(playable->id);
  CTeam* inactive = world.AddTeam(playable->id);
  inactive->active = false;
  CTeam* elsewhere = world.AddTeam(other->id);
  // No league 42 exists, nor a club 77 below. Such links must be passed over without being
  // counted.
  CTeam* noLeague = world.AddTeam(42);
  for (int i = 0; i < 3; ++i) world.AddPlayer(active->id);
  for (CTeam* team : {inactive, elsewhere, noLeague}) world.AddPlayer(team->id);
  world.AddPlayer(-1);
  world.AddPlayer(77);
  // Only the three players of the active club in the playable league count.
  EXPECT_EQ(CountPlayersInPlayableLeagues(), 3);
}
