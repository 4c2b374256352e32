/*
 * Checks how a team fills a hole with a player on a tryout, and beside that its conference place,
 * trading block, rating and nationality checks. GetTryoutPlayer looks among the free agents, then
 * among the clubs of junior sources, and at last creates a player; it signs the man to a tryout
 * contract and returns his id. A call changes rosters, contracts and g_PlayerList, so repeated
 * calls in a test walk down the remaining candidates and their order matters.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/tryout_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Nation, home state and rating each point to a different centre, and three calls in a row take
// them in that order. Their ratings run the other way, 600, 700 and 800, so a search by rating
// alone would return them reversed.
TEST(TryoutPlayer, TheTeamsNationFirstThenItsHomeStateThenTheBest) {
  TryoutWorld t;
  const Geography& g = t.geography;
  CPlayer* best = t.AddFreeAgent(g.nations.usa, g.cities.buffalo, 800);
  CPlayer* homeStateSwede = t.AddFreeAgent(g.nations.sweden, g.cities.ottawa, 700);
  CPlayer* canadian = t.AddFreeAgent(g.nations.canada, g.cities.montreal, 600);
  // The highest rated of all and a Canadian, but a left wing: he would come first if the position
  // were not compared.
  t.AddFreeAgent(g.nations.canada, g.cities.quebecCity, 900)->position = kPositionLeftWing;

  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), canadian->id);
  EXPECT_EQ(canadian->team, t.w.team->id);
  EXPECT_EQ(canadian->franchiseTeamId, t.w.team->id);
  EXPECT_TRUE(t.w.team->franchiseRoster.contains(canadian));
  ASSERT_NE(canadian->GetTryoutContract(), nullptr);
  EXPECT_EQ(canadian->GetTryoutContract()->GetSalary(0, CContract::kMajor), 0);

  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), homeStateSwede->id);
  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), best->id);
}

TEST(TryoutPlayer, RightsHeldElsewhereKeepAFreeAgentOutAndNobodyLeftCreatesOne) {
  TryoutWorld t;
  const Geography& g = t.geography;
  t.w.rules->leagueRights = true;
  CPlayer* claimed = t.AddFreeAgent(g.nations.canada, g.cities.toronto, 900);
  // He leads on nation and on rating, 900 to 500, so the rights held by the rival are what keeps
  // him out.
  claimed->SetRightsTeam(t.w.league->id, t.w.rival->id);
  CPlayer* open = t.AddFreeAgent(g.nations.usa, g.cities.detroit, 500);
  // A rights entry of -2 does not block the signing, and the player created below carries the same
  // value.
  open->SetRightsTeam(t.w.league->id, -2);
  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), open->id);

  // With `open` signed, `claimed` is the one free agent left and may not be taken, so the call
  // appends a new player to g_PlayerList and returns his id.
  const int before = g_PlayerList.size();
  const qint32 created = t.w.team->GetTryoutPlayer(kPositionCentre, false);
  ASSERT_EQ(g_PlayerList.size(), before + 1);
  const CPlayer* newcomer = g_PlayerList.last();
  EXPECT_EQ(created, newcomer->id);
  EXPECT_EQ(newcomer->position, kPositionCentre);
  EXPECT_EQ(newcomer->team, t.w.team->id);
  EXPECT_NE(newcomer->GetTryoutContract(), nullptr);
  EXPECT_EQ(newcomer->GetRightsTeam(t.w.league->id), -2);
  EXPECT_EQ(claimed->team, -1);
}

TEST(TryoutPlayer, AReleasedTryoutContractIsReused) {
  TryoutWorld t;
  CPlayer* returning = t.AddFreeAgent(t.geography.nations.canada, t.geography.cities.ottawa, 500);
  returning->AddTryoutContract(t.w.rival->id).type = CContract::kTryoutReleased;
  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), returning->id);
  // The released contract is turned back into a tryout and given to the new team; a second
  // contract would raise the size to 2.
  ASSERT_EQ(returning->contracts.size(), 1);
  EXPECT_EQ(returning->contracts.at(0).type, CContract::kTryout);
  EXPECT_EQ(returning->contracts.at(0).teamId, t.w.team->id);
}

TEST(StandingFifth, PlaceInTheConferenceByFifths) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  QList<CTeam*> table;
  for (int i = 0; i < 10; ++i) {
    CTeam* team = world.AddTeam(w.league->id, 1);
    team->name = QStringLiteral("Team %1").arg(i);
    team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(100 - i);
    table.append(team);
  }
  // The values agree with place * 5 / 10 + 1 in whole numbers, held at 5: place 1 gives 0 + 1 = 1,
  // place 3 gives 1 + 1 = 2, and place 10 would give 6 and becomes 5. So the first fifth has one
  // team and the last has three.
  const quint16 expected[10] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.at(i)->GetStandingFifth(), expected[i]) << i + 1;
}

TEST(StandingFifth, TiedTeamsKeepTheirListOrderAndOnlyActiveConferenceTeamsCount) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  // Points in list order; the four teams on 95 rank among themselves as they are listed.
  const quint16 points[10] = {90, 100, 95, 95, 95, 80, 95, 70, 60, 50};
  // By points the places in list order are 6, 1, 2, 3, 4, 7, 5, 8, 9, 10. The tie shows in the
  // fifths: the teams on 95 hold places 2 to 5, so the first two get 2 and the later two get 3.
  const quint16 expected[10] = {4, 1, 2, 2, 3, 4, 3, 5, 5, 5};
  QList<CTeam*> table;
  for (int i = 0; i < 10; ++i) {
    CTeam* team = world.AddTeam(w.league->id, 1);
    team->seasonLine.Counter(kStatPoints) = points[i];
    table.append(team);
  }
  // Neither counts in the table: an inactive team and one of another conference, both on top.
  CTeam* inactive = world.AddTeam(w.league->id, 1);
  inactive->seasonLine.Counter(kStatPoints) = 200;
  inactive->active = false;
  world.AddTeam(w.league->id, 2)->seasonLine.Counter(kStatPoints) = 200;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.at(i)->GetStandingFifth(), expected[i]) << i;
  EXPECT_EQ(inactive->GetStandingFifth(), 5);  // outside the table: last
}

TEST(SmallChecks, SurplusTradingBlockAndLeagueLevel) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.team->positionNeeds[kPositionLeftWing] = 2;
  EXPECT_TRUE(w.team->HasSurplusAtPosition(kPositionLeftWing));
  EXPECT_FALSE(w.team->HasSurplusAtPosition(kPositionCentre));
  EXPECT_FALSE(w.team->HasSurplusAtPosition(6));

  CPlayer* own = world.AddOrganisationPlayer(w.team, kPositionCentre, 6.0, 25);
  CPlayer* other = world.AddPlayer(w.rival->id);
  g_SelectedPlayer = own->id;
  w.team->PutSelectedPlayerOnTradingBlock();
  // The second call must not list him twice.
  w.team->PutSelectedPlayerOnTradingBlock();
  w.league->tradingBlock.append(other);
  EXPECT_EQ(w.league->tradingBlock, (QList<CPlayer*>{own, other}));
  // Clearing takes off the team's own player and leaves the rival's man on the league's shared
  // block.
  w.team->ClearFromTradingBlock();
  EXPECT_EQ(w.league->tradingBlock, QList<CPlayer*>{other});
  // The selection is global and outlives the test's world, so it is reset here.
  g_SelectedPlayer = -1;

  w.league->ratingLevels[0] = 400;   // mental minimum
  w.league->ratingLevels[4] = 500;   // physical minimum
  w.league->ratingLevels[8] = 601;   // offense minimum: (400 + 500 + 601) / 3 = 500
  w.league->ratingLevels[16] = 900;  // goalie minimum
  // The three minimums sum to 1501, and 1501 / 3 is 500 with the remainder dropped, so a rating of
  // 500 passes by equality; against 500.33 it would fail.
  own->overallRating = 500;
  EXPECT_TRUE(w.team->IsPlayerGoodEnoughForLeague(own));
  own->position = kPositionGoalie;
  EXPECT_FALSE(w.team->IsPlayerGoodEnoughForLeague(own));
}

TEST(SmallChecks, DomesticByRegionElseByTheLeaguesNation) {
  FixtureWorld world;
  Geography g = world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();
  const auto nation = [](CNation* n) { return static_cast<quint16>(g_NationList.indexOf(n)); };
  w.league->nationIndex = nation(g.nations.canada);
  CPlayer* player = world.AddPlayer(-1);
  struct Case {
    qint32 region;
    quint16 nationality;
    bool domestic;
  };
  const qint32 nordic = g_RegionList.indexOf(g.regions.nordic);
  // With region -1 the league's nation, here Canada, decides. With a listed region its own nations
  // decide, so a Finn is domestic in the Nordic one and a Canadian is not, whatever the league. A
  // player without a nation is domestic in both cases, and for region 999, which is not in the
  // list, even a Russian is.
  const Case cases[] = {
      {-1, kNoNation, true},
      {-1, nation(g.nations.canada), true},
      {-1, nation(g.nations.sweden), false},
      {nordic, nation(g.nations.finland), true},
      {nordic, nation(g.nations.canada), false},
      {nordic, kNoNation, true},
      {999, nation(g.nations.russia), true},
  };
  for (const Case& c : cases) {
    w.team->regionId = c.region;
    player->nationality = c.nationality;
    EXPECT_EQ(w.team->IsDomesticPlayer(player), c.domestic) << c.region << " " << c.nationality;
  }
}

}  // namespace

TEST(TryoutPlayer, WithoutFreeAgentsAJuniorComesFromAJuniorSourceOfTheRoundsAge) {
  TryoutWorld t;
  // Clubs whose rules' maximum age is 20, the first round's: a senior league's is no source.
  const auto club = [&t](const QString& name, qint32 kind) {
    CLeague* league = t.world.AddLeague(name);
    league->juniorType = kind;
    CLeagueRules* rules = t.world.AddRules();
    rules->maximumAge = 20;
    league->rulesIndex = static_cast<quint16>(rules->id);
    return t.world.AddTeam(league->id);
  };
  CTeam* junior = club(QStringLiteral("Junior"), 0);
  CTeam* senior = club(QStringLiteral("Senior"), kProfessionalLeague);
  const auto member = [&t](CTeam* team, quint16 overall) {
    CPlayer* player = t.world.AddPlayer(team->id, team->id);
    player->position = kPositionCentre;
    player->ability = 5.0;
    player->overallRating = overall;
    return player;
  };
  // Rated 900 against 500, the senior would be taken first if the league's type were not looked
  // at.
  member(senior, 900);
  CPlayer* prospect = member(junior, 500);
  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), prospect->id);
  EXPECT_EQ(prospect->franchiseTeamId, t.w.team->id);
}

// The club's league and another are junior sources of the first round's age: neither the club's
// own junior nor one trying out at the other club is taken, so that nobody holds two tryout
// contracts; nobody left, a player is created. Released, the other's junior is taken again.
TEST(TryoutPlayer, NoJuniorOfTheClubItselfOrAlreadyOnATryout) {
  TryoutWorld t;
  t.w.league->juniorType = 0;
  t.w.rules->maximumAge = 20;
  CLeague* league = t.world.AddLeague(QStringLiteral("Junior"));
  league->juniorType = 0;
  CLeagueRules* rules = t.world.AddRules();
  rules->maximumAge = 20;
  league->rulesIndex = static_cast<quint16>(rules->id);
  CTeam* caller = t.w.team;
  CTeam* other = t.world.AddTeam(league->id);
  const auto member = [&t](CTeam* team) {
    CPlayer* player = t.world.AddPlayer(team->id, team->id);
    player->position = kPositionCentre;
    player->ability = 5.0;
    player->overallRating = 500;
    player->birthDate = WorldDate().addYears(-18);
    return player;
  };
  CPlayer* tryingOut = member(other);
  tryingOut->AddTryoutContract(other->id);
  qint32 taken = caller->GetTryoutPlayer(kPositionCentre, false);
  EXPECT_EQ(taken, g_PlayerList.last()->id);  // created
  EXPECT_EQ(tryingOut->contracts.size(), 1);
  EXPECT_EQ(tryingOut->team, other->id);
  CPlayer* own = member(caller);
  taken = caller->GetTryoutPlayer(kPositionCentre, false);
  EXPECT_EQ(taken, g_PlayerList.last()->id);
  // `own` was the last in g_PlayerList before this call, so the comparison with last() would also
  // hold if he were taken; this line tells the two apart.
  EXPECT_NE(taken, own->id);
  EXPECT_EQ(own->contracts.size(), 0);

  other->RemoveTryoutPlayer(tryingOut);
  // He has no other contract, so the release makes him a free agent. Putting him back on the other
  // club by hand lets the next call find him as a junior and not in the free agent pool.
  tryingOut->team = tryingOut->franchiseTeamId = other->id;
  other->franchiseRoster.append(tryingOut);
  EXPECT_EQ(caller->GetTryoutPlayer(kPositionCentre, false), tryingOut->id);
  ASSERT_EQ(tryingOut->contracts.size(), 1);
  EXPECT_EQ(tryingOut->contracts.at(0).type, CContract::kTryout);
  EXPECT_EQ(tryingOut->contracts.at(0).teamId, caller->id);
}

// Among the junior sources a club passes over its own players, who fill none of its holes, and
// the clubs of played leagues, whose rosters would lose what it gains: the junior of a league
// played in the background comes, and when none is left a new player is made.
TEST(TryoutPlayer, AJuniorComesFromNeitherTheTeamItselfNorAPlayedLeague) {
  TryoutWorld t;
  t.w.league->juniorType = 0;  // the team's own league is a played junior source
  t.w.rules->maximumAge = 20;
  CLeague* background = t.world.AddLeague(QStringLiteral("Background Juniors"));
  background->juniorType = 0;
  CLeagueRules* backgroundRules = t.world.AddRules();
  backgroundRules->maximumAge = 20;
  background->rulesIndex = static_cast<quint16>(backgroundRules->id);
  CTeam* source = t.world.AddTeam(background->id);
  const auto member = [&t](CTeam* team, quint16 overall) {
    CPlayer* player = t.world.AddPlayer(team->id, team->id);
    player->position = kPositionCentre;
    player->ability = 5.0;
    player->overallRating = overall;
    player->birthDate = QDate(1996, 1, 1);
    return player;
  };
  // The two who must be passed over are rated 900 and 800, above the junior's 500, so rating alone
  // would choose either before him.
  CPlayer* own = member(t.w.team, 900);
  CPlayer* rivals = member(t.w.rival, 800);
  CPlayer* junior = member(source, 500);
  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), junior->id);
  EXPECT_EQ(junior->team, t.w.team->id);
  EXPECT_EQ(own->GetTryoutContract(), nullptr);
  EXPECT_EQ(rivals->team, t.w.rival->id);

  // A new player's id equals his index in g_PlayerList, so the size before the call is the id to
  // expect.
  const int newcomer = g_PlayerList.size();
  EXPECT_EQ(t.w.team->GetTryoutPlayer(kPositionCentre, false), newcomer);
  EXPECT_EQ(g_PlayerList.size(), newcomer + 1);
  EXPECT_EQ(rivals->team, t.w.rival->id);
}

// A tryout who leaves goes back to the team of his contract and onto its franchise roster, from
// which its lineups are dressed; without a contract he is a free agent.
TEST(TryoutPlayer, AReleasedTryoutRejoinsTheFranchiseRosterOfHisContractsTeam) {
  TryoutWorld t;
  CPlayer* junior = t.world.AddPlayer(t.w.rival->id, t.w.rival->id);
  t.world.AddContract(junior, t.w.rival->id, CContract::kCurrent, {500000});
  CPlayer* freeAgent = t.AddFreeAgent(t.geography.nations.canada, t.geography.cities.ottawa, 500);
  // Both men are put on the tryout by hand, in the same steps, and then released; what differs is
  // that `junior` also holds a current contract with the rival.
  for (CPlayer* player : {junior, freeAgent}) {
    t.w.rival->franchiseRoster.removeAll(player);
    NoteRosterMove(player);
    player->team = player->franchiseTeamId = t.w.team->id;
    player->AddTryoutContract(t.w.team->id);
    t.w.team->AddToFranchiseRoster(player);
    t.w.team->RemoveTryoutPlayer(player);
    EXPECT_FALSE(t.w.team->franchiseRoster.contains(player));
  }
  EXPECT_EQ(junior->team, t.w.rival->id);
  EXPECT_EQ(junior->franchiseTeamId, t.w.rival->id);
  // Counting, instead of asking whether he is contained, also catches a roster that lists him
  // twice.
  EXPECT_EQ(t.w.rival->franchiseRoster.count(junior), 1);
  EXPECT_EQ(freeAgent->team, -1);
  EXPECT_EQ(freeAgent->franchiseTeamId, -1);
}
