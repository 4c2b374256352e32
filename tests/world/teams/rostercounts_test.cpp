/*
 * Checks what a recount of a team leaves behind: the lists by position, the average rating, the
 * cap sum, the offer allowance and the status of injured players. The later tests cover the
 * per-day roster index that finds a team's players without reading the whole list. Most count
 * tests start from a prepared team of 2 goalies, 4 defencemen and 6 forwards, change some players
 * or rules, call the recount and read the team's fields. The index tests depend on a scope object
 * being alive and on moves being noted.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The member order matters: the world must exist before it builds r, and the members below read r.
// The three lists are references into r, so a copy of this struct would still refer to the lists
// of the original.
struct CountWorld {
  FixtureWorld world;
  RosterCountWorld r = world.BuildRosterCountWorld();
  CLeague* league = r.league;
  CLeagueRules* rules = r.rules;
  CTeam* team = r.team;
  QList<CPlayer*>& goalies = r.goalies;
  QList<CPlayer*>& defencemen = r.defencemen;
  QList<CPlayer*>& forwards = r.forwards;
  CPlayer* Add(int position, quint16 overall) { return world.AddCountedPlayer(team, position, overall); }
};

TEST(RosterCounts, CountsTheActiveRosterByPosition) {
  CountWorld w;
  CPlayer* loaned = w.Add(kPositionCentre, 900);
  loaned->rosterStatus = kRosterLoaned;
  CPlayer* elsewhere = w.world.AddPlayer(kNoIndex, w.team->id);  // in the organisation, on no team
  elsewhere->position = kPositionCentre;
  w.world.AddContract(w.forwards.first(), w.team->id, CContract::kCurrent, {1000000, 1000000});
  w.team->UpdateRosterCounts(false);

  EXPECT_EQ(w.team->goalies, w.goalies);
  EXPECT_EQ(w.team->defencemen, w.defencemen);
  EXPECT_EQ(w.team->forwards, w.forwards);
  // 7600 / 12 is 633 in whole numbers. The loaned 900 would lift it to 8500 / 13, or 653, so the
  // check also shows that he is left out.
  EXPECT_EQ(w.team->averageOverallRating, (2 * 500 + 4 * 600 + 6 * 700) / 12);
  EXPECT_EQ(w.team->activeCapTotal, 1000000);
  EXPECT_EQ(w.team->offerAllowance, 50 - 14) << "the loaned player and the one on no team are in the organisation";

  // A maximum of 99 means no limit and gives the fixed allowance 999, not 99 - 14 = 85. With a
  // real maximum the allowance may go below zero, as 10 - 14 does.
  w.rules->contractMaximum = 99;
  w.team->UpdateRosterCounts(false);
  EXPECT_EQ(w.team->offerAllowance, 999);
  w.rules->contractMaximum = 10;
  w.team->UpdateRosterCounts(false);
  EXPECT_EQ(w.team->offerAllowance, -4);
}

TEST(RosterCounts, PlayingHurtUpToAReductionOfTwentyIsHealthy) {
  struct Case {
    quint16 reduction;
    bool counted;
  } cases[] = {{20, true}, {21, false}};
  // A new world for each case, because the recount rewrites the team's lists and may change a
  // player's status.
  for (const Case& c : cases) {
    CountWorld w;
    CPlayer* hurt = w.forwards.first();
    hurt->injury = 3;
    hurt->injuryDaysLeft = 30;  // long: left out while the active roster is limited
    hurt->playingHurt = true;
    hurt->injuryReduction = c.reduction;
    w.team->UpdateRosterCounts(false);
    EXPECT_EQ(w.team->forwards.contains(hurt), c.counted) << c.reduction;
  }
}

TEST(RosterCounts, InjuredPlayersGoToTheInjuryListByDaysOrByShortage) {
  struct Case {
    quint16 activeRoster;
    quint16 days;
    bool spareForward;  // a seventh forward keeps the group at its minimum of healthy players
    bool listed;
    bool counted;
  } cases[] = {
      {23, 7, true, true, false},    // half the counter or more: listed, not counted
      {23, 6, true, false, true},    // short injury, enough healthy forwards: stays on the roster
      {23, 6, false, true, false},   // short injury, one healthy forward missing: listed
      {0, 30, true, false, true},    // no limit: a long injury stays counted
      {99, 30, false, true, false},  // no limit, group short: listed
  };
  // With six forwards, one injury leaves five healthy, one below the minimum; the spare restores
  // six. That shortage lists even a short injury, or a long one where the roster has no limit.
  for (const Case& c : cases) {
    CountWorld w;
    w.rules->activeRoster = c.activeRoster;
    if (c.spareForward) w.Add(kPositionCentre, 650);
    CPlayer* injured = w.forwards.first();
    injured->injury = 2;
    injured->injuryDaysLeft = c.days;
    injured->dressed = true;
    // He starts in a line and dressed so that the removal shows. It must happen in the rows where
    // he stays counted too.
    w.team->forwardLines[0] = injured->id;
    w.team->UpdateRosterCounts(true);
    const QString label = QStringLiteral("roster %1, %2 days").arg(c.activeRoster).arg(c.days);
    EXPECT_EQ(injured->rosterStatus == kRosterInjuryReserve, c.listed) << label.toStdString();
    EXPECT_EQ(w.team->forwards.contains(injured), c.counted) << label.toStdString();
    EXPECT_FALSE(injured->dressed) << label.toStdString();
    EXPECT_NE(w.team->forwardLines[0], injured->id) << "he leaves the lines";
  }
}

// The cap payroll summed in the counts' walk is the one GetPayroll(true, true) finds after the
// counts: a long-injured player the counts move to the injury list leaves the roster's sum for
// the injury list's, whatever the floor; own players elsewhere, players of other organisations,
// loans and tryouts count as GetPayroll counts them.
TEST(RosterCounts, TheCountsCapPayrollIsTheOneTheyLeave) {
  struct Case {
    bool moveInjured;
    qint32 floor;
  } cases[] = {{true, 0}, {true, 40000000}, {false, 0}, {false, 40000000}};
  for (const Case& c : cases) {
    qint32 payroll[2] = {};
    qint32 activeCap[2] = {};
    quint16 injuredStatus[2] = {};
    // Pass 0 counts first and then asks for the payroll, pass 1 does both in one walk. Each needs
    // its own world, since the first recount may already have moved the injured player.
    for (int fused = 0; fused < 2; ++fused) {
      CountWorld w;
      w.rules->salaryFloor = c.floor;
      CTeam* other = w.world.AddTeam(w.league->id);
      // Each salary is 100000 above the last, from 1.1 to 2.2 million, so leaving out the wrong
      // player changes the sum. The injured first forward is seventh and earns 1.7 million.
      qint32 salary = 1000000;
      for (QList<CPlayer*>* list : {&w.goalies, &w.defencemen, &w.forwards})
        for (CPlayer* player : *list) w.world.AddContract(player, w.team->id, CContract::kCurrent, {salary += 100000});
      CPlayer* injured = w.forwards.first();
      injured->injury = 2;
      injured->injuryDaysLeft = 30;
      CPlayer* loaned = w.Add(kPositionCentre, 650);
      loaned->rosterStatus = kRosterLoaned;
      w.world.AddContract(loaned, w.team->id, CContract::kCurrent, {2500000});
      CPlayer* tryout = w.Add(kPositionLeftWing, 640);
      w.world.AddContract(tryout, w.team->id, CContract::kCurrent, {700000});
      // AddContract returns the stored contract, so this turns his second one into a tryout beside
      // the ordinary one.
      w.world.AddContract(tryout, w.team->id, CContract::kCurrent, {700000}).type = CContract::kTryout;
      CPlayer* away = w.world.AddPlayer(other->id, w.team->id);  // his organisation's, on another team
      away->position = kPositionCentre;
      w.world.AddContract(away, w.team->id, CContract::kCurrent, {3000000, 3000000});
      CPlayer* guest = w.world.AddPlayer(w.team->id, other->id);  // another organisation's, on the team
      guest->position = kPositionRightWing;
      w.world.AddContract(guest, other->id, CContract::kCurrent, {1800000, 2200000});

      if (fused) {
        payroll[fused] = w.team->UpdateRosterCountsAndCapPayroll(c.moveInjured);
      } else {
        w.team->UpdateRosterCounts(c.moveInjured);
        payroll[fused] = w.team->GetPayroll(true, true);
      }
      activeCap[fused] = w.team->activeCapTotal;
      injuredStatus[fused] = injured->rosterStatus;
    }
    const QString label = QStringLiteral("move %1, floor %2").arg(c.moveInjured).arg(c.floor);
    // The status of pass 0 is pinned first: two equal payrolls would prove little if the injured
    // player had not moved when asked.
    EXPECT_EQ(injuredStatus[0], c.moveInjured ? kRosterInjuryReserve : kRosterActive) << label.toStdString();
    EXPECT_EQ(payroll[1], payroll[0]) << label.toStdString();
    EXPECT_EQ(activeCap[1], activeCap[0]) << label.toStdString();
    EXPECT_EQ(injuredStatus[1], injuredStatus[0]) << label.toStdString();
  }
}

TEST(RosterCounts, NobodyCountedLeavesTheAverageAtZeroAndRaisesTheDefenceMinimum) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Empty"));
  league->rosterDefencemen = 5;
  league->defencePairs = 3;
  CTeam* team = world.AddTeam(league->id);
  // A stale value, so that the zero below must come from the recount.
  team->averageOverallRating = 700;
  team->UpdateRosterCounts(false);
  EXPECT_EQ(team->averageOverallRating, 0);
  EXPECT_EQ(league->rosterDefencemen, 6) << "at least twice the defence pairs";
}

// The per-day index gives the same counts as the whole list: every move of the computer's jobs
// over a season's days is noted.
TEST(RosterIndex, ADayAdvanceMissesNoPlayerOfATeam) {
  FixtureWorld world;
  world.BuildSeasonWorld(6);
  world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  // A fixed seed makes the 14 days repeatable.
  RandSeedValue(17);
  SetRosterIndexVerification(true);
  PlayDays(world, 14);
  // Read before the switch goes off; verification is global and must not stay on for later tests.
  const int misses = RosterIndexMisses();
  SetRosterIndexVerification(false);
  EXPECT_EQ(misses, 0);
}

TEST(RosterIndex, MovesAndNewPlayersInsideAScopeAreFound) {
  CountWorld w;
  CTeam* other = w.world.AddTeam(w.league->id);
  QVector<CPlayer*> found;
  {
    const RosterIndexScope scope;
    CPlayer* moved = w.forwards.first();
    // The move is noted before the team fields change. The newcomer below needs no note: a player
    // appended inside the scope is found by himself.
    NoteRosterMove(moved);
    moved->team = moved->franchiseTeamId = other->id;
    CPlayer* newcomer = w.world.AddPlayer(other->id);
    CollectRosterCandidates(other->id, found);
    EXPECT_TRUE(found.contains(moved));
    EXPECT_TRUE(found.contains(newcomer));
    CollectRosterCandidates(w.team->id, found);
    EXPECT_TRUE(found.contains(w.goalies.first()));
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](CPlayer* a, CPlayer* b) { return a->id < b->id; }));
  }
  // The list is reused from the lookups above, yet its size equals the player list's, so a lookup
  // replaces the old content.
  CollectRosterCandidates(other->id, found);
  EXPECT_EQ(found.size(), g_PlayerList.size()) << "outside a scope: the whole list";
}

}  // namespace
