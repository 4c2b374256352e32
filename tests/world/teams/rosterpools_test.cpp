#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

bool InListOrder(const QVector<CPlayer*>& found) {
  return std::is_sorted(found.begin(), found.end(), [](CPlayer* a, CPlayer* b) { return a->id < b->id; }) &&
         std::adjacent_find(found.begin(), found.end()) == found.end();
}

struct PoolWorld {
  FixtureWorld world;
  Geography geography = world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();

  CPlayer* AddCentre(int team, quint16 overall) {
    CPlayer* player = world.AddPlayer(team);
    player->position = kPositionCentre;
    player->ability = 5.0;
    player->overallRating = overall;
    return player;
  }
  // A major junior league whose players are at most `maximumAge`; its first club.
  CTeam* AddJuniorClub(CLeague*& junior, quint16 maximumAge) {
    junior = world.AddLeague(QStringLiteral("Junior League"));
    junior->juniorType = kMajorJuniorLeague;
    CLeagueRules* rules = world.AddRules();
    rules->maximumAge = maximumAge;
    junior->rulesIndex = static_cast<quint16>(rules->id);
    return world.AddTeam(junior->id);
  }
};

TEST(RosterPools, OrganisationLookupHoldsTheTeamsAndTheFreeAgentsInListOrder) {
  PoolWorld p;
  CPlayer* own = p.AddCentre(p.w.team->id, 500);
  CPlayer* rival = p.AddCentre(p.w.rival->id, 500);
  CPlayer* free = p.AddCentre(-1, 500);
  CPlayer* outside = p.AddCentre(p.w.outsideClub->id, 500);  // a franchise outside every playable league
  CPlayer* retired = p.AddCentre(-1, 500);
  retired->retired = true;
  const qint32 teams[3] = {p.w.team->id, kNoIndex, p.w.team->id};
  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope scope;
    CollectOrganisationCandidates(teams, 3, true, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{own, free, outside}));

    // Moves and newcomers after the build: the rival's player is released, a new one is added.
    NoteRosterMove(rival);
    rival->team = rival->franchiseTeamId = kNoIndex;
    NoteRosterMove(free);
    free->team = free->franchiseTeamId = p.w.rival->id;
    CPlayer* newcomer = p.AddCentre(-1, 500);
    CollectOrganisationCandidates(teams, 3, true, found);
    EXPECT_TRUE(found.contains(rival));
    EXPECT_TRUE(found.contains(newcomer));
    EXPECT_TRUE(found.contains(free)) << "a pool may hold a signed player: its users test him again";
    EXPECT_TRUE(InListOrder(found));

    CollectOrganisationCandidates(teams, 3, false, found);
    EXPECT_EQ(found, QVector<CPlayer*>{own});
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
  CollectOrganisationCandidates(teams, 3, true, found);
  EXPECT_EQ(found.size(), g_PlayerList.size()) << "outside a scope: the whole list";
}

// The free-agent pool in ability order is the pool of the organisation lookup sorted by
// SortPlayersByAbilityDesc, also after a release, a newcomer and a changed estimate.
TEST(RosterPools, FreeAgentsByAbilityAreThePoolInTheAbilityOrder) {
  PoolWorld p;
  p.AddCentre(p.w.team->id, 500);
  CPlayer* rival = p.AddCentre(p.w.rival->id, 500);
  CPlayer* low = p.AddCentre(-1, 500);
  low->ability = 3.0;
  CPlayer* tieA = p.AddCentre(-1, 500);
  CPlayer* tieB = p.AddCentre(p.w.outsideClub->id, 500);  // equal estimates: last names, then list order
  CPlayer* high = p.AddCentre(-1, 500);
  high->ability = 7.0;
  const auto expected = [] {
    QVector<CPlayer*> pool;
    CollectOrganisationCandidates(nullptr, 0, true, pool);
    std::stable_sort(pool.begin(), pool.end(), SortPlayersByAbilityDesc);
    return pool;
  };
  QVector<CPlayer*> found;
  EXPECT_FALSE(CollectFreeAgentsByAbility(found)) << "outside a scope";
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope scope;
    ASSERT_TRUE(CollectFreeAgentsByAbility(found));
    EXPECT_EQ(found, expected());
    EXPECT_EQ(found.first(), high);
    EXPECT_LT(found.indexOf(tieA), found.indexOf(low));
    EXPECT_LT(found.indexOf(tieB), found.indexOf(low));

    NoteRosterMove(rival);
    rival->team = rival->franchiseTeamId = kNoIndex;
    rival->ability = 6.0;
    CPlayer* newcomer = p.AddCentre(-1, 500);
    newcomer->ability = 8.0;
    low->ability = 9.0;
    CollectFreeAgentsByAbility(found);
    EXPECT_EQ(found, expected());
    EXPECT_EQ(found.mid(0, 3), (QVector<CPlayer*>{low, newcomer, high}));
    EXPECT_TRUE(found.contains(rival));
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

TEST(RosterPools, JuniorSourcePlayersByTheirLeaguesMaximumAge) {
  PoolWorld p;
  CLeague* junior = nullptr;
  CTeam* club = p.AddJuniorClub(junior, 20);
  CPlayer* member = p.AddCentre(club->id, 500);
  CPlayer* loaned = p.world.AddPlayer(club->id, p.w.team->id);  // held by another franchise
  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope scope;
    CollectJuniorSourceCandidates(20, found);
    EXPECT_EQ(found, QVector<CPlayer*>{member});
    CollectJuniorSourceCandidates(19, found);
    EXPECT_TRUE(found.isEmpty());

    NoteRosterMove(loaned);
    loaned->franchiseTeamId = club->id;
    CPlayer* newcomer = p.AddCentre(club->id, 500);
    CollectJuniorSourceCandidates(20, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{member, loaned, newcomer}));

    // A league edit or a team's move while the scope is open asks for a rebuild; a new league
    // rebuilds them by itself.
    GetRulesByIndex(junior->rulesIndex)->maximumAge = 19;
    InvalidateRosterPools();
    CollectJuniorSourceCandidates(19, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{member, loaned, newcomer}));
    CollectJuniorSourceCandidates(20, found);
    EXPECT_TRUE(found.isEmpty());
    club->league = p.w.league->id;
    InvalidateRosterPools();
    CollectJuniorSourceCandidates(19, found);
    EXPECT_TRUE(found.isEmpty());
    club->league = junior->id;
    CLeague* other = p.world.AddLeague(QStringLiteral("Second Junior League"));
    other->juniorType = kMajorJuniorLeague;
    CollectJuniorSourceCandidates(19, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{member, loaned, newcomer}));
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

// Players of junior-source leagues of two ages, in turns in the list: each age's lookup holds its
// own players only, in list order.
TEST(RosterPools, JuniorSourcePlayersOfTwoAgesInTurns) {
  PoolWorld p;
  CLeague* older = nullptr;
  CLeague* younger = nullptr;
  CTeam* olderClub = p.AddJuniorClub(older, 20);
  CTeam* youngerClub = p.AddJuniorClub(younger, 18);
  QVector<CPlayer*> twenty;
  QVector<CPlayer*> eighteen;
  for (int n = 0; n < 3; ++n) {
    twenty.append(p.AddCentre(olderClub->id, 500));
    eighteen.append(p.AddCentre(youngerClub->id, 500));
  }
  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope scope;
    CollectJuniorSourceCandidates(20, found);
    EXPECT_EQ(found, twenty);
    CollectJuniorSourceCandidates(18, found);
    EXPECT_EQ(found, eighteen);
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

// The tryout search inside a day's scope chooses as the whole-list walk does: the first of equal
// ratings in list order, also when the earlier one joined the pool by a move after its build,
// and never a player signed since.
TEST(RosterPools, TryoutSearchInAScopeChoosesAsTheWholeListWalk) {
  const auto run = [](bool scoped) {
    PoolWorld p;
    CPlayer* released = p.AddCentre(p.w.rival->id, 700);  // joins the pool by a move
    CPlayer* later = p.AddCentre(-1, 700);                // free from the start
    CPlayer* signedAway = p.AddCentre(-1, 900);
    std::optional<RosterIndexScope> scope;
    if (scoped) scope.emplace();
    QVector<CPlayer*> warm;
    CollectUnattachedCandidates(warm);  // builds the pools before the moves
    NoteRosterMove(released);
    released->team = released->franchiseTeamId = kNoIndex;
    NoteRosterMove(signedAway);
    signedAway->team = signedAway->franchiseTeamId = p.w.rival->id;
    const qint32 first = p.w.team->GetTryoutPlayer(kPositionCentre, false);
    const qint32 second = p.w.team->GetTryoutPlayer(kPositionCentre, false);
    EXPECT_EQ(first, released->id);
    EXPECT_EQ(second, later->id);
    return QPair<qint32, qint32>(first, second);
  };
  SetRosterIndexVerification(true);
  EXPECT_EQ(run(true), run(false));
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

TEST(PersonAge, CompletedYearsAcrossLeapDaysAndYearEnds) {
  struct Case {
    QDate birth;
    QDate date;
    int age;
  } cases[] = {
      {QDate(1996, 2, 29), QDate(2015, 2, 28), 18},
      {QDate(1996, 2, 29), QDate(2015, 3, 1), 19},
      {QDate(1996, 2, 29), QDate(2016, 2, 29), 20},
      {QDate(1995, 12, 31), QDate(2015, 12, 30), 19},
      {QDate(1995, 12, 31), QDate(2015, 12, 31), 20},
      {QDate(1996, 1, 1), QDate(2015, 12, 31), 19},
      {QDate(2016, 5, 5), QDate(2015, 5, 5), 0},
      {QDate(1600, 3, 1), QDate(2000, 2, 29), 399},
      {QDate(-5, 6, 1), QDate(3, 6, 1), 8},  // the calendar has no year 0
      {QDate(), QDate(2015, 1, 1), 0},
  };
  CPerson person;
  for (const Case& c : cases) {
    person.birthDate = c.birth;
    EXPECT_EQ(person.GetAgeAtDate(c.date), c.age) << qPrintable(c.birth.toString(Qt::ISODate));
  }
  // Every birthday of four years against the calendar's own parts, at two dates in turn.
  for (const QDate& date : {QDate(2015, 8, 15), QDate(2016, 2, 29)}) {
    for (QDate birth(1992, 1, 1); birth < QDate(1996, 1, 1); birth = birth.addDays(1)) {
      person.birthDate = birth;
      int years = date.year() - birth.year();
      if (date.month() < birth.month() || (date.month() == birth.month() && date.day() < birth.day())) --years;
      ASSERT_EQ(person.GetAgeAtDate(date), years) << qPrintable(birth.toString(Qt::ISODate));
    }
  }
}

}  // namespace

// The pools built in one walk hold exactly the players the per-player tests pick, in list order:
// free agents (no franchise team, a franchise team of an unplayed league - the junior club's too -
// or none in its slot),
// unattached players and junior-source players (retired ones too, as the junior test has it).
TEST(RosterPools, PoolsHoldExactlyThePlayersTheirTestsPick) {
  PoolWorld p;
  CLeague* junior = nullptr;
  CTeam* club = p.AddJuniorClub(junior, 20);
  CTeam* gone = p.world.AddTeam(p.w.league->id);

  CPlayer* own = p.AddCentre(p.w.team->id, 500);
  CPlayer* unattached = p.AddCentre(-1, 500);
  CPlayer* teamOnly = p.world.AddPlayer(p.w.team->id, kNoIndex);  // a team, no franchise team
  CPlayer* outside = p.AddCentre(p.w.outsideClub->id, 500);
  CPlayer* juniorMember = p.AddCentre(club->id, 500);
  CPlayer* retiredJunior = p.AddCentre(club->id, 500);
  retiredJunior->retired = true;
  CPlayer* removed = p.AddCentre(-1, 500);
  removed->removed = true;
  CPlayer* emptySlot = p.AddCentre(gone->id, 500);
  CPlayer* unknownId = p.world.AddPlayer(kNoIndex, 9999);
  g_TeamList[gone->id] = nullptr;  // the slot of a deleted team
  Q_UNUSED(own);

  QVector<CPlayer*> found;
  const RosterIndexScope scope;
  CollectOrganisationCandidates(nullptr, 0, true, found);
  EXPECT_EQ(found, (QVector<CPlayer*>{unattached, teamOnly, outside, juniorMember, emptySlot, unknownId}));
  CollectUnattachedCandidates(found);
  EXPECT_EQ(found, QVector<CPlayer*>{unattached});
  CollectJuniorSourceCandidates(20, found);
  EXPECT_EQ(found, (QVector<CPlayer*>{juniorMember, retiredJunior}));
  g_TeamList[gone->id] = gone;
}
