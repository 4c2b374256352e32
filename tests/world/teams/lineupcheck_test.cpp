#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A lineup club dressed and lined up by the computer: every slot in use is filled.
struct BuiltClub {
  FixtureWorld world;
  LineupClub club = world.BuildLineupClub();
  CTeam& team = *club.team;
  BuiltClub() {
    RandSeedValue(11);
    team.KiSetDressedPlayers();
    team.KiSetLines();
  }
};

QList<QVector<qint32>*> SlotVectors(CTeam& team) {
  return {&team.forwardLines,  &team.defencePairs, &team.powerPlay54,    &team.powerPlay53,      &team.penaltyKill45,
          &team.penaltyKill35, &team.fourOnFour,   &team.extraAttackers, &team.shootoutShooters, &team.lineupGoalies};
}

bool InAnySlot(CTeam& team, const CPlayer* player) {
  for (const QVector<qint32>* v : SlotVectors(team))
    if (v->contains(player->id)) return true;
  return false;
}

// Two forwards injured: the roster count takes them off the lines and undresses them; the
// lineup has holes until it is dressed and lined up again.
TEST(LineupCheck, InjuredForwardsLeaveHolesUntilTheLinesAreRebuilt) {
  BuiltClub built;
  CTeam& team = built.team;
  ASSERT_FALSE(team.CheckLineup(false));
  const QList<CPlayer*> injured = {built.club.Numbered(11), built.club.Numbered(15)};
  for (CPlayer* p : injured) p->injury = 3;
  EXPECT_TRUE(team.CheckLineup(true));  // still in the lineup: the strict form objects
  EXPECT_FALSE(team.CheckLineup(false));
  for (CPlayer* p : injured) {
    for (QVector<qint32>* v : SlotVectors(team)) std::replace(v->begin(), v->end(), p->id, -1);
    p->dressed = false;
  }
  EXPECT_TRUE(team.CheckLineup(false));
  EXPECT_FALSE(team.CheckLineup(true));
  EXPECT_FALSE(team.IsDressedListComplete());  // 18 dressed: the repair runs the roster check

  team.KiSetDressedPlayers();
  team.KiSetLines();
  EXPECT_FALSE(team.CheckLineup(false));
  EXPECT_FALSE(team.CheckLineup(true));
  EXPECT_TRUE(built.club.Numbered(22)->dressed);  // the spare forward steps in
  for (const CPlayer* p : injured) EXPECT_FALSE(InAnySlot(team, p));
}

// An injured player left dressed by hand is undressed by the computer's dressing, so the line
// builder, which trusts the dressed flags, does not put him back.
TEST(LineupCheck, ComputerDressingUndressesAnInjuredDressedPlayer) {
  BuiltClub built;
  CPlayer* injured = built.club.Numbered(10);
  injured->injury = 3;
  built.team.KiSetDressedPlayers();
  built.team.KiSetLines();
  EXPECT_FALSE(injured->dressed);
  EXPECT_FALSE(InAnySlot(built.team, injured));
  EXPECT_FALSE(built.team.CheckLineup(true));
}

// Lines and pairs count as many of their first slots as lines 1-3 (settings 5-7) and pairs 1-3
// (settings 9-11) have ice time; the fourth line and pair never count.
TEST(LineupCheck, ForwardAndDefenceSlotsInUseFollowTheIceTime) {
  const struct {
    const char* what;
    quint16 lineMinutes[3];
    quint16 pairMinutes[3];
    int emptied;  // -1: none; else a forward slot, or 100 + a defence slot
    bool problem;
  } cases[] = {
      {"all in use, a hole in line 3", {22, 18, 13}, {25, 19, 16}, 8, true},
      {"lines 1 and 3 in use: line 3 is not checked", {22, 0, 13}, {25, 19, 16}, 8, false},
      {"lines 1 and 3 in use: the first six slots are", {22, 0, 13}, {25, 19, 16}, 5, true},
      {"the fourth line never counts", {22, 18, 13}, {25, 19, 16}, 9, false},
      {"a hole in pair 3", {22, 18, 13}, {25, 19, 16}, 105, true},
      {"pair 3 has no ice time", {22, 18, 13}, {25, 19, 0}, 105, false},
      {"no ice time at all: only special units and goalies", {0, 0, 0}, {0, 0, 0}, 0, false},
      {"no ice time at all, a hole in pair 1", {0, 0, 0}, {0, 0, 0}, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltClub built;
    CTeam& team = built.team;
    for (int i = 0; i < 3; ++i) {
      team.tacticSettings[5 + i] = c.lineMinutes[i];
      team.tacticSettings[9 + i] = c.pairMinutes[i];
    }
    if (c.emptied >= 100)
      team.defencePairs[c.emptied - 100] = -1;
    else if (c.emptied >= 0)
      team.forwardLines[c.emptied] = -1;
    EXPECT_EQ(team.CheckLineup(false), c.problem);
    EXPECT_FALSE(team.CheckLineup(true));
  }
}

TEST(LineupCheck, EmptyUnfitAndUnknownSlots) {
  const struct {
    const char* what;
    int goalieSlot;
    qint32 number;  // -2: the starter himself, made unfit as below
    qint32 injury;
    quint16 reduction;
    bool complete, strict;
  } cases[] = {
      {"empty backup goalie", 1, -1, -1, 0, true, false},
      {"starter playing hurt at 20", 0, -2, 5, 20, false, false},
      {"starter playing hurt at 21", 0, -2, 5, 21, false, true},
      {"a number past the player list", 1, 4000, -1, 0, true, true},
      {"a negative number other than -1", 1, -7, -1, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltClub built;
    CTeam& team = built.team;
    if (c.number == -2) {
      CPlayer* starter = built.club.Numbered(1);
      starter->injury = c.injury;
      starter->playingHurt = true;
      starter->injuryReduction = c.reduction;
    } else {
      team.lineupGoalies[c.goalieSlot] = c.number;
    }
    EXPECT_EQ(team.CheckLineup(false), c.complete);
    EXPECT_EQ(team.CheckLineup(true), c.strict);
  }

  // Extra attackers and shootout shooters are never checked; a vector cut short has holes.
  BuiltClub built;
  built.team.shootoutShooters.fill(-1);
  built.team.extraAttackers.fill(4000);
  EXPECT_FALSE(built.team.CheckLineup(false));
  EXPECT_FALSE(built.team.CheckLineup(true));
  built.team.penaltyKill35.resize(4);
  EXPECT_TRUE(built.team.CheckLineup(false));
  EXPECT_FALSE(built.team.CheckLineup(true));
}

// The players the strict form objects to, named once each in the order of its walk; slots the
// check does not look at and players fit to play are left out.
TEST(LineupCheck, UnfitLineupPlayersAreTheStrictFormsProblems) {
  BuiltClub built;
  CTeam& team = built.team;
  EXPECT_TRUE(team.GetUnfitLineupPlayers().isEmpty());
  CPlayer* forward = GetPlayerByIndex(team.forwardLines.at(0));
  CPlayer* defender = GetPlayerByIndex(team.defencePairs.at(0));
  CPlayer* backup = GetPlayerByIndex(team.lineupGoalies.at(1));
  CPlayer* spare = built.club.Numbered(22);
  ASSERT_TRUE(forward && defender && backup && spare);
  ASSERT_FALSE(InAnySlot(team, spare));
  team.powerPlay54[0] = forward->id;  // a second slot of his
  team.extraAttackers[0] = spare->id;
  team.shootoutShooters[0] = spare->id;
  team.forwardLines[9] = spare->id;  // the fourth line
  for (CPlayer* p : {forward, spare}) p->injury = 3;
  const struct {
    CPlayer* player;
    quint16 reduction;
  } hurt[] = {{defender, 21}, {backup, 20}};
  for (const auto& h : hurt) {
    h.player->injury = 3;
    h.player->playingHurt = true;
    h.player->injuryReduction = h.reduction;
  }
  EXPECT_EQ(team.GetUnfitLineupPlayers(), (QList<CPlayer*>{forward, defender}));
  EXPECT_TRUE(team.CheckLineup(true));
}

}  // namespace
