/*
 * Checks how CTeam's slot setters move a player: within one unit kind he trades places with the
 * occupant, and he also leaves the kinds that exclude the new one. FillTeam gives the exclusion
 * cases their starting state, so what slot 1 holds afterwards shows whether 50 was moved. The last
 * test runs UndressUnavailablePlayers once over a mixed roster and compares the dressed flags.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

bool Holds(const QVector<qint32>& units, qint32 player) { return units.contains(player); }

// Player 50 stands in every unit kind; player 60 on the first forward line.
void FillTeam(CTeam& team) {
  // Using slot 1 leaves slots 0, 3 and 6 empty as targets, so a move of 50 shows what the swap
  // puts back.
  for (QVector<qint32>* units :
       {&team.forwardLines, &team.defencePairs, &team.powerPlay54, &team.powerPlay53, &team.penaltyKill45,
        &team.penaltyKill35, &team.fourOnFour, &team.extraAttackers, &team.shootoutShooters, &team.lineupGoalies})
    (*units)[1] = 50;
  team.forwardLines[4] = 60;
}

TEST(LineSlots, MovingInsideAUnitKindSwaps) {
  CTeam team;
  team.forwardLines[0] = 11;
  team.forwardLines[4] = 22;
  team.SetForwardLineSlot(11, 4);
  EXPECT_EQ(team.forwardLines[0], 22);
  EXPECT_EQ(team.forwardLines[4], 11);

  // A player brought in from outside displaces the occupant, who leaves the unit kind.
  team.SetForwardLineSlot(33, 4);
  EXPECT_EQ(team.forwardLines[4], 33);
  EXPECT_FALSE(Holds(team.forwardLines, 11));
  EXPECT_EQ(team.forwardLines.size(), kForwardLineSlots);

  team.SetForwardLineSlot(44, kForwardLineSlots);  // outside the vector: nothing
  EXPECT_FALSE(Holds(team.forwardLines, 44));
}

TEST(LineSlots, ExcludedUnitKinds) {
  {
    SCOPED_TRACE("goalie");
    CTeam team;
    FillTeam(team);
    // 50 moves from goalie slot 1 to 0 and loses the eight kinds looped over below; the shootout
    // list is the one other kind that keeps him.
    team.SetGoalieSlot(50, 0);
    EXPECT_EQ(team.lineupGoalies[0], 50);
    for (const QVector<qint32>* units :
         {&team.forwardLines, &team.defencePairs, &team.powerPlay54, &team.powerPlay53, &team.penaltyKill45,
          &team.penaltyKill35, &team.fourOnFour, &team.extraAttackers})
      EXPECT_FALSE(Holds(*units, 50));
    EXPECT_TRUE(Holds(team.shootoutShooters, 50));
  }
  {
    SCOPED_TRACE("defenceman on a forward line");
    CTeam team;
    FillTeam(team);
    // Forward lines and defence pairs exclude each other, while the special units accept either,
    // so 50 stays in those seven.
    team.SetForwardLineSlot(50, 6);
    EXPECT_FALSE(Holds(team.defencePairs, 50));
    EXPECT_FALSE(Holds(team.lineupGoalies, 50));
    EXPECT_EQ(team.forwardLines[6], 50);
    EXPECT_EQ(team.forwardLines[1], kNoPlayerSlot);  // his old forward slot took the empty occupant
    for (const QVector<qint32>* units : {&team.powerPlay54, &team.powerPlay53, &team.penaltyKill45, &team.penaltyKill35,
                                         &team.fourOnFour, &team.extraAttackers, &team.shootoutShooters})
      EXPECT_TRUE(Holds(*units, 50));
  }
  {
    SCOPED_TRACE("special units only leave the goalies");
    CTeam team;
    FillTeam(team);
    team.SetPenaltyKill3Slot(60, 0);
    EXPECT_TRUE(Holds(team.forwardLines, 60));
    // The exclusion runs one way: SetGoalieSlot left 50 among the shooters, but this call takes
    // him off the goalies. Moving from slot 1 to the empty slot 3 also empties slot 1.
    team.SetShootoutSlot(50, 3);
    EXPECT_FALSE(Holds(team.lineupGoalies, 50));
    EXPECT_TRUE(Holds(team.defencePairs, 50));
    EXPECT_EQ(team.shootoutShooters[1], kNoPlayerSlot);
  }
}

TEST(LineSlots, UndressUnavailablePlayers) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(0);
  // An injury undresses a player unless he plays hurt with a reduction of at most 20, hence the 20
  // and 21 rows. The loaned player is injured too, but keeps his flag because he plays for another
  // team.
  const struct {
    const char* name;
    qint32 injury;
    bool playingHurt;
    quint16 reduction;
    bool otherTeam;
    bool dressedAfter;
  } cases[] = {
      {"healthy", kNoInjury, false, 0, false, true},  {"injured", 3, false, 0, false, false},
      {"playing hurt", 3, true, 20, false, true},     {"hurt too badly", 3, true, 21, false, false},
      {"on loan elsewhere", 3, false, 0, true, true},
  };
  QList<CPlayer*> players;
  for (const auto& c : cases) {
    CPlayer* player = world.AddPlayer(c.otherTeam ? team->id + 1 : team->id, team->id);
    team->AddToFranchiseRoster(player);
    player->dressed = true;
    player->injury = c.injury;
    player->playingHurt = c.playingHurt;
    player->injuryReduction = c.reduction;
    players << player;
  }
  team->UndressUnavailablePlayers();
  for (int i = 0; i < players.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(players[i]->dressed, cases[i].dressedAfter);
  }
}

}  // namespace
