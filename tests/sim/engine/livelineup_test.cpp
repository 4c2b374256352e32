/*
 * Checks how the engine's live lineup edits move players between lines, special units and the net,
 * and when a side counts as having an open spot. The tests work on a game built by the fixture
 * world: they pass player-list indexes to the engine's setters, then read the engine's own slot
 * arrays and goalie pointers to see who moved. Ice-time targets start at zero, so a test that
 * needs a line or unit to count sets its target first. Games are built anew for each test, and for
 * each case or side where a test loops over HasOpenLineupSpots, because the edits change the
 * engine's state in place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {
// The engine game with no ice-time target set for either side: its lines as the fixture lays
// them (four forward lines, three defence pairs, every special unit full).
struct LineupGame {
  // Declared first because g and sim are initialised from it, and members are built in declaration
  // order.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The body runs after g is built, so any shares set up with the game are cleared as well.
  LineupGame() { std::fill_n(sim.IcetimeShares, kIcetimeShares, static_cast<qint16>(0)); }
};

// The setters take a position in the player list, not a pointer. This confirms that the id really
// is that position, so a wrong id shows up here rather than as a wrong move later. The player must
// not be null.
int Index(const CPlayer* p) {
  EXPECT_EQ(GetPlayerByIndex(p->id), p);
  return p->id;
}

// Tells a move from a copy: 0 means the player has left the list, 1 that he holds a single slot in
// it.
int CountIn(CPlayer* const* list, int size, const CPlayer* p) {
  return static_cast<int>(std::count(list, list + size, p));
}
}  // namespace

TEST(LiveLineup, OpenSpotsFollowTheTargetsAndTheGoalies) {
  enum Hole { kNoHole, kForwardSlot8, kForwardSlot9, kFourthPair, kKillUnit2Defence, kNoBackup };
  const struct {
    const char* what;
    qint16 lines[4];
    qint16 pairs[4];
    int share;  // the special-team share set to 30; -1 none
    Hole hole;
    bool open;
  } cases[] = {
      {"no targets, both goalies", {0, 0, 0, 0}, {0, 0, 0, 0}, -1, kNoHole, false},
      {"three lines used, the fourth empty", {20, 15, 10, 0}, {0, 0, 0, 0}, -1, kForwardSlot9, false},
      {"targets on lines 1, 2, 4: the first nine slots count", {20, 15, 0, 5}, {0, 0, 0, 0}, -1, kForwardSlot9, false},
      {"targets on lines 1, 2, 4 with slot 8 empty", {20, 15, 0, 5}, {0, 0, 0, 0}, -1, kForwardSlot8, true},
      {"three pairs used, the fourth empty", {0, 0, 0, 0}, {20, 20, 20, 0}, -1, kFourthPair, false},
      {"four pairs used, the fourth empty", {0, 0, 0, 0}, {20, 20, 10, 10}, -1, kFourthPair, true},
      {"three-man kill unit 2 defence used and empty", {0, 0, 0, 0}, {0, 0, 0, 0}, 17, kKillUnit2Defence, true},
      {"three-man kill unit 2 forward used, its defence empty",
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       16,
       kKillUnit2Defence,
       false},
      {"a complete lineup without a backup", {20, 15, 10, 5}, {20, 20, 20, 0}, 0, kNoBackup, true},
  };
  for (const auto& c : cases) {
    for (int side : {kAwaySide, kHomeSide}) {
      // A new game for every case and side, so a hole or target from one pass can't leak into the
      // next.
      LineupGame l;
      CSim& sim = l.sim;
      // Only the side under test gets targets. The number of lines with a target decides how many
      // slots must be filled, not which lines they are: {20, 15, 0, 5} has three, so slots 0 to 8
      // are needed and empty slots 9 to 11 don't matter.
      std::copy_n(c.lines, 4, sim.ForwardLineMinutes(side));
      std::copy_n(c.pairs, 4, sim.DefencePairMinutes(side));
      if (c.share >= 0) sim.SpecialTeamShares(side)[c.share] = 30;
      switch (c.hole) {
        case kForwardSlot8:
          sim.ForwardLines[side][8] = nullptr;
          [[fallthrough]];
        case kForwardSlot9:
          sim.ForwardLines[side][9] = sim.ForwardLines[side][10] = sim.ForwardLines[side][11] = nullptr;
          break;
        case kKillUnit2Defence:
          // Units take three slots here, a forward followed by two defencemen, so slot 5 is the
          // last defence slot of unit 2. It is missed only when share 17 is set; share 16 asks for
          // the forward in slot 3.
          sim.PenaltyKill3Lines[side][5] = nullptr;
          break;
        case kNoBackup:
          (side == kHomeSide ? sim.homeBackupGoalie : sim.awayBackupGoalie) = nullptr;
          break;
        case kFourthPair:  // the fixture leaves it empty
        case kNoHole:
          break;
      }
      EXPECT_EQ(sim.HasOpenLineupSpots(side), c.open) << c.what << " side " << side;
      EXPECT_FALSE(sim.HasOpenLineupSpots(1 - side)) << c.what << ": the other side is complete";
    }
  }
}

TEST(LiveLineup, ForwardDropSwapsWithinItsLineOnly) {
  LineupGame l;
  CSim& sim = l.sim;
  CPlayer** lines = sim.ForwardLines[kHomeSide];
  CPlayer* leftWing = lines[0];
  CPlayer* centre = lines[1];
  CPlayer* secondCentre = lines[4];

  sim.SetForwardSlot(Index(leftWing), 1, true);
  EXPECT_EQ(lines[0], centre);
  EXPECT_EQ(lines[1], leftWing);

  // Onto line 2 he also stays in line 1; the centre he displaced leaves the lines.
  sim.SetForwardSlot(Index(leftWing), 4, true);
  EXPECT_EQ(lines[1], leftWing);
  EXPECT_EQ(lines[4], leftWing);
  EXPECT_EQ(CountIn(lines, kForwardLineSlots, secondCentre), 0);
  EXPECT_EQ(sim.ForwardLines[kAwaySide][1], l.g.away.forwards[1]) << "the other side is untouched";
}

TEST(LiveLineup, WholeListSwapForTheSpecialUnits) {
  LineupGame l;
  CSim& sim = l.sim;
  struct Case {
    const char* what;
    void (CSim::*assign)(int, int, bool);
    // Points into the engine's live array, so reads after the call see the new order.
    CPlayer** list;
    int size;
    int from, to;
  };
  const Case cases[] = {
      {"five on four", &CSim::SetPowerPlay54Slot, sim.PowerPlayLines[kAwaySide], kPowerPlayLineSlots, 0, 7},
      {"five on three", &CSim::SetPowerPlay53Slot, sim.PowerPlay4Lines[kAwaySide], kPowerPlay4LineSlots, 9, 3},
      {"four-man kill", &CSim::SetPenaltyKill45Slot, sim.PenaltyKillLines[kAwaySide], kPenaltyKillLineSlots, 1, 10},
      {"three-man kill", &CSim::SetPenaltyKill35Slot, sim.PenaltyKill3Lines[kAwaySide], kPenaltyKill3LineSlots, 0, 3},
      {"four on four", &CSim::SetFourOnFourSlot, sim.FourOnFourLines[kAwaySide], kFourOnFourLineSlots, 2, 6},
      {"extra attackers", &CSim::SetExtraAttacker, sim.ExtraAttackers[kAwaySide], kExtraAttackerSlots, 1, 0},
  };
  for (const Case& c : cases) {
    CPlayer* moved = c.list[c.from];
    CPlayer* displaced = c.list[c.to];
    // With the same player at both ends a swap would change nothing and the checks below would
    // prove nothing.
    ASSERT_NE(moved, displaced) << c.what;
    (sim.*c.assign)(Index(moved), c.to, false);
    EXPECT_EQ(c.list[c.to], moved) << c.what;
    EXPECT_EQ(c.list[c.from], displaced) << c.what;
    EXPECT_EQ(CountIn(c.list, c.size, moved), 1) << c.what;
  }
}

TEST(LiveLineup, ForwardsAndDefenceStayApart) {
  LineupGame l;
  CSim& sim = l.sim;
  CPlayer* defenceman = l.g.home.defencemen[0];
  CPlayer* forward = l.g.home.forwards[3];
  sim.SetForwardSlot(Index(defenceman), 2, true);
  EXPECT_EQ(sim.ForwardLines[kHomeSide][2], defenceman);
  EXPECT_EQ(CountIn(sim.DefenceLines[kHomeSide], kDefenceLineSlots, defenceman), 0);
  // Slot 7 belongs to the fourth pair, which the fixture leaves empty, so no defenceman is
  // displaced.
  sim.SetDefenceSlot(Index(forward), 7, true);
  EXPECT_EQ(sim.DefenceLines[kHomeSide][7], forward);
  EXPECT_EQ(CountIn(sim.ForwardLines[kHomeSide], kForwardLineSlots, forward), 0);
  // A special unit keeps the player wherever else he plays.
  sim.SetPowerPlay54Slot(Index(forward), 0, true);
  EXPECT_EQ(sim.DefenceLines[kHomeSide][7], forward);
}

TEST(LiveLineup, AGoalieDroppedOnASkaterSlotLeavesTheNet) {
  LineupGame l;
  CSim& sim = l.sim;
  CPlayer* starter = sim.homeGoalie;
  CPlayer* backup = sim.awayBackupGoalie;
  sim.SetForwardSlot(Index(starter), 0, true);
  EXPECT_EQ(sim.homeGoalie, nullptr);
  // The backup is not moved into the empty net; he stays the backup, and the side reports an open
  // spot.
  EXPECT_NE(sim.homeBackupGoalie, nullptr);
  sim.SetPenaltyKill45Slot(Index(backup), 3, false);
  EXPECT_EQ(sim.awayBackupGoalie, nullptr);
  EXPECT_NE(sim.awayGoalie, nullptr);
  EXPECT_TRUE(sim.HasOpenLineupSpots(kHomeSide));
}

TEST(LiveLineup, GoalieSwapCreditsAGamePlayedOnce) {
  LineupGame l;
  CSim& sim = l.sim;
  CPlayer* starter = sim.homeGoalie;
  CPlayer* backup = sim.homeBackupGoalie;
  backup->gameScore = 0.0;  // as the set-up leaves a backup who has not played
  ASSERT_NE(backup->currentGoalieGameLine, nullptr);
  ASSERT_NE(backup->currentGoalieSeasonLine, nullptr);
  // Taken before the swap because the season line may already hold games, while the game line is
  // expected to go from 0 to 1.
  const int seasonGames = backup->currentGoalieSeasonLine->gamesPlayed;
  const int starterGames = starter->currentGoalieGameLine->gamesPlayed;

  sim.SetGameGoalie(Index(backup), false, true);
  EXPECT_EQ(sim.homeGoalie, backup);
  EXPECT_EQ(sim.homeBackupGoalie, starter);
  // Entering the net for the first time lifts the score from 0 to 50.
  EXPECT_DOUBLE_EQ(backup->gameScore, 50.0);
  EXPECT_EQ(backup->currentGoalieGameLine->gamesPlayed, 1);
  EXPECT_EQ(backup->currentGoalieSeasonLine->gamesPlayed, seasonGames + 1);

  // Back and forth again: nobody is credited twice.
  sim.SetGameGoalie(Index(starter), false, true);
  sim.SetGameGoalie(Index(backup), false, true);
  EXPECT_EQ(sim.homeGoalie, backup);
  EXPECT_EQ(backup->currentGoalieGameLine->gamesPlayed, 1);
  EXPECT_EQ(backup->currentGoalieSeasonLine->gamesPlayed, seasonGames + 1);
  // The starter went back into the net too, yet his count must stay at its value from before the
  // first swap.
  EXPECT_EQ(starter->currentGoalieGameLine->gamesPlayed, starterGames);

  // Made the backup, the starter changes places with him.
  sim.SetGameGoalie(Index(backup), true, true);
  EXPECT_EQ(sim.homeGoalie, starter);
  EXPECT_EQ(sim.homeBackupGoalie, backup);
  EXPECT_EQ(sim.awayGoalie, l.g.away.goalies[0]) << "the other side is untouched";
}

TEST(LiveLineup, AnIndexOutsideThePlayerListOrASlotOutsideTheListChangesNothing) {
  LineupGame l;
  CSim& sim = l.sim;
  CPlayer* before[kForwardLineSlots];
  std::copy_n(sim.ForwardLines[kHomeSide], kForwardLineSlots, before);
  CPlayer* starter = sim.homeGoalie;
  sim.SetForwardSlot(-1, 0, true);
  sim.SetForwardSlot(1 << 20, 0, true);
  // One past the last slot, with a valid player. Using the starter shows that the slot is checked
  // before he is taken out of the net.
  sim.SetForwardSlot(Index(starter), kForwardLineSlots, true);
  sim.SetExtraAttacker(Index(starter), -1, true);
  sim.SetGameGoalie(-1, false, true);
  EXPECT_TRUE(std::equal(before, before + kForwardLineSlots, sim.ForwardLines[kHomeSide]));
  EXPECT_EQ(sim.homeGoalie, starter);
}

TEST(LiveLineup, TheBackupIsAskedForOnlyWhenDressedAndAPulledGoalieStaysInNet) {
  for (int side : {kAwaySide, kHomeSide}) {
    LineupGame l;
    CSim& sim = l.sim;
    EngineGame::Club& club = l.g.ClubOf(side);
    // References to the engine's own pointers, so assigning to them empties or fills the real
    // goalie slots.
    CPlayer*& starter = side == kHomeSide ? sim.homeGoalie : sim.awayGoalie;
    CPlayer*& backup = side == kHomeSide ? sim.homeBackupGoalie : sim.awayBackupGoalie;

    // Pulled for an extra attacker: the net is empty, the goalie not missing.
    sim.pulledGoalie[side] = starter;
    starter = nullptr;
    EXPECT_FALSE(sim.HasOpenLineupSpots(side)) << side;
    sim.pulledGoalie[side] = nullptr;
    EXPECT_TRUE(sim.HasOpenLineupSpots(side)) << side << ": nobody in net or pulled";
    // Put back before the backup is removed, so that the backup is the only possible gap in the
    // checks that follow.
    starter = club.goalies[0];

    // One goalie dressed: no backup to ask for.
    backup = nullptr;
    EXPECT_TRUE(sim.HasOpenLineupSpots(side)) << side << ": the second goalie is dressed";
    // The same empty backup slot stops counting as open once the second goalie is no longer among
    // the dressed players.
    l.g.game->dressedPlayers.removeAll(club.goalies[1]);
    EXPECT_FALSE(sim.HasOpenLineupSpots(side)) << side;
    EXPECT_FALSE(sim.HasOpenLineupSpots(1 - side)) << side;
  }
}
