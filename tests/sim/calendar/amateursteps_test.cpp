/*
 * Runs two dated calendar steps on a built amateur world: one places unattached juniors with
 * teams, the other gives college teams the rights to prospects. Each fixture seeds the random
 * numbers, builds the world and runs its step on a fixed day of November 2014. The tests add
 * players, run the step and read the resulting team ids off them. Tests that depend on a draw
 * script the random units before the step and clear the script after it.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/nextseason_world.h"
#include "sim/calendar/datedsteps.h"
#include "support/day_state.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/teams/team.h"

namespace {

class JuniorPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed comes before the world is built, so any numbers drawn while building it repeat as
    // well.
    RandSeedValue(124);
    w = BuildAmateurWorld(world);
  }
  void Place() {
    DayState day = DayOn(world, QDate(2014, 11, 2));
    PlaceUnattachedJuniors(day);
  }
  FixtureWorld world;
  AmateurWorld w;
};

TEST_F(JuniorPlacement, EachPlayerJoinsTheFirstOpenLeagueOfHisHomeWhenATeamThereIsNearHim) {
  const auto& n = w.geography.nations;
  const auto& c = w.geography.cities;
  struct Case {
    const char* what;
    CPlayer* player;
    const CTeam* expected;  // null: stays unattached
  };
  // He is added ahead of the table because his second nationality has to be set before the step
  // runs.
  CPlayer* atlantean = AddAmateurPlayer(world, nullptr, w.atlantis, nullptr, 13);
  atlantean->secondNationality = static_cast<quint16>(n.canada->index);
  const Case cases[] = {
      // "Under-18" comes before "Under-16" in the league list; "Under-14" is closed to him.
      {"Swede of 15", AddAmateurPlayer(world, nullptr, n.sweden, c.stockholm, 15), w.under18},
      {"Swede of 14", AddAmateurPlayer(world, nullptr, n.sweden, c.stockholm, 14), w.under14},
      {"Swede of 20", AddAmateurPlayer(world, nullptr, n.sweden, c.stockholm, 20), w.under20},
      // The Under-18 team's home region holds his birth city.
      {"Finn of 16", AddAmateurPlayer(world, nullptr, n.finland, c.helsinki, 16), w.under18},
      // No candidate in the first open league: the Helsinki Under-16 team is not tried.
      {"Finn of 13", AddAmateurPlayer(world, nullptr, n.finland, c.helsinki, 13), nullptr},
      {"Canadian of 16", AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 16), w.midget},
      {"Canadian of 19", AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 19), w.juniorB},
      {"Canadian of 21", AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 21), nullptr},
      // A nation without a continent is not European; his second nation is Canada.
      {"Atlantean of 13", atlantean, w.bantam},
  };
  // All the players of the table are placed by this one step, so no case may depend on being alone
  // in the world.
  Place();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const qint32 expected = k.expected ? k.expected->id : kNoIndex;
    EXPECT_EQ(k.player->team, expected);
    // A placed junior gets the team as his franchise too, and one left over has neither.
    EXPECT_EQ(k.player->franchiseTeamId, expected);
  }
}

TEST_F(JuniorPlacement, PlayersWithATeamOrOutOfTheWorldStayWhereTheyAre) {
  const auto& n = w.geography.nations;
  const auto& c = w.geography.cities;
  // A Canadian of 16 from Toronto would join the Midget team, as the test above shows, so the one
  // field changed on each player here is what keeps him out.
  CPlayer* retired = AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 16);
  retired->retired = true;
  CPlayer* removed = AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 16);
  removed->removed = true;
  CPlayer* franchised = AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 16);
  // Belonging to a franchise is enough to be passed over, even without a team to play for.
  franchised->franchiseTeamId = w.juniorA->id;
  CPlayer* stateless = AddAmateurPlayer(world, nullptr, n.canada, c.toronto, 16);
  stateless->nationality = kNoNation;
  Place();
  for (const CPlayer* p : {retired, removed, stateless}) EXPECT_EQ(p->team, kNoIndex);
  EXPECT_EQ(franchised->team, kNoIndex);
  EXPECT_EQ(franchised->franchiseTeamId, w.juniorA->id);
}

class CollegeRights : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(126);
    w = BuildAmateurWorld(world);
  }
  void Assign() {
    DayState day = DayOn(world, QDate(2014, 11, 11));
    AssignCollegeRights(day);
  }
  // A college-bound Canadian of the Junior A team born in `birthCity`.
  CPlayer* Prospect(const CCity* birthCity, int age = 18, double potential = 7.5) {
    // The defaults qualify: 18 years old, a potential of 7.5, on the Junior A team and bound for
    // college. Each test spoils or varies what it is about.
    CPlayer* p = AddAmateurPlayer(world, w.juniorA, w.geography.nations.canada, birthCity, age, potential);
    p->amateurStatus = kAmateurCollege;
    return p;
  }
  // Rights are kept by league, so they are looked up under the college league's id.
  qint32 CollegeRightsOf(const CPlayer* p) const { return p->GetRightsTeam(w.college->id); }
  FixtureWorld world;
  AmateurWorld w;
};

TEST_F(CollegeRights, AFavouriteCollegeTeamGetsTheRightsWithoutADraw) {
  CPlayer* p = Prospect(w.geography.cities.detroit);
  p->favouriteTeam1 = w.juniorB->id;  // not a college team
  p->favouriteTeam2 = w.newYorkCollege->id;
  const double script[] = {0.99, 0.0};
  RandScriptUnits(script, 2);
  Assign();
  // Both scripted units are left over, so the favourite was settled without drawing.
  EXPECT_EQ(RandScriptLeft(), 2);
  RandClearScript();
  EXPECT_EQ(CollegeRightsOf(p), w.newYorkCollege->id);
}

TEST_F(CollegeRights, HomeStateTeamsAreDrawnFourTimesInFiveElseAnyCollegeTeam) {
  struct Case {
    const char* what;
    // chance decides between home state and whole list: 0.5 gives 1 + 10 x 0.5 = 6, above 3, so
    // the home state is tried. pick then chooses by its share of the list: 0.99 of two teams is
    // the second, and 0.5 of three is the middle one, Buffalo.
    double chance, pick;
    const CCity* birthCity;
    const CTeam* expected;
  };
  const auto& c = w.geography.cities;
  const Case cases[] = {
      // New York state holds Buffalo and New York; the second is drawn.
      {"home state", 0.5, 0.99, c.newYork, w.newYorkCollege},
      {"home state, first", 0.5, 0.0, c.buffalo, w.buffaloCollege},
      // d = 1 + 10 x 0.2 = 3 is not above 3: the whole list of three.
      {"no home draw", 0.2, 0.5, c.newYork, w.buffaloCollege},
      // Toronto's state has no college team: the whole list.
      {"no college at home", 0.5, 0.0, c.toronto, w.detroitCollege},
      {"no birth city", 0.9, 0.99, nullptr, w.newYorkCollege},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CPlayer* p = Prospect(k.birthCity);
    const double script[] = {k.chance, k.pick};
    RandScriptUnits(script, 2);
    Assign();
    // Both units are used up in every case, even without a birth city or a college in the home
    // state.
    EXPECT_EQ(RandScriptLeft(), 0);
    RandClearScript();
    EXPECT_EQ(CollegeRightsOf(p), k.expected->id);
    p->retired = true;  // out of the next case's step
  }
}

TEST_F(CollegeRights, OnlyCollegeBoundProspectsOfJuniorAAndEuropeanJuniorTeamsQualify) {
  CPlayer* young = Prospect(nullptr, 17);
  // Just under the limit: the European below qualifies with exactly 7.0.
  CPlayer* weak = Prospect(nullptr, 18, 6.9);
  CPlayer* major = Prospect(nullptr);
  major->team = major->franchiseTeamId = w.majorJunior->id;
  // He plays for the Junior A team but belongs to another club, which rules him out.
  CPlayer* away = Prospect(nullptr);
  away->franchiseTeamId = w.euroJunior->id;
  CPlayer* junior = Prospect(nullptr);
  junior->amateurStatus = kAmateurJunior;
  CPlayer* retired = Prospect(nullptr);
  retired->retired = true;
  CPlayer* european = Prospect(nullptr, 19, 7.0);
  european->team = european->franchiseTeamId = w.euroJunior->id;
  // A favourite makes his result certain, whatever the random numbers are.
  european->favouriteTeam1 = w.detroitCollege->id;
  Assign();
  for (const CPlayer* p : {young, weak, major, away, junior, retired}) {
    EXPECT_EQ(p->GetRightsCount(), 0) << "player " << p->id;
  }
  EXPECT_EQ(CollegeRightsOf(european), w.detroitCollege->id);
}

TEST_F(CollegeRights, TheChosenLeaguesEntryIsReplacedAndOtherLeaguesKeepTheirs) {
  CPlayer* p = Prospect(nullptr);
  // One entry in the college league, to be replaced, and one in another league, to be kept. The
  // count therefore stays at 2.
  p->SetRightsTeam(w.college->id, w.detroitCollege->id);
  p->SetRightsTeam(w.juniorA->league, w.juniorA->id);
  p->favouriteTeam1 = w.buffaloCollege->id;
  Assign();
  EXPECT_EQ(p->GetRightsCount(), 2);
  EXPECT_EQ(CollegeRightsOf(p), w.buffaloCollege->id);
  EXPECT_EQ(p->GetRightsTeam(w.juniorA->league), w.juniorA->id);
}

TEST_F(CollegeRights, WithoutAStrongFullCollegeLeagueOutsidePlayNothingChanges) {
  CPlayer* p = Prospect(nullptr);
  p->favouriteTeam1 = w.weakCollege->id;  // prestige 0.7 is not above 0.7
  // Each run of the step breaks one condition for the strong college league: first it is playable,
  // then it is not a full league. Were the weak college let in, his favourite would bring him
  // rights in either run.
  w.college->isPlayable = true;
  Assign();
  EXPECT_EQ(p->GetRightsCount(), 0);
  w.college->isPlayable = false;
  w.college->isFullLeague = false;
  Assign();
  EXPECT_EQ(p->GetRightsCount(), 0);
}

}  // namespace
