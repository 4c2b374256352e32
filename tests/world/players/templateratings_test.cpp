/*
 * Checks how FillRatingsFromTemplate builds a player's ratings from his template and his levels.
 * Each test presets ratings or a level on the fixture's player, makes the call and compares a
 * rating group. Unset ratings take the template's values first; if the group has a level, the
 * filled ones then move point by point until the whole group sums to the target.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"

namespace {

class TemplateRatings : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetWorldDate(QDate(2014, 10, 20));
    t = world.AddPlayerTemplate(QStringLiteral("TecTwo Centre"));
    // Physical values summing to 77.
    t->acceleration = 12;
    t->agility = 12;
    t->balance = 11;
    t->fighting = 10;
    t->speed = 12;
    t->stamina = 10;
    t->strength = 10;
    for (quint16* v : {&t->aggression, &t->professionalism, &t->bravery, &t->determination, &t->leadership,
                       &t->teamplayer, &t->temperament, &t->mentalToughness, &t->goalieStamina})
      *v = 10;
    t->aging = 14;
    t->bigGames = 9;
    player = world.AddPlayer(-1, -1);
    player->archetype = 0;
    player->position = kPositionCentre;
  }

  // Listed in the order the adjustment walks the group: when the points don't divide evenly, the
  // earlier entries move one further.
  QList<quint16> Physical() const {
    const CPlayer& p = *player;
    return {p.acceleration, p.agility, p.balance, p.fighting, p.speed, p.stamina, p.strength};
  }

  FixtureWorld world;
  CPlayerTemplate* t = nullptr;
  CPlayer* player = nullptr;
};

TEST_F(TemplateRatings, FilledRatingsAreLoweredInOrderToTheLevelsSum) {
  // 500 / 1000 of the group's maximum of 7 x 20 is 70. The template's 77 is seven too high, so
  // each rating loses one.
  player->physicalLevel = 500;  // target 70
  player->FillRatingsFromTemplate();
  EXPECT_EQ(Physical(), (QList<quint16>{11, 11, 10, 9, 11, 9, 9}));
}

TEST_F(TemplateRatings, APresetRatingStaysAndCounts) {
  // Of the ten points, one round takes six from the filled ratings and the second ends after
  // acceleration, agility, balance and fighting.
  player->speed = 15;
  player->physicalLevel = 500;  // the filled six sum 65: with speed 80, ten too many
  player->FillRatingsFromTemplate();
  EXPECT_EQ(Physical(), (QList<quint16>{10, 10, 9, 8, 15, 9, 9}));
}

TEST_F(TemplateRatings, RaisingStopsAtTwentyAndLoweringAtOne) {
  player->physicalLevel = 1000;  // target 140
  player->FillRatingsFromTemplate();
  EXPECT_EQ(Physical(), (QList<quint16>{20, 20, 20, 20, 20, 20, 20}));

  CPlayer* heavy = world.AddPlayer(-1, -1);
  heavy->archetype = 0;
  // These three alone sum to 60, so the lowering has to end with the filled four at 1, although
  // the target is never reached.
  heavy->acceleration = heavy->agility = heavy->balance = 20;  // preset: the sum stays above 21
  heavy->physicalLevel = 150;                                  // target 21
  heavy->FillRatingsFromTemplate();
  EXPECT_EQ((QList<quint16>{heavy->fighting, heavy->speed, heavy->stamina, heavy->strength}),
            (QList<quint16>{1, 1, 1, 1}));
  EXPECT_EQ(heavy->acceleration, 20);
}

TEST_F(TemplateRatings, PersonalityFillsOnlyUnsetValues) {
  // An aging of 1 counts as unset and gives way to the template's 14, while a bigGames of 1 is
  // kept.
  player->aging = 1;
  player->bigGames = 1;
  player->FillRatingsFromTemplate();
  EXPECT_EQ(player->aging, 14);
  EXPECT_EQ(player->bigGames, 1);
  EXPECT_EQ(Physical(), (QList<quint16>{12, 12, 11, 10, 12, 10, 10}));  // level 0: the template as it is
}

TEST_F(TemplateRatings, AGoaliesBraveryAndTemperamentAreFilledButNotBalanced) {
  player->position = kPositionGoalie;
  // Two rounds take each of the seven from 10 to 8, and 7 x 8 = 56.
  player->mentalLevel = 400;  // target 56 over the goalie seven, each 10: 14 too many
  player->FillRatingsFromTemplate();
  EXPECT_EQ(player->bravery, 10);
  EXPECT_EQ(player->temperament, 10);
  EXPECT_EQ(player->aggression + player->professionalism + player->determination + player->leadership +
                player->teamplayer + player->mentalToughness + player->goalieStamina,
            56);
}

TEST_F(TemplateRatings, NothingWithoutATemplate) {
  player->archetype = kNoIndex;
  player->FillRatingsFromTemplate();
  EXPECT_EQ(Physical(), (QList<quint16>{0, 0, 0, 0, 0, 0, 0}));
  // Aging would have become 14 had either call found a template.
  player->archetype = 5;  // beyond the list
  player->FillRatingsFromTemplate();
  EXPECT_EQ(player->aging, 0);
}

}  // namespace
