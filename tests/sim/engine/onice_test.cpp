#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
int Shifts(const CPlayer* p) { return p->currentSkaterGameLine ? p->currentSkaterGameLine->shifts : -1; }
}  // namespace

TEST(EngineGameFixture, StartsWithLineOnePairOneOnTheIceAndTheGoaliesInTheirNets) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  for (int side : {kAwaySide, kHomeSide}) {
    const EngineGame::Club& c = g.ClubOf(side);
    const CPlayer* expected[6] = {c.forwards[0],   c.forwards[1],   c.forwards[2],
                                  c.defencemen[0], c.defencemen[1], nullptr};
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(sim.OnIcePlayers[side][slot], expected[slot]) << side << slot;
    EXPECT_EQ(c.forwards[0]->gameSide, side);
    EXPECT_EQ(Shifts(c.forwards[0]), 1);
    EXPECT_EQ(sim.ForwardLineMinutes(side)[0], 22);
  }
  EXPECT_EQ(sim.homeGoalie, g.home.goalies[0]);
  EXPECT_EQ(sim.awayGoalie, g.away.goalies[0]);
  // The league's low physical level raises the game stamina to 13 or more: 26 + 48 for a
  // forward, 26 + 53 for a defenceman.
  EXPECT_EQ(g.home.forwards[5]->shiftEnergy, 74);
  EXPECT_EQ(g.home.defencemen[5]->shiftEnergy, 79);
}

TEST(OnIce, SetOnIceCountsAShiftOnlyForANewSlotAndNeverLeavesAPlayerInTwoSlots) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  CPlayer* lw = g.home.forwards[0];
  EXPECT_FALSE(sim.SetOnIce(kHomeSide, kSlotLeftWing, lw));
  EXPECT_EQ(Shifts(lw), 1);

  // Moving him to the centre empties the left wing.
  EXPECT_FALSE(sim.SetOnIce(kHomeSide, kSlotCentre, lw));
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotLeftWing], nullptr);
  EXPECT_EQ(Shifts(lw), 2);

  // The extra attacker leaving the extra-attacker slot reports it.
  CPlayer* extra = g.home.forwards[3];
  sim.SetOnIce(kHomeSide, kSlotExtra, extra);
  EXPECT_TRUE(sim.SetOnIce(kHomeSide, kSlotRightWing, extra));
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], nullptr);
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotRightWing], extra);
}

// A shift opens the skater's season line at his game's first credit (counting the game) and then
// steps his game line alone, with each type of game as it keeps season lines or not.
TEST(OnIce, AShiftOpensTheSeasonLineOnceAndThenStepsTheGameLine) {
  for (const CGame::Type type : {CGame::kRegularSeason, CGame::kAllStarGame}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    g.game->type = type;
    const bool keeps = GameKeepsSeasonLines(*g.game);
    CSim& sim = *g_CSim;
    sim.gameKeepsSeasonLines = keeps;      // as the game's set-up takes it
    CPlayer* skater = g.home.forwards[9];  // on the bench since the set-up
    ASSERT_EQ(Shifts(skater), 0);
    // His season line as it is before the game's first credit opens it again.
    CSkaterStatLine* season = skater->currentSkaterSeasonLine;
    ASSERT_NE(season, nullptr);
    const int played = season->gamesPlayed;
    skater->currentSkaterSeasonLine = nullptr;
    const double score = skater->currentSkaterGameLine->gameScore;
    sim.SetOnIce(kHomeSide, kSlotLeftWing, skater);
    sim.SetOnIce(kHomeSide, kSlotCentre, skater);
    sim.SetOnIce(kHomeSide, kSlotRightWing, skater);
    EXPECT_EQ(Shifts(skater), 3) << type;
    EXPECT_EQ(skater->currentSkaterGameLine->gameScore, score) << type;
    EXPECT_EQ(skater->currentSkaterSeasonLine, keeps ? season : nullptr) << type;
    EXPECT_EQ(season->gamesPlayed, keeps ? played + 1 : played) << type;
    // The delta is left as the shift's credit: one shift and nothing else.
    CSkaterGameLine shift;
    shift.shifts = 1;
    EXPECT_EQ(sim.StatDelta.shifts, shift.shifts);
    EXPECT_EQ(sim.StatDelta.goals, shift.goals);
  }
}

TEST(OnIce, LookupsVisitTheHomeSideFirstAndRemoveClearsBothSides) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  CPlayer* awayCentre = g.away.forwards[1];
  EXPECT_TRUE(sim.IsOnIce(awayCentre));
  EXPECT_EQ(sim.GetOnIceSlot(awayCentre), kSlotCentre);
  EXPECT_EQ(sim.GetOnIceSlot(g.away.forwards[4]), -1);
  EXPECT_EQ(sim.GetOnIcePlayer(kAwaySide, kSlotLeftDefence), g.away.defencemen[0]);
  EXPECT_FALSE(sim.IsOnIce(g.away.goalies[0]));  // the goalie is in his net, apart from the slots

  sim.RemoveFromIce(awayCentre);
  EXPECT_FALSE(sim.IsOnIce(awayCentre));
  EXPECT_EQ(sim.OnIcePlayers[kAwaySide][kSlotCentre], nullptr);
  EXPECT_FALSE(sim.IsOnIce(nullptr));
}

TEST(OnIce, UnitOfAPlayerFollowsTheStrengthStateOfHisSide) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const EngineGame::Club& h = g.home;
  const EngineGame::Club& a = g.away;
  struct Case {
    int side;
    int strength;
    const CPlayer* player;
    int unit;
  };
  const Case cases[] = {
      {kHomeSide, kFiveOnFive, h.forwards[7], 2},       // line 3
      {kHomeSide, kFiveOnFive, h.defencemen[3], 1},     // pair 2, asked at even strength
      {kHomeSide, kFourOnFour, h.forwards[4], 1},       // second four-on-four unit
      {kHomeSide, kFourOnFour, h.forwards[0], -1},      // in no four-on-four unit
      {kHomeSide, kHomeFiveOnFour, h.forwards[3], 1},   // second power-play unit
      {kAwaySide, kHomeFiveOnFour, a.forwards[8], 2},   // third four-man kill
      {kAwaySide, kHomeFiveOnThree, a.forwards[9], 1},  // three-man kill: unit 2 = slots 3-5
      {kHomeSide, kAwayFiveOnThree, h.defencemen[0], 0}, {kHomeSide, 7, h.forwards[0], -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sim.GetUnitOfPlayer(c.side, c.strength, c.player), c.unit) << c.side << " " << c.strength;
  // A null pointer finds the first empty slot: pair 4.
  EXPECT_EQ(sim.GetUnitOfPlayer(kHomeSide, kFiveOnFive, nullptr), 3);
}

TEST(OnIce, FindSubstituteTakesTheFreshestFreeBenchPlayerOfTheBestRatingBand) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const EngineGame::Club& h = g.home;
  // Left defence: the bench LDs rate 18; the freshest wins.
  h.defencemen[2]->gameEnergy = 500;
  h.defencemen[4]->gameEnergy = 900;
  EXPECT_EQ(sim.FindSubstitute(kHomeSide, 1, nullptr, nullptr, nullptr), h.defencemen[4]);
  // A penalty just ending (0) is not free; excluded players are passed over.
  h.defencemen[4]->penaltyTimeLeft = 0;
  EXPECT_EQ(sim.FindSubstitute(kHomeSide, 1, nullptr, nullptr, nullptr), h.defencemen[2]);
  EXPECT_EQ(sim.FindSubstitute(kHomeSide, 1, h.defencemen[2], nullptr, nullptr)->position, 2);  // RDs rate 12

  // With every bench player below 7 the one with the most game energy is taken.
  for (CPlayer* p : g.game->dressedPlayers)
    for (int r = 0; r < 12; ++r) p->positionRatings[r] = 5;
  h.forwards[10]->gameEnergy = 9999;
  EXPECT_EQ(sim.FindSubstitute(kHomeSide, 4, nullptr, nullptr, nullptr), h.forwards[10]);
  // Nobody eligible.
  for (CPlayer* p : g.game->dressedPlayers) p->outOfGame = true;
  EXPECT_EQ(sim.FindSubstitute(kHomeSide, 4, nullptr, nullptr, nullptr), nullptr);
}

TEST(OnIce, RefillGoalSlotPutsAnExtraAttackerOnOnlyWhileTheNetIsEmpty) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  sim.OnIcePlayers[kHomeSide][kSlotExtra] = nullptr;
  sim.RefillGoalSlot(kHomeSide);
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], nullptr);  // the goalie is in his net

  // Pulled: the first extra attacker not on the ice, else the best bench centre.
  sim.homeNetEmpty = 1;
  sim.OnIcePlayers[kHomeSide][kSlotExtra] = nullptr;
  sim.RemoveFromIce(g.home.forwards[1]);
  sim.RefillGoalSlot(kHomeSide);
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], g.home.forwards[1]);
  sim.OnIcePlayers[kHomeSide][kSlotExtra] = nullptr;
  sim.SetOnIce(kHomeSide, kSlotCentre, g.home.forwards[1]);
  sim.RefillGoalSlot(kHomeSide);
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], g.home.forwards[4]);
}

TEST(RandScript, ScriptedUnitsComeFirstThenTheGeneratorGoesOn) {
  RandSeedValue(7);
  const double first = RandUnit();
  RandSeedValue(7);
  {
    ScopedRandScript script({0.0, 1.0, 0.5});
    EXPECT_EQ(RandUnit(), 0.0);
    EXPECT_EQ(RandIndex(6), 5);  // 1.0 scaled, clamped to the last index
    EXPECT_EQ(script.Left(), 1);
    EXPECT_EQ(RandUnit(), 0.5);
    EXPECT_EQ(RandUnit(), first);
  }
  RandSeedValue(7);
  { ScopedRandScript unused({0.25}); }
  EXPECT_EQ(RandUnit(), first);
}
