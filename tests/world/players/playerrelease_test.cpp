/*
 * Checks who may sign a player and what releasing him changes, by setting fields of a small
 * contract world and calling CanBeSignedByTeam or ReleaseFromTeam on its player. Eligibility is
 * asked for a team id, or for a league id with -1 as the team. The release tests reuse the same
 * world and look at the team, the league and the player afterwards. Settings carry over from one
 * check to the next within a test, so the order of statements matters.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class SigningEligibility : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Euro League's agreement for players of the top league: free in the summer window.
    w.europe->perLeagueValues = {-2, 0, 0};
  }
  // A free agent: no team, no franchise team, no contract, no rights.
  void MakeFreeAgent() {
    // All four have to go: a franchise team or rights left behind can be enough to bar a signing.
    w.player->team = -1;
    w.player->franchiseTeamId = -1;
    w.player->contracts.clear();
    w.player->rights.clear();
  }

  // world must be declared before w, because members are initialised in the order of declaration
  // and w is built from world.
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
};

// An agreement of -2 opens the league from 23 June to 31 August, both days included. With -1 he
// can be signed in October too, while 0 and 250000 refuse him even in July. The answer must be the
// same whether the team or just its league is given.
TEST_F(SigningEligibility, TransferAgreementOfTheSigningLeague) {
  struct Case {
    qint32 agreement;
    QDate date;
    bool signable;
  };
  const Case cases[] = {
      {-2, QDate(2014, 6, 22), false},    {-2, QDate(2014, 6, 23), true},  {-2, QDate(2014, 8, 31), true},
      {-2, QDate(2014, 9, 1), false},     {-1, QDate(2014, 10, 20), true}, {0, QDate(2014, 7, 1), false},
      {250000, QDate(2014, 7, 1), false},
  };
  for (const Case& c : cases) {
    w.europe->perLeagueValues[w.top->id] = c.agreement;
    world.SetWorldDate(c.date);
    EXPECT_EQ(w.player->CanBeSignedByTeam(w.euro->id, -1), c.signable)
        << c.agreement << " " << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(w.player->CanBeSignedByTeam(-1, w.europe->id), c.signable)
        << c.agreement << " " << c.date.toString(Qt::ISODate).toStdString();
  }
  // A league without an entry for his franchise league has no agreement.
  w.europe->perLeagueValues.clear();
  // 1 July lies inside the window that -2 would open, so the refusal comes from the missing entry.
  world.SetWorldDate(QDate(2014, 7, 1));
  EXPECT_FALSE(w.player->CanBeSignedByTeam(w.euro->id, -1));
}

TEST_F(SigningEligibility, TerminationClauseOpensTheSigningLeagueOnly) {
  // An agreement of 0 closes the league, so the clause alone can explain the success below.
  w.europe->perLeagueValues[w.top->id] = 0;
  w.player->contracts.first().terminationClauseLeague = w.europe->id;
  EXPECT_TRUE(w.player->CanBeSignedByTeam(w.euro->id, -1));
  EXPECT_FALSE(w.player->CanBeSignedByTeam(w.farm->id, -1));
  // Neither a team nor a league: a player with a franchise team cannot be signed.
  EXPECT_FALSE(w.player->CanBeSignedByTeam(-1, -1));
  MakeFreeAgent();
  EXPECT_TRUE(w.player->CanBeSignedByTeam(-1, -1));
}

TEST_F(SigningEligibility, RightsOfParentLeagueAndLeagueRightsRule) {
  MakeFreeAgent();
  w.player->SetRightsTeam(w.top->id, w.topA->id);
  EXPECT_FALSE(w.player->CanBeSignedByTeam(w.farm->id, -1));  // his rights lie with the farm's parent league
  EXPECT_TRUE(w.player->CanBeSignedByTeam(w.topB->id, -1));   // the top league has no rights rule
  // With the rule on, the holder topA may still sign him. topB may not, and neither may the league
  // without a named team, since no holder is given.
  w.topRules->leagueRights = true;
  EXPECT_TRUE(w.player->CanBeSignedByTeam(w.topA->id, -1));
  EXPECT_FALSE(w.player->CanBeSignedByTeam(w.topB->id, -1));
  EXPECT_FALSE(w.player->CanBeSignedByTeam(-1, w.top->id));
  w.player->SetRightsTeam(w.top->id, -2);  // nobody holds them
  EXPECT_TRUE(w.player->CanBeSignedByTeam(w.topB->id, -1));
  EXPECT_TRUE(w.player->CanBeSignedByTeam(-1, w.top->id));
  EXPECT_TRUE(w.player->CanBeSignedByTeam(w.farm->id, -1));

  w.player->signingLock = w.topB->id;
  EXPECT_FALSE(w.player->CanBeSignedByTeam(w.topB->id, -1));
  // The lock is lifted again so that the refusal below is due to retirement alone.
  w.player->signingLock = -1;
  w.player->retired = true;
  EXPECT_FALSE(w.player->CanBeSignedByTeam(w.topB->id, -1));
}

// Both limits are inclusive: at 24 he passes a maximum of 24. In the last check the maximum still
// admits him, so the minimum of 25 is what refuses him.
TEST_F(SigningEligibility, AgeLimitsOfALeagueWithoutTeam) {
  MakeFreeAgent();
  w.europeRules->minimumAge = 18;
  w.europeRules->maximumAge = 20;  // he is 24 in the 2014 season
  EXPECT_FALSE(w.player->CanBeSignedByTeam(-1, w.europe->id));
  w.europeRules->maximumAge = 24;
  EXPECT_TRUE(w.player->CanBeSignedByTeam(-1, w.europe->id));
  w.europeRules->minimumAge = 25;
  EXPECT_FALSE(w.player->CanBeSignedByTeam(-1, w.europe->id));
}

// Gives the release tests their own suite name on the same fixture and world.
class Release : public SigningEligibility {};

TEST_F(Release, CaptainLeavesEveryTeamListAndEndsHisContracts) {
  CPlayer* p = w.player;
  const qint32 id = p->id;
  // His id is placed beside other values, such as 77, 5 and 8, to show that those survive. In the
  // lines his place becomes -1 and the length stays, so the other players keep their positions.
  w.topA->captain = id;
  w.topA->alternateCaptain2 = id;
  w.topA->alternateCaptain1 = 77;
  w.topA->forwardLines = {5, id, 6};
  w.topA->powerPlay54 = {id, 8};
  w.topA->lineupGoalies = {9, 10};
  w.topA->forwards = {p};
  // Two values belong to a slot, so his id and the 3 behind it go together and the count falls
  // from 2 to 1.
  w.top->waiverSlots = {4, 2, id, 3};
  w.top->waiverSlotCount = 2;
  w.top->tradingBlock = {p};
  p->jersey = 19;
  p->dressed = true;
  p->mood = 90;
  p->moodEvents = {3, 10};
  p->moodEventCount = 1;
  p->supplementaryRole = 2;
  p->waitsForOfferSheets = true;
  world.AddContract(p, w.topA->id, CContract::kNext, {1200000});
  // The reference points to an entry of his contracts, so the flag is set before anything else is
  // added.
  CContract& offer = world.AddContract(p, w.topB->id, CContract::kOpenOffer, {900000});
  offer.preferredOffer = true;
  // The date has to be set before the release, which stamps it on the contracts it ends.
  world.SetWorldDate(QDate(2014, 11, 2));

  p->ReleaseFromTeam(true, false);

  EXPECT_EQ(w.topA->captain, -1);
  EXPECT_EQ(w.topA->alternateCaptain1, 77);
  EXPECT_EQ(w.topA->alternateCaptain2, -1);
  EXPECT_EQ(w.topA->forwardLines, (QVector<qint32>{5, -1, 6}));
  EXPECT_EQ(w.topA->powerPlay54, (QVector<qint32>{-1, 8}));
  EXPECT_EQ(w.topA->lineupGoalies, (QVector<qint32>{9, 10}));
  EXPECT_TRUE(w.topA->forwards.isEmpty());
  EXPECT_EQ(w.top->waiverSlots, (QVector<qint32>{4, 2}));
  EXPECT_EQ(w.top->waiverSlotCount, 1);
  EXPECT_TRUE(w.top->tradingBlock.isEmpty());

  EXPECT_EQ(p->team, -1);
  EXPECT_EQ(p->franchiseTeamId, -1);
  EXPECT_FALSE(p->dressed);
  EXPECT_EQ(p->mood, 50);
  EXPECT_TRUE(p->moodEvents.isEmpty());
  EXPECT_EQ(p->moodEventCount, 0);
  EXPECT_EQ(p->jersey, 0);
  EXPECT_EQ(p->supplementaryRole, 0);
  EXPECT_FALSE(p->waitsForOfferSheets);

  // The current contract and the one for the following season both end. The open offer at index 2
  // survives but loses its preferred mark.
  for (int i : {0, 1}) {
    EXPECT_EQ(p->contracts.at(i).status, CContract::kEnded) << i;
    EXPECT_EQ(p->contracts.at(i).statusDate, QDate(2014, 11, 2)) << i;
  }
  EXPECT_EQ(p->contracts.at(2).status, CContract::kOpenOffer);
  EXPECT_FALSE(p->contracts.at(2).preferredOffer);
  // A release under rules without free agency still frees his rights.
  EXPECT_EQ(p->GetRightsTeam(w.top->id), -2);
  EXPECT_TRUE(p->unrestrictedFreeAgent);
}

// Rights are freed, shown as -2, when the free agency rule or the release flag is set and
// keepRights is not. A 0 in the table stands for the club keeping them and is replaced by the id
// of topA below.
TEST_F(Release, RightsFollowFreeAgencyUnlessKept) {
  struct Case {
    bool freeAgents;
    bool release;
    bool keepRights;
    qint32 rights;
  };
  const Case cases[] = {
      {true, false, false, -2}, {true, true, true, 0}, {false, false, false, 0}, {false, true, false, -2}};
  for (const Case& c : cases) {
    CPlayer* p = w.player;
    // The same player serves all cases, so what the previous release took from him is restored
    // first.
    p->team = p->franchiseTeamId = w.topA->id;
    p->SetRightsTeam(w.top->id, w.topA->id);
    p->unrestrictedFreeAgent = false;
    w.topRules->freeAgents = c.freeAgents;
    p->ReleaseFromTeam(c.release, c.keepRights);
    const qint32 expected = c.rights == 0 ? w.topA->id : c.rights;
    EXPECT_EQ(p->GetRightsTeam(w.top->id), expected) << c.freeAgents << c.release << c.keepRights;
    EXPECT_EQ(p->unrestrictedFreeAgent, c.rights == -2) << c.freeAgents << c.release << c.keepRights;
  }
}

// The entry stays in the list; its status becomes kEnded and its type changes from kTryout to
// kTryoutReleased.
TEST_F(Release, TryoutBecomesAnEndedTryoutEntry) {
  CPlayer* p = w.player;
  p->contracts.clear();
  CContract& tryout = world.AddContract(p, w.topA->id, 7, {0});
  tryout.type = CContract::kTryout;
  p->ReleaseFromTeam(true, false);
  ASSERT_EQ(p->contracts.size(), 1);
  EXPECT_EQ(p->contracts.first().status, CContract::kEnded);
  EXPECT_EQ(p->contracts.first().type, CContract::kTryoutReleased);
}

// Having no team does not end the release early: the jersey is reset and the contract ended all
// the same.
TEST_F(Release, PlayerWithoutTeamIsStillReset) {
  CPlayer* p = w.player;
  p->team = -1;
  p->franchiseTeamId = -1;
  p->jersey = 12;
  p->ReleaseFromTeam(true, false);
  EXPECT_EQ(p->jersey, 0);
  EXPECT_EQ(p->contracts.first().status, CContract::kEnded);
  EXPECT_EQ(p->GetRightsTeam(w.top->id), w.topA->id);  // no franchise league to free them in
}
}  // namespace
