/*
 * Checks the rules by which a team protects players from an expansion draft: which draft applies,
 * when it has begun, how protected players are counted and whether one more may be added.
 * CheckProtection returns a verdict with the limit that was hit, and ProtectPlayerForExpansion
 * adds the player and reports whether it did. The last argument of both says whether the draft is
 * under way. In that case a team needs a lost player before it may add one, the refill limits
 * apply, and a successful addition uses up the loss and takes the player out of the draft's pool.
 */
#include "world/teams/expansionprotection.h"

#include <gtest/gtest.h>

#include "fixtures/protection_world.h"
#include "world/leagues/draft.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/teams/team.h"

namespace {

TEST(ExpansionProtection, TheDraftOfTheLeagueDatedTodayOrLater) {
  FixtureWorld world;
  ProtectionWorld w = BuildProtectionWorld(world);
  const int league = w.draft->expansionLeagueId;
  EXPECT_EQ(FindProtectionDraft(league, QDate(2014, 7, 1)), w.draft);
  // The day of the draft itself still counts; from the day after, the draft is no longer found.
  EXPECT_EQ(FindProtectionDraft(league, QDate(2014, 7, 2)), w.draft);
  EXPECT_EQ(FindProtectionDraft(league, QDate(2014, 7, 3)), nullptr);
  EXPECT_EQ(FindProtectionDraft(league + 1, QDate(2014, 7, 1)), nullptr);
  // League and date still match, so the flag alone now makes the search fail.
  w.draft->isExpansionDraft = false;
  EXPECT_EQ(FindProtectionDraft(league, QDate(2014, 7, 1)), nullptr);
}

TEST(ExpansionProtection, TheDraftBeginsWithItsFirstPickCountedInSixteenBits) {
  CDraft draft;
  draft.picksPerRound = 10;
  EXPECT_FALSE(HasExpansionDraftBegun(draft));
  // The position is round times picks per round plus pick: here 0 * 10 + 1 = 1, and below 1 * 10 +
  // 0 = 10. Anything but 0 means that the draft has begun.
  draft.currentPick = 1;
  EXPECT_TRUE(HasExpansionDraftBegun(draft));
  draft.currentPick = 0;
  draft.currentRound = 1;
  EXPECT_TRUE(HasExpansionDraftBegun(draft));
  draft.picksPerRound = 16384;
  draft.currentRound = 4;  // 65536 wraps to 0
  EXPECT_FALSE(HasExpansionDraftBegun(draft));
}

TEST(ExpansionProtection, PlayersCountByTheirBestPosition) {
  FixtureWorld world;
  ProtectionWorld w = BuildProtectionWorld(world);
  CPlayer* unrated = AddProtectionCandidate(world, w.team, kPositionCentre, -1);
  CPlayer* listedDefenceBestWing = AddProtectionCandidate(world, w.team, kPositionLeftDefence, kPositionRightWing);
  // Goalies: one. Defence: the listed defenceman and the unrated player, although he is listed as
  // a centre. Forwards: the two listed ones and the defenceman who is best on the wing.
  w.team->protectionList = {w.goalies[0], w.defence[0], w.forwards[0], w.forwards[1], unrated, listedDefenceBestWing};
  const ProtectionCounts n = CountProtectedPlayers(*w.team);
  EXPECT_EQ(n.goalies, 1);
  EXPECT_EQ(n.defence, 2);  // the player without position ratings counts as a defenceman
  EXPECT_EQ(n.forwards, 3);
  EXPECT_EQ(n.Skaters(), 5);
  EXPECT_EQ(n.Total(), 6);
}

// One row per mode: the limits, the protected players, the candidate and what the check says.
TEST(ExpansionProtection, EachModeHoldsItsGroupToItsLimit) {
  enum Who { kGoalie, kDefenceman, kForward, kListedGoalieBestCentre, kListedDefenceBestWing, kAlreadyOn };
  const struct {
    const char* name;
    // Goalies, skaters, forwards, defencemen. The rows show three modes: goalies and skaters apart
    // (2, 18, 0, 0), one total over all positions held in the skater limit (0, 3, 0, 0), and a
    // limit for each of goalies, forwards and defencemen (1, 0, 2, 1).
    quint16 g, s, f, d;
    int goalies, defence, forwards;  // protected before the check
    Who candidate;
    ProtectionVerdict verdict;
    ProtectionRefusal refusal;
    // The limit that was hit; it is 0 in the rows without a refusal.
    int limit;
  } cases[] = {
      {"third goalie", 2, 18, 0, 0, 2, 0, 0, kGoalie, ProtectionVerdict::kRefused, ProtectionRefusal::kGoalies, 2},
      {"skater past two goalies", 2, 18, 0, 0, 2, 0, 0, kForward, ProtectionVerdict::kAllowed, ProtectionRefusal::kNone,
       0},
      {"skaters full", 2, 3, 0, 0, 0, 2, 1, kDefenceman, ProtectionVerdict::kRefused, ProtectionRefusal::kSkaters, 3},
      {"skater listed as goalie", 2, 18, 0, 0, 0, 0, 0, kListedGoalieBestCentre, ProtectionVerdict::kNotProtectable,
       ProtectionRefusal::kNone, 0},
      {"total counts every position", 0, 3, 0, 0, 1, 1, 1, kForward, ProtectionVerdict::kRefused,
       ProtectionRefusal::kPlayers, 3},
      {"total with room", 0, 4, 0, 0, 1, 1, 1, kGoalie, ProtectionVerdict::kAllowed, ProtectionRefusal::kNone, 0},
      {"listed defenceman held to the defence limit", 1, 0, 3, 1, 0, 1, 0, kListedDefenceBestWing,
       ProtectionVerdict::kRefused, ProtectionRefusal::kDefence, 1},
      {"forwards full", 1, 0, 2, 1, 0, 0, 2, kForward, ProtectionVerdict::kRefused, ProtectionRefusal::kForwards, 2},
      {"position mode goalie", 1, 0, 2, 1, 0, 0, 0, kGoalie, ProtectionVerdict::kAllowed, ProtectionRefusal::kNone, 0},
      {"already protected", 2, 18, 0, 0, 0, 0, 1, kAlreadyOn, ProtectionVerdict::kAlreadyProtected,
       ProtectionRefusal::kNone, 0},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    ProtectionWorld w = BuildProtectionWorld(world);
    w.draft->protectGoalies = c.g;
    w.draft->protectSkaters = c.s;
    w.draft->protectForwards = c.f;
    w.draft->protectDefencemen = c.d;
    // Protected players come from the front of each group and fresh candidates from the back, so a
    // candidate is not on the list by accident. The exception is kAlreadyOn, which takes the first
    // forward on purpose.
    w.team->protectionList = w.goalies.mid(0, c.goalies) + w.defence.mid(0, c.defence) + w.forwards.mid(0, c.forwards);
    CPlayer* candidate = nullptr;
    switch (c.candidate) {
      case kGoalie:
        candidate = w.goalies.last();
        break;
      case kDefenceman:
        candidate = w.defence.last();
        break;
      case kForward:
        candidate = w.forwards.last();
        break;
      // With goalies and skaters apart, a listed goalie who plays best at centre fits neither
      // group, so he is not protectable at all, even with both limits open.
      case kListedGoalieBestCentre:
        candidate = AddProtectionCandidate(world, w.team, kPositionGoalie, kPositionCentre);
        break;
      // The defence limit of 1 is used up while three forward places are free, and he is still
      // refused. In this mode the listed position decides, unlike in CountProtectedPlayers, which
      // goes by the best one.
      case kListedDefenceBestWing:
        candidate = AddProtectionCandidate(world, w.team, kPositionLeftDefence, kPositionRightWing);
        break;
      case kAlreadyOn:
        candidate = w.forwards.first();
        break;
    }
    const ProtectionCheck check = CheckProtection(*w.team, *w.draft, *candidate, false);
    EXPECT_EQ(check.verdict, c.verdict) << c.name;
    EXPECT_EQ(check.refusal, c.refusal) << c.name;
    EXPECT_EQ(check.limit, c.limit) << c.name;
  }
}

TEST(ExpansionProtection, DuringTheDraftALostPlayerIsMadeGoodOnceWithinTheInDraftLimit) {
  FixtureWorld world;
  ProtectionWorld w = BuildProtectionWorld(world);
  w.team->protectionList = {w.goalies[0], w.goalies[1]};
  CPlayer* third = w.goalies[2];
  w.draft->prospects = {third, w.forwards[0]};

  // Without a loss nothing goes on, and the refusal names the in-draft limit.
  EXPECT_FALSE(NeedsAdditionalProtection(*w.team, *w.draft, true));
  EXPECT_FALSE(ProtectPlayerForExpansion(*w.team, *w.draft, *third, true));
  // Two goalies are already on the list, so a refill limit of 2 is full and is the number
  // reported.
  w.draft->refillGoalies = 2;
  EXPECT_EQ(CheckProtection(*w.team, *w.draft, *third, true).limit, 2);

  // A limit of 3 leaves one place beside the two protected goalies, and the loss set next lets the
  // team claim it.
  w.draft->refillGoalies = 3;
  w.team->lostExpansionPlayer = true;
  EXPECT_TRUE(NeedsAdditionalProtection(*w.team, *w.draft, true));
  EXPECT_FALSE(NeedsAdditionalProtection(*w.team, *w.draft, false));
  // Outside the draft the refill limit does not help him, so the same goalie is still refused.
  EXPECT_EQ(CheckProtection(*w.team, *w.draft, *third, false).verdict, ProtectionVerdict::kRefused);
  ASSERT_TRUE(ProtectPlayerForExpansion(*w.team, *w.draft, *third, true));
  EXPECT_EQ(w.team->protectionList.size(), 3);
  EXPECT_FALSE(w.team->lostExpansionPlayer);
  EXPECT_EQ(w.draft->prospects, QList<CPlayer*>{w.forwards[0]});  // out of the draft's pool

  // The same answer again, or another player, adds nothing until the next loss.
  EXPECT_FALSE(ProtectPlayerForExpansion(*w.team, *w.draft, *third, true));
  EXPECT_FALSE(ProtectPlayerForExpansion(*w.team, *w.draft, *w.forwards[0], true));
  // The loss is set again so that the refusal below can only come from his being on the list
  // already.
  w.team->lostExpansionPlayer = true;
  EXPECT_FALSE(ProtectPlayerForExpansion(*w.team, *w.draft, *third, true));  // already on
  EXPECT_EQ(w.team->protectionList.size(), 3);
}

TEST(ExpansionProtection, BeforeTheDraftTheListGrowsWithoutTouchingThePool) {
  FixtureWorld world;
  ProtectionWorld w = BuildProtectionWorld(world);
  // He is put in the pool and a loss is set beforehand, so the checks can show that protecting him
  // before the draft changes neither.
  w.draft->prospects = {w.forwards[0]};
  w.team->lostExpansionPlayer = true;
  ASSERT_TRUE(ProtectPlayerForExpansion(*w.team, *w.draft, *w.forwards[0], false));
  EXPECT_TRUE(w.team->IsPlayerProtected(w.forwards[0]));
  EXPECT_TRUE(w.team->lostExpansionPlayer);
  EXPECT_EQ(w.draft->prospects.size(), 1);
}

}  // namespace
