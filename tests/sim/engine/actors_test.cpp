#include <gtest/gtest.h>

#include <initializer_list>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {

class ActingPlayers : public ::testing::Test {
 protected:
  // The side's players on the ice in slot order, as the play step builds them.
  void RebuildChoiceList(int side) {
    sim.choiceLists[side].clear();
    for (CPlayer* p : sim.OnIcePlayers[side])
      if (p) sim.choiceLists[side].append(p);
  }
  // Leaves only the `occupied` slots of the side occupied (by their current players) and rebuilds its list.
  void KeepOnly(int side, std::initializer_list<int> occupied) {
    CPlayer* kept[kOnIceSlots] = {};
    for (int s : occupied) kept[s] = sim.OnIcePlayers[side][s];
    std::copy(kept, kept + kOnIceSlots, sim.OnIcePlayers[side]);
    RebuildChoiceList(side);
  }
  void SetRating(int side, GameRating rating, std::initializer_list<int> perSlot) {
    int slot = 0;
    for (int value : perSlot) {
      if (CPlayer* p = sim.OnIcePlayers[side][slot]) p->gameRatings[rating] = static_cast<quint16>(value);
      ++slot;
    }
  }
  CPlayer* At(int side, int slot) const { return sim.OnIcePlayers[side][slot]; }

  // Six players a side: both sides play an extra attacker.
  void SetUp() override {
    PutExtraAttacker(g, home);
    PutExtraAttacker(g, away);
  }

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const int home = kHomeSide;
  const int away = kAwaySide;
};

TEST_F(ActingPlayers, PenaltyServerIsTheLowestOverallSkaterOffTheDefence) {
  RebuildChoiceList(home);
  const int overall[kOnIceSlots] = {500, 400, 600, 100, 100, 700};
  for (int s = 0; s < kOnIceSlots; ++s) At(home, s)->overallRating = static_cast<quint16>(overall[s]);

  // The centre has the lowest forward rating but is excluded; the defencemen never serve.
  EXPECT_EQ(sim.ChoosePenaltyServer(home, At(home, 1)), At(home, 0));
  EXPECT_EQ(At(home, 1)->sortValue, 9999);
  EXPECT_EQ(At(home, 3)->sortValue, 9999);
  EXPECT_EQ(At(home, 4)->sortValue, 9999);
  EXPECT_EQ(At(home, 5)->sortValue, 700);

  // Only the excluded player, the pair and the extra attacker: the extra attacker serves.
  KeepOnly(home, {1, 3, 4, 5});
  EXPECT_EQ(sim.ChoosePenaltyServer(home, At(home, 1)), At(home, 5));

  // Without the extra attacker one of the players keyed 9999 is taken.
  CPlayer* excluded = At(home, 1);
  KeepOnly(home, {1, 3, 4});
  CPlayer* server = sim.ChoosePenaltyServer(home, excluded);
  EXPECT_TRUE(server == excluded || server == At(home, 3) || server == At(home, 4));

  KeepOnly(home, {});
  EXPECT_EQ(sim.ChoosePenaltyServer(home, nullptr), nullptr);
}

TEST_F(ActingPlayers, OffendersByChanceAndByTemperament) {
  KeepOnly(away, {0, 1, 3, 4, 5});  // slot 2 empty: no draw for it
  SetRating(away, kGameTemperament, {3, 10, 0, 1, 20, 5});
  {
    ScopedRandScript script({0.0, 0.05, 0.5, 0.25, 1.0});
    EXPECT_EQ(sim.ChooseOffenderByChance(away), At(away, 5));
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(At(away, 0)->sortValue, -2);   // 1 + 0 - 3
  EXPECT_EQ(At(away, 1)->sortValue, -8);   // 1 + 0.5 - 10 = -8.5, truncated towards zero
  EXPECT_EQ(At(away, 3)->sortValue, 5);    // 1 + 5 - 1
  EXPECT_EQ(At(away, 4)->sortValue, -16);  // 1 + 2.5 - 20 = -16.5
  EXPECT_EQ(At(away, 5)->sortValue, 6);    // 1 + 10 - 5
  EXPECT_EQ(sim.ChooseOffenderByTemperament(away), At(away, 3));
}

TEST_F(ActingPlayers, DefendingOffenderIsTheGivenPlayerOnSixInAHundred) {
  RebuildChoiceList(home);
  SetRating(home, kGameAggression, {20, 20, 20, 20, 1, 20});
  SetRating(home, kGameTemperament, {1, 1, 1, 1, 1, 1});
  CPlayer* given = At(home, 4);  // the least aggressive
  for (double first : {0.0, 0.05, 0.06}) {
    ScopedRandScript script({first});
    EXPECT_EQ(sim.ChooseDefendingOffender(home, given), given) << first;
    EXPECT_EQ(script.Left(), 0) << "nobody is scored after the first draw";
  }

  // Above 7 everyone is scored; 2.5 weighs the given player's Aggression only.
  SetRating(home, kGameAggression, {10, 10, 10, 4, 8, 10});
  SetRating(home, kGameTemperament, {10, 12, 10, 10, 10, 10});
  {
    ScopedRandScript script({0.07, 0.5, 0.5, 0.5, 0.5, 0.1, 0.5});
    EXPECT_EQ(sim.ChooseDefendingOffender(home, given), given);
  }
  EXPECT_DOUBLE_EQ(given->sortScore, 20.0 - 10.0 + 1.0 + 1.0);  // 8 x 2.5 - 10
  EXPECT_DOUBLE_EQ(At(home, 0)->sortScore, 0.0 + 1.0 + 5.0);
  EXPECT_DOUBLE_EQ(At(home, 1)->sortScore, 0.0 + 1.0 + 5.0);  // 10 - 12 stops at 0
  EXPECT_DOUBLE_EQ(At(home, 3)->sortScore, 0.0 + 1.0 + 5.0);
}

TEST_F(ActingPlayers, ExtraAssistSkipsTheCarrierAndBothPassers) {
  RebuildChoiceList(home);
  for (GameRating r : {kGameOffensiveRead, kGameTeamplayer, kGamePassing}) SetRating(home, r, {10, 10, 10, 10, 10, 1});
  sim.actingPlayer = At(home, 0);
  sim.lastPasser = At(home, 1);
  sim.secondLastPasser = At(home, 2);
  {
    ScopedRandScript script({1.0, 1.0, 1.0, 0.5, 0.0, 1.0});
    EXPECT_EQ(sim.ChooseExtraAssist(home), At(home, 3));
    EXPECT_EQ(script.Left(), 0) << "one draw per player in slot order";
  }
  EXPECT_EQ(At(home, 0)->sortValue, 0);
  EXPECT_EQ(At(home, 3)->sortValue, 41);  // 30 + 1 + 10
  EXPECT_EQ(At(home, 4)->sortValue, 31);
  EXPECT_EQ(At(home, 5)->sortValue, 24);  // the extra attacker is an ordinary candidate

  // With only those three on the ice nobody is credited.
  KeepOnly(home, {0, 1, 2});
  EXPECT_EQ(sim.ChooseExtraAssist(home), nullptr);
  KeepOnly(home, {0});
  EXPECT_EQ(sim.ChooseExtraAssist(home), nullptr);
  KeepOnly(home, {});
  EXPECT_EQ(sim.ChooseExtraAssist(home), nullptr);
}

TEST_F(ActingPlayers, RealKeysOfBlockerTakeawayAndHitter) {
  RebuildChoiceList(away);
  for (GameRating r :
       {kGameShotBlocking, kGameAgility, kGameStickchecking, kGameDefensiveRead, kGameHitting, kGameAggression})
    SetRating(away, r, {10, 10, 10, 10, 10, 10});
  // A defenceman given: his own weight, not the defence slot's spread, which lets his partner
  // outbid him for the block.
  CPlayer* given = At(away, 3);
  struct Case {
    const char* name;
    CPlayer* (*choose)(CSim&, int, const CPlayer*);
    int winnerSlot;
    double givenKey, defenceKey, otherKey;  // all draws 1.0
  };
  const Case cases[] = {
      {"shot blocker", [](CSim& s, int side, const CPlayer* p) { return s.ChooseShotBlocker(side, p); }, 4,
       12 + 10 + 1 + 20, 10 + 10 + 1 + 25, 10 + 10 + 1 + 20},
      {"takeaway", [](CSim& s, int side, const CPlayer* p) { return s.ChooseTakeawayPlayer(side, p); }, 3,
       12 + 10 + 10 + 1 + 50, 10 + 10 + 10 + 1 + 50, 10 + 10 + 10 + 1 + 50},
      {"hitter", [](CSim& s, int side, const CPlayer* p) { return s.ChooseHitter(side, p); }, 3, 16 + 10 + 1 + 40,
       10 + 10 + 1 + 40, 10 + 10 + 1 + 40},
  };
  for (const Case& c : cases) {
    {
      ScopedRandScript script({1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
      EXPECT_EQ(c.choose(sim, away, given), At(away, c.winnerSlot)) << c.name;
      EXPECT_EQ(script.Left(), 0) << c.name;
    }
    EXPECT_DOUBLE_EQ(given->sortScore, c.givenKey) << c.name;
    EXPECT_DOUBLE_EQ(At(away, 4)->sortScore, c.defenceKey) << c.name;
    for (int s : {0, 1, 2, 5}) EXPECT_DOUBLE_EQ(At(away, s)->sortScore, c.otherKey) << c.name << s;
  }

  KeepOnly(away, {});
  EXPECT_EQ(sim.ChooseHitter(away, nullptr), nullptr);
}

TEST_F(ActingPlayers, DeflectorSpreadBySlotAndTheCarrierLast) {
  RebuildChoiceList(home);
  for (GameRating r : {kGameScreening, kGameShootingAccuracy, kGameGettingOpen})
    SetRating(home, r, {10, 10, 10, 10, 10, 10});
  sim.actingPlayer = At(home, 1);
  {
    ScopedRandScript script({1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    EXPECT_EQ(sim.ChooseDeflector(home), At(home, 5));
  }
  const int keys[kOnIceSlots] = {41, 0, 41, 36, 36, 46};
  for (int s = 0; s < kOnIceSlots; ++s) EXPECT_EQ(At(home, s)->sortValue, keys[s]) << s;

  KeepOnly(home, {1});
  EXPECT_EQ(sim.ChooseDeflector(home), At(home, 1));
  KeepOnly(home, {});
  EXPECT_EQ(sim.ChooseDeflector(home), nullptr);
}

TEST_F(ActingPlayers, PasserDrawsInListOrder) {
  // The list need not follow the slots: the keys follow the list.
  sim.choiceLists[away].clear();
  for (int s : {5, 2, 0}) sim.choiceLists[away].append(At(away, s));
  SetRating(away, kGameTeamplayer, {5, 5, 5, 5, 5, 5});
  sim.actingPlayer = At(away, 2);
  {
    ScopedRandScript script({0.0, 1.0, 0.5});
    EXPECT_EQ(sim.ChoosePasser(away), At(away, 0));
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(At(away, 5)->sortValue, 6);
  EXPECT_EQ(At(away, 2)->sortValue, 0);
  EXPECT_EQ(At(away, 0)->sortValue, 11);

  sim.choiceLists[away].clear();
  sim.choiceLists[away].append(At(away, 2));
  EXPECT_EQ(sim.ChoosePasser(away), At(away, 2)) << "the carrier alone";
  sim.choiceLists[away].clear();
  EXPECT_EQ(sim.ChoosePasser(away), nullptr);
}

TEST_F(ActingPlayers, BestAcceleration) {
  RebuildChoiceList(home);
  SetRating(home, kGameAcceleration, {7, 15, 3, 9, 14, 2});
  EXPECT_EQ(sim.GetBestAcceleration(home), 15);
  KeepOnly(home, {});
  EXPECT_EQ(sim.GetBestAcceleration(home), 0);
}

TEST_F(ActingPlayers, IsNotOnDefenceLooksAtBothSides) {
  EXPECT_FALSE(sim.IsNotOnDefence(At(home, kSlotLeftDefence)));
  EXPECT_FALSE(sim.IsNotOnDefence(At(away, kSlotRightDefence)));
  EXPECT_TRUE(sim.IsNotOnDefence(At(away, kSlotCentre)));
  EXPECT_TRUE(sim.IsNotOnDefence(At(home, kSlotExtra)));
  EXPECT_TRUE(sim.IsNotOnDefence(g.home.defencemen[2])) << "not on the ice";
  sim.OnIcePlayers[home][kSlotLeftDefence] = nullptr;
  EXPECT_TRUE(sim.IsNotOnDefence(nullptr)) << "an empty defence slot is nobody's";
}

TEST_F(ActingPlayers, ReadTicketsOfTheTwoLists) {
  CPlayer* a = g.home.forwards[0];
  CPlayer* b = g.home.forwards[1];
  CPlayer* c = g.home.forwards[2];
  a->gameRatings[kGameDefensiveRead] = 12;
  b->gameRatings[kGameDefensiveRead] = 12;
  a->gameRatings[kGameOffensiveRead] = 1;
  b->gameRatings[kGameOffensiveRead] = 1;
  OnIceList first, second;
  first.append(a);
  second.append(b);

  // 12 tickets for a, then 6 for b: tickets 0..11 and 12..17.
  struct Case {
    double u;
    CPlayer* winner;
  };
  for (const Case& k : {Case{0.0, a}, Case{11.5 / 18, a}, Case{12.5 / 18, b}, Case{1.0, b}}) {
    ScopedRandScript script({k.u});
    EXPECT_EQ(sim.ChooseByReadTickets(first, second, false), k.winner) << k.u;
  }

  // Offensive read 1: one ticket each, a second-list read below 2 still counts one.
  {
    ScopedRandScript script({0.6});
    EXPECT_EQ(sim.ChooseByReadTickets(first, second, true), b);
  }
  // Read 3 in the second list is one ticket: 12 + 1, so the last ticket is b's.
  b->gameRatings[kGameDefensiveRead] = 3;
  {
    ScopedRandScript script({12.5 / 13});
    EXPECT_EQ(sim.ChooseByReadTickets(first, second, false), b);
  }
  // A first-list read of 0 has no tickets; with no tickets at all nobody is chosen.
  c->gameRatings[kGameDefensiveRead] = 0;
  OnIceList onlyC, none;
  onlyC.append(c);
  EXPECT_EQ(sim.ChooseByReadTickets(onlyC, none, false), nullptr);
  EXPECT_EQ(sim.ChooseByReadTickets(none, none, true), nullptr);
}

}  // namespace
