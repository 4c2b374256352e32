/*
 * Checks the limits a team works under (waiver claims, contracts, money, salary cap, protected
 * rights, foreigners and prospects) and the two releases that bring a roster back within its
 * rules. Each test builds its own FixtureWorld and takes a WaiverWorld from it, whose `org` gives
 * the team, its league, the rules and a rival. The tests then change rules or budget in place
 * between calls, so an answer depends on what was set last. Claiming draws random numbers, which
 * the tests script so that both the outcome and the number of draws are fixed.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/groupedleague_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Claims sit in ten slots. Adding fails once none is free, and removing frees one slot without
// moving the others.
TEST(WaiverClaimSlots, TenClaimsThenDroppedAndOnePlayerInTwoSlots) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  EXPECT_EQ(team.CountWaiverClaims(), 0);
  // Ids 0 to 8 take slots 0 to 8, and id 0 counts as a claim like the others. The second claim on
  // 4 then lands in slot 9.
  for (qint32 id = 0; id < 9; ++id) EXPECT_TRUE(team.AddWaiverClaim(id));
  EXPECT_TRUE(team.AddWaiverClaim(4)) << "the same player may hold a second slot";
  EXPECT_EQ(team.CountWaiverClaims(), 10);

  const QVector<qint32> full = team.waiverClaims;
  EXPECT_FALSE(team.AddWaiverClaim(20));
  EXPECT_EQ(team.waiverClaims, full);

  team.RemoveWaiverClaim(4);  // the first of his two slots
  EXPECT_EQ(team.CountWaiverClaims(), 9);
  EXPECT_TRUE(team.AddWaiverClaim(20));
  // The new claim takes the freed slot 4 and the other claim on player 4 stays in slot 9. Had the
  // list closed up, he would have moved to slot 8.
  EXPECT_EQ(team.waiverClaims.at(4), 20);
  EXPECT_EQ(team.waiverClaims.at(9), 4);
}

// The value starts from the claimed player's ability, loses a salary term and gains terms for age
// and potential. In these cases the second player, the one to be replaced, matters through his
// age.
TEST(WaiverClaimValue, SalaryTermsAgeTermAndRoomToGrow) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CPlayer* weakest = world.AddOrganisationPlayer(w.org.team, kPositionLeftWing, 5.0, 25);
  struct Case {
    qint32 salary;
    int years;
    double loss;
  };
  // Good level 2,000,000, star level 4,000,000.
  for (const Case& c : {Case{2000000, 4, 0.0}, Case{3000000, 2, 0.25}, Case{3000000, 3, 0.75}, Case{5000000, 2, 0.5},
                        Case{5000000, 4, 1.0}}) {
    // At the good level even four years cost nothing. Over two years 3,000,000, halfway to the
    // star level, costs 0.25 and 5,000,000 costs 0.5: twice as much, though it lies three times as
    // far above the good level. A third year raises the 0.25 to 0.75.
    CPlayer* claimed = world.AddWaivedPlayer(w, kPositionLeftWing, 7.0, 25, c.salary, c.years);
    EXPECT_DOUBLE_EQ(GetWaiverClaimValue(*claimed, *weakest, *w.org.league), 7.0 - c.loss)
        << c.salary << " for " << c.years << " years";
  }
  CPlayer* none = world.AddOrganisationPlayer(w.org.rival, kPositionLeftWing, 7.0, 25);
  EXPECT_DOUBLE_EQ(GetWaiverClaimValue(*none, *weakest, *w.org.league), 7.0) << "no contract, no salary term";

  CPlayer* young = world.AddWaivedPlayer(w, kPositionLeftWing, 6.0, 20, 1000000, 1);
  // Potential 1.5 above his ability is worth 0.5 in each of his three results. His salary lies
  // below the good level and costs nothing.
  young->potential = 7.5;
  CPlayer* old = world.AddOrganisationPlayer(w.org.team, kPositionLeftWing, 5.0, 40);
  CPlayer* boy = world.AddOrganisationPlayer(w.org.team, kPositionLeftWing, 5.0, 18);
  // The age term is 0.1 for each year he is younger than the player he would replace: 25 - 20
  // gives 0.5. Against the boy of 18 he is two years older, which gives -0.2.
  EXPECT_DOUBLE_EQ(GetWaiverClaimValue(*young, *weakest, *w.org.league), 6.0 + 0.5 + 0.5);
  EXPECT_DOUBLE_EQ(GetWaiverClaimValue(*young, *old, *w.org.league), 6.0 + 0.5 + 0.5) << "age term at most 0.5";
  EXPECT_DOUBLE_EQ(GetWaiverClaimValue(*young, *boy, *w.org.league), 6.0 - 0.2 + 0.5);
  CPlayer* veteran = world.AddWaivedPlayer(w, kPositionLeftWing, 6.0, 40, 1000000, 1);
  // He is 22 years older, which would give -2.2, so the lower bound decides.
  EXPECT_DOUBLE_EQ(GetWaiverClaimValue(*veteran, *boy, *w.org.league), 6.0 - 1.5) << "age term at least -1.5";
}

// The team's roster: a goalie 6.0, a defenceman 6.0, left wings 7.0 and 5.0 (the weakest forward)
// and a 4.0 left wing of its own on waivers, all 25.
struct ClaimingTeam {
  CPlayer* goalie = nullptr;
  // The forward that a claimed forward is weighed against while the team has no claim yet.
  CPlayer* weakForward = nullptr;
  CPlayer* ownWaived = nullptr;
};
ClaimingTeam AddClaimingRoster(FixtureWorld& world, const WaiverWorld& w) {
  ClaimingTeam c;
  CTeam* team = w.org.team;
  c.goalie = world.AddOrganisationPlayer(team, kPositionGoalie, 6.0, 25);
  world.AddOrganisationPlayer(team, kPositionLeftDefence, 6.0, 25);
  world.AddOrganisationPlayer(team, kPositionLeftWing, 7.0, 25);
  c.weakForward = world.AddOrganisationPlayer(team, kPositionLeftWing, 5.0, 25);
  c.ownWaived = world.AddOrganisationPlayer(team, kPositionLeftWing, 4.0, 25);
  c.ownWaived->onWaivers = true;
  // He needs a row in the league's waiver list, so that claiming meets a player of its own team
  // there and has to pass him over.
  w.org.league->AddWaiverEntry(c.ownWaived->id, 3);
  return c;
}

// Each candidate is weighed with two draws: the first raises his own value (0.1 at a draw of 0.0,
// 0.3 at 0.5), the second that of the player he must beat (0.65 at 0.5, 1.2 at 1.0). He is claimed
// when his sum is the higher one.
TEST(KiClaimWaivers, ClaimsTheBetterPlayerAndReplacesAClaimWithABetterOne) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  ClaimingTeam c = AddClaimingRoster(world, w);
  world.AddWaivedPlayer(w, kPositionLeftWing, 9.0, 16, 1000000, 2);  // too young to join
  // Rows of -1 name no player and must be passed over without a draw.
  w.org.league->waiverSlots << -1 << -1;
  // Against the 5.0 forward: K = 6.5 + 0.3 = 6.8 > J = 5.0 + 0.65.
  CPlayer* first = world.AddWaivedPlayer(w, kPositionLeftWing, 6.5, 25, 1000000, 2);
  // Against the first claim (another position, +0.2): K = 8.3 > J = 6.7 + 0.65.
  CPlayer* better = world.AddWaivedPlayer(w, kPositionCentre, 8.0, 25, 1000000, 2);
  // Against the goalie: K = 6.2 + 0.1 < J = 6.0 + 1.2.
  CPlayer* goalie = world.AddWaivedPlayer(w, kPositionGoalie, 6.2, 25, 1000000, 2);

  // The pairs follow the order in which the candidates were added: first, better, goalie. The
  // goalie gets the draws least kind to him, 6.3 against 7.2.
  ScopedRandScript draws({0.5, 0.5, 0.5, 0.5, 0.0, 1.0});
  w.org.team->KiClaimWaivers();
  EXPECT_EQ(draws.Left(), 0) << "two draws for each candidate, none for the skipped rows";
  EXPECT_EQ(w.org.team->CountWaiverClaims(), 1);
  EXPECT_TRUE(w.org.team->waiverClaims.contains(better->id));
  EXPECT_FALSE(w.org.team->waiverClaims.contains(first->id)) << "the weaker claim is given up";
  EXPECT_FALSE(w.org.team->waiverClaims.contains(goalie->id));
  EXPECT_FALSE(w.org.team->waiverClaims.contains(c.ownWaived->id));

  // The next day the claimed player keeps his one slot.
  w.org.league->RemoveFromWaivers(first->id);
  w.org.league->RemoveFromWaivers(goalie->id);
  // Both draws must be left over: a player already claimed is not weighed again, so a repeated
  // call neither gives him a second slot nor moves the random sequence on.
  ScopedRandScript again({0.5, 0.5});
  w.org.team->KiClaimWaivers();
  EXPECT_EQ(again.Left(), 2);
  EXPECT_EQ(w.org.team->CountWaiverClaims(), 1);
}

// The candidate is 3.0 better than the weakest forward, so his quality cannot be what stops the
// claim.
TEST(KiClaimWaivers, NothingWithoutContractRoomOrMoney) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  AddClaimingRoster(world, w);
  world.AddWaivedPlayer(w, kPositionLeftWing, 8.0, 25, 1000000, 2);

  w.org.rules->contractMaximum = 5;  // the five of the team's organisation
  {
    // Without a free contract no candidate is weighed, so both draws stay. The block ends this
    // script before the next one begins.
    ScopedRandScript draws({0.5, 0.5});
    w.org.team->KiClaimWaivers();
    EXPECT_EQ(draws.Left(), 2);
  }
  // One contract is free now, so the refusal has to come from the money.
  w.org.rules->contractMaximum = 6;
  w.org.team->payrollBudget = 1000000;  // his salary leaves 0
  ScopedRandScript draws({0.5, 0.5});
  w.org.team->KiClaimWaivers();
  EXPECT_EQ(w.org.team->CountWaiverClaims(), 0);
}

// Budget less charge less the incoming salary, plus the salary of the player going out, must stay
// above zero.
TEST(CanAffordPlayerMove, MoneyOfOnePassesAndZeroFails) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  CPlayer* in = world.AddOrganisationPlayer(w.org.rival, kPositionCentre, 6.0, 25);
  // Two years at 1,000,000, of which one counts: a budget of 1,000,001 is enough for him.
  world.AddContract(in, w.org.rival->id, CContract::kCurrent, {1000000, 1000000});
  CPlayer* out = world.AddOrganisationPlayer(&team, kPositionCentre, 5.0, 25);
  world.AddContract(out, team.id, CContract::kCurrent, {400000});
  CPlayer* freeAgent = world.AddPlayer(-1, -1);
  freeAgent->position = kPositionCentre;
  freeAgent->ability = freeAgent->potential = 6.0;
  freeAgent->SetBirthDate(1989, 1, 1);
  // He has no contract, so what he would ask of this team takes the place of a salary.
  const qint32 demand = freeAgent->GetContractDemand(w.org.league, &team, false, false);
  // A demand well above zero makes sure that the budgets `demand` and `demand + 1` test his price
  // and not an empty one.
  ASSERT_GE(demand, 500000);

  struct Case {
    qint32 budget;
    qint32 charge;
    const CPlayer* in;
    const CPlayer* out;
    bool moneyTest;
    bool expected;
  };
  // With a player out, 600,001 + 400,000 - 1,000,000 leaves 1 and passes, while 600,000 leaves 0
  // and fails. A charge of 1 likewise turns 1 into 0. With the money test off even a budget of 0
  // passes, and with nobody coming in there is no salary to pay.
  for (const Case& c : {Case{1000001, 0, in, nullptr, true, true}, Case{1000000, 0, in, nullptr, true, false},
                        Case{1000001, 1, in, nullptr, true, false}, Case{600001, 0, in, out, true, true},
                        Case{600000, 0, in, out, true, false}, Case{0, 0, in, nullptr, false, true},
                        Case{demand + 1, 0, freeAgent, nullptr, true, true},
                        Case{demand, 0, freeAgent, nullptr, true, false}, Case{1, 0, nullptr, nullptr, true, true}}) {
    team.payrollBudget = c.budget;
    team.compensationSchedule = {c.charge};
    EXPECT_EQ(team.CanAffordPlayerMove(c.in, c.out, c.moneyTest, false), c.expected)
        << "budget " << c.budget << " charge " << c.charge << (c.out ? " with a player out" : "");
  }
}

// The team's hits are 6,000,000 and 3,000,000, and the incoming player adds 1,000,000, so the
// total is 10,000,000 before any charge or player out.
TEST(CanAffordPlayerMove, SalaryCapAndFloorOfTheCapHits) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  const auto withCapHit = [&](CTeam* club, qint32 hit) {
    CPlayer* player = world.AddOrganisationPlayer(club, kPositionCentre, 6.0, 25);
    world.AddContract(player, club->id, CContract::kCurrent, {hit, hit}).fixedCapHit = hit;
    return player;
  };
  withCapHit(&team, 6000000);
  CPlayer* out = withCapHit(&team, 3000000);
  withCapHit(&team, 2000000)->retired = true;  // not counted
  CPlayer* in = withCapHit(w.org.rival, 1000000);

  struct Case {
    qint32 cap;
    qint32 floor;
    qint32 charge;
    const CPlayer* out;
    bool capHitMode;
    bool expected;
  };
  // Both limits are met at equality. A cap of 0 sets no cap: the floor cases pass it with
  // 10,000,000. The cap is tested with and without cap-hit mode, the floor only with it.
  for (const Case& c : {
           Case{10000000, 0, 0, nullptr, false, true},         // 10,000,000 reaches the cap
           Case{10000000, 0, 1, nullptr, false, false},        // one over it
           Case{10000000, 0, 1, out, false, true},             // 7,000,001
           Case{0, 10500000, 0, nullptr, true, false},         // below the floor
           Case{0, 10000000, 0, nullptr, true, true},          // reaches it
           Case{0, 10000000, 0, out, true, false},             // 7,000,000
           Case{0, 10000000, 3000000, out, true, true},        // the charge counts
           Case{0, 10500000, 0, nullptr, false, true},         // no cap-hit mode, no floor test
           Case{9000000, 10500000, 0, nullptr, false, false},  // the cap without the mode
       }) {
    w.org.rules->salaryCap = c.cap;
    w.org.rules->salaryFloor = c.floor;
    team.compensationSchedule = {c.charge};
    // The money test is off, so the team's budget plays no part in these answers.
    EXPECT_EQ(team.CanAffordPlayerMove(in, c.out, false, c.capHitMode), c.expected)
        << "cap " << c.cap << " floor " << c.floor << " charge " << c.charge << (c.out ? " with a player out" : "");
  }
}

// Four of the five players count when the argument is true: two centres, the farm player and the
// one at the outside club. The tryout player takes no slot.
TEST(FreeContractSlots, NoMaximumGives99AndTheCountNeverWraps) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25);
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25);
  CPlayer* tryout = world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25);
  world.AddContract(tryout, team.id, CContract::kCurrent, {10000}).type = CContract::kTryout;
  world.AddFarmPlayer(&team, w.org.farm, kPositionCentre, 6.0, 25);
  // He stays in the team's organisation but plays for another club. The argument decides whether
  // he counts: 6 - 4 = 2 with him, 6 - 3 = 3 without.
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25)->team = w.org.outsideClub->id;

  for (quint16 none : {0, 99, 120}) {
    w.org.rules->contractMaximum = none;
    EXPECT_EQ(team.GetFreeContractSlots(true), 99) << none;
  }
  w.org.rules->contractMaximum = 6;
  EXPECT_EQ(team.GetFreeContractSlots(true), 2);
  EXPECT_EQ(team.GetFreeContractSlots(false), 3) << "the player at a club outside the organisation";
  // Four contracts against a maximum of 3 would be -1, which an unsigned result would turn into a
  // huge number of free slots. The answer stops at 0.
  w.org.rules->contractMaximum = 3;
  EXPECT_EQ(team.GetFreeContractSlots(true), 0);
}

// Three players of the organisation and two unsigned players whose rights the team holds make five
// on the list.
TEST(ProtectedList, RoomForNMorePlayers) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  for (int i = 0; i < 3; ++i) world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25);
  const auto rightsHolder = [&](int holder) {
    CPlayer* player = world.AddPlayer(-1, -1);
    player->SetRightsTeam(w.org.league->id, holder);
    return player;
  };
  rightsHolder(team.id);
  rightsHolder(team.id);
  // Neither a retired player nor one whose rights belong to the rival takes a place.
  rightsHolder(team.id)->retired = true;
  rightsHolder(w.org.rival->id);

  struct Case {
    quint16 limit;
    int n;
    bool expected;
  };
  // Five and the n new ones may fill the limit but not pass it: 5 + 1 fits 6, 5 + 2 does not.
  // Limits of 0 and 99 both mean no limit.
  for (const Case& c : {Case{5, 0, true}, Case{5, 1, false}, Case{6, 1, true}, Case{6, 2, false}, Case{99, 50, true},
                        Case{0, 50, true}}) {
    w.org.rules->playerProtectedList = c.limit;
    EXPECT_EQ(team.HasProtectedListRoom(c.n), c.expected) << "limit " << c.limit << ", n " << c.n;
  }
}

// Two Swedes play on the Canadian team's active roster. The league counts them foreign once it
// judges nationality; while it counts nobody, `foreign` is 0 and the limits are tested at 0.
TEST(ForeignPlayers, LimitsAndCapOfTheActiveRoster) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  const quint16 canada = static_cast<quint16>(w.geography.nations.canada->index);
  const quint16 sweden = static_cast<quint16>(w.geography.nations.sweden->index);
  const auto add = [&](quint16 nation) { return AddOrganisationPlayerOfNation(world, &team, nation); };
  add(canada);
  add(canada);
  CPlayer* swede = add(sweden);
  add(sweden);
  // Injury reserve and retirement each take a Swede off the count, so two of the four remain.
  add(sweden)->rosterStatus = kRosterInjuryReserve;
  add(sweden)->retired = true;

  w.org.rules->maxForeignPlayers = 98;
  const bool judged = w.org.league->IsPlayerForeigner(swede, &team);
  const int foreign = judged ? 2 : 0;
  EXPECT_EQ(team.CountActiveForeigners(), foreign);
  EXPECT_TRUE(team.IsBelowForeignerLimit()) << "98 is a limit, far off";
  EXPECT_TRUE(team.IsWithinForeignCap());

  // At 99 the count itself answers 0 whoever is on the roster, so it is no true number of
  // foreigners under that rule.
  w.org.rules->maxForeignPlayers = 99;
  EXPECT_EQ(team.CountActiveForeigners(), 0) << "99 sets no cap";
  EXPECT_TRUE(team.IsBelowForeignerLimit());
  EXPECT_TRUE(team.IsWithinForeignCap());

  // Being below the limit is strict, being within the cap is not. With two foreigners a limit of 2
  // fails the first and passes the second, and 3 passes both.
  w.org.rules->maxForeignPlayers = static_cast<quint16>(foreign);
  EXPECT_FALSE(team.IsBelowForeignerLimit()) << "the count has reached the limit";
  EXPECT_TRUE(team.IsWithinForeignCap());
  w.org.rules->maxForeignPlayers = static_cast<quint16>(foreign + 1);
  EXPECT_TRUE(team.IsBelowForeignerLimit());
  // Two foreigners exceed a cap of 1. A count of 0 cannot exceed any cap, so this is tested only
  // when the league judges nationality.
  if (judged) {
    w.org.rules->maxForeignPlayers = 1;
    EXPECT_FALSE(team.IsWithinForeignCap());
  }
}

TEST(Prospects, ActiveRosterPlayersUnderTheProspectAge) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 19);
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 20);
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 20)->rosterStatus = kRosterInjuryReserve;
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 21);
  world.AddFarmPlayer(&team, w.org.farm, kPositionCentre, 6.0, 18);  // plays for the farm
  // The age limit itself is excluded, so the players of 19 and 20 count and the one of 21 does
  // not. With the injured and the farm player left out too, there are two prospects.
  w.org.rules->prospectAgeLimit = 21;

  struct Case {
    quint16 minimum;
    bool expected;
  };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
    w.org.rules->minProspects = c.minimum;
    EXPECT_EQ(team.HasMinimumProspects(), c.expected) << c.minimum;
  }
  // The minimum is still 3 from the last case, which the team fails, so only the lack of rules can
  // make this pass.
  w.org.league->rulesIndex = 999;
  EXPECT_TRUE(team.HasMinimumProspects()) << "no rules";
}

// All five have ability 2.0, so potential alone can order them.
TEST(ReleaseExcessContracts, TheLowestPotentialsGo) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  QList<CPlayer*> players;
  for (double potential : {5.0, 3.0, 7.0, 4.0, 6.0}) {
    CPlayer* player = world.AddOrganisationPlayer(&team, kPositionCentre, 2.0, 25);
    player->potential = potential;
    world.AddContract(player, team.id, CContract::kCurrent, {600000});
    players.append(player);
  }
  CPlayer* tryout = world.AddOrganisationPlayer(&team, kPositionCentre, 1.0, 25);
  // He is the weakest of all, yet he stays: a tryout neither counts towards the maximum nor is
  // released for it.
  world.AddContract(tryout, team.id, CContract::kCurrent, {10000}).type = CContract::kTryout;

  for (quint16 none : {0, 99}) {
    w.org.rules->contractMaximum = none;
    team.ReleaseExcessContracts();
    EXPECT_EQ(team.franchiseRoster.size(), 6);
  }
  // Five contracts against 3 leave two to go: potentials 3.0 and 4.0, at places 1 and 3. Those
  // kept hold their order in the roster.
  w.org.rules->contractMaximum = 3;
  team.ReleaseExcessContracts();
  EXPECT_EQ(players.at(1)->franchiseTeamId, -1);
  EXPECT_EQ(players.at(3)->franchiseTeamId, -1);
  EXPECT_EQ(team.franchiseRoster, (QList<CPlayer*>{players.at(0), players.at(2), players.at(4), tryout}));
}

TEST(ReleaseOverAgePlayers, TheAllowanceOfTheStrongestStays) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  // The season is fixed because a player's age next season decides who is over age.
  g_WorldState->Season = 2014;
  w.org.rules->maximumAge = 21;
  QList<CPlayer*> overAge;  // 21 next season
  for (double ability : {3.0, 6.0, 5.0, 4.0})
    overAge.append(world.AddOrganisationPlayer(&team, kPositionCentre, ability, 20));
  // He will be 20 next season, below the maximum age, so he stays although he is weaker than all
  // the over-age players.
  CPlayer* younger = world.AddOrganisationPlayer(&team, kPositionCentre, 1.0, 19);
  CPlayer* rivals = world.AddOrganisationPlayer(w.org.rival, kPositionCentre, 1.0, 20);

  w.org.rules->overAgeLimit = 0;
  team.ReleaseOverAgePlayers();
  EXPECT_EQ(team.franchiseRoster.size(), 5) << "no allowance, no release";

  // Of abilities 3.0, 6.0, 5.0 and 4.0 the two highest stay, places 1 and 2. The rival's player is
  // just as old but is not this team's to release.
  w.org.rules->overAgeLimit = 2;
  team.ReleaseOverAgePlayers();
  EXPECT_EQ(team.franchiseRoster, (QList<CPlayer*>{overAge.at(1), overAge.at(2), younger}));
  EXPECT_EQ(overAge.at(0)->franchiseTeamId, -1);
  EXPECT_EQ(overAge.at(3)->franchiseTeamId, -1);
  EXPECT_EQ(rivals->franchiseTeamId, w.org.rival->id);
}

}  // namespace
