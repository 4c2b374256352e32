/*
 * Covers two jobs of computer-run teams: KiPromoteFarmPlayers brings farm players up, and
 * KiSignCapRightsPlayers signs promising players whose rights the team holds. Each test places
 * rated players in an organisation with a team, a farm and a rival, runs the job and looks at
 * where they end up. Promotion is limited by the ratings at the position, the cap room, waivers
 * and a maximum number of candidates; signing is limited by estimated potential and the contract
 * maximum. The daily pass starts both under the same league conditions, and signing has to give
 * the same result with the day's indexes as without them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/leaguesignings_world.h"
#include "fixtures/upkeep_world.h"
#include "sim/calendar/teampasses.h"
#include "support/job_spy.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The status is needed as well as the team, because a reserve is on the team before he is
// promoted.
bool Promoted(const CPlayer* player, const CTeam* team) {
  return player->team == team->id && player->rosterStatus == kRosterActive;
}

TEST(FarmPromotion, OnlyPlayersAboveTheWeakestAtTheirPositionMoveUp) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  CTeam* team = w.org.team;
  CTeam* farm = w.org.farm;
  // The two left wings differ by one point around the weakest rating at their position: 500 equals
  // it and is not enough, 501 passes.
  CPlayer* level = AddRatedPlayer(world, team, farm->id, kPositionLeftWing, 500);
  CPlayer* better = AddRatedPlayer(world, team, farm->id, kPositionLeftWing, 501);
  farm->forwards << level << better;
  farm->captain = better->id;
  // He is made captain and fills each place in the farm's lines, so that a reference left behind
  // by the promotion would show.
  farm->forwardLines = QVector<qint32>(12, better->id);
  CPlayer* reserve = AddRatedPlayer(world, team, team->id, kPositionCentre, 650);
  reserve->rosterStatus = kRosterCapNotCounted;
  CPlayer* rightWing = AddRatedPlayer(world, team, farm->id, kPositionRightWing, 700);
  // This player and the next are rated 900, well above those who move up, so it cannot be the
  // rating that keeps them where they are.
  CPlayer* rivalsFarmer = AddRatedPlayer(world, w.org.rival, farm->id, kPositionCentre, 900);
  CPlayer* unattached = AddRatedPlayer(world, team, kNoIndex, kPositionCentre, 900);

  team->KiPromoteFarmPlayers();

  EXPECT_FALSE(Promoted(level, team)) << "exactly the weakest rating stays down";
  EXPECT_TRUE(Promoted(better, team));
  EXPECT_TRUE(Promoted(reserve, team)) << "from the reserve";
  EXPECT_TRUE(Promoted(rightWing, team));
  EXPECT_EQ(rivalsFarmer->team, farm->id) << "another organisation's player";
  EXPECT_EQ(unattached->team, kNoIndex) << "a player on no team has no team to leave";

  EXPECT_FALSE(farm->forwards.contains(better));
  EXPECT_EQ(farm->captain, kNoPlayerSlot);
  EXPECT_FALSE(farm->forwardLines.contains(better->id));
  ASSERT_FALSE(better->transactionHistory.isEmpty());
  EXPECT_EQ(better->transactionHistory.last()->kind, CPlayerTransaction::kPromoted);
  EXPECT_EQ(better->transactionHistory.last()->text, QStringLiteral("Player Promoted"));
}

TEST(FarmPromotion, TheHundredthCandidateIsNeverPromoted) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  QList<CPlayer*> farmers;
  for (int i = 0; i < 100; ++i) farmers << AddRatedPlayer(world, w.org.team, w.org.farm->id, kPositionCentre, 600);
  w.org.team->KiPromoteFarmPlayers();
  // All hundred share one rating and position, so their order alone separates them: the first 99
  // move up and the last stays.
  for (int i = 0; i < 99; ++i) EXPECT_TRUE(Promoted(farmers.at(i), w.org.team)) << i;
  EXPECT_EQ(farmers.last()->team, w.org.farm->id);
}

TEST(FarmPromotion, ReliefThatWouldReachTheRoomIsSkippedForALaterSmallerOne) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  CTeam* team = w.org.team;
  CPlayer* first = AddRatedPlayer(world, team, w.org.farm->id, kPositionCentre, 600);
  CPlayer* second = AddRatedPlayer(world, team, w.org.farm->id, kPositionCentre, 600);
  CPlayer* third = AddRatedPlayer(world, team, w.org.farm->id, kPositionCentre, 600);
  world.AddContract(first, team->id, CContract::kCurrent, {1500000});
  world.AddContract(second, team->id, CContract::kCurrent, {1500000});
  const qint32 relief = first->GetMinorsCapRelief(true, false);
  // With a relief of 0 the room would be empty and the three players could not be told apart, so
  // the test stops here.
  ASSERT_GT(relief, 0);
  ASSERT_EQ(third->GetMinorsCapRelief(true, false), 0) << "no contract, no relief";
  // The room holds exactly the first two reliefs.
  w.org.rules->salaryCap = team->GetPayroll(true, true) + 2 * relief;
  // The room is twice the relief r. The first brings the sum to r and fits. The second would bring
  // it to 2r, which equals the room, and is skipped without ending the search. The third adds 0,
  // so the sum stays at r and he moves up.
  team->KiPromoteFarmPlayers();
  EXPECT_TRUE(Promoted(first, team));
  EXPECT_FALSE(Promoted(second, team)) << "relief plus the sum equals the room";
  EXPECT_TRUE(Promoted(third, team));
}

// A farm player who would need waivers to be sent down again stays down; one still exempt
// moves up.
TEST(FarmPromotion, APlayerWhoWouldNeedWaiversToGoBackStaysOnTheFarm) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  UseWaiverRules(w.org.rules);
  CTeam* team = w.org.team;
  CPlayer* veteran = AddRatedPlayer(world, team, w.org.farm->id, kPositionCentre, 600);
  // Rating, position and salary are the same for both players, so the signing date alone makes one
  // subject to waivers and leaves the other exempt.
  world.AddContract(veteran, team->id, CContract::kCurrent, {900000}).signingDate = QDate(2012, 7, 1);
  CPlayer* exempt = AddRatedPlayer(world, team, w.org.farm->id, kPositionCentre, 600);
  world.AddContract(exempt, team->id, CContract::kCurrent, {900000}).signingDate = WorldDate();
  ASSERT_TRUE(veteran->IsSubjectToWaivers(true, true));
  ASSERT_FALSE(exempt->IsSubjectToWaivers(true, true));

  team->KiPromoteFarmPlayers();
  EXPECT_EQ(veteran->team, w.org.farm->id);
  EXPECT_TRUE(Promoted(exempt, team));
}

// A player without franchise whose rights the team holds, seen at potential `potential`.
CPlayer* AddRightsPlayer(FixtureWorld& world, const UpkeepWorld& w, double potential) {
  CPlayer* player = AddRatedPlayer(world, w.org.team, kNoIndex, kPositionCentre, 600);
  // AddRatedPlayer enters him as the team's franchise player, so the roster entry and the
  // franchise id are both withdrawn. Left in place, the id would make the later checks for a
  // signing pass without one.
  w.org.team->franchiseRoster.removeAll(player);
  player->franchiseTeamId = kNoIndex;
  player->potential = potential;
  player->SetRightsTeam(w.org.league->id, w.org.team->id);
  return player;
}

TEST(RightsSigning, OnlyEstimatedPotentialAboveEightIsSignedAtOnce) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  // A fixed seed makes the random part of the run repeatable.
  RandSeedValue(11);
  CPlayer* borderline = AddRightsPlayer(world, w, 8.0);
  CPlayer* elsewhere = AddRightsPlayer(world, w, 9.0);
  elsewhere->SetRightsTeam(w.org.league->id, w.org.rival->id);
  // Confirms that the estimate is exactly 8.0, so that his staying unsigned shows the bound to be
  // exclusive.
  ASSERT_DOUBLE_EQ(borderline->GetEstimatedPotential(w.org.team), 8.0);
  w.org.team->KiSignCapRightsPlayers();
  EXPECT_TRUE(borderline->contracts.isEmpty());
  EXPECT_TRUE(elsewhere->contracts.isEmpty());
  // The signing fills the roster in turn: the others may then get offers of their own.
  CPlayer* promising = AddRightsPlayer(world, w, 8.6);
  w.org.team->KiSignCapRightsPlayers();
  EXPECT_EQ(promising->franchiseTeamId, w.org.team->id);
  EXPECT_NE(promising->GetContract(false, false), nullptr);
}

TEST(RightsSigning, StopsAtTheContractMaximum) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  RandSeedValue(11);
  CLeagueRules* rules = GetRulesByIndex(w.org.league->rulesIndex);
  ASSERT_NE(rules, nullptr);
  CPlayer* promising = AddRightsPlayer(world, w, 8.9);
  // The organisation is full, counting the players who play for other clubs.
  const int held = w.org.team->CountContractsForMaximum(true);
  ASSERT_GT(held, 0);
  // The maximum equals the contracts held, so there is no place left, although his potential of
  // 8.9 would be enough. Below, raising it by one is the sole change, and the same player is
  // signed.
  rules->contractMaximum = held;
  w.org.team->KiSignCapRightsPlayers();
  EXPECT_EQ(promising->franchiseTeamId, kNoIndex);
  EXPECT_TRUE(promising->contracts.isEmpty());
  EXPECT_EQ(w.org.team->CountContractsForMaximum(true), held);
  // One place: he is signed.
  rules->contractMaximum = held + 1;
  w.org.team->KiSignCapRightsPlayers();
  EXPECT_EQ(promising->franchiseTeamId, w.org.team->id);
}

TEST(RightsSigning, RunsDailyOnlyForComputerCapTeamsWithRestrictedFreeAgents) {
  // The first row meets all conditions. Each later row breaks one of them: no salary cap, no
  // restricted free agents, or a junior league.
  struct Case {
    qint32 cap;
    bool restricted;
    qint32 juniorType;
    bool runs;
  } cases[] = {
      {60000000, true, kProfessionalLeague, true},
      {0, true, kProfessionalLeague, false},
      {60000000, false, kProfessionalLeague, false},
      {60000000, true, 0, false},  // a junior league
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    UpkeepWorld w = BuildUpkeepWorld(world);
    w.org.rules->salaryCap = c.cap;
    w.org.rules->restrictedFreeAgents = c.restricted;
    w.org.league->juniorType = c.juniorType;
    // The spy has to exist before the pass runs in order to see its jobs. It counts the jobs
    // started, so the result does not depend on whether there was a player to promote or sign.
    JobSpy spy;
    world.SetWorldDate(QDate(2014, 11, 5));
    RunTeamSecondPass();
    EXPECT_EQ(spy.CountOf(KiJob::PromoteFarmPlayers, w.org.team), c.runs ? 1 : 0) << c.cap << c.restricted;
    EXPECT_EQ(spy.CountOf(KiJob::SignCapRightsPlayers, w.org.team), c.runs ? 1 : 0) << c.cap << c.restricted;
  }
}

// With the day's indexes open and built, rights given, taken and held by a new player after the
// build sign as the walk of the whole list signs them.
TEST(RightsSigning, IndexedSigningsMatchTheWalk) {
  // Each run builds its own world from the same seed, so the index scopes are the one difference
  // between the two.
  const auto run = [](bool indexed) {
    FixtureWorld world;
    UpkeepWorld w = BuildUpkeepWorld(world);
    RandSeedValue(11);
    const qint32 league = w.org.league->id;
    CPlayer* given = AddRightsPlayer(world, w, 9.0);
    given->SetRightsTeam(league, w.org.rival->id);
    CPlayer* taken = AddRightsPlayer(world, w, 9.5);
    CPlayer* kept = AddRightsPlayer(world, w, 8.8);
    // Without indexes the pointers stay null and no scope is opened. Otherwise both scopes last
    // until the lambda returns, so they cover the signing, and they close before the world is
    // destroyed.
    std::unique_ptr<RosterIndexScope> rosterScope(indexed ? new RosterIndexScope : nullptr);
    std::unique_ptr<RightsIndexScope> rightsScope(indexed ? new RightsIndexScope : nullptr);
    QVector<CPlayer*> built;
    // This call and the next are made to build the indexes before the rights change; what they
    // return is not used.
    CollectRightsCandidates(league, w.org.team->id, built);
    RosterCandidates(kNoIndex);
    // From here the built index is out of date unless it follows the changes: one player's rights
    // come to the team, another's go to the rival, and a third player is created afterwards. A
    // stale index would miss the first and the last and still offer the second.
    given->SetRightsTeam(league, w.org.team->id);
    taken->SetRightsTeam(league, w.org.rival->id);
    CPlayer* added = AddRightsPlayer(world, w, 9.2);
    w.org.team->KiSignCapRightsPlayers();
    return QVector<qint32>{given->franchiseTeamId, taken->franchiseTeamId, kept->franchiseTeamId,
                           added->franchiseTeamId};
  };
  const QVector<qint32> walked = run(false);
  EXPECT_EQ(run(true), walked);
  // Equal results would also come from two runs that signed nobody, so this checks that the walk
  // did sign the player whose rights arrived late.
  EXPECT_NE(walked.at(0), kNoIndex) << "rights given after the build are found";
}

}  // namespace
