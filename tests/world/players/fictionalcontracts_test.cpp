/*
 * Each test builds a small world, lets a generated player sign a contract or edits a player's
 * contract list by hand, and checks the figures that come out. The generation tests seed the
 * random source first, then compare salary, length and type with the rules of the signing team's
 * league, which some tests change before signing. The last two tests draw nothing at random: they
 * fill a list with offers in different states, run one clean-up call, and check which entries
 * survive and in what order.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// Members initialise in declaration order, so the world must stay above the contract world built
// from it. Each test gets its own pair, so rule changes don't leak into the next test.
class FictionalContracts : public ::testing::Test {
 protected:
  // A Canadian centre of `age` whom topB signs in the new world.
  CPlayer* Signed(int age, CTeam* team = nullptr) {
    CPlayer* p = world.AddNationalPlayer(team ? team : w.topB, kPositionCentre, w.geography.nations.canada, age);
    p->GenerateFictionalContract(team ? team : w.topB);
    return p;
  }
  static int Length(const CContract& c) { return c.GetLength(); }

  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
};

TEST_F(FictionalContracts, TheDemandMovedAQuarterUpOrDown) {
  RandSeedValue(61);
  for (int i = 0; i < 30; ++i) {
    CPlayer* p = Signed(28);
    ASSERT_EQ(p->contracts.size(), 1);
    const CContract& c = p->contracts.first();
    EXPECT_EQ(c.status, CContract::kCurrent);
    EXPECT_EQ(c.type, CContract::kStandard);
    EXPECT_EQ(c.teamId, w.topB->id);
    const qint32 d = c.salaryDemand;
    ASSERT_GT(d, 0);
    // A demand of 6000000 gives a quarter of 1500000. The raised figure, 7500000, is cut to
    // 7000000, and the lowered one stays at 4500000; both are then rounded.
    const qint32 v = d / 4;
    const auto expected = [&](qint32 s) {
      return RoundMoneyAmount(std::max(std::max(std::min(s, 7000000), 600000), 500000), true);
    };
    const qint32 year0 = c.GetSalary(0, CContract::kMajor);
    EXPECT_TRUE(year0 == expected(d + v) || year0 == expected(d - v)) << d << " " << year0;
    EXPECT_GE(Length(c), 1);
    EXPECT_LE(Length(c), 8);
    // Years count from zero, so the index equal to the length is one past the last year and reads
    // as -1.
    EXPECT_EQ(c.GetSalary(Length(c), CContract::kMajor), -1);
    EXPECT_EQ(c.GetSalary(0, CContract::kMinor), year0);  // 25 or older: one figure
    EXPECT_EQ(p->unrestrictedFreeAgent, 28 + Length(c) > 27);
  }
}

TEST_F(FictionalContracts, TheMaximumAgeEndsTheContract) {
  RandSeedValue(63);
  w.topRules->maximumAge = 20;
  // At 19 one year reaches the limit of 20. A player already at the limit still gets one year, not
  // an empty contract.
  for (int i = 0; i < 10; ++i) {
    CPlayer* nineteen = Signed(19);
    EXPECT_EQ(Length(nineteen->contracts.first()), 1);
    CPlayer* twenty = Signed(20);
    EXPECT_EQ(Length(twenty->contracts.first()), 1);
    EXPECT_EQ(twenty->GetBirthYear(), 2014 - 20 + 1);
  }
}

// The entry-level type holds at 21 and has ended at 22. A limit of zero must not be applied as a
// cap, or the salaries would fall to nothing.
TEST_F(FictionalContracts, EntryLevelWhileYoungAndLimitsOfZeroAreNone) {
  RandSeedValue(65);
  w.topRules->minimumAge = 18;
  w.topRules->entryLevelMax = 600000;
  w.topRules->maxMinorSalary = 50000;
  CPlayer* young = Signed(21);
  const CContract& entry = young->contracts.first();
  EXPECT_EQ(entry.type, CContract::kEntryLevel);
  EXPECT_EQ(entry.GetSalary(0, CContract::kMajor), 600000);
  EXPECT_EQ(entry.GetSalary(0, CContract::kMinor), 50000);
  EXPECT_EQ(Signed(22)->contracts.first().type, CContract::kStandard);

  w.topRules->entryLevelMax = 0;
  w.topRules->maxMinorSalary = 0;
  const CContract& unlimited = Signed(21)->contracts.first();
  EXPECT_EQ(unlimited.type, CContract::kEntryLevel);
  EXPECT_GE(unlimited.GetSalary(0, CContract::kMajor), 600000);
  EXPECT_GT(unlimited.GetSalary(0, CContract::kMinor), 0);
  for (int y = 0; y < Length(unlimited); ++y) EXPECT_GT(unlimited.GetSalary(y, CContract::kMajor), 0);
}

TEST_F(FictionalContracts, AYoungPlayerBelowTheGoodSalaryHasATenthInTheMinors) {
  RandSeedValue(67);
  const CContract& c = Signed(23)->contracts.first();
  const qint32 major = c.GetSalary(0, CContract::kMajor);
  // The tenth applies below this salary, so the draw must land under it for the next checks to
  // mean anything.
  ASSERT_LT(major, 4000000);
  // A major salary of 1200000 allows 114000 to 126000 here; the margin leaves room for rounding.
  EXPECT_NEAR(c.GetSalary(0, CContract::kMinor), major / 10.0, 6000);
  EXPECT_EQ(RoundMoneyAmount(c.GetSalary(0, CContract::kMinor), true), c.GetSalary(0, CContract::kMinor));
  const CContract& older = Signed(25)->contracts.first();
  EXPECT_EQ(older.GetSalary(0, CContract::kMinor), older.GetSalary(0, CContract::kMajor));
}

TEST_F(FictionalContracts, JuniorLeaguesPay3000AndNoRulesNoContract) {
  RandSeedValue(69);
  CLeague* junior = world.AddLeague(QStringLiteral("Junior League"));
  junior->juniorType = kMajorJuniorLeague;
  junior->rulesIndex = static_cast<quint16>(world.AddRules()->id);
  CTeam* juniorTeam = world.AddTeam(junior->id);
  const CContract& c = Signed(18, juniorTeam)->contracts.first();
  for (int y = 0; y < Length(c); ++y) {
    EXPECT_EQ(c.GetSalary(y, CContract::kMajor), 3000);
    EXPECT_EQ(c.GetSalary(y, CContract::kMinor), 3000);
  }

  // No rules carry this index, so signing must leave the contract list empty.
  junior->rulesIndex = 999;
  EXPECT_TRUE(Signed(18, juniorTeam)->contracts.isEmpty());
}

TEST_F(FictionalContracts, TheRolloverKeepsOnlyAgreedOffersOfOtherTeams) {
  CPlayer* p = w.player;  // topA is his franchise team; his current contract stays
  // The returned reference points into the player's list, which may move when it grows, so each
  // offer's flags are set before the next one is added.
  CContract& fromOther = world.AddContract(p, w.topB->id, CContract::kOpenOffer, {900000});
  fromOther.agreed = true;
  CContract& fromFranchise = world.AddContract(p, w.topA->id, CContract::kOpenOffer, {800000});
  fromFranchise.agreed = true;
  fromFranchise.fromFranchiseTeam = true;
  CContract& pending = world.AddContract(p, w.euro->id, CContract::kOpenOffer, {400000});
  pending.agreed = false;
  world.AddContract(p, w.topB->id, CContract::kClosedOffer, {700000});
  world.AddContract(p, w.topB->id, CContract::kClosedByPlayer, {700000});
  world.AddContract(p, 999, CContract::kOpenOffer, {300000}).agreed = false;  // a team no longer there
  // These totals are set by hand so the refunds show: 800000 less the dropped 800000 leaves 0, and
  // 1000000 less the dropped 400000 leaves 600000.
  w.topA->openOfferSalaries = 800000;
  w.euro->openOfferSalaries = 1000000;

  p->ClearOpenOffers();
  ASSERT_EQ(p->contracts.size(), 2);
  EXPECT_EQ(p->contracts.at(0).status, CContract::kCurrent);
  EXPECT_EQ(p->contracts.at(1).teamId, w.topB->id);
  EXPECT_EQ(p->contracts.at(1).status, CContract::kOpenOffer);
  EXPECT_EQ(p->contracts.at(1).index, 1);
  EXPECT_EQ(w.topA->openOfferSalaries, 0);
  EXPECT_EQ(w.euro->openOfferSalaries, 600000);
  EXPECT_EQ(p->contracts.capacity(), p->contracts.size()) << "no room kept for the offers gone";
}

TEST_F(FictionalContracts, OldListsLoseEndedAndClosedEntries) {
  CPlayer* p = w.player;
  world.AddContract(p, w.topB->id, CContract::kEnded, {500000});
  world.AddContract(p, w.topB->id, CContract::kNext, {1100000});
  world.AddContract(p, w.topB->id, CContract::kClosedOffer, {500000});
  world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1200000});
  world.AddContract(p, w.topB->id, CContract::kClosedByPlayer, {500000});
  // Unlike the rollover, this keeps an open offer that was never marked as agreed.
  p->PurgeOldContracts();
  QList<quint16> statuses;
  for (const CContract& c : p->contracts) statuses << c.status;
  EXPECT_EQ(statuses, (QList<quint16>{CContract::kCurrent, CContract::kNext, CContract::kOpenOffer}));
  // Survivors are numbered by their new place, so the third has index 2.
  EXPECT_EQ(p->contracts.last().index, 2);
}

}  // namespace
