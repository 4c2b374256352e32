/*
 * Checks a team's bookkeeping calls on small hand-built organisations: claims, releases, rights,
 * captaincies, draft picks, the protection list and leaving the league. Each test builds its own
 * FixtureWorld, and BuildOrganisationWorld hands back the team, rival, league and rules it works
 * on. The tests set player and team fields directly, call the team, then read back both sides,
 * because a player's own team fields and the team's lists are stored apart and have to agree. An
 * emptied id reads -1, while rights that were given up read -2.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

TEST(WaiverClaims, LookupByPlayerIndexAndOnlyTheFirstClaimCleared) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* player = world.AddPlayer(w.rival->id);
  // The player's id stands twice, so the test can tell clearing one claim from clearing all of
  // them.
  w.team->waiverClaims = {-1, player->id, 7, player->id};
  EXPECT_TRUE(w.team->CheckWaiverForPlayer(player->id));
  // The table does contain -1, as an empty slot, yet a lookup for -1 has to answer false; a plain
  // search of the table would find it. The list's size is the first index past its end.
  EXPECT_FALSE(w.team->CheckWaiverForPlayer(-1));
  EXPECT_FALSE(w.team->CheckWaiverForPlayer(g_PlayerList.size()));
  w.team->RemoveWaiverClaim(player->id);
  // The first match is overwritten with -1 rather than taken out, so the table keeps its four
  // entries and the later claim stays at index 3.
  EXPECT_EQ(w.team->waiverClaims, (QVector<qint32>{-1, -1, 7, player->id}));
}

TEST(ReleasePlayer, LeavesThePositionListsRosterAndCaptaincy) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* standard = world.AddOrganisationPlayer(w.team, kPositionCentre, 6.0, 28);
  world.AddContract(standard, w.team->id, CContract::kCurrent, {1000000, 1000000});
  CPlayer* junior = world.AddOrganisationPlayer(w.team, kPositionLeftDefence, 6.0, 18);
  world.AddContract(junior, w.team->id, CContract::kCurrent, {50000}).type = CContract::kJunior;
  w.team->captain = standard->id;
  w.team->alternateCaptain2 = junior->id;
  // Both players stand in every place a release has to clear: position list, franchise roster,
  // captaincy and id table.
  w.team->idTable = {standard->id, junior->id};

  w.team->ReleasePlayer(junior, true);
  EXPECT_TRUE(w.team->defencemen.isEmpty());
  EXPECT_EQ(w.team->alternateCaptain2, -1);
  EXPECT_EQ(w.team->idTable, QVector<qint32>{standard->id});

  w.team->ReleasePlayer(standard, false);
  EXPECT_EQ(w.team->captain, -1);
  EXPECT_TRUE(w.team->forwards.isEmpty());
  // This holds only after both releases; the junior's call alone leaves the other player on the
  // roster.
  EXPECT_TRUE(w.team->franchiseRoster.isEmpty());
  w.team->ReleasePlayer(nullptr, true);  // nothing to release
}

TEST(ProtectedRights, TrimmedToTheRulesSizeUnsignedPlayersFirst) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.rules->playerProtectedList = 10;
  QList<CPlayer*> held;
  for (int i = 0; i < 12; ++i) {
    CPlayer* player = world.AddOrganisationPlayer(w.team, kPositionCentre, 5.0, 20);
    // The potentials run 500, 510 and so on up to 610, so no two are equal and the order of
    // release is fixed.
    player->overallPotential = static_cast<quint16>(500 + 10 * i);
    player->SetRightsTeam(w.league->id, w.team->id);
    held.append(player);
  }
  // His potential is 560, with six players below him, so only his being unsigned can put him first
  // in line.
  CPlayer* unsigned_ = held.at(6);
  unsigned_->franchiseTeamId = -1;
  unsigned_->team = -1;
  // The roster now holds 11 players while the team still has the rights of 12.
  w.team->franchiseRoster.removeAll(unsigned_);

  w.rules->playerProtectedList = 0;  // no limit
  w.team->KiClearPlayerProtectedList();
  EXPECT_EQ(unsigned_->GetRightsTeam(w.league->id), w.team->id);
  EXPECT_EQ(w.team->franchiseRoster.size(), 11);

  w.rules->playerProtectedList = 10;
  // Twelve rights against a size of ten means two must go: the unsigned player first, then the
  // signed one with potential 500, which takes the roster from 11 to 10.
  w.team->KiClearPlayerProtectedList();
  EXPECT_EQ(unsigned_->GetRightsTeam(w.league->id), -2);
  EXPECT_FALSE(w.team->franchiseRoster.contains(held.at(0)));  // the lowest potential is released
  EXPECT_EQ(w.team->franchiseRoster.size(), 10);
}

TEST(RightsMaxAge, RightsOfOlderPlayersDroppedByAgeOrBirthYear) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();  // 2014-07-01
  w.rules->maximumAge = 20;
  CPlayer* prospect = world.AddPlayer(-1);
  prospect->SetRightsTeam(w.league->id, w.team->id);
  prospect->SetBirthDate(1993, 12, 1);  // 20 now, 21 by birth year
  CPlayer* young = world.AddPlayer(-1);
  young->SetRightsTeam(w.league->id, w.team->id);
  young->SetBirthDate(1995, 1, 1);
  // With the first argument true the age today counts: 20 is not over the limit of 20, so the
  // rights stay.
  w.team->RemoveRightsMaxAge(true, false);
  EXPECT_EQ(prospect->GetRightsTeam(w.league->id), w.team->id);
  // By birth year he is 2014 - 1993 = 21, one over the limit, and the rights go.
  w.team->RemoveRightsMaxAge(false, false);
  EXPECT_EQ(prospect->GetRightsTeam(w.league->id), -2);
  EXPECT_EQ(young->GetRightsTeam(w.league->id), w.team->id);
  // The second argument looks a season ahead. Reaching the limit exactly is still allowed.
  w.team->RemoveRightsMaxAge(false, true);
  EXPECT_EQ(young->GetRightsTeam(w.league->id), w.team->id);  // 20 next season
}

// Skaters playing for the team with the same captaincy score.
QList<CPlayer*> AddEqualSkaters(FixtureWorld& world, CTeam* team, int count) {
  QList<CPlayer*> skaters;
  for (int i = 0; i < count; ++i) {
    CPlayer* player = world.AddOrganisationPlayer(team, kPositionCentre, 6.0, 28);
    player->overallRating = 500;
    skaters.append(player);
  }
  return skaters;
}

TEST(Captains, EqualScoresInListOrderAndAFillOnlyAlternate) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  QList<CPlayer*> skaters = AddEqualSkaters(world, w.team, 4);
  // Ability 9.0 and leadership 20 do not help him: the three expected choices are skaters, so
  // goalies have to be passed over.
  CPlayer* goalie = world.AddOrganisationPlayer(w.team, kPositionGoalie, 9.0, 30);
  goalie->leadership = 20;
  w.team->KiChooseCaptains(false, false);
  EXPECT_EQ(w.team->captain, skaters.at(0)->id);
  EXPECT_EQ(w.team->alternateCaptain1, skaters.at(1)->id);
  EXPECT_EQ(w.team->alternateCaptain2, skaters.at(2)->id);

  CPlayer* leader = world.AddOrganisationPlayer(w.team, kPositionLeftWing, 6.0, 22);
  leader->overallRating = 600;  // the best score even with the 20 off below 25
  // Only this place is emptied. The fill must leave the two sitting players alone, although the
  // newcomer outscores them.
  w.team->alternateCaptain2 = -1;
  w.team->KiChooseCaptains(true, true);
  EXPECT_EQ(w.team->captain, skaters.at(0)->id);
  EXPECT_EQ(w.team->alternateCaptain1, skaters.at(1)->id);
  EXPECT_EQ(w.team->alternateCaptain2, leader->id);

  // The sitting captain's bonus keeps him in a full re-choice against a slightly better score.
  skaters.at(3)->overallRating = 520;
  // Takes him out of the contest, so the next two calls compare only 520 with the captain's 500.
  leader->overallRating = 0;
  w.team->KiChooseCaptains(true, false);
  EXPECT_EQ(w.team->captain, skaters.at(0)->id);
  // With the first argument false the sitting captain gets no bonus, and 520 beats 500.
  w.team->KiChooseCaptains(false, false);
  EXPECT_EQ(w.team->captain, skaters.at(3)->id);
}

TEST(DraftPickTables, ConcludedRoundsGiveWayToANewSeason) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CDraft* draft = world.AddDraft();
  draft->rounds = 2;
  draft->date = QDate(2015, 6, 27);
  w.league->draftIndex = draft->id;
  // The table is flat, three numbers to a pick: year, round and team id. The 2015 rounds go, the
  // 2016 rounds stay and 2019 is added under the team's own id, so twelve numbers make four picks.
  w.team->draftPicks = {2015, 1, 5, 2015, 2, 1, 2016, 1, 1, 2016, 2, 1};
  w.team->AddNewDraftPicks();
  const quint16 id = static_cast<quint16>(w.team->id);
  EXPECT_EQ(w.team->draftPicks, (QVector<quint16>{2016, 1, 1, 2016, 2, 1, 2019, 1, id, 2019, 2, id}));
  EXPECT_EQ(w.team->draftPickCount, 4);
  w.league->secondDraftIndex = draft->id;
  w.team->draftPicks2.clear();
  w.team->AddNewSecondDraftPicks();
  // The second table reaches one year less far than the first: 2018, not 2019.
  EXPECT_EQ(w.team->draftPicks2, (QVector<quint16>{2018, 1, id, 2018, 2, id}));
}

TEST(ProtectionList, ForwardsFromTheOrganisationByScoreWhenSkatersAreSplit) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CDraft* draft = world.AddDraft();
  draft->protectGoalies = 1;
  draft->protectSkaters = 0;
  draft->protectDefencemen = 1;
  draft->protectForwards = 2;
  // Keeps the 18-year-old out, although his 9.0 is the best ability here.
  draft->minAgeOne = 19;
  CPlayer* veteran = world.AddOrganisationPlayer(w.team, kPositionCentre, 7.0, 30);
  CPlayer* risingStar = world.AddOrganisationPlayer(w.team, kPositionLeftWing, 6.0, 22);
  risingStar->potential = 8.0;  // 6.0 + 0.95 x 2.0 beats the veteran's 7.0
  CPlayer* depth = world.AddOrganisationPlayer(w.team, kPositionRightWing, 5.0, 30);
  CPlayer* tooYoung = world.AddOrganisationPlayer(w.team, kPositionCentre, 9.0, 18);
  // An earlier choice that must be replaced, not added to: with two forward places his 5.0 comes
  // third.
  w.team->protectionList = {depth};
  w.team->KiSetProtectionList(draft, false);
  EXPECT_EQ(w.team->protectionList, (QList<CPlayer*>{risingStar, veteran}));
  EXPECT_FALSE(w.team->IsPlayerProtected(tooYoung));
}

TEST(RemoveFromLeague, PlayersAndStaffLeaveTheDissolvedTeam) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* own = world.AddOrganisationPlayer(w.team, kPositionCentre, 6.0, 25);
  world.AddContract(own, w.team->id, CContract::kCurrent, {900000});
  own->SetRightsTeam(w.league->id, w.team->id);
  // He plays for the team but belongs to the rival, so he must go back there instead of becoming a
  // free agent.
  CPlayer* visitor = world.AddPlayer(w.team->id, w.rival->id);
  CPersonal* coach = world.AddStaff(2);
  coach->team = w.team->id;
  coach->salary = 250000;
  w.team->RemoveFromLeague();
  // The contract stays in the player's list with an ended status; it is not deleted.
  EXPECT_EQ(own->contracts.at(0).status, CContract::kEnded);
  EXPECT_EQ(own->team, -1);
  EXPECT_EQ(own->franchiseTeamId, -1);
  EXPECT_EQ(own->GetRightsTeam(w.league->id), -2);
  EXPECT_EQ(visitor->team, w.rival->id);
  EXPECT_EQ(coach->team, -1);
  EXPECT_EQ(coach->salary, 0);
  EXPECT_FALSE(w.team->active);
  EXPECT_EQ(w.team->league, -1);
}

}  // namespace
