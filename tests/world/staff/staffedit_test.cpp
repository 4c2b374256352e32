/*
 * Edits staff by id in a small built world and checks the return value, the state left behind and
 * the events heard. The edits cover a manager's shortlist, a scout's job and player list, and a
 * manager's whole profile. An edit that changes something announces itself with one StaffEdited
 * event, while a refused one returns false and stays silent. Since the event list keeps growing,
 * tests clear it before the call they want to observe.
 */
#include "world/staff/staffedit.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Each test gets a fresh world with its clubs, players and staff. The order of the members
// matters: w is built from world, so world must be declared before it.
class StaffEdit : public ::testing::Test {
 protected:
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  HeardEvents heard;
};

TEST_F(StaffEdit, ShortListTakesEachPlayerOnce) {
  CPersonal* m = w.manager;
  m->shortList.clear();
  // The steps form one sequence on the same list, so each expected length depends on the steps
  // before it and they can't be reordered. The id 100000 stands for a person or player who doesn't
  // exist.
  const struct {
    const char* what;
    bool add;
    qint32 staff;
    qint32 player;
    bool done;
    int listed;  // the shortlist's length after it
  } steps[] = {
      {"added", true, m->id, w.rivalPlayer->id, true, 1},
      {"added again", true, m->id, w.rivalPlayer->id, false, 1},
      {"nobody added", true, m->id, 100000, false, 1},
      {"added to nobody's list", true, 100000, w.healthy->id, false, 1},
      {"a second one added", true, m->id, w.healthy->id, true, 2},
      {"removed", false, m->id, w.rivalPlayer->id, true, 1},
      {"removed again", false, m->id, w.rivalPlayer->id, false, 1},
      {"removed from nobody's list", false, kNoIndex, w.healthy->id, false, 1},
  };
  for (const auto& s : steps) {
    heard.Clear();
    const bool done = s.add ? AddPlayerToShortList(s.staff, s.player) : RemovePlayerFromShortList(s.staff, s.player);
    EXPECT_EQ(done, s.done) << s.what;
    EXPECT_EQ(m->shortList.size(), s.listed) << s.what;
    // A repeated add or remove changes nothing, so it must not announce an edit either.
    EXPECT_EQ(heard.names, s.done ? QStringList{"StaffEdited"} : QStringList()) << s.what;
  }
  // The lengths alone would not show which player was removed.
  EXPECT_TRUE(m->IsOnShortList(w.healthy->id));
  EXPECT_FALSE(m->IsOnShortList(w.rivalPlayer->id));
}

TEST_F(StaffEdit, OnlyAScoutOfTheTeamIsSentToAPlayer) {
  const struct {
    const char* what;
    CPersonal* person;
    qint32 team;
    bool done;
  } cases[] = {
      {"the club's scout", w.scout, w.club->id, true},
      {"the rival's scout", w.rivalScout, w.club->id, false},
      {"the manager", w.manager, w.club->id, false},
      {"no team", w.scout, kNoIndex, false},
  };
  for (const auto& c : cases) {
    // The club's scout appears in two cases. Without this reset the target from the first would
    // still be on his list in the last, where nothing may be assigned.
    c.person->scoutingTargets.clear();
    heard.Clear();
    EXPECT_EQ(AssignScoutToPlayer(c.person->id, c.team, w.rivalPlayer->id), c.done) << c.what;
    // An accepted job puts the player first on the scout's list; a refused one must leave the
    // emptied list without him.
    EXPECT_EQ(!c.person->scoutingTargets.isEmpty() && c.person->scoutingTargets.first() == w.rivalPlayer, c.done)
        << c.what;
    EXPECT_EQ(heard.names, c.done ? QStringList{"StaffEdited"} : QStringList()) << c.what;
  }
  heard.Clear();
  // An unknown player and an unknown scout are refused quietly, even when the other ids are good.
  EXPECT_FALSE(AssignScoutToPlayer(w.scout->id, w.club->id, 100000));
  EXPECT_FALSE(AssignScoutToPlayer(100000, w.club->id, w.rivalPlayer->id));
  EXPECT_TRUE(heard.names.isEmpty());
}

TEST_F(StaffEdit, AScoutsPlayerListTakesThePlayerAtItsEnd) {
  // The busy scout's job and list stay; the list only grows.
  CPersonal* busy = w.busyScout;
  busy->scoutingTargets = {w.healthy};
  // A copy taken before the call, to show that adding a player leaves the running job's values
  // untouched.
  const QList<double> job = busy->assignmentValues;
  EXPECT_TRUE(AddPlayerToScoutList(busy->id, w.club->id, w.rivalPlayer->id));
  EXPECT_EQ(busy->scoutingTargets, (QList<CPlayer*>{w.healthy, w.rivalPlayer}));
  EXPECT_EQ(busy->assignmentValues, job);

  // A job with an empty list, and no job at all: the plain job first, the player alone on it.
  busy->scoutingTargets.clear();
  // Any value but 0 would do: its return to 0 shows that a new job was started instead of the old
  // one being continued with an empty list.
  busy->assignmentProgress = 3;
  EXPECT_TRUE(AddPlayerToScoutList(busy->id, w.club->id, w.farPlayer->id));
  EXPECT_EQ(busy->scoutingTargets, QList<CPlayer*>{w.farPlayer});
  EXPECT_EQ(busy->assignmentProgress, 0);
  // Now the scout has no job at all, so the count of 1 below can only come from the job the call
  // creates.
  w.scout->ClearScoutingAssignment();
  heard.Clear();
  EXPECT_TRUE(AddPlayerToScoutList(w.scout->id, w.club->id, w.rivalPlayer->id));
  EXPECT_EQ(w.scout->assignmentCount, 1);
  EXPECT_EQ(w.scout->scoutingTargets, QList<CPlayer*>{w.rivalPlayer});
  EXPECT_EQ(heard.names, QStringList{"StaffEdited"});

  // A player already listed is not listed twice.
  heard.Clear();
  // This returns true although nothing changes, unlike a repeated add to the shortlist, which
  // returns false. The missing event is what shows that the list was left alone.
  EXPECT_TRUE(AddPlayerToScoutList(w.scout->id, w.club->id, w.rivalPlayer->id));
  EXPECT_EQ(w.scout->scoutingTargets, QList<CPlayer*>{w.rivalPlayer});
  EXPECT_TRUE(heard.names.isEmpty());

  heard.Clear();
  // A scout of another club, a staff member who is no scout and an unknown player: each is
  // refused, and the last check shows that the rival's list stayed empty.
  EXPECT_FALSE(AddPlayerToScoutList(w.rivalScout->id, w.club->id, w.healthy->id));
  EXPECT_FALSE(AddPlayerToScoutList(w.manager->id, w.club->id, w.healthy->id));
  EXPECT_FALSE(AddPlayerToScoutList(w.scout->id, w.club->id, 100000));
  EXPECT_TRUE(heard.names.isEmpty());
  EXPECT_TRUE(w.rivalScout->scoutingTargets.isEmpty());
}

TEST_F(StaffEdit, AManagersProfileIsWrittenWhole) {
  CPersonal* m = w.manager;
  // The first name is left unset in the profile; the manager is still expected to be called Joe
  // afterwards.
  ManagerProfile profile;
  profile.lastName = QStringLiteral("Okafor");
  profile.nickName = QStringLiteral("Ace");
  profile.birthDate = QDate(1970, 5, 6);
  profile.nationality = 3;
  profile.generalManager = true;
  profile.commissioner = true;
  profile.blindMode = true;
  profile.team = w.rival->id;
  profile.reputation = 77;  // the team's league decides
  profile.canBeFired = false;
  EXPECT_TRUE(ApplyManagerProfile(m->id, profile));
  EXPECT_EQ(m->GetLastName(), QStringLiteral("Okafor"));
  EXPECT_EQ(m->GetFirstName(), QStringLiteral("Joe"));
  EXPECT_EQ(m->GetThirdName(), QStringLiteral("Ace"));
  EXPECT_EQ(m->birthDate, QDate(1970, 5, 6));
  EXPECT_EQ(m->nationality, 3);
  EXPECT_EQ(m->role, kRoleGeneralManager);
  // Blind mode is a setting of the simulation, not of the person, so the profile writes to both.
  EXPECT_TRUE(m->humanManager && m->commissioner && world.Sim().BlindMode && !m->canBeFired);
  // With a team given, the 77 is ignored and the reputation becomes what the league requires of a
  // manager.
  EXPECT_EQ(m->reputation, w.league->GetRequiredManagerReputation());
  EXPECT_EQ(heard.names, QStringList{"StaffEdited"});

  // Unemployed: his own reputation, no nickname, his nationality kept.
  profile.team = kNoIndex;
  profile.nickName.clear();
  // In a profile -1 means no choice, so the 3 from the first save survives. The emptied nickname
  // is different: it removes the old one.
  profile.nationality = -1;
  profile.generalManager = false;
  EXPECT_TRUE(ApplyManagerProfile(m->id, profile));
  EXPECT_EQ(m->reputation, 77);
  EXPECT_EQ(m->thirdName, nullptr);
  EXPECT_EQ(m->nationality, 3);
  // The generalManager flag switches between two roles: set, he is a general manager only;
  // cleared, he is manager and coach in one.
  EXPECT_EQ(m->role, kRoleManagerAndCoach);

  heard.Clear();
  EXPECT_FALSE(ApplyManagerProfile(100000, profile));
  EXPECT_TRUE(heard.names.isEmpty());
}

}  // namespace
