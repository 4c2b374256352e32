/*
 * Checks two queries of CLeague, whether a league counts as a source of juniors and which rating
 * limit it sets for rosters, by changing fields of one league and asking again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"

TEST(LeagueSources, JuniorAndCollegeLeaguesAreJuniorSources) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // Any kind other than professional counts as a source here, including 7.
  const struct {
    qint32 kind;
    bool source;
  } cases[] = {{kProfessionalLeague, false}, {0, true}, {1, true}, {2, true}, {3, true}, {7, true}};
  for (const auto& c : cases) {
    league->juniorType = c.kind;
    EXPECT_EQ(league->IsJuniorSource(), c.source) << c.kind;
  }
}

TEST(LeagueSources, RosterRatingLimitIsTheMeanSkaterAverageLevel) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  EXPECT_GT(league->GetRosterRatingLimit(), 1000) << "a table not computed limits nobody";
  // Mental, physical, offense and defense Average levels; the goalie group and the other levels
  // do not count.
  const struct {
    quint16 mental, physical, offense, defense;
    int limit;
  } cases[] = {{400, 500, 600, 700, 550}, {401, 400, 400, 400, 400}, {0, 0, 0, 3, 0}, {1000, 1000, 1000, 1000, 1000}};
  for (const auto& c : cases) {
    // The 900s would pull the mean away if a wrong slot were read. The mean drops its fraction:
    // 1601 / 4 gives 400, and 3 / 4 gives 0.
    std::fill(std::begin(league->ratingLevels), std::end(league->ratingLevels), quint16(900));
    league->ratingLevels[1] = c.mental;
    league->ratingLevels[5] = c.physical;
    league->ratingLevels[9] = c.offense;
    league->ratingLevels[13] = c.defense;
    EXPECT_EQ(league->GetRosterRatingLimit(), c.limit) << c.mental << " " << c.defense;
  }
}
