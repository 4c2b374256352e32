// The tryout marks kept with the open-offer index answer as the players' contracts across the
// signings and releases of tryout players, from one scope to the next, after a load and across a
// season turn.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/seasonturn_world.h"
#include "fixtures/tryout_world.h"
#include "sim/calendar/seasonturn.h"
#include "support/day_state.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {

bool HoldsTryout(const CPlayer* p) {
  for (const CContract& c : p->contracts)
    if (c.type == CContract::kTryout) return true;
  return false;
}

// Asked within a scope, every player's answer is that of his contracts.
void ExpectMarksAsContracts(const char* step) {
  SCOPED_TRACE(step);
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p) {
      EXPECT_EQ(p->HasTryoutContract(), HoldsTryout(p)) << p->id;
    }
}

TEST(TryoutMarks, FollowTheSigningsAndReleasesOfTryoutPlayersFromScopeToScope) {
  TryoutWorld t;
  RandSeedValue(41);
  CTeam* team = t.w.team;
  CPlayer* canadian = t.AddFreeAgent(t.geography.nations.canada, t.geography.cities.montreal, 600);
  // An ended tryout behind a long history of closed offers, taken up again by the second signing.
  CPlayer* returning = t.AddFreeAgent(t.geography.nations.usa, t.geography.cities.buffalo, 500);
  for (int i = 0; i < 30; ++i) t.world.AddContract(returning, t.w.rival->id, CContract::kClosedOffer, {500000});
  returning->AddTryoutContract(t.w.rival->id).type = CContract::kTryoutReleased;
  {
    const OpenOfferIndexScope scope;
    ExpectMarksAsContracts("at the build");
    ASSERT_EQ(team->GetTryoutPlayer(kPositionCentre, false), canadian->id);
    ExpectMarksAsContracts("a tryout contract added");
    ASSERT_EQ(team->GetTryoutPlayer(kPositionCentre, false), returning->id);
    ExpectMarksAsContracts("an ended tryout taken up again");
    team->RemoveTryoutPlayer(canadian);
    ExpectMarksAsContracts("a tryout ended");
  }
  {
    const OpenOfferIndexScope scope;
    ExpectMarksAsContracts("kept into the next scope");
    ASSERT_EQ(team->GetTryoutPlayer(kPositionCentre, false), canadian->id);
    ExpectMarksAsContracts("a tryout ended in the scope before taken up again");
    const int before = g_PlayerList.size();
    team->CreateTryoutPlayer(kPositionCentre, false);
    ASSERT_EQ(g_PlayerList.size(), before + 1);
    ExpectMarksAsContracts("a tryout player created");
    team->ReleasePlayer(returning, false);
    ASSERT_FALSE(HoldsTryout(returning));
    ExpectMarksAsContracts("a tryout player released");
  }
  {
    const OpenOfferIndexScope scope;
    ExpectMarksAsContracts("the created player filed");
    EXPECT_TRUE(g_PlayerList.last()->HasTryoutContract());
  }
}

TEST(TryoutMarks, VerificationCountsATryoutNobodyNoted) {
  FixtureWorld world;
  world.BuildStandardWorld();
  CPlayer* player = g_PlayerList.at(2);
  const OpenOfferIndexScope scope;
  EXPECT_FALSE(player->HasTryoutContract());  // builds the index
  world.AddContract(player, g_TeamList.at(0)->id, CContract::kCurrent, {100000}).type = CContract::kTryout;
  SetOpenOfferIndexVerification(true);
  player->HasTryoutContract();
  EXPECT_EQ(TryoutMarkMisses(), 1);
  SetOpenOfferIndexVerification(false);
}

TEST(TryoutMarks, ALoadFilesTheMarksFromItsReadOfThePlayers) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ASSERT_GE(g_PlayerList.size(), 12);
  const qint32 team = g_TeamList.at(0)->id;
  const int last = g_PlayerList.size() - 1;
  // Tryouts first, last and behind closed offers; an ended one and a retired holder.
  g_PlayerList.at(0)->AddTryoutContract(team);
  for (int i = 0; i < 20; ++i) world.AddContract(g_PlayerList.at(4), team, CContract::kClosedOffer, {500000});
  g_PlayerList.at(4)->AddTryoutContract(team);
  g_PlayerList.at(6)->AddTryoutContract(team).type = CContract::kTryoutReleased;
  g_PlayerList.at(8)->AddTryoutContract(team);
  g_PlayerList.at(8)->retired = true;
  g_PlayerList.at(last)->AddTryoutContract(team);
  QString error;
  ASSERT_TRUE(world.ReloadGame(&error)) << error.toStdString();

  ASSERT_TRUE(OpenOfferIndexKept());  // filed by the load, before any lookup
  {
    const OpenOfferIndexScope scope;
    ExpectMarksAsContracts("as loaded");
  }
  // A tryout given after the load, before the first day, is noted as between two days.
  g_PlayerList.at(5)->AddTryoutContract(team);
  const OpenOfferIndexScope scope;
  ExpectMarksAsContracts("a tryout given after the load");
}

TEST(TryoutMarks, AnswerAsTheContractsAcrossASeasonTurn) {
  FixtureWorld world;
  RandSeedValue(2015);
  const SeasonTurnWorld w = BuildSeasonTurnWorld(world);
  DayState day = DayOn(world, QDate(2015, 6, 30));
  // Each club a tryout player, one signed for a year and one with an ended tryout.
  for (CTeam* team : w.draft.teams) {
    CPlayer* tryout = world.AddPlayer(team->id);
    tryout->position = kPositionCentre;
    tryout->AddTryoutContract(team->id);
    CPlayer* signed_ = world.AddPlayer(team->id);
    signed_->position = kPositionLeftDefence;
    world.AddContract(signed_, team->id, CContract::kCurrent, {500000});
    CPlayer* ended = world.AddPlayer(-1);
    ended->position = kPositionGoalie;
    ended->AddTryoutContract(team->id).type = CContract::kTryoutReleased;
  }
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    ExpectMarksAsContracts("before the turn");
    RunSeasonTurn(day);
    ExpectMarksAsContracts("after the turn");
  }
  {
    const OpenOfferIndexScope scope;
    ExpectMarksAsContracts("kept after the turn");
  }
  EXPECT_EQ(TryoutMarkMisses(), 0);
  EXPECT_GT(TryoutMarkChecks(), 0);
  SetOpenOfferIndexVerification(false);
}

}  // namespace
