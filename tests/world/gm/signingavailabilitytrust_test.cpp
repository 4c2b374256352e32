// The availability memo of the end-of-August signings, which reads each player once and again
// only after he is noted as moved, against the walk it stands for.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/signingavailability.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

struct PlainPair {
  CTeam* first = nullptr;
  CTeam* second = nullptr;
};

// Two plain computer clubs of one playable league and nation.
PlainPair FindPlainPair() {
  const auto plain = [](const CTeam* team) {
    return team && team->active && !team->HasParentTeam() && !team->humanControlled;
  };
  for (CTeam* a : qAsConst(g_TeamList)) {
    const CLeague* league = a ? GetLeagueByIndex(a->league) : nullptr;
    if (!plain(a) || !league || !league->isPlayable) continue;
    for (CTeam* b : qAsConst(g_TeamList))
      if (b != a && plain(b) && b->league == a->league && b->GetNation() == a->GetNation()) return {a, b};
  }
  return {};
}

int CountDifferences(const CTeam& team) {
  int differences = 0;
  const TeamSigningAvailability available(team);
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && available(player) != team.IsPlayerAvailableToSign(player, true)) ++differences;
  return differences;
}

// A free agent both clubs may sign.
CPlayer* SharedFreeAgent(const PlainPair& pair) {
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->retired && !player->removed && player->franchiseTeamId < 0 &&
        pair.first->IsPlayerAvailableToSign(player, true) && pair.second->IsPlayerAvailableToSign(player, true))
      return player;
  return nullptr;
}

class TrustedAvailability : public ::testing::Test {
 protected:
  void SetUp() override {
    const ScaledWorld shipped = BuildScaledWorld(world_, 0, 1);
    ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
    pair_ = FindPlainPair();
    ASSERT_TRUE(pair_.first && pair_.second);
    signee_ = SharedFreeAgent(pair_);
    ASSERT_NE(signee_, nullptr);
  }
  // The rival club signs him: his franchise and team become the rival's.
  void SignForRival(bool noted) {
    if (noted) NoteRosterMove(signee_);
    signee_->franchiseTeamId = pair_.second->id;
    signee_->team = pair_.second->id;
  }

  FixtureWorld world_;
  PlainPair pair_;
  CPlayer* signee_ = nullptr;
};

// Every answer of both clubs is the walk's, before and after a player is signed mid-pass: the
// club that did not sign him no longer gets him from the kept answer.
TEST_F(TrustedAvailability, AnswersAreTheWalksAndASignedPlayerLeavesThem) {
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  EXPECT_EQ(CountDifferences(*pair_.first), 0);
  EXPECT_EQ(CountDifferences(*pair_.second), 0);
  ASSERT_TRUE(AvailableToSign(*pair_.first, signee_));

  SignForRival(true);
  ASSERT_FALSE(pair_.first->IsPlayerAvailableToSign(signee_, true));
  EXPECT_FALSE(AvailableToSign(*pair_.first, signee_));
  EXPECT_EQ(CountDifferences(*pair_.first), 0);
  EXPECT_EQ(CountDifferences(*pair_.second), 0);
}

// The verification seam, which the league pass's own test runs with, counts a change nobody
// noted: a missing note shows there.
TEST_F(TrustedAvailability, AChangeNobodyNotedIsCounted) {
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  ASSERT_TRUE(AvailableToSign(*pair_.first, signee_));
  SignForRival(false);
  SetSigningAvailabilityVerification(true);
  EXPECT_FALSE(AvailableToSign(*pair_.first, signee_));  // read again under verification
  EXPECT_GT(SigningAvailabilityMisses(), 0);
  SetSigningAvailabilityVerification(false);
}

}  // namespace
