#include <gtest/gtest.h>

#include "world/players/player.h"

TEST(PlayerRecord, NewPlayerDefaults) {
  const CPlayer p;
  const QDate unset(1900, 1, 1);
  EXPECT_EQ(p.team, -1);
  EXPECT_EQ(p.franchiseTeamId, -1);
  EXPECT_EQ(p.loanTeam, -1);
  EXPECT_EQ(p.position, kPositionNone);
  EXPECT_EQ(p.injury, kNoInjury);
  EXPECT_EQ(p.energy, 100);
  EXPECT_EQ(p.condition, 100);
  EXPECT_EQ(p.goalieCondition, 100);
  EXPECT_EQ(p.reputation, 100);
  EXPECT_EQ(p.stayHomeValue, 120);
  EXPECT_EQ(p.nationality, kNoNation);
  EXPECT_EQ(p.secondNationality, kNoNation);
  EXPECT_EQ(p.contentment, 55);
  EXPECT_EQ(p.mood, 50);
  EXPECT_EQ(p.role, -1);
  EXPECT_EQ(p.weight, 190);  // the person base's defaults
  EXPECT_EQ(p.height, 71);
  EXPECT_EQ(p.passShootTendency, 10);
  EXPECT_EQ(p.coachability, 0);
  EXPECT_EQ(p.statusYear, 2014);
  EXPECT_EQ(p.archetype, -1);
  EXPECT_EQ(p.primaryTrainingFocus, kNoTrainingFocus);
  EXPECT_EQ(p.signingLock, -1);
  EXPECT_EQ(p.collegeCommitment, -1);
  EXPECT_TRUE(p.unrestrictedFreeAgent);
  EXPECT_TRUE(p.prefersStrongerLeague);
  EXPECT_TRUE(p.active);
  EXPECT_TRUE(p.willingToLeaveClub);
  EXPECT_EQ(p.contractStateB, -1);
  EXPECT_EQ(p.contractStateD, 2);
  EXPECT_EQ(p.auxValueJ, 1);
  EXPECT_DOUBLE_EQ(p.sortScore, -1.0);
  for (quint16 proneness : {p.injuryProneness, p.injuryProneness2, p.injuryProneness3, p.injuryProneness4,
                            p.injuryProneness5})
    EXPECT_EQ(proneness, 50);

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
  EXPECT_TRUE(p.contracts.isEmpty());
  EXPECT_EQ(p.draftRecordRows, 0);
  EXPECT_EQ(p.GetRightsCount(), 0);
}

TEST(PlayerRecord, RightsLookupTakesTheFirstPairOfALeague) {
  CPlayer p;
  EXPECT_EQ(p.GetRightsTeam(0), -1);
  p.rights << CPlayer::RightsEntry(2, 7) << CPlayer::RightsEntry(0, 3) << CPlayer::RightsEntry(2, 9);
  EXPECT_EQ(p.GetRightsCount(), 3);
  EXPECT_EQ(p.GetRightsTeam(2), 7);
  EXPECT_EQ(p.GetRightsTeam(1), -1);

  p.SetRightsTeamAt(0, kRightsReleased);
  p.SetRightsTeamAt(3, 5);   // past the end: ignored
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
