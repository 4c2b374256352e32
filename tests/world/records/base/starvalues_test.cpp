/*
 * Checks how a rating becomes a number of stars and how the star text gains a letter for how well
 * the viewing team has scouted the player. The letter comes from the state of the viewer's own
 * report in the player's list.
 */
#include "world/records/base/starvalues.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/teams/team.h"

TEST(StarValues, HalfTheRatingInHalfStars) {
  // The fraction is dropped before halving: 6.9 counts as 6 and gives 3.0, 7.9 as 7 and gives 3.5.
  const struct {
    double rating, stars;
  } cases[] = {{7.0, 3.5}, {6.9, 3.0}, {7.9, 3.5}, {8.0, 4.0}, {1.0, 0.5}, {11.0, 5.5}, {0.0, 0.0}};
  for (const auto& c : cases) EXPECT_EQ(ConvertRatingToStars(c.rating), c.stars) << c.rating;

  const struct { quint16 value, clamped; } clamps[] = {{0, 0}, {20, 20}, {21, 21}, {22, 21}, {65535, 21}};
  for (const auto& c : clamps) EXPECT_EQ(ClampRatingValue(c.value), c.clamped) << c.value;
}

TEST(StarValues, StarCodeCarriesTheViewersScoutingLetter) {
  FixtureWorld world;
  CTeam* viewer = world.AddTeam(0);
  CTeam* other = world.AddTeam(0);
  CPlayer* player = world.AddPlayer(other->id);
  EXPECT_EQ(ConvertRatingToStarCode(player, nullptr, 7.0), QStringLiteral("3.5"));
  EXPECT_EQ(ConvertRatingToStarCode(player, nullptr, 8.0), QStringLiteral("4"));
  // A viewer without a report gets "e", and so does a null player; without a viewer there is no
  // letter.
  EXPECT_EQ(ConvertRatingToStarCode(player, viewer, 7.0), QStringLiteral("3.5e"));
  EXPECT_EQ(ConvertRatingToStarCode(nullptr, viewer, 8.0), QStringLiteral("4e"));

  // Another team's report does not count; the viewer's own report sets the letter.
  auto* foreign = new CScoutingReport();
  foreign->teamId = other->id;
  foreign->state = 4;
  player->scoutingReports.append(foreign);
  auto* own = new CScoutingReport();
  own->teamId = viewer->id;
  // Appended after the foreign report, so the lookup has to match on teamId and not take the first
  // entry.
  player->scoutingReports.append(own);
  EXPECT_EQ(viewer->FindScoutingReport(player), own);
  const struct {
    quint16 level;
    const char* code;
  } cases[] = {{0, "4d"}, {1, "4d"}, {2, "4c"}, {3, "4b"}, {4, "4a"}, {5, "4"}};
  for (const auto& c : cases) {
    own->state = c.level;
    EXPECT_EQ(ConvertRatingToStarCode(player, viewer, 8.0), QLatin1String(c.code)) << c.level;
  }
  EXPECT_EQ(other->FindScoutingReport(player), foreign);
  EXPECT_EQ(viewer->FindScoutingReport(nullptr), nullptr);
}
