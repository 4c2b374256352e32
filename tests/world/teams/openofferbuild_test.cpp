// The open-offer index built from a list longer than the reads it fetches ahead, with empty
// places, players without contracts and long contract histories, answers as the walk; so does
// the index a load files from its read of the players.
#include <gtest/gtest.h>

#include <QPair>
#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {

// Whether the player holds an open offer (of `team`, or of any team with kNoIndex), by his contracts.
bool Holds(const CPlayer* p, qint32 team) {
  for (const CContract& c : p->contracts)
    if (c.status == CContract::kOpenOffer && (team == kNoIndex || c.teamId == team)) return true;
  return false;
}

// Every lookup of the index in a scope against the walk of the list.
void ExpectAnswersAsTheWalk(const QVector<qint32>& teamIds) {
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    for (const CPlayer* p : qAsConst(g_PlayerList))
      if (p) {
        EXPECT_EQ(MayHoldOpenOffer(p), Holds(p, kNoIndex)) << p->id;
      }
    for (qint32 team : teamIds) {
      QVector<CPlayer*> walk;
      for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && Holds(p, team)) walk << p;
      EXPECT_EQ(TeamHasOpenOffer(team), !walk.isEmpty()) << team;
      QVector<CPlayer*> found;
      CollectOpenOfferCandidates(team, found);
      EXPECT_EQ(found, walk) << team;
    }
  }
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
}

TEST(OpenOfferBuild, ALoadFilesTheIndexFromItsReadOfThePlayers) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ASSERT_GE(g_PlayerList.size(), 12);
  ASSERT_GE(g_TeamList.size(), 2);
  const qint32 a = g_TeamList.at(0)->id, b = g_TeamList.at(1)->id;
  // Offers first, last and among closed ones, of one team or both, a retired holder among them.
  const int last = g_PlayerList.size() - 1;
  world.AddContract(g_PlayerList.at(0), a, CContract::kOpenOffer, {900000});
  world.AddContract(g_PlayerList.at(3), b, CContract::kClosedOffer, {500000});
  world.AddContract(g_PlayerList.at(3), a, CContract::kOpenOffer, {900000});
  world.AddContract(g_PlayerList.at(3), b, CContract::kEnded, {500000});
  world.AddContract(g_PlayerList.at(7), b, CContract::kOpenOffer, {900000});
  g_PlayerList.at(7)->retired = true;
  world.AddContract(g_PlayerList.at(last), b, CContract::kOpenOffer, {900000});
  world.AddContract(g_PlayerList.at(last - 1), a, CContract::kClosedByPlayer, {500000});
  QString error;
  ASSERT_TRUE(world.ReloadGame(&error)) << error.toStdString();

  EXPECT_TRUE(OpenOfferIndexKept());  // filed by the load, before any lookup
  ExpectAnswersAsTheWalk({a, b});
  // An offer made after the load, before the first day, is noted as between two days.
  CPlayer* later = g_PlayerList.at(5);
  ASSERT_FALSE(Holds(later, kNoIndex));
  world.AddContract(later, b, CContract::kOpenOffer, {900000});
  NoteOpenOffer(later);
  ExpectAnswersAsTheWalk({a, b});
}

TEST(OpenOfferBuild, ALongListWithGapsAnswersAsTheWalk) {
  FixtureWorld world;
  const ContractWorld w = world.BuildContractWorld();
  const QVector<CTeam*> teams{w.topA, w.topB};
  for (int i = 0; i < 40; ++i) {
    CPlayer* p = world.AddPlayer(kNoIndex, kNoIndex);
    p->position = kPositionCentre;
    const int history = i % 3 == 0 ? 0 : 1 + (i * 7) % 25;  // contracts before any offer
    for (int c = 0; c < history; ++c)
      world.AddContract(p, teams.at(c % 2)->id, c % 2 ? CContract::kEnded : CContract::kClosedByPlayer, {500000});
    if (i % 5 == 1) {  // an open offer of topA in the middle of the list
      world.AddContract(p, w.topA->id, CContract::kOpenOffer, {900000});
      world.AddContract(p, w.topB->id, CContract::kEnded, {500000});
    }
    if (i % 7 == 2) world.AddContract(p, w.topB->id, CContract::kOpenOffer, {900000});  // the last one
  }
  // Empty places early, among the reads ahead of the last players, and last; put back at the end.
  const int last = g_PlayerList.size() - 1;
  QVector<QPair<int, CPlayer*>> emptied;
  for (int at : {2, last - 3, last - 1, last}) {
    emptied << qMakePair(at, g_PlayerList.at(at));
    g_PlayerList[at] = nullptr;
  }

  SetOpenOfferIndexVerification(true);
  DropOpenOfferIndex();
  {
    const OpenOfferIndexScope scope;
    for (const CPlayer* p : qAsConst(g_PlayerList))
      if (p) {
        EXPECT_EQ(MayHoldOpenOffer(p), Holds(p, kNoIndex)) << p->id;
      }
    for (const CTeam* team : teams) {
      QVector<CPlayer*> walk;
      for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && Holds(p, team->id)) walk << p;
      ASSERT_GE(walk.size(), 3);
      EXPECT_TRUE(TeamHasOpenOffer(team->id));
      QVector<CPlayer*> found;
      CollectOpenOfferCandidates(team->id, found);
      EXPECT_EQ(found, walk);
    }
  }
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
  for (const auto& place : qAsConst(emptied)) g_PlayerList[place.first] = place.second;
}

}  // namespace
