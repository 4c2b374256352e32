// The posts open to a manager: vacancy, owner, playable league, the reputation requirement, his
// own and his latest team, commissioner mode and the order.
#include "world/staff/joboffers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Comparing names instead of pointers keeps a failure readable, and since list equality is by
// position, the tests check the order as well as the members.
QStringList Names(const QList<CTeam*>& teams) {
  QStringList names;
  for (const CTeam* team : teams) names << team->GetFullName();
  return names;
}

// Low (requirement 31) with its post filled, Mid (31) and High (55) vacant; the seeker has 54.
struct OffersWorld {
  FixtureWorld world;
  // Built from world, so world has to stay declared above it: members are initialised in
  // declaration order.
  JobMarketWorld market = BuildJobMarketWorld(world);
  OffersWorld() {
    market.leagues[1]->prestige = 0.5;
    market.clubs[1]->jobOffered = true;
    market.clubs[2]->jobOffered = true;
    // One point short of High's 55, so Mid is the only post offered until a test raises the
    // reputation or changes something else.
    market.seeker->reputation = 54;
  }
  QStringList Offered() const { return Names(GetJobOfferTeams(market.seeker)); }
  QString Club(int i) const { return market.clubs[i]->GetFullName(); }
};

TEST(JobOfferTeams, ListsOnlyTheVacantPostsWhoseRequirementTheManagerMeets) {
  OffersWorld w;
  ASSERT_EQ(w.market.leagues[2]->GetRequiredManagerReputation(), 55);
  ASSERT_EQ(w.market.leagues[1]->GetRequiredManagerReputation(), 31);
  EXPECT_EQ(w.Offered(), QStringList{w.Club(1)});
  w.market.seeker->reputation = 55;                             // equal qualifies
  EXPECT_EQ(w.Offered(), (QStringList{w.Club(2), w.Club(1)}));  // "High League" before "Mid League"
  EXPECT_TRUE(GetJobOfferTeams(nullptr).isEmpty());
}

// Every case breaks one condition of Mid's post, the only one this seeker is offered, so an empty
// list can be put down to that condition alone.
TEST(JobOfferTeams, LeavesOutPostsWithoutOwnerLeagueOrActivity) {
  struct Case {
    const char* name;
    void (*spoil)(OffersWorld&);
  };
  const Case cases[] = {
      {"no owner", [](OffersWorld& w) { w.market.owners[1]->team = kNoIndex; }},
      {"league not playable", [](OffersWorld& w) { w.market.leagues[1]->isPlayable = false; }},
      {"league missing", [](OffersWorld& w) { w.market.clubs[1]->league = 99; }},
      {"team inactive", [](OffersWorld& w) { w.market.clubs[1]->active = false; }},
      {"post not vacant", [](OffersWorld& w) { w.market.clubs[1]->jobOffered = false; }},
      {"his latest job",
       [](OffersWorld& w) { w.market.seeker->AddJobHistoryEntry(w.market.clubs[1]->id, 1, 2014, 1, 1); }},
      {"his own post",
       [](OffersWorld& w) { w.market.clubs[1]->generalManager = g_PersonalList.indexOf(w.market.seeker); }},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that an earlier spoiled condition doesn't empty the list for
    // the next one.
    OffersWorld w;
    c.spoil(w);
    EXPECT_TRUE(w.Offered().isEmpty()) << c.name;
  }
}

TEST(JobOfferTeams, AnEarlierJobDoesNotHideThePost) {
  OffersWorld w;
  // The order of the entries matters. Club 0's job is added last and starts a year later, so it is
  // the latest one and club 1's post shows again; with club 1's entry alone the post would be
  // hidden, as in the cases above.
  w.market.seeker->AddJobHistoryEntry(w.market.clubs[1]->id, 1, 2012, 1, 1);
  w.market.seeker->AddJobHistoryEntry(w.market.clubs[0]->id, 1, 2013, 1, 1);
  EXPECT_EQ(w.Offered(), QStringList{w.Club(1)});
}

TEST(JobOfferTeams, ACommissionerMayTakeOverEveryActiveTeamOfAPlayableLeague) {
  OffersWorld w;
  w.market.seeker->commissioner = true;
  // Low now has no owner, a filled post and the seeker himself as its manager, and High asks for
  // more than his 54. A commissioner is offered both all the same.
  w.market.owners[0]->team = kNoIndex;
  w.market.clubs[0]->generalManager = g_PersonalList.indexOf(w.market.seeker);
  EXPECT_EQ(w.Offered(), (QStringList{w.Club(2), w.Club(0), w.Club(1)}));
  // The playable league is a condition that commissioner mode does not lift: High drops out and
  // the other two keep their order.
  w.market.leagues[2]->isPlayable = false;
  EXPECT_EQ(w.Offered(), (QStringList{w.Club(0), w.Club(1)}));
}

}  // namespace
