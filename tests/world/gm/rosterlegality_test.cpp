#include "world/gm/rosterlegality.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/rostercheck.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

void Release(CPlayer* player) {
  NoteRosterMove(player);
  player->team = kNoIndex;
  player->franchiseTeamId = kNoIndex;
}

void Promote(CPlayer* player, const CTeam* to) {
  NoteRosterMove(player);
  player->team = to->id;
}

TEST(RosterLegality, MovesInsideADayScopeGiveThePlainWalksAnswer) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(2, 23);
  CTeam* club = w.clubs.at(0);
  CTeam* other = w.clubs.at(1);
  CTeam* farm = w.farms.at(0);
  EXPECT_TRUE(CheckRosterLegality(*club).Legal()) << "2 goalies, 7 defencemen, 13 forwards, 22 of 23";

  struct Expected {
    bool clubShort, clubOver, otherShort, otherOver, farmShort;
  };
  Expected inScope{};
  {
    RosterIndexScope scope;
    ASSERT_TRUE(CheckRosterLegality(*club).Legal());  // the index is built here
    Release(club->goalies.first());
    Promote(farm->forwards.at(0), other);
    Promote(farm->forwards.at(1), other);
    world.AddOrganisationPlayer(club, kPositionCentre, 6.0, 25);  // appended after the build
    farm->defencemen.first()->rosterStatus = kRosterInjuryReserve;
    const RosterLegality c = CheckRosterLegality(*club), o = CheckRosterLegality(*other),
                         f = CheckRosterLegality(*farm);
    inScope = {c.belowMinimum, c.overLimit, o.belowMinimum, o.overLimit, f.belowMinimum};
  }
  EXPECT_TRUE(inScope.clubShort) << "one goalie left";
  EXPECT_FALSE(inScope.clubOver) << "22 of 23";
  EXPECT_FALSE(inScope.otherShort);
  EXPECT_TRUE(inScope.otherOver) << "two forwards from the farm: 24 of 23 active";
  EXPECT_TRUE(inScope.farmShort) << "11 forwards, and a defenceman on the injury list";
  // The same world without the index: every player of the list is walked.
  EXPECT_EQ(CheckRosterLegality(*club).belowMinimum, inScope.clubShort);
  EXPECT_EQ(CheckRosterLegality(*club).overLimit, inScope.clubOver);
  EXPECT_EQ(CheckRosterLegality(*other).belowMinimum, inScope.otherShort);
  EXPECT_EQ(CheckRosterLegality(*other).overLimit, inScope.otherOver);
  EXPECT_EQ(CheckRosterLegality(*farm).belowMinimum, inScope.farmShort);
}

// A player waived to go elsewhere when he clears holds no active place while he is on the wire:
// the roster count, the position lists and the legality check leave him out, and the computer
// does not dress him. One waived to stay where he is, or taken off the wire, still counts.
TEST(RosterLegality, APlayerWaivedToLeaveHoldsNoActivePlace) {
  enum Destination { kFarm, kRelease, kOwnClub };
  struct Case {
    const char* name;
    Destination destination;
    bool onWire;
    bool leaves;
  };
  for (const Case& c : {Case{"to the farm", kFarm, true, true}, Case{"released on clearing", kRelease, true, true},
                        Case{"to stay", kOwnClub, true, false}, Case{"off the wire", kFarm, false, false}}) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    RosterCheckWorld w = world.BuildRosterCheckWorld(1, 23);
    CTeam* club = w.clubs.first();
    world.AddOrganisationPlayer(club, kPositionCentre, 6.5, 25);
    CPlayer* waived = world.AddOrganisationPlayer(club, kPositionCentre, 9.0, 25);  // 24 of 23, the best forward
    w.league->MoveOnWaiver(waived->id, 1);
    waived->waiverDestination = c.destination == kFarm      ? w.farms.first()->id
                                : c.destination == kRelease ? -2
                                                            : club->id;
    if (!c.onWire) w.league->RemoveFromWaivers(waived->id);  // his waiver status stays as it was
    waived->dressed = true;

    EXPECT_EQ(IsWaivedToLeave(*waived), c.leaves);
    EXPECT_EQ(club->GetActiveRosterCount(), c.leaves ? 23 : 24);
    EXPECT_EQ(CheckRosterLegality(*club).overLimit, !c.leaves);
    int counted = -1;
    club->UpdateRosterCountsAndCapPayroll(false, &counted);
    EXPECT_EQ(counted, club->GetActiveRosterCount());
    EXPECT_EQ(club->forwards.contains(waived), !c.leaves);
    club->KiSetDressedPlayers(nullptr);
    if (c.leaves) {
      EXPECT_FALSE(waived->dressed);
    }
  }
}

TEST(RosterLegality, WithoutARosterLimitOnlyTheMinimumsCount) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  for (int i = 0; i < 5; ++i) world.AddOrganisationPlayer(w.clubs.first(), kPositionCentre, 6.0, 25);
  EXPECT_TRUE(CheckRosterLegality(*w.clubs.first()).Legal());
  CTeam stray;
  stray.league = 99;  // no such league
  EXPECT_TRUE(CheckRosterLegality(stray).Legal());
}

TEST(ActiveRosterSnapshot, NamesTheClubsThatLostAnActivePlayer) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(3, 23);
  ActiveRosterSnapshot snapshot;
  snapshot.Take();
  EXPECT_TRUE(snapshot.ClubsThatLostPlayers().isEmpty());

  Release(w.clubs.at(0)->defencemen.first());                                        // a release
  SendDownToFarm(*w.clubs.at(1), *w.clubs.at(1)->forwards.first(), *w.farms.at(1));  // a send-down
  world.AddOrganisationPlayer(w.clubs.at(2), kPositionGoalie, 6.0, 25);              // a new player
  w.farms.at(2)->forwards.first()->retired = true;                                   // a retirement
  w.farms.at(0)->goalies.first()->rosterStatus = kRosterCapNotCounted;               // the reserve list
  EXPECT_EQ(snapshot.ClubsThatLostPlayers(),
            (QSet<qint32>{w.clubs.at(0)->id, w.clubs.at(1)->id, w.farms.at(2)->id, w.farms.at(0)->id}))
      << "the farm that took a player and the club that signed one lost nobody";

  // An injury takes a player out of the lineup; one already out is no new loss.
  CPlayer* hurt = w.farms.at(1)->defencemen.first();
  CPlayer* alreadyOut = w.clubs.at(2)->defencemen.first();
  alreadyOut->injury = 5;
  snapshot.Take();
  hurt->injury = 5;
  EXPECT_EQ(snapshot.ClubsThatLostPlayers(), QSet<qint32>{w.farms.at(1)->id});
}

}  // namespace
