#include "world/players/player.h"

#include <gtest/gtest.h>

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
