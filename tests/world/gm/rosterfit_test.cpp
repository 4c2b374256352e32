/*
 * Runs CTeam::FitRosterToRules and CTeam::FitContractsUnderCap on a small organisation of a team,
 * its farm and a farmless rival, then checks where the players ended up and what their contracts
 * pay. FitWorld clears the position targets, the active-roster limit and the prospect minimum, so
 * a test sets the league targets and rules it needs, adds players and makes the call. Results are
 * read back from the same player, team and contract objects and from the global player list.
 * Ability and overall rating are set separately, and several tests make them disagree to show
 * which one decides.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The organisation world with its club in Toronto, position targets of 0 (tests set the ones they
// need), no active-roster limit and no prospect minimum.
struct FitWorld {
  FixtureWorld world;
  Geography geography;
  OrganisationWorld w;
  FitWorld() {
    // A fixed seed, set before anything is built, makes the random draws repeat from run to run.
    RandSeedValue(20141);
    geography = world.BuildGeography();
    w = world.BuildOrganisationWorld();
    for (CTeam* team : {w.team, w.farm, w.rival}) {
      // Teams refer to cities and nations by position in the global lists, so the geography has to
      // be built first; indexOf gives -1 for a record that is not in its list.
      team->city = g_CityList.indexOf(geography.cities.toronto);
      // The home nation is the one Add gives its players, so they do not count towards the limit
      // on foreigners unless a test changes their nationality.
      team->homeNation = static_cast<quint16>(g_NationList.indexOf(geography.nations.canada));
    }
    w.league->rosterGoalies = 0;
    w.league->rosterDefencemen = 0;
    w.league->rosterForwards = 0;
    w.rules->activeRoster = 0;
    w.rules->minProspects = 0;
  }
  // A 26-year-old Canadian of `team`'s organisation with that overall rating and, for a salary
  // above 0, a current two-year contract with the team at that salary.
  CPlayer* Add(CTeam* team, int position, double ability, quint16 overall, qint32 salary = 0) {
    CPlayer* player = world.AddOrganisationPlayer(team, position, ability, 26);
    player->overallRating = overall;
    player->nationality = static_cast<quint16>(g_NationList.indexOf(geography.nations.canada));
    player->secondNationality = player->nationality;
    // The two equal figures are the two contract years. With the default salary of 0 the player
    // gets no contract here.
    if (salary > 0) world.AddContract(player, team->id, CContract::kCurrent, {salary, salary});
    return player;
  }
  // Flattens the current contract to four numbers: first year major and minor, then second year
  // major and minor. A player without a contract gives an empty list, so a comparison fails
  // instead of reading through a null pointer.
  static QList<qint32> Figures(const CPlayer* player) {
    const CContract* contract = player->GetContract(false, false);
    if (!contract) return {};
    return {contract->GetSalary(0, CContract::kMajor), contract->GetSalary(0, CContract::kMinor),
            contract->GetSalary(1, CContract::kMajor), contract->GetSalary(1, CContract::kMinor)};
  }
};

TEST(FitRosterToRules, AMissingGoalieIsCreatedWithAFranchiseContractWhenTheFarmHasNone) {
  FitWorld t;
  // A target of 2 with one goalie on the team leaves exactly one hole, so the player list must
  // grow by one.
  t.w.league->rosterGoalies = 2;
  t.Add(t.w.team, kPositionGoalie, 6.0, 600, 800000);
  t.world.AddFarmPlayer(t.w.team, t.w.farm, kPositionCentre, 5.0, 24);  // the farm pool has no goalie
  const int before = g_PlayerList.size();

  t.w.team->FitRosterToRules(false);
  ASSERT_EQ(g_PlayerList.size(), before + 1);
  CPlayer* newcomer = g_PlayerList.last();
  // A player's id is his index in the global list, so the one appended after `before` players has
  // the id `before`.
  EXPECT_EQ(newcomer->id, before);
  EXPECT_EQ(newcomer->position, kPositionGoalie);
  EXPECT_EQ(newcomer->team, t.w.team->id);
  EXPECT_EQ(newcomer->franchiseTeamId, t.w.team->id);
  EXPECT_TRUE(t.w.team->franchiseRoster.contains(newcomer));
  const CContract* contract = newcomer->GetContract(false, false);
  ASSERT_NE(contract, nullptr);
  EXPECT_EQ(contract->teamId, t.w.team->id);
  EXPECT_EQ(t.w.team->goalies.size(), 2);
}

// The pool is made of players the team holds the rights to while they play on the farm.
// `otherClubs` has the highest ability, 9.0, but belongs to the farm itself, so he must not be
// taken. With one place open, the 6.0 defenceman comes up and the 4.0 one stays.
TEST(FitRosterToRules, HolesAreFilledFromTheFarmPoolFirstTheBestFirst) {
  FitWorld t;
  t.w.league->rosterDefencemen = 1;
  CPlayer* weaker = t.world.AddFarmPlayer(t.w.team, t.w.farm, kPositionLeftDefence, 4.0, 24);
  CPlayer* better = t.world.AddFarmPlayer(t.w.team, t.w.farm, kPositionRightDefence, 6.0, 24);
  CPlayer* otherClubs = t.world.AddOrganisationPlayer(t.w.farm, kPositionLeftDefence, 9.0, 24);
  const int before = g_PlayerList.size();

  t.w.team->FitRosterToRules(false);
  // The hole was filled from the farm, so nobody had to be created.
  EXPECT_EQ(g_PlayerList.size(), before);
  EXPECT_EQ(better->team, t.w.team->id);
  EXPECT_NE(better->jersey, kNoJersey);
  EXPECT_TRUE(t.w.team->defencemen.contains(better));
  // The move has to update both teams' position lists, not just the player's team id.
  EXPECT_FALSE(t.w.farm->defencemen.contains(better));
  EXPECT_EQ(weaker->team, t.w.farm->id);
  EXPECT_EQ(otherClubs->team, t.w.farm->id);
}

TEST(FitRosterToRules, NewSkatersBalanceTheSidesAndProspectsAreMadeYoung) {
  FitWorld t;
  t.w.league->rosterDefencemen = 3;
  t.w.league->rosterForwards = 4;
  t.w.rules->minProspects = 1;
  t.w.rules->prospectAgeLimit = 19;  // only a new prospect (18) is one
  // The three players added here are 26 and over the age limit, so none of them can serve as the
  // prospect. They leave two defencemen and two forwards to create.
  t.Add(t.w.team, kPositionLeftDefence, 6.0, 600, 800000);
  t.Add(t.w.team, kPositionCentre, 6.0, 600, 800000);
  t.Add(t.w.team, kPositionLeftWing, 6.0, 600, 800000);

  t.w.team->FitRosterToRules(false);
  QList<int> positions;
  for (const CPlayer* player : t.w.team->franchiseRoster) positions.append(player->position);
  // Defence: more left than right -> RD, then even sides -> RD; forwards: fewest right wings ->
  // RW, then all even -> C; then the prospect.
  ASSERT_EQ(positions.size(), 3 + 2 + 2 + 1);
  // The franchise roster keeps the order of arrival: entries 0 to 2 are the players added above, 3
  // to 6 the created skaters and the last one the prospect.
  EXPECT_EQ(positions.mid(3, 4),
            (QList<int>{kPositionRightDefence, kPositionRightDefence, kPositionRightWing, kPositionCentre}));
  const CPlayer* prospect = t.w.team->franchiseRoster.last();
  EXPECT_TRUE(t.w.team->IsProspect(prospect));
  // The prospect's position is not fixed, so only a range is checked. It relies on the skater
  // constants running from left defence to left wing, with the goalie outside them.
  EXPECT_GE(prospect->position, kPositionLeftDefence);
  EXPECT_LE(prospect->position, kPositionLeftWing);
}

TEST(FitRosterToRules, ForeignersBeyondTheLimitAndPlayersOutsideTheAgeLimitsAreReleased) {
  FitWorld t;
  t.w.rules->maxForeignPlayers = 1;
  t.w.rules->maximumAge = 35;
  const quint16 sweden = static_cast<quint16>(g_NationList.indexOf(t.geography.nations.sweden));
  // The kept Swede has the lower ability (5.0 against 7.0) but the higher overall rating (700
  // against 500): the overall rating decides who fills the single foreign place.
  CPlayer* keptSwede = t.Add(t.w.team, kPositionCentre, 5.0, 700, 800000);
  CPlayer* releasedSwede = t.Add(t.w.team, kPositionCentre, 7.0, 500, 800000);
  // Add made both men Canadian by first and second nationality, so both fields are replaced to
  // leave no tie to the home nation.
  for (CPlayer* swede : {keptSwede, releasedSwede}) swede->nationality = swede->secondNationality = sweden;
  CPlayer* veteran = t.Add(t.w.team, kPositionLeftWing, 6.0, 600, 800000);
  veteran->SetBirthDate(1974, 1, 1);
  t.w.team->captain = veteran->id;

  t.w.team->FitRosterToRules(false);
  EXPECT_EQ(keptSwede->team, t.w.team->id);
  for (CPlayer* gone : {releasedSwede, veteran}) {
    EXPECT_EQ(gone->team, kNoIndex);
    EXPECT_EQ(gone->franchiseTeamId, kNoIndex);
    EXPECT_FALSE(t.w.team->franchiseRoster.contains(gone));
    EXPECT_EQ(gone->contracts.first().status, CContract::kEnded);
  }
  // A released player must not stay captain. Who follows him is left open.
  EXPECT_NE(t.w.team->captain, veteran->id);
}

// Passing true switches off the creating of players, the salary minimum, the age limit and the
// limit on foreigners; each is set here so that it would show if it ran. What remains is the
// active limit: three players against 2, so one has to go. Goalies are one over their target of 1,
// while the lone centre is under the forward target of 5, so a goalie is chosen.
TEST(FitRosterToRules, WithTheKeepFlagOnlyAnOversizedRosterIsThinned) {
  FitWorld t;
  t.w.league->rosterGoalies = 1;
  t.w.league->rosterForwards = 5;  // unmet: nobody is created
  t.w.rules->activeRoster = 2;
  t.w.rules->minimumSalary = 1000000;  // not applied
  t.w.rules->maximumAge = 35;
  t.w.rules->maxForeignPlayers = 0;
  CPlayer* best = t.Add(t.w.team, kPositionGoalie, 5.0, 800, 300000);
  CPlayer* other = t.Add(t.w.team, kPositionGoalie, 7.0, 500, 300000);
  CPlayer* veteran = t.Add(t.w.team, kPositionCentre, 6.0, 600, 300000);
  veteran->SetBirthDate(1970, 1, 1);
  veteran->nationality = veteran->secondNationality =
      static_cast<quint16>(g_NationList.indexOf(t.geography.nations.sweden));
  const int before = g_PlayerList.size();

  t.w.team->FitRosterToRules(true);
  EXPECT_EQ(g_PlayerList.size(), before);
  // Walked by overall rating, highest first: the first goalie over the target goes down.
  EXPECT_EQ(best->team, t.w.farm->id);
  EXPECT_EQ(best->transactionHistory.last()->text, QStringLiteral("Sent Down"));
  EXPECT_EQ(best->transactionHistory.last()->firstTeam, t.w.farm->id);
  EXPECT_EQ(other->team, t.w.team->id);
  EXPECT_EQ(veteran->team, t.w.team->id);
  for (const CPlayer* player : {best, other, veteran}) {
    // 300,000 is below the minimum of 1,000,000 and still stands, also for the player sent down.
    EXPECT_EQ(FitWorld::Figures(player), (QList<qint32>{300000, 300000, 300000, 300000}));
    EXPECT_EQ(player->contracts.first().status, CContract::kCurrent);
  }
}

TEST(FitRosterToRules, ThinningSparesProtectedProspectsAndUsesTheReserveListWithoutAFarm) {
  FitWorld t;
  t.w.league->rosterForwards = 1;
  t.w.rules->activeRoster = 2;
  t.w.rules->minProspects = 1;
  t.w.rules->prospectAgeLimit = 21;
  CTeam* club = t.w.rival;  // no farm team
  // With an overall rating of 300 he would be the first to go if the prospect minimum did not
  // protect him.
  CPlayer* prospect = t.Add(club, kPositionCentre, 3.0, 300, 800000);
  // The birth year is taken from the world date, so he is 19, under the limit of 21, whatever year
  // the world is in.
  prospect->SetBirthDate(WorldDate().year() - 19, 1, 1);
  CPlayer* weakest = t.Add(club, kPositionCentre, 4.0, 400, 800000);
  CPlayer* middle = t.Add(club, kPositionCentre, 5.0, 500, 800000);
  CPlayer* best = t.Add(club, kPositionCentre, 6.0, 600, 800000);

  club->FitRosterToRules(false);
  // Two must go: the prospect is the only one, so he stays; the weakest two others go.
  EXPECT_EQ(prospect->rosterStatus, kRosterActive);
  for (CPlayer* gone : {weakest, middle}) {
    EXPECT_EQ(gone->rosterStatus, kRosterCapNotCounted);
    // Without a farm only the roster status changes; the players stay with the club.
    EXPECT_EQ(gone->team, club->id);
    EXPECT_EQ(gone->transactionHistory.last()->text, QStringLiteral("Sent To Reserve"));
  }
  EXPECT_EQ(best->rosterStatus, kRosterActive);
}

TEST(FitRosterToRules, ContractsAreRaisedToTheMinimumAndEntryLevelDealsCappedAtTheMaximum) {
  FitWorld t;
  t.w.rules->minimumSalary = 500000;
  t.w.rules->entryLevelMax = 900000;
  CPlayer* cheap = t.Add(t.w.team, kPositionCentre, 5.0, 500, 400000);
  CPlayer* entry = t.Add(t.w.team, kPositionCentre, 5.0, 500, 1200000);
  // Add makes no entry-level deals, so the type is set afterwards. `standard` has the same
  // 1,200,000 salary and shows that the maximum of 900,000 depends on the contract type.
  entry->contracts.first().type = CContract::kEntryLevel;
  CPlayer* standard = t.Add(t.w.team, kPositionCentre, 5.0, 500, 1200000);

  t.w.team->FitRosterToRules(false);
  EXPECT_EQ(FitWorld::Figures(cheap), (QList<qint32>{500000, 500000, 500000, 500000}));
  EXPECT_EQ(FitWorld::Figures(entry), (QList<qint32>{900000, 900000, 900000, 900000}));
  EXPECT_EQ(FitWorld::Figures(standard), (QList<qint32>{1200000, 1200000, 1200000, 1200000}));
  EXPECT_EQ(cheap->GetContract(false, false)->GetSalary(2, CContract::kMajor), -1);  // no third year
}

// The salaries total 19,300,003 and the raised ones 24,430,003, still far below the floor of
// 70,000,000. Each salary is therefore raised once per call, not again and again until the floor
// is met. The close pairs mark the band edges: 500,001 gains 100,000 but 500,000 only 10,000, so a
// band starts just above its round figure. At 50,000 and below there is no raise.
TEST(FitRosterToRules, UnderTheFloorEachSalaryGetsTheRaiseOfItsBand) {
  FitWorld t;
  t.w.rules->salaryCap = 80000000;
  t.w.rules->salaryFloor = 70000000;
  struct Case {
    qint32 salary;
    qint32 raised;
  };
  const QList<Case> cases{{7000000, 9000000}, {5000000, 6500000}, {3000000, 3750000}, {2000000, 2500000},
                          {1000000, 1250000}, {500001, 600001},   {500000, 510000},   {100001, 110001},
                          {100000, 105000},   {50001, 55001},     {50000, 50000}};
  QList<CPlayer*> players;
  // Falling ratings, 900 down to 890, give the players a definite order without ties.
  quint16 overall = 900;
  for (const Case& c : cases) players.append(t.Add(t.w.team, kPositionCentre, 5.0, overall--, c.salary));

  t.w.team->FitRosterToRules(false);
  for (int i = 0; i < cases.size(); ++i) {
    const qint32 raised = cases.at(i).raised;
    EXPECT_EQ(FitWorld::Figures(players.at(i)), (QList<qint32>{raised, raised, raised, raised}))
        << "salary " << cases.at(i).salary;
  }
}

TEST(FitRosterToRules, OverTheCapSalariesAreCutByATenthButNeverToTheMinimum) {
  FitWorld t;
  t.w.rules->minimumSalary = 500000;
  t.w.rules->salaryCap = 2400000;
  CPlayer* star = t.Add(t.w.team, kPositionCentre, 5.0, 900, 2000000);
  CPlayer* nearMinimum = t.Add(t.w.team, kPositionCentre, 5.0, 800, 550000);

  t.w.team->FitRosterToRules(false);
  // 2,550,000 is 150,000 over: the star goes 2,000,000 -> 1,800,000; 550,000 less a tenth is
  // 495,000, below the minimum, so he keeps his salary.
  EXPECT_EQ(FitWorld::Figures(star), (QList<qint32>{1800000, 1800000, 1800000, 1800000}));
  EXPECT_EQ(FitWorld::Figures(nearMinimum), (QList<qint32>{550000, 550000, 550000, 550000}));
}

// The organisation has three players against a maximum of 2, so one has to pass. The lowest rated
// man on the farm (300) goes to the farm's own franchise roster, while the one rated 700 stays
// with the parent.
TEST(FitRosterToRules, PlayersBeyondTheContractMaximumPassToTheTeamTheyPlayFor) {
  FitWorld t;
  t.w.rules->contractMaximum = 2;
  t.Add(t.w.team, kPositionCentre, 5.0, 500, 800000);
  CPlayer* weakAway = t.world.AddFarmPlayer(t.w.team, t.w.farm, kPositionCentre, 4.0, 24);
  weakAway->overallRating = 300;
  CPlayer* strongAway = t.world.AddFarmPlayer(t.w.team, t.w.farm, kPositionCentre, 6.0, 24);
  strongAway->overallRating = 700;

  t.w.team->FitRosterToRules(false);
  EXPECT_EQ(weakAway->franchiseTeamId, t.w.farm->id);
  EXPECT_TRUE(t.w.farm->franchiseRoster.contains(weakAway));
  EXPECT_FALSE(t.w.team->franchiseRoster.contains(weakAway));
  EXPECT_EQ(strongAway->franchiseTeamId, t.w.team->id);
}

TEST(FitRosterToRules, WithoutRulesNothingChanges) {
  FitWorld t;
  t.w.league->rosterGoalies = 2;
  // No rules exist at this index. The goalie target of 2 is unmet, so a fit that went ahead would
  // have created players; both calls must leave the list alone.
  t.w.league->rulesIndex = 999;
  const int before = g_PlayerList.size();
  t.w.team->FitRosterToRules(false);
  t.w.team->FitContractsUnderCap();
  EXPECT_EQ(g_PlayerList.size(), before);
}

TEST(FitContractsUnderCap, CutsCapHitsByATenthUntilTheMarginFitsAndVoidsNextContracts) {
  FitWorld t;
  t.w.rules->minimumSalary = 500000;
  t.w.rules->salaryCap = 4000000;
  // The margin of 200,000 in the sums below is twice this figure.
  t.w.league->financeValues[CLeague::kSalaryAverageSlot] = 100000;
  CPlayer* star = t.Add(t.w.team, kPositionCentre, 5.0, 900, 3000000);
  CPlayer* nearMinimum = t.Add(t.w.team, kPositionCentre, 5.0, 800, 540000);
  // Added after the current contract, so it is entry 1 of the star's contracts.
  t.world.AddContract(star, t.w.team->id, CContract::kNext, {3500000});

  t.w.team->FitContractsUnderCap();
  // 3,540,000 + 200,000 - 4,000,000 is under the cap: no cut, but the next contract is voided.
  EXPECT_EQ(FitWorld::Figures(star), (QList<qint32>{3000000, 3000000, 3000000, 3000000}));
  EXPECT_EQ(star->contracts.at(1).status, CContract::kEnded);

  // The second call works on the same world with only the cap lowered: 3,740,000 including the
  // margin is now 240,000 over. The star's cut of 300,000 covers the target of 252,000, and
  // 540,000 less a tenth would be 486,000, under the minimum.
  t.w.rules->salaryCap = 3500000;
  t.w.team->FitContractsUnderCap();
  // 240,000 over, a target of 252,000: the star 3,000,000 -> 2,700,000 in one cut; the other
  // would fall below the minimum.
  EXPECT_EQ(FitWorld::Figures(star), (QList<qint32>{2700000, 2700000, 2700000, 2700000}));
  // The stored cap hit must follow the cut salaries, or the payroll would still count the old
  // figure.
  EXPECT_EQ(star->GetContract(false, false)->fixedCapHit, 2700000);
  EXPECT_EQ(FitWorld::Figures(nearMinimum), (QList<qint32>{540000, 540000, 540000, 540000}));
}

}  // namespace
