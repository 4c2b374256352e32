/*
 * Checks how a player's contract list changes and what is read from it: copying, removing and
 * closing entries, finding ended ones, salary and cap figures, entry-level age and the type of his
 * next contract. The tests start from the contract world, whose player has his current contract at
 * position 0, and append further ones behind it, so positions in the expectations follow the order
 * of the AddContract calls. Status tells offers, current, next and ended contracts apart. Closing
 * offers also changes the total kept by the team that made them.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class ContractList : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Member order matters: w is built from world, and p is read from w.
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
};

TEST_F(ContractList, CopyRemoveAndCloseKeepTheListConsistent) {
  p->contracts.first().preferredOffer = true;
  world.AddContract(p, w.topA->id, CContract::kNext, {1500000, 1500000});
  // The current contract at 0 becomes the ended one and loses its mark; its copy goes to the end,
  // behind the next contract at 1, with its index set to 2.
  p->CopyContract();
  ASSERT_EQ(p->contracts.size(), 3);
  EXPECT_EQ(p->contracts.at(0).status, CContract::kEnded);
  EXPECT_FALSE(p->contracts.at(0).preferredOffer);
  EXPECT_EQ(p->contracts.at(2).status, CContract::kCurrent);
  EXPECT_EQ(p->contracts.at(2).index, 2);
  EXPECT_TRUE(p->contracts.at(2).preferredOffer);  // the copy keeps the terms as they were
  EXPECT_EQ(p->GetContract(false, false), &p->contracts.at(2));

  p->RemoveNextContract();
  ASSERT_EQ(p->contracts.size(), 2);
  // False asks for the next contract, which is gone and gives 0 years; true asks for the current
  // one with 3.
  EXPECT_EQ(p->GetContractLength(false), 0);
  EXPECT_EQ(p->GetContractLength(true), 3);

  CContract stranger;
  p->RemoveContract(&stranger);  // not his: nothing
  EXPECT_EQ(p->contracts.size(), 2);
  p->RemoveContract(&p->contracts.at(0));
  ASSERT_EQ(p->contracts.size(), 1);
  EXPECT_EQ(p->contracts.at(0).status, CContract::kCurrent);

  p->contracts.clear();
  p->CopyContract();  // without a current contract nothing is made
  EXPECT_TRUE(p->contracts.isEmpty());
}

TEST_F(ContractList, ClosingOffersReleasesTheTeamsOfferMoney) {
  world.AddContract(p, w.topB->id, CContract::kOpenOffer, {800000}).preferredOffer = true;
  world.AddContract(p, 99, CContract::kOpenOffer, {700000});  // no such team
  world.AddContract(p, w.euro->id, CContract::kClosedByPlayer, {600000});
  w.topB->openOfferSalaries = 1000000;
  w.euro->openOfferSalaries = 600000;
  // Only topB's offer is both open and from a team that exists: it closes, and 1,000,000 - 800,000
  // = 200,000 stays committed. The offer already closed by the player takes nothing off euro's
  // total.
  p->CloseContractOffers();
  EXPECT_EQ(p->contracts.at(1).status, CContract::kClosedOffer);
  EXPECT_EQ(p->contracts.at(2).status, CContract::kOpenOffer);
  EXPECT_EQ(p->contracts.at(3).status, CContract::kClosedByPlayer);
  EXPECT_EQ(w.topB->openOfferSalaries, 200000);
  EXPECT_EQ(w.euro->openOfferSalaries, 600000);
  p->ClearOfferSheetMarks();
  EXPECT_FALSE(p->contracts.at(1).preferredOffer);
}

TEST_F(ContractList, LastEndedContractIsTheLatestDated) {
  EXPECT_EQ(p->GetLastEndedContract(), nullptr);
  world.AddContract(p, w.topB->id, CContract::kEnded, {500000}).statusDate = QDate(2012, 6, 30);
  world.AddContract(p, w.euro->id, CContract::kEnded, {400000}).statusDate = QDate(2013, 6, 30);
  world.AddContract(p, w.farm->id, CContract::kEnded, {300000}).statusDate = QDate(2013, 6, 30);
  world.AddContract(p, w.farm->id, CContract::kEnded, {200000}).statusDate = QDate(1900, 1, 1);
  world.AddContract(p, w.topB->id, CContract::kClosedOffer, {900000}).statusDate = QDate(2014, 1, 1);
  // Positions 2 and 3 share the latest date and the earlier position wins; the closed offer at 5
  // is newer but not an ended contract.
  EXPECT_EQ(p->GetLastEndedContract(), &p->contracts.at(2));

  EXPECT_EQ(p->GetEndedTryoutContract(), nullptr);
  p->contracts[4].type = CContract::kTryout;
  p->contracts[3].type = CContract::kTryoutReleased;
  EXPECT_EQ(p->GetEndedTryoutContract(), &p->contracts.at(3));
}

TEST_F(ContractList, MinorsCapRelief) {
  struct Case {
    qint32 fixedCapHit;
    qint32 minimum;
    qint32 allowance;
    qint32 relief;  // with the sign flag; without it the negative
  };
  // With a fixed cap hit and an allowance, the relief is the smaller of the cap hit and minimum +
  // allowance: 500,000 + 375,000 = 875,000 against 1,000,000 or 700,000.
  const Case cases[] = {
      {1000000, 500000, 375000, 875000},
      {700000, 500000, 375000, 700000},
      {1000000, 500000, 0, 1000000},  // no allowance: nothing is buried
      {0, 500000, 375000, 291667},    // 1,000,000 a year less the buried (3,000,000 - 875,000) / 3
  };
  for (const Case& c : cases) {
    p->contracts.first().fixedCapHit = c.fixedCapHit;
    w.topRules->minimumSalary = c.minimum;
    w.topRules->minorsCapAllowance = c.allowance;
    EXPECT_EQ(p->GetMinorsCapRelief(true, false), c.relief) << c.fixedCapHit << " " << c.allowance;
    EXPECT_EQ(p->GetMinorsCapRelief(false, false), -c.relief) << c.fixedCapHit << " " << c.allowance;
  }
  EXPECT_EQ(p->GetMinorsCapRelief(true, true), 500000);  // away from the franchise: the minimum
  p->franchiseTeamId = -1;
  EXPECT_EQ(p->GetMinorsCapRelief(true, false), 0);
}

TEST_F(ContractList, SalaryAndCapFigures) {
  // c points into the list, so it must not be used after the clear() below.
  CContract& c = p->contracts.first();
  c.SetSalary(0, CContract::kMajor, 900000);
  c.SetSalary(0, CContract::kMinor, 90000);
  c.SetSalary(1, CContract::kMinor, 90000);
  c.currentYear = 1;
  // Year 0 is over: the two years left are 1,000,000 each.
  EXPECT_EQ(p->GetRemainingContractValue(), 2000000);
  EXPECT_EQ(p->GetCapHit(1), 966667);  // 2,900,000 / 3, rounded
  // Less his compensation value: 2,000,000 x 0.67 / (2 x 2 years left).
  EXPECT_EQ(p->GetCapHitOverValue(), 966667 - 335000);

  p->team = w.farm->id;  // a two-way player in the minors
  EXPECT_EQ(p->GetCurrentSalary(0, false), 90000);
  // The offset counts from the current year: slot 1 holds 1,000,000, slot 0 only 900,000.
  EXPECT_EQ(p->GetCurrentSalary(0, true), 1000000);
  EXPECT_EQ(p->GetCapHit(2), 0);      // counted away from the franchise: minimum salary of his league
  EXPECT_EQ(p->GetCapHit(1), 91667);  // with the farm team: the part above minimum and allowance
  c.yearSlots = 200;                  // a table size beyond the slots reads as the slots
  EXPECT_EQ(p->GetRemainingContractValue(), 2000000);
  p->contracts.clear();
  EXPECT_EQ(p->GetRemainingContractValue(), 0);
  EXPECT_EQ(p->GetCapHit(1), 0);
  EXPECT_EQ(p->GetCurrentSalary(0, false), 0);
}

TEST_F(ContractList, EntryLevelAgeOfDraftedEuropeans) {
  w.top->draftIndex = 3;
  p->birthDate = QDate(1988, 5, 1);        // 26 in the 2014 season
  EXPECT_TRUE(p->IsEntryLevelAge(w.top));  // no draft record: the age alone, 25 to 27 open
  // The first value matches the league's draftIndex and the second is the draft year, which the
  // season lines are compared with.
  p->draftRecords = {3, 2008, 2, 10, 0, 40, 0};
  p->draftRecordRows = 1;
  EXPECT_FALSE(p->IsEntryLevelAge(w.top));  // no line before his draft year
  world.AddSkaterSeasonLine(p, w.euro->id, w.europe->id, 1, 40, 2007);
  EXPECT_TRUE(p->IsEntryLevelAge(w.top));
  world.AddSkaterSeasonLine(p, w.farm->id, w.minor->id, 1, 20, 2006);  // North America
  EXPECT_FALSE(p->IsEntryLevelAge(w.top));
  p->draftRecords[1] = 0;  // no draft year: the age alone
  EXPECT_TRUE(p->IsEntryLevelAge(w.top));

  struct Case {
    int birthYear;
    bool expected;
  };
  p->draftRecords[1] = 2008;
  // With the North American line in place the upper ages are closed: 24 passes, 25 and 27 do not,
  // nor does 28.
  for (const Case& c : {Case{1990, true}, Case{1989, false}, Case{1987, false}, Case{1986, false}}) {
    p->birthDate = QDate(c.birthYear, 1, 1);
    EXPECT_EQ(p->IsEntryLevelAge(w.top), c.expected) << c.birthYear;
  }
  EXPECT_TRUE(p->IsEntryLevelAge(nullptr));
}

TEST_F(ContractList, NextContractType) {
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kStandard);  // his franchise team's league
  // A junior league gives a junior contract even to its own franchise player; -1 below marks the
  // league as not junior.
  w.top->juniorType = 0;
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kJunior);
  w.top->juniorType = -1;

  p->franchiseTeamId = -1;
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kEntryLevel);  // 24, never played there
  w.topRules->extraValue4 = 1;
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kStandard);
  w.topRules->extraValue4 = 0;
  // One game in the league is enough to end the entry-level status.
  world.AddSkaterSeasonLine(p, w.topB->id, w.top->id, 1, 1, 2013);
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kStandard);
  p->position = kPositionGoalie;  // a goalie's own lines count
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kEntryLevel);
  p->birthDate = QDate(1986, 1, 1);
  EXPECT_EQ(p->GetContractNextTyp(w.top->id), CContract::kStandard);
  EXPECT_EQ(p->GetContractNextTyp(w.minor->id), CContract::kStandard);  // no entry-level rules
  w.minor->juniorType = 2;
  EXPECT_EQ(p->GetContractNextTyp(w.minor->id), CContract::kJunior);
  EXPECT_EQ(p->GetContractNextTyp(99), CContract::kStandard);
}
}  // namespace
