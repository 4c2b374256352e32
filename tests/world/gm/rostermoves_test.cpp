/*
 * Checks how a club brings healed players back from the injury list, sends their replacements down
 * and places players who have no team. The tests put players into a given state by hand, setting
 * roster status, position lists and the `replacementId` link together, and then call
 * KiResolveRosterMoves. One test first lets KiPromotePlayers make the link, and another follows a
 * waiver through to its end. Results are read from the players' status and team and from the texts
 * in their transaction history.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// An empty history gives an empty string, because calling last() on an empty list is not allowed.
QString LastEntry(const CPlayer* player) {
  return player->transactionHistory.isEmpty() ? QString() : player->transactionHistory.last()->text;
}

TEST(RosterMoves, HealedPlayerReturnsAndHisReplacementGoesDown) {
  FixtureWorld world;
  // The limit of 0 means no active-roster limit, so the return cannot be held up by a full roster.
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  CTeam* farm = w.farms.first();
  // Changing the status does not touch the position lists, so he is taken out of the defencemen by
  // hand. No injury is set, which makes him ready to return.
  CPlayer* healed = club->defencemen.takeFirst();
  healed->rosterStatus = kRosterInjuryReserve;
  CPlayer* replacement = farm->defencemen.first();
  farm->defencemen.removeFirst();
  farm->franchiseRoster.removeAll(replacement);
  // The farm player is turned into the club's own: team, franchise and both franchise rosters have
  // to agree before the moves are resolved.
  replacement->team = club->id;
  replacement->franchiseTeamId = club->id;
  club->franchiseRoster.append(replacement);
  // This link tells the club whom to send down when the healed player returns.
  healed->replacementId = replacement->id;
  CPlayer* stillHurt = club->forwards.first();
  stillHurt->rosterStatus = kRosterInjuryReserve;
  stillHurt->injury = 3;
  stillHurt->injuryDaysLeft = 12;

  EXPECT_TRUE(club->KiResolveRosterMoves(false));
  EXPECT_EQ(healed->rosterStatus, kRosterActive);
  ASSERT_GE(healed->transactionHistory.size(), 1);
  // The first entry is checked rather than the last, as further moves in the same call may add
  // more.
  EXPECT_EQ(healed->transactionHistory.first()->text, QStringLiteral("From Injury List"));
  EXPECT_EQ(replacement->team, farm->id);
  EXPECT_EQ(replacement->rosterStatus, kRosterCapNotCounted);
  EXPECT_EQ(LastEntry(replacement), QStringLiteral("To Reserve List"));
  EXPECT_EQ(replacement->franchiseTeamId, club->id) << "the farm's parent keeps him in its organisation";
  EXPECT_EQ(stillHurt->rosterStatus, kRosterInjuryReserve) << "an injury that is not over keeps him there";
}

// A healed player back on a full roster whose only way to a place is a waiver takes it at once:
// the waived player leaves the active roster while he is on the wire, and the farm on clearing.
TEST(RosterMoves, AHealedPlayerReturnsWhileTheWaivedPlayerIsOnTheWire) {
  FixtureWorld world;
  // The club is built with 22 active players, so a limit of 22 leaves no place for the healed one.
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 22);
  CTeam* club = w.clubs.first();
  CTeam* farm = w.farms.first();
  // The farm gets no active limit, so lack of room there cannot stop the move.
  w.farmRules->activeRoster = 0;
  UseWaiverRules(w.rules);
  CPlayer* healed = world.AddOrganisationPlayer(club, kPositionCentre, 7.5, 25);
  // The helper adds him as an active forward; he has to leave the list before he goes on the
  // injury list. This also keeps him out of the loop below, which signs only the active players.
  club->forwards.removeAll(healed);
  healed->rosterStatus = kRosterInjuryReserve;
  for (QList<CPlayer*>* list : {&club->goalies, &club->defencemen, &club->forwards})
    for (CPlayer* player : *list) {
      world.AddContract(player, club->id, CContract::kCurrent, {1000000, 1000000});
      // Signed in 2010, every active player needs waivers to go down, so there is no waiver-free
      // way to open a place.
      player->contracts.last().signingDate = QDate(2010, 7, 1);
      ASSERT_TRUE(player->IsSubjectToWaivers(true, false));
    }
  CPlayer* weakest = club->forwards.first();  // ability 6.9, the weakest forward
  ASSERT_EQ(club->GetActiveRosterCount(), 22);

  club->KiResolveRosterMoves(false);
  ASSERT_TRUE(weakest->IsOnFranchiseLeagueList());
  // While on the wire he still belongs to the club, but he no longer counts: 22 less him plus the
  // healed player is 22 again.
  EXPECT_EQ(weakest->team, club->id);
  EXPECT_EQ(healed->rosterStatus, kRosterActive);
  EXPECT_EQ(club->GetActiveRosterCount(), 22);
  // Brings the position lists up to date before they are checked.
  club->UpdateRosterCounts(false);
  EXPECT_TRUE(club->forwards.contains(healed));
  EXPECT_FALSE(club->forwards.contains(weakest));

  // Only one club was built, so no other can claim him and he clears to the farm. The count stays
  // at 22 because he had already stopped counting.
  w.league->ResolveWaiverClaims(weakest->id);
  EXPECT_EQ(weakest->team, farm->id);
  EXPECT_EQ(club->GetActiveRosterCount(), 22);
}

// An emergency call-up for an injured player links the player called up; the injured player's
// return sends that player down again, also when the game was saved and loaded in between.
TEST(RosterMoves, EmergencyCallUpGoesDownWhenTheInjuredPlayerReturns) {
  // Each pass builds its own world; the second one also shows that the link survives saving and
  // loading.
  for (const bool saveBetween : {false, true}) {
    SCOPED_TRACE(saveBetween);
    FixtureWorld world;
    OrganisationWorld w = world.BuildOrganisationWorld();
    // Waivers by years: anyone signed a year ago or more would need them to go down.
    UseWaiverRules(w.rules);
    CPlayer* injured = world.AddOrganisationPlayer(w.team, kPositionCentre, 7.0, 27);
    w.team->forwards.removeAll(injured);
    injured->rosterStatus = kRosterInjuryReserve;
    injured->injury = 3;
    injured->injuryDaysLeft = 5;
    injured->replacementId = -2;  // awaiting an emergency call-up
    CPlayer* reserve = world.AddOrganisationPlayer(w.team, kPositionCentre, 7.5, 27);
    w.team->forwards.removeAll(reserve);
    w.team->reserveList.append(reserve);
    reserve->rosterStatus = kRosterCapNotCounted;
    // The old signing date makes him subject to waivers, which would otherwise stand in the way of
    // sending him down later.
    world.AddContract(reserve, w.team->id, CContract::kCurrent, {900000, 900000}).signingDate = QDate(2012, 7, 1);
    ASSERT_TRUE(reserve->IsSubjectToWaivers(true, false));

    int g = 0, d = 0, f = 1, p = 0;
    ASSERT_TRUE(w.team->KiPromotePlayers(g, d, f, p, 99000000, -99999999, 0, true, false, false, false));
    ASSERT_EQ(reserve->rosterStatus, kRosterActive);
    // The waiting mark of -2 is replaced by the id of the player called up.
    ASSERT_EQ(injured->replacementId, reserve->id);

    // Loading replaces the world's objects, so pointers from before it must not be used again. Ids
    // stay valid, and the team and both players are looked up by them in either pass.
    const int teamIndex = w.team->id, injuredId = injured->id, reserveId = reserve->id, farmId = w.farm->id;
    if (saveBetween) {
      QString error;
      ASSERT_TRUE(world.ReloadGame(&error)) << error.toStdString();
    }
    CTeam* team = GetTeamByIndex(teamIndex);
    injured = GetPlayerByIndex(injuredId);
    reserve = GetPlayerByIndex(reserveId);
    ASSERT_TRUE(team && injured && reserve);
    EXPECT_EQ(injured->replacementId, reserveId);

    // The injury and both day counters are cleared, so nothing keeps him on the injury list.
    injured->injury = kNoInjury;
    injured->injuryDaysLeft = 0;
    injured->irlDaysLeft = 0;
    // Entries up to here come from the call-up; only those written after the return are searched.
    const int entriesBefore = reserve->transactionHistory.size();
    team->KiResolveRosterMoves(false);
    EXPECT_EQ(injured->rosterStatus, kRosterActive);
    EXPECT_EQ(injured->replacementId, -1) << "the link is used up";
    // He goes down to the farm's reserve list; the short roster's check may call him up again.
    QStringList entries;
    for (int i = entriesBefore; i < reserve->transactionHistory.size(); ++i) {
      const CPlayerTransaction* entry = reserve->transactionHistory.at(i);
      entries << QStringLiteral("%1 %2").arg(entry->text).arg(entry->secondTeam);
    }
    // The team id is part of the text compared, so an entry for the club's own reserve list would
    // not pass.
    EXPECT_TRUE(entries.contains(QStringLiteral("To Reserve List %1").arg(farmId)))
        << entries.join(QStringLiteral("; ")).toStdString();
  }
}

TEST(RosterMoves, UnplacedOrganisationPlayerJoinsTheTeam) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  // The club holds his rights, but his team is -1, so he plays nowhere yet.
  CPlayer* unplaced = world.AddPlayer(-1, club->id);
  unplaced->position = kPositionCentre;
  club->franchiseRoster.append(unplaced);

  // The result tells whether anything was moved: true when he is placed, false on the second call.
  EXPECT_TRUE(club->KiResolveRosterMoves(true));
  EXPECT_EQ(unplaced->team, club->id);
  EXPECT_EQ(unplaced->rosterStatus, kRosterActive);
  EXPECT_FALSE(club->KiResolveRosterMoves(true)) << "nobody left to place";
}

}  // namespace
