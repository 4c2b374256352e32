#include "world/players/player.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/contract.h"
#include "world/teams/team.h"

// The tables and dates the constructor sets up; the stored layout depends on their sizes.
TEST(PlayerRecord, NewPlayerTablesAndUnsetDates) {
  const CPlayer p;
  const QDate unset(1900, 1, 1);
  EXPECT_EQ(p.positionRatingRows, kPositionRatingRows);
  EXPECT_EQ(p.positionRatings, QVector<quint16>(kPositionRatingValues, 0));
  EXPECT_EQ(p.pairListCount, kGameTablePairs);
  ASSERT_EQ(p.pairList.size(), 2 * kGameTablePairs);
  for (int i = 0; i < kGameTablePairs; ++i) {
    EXPECT_EQ(p.pairList.at(2 * i), -1);
    EXPECT_EQ(p.pairList.at(2 * i + 1), 0);
  }
  EXPECT_EQ(p.injuryDate, unset);
  EXPECT_EQ(p.auxDateA, unset);
  EXPECT_EQ(p.transferQuoteDate, unset);
  EXPECT_EQ(p.waiverClaimDate, unset);
}

TEST(PlayerRecord, RightsLookupTakesTheFirstPairOfALeague) {
  CPlayer p;
  EXPECT_EQ(p.GetRightsTeam(0), -1);
  p.rights << CPlayer::RightsEntry(2, 7) << CPlayer::RightsEntry(0, 3) << CPlayer::RightsEntry(2, 9);
  EXPECT_EQ(p.GetRightsCount(), 3);
  EXPECT_EQ(p.GetRightsTeam(2), 7);
  EXPECT_EQ(p.GetRightsTeam(1), -1);

  p.SetRightsTeamAt(0, kRightsReleased);
  p.SetRightsTeamAt(3, 5);  // past the end: ignored
  p.SetRightsTeamAt(-1, 5);
  EXPECT_EQ(p.GetRightsTeam(2), kRightsReleased);
  EXPECT_EQ(p.GetRightsTeam(0), 3);
  EXPECT_EQ(p.rights.at(2).second, 9);
}

TEST(PlayerRecord, ClearingDraftRecordsAndTransactions) {
  CPlayer p;
  p.draftRecords << 0 << 2013 << 0 << 4 << 1 << 4 << -1;
  p.draftRecordRows = 1;
  auto* entry = new CPlayerTransaction();
  entry->text = QStringLiteral("Sent Down");
  p.transactionHistory << entry << new CPlayerTransaction();

  p.ClearDraftRecords();
  p.ClearTransactionHistory();
  EXPECT_TRUE(p.draftRecords.isEmpty());
  EXPECT_EQ(p.draftRecordRows, 0);
  EXPECT_TRUE(p.transactionHistory.isEmpty());
}

TEST(PlayerRecord, ContractAccessorsStayInsideTheList) {
  FixtureWorld world;
  CPlayer* p = world.AddPlayer();
  EXPECT_EQ(p->GetContractAt(0), nullptr);
  CContract* first = p->AppendContract();
  EXPECT_EQ(first->index, 0);
  p->AppendContract()->type = CContract::kTryout;
  EXPECT_EQ(p->contracts.size(), 2);
  EXPECT_EQ(p->GetContractAt(1), &p->contracts[1]);
  EXPECT_EQ(p->GetContractAt(1)->index, 1);
  EXPECT_EQ(p->GetContractAt(2), nullptr);
  EXPECT_TRUE(p->HasTryoutContract());
  p->contracts[1].type = CContract::kStandard;
  EXPECT_FALSE(p->HasTryoutContract());
}

// The kept places of the first current and next contract answer as a walk of the list from its
// start does, through the changes that end, add, remove or renumber contracts.
TEST(PlayerRecord, FirstContractLookupsAnswerAsTheWalk) {
  FixtureWorld world;
  CPlayer* p = world.AddPlayer();
  auto add = [p](quint16 status) { p->AppendContract()->status = status; };
  auto walk = [p](quint16 status) -> const CContract* {
    for (const CContract& c : p->contracts)
      if (c.status == status) return &c;
    return nullptr;
  };
  auto expectWalk = [&](const char* step) {
    SCOPED_TRACE(step);
    const CPlayer& held = *p;
    EXPECT_EQ(held.GetContract(false, false), walk(CContract::kCurrent));
    EXPECT_EQ(held.GetContract(true, false), walk(CContract::kNext));
    EXPECT_EQ(held.FirstContractOf(CContract::kCurrent), walk(CContract::kCurrent));
  };
  expectWalk("no contracts");
  add(CContract::kEnded);
  add(CContract::kClosedOffer);
  add(CContract::kCurrent);
  add(CContract::kOpenOffer);
  expectWalk("ended entries before the current one");
  EXPECT_EQ(p->GetContract(false, false), &p->contracts[2]);

  add(CContract::kCurrent);
  expectWalk("a second current contract: still the first");
  p->contracts[2].status = CContract::kEnded;
  expectWalk("the kept one ended: the next current one");
  EXPECT_EQ(p->GetContract(false, false), &p->contracts[4]);
  p->contracts[3].status = CContract::kNext;
  expectWalk("an offer made next in place");

  p->RemoveContract(&p->contracts[0]);  // the entries after it move up, their indexes stay
  expectWalk("an entry before them removed");
  p->ClearOpenOffers();  // closed entries go, the rest renumbered
  expectWalk("closed entries cleared and the list renumbered");
  EXPECT_EQ(p->GetContract(false, false), &p->contracts[2]);

  p->RemoveLastContract();
  expectWalk("the kept current contract removed");
  add(CContract::kCurrent);
  expectWalk("another appended in its place");
  p->RemoveNextContract();
  expectWalk("the next contract removed");
  p->ClearContracts();
  expectWalk("the list cleared");

  // Cleared closed entries move the rest up and renumber them: the kept place of the first
  // current contract would name the second one.
  add(CContract::kClosedByPlayer);
  add(CContract::kCurrent);
  add(CContract::kCurrent);
  ASSERT_EQ(p->GetContract(false, false), &p->contracts[1]);
  p->ClearOpenOffers();
  EXPECT_EQ(p->GetContract(false, false), &p->contracts[0]);
}

// With verification on, every look-up is also walked; a kept place that is not the walk's
// (an earlier entry made current in place, unannounced) counts as a miss and the walk's answer
// is given.
TEST(PlayerRecord, ContractPlaceVerificationCountsAMiss) {
  FixtureWorld world;
  CPlayer* p = world.AddPlayer();
  p->AppendContract()->status = CContract::kEnded;
  p->AppendContract()->status = CContract::kCurrent;
  ASSERT_EQ(p->GetContract(false, false), &p->contracts[1]);

  const ContractPlaceChecks saved = g_ContractPlaceChecks;
  g_ContractPlaceChecks = ContractPlaceChecks{true, 0, 0};
  EXPECT_EQ(p->GetContract(false, false), &p->contracts[1]);
  p->contracts[0].status = CContract::kCurrent;
  EXPECT_EQ(p->GetContract(false, false), &p->contracts[0]);
  const ContractPlaceChecks counted = g_ContractPlaceChecks;
  g_ContractPlaceChecks = saved;
  EXPECT_EQ(counted.checks, 2);
  EXPECT_EQ(counted.misses, 1);
}

TEST(PlayerRecord, AmateurStatusDecidesTheLeagueKinds) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Any"));
  CPlayer* p = world.AddPlayer();
  // Allowed league kinds (-1 professional, 0 major junior, 1 European junior, 2 college,
  // 3 junior A) per amateur status.
  const QList<QList<int>> allowed = {{-1, 0, 1, 2, 3}, {1, 2, 3}, {0, 1, 3}, {1}, {}};
  for (int status = 0; status < allowed.size(); ++status) {
    p->amateurStatus = static_cast<quint16>(status);
    for (int kind = -1; kind <= 3; ++kind) {
      league->juniorType = kind;
      EXPECT_EQ(p->CanPlayInLeague(league), allowed.at(status).contains(kind))
          << "status " << status << " kind " << kind;
    }
  }
  EXPECT_FALSE(p->CanPlayInLeague(nullptr));
}

TEST(PlayerRecord, EntryLevelEligibilityEndsWithAContractInAsStrongALeague) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = world.AddPlayer(-1);
  p->birthDate = QDate(1993, 5, 1);
  // The top league is the first league: its entry-level age rule applies.
  EXPECT_TRUE(p->IsEntryLevelEligible(w.topB->id));
  world.AddContract(p, w.farm->id, CContract::kEnded, {100000});  // a weaker league
  EXPECT_TRUE(p->IsEntryLevelEligible(w.topB->id));
  world.AddContract(p, 99, CContract::kEnded, {100000});  // a team that does not exist
  EXPECT_TRUE(p->IsEntryLevelEligible(w.topB->id));
  world.AddContract(p, w.topA->id, CContract::kOpenOffer, {100000});  // an offer does not count
  EXPECT_TRUE(p->IsEntryLevelEligible(w.topB->id));
  world.AddContract(p, w.topA->id, CContract::kEnded, {100000});
  EXPECT_FALSE(p->IsEntryLevelEligible(w.topB->id));

  CPlayer* older = world.AddPlayer(-1);
  older->birthDate = QDate(1985, 5, 1);  // 29
  EXPECT_FALSE(older->IsEntryLevelEligible(w.topB->id));
  EXPECT_FALSE(p->IsEntryLevelEligible(w.farm->id));  // the minor league's rules have none
  EXPECT_FALSE(p->IsEntryLevelEligible(-1));
}
