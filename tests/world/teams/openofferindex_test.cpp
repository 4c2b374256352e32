#include "world/teams/openofferindex.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/contractoffers.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

bool InListOrder(const QVector<CPlayer*>& found) {
  return std::is_sorted(found.begin(), found.end(), [](CPlayer* a, CPlayer* b) { return a->id < b->id; }) &&
         std::adjacent_find(found.begin(), found.end()) == found.end();
}

struct OfferWorld {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();

  CPlayer* AddFreeAgent() {
    CPlayer* player = world.AddPlayer(kNoIndex, kNoIndex);
    player->position = kPositionCentre;
    player->birthDate = QDate(1988, 1, 1);
    return player;
  }
  CContract& AddOffer(CPlayer* player, CTeam* team) {
    return world.AddContract(player, team->id, CContract::kOpenOffer, {900000, 900000});
  }
};

// The lookups within a scope answer as the walk of every player's contracts after offers are
// opened, moved, closed and given to newcomers.
TEST(OpenOfferIndex, AnswersAsTheWalkAfterOffersChange) {
  OfferWorld o;
  CTeam* a = o.w.topA;
  CTeam* b = o.w.topB;
  CPlayer* offered = o.AddFreeAgent();
  o.AddOffer(offered, b);
  CPlayer* later = o.AddFreeAgent();
  CPlayer* closed = o.AddFreeAgent();
  o.AddOffer(closed, a).status = CContract::kClosedByPlayer;
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    EXPECT_TRUE(b->HasOpenContractOffers());
    EXPECT_FALSE(a->HasOpenContractOffers()) << "a closed offer is not open";
    EXPECT_TRUE(MayHoldOpenOffer(offered));
    EXPECT_FALSE(MayHoldOpenOffer(later));

    // A new offer of a (the index was built at the first lookup), then b's offer is turned down.
    later->SetNewContractOfferIni(a->id);
    ASSERT_EQ(later->contracts.last().status, CContract::kOpenOffer);
    EXPECT_TRUE(a->HasOpenContractOffers());
    EXPECT_TRUE(MayHoldOpenOffer(later));
    offered->contracts[0].status = CContract::kClosedByPlayer;
    EXPECT_FALSE(b->HasOpenContractOffers());

    // An entry-level offer of b and a newcomer who holds one of a.
    EXPECT_NE(b->SignEntryLevelContract(closed), nullptr);
    EXPECT_TRUE(b->HasOpenContractOffers());
    CPlayer* newcomer = o.AddFreeAgent();
    o.AddOffer(newcomer, a);
    QVector<CPlayer*> holders;
    CollectOpenOfferCandidates(a->id, holders);
    EXPECT_TRUE(holders.contains(later));
    EXPECT_TRUE(holders.contains(newcomer));
    EXPECT_TRUE(InListOrder(holders));

    // A retired player's offer is not open any more.
    later->retired = true;
    newcomer->retired = true;
    EXPECT_FALSE(a->HasOpenContractOffers());
    closed->removed = true;
    EXPECT_FALSE(b->HasOpenContractOffers());
  }
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
  QVector<CPlayer*> all;
  CollectOpenOfferCandidates(a->id, all);
  EXPECT_EQ(all.size(), g_PlayerList.size()) << "outside a scope: the whole list";
}

// A noted offer is filed under the team its record names when the next lookup comes, however
// late its team is set; a second note files the player again under his new offer's team.
TEST(OpenOfferIndex, ANotedPlayerIsFiledUnderTheTeamsOfHisOffers) {
  OfferWorld o;
  CTeam* a = o.w.topA;
  CTeam* b = o.w.topB;
  CPlayer* player = o.AddFreeAgent();
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    EXPECT_FALSE(a->HasOpenContractOffers());
    CContract& offer = o.AddOffer(player, b);
    offer.teamId = kNoIndex;
    NoteOpenOffer(player);
    offer.teamId = a->id;  // named after the note
    EXPECT_TRUE(a->HasOpenContractOffers());
    EXPECT_FALSE(b->HasOpenContractOffers());
    player->contracts[0].status = CContract::kClosedByPlayer;
    EXPECT_FALSE(a->HasOpenContractOffers());
    player->SetNewContractOfferIni(b->id);
    EXPECT_TRUE(b->HasOpenContractOffers());
    QVector<CPlayer*> holders;
    CollectOpenOfferCandidates(b->id, holders);
    EXPECT_EQ(holders.count(player), 1);
  }
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
}

// An offer the player closes as it is set up (he refuses the league) is no open offer and leaves
// him unnoted; a computer signing that opens it again is found.
TEST(OpenOfferIndex, AnOfferClosedAtOnceIsNotNotedOneOpenedAgainIs) {
  OfferWorld o;
  CTeam* b = o.w.topB;
  o.world.SetWorldDate(QDate(2014, 7, 10));
  o.w.top->seasonPhase = kPhaseOffseason;
  CPlayer* refusing = o.AddFreeAgent();
  while (refusing->leagueDemands.size() <= o.w.top->id) refusing->leagueDemands.append(0);
  refusing->leagueDemands[o.w.top->id] = -99;  // he refuses the league's offers
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    EXPECT_FALSE(b->HasOpenContractOffers());
    refusing->SetNewContractOfferIni(b->id);
    ASSERT_EQ(refusing->contracts.last().status, CContract::kClosedByPlayer);
    EXPECT_FALSE(MayHoldOpenOffer(refusing));
    EXPECT_FALSE(b->HasOpenContractOffers());

    b->KiSignPlayer(refusing);  // opens the closed entry again
    ASSERT_EQ(refusing->contracts.last().status, CContract::kOpenOffer);
    EXPECT_TRUE(MayHoldOpenOffer(refusing));
    EXPECT_TRUE(b->HasOpenContractOffers());
  }
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
}

// A player whose id is not his place in the list cannot be noted in place: the lookups walk the
// whole list from then on and stay right.
TEST(OpenOfferIndex, ANoteThatCannotBePlacedFallsBackToTheWalk) {
  OfferWorld o;
  CPlayer* player = o.AddFreeAgent();
  CPlayer* stray = o.AddFreeAgent();
  const OpenOfferIndexScope scope;
  EXPECT_FALSE(o.w.topA->HasOpenContractOffers());
  const qint32 id = stray->id;
  stray->id = player->id;  // no longer where his id says
  stray->SetNewContractOfferIni(o.w.topA->id);
  EXPECT_TRUE(o.w.topA->HasOpenContractOffers());
  stray->id = id;
}

// Every team's answers and every player's against the walk, within a scope.
void ExpectAnswersAsTheWalk() {
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    for (CTeam* team : qAsConst(g_TeamList)) {
      team->HasOpenContractOffers();
      QVector<CPlayer*> holders;
      CollectOpenOfferCandidates(team->id, holders);
      EXPECT_TRUE(InListOrder(holders));
    }
    for (CPlayer* player : qAsConst(g_PlayerList)) MayHoldOpenOffer(player);
  }
  EXPECT_GT(OpenOfferIndexChecks(), 0);
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
}

// The index built in one scope is kept for the next: offers made between the two by the
// game's own ways (a new offer, a closed one written again, an entry-level offer), offers
// closed, a newcomer with an offer and a record put in another's place all answer as the walk.
TEST(OpenOfferIndex, TheKeptIndexAnswersAsTheWalkAfterChangesBetweenScopes) {
  OfferWorld o;
  CTeam* a = o.w.topA;
  CTeam* b = o.w.topB;
  CPlayer* fresh = o.AddFreeAgent();
  CPlayer* reopened = o.AddFreeAgent();
  CContract& closed = o.AddOffer(reopened, b);
  closed.status = CContract::kClosedByPlayer;
  CPlayer* entry = o.AddFreeAgent();
  CPlayer* withdrawn = o.AddFreeAgent();
  o.AddOffer(withdrawn, a);
  {
    const OpenOfferIndexScope scope;
    EXPECT_TRUE(a->HasOpenContractOffers());
    EXPECT_FALSE(b->HasOpenContractOffers());
  }

  fresh->SetNewContractOfferIni(b->id);
  ContractOfferTerms terms;
  terms.length = 2;
  terms.major = {700000, 700000};
  WriteContractOfferTerms(*reopened, reopened->contracts[closed.index], *a, terms);
  ASSERT_EQ(reopened->contracts.at(closed.index).status, CContract::kOpenOffer);
  EXPECT_NE(b->SignEntryLevelContract(entry), nullptr);
  withdrawn->contracts[0].status = CContract::kClosedByPlayer;
  ExpectAnswersAsTheWalk();
  {
    const OpenOfferIndexScope scope;
    QVector<CPlayer*> holders;
    CollectOpenOfferCandidates(a->id, holders);
    EXPECT_TRUE(holders.contains(reopened)) << "a closed offer written again is open";
    EXPECT_FALSE(MayHoldOpenOffer(withdrawn)) << "the end of a scope drops closed offers";
  }

  // A newcomer who holds an offer, and a record put in a filed player's place.
  CPlayer* newcomer = o.AddFreeAgent();
  o.AddOffer(newcomer, b);
  const qint32 slot = withdrawn->id;
  CPlayer* replacement = new CPlayer;
  replacement->id = slot;
  g_PlayerList[slot] = replacement;
  o.AddOffer(replacement, b);
  ExpectAnswersAsTheWalk();
  g_PlayerList[slot] = withdrawn;
  delete replacement;
  ExpectAnswersAsTheWalk();
}

// A saved world with an open offer closed and loaded again: the index of the world before is not used.
TEST(OpenOfferIndex, ALoadDropsTheKeptIndex) {
  OfferWorld o;
  CPlayer* player = o.AddFreeAgent();
  const qint32 id = player->id, team = o.w.topA->id;
  {
    const OpenOfferIndexScope scope;
    EXPECT_FALSE(o.w.topA->HasOpenContractOffers());
  }
  o.AddOffer(player, o.w.topA);  // as a file would hold it: never noted
  QString error;
  ASSERT_TRUE(o.world.ReloadGame(&error)) << error.toStdString();
  ExpectAnswersAsTheWalk();
  const OpenOfferIndexScope scope;
  ASSERT_NE(GetTeamByIndex(team), nullptr);
  EXPECT_TRUE(GetTeamByIndex(team)->HasOpenContractOffers());
  EXPECT_TRUE(MayHoldOpenOffer(GetPlayerByIndex(id)));
}

// The shipped world's days from 15 August into the September signing turns: every lookup of a
// team's open offers answers as the walk of the whole list.
TEST(OpenOfferIndex, TheDaysOfTheShippedWorldAnswerAsTheWalk) {
  FixtureWorld world;
  const ScaledWorld built = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(built.built) << qPrintable(built.error);
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(3);
  SetOpenOfferIndexVerification(true);
  while (sim.Date <= QDate(2015, 9, 2)) {
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
  }
  EXPECT_GT(OpenOfferIndexChecks(), 1000);
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
}

// The in-line answers (the marks) against the index's own and every holder of an open offer, for
// each player of the list.
void ExpectMarksAsTheIndex(const char* when) {
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    const bool inLine = MayHoldOpenOffer(player);
    EXPECT_EQ(inLine, MayHoldOpenOfferSlow(player)) << when << ": " << player->id;
    if (player->HasOpenContractOffer()) {
      EXPECT_TRUE(inLine) << when << ": " << player->id;
    }
  }
}

// Without verification the answers come from the marks: they stay those of the index across the
// changes that refill or drop them (a build, a note, the end of a scope, a newcomer, a record in
// another's place, a load).
TEST(OpenOfferIndex, TheInLineAnswersStayTheIndexAnswersAcrossChanges) {
  OfferWorld o;
  CTeam* a = o.w.topA;
  CTeam* b = o.w.topB;
  CPlayer* fresh = o.AddFreeAgent();
  CPlayer* withdrawn = o.AddFreeAgent();
  o.AddOffer(withdrawn, a);
  CPlayer* other = o.AddFreeAgent();
  ExpectMarksAsTheIndex("outside a scope");
  {
    const OpenOfferIndexScope scope;
    EXPECT_FALSE(MayHoldOpenOffer(fresh)) << "built at the first answer";
    EXPECT_TRUE(MayHoldOpenOffer(withdrawn));
    fresh->SetNewContractOfferIni(b->id);
    EXPECT_TRUE(MayHoldOpenOffer(fresh)) << "noted";
    withdrawn->contracts[0].status = CContract::kClosedByPlayer;
    ExpectMarksAsTheIndex("within the scope");
  }
  ExpectMarksAsTheIndex("between scopes");
  {
    const OpenOfferIndexScope scope;
    EXPECT_FALSE(MayHoldOpenOffer(withdrawn)) << "the end of the scope dropped the closed offer";
    CPlayer* newcomer = o.AddFreeAgent();
    o.AddOffer(newcomer, a);
    EXPECT_TRUE(MayHoldOpenOffer(newcomer)) << "appended after the build";
    ExpectMarksAsTheIndex("with a newcomer");
    {
      const OpenOfferIndexScope inner;
      ExpectMarksAsTheIndex("in an inner scope");
    }
    ExpectMarksAsTheIndex("after the inner scope");
  }
  // A record in a filed player's place: the next scope builds again.
  const qint32 slot = other->id;
  CPlayer* replacement = new CPlayer;
  replacement->id = slot;
  g_PlayerList[slot] = replacement;
  o.AddOffer(replacement, b);
  {
    const OpenOfferIndexScope scope;
    EXPECT_TRUE(MayHoldOpenOffer(replacement));
    ExpectMarksAsTheIndex("after a record took another's place");
  }
  g_PlayerList[slot] = other;
  delete replacement;
  QString error;
  ASSERT_TRUE(o.world.ReloadGame(&error)) << error.toStdString();
  const OpenOfferIndexScope scope;
  ExpectMarksAsTheIndex("after a load");
}

}  // namespace
