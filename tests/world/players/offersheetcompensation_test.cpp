/*
 * Checks the text that names the draft picks owed for an offer sheet, asked for directly with a
 * league and a contract, and through a player with a team id. The fixture writes its own six
 * thresholds into the top league before each test, so the expected texts follow from kLevels. The
 * tests cover the threshold edges, which of a player's contracts counts, and what null or unknown
 * input gives.
 */
#include "world/players/offersheetcompensation.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/teams/team.h"

namespace {
// Thresholds L0..L5 of the top league.
constexpr qint32 kLevels[6] = {1000000, 1500000, 2000000, 3000000, 4000000, 5000000};

class OfferSheetCompensation : public ::testing::Test {
 protected:
  OfferSheetCompensation() {
    // The six thresholds sit in consecutive finance slots, lowest first. Member initialisers run
    // before this body, so w.top is already built.
    for (int k = 0; k < 6; ++k) w.top->financeValues[CLeague::kOfferSheetCompensationSlot + k] = kLevels[k];
  }
  // An open offer of topB at `average` a year over three years.
  const CContract& Offer(qint32 average) {
    return world.AddContract(w.player, w.topB->id, CContract::kOpenOffer, {average, average, average});
  }
  // Must stay declared before w, whose initialiser calls it.
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
};

// A salary must exceed a threshold to reach its row: 5,000,001 passes the last one, while exactly
// 5,000,000 only passes 4,000,000 and gets the row below.
TEST_F(OfferSheetCompensation, AverageSalaryPicksTheLadderRowByStrictThresholds) {
  const struct {
    qint32 average;
    const char* text;
  } cases[] = {
      {5000001, "The 2015, 2016 and 2017 1st round picks."},
      {5000000, "The 2015 and 2016 1st round picks, the 2015 2nd round pick and the 2015 3rd round pick."},
      {4000000, "The 2015 1st round pick, the 2015 2nd round pick and the 2015 3rd round pick."},
      {3000000, "The 2015 1st round pick, and the 2015 3rd round pick."},
      {2000000, "The 2015 2nd round pick."},
      {1500000, "The 2015 3rd round pick."},
      {1000000, "No compensation needed."},
      {0, "No compensation needed."},
  };
  for (const auto& c : cases) {
    CContract offer;
    offer.SetSalary(0, CContract::kMajor, c.average);
    EXPECT_EQ(DescribeOfferSheetCompensation(w.top, &offer), QString::fromLatin1(c.text)) << c.average;
  }
  // A missing offer still gives the sentence for no compensation; only a missing league gives an
  // empty text.
  EXPECT_EQ(DescribeOfferSheetCompensation(w.top, nullptr), QStringLiteral("No compensation needed."));
}

TEST_F(OfferSheetCompensation, PlayerTextUsesTheTeamsOpenOfferAndLeague) {
  // A closed offer of the same team and an open one of another team do not count.
  world.AddContract(w.player, w.topB->id, CContract::kClosedOffer, {9000000, 9000000});
  // Both decoys pay 9,000,000, above the top threshold, so counting either would name three 1st
  // round picks.
  world.AddContract(w.player, w.topA->id, CContract::kOpenOffer, {9000000, 9000000});
  EXPECT_EQ(w.player->GetOfferSheetCompensationText(w.topB->id), QStringLiteral("No compensation needed."));

  const CContract& offer = Offer(6000000);
  const QString expected = QStringLiteral("The 2015, 2016 and 2017 1st round picks.");
  EXPECT_EQ(w.player->GetOfferSheetCompensationText(w.topB->id), expected);
  EXPECT_EQ(DescribeOfferSheetCompensation(w.top, &offer), expected);

  // The minor figure does not count.
  CContract twoWay;
  // 1,200,000 lies between the first two thresholds, which gives the lowest row.
  twoWay.SetSalary(0, CContract::kMajor, 1200000);
  twoWay.SetSalary(0, CContract::kMinor, 9000000);
  EXPECT_EQ(DescribeOfferSheetCompensation(w.top, &twoWay), QStringLiteral("The 2015 3rd round pick."));
}

TEST_F(OfferSheetCompensation, NoLeagueGivesAnEmptyTextAndTracesOnlyInDebugMode) {
  const CContract& offer = Offer(6000000);
  const QString line = QStringLiteral("Offer Sheet Compensation - League -> NULL ");
  // Empties the trace buffer so that a line left from earlier cannot affect the checks.
  TraceResetForTests();
  EXPECT_TRUE(DescribeOfferSheetCompensation(nullptr, &offer).isEmpty());
  EXPECT_FALSE(TracePendingBuffer().contains(line));

  g_bDebug = true;
  EXPECT_TRUE(DescribeOfferSheetCompensation(nullptr, &offer).isEmpty());
  // The flag is global and would otherwise stay on for later tests.
  g_bDebug = false;
  EXPECT_TRUE(TracePendingBuffer().contains(line));

  // An unknown team has no league.
  EXPECT_TRUE(w.player->GetOfferSheetCompensationText(9999).isEmpty());
}
}  // namespace
