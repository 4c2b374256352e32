/*
 * Checks ToggleTrainingFocus, which flips one player's mark for an area and clears that mark on
 * the listed players who compete with him for it. Who competes depends on the area and on whether
 * he is a goalie. The tests start with every mark set, toggle, and read one area back across all
 * four players.
 */
#include "world/players/trainingfocus.h"

#include <gtest/gtest.h>

#include "world/players/player.h"
#include "world/players/playertypes.h"

namespace {

// Two goalies and two skaters, every mark of every area set.
class ManualTrainingFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Filled once here and not in Reset, which runs again for each case and would list the players
    // twice. The pointers stay valid because the array never moves.
    for (CPlayer& p : players) listed << &p;
    Reset();
  }
  void Reset() {
    const int positions[4] = {kPositionGoalie, kPositionGoalie, 3, 1};
    for (int i = 0; i < 4; ++i) {
      players[i].position = positions[i];
      players[i].changed = 0;
      for (bool& flag : players[i].trainingFocusFlags) flag = true;
    }
  }
  QList<bool> Marks(int area) const {
    QList<bool> marks;
    for (const CPlayer& p : players) marks << p.trainingFocusFlags[area];
    return marks;
  }

  CPlayer players[4];
  QList<CPlayer*> listed;
};

TEST_F(ManualTrainingFocus, ExclusiveAreasClearTheOtherListedPlayers) {
  struct Case {
    int player;
    int area;
    QList<bool> marks;
  };
  // Marks are in player order, goalies first. The toggled player's own entry is false throughout,
  // since his mark starts set; the others are cleared even though he is giving his up.
  const Case cases[] = {
      {2, kFocusGoalie, {false, false, false, false}},  // a skater's goalie mark: every other cleared
      {0, kFocusMental, {false, false, true, true}},    // a goalie's mental mark: other goalies only
      {2, kFocusMental, {true, true, false, true}},     // a skater's mental mark: no one else
      {1, kFocusPhysical, {true, false, true, true}},  {3, kFocusOffensive, {true, true, true, false}},
      {0, kFocusDefensive, {false, true, true, true}},
  };
  for (const Case& c : cases) {
    Reset();
    ToggleTrainingFocus(listed, players[c.player], c.area);
    EXPECT_EQ(Marks(c.area), c.marks) << "player " << c.player << " area " << c.area;
    EXPECT_EQ(players[c.player].changed, 1);
  }
}

TEST_F(ManualTrainingFocus, ASecondToggleSetsTheMarkAgainAndOnlyOneKeepsIt) {
  // The first toggle clears all four marks, so the second can only give player 3 his own back.
  ToggleTrainingFocus(listed, players[3], kFocusGoalie);
  ToggleTrainingFocus(listed, players[3], kFocusGoalie);
  EXPECT_EQ(Marks(kFocusGoalie), (QList<bool>{false, false, false, true}));
  ToggleTrainingFocus(listed, players[1], kFocusGoalie);
  EXPECT_EQ(Marks(kFocusGoalie), (QList<bool>{false, true, false, false}));
}

TEST_F(ManualTrainingFocus, AnAreaOutOfRangeOrANullEntryChangesNothing) {
  listed << nullptr;
  // Valid areas run from 0 to kRatingGroupCount - 1; these are the nearest values outside at
  // either end.
  ToggleTrainingFocus(listed, players[0], -1);
  ToggleTrainingFocus(listed, players[0], kRatingGroupCount);
  for (int area = 0; area < kRatingGroupCount; ++area) EXPECT_EQ(Marks(area), (QList<bool>{true, true, true, true}));
  EXPECT_EQ(players[0].changed, 0);
  ToggleTrainingFocus(listed, players[0], kFocusGoalie);  // the null entry is passed over
  EXPECT_FALSE(players[0].trainingFocusFlags[kFocusGoalie]);
}

}  // namespace
