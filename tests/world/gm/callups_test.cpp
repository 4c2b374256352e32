/*
 * Checks which players a club brings up from its farm team or reserve, whom it sends down in
 * exchange, and who moves on to the second farm team. Each test builds a small organisation, sets
 * the roster limit or rating levels, adds players and runs a single pass. It then looks at the
 * team each player ended on, and often at the position lists and his last transaction as well,
 * since a move has to keep all of these in step.
 */
#include <gtest/gtest.h>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// Gives null for a player with no history, because last() must not be called on an empty list.
const CPlayerTransaction* LastEntry(const CPlayer* player) {
  return player->transactionHistory.isEmpty() ? nullptr : player->transactionHistory.last();
}

// The first team is the one the player joins and the second the one he leaves; a player from the
// reserve has the same club in both. The ASSERT leaves only this helper when there is no entry, so
// the calling test carries on.
void ExpectEntry(const CPlayer* player, quint16 kind, qint32 firstTeam, qint32 secondTeam, const char* text) {
  const CPlayerTransaction* entry = LastEntry(player);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, kind);
  EXPECT_EQ(entry->firstTeam, firstTeam);
  EXPECT_EQ(entry->secondTeam, secondTeam);
  EXPECT_EQ(entry->text, QString::fromLatin1(text));
}

// The world has to be declared before w, because members are initialised in that order and w is
// built from it.
struct FarmMoves : ::testing::Test {
  FixtureWorld world;
  CallUpWorld w = BuildCallUpWorld(world);
  CLeagueRules* rules() { return w.org.rules; }
  CPlayer* FarmPlayer(int position, double ability, int age = 20) {
    return world.AddFarmPlayer(w.team, w.farm, position, ability, age);
  }
};

TEST(KiCallUpPlayers, SwapNeedsAQuarterStarMargin) {
  // The candidate is rated 8.2. Against 8.0 the gap of 0.2 is under a quarter star and nobody
  // moves; against 7.9 the gap of 0.3 is enough.
  const struct {
    double weakest;
    bool swaps;
  } cases[] = {{8.0, false}, {7.9, true}};
  for (const auto& c : cases) {
    // Each case needs its own world, since a swap changes both teams.
    FixtureWorld fresh;
    CallUpWorld t = BuildCallUpWorld(fresh);
    t.org.rules->activeRoster = 1;  // full: only a swap can bring him up
    CPlayer* weakest = AddContractedPlayer(fresh, t.team, kPositionLeftWing, c.weakest, 26);
    CPlayer* candidate = fresh.AddFarmPlayer(t.team, t.farm, kPositionCentre, 8.2, 20);

    t.team->KiCallUpPlayers();

    SCOPED_TRACE(c.weakest);
    EXPECT_EQ(candidate->team, c.swaps ? t.team->id : t.farm->id);
    EXPECT_EQ(weakest->team, c.swaps ? t.farm->id : t.team->id);
    if (c.swaps) {
      ExpectEntry(candidate, CPlayerTransaction::kPromoted, t.team->id, t.farm->id, "Player Promoted");
      ExpectEntry(weakest, CPlayerTransaction::kSentDown, t.farm->id, t.team->id, "Sent Down");
      // Active here means on the farm team's roster, which he has just joined.
      EXPECT_EQ(weakest->rosterStatus, kRosterActive);
      EXPECT_TRUE(t.team->forwards.contains(candidate));
      EXPECT_FALSE(t.team->forwards.contains(weakest));
    } else {
      EXPECT_TRUE(candidate->transactionHistory.isEmpty());
      EXPECT_TRUE(weakest->transactionHistory.isEmpty());
    }
  }
}

// The roster player a swap replaces who needs waivers to go down leaves the active roster at once:
// off the dressed list and the position list while he is on the wire.
TEST(KiCallUpPlayers, ASwappedPlayerWhoNeedsWaiversLeavesTheActiveRosterAtOnce) {
  FixtureWorld fresh;
  CallUpWorld t = BuildCallUpWorld(fresh);
  t.org.rules->activeRoster = 1;
  UseWaiverRules(t.org.rules);
  CPlayer* weakest = AddContractedPlayer(fresh, t.team, kPositionLeftWing, 7.0, 26);
  weakest->contracts.last().signingDate = QDate(2010, 7, 1);
  // Makes sure the old signing date and the waiver rules really put him under waivers; otherwise
  // the test would follow the ordinary swap.
  ASSERT_TRUE(weakest->IsSubjectToWaivers(true, false));
  weakest->dressed = true;
  CPlayer* candidate = fresh.AddFarmPlayer(t.team, t.farm, kPositionCentre, 8.2, 20);

  t.team->KiCallUpPlayers();
  EXPECT_EQ(candidate->team, t.team->id);
  ASSERT_TRUE(weakest->IsOnFranchiseLeagueList());
  // The farm team is only his destination for now.
  EXPECT_EQ(weakest->waiverDestination, t.farm->id);
  EXPECT_FALSE(weakest->dressed);
  EXPECT_FALSE(t.team->forwards.contains(weakest));
  // Just the candidate counts. If the player on the wire still did, the club would stand at 2
  // against a limit of 1.
  EXPECT_EQ(t.team->GetActiveRosterCount(), 1);
}

TEST_F(FarmMoves, OpenPlacesTakeFarmAndReservePlayersWithTheirTexts) {
  // With one goalie on the roster, a limit of 3 leaves exactly two places, one for the reserve and
  // one for the farm player, so no swap is needed.
  rules()->activeRoster = 3;
  AddContractedPlayer(world, w.team, kPositionGoalie, 6.0, 26);
  CPlayer* reserve = world.AddOrganisationPlayer(w.team, kPositionLeftDefence, 6.5, 21);
  // He already belongs to the club, so his promotion changes his roster status and not his team.
  reserve->rosterStatus = kRosterCapNotCounted;
  CPlayer* farmer = FarmPlayer(kPositionRightWing, 7.0);

  w.team->KiCallUpPlayers();

  for (CPlayer* player : {reserve, farmer}) {
    EXPECT_EQ(player->team, w.team->id);
    EXPECT_EQ(player->rosterStatus, kRosterActive);
  }
  ExpectEntry(reserve, CPlayerTransaction::kPromoted, w.team->id, w.team->id, "From Reserve");
  ExpectEntry(farmer, CPlayerTransaction::kPromoted, w.team->id, w.farm->id, "Player Promoted");
  EXPECT_FALSE(w.farm->forwards.contains(farmer));
}

TEST_F(FarmMoves, WithoutARosterLimitOnePlaceOpensPerRunAndTheNextCandidateMaySwap) {
  rules()->activeRoster = 99;
  CPlayer* weakest = AddContractedPlayer(world, w.team, kPositionLeftWing, 5.0, 26);
  CPlayer* best = FarmPlayer(kPositionCentre, 8.0);
  CPlayer* next = FarmPlayer(kPositionRightWing, 7.0);
  // At 6.5 he too would beat the weakest player's 5.0 by more than the margin, so he stays down
  // only because the pass has ended.
  CPlayer* third = FarmPlayer(kPositionLeftWing, 6.5);

  w.team->KiCallUpPlayers();

  EXPECT_EQ(best->team, w.team->id);
  EXPECT_EQ(next->team, w.team->id);
  EXPECT_EQ(weakest->team, w.farm->id);
  EXPECT_EQ(third->team, w.farm->id);  // the walk ends with the swap
}

TEST_F(FarmMoves, TwoGoaliesLeaveNoOpenPlaceForAThirdButHeMaySwapWithTheWeakest) {
  rules()->activeRoster = 99;
  CPlayer* weakGoalie = AddContractedPlayer(world, w.team, kPositionGoalie, 6.0, 26);
  CPlayer* goodGoalie = AddContractedPlayer(world, w.team, kPositionGoalie, 6.5, 26);
  // Weaker than both goalies, yet he stays: a goalie swaps with the weakest goalie, not with the
  // weakest player overall.
  CPlayer* skater = AddContractedPlayer(world, w.team, kPositionCentre, 4.0, 26);
  CPlayer* candidate = FarmPlayer(kPositionGoalie, 8.0);

  w.team->KiCallUpPlayers();

  EXPECT_EQ(candidate->team, w.team->id);
  EXPECT_EQ(weakGoalie->team, w.farm->id);
  EXPECT_EQ(goodGoalie->team, w.team->id);
  EXPECT_EQ(skater->team, w.team->id);
}

TEST_F(FarmMoves, IneligibleCandidatesStayDown) {
  // With room on the roster, a refusal here can't come from a lack of places.
  rules()->activeRoster = 99;
  // The league's minimum levels (mental, physical, offense) at 400: a forward of value 300 is below.
  w.org.league->ratingLevels[0] = 400;
  // The levels lie in groups of four with the minimum first, so 0, 4 and 8 are the minimums of the
  // first three groups.
  w.org.league->ratingLevels[4] = 400;
  w.org.league->ratingLevels[8] = 400;
  CPlayer* belowLevel = FarmPlayer(kPositionCentre, 9.0);
  belowLevel->overallRating = 300;
  CPlayer* atPeak = FarmPlayer(kPositionLeftWing, 9.0, 24);
  // His 800 clears the minimum levels of 400, so they are not what keeps him down.
  atPeak->overallRating = 800;

  w.team->KiCallUpPlayers();

  EXPECT_EQ(belowLevel->team, w.farm->id);
  EXPECT_EQ(atPeak->team, w.farm->id);
  EXPECT_TRUE(belowLevel->transactionHistory.isEmpty());
  EXPECT_TRUE(atPeak->transactionHistory.isEmpty());
}

TEST_F(FarmMoves, FarmPlayersUpToTheSecondLeaguesTopLevelGoDown) {
  w.secondLeague->ratingLevels[4 * 2 + 3] = 500;  // offense maximum
  CPlayer* atTop = FarmPlayer(kPositionCentre, 5.0);
  // The limit is inclusive: a rating of 500 goes down and 501 stays.
  atTop->overallRating = 500;
  CPlayer* aboveTop = FarmPlayer(kPositionLeftWing, 5.5);
  aboveTop->overallRating = 501;
  CPlayer* injured = FarmPlayer(kPositionRightWing, 4.0);
  injured->overallRating = 100;
  // Zero counts as an injury here. His rating of 100 is far below the limit, yet he stays with the
  // farm team.
  injured->injury = 0;

  w.team->KiSendDownToSecondFarmTeam();

  EXPECT_EQ(atTop->team, w.second->id);
  EXPECT_EQ(atTop->rosterStatus, kRosterActive);
  ExpectEntry(atTop, CPlayerTransaction::kSentDown, w.second->id, w.farm->id, "Sent Down");
  EXPECT_FALSE(w.farm->forwards.contains(atTop));
  EXPECT_EQ(aboveTop->team, w.farm->id);
  EXPECT_EQ(injured->team, w.farm->id);
}

TEST_F(FarmMoves, WithoutASecondFarmTeamNobodyGoesDown) {
  // Cuts the second team's link to its parent, so the pass finds nowhere to send anyone.
  w.second->parentTeams[0] = -1;
  CPlayer* player = FarmPlayer(kPositionCentre, 3.0);
  // The lowest possible rating, so that his level can't be the reason he stays.
  player->overallRating = 0;

  w.team->KiSendDownToSecondFarmTeam();

  EXPECT_EQ(player->team, w.farm->id);
}

}  // namespace
