/*
 * Checks how a sparsely filled player is completed into a playable one: positions, age, levels and
 * potentials. Each test builds its player through the fixture, sets only the fields that steer the
 * case, then runs CompletePlayer or GenerateByQuality and reads the results back from the same
 * object. Where values come from random draws, the tests seed the generator and assert ranges over
 * many players instead of exact numbers. The league passed in supplies the age and level rules, so
 * the expected bounds change with it.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "world/leagues/league.h"
#include "world/lookups/worldlookups.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"

namespace {

// The list follows the position index, so an expected list reads by slot: left wing, centre and
// right wing are slots 3, 4 and 5.
QList<quint16> PositionRatings(const CPlayer& p) {
  QList<quint16> ratings;
  for (int i = 0; i < kPositionCount; ++i) ratings << p.GetPositionRating(i);
  return ratings;
}

class PlayerCompletion : public ::testing::Test {
 protected:
  // A Canadian of the position born 1 January of the year that makes him `age` by birth year.
  CPlayer* Prospect(int position, int age, const char* templateName = "TecTwo Centre") {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->SetPrimaryPosition(position);
    p->handedness = kHandLeft;
    p->nationality = static_cast<quint16>(w.geography.nations.canada->index);
    p->birthCity = w.geography.cities.toronto->id;
    // With a birthday on 1 January, the age by birth year is also the true age on any day of 2014:
    // 17 gives 1 January 1997.
    p->SetBirthDate(2014 - age, 1, 1);
    p->archetype = FindTemplateIndexByName(QString::fromLatin1(templateName));
    return p;
  }

  FixtureWorld world;
  // Built from world, so it must stay declared after it: members are initialised in declaration
  // order.
  PlayerGenWorld w = BuildPlayerGenWorld(world);
};

TEST_F(PlayerCompletion, PositionsAreCompletedAroundTheBestOne) {
  CPlayer* centre = world.AddPlayer(-1, -1);
  centre->SetPositionRating(kPositionCentre, 15);
  centre->CompletePlayer(nullptr, false, false, false);
  // The best rating of 15 is lifted to 20 and the unset skater slots are filled relative to it: 10
  // on both wings, 8 on defence.
  EXPECT_EQ(PositionRatings(*centre), (QList<quint16>{0, 8, 8, 10, 20, 10}));

  CPlayer* wing = world.AddPlayer(-1, -1);
  wing->SetPositionRating(kPositionLeftWing, 20);
  wing->SetPositionRating(kPositionRightWing, 17);
  wing->CompletePlayer(nullptr, false, false, false);
  // The 17 given for the right wing survives; only unset slots are filled. The defence slots now
  // differ, 8 and 5, because the best position is on one side.
  EXPECT_EQ(PositionRatings(*wing), (QList<quint16>{0, 8, 5, 20, 10, 17}));
  // Without a league only the traits: no levels.
  EXPECT_EQ(wing->offensiveLevel, 0);
  EXPECT_NE(wing->handedness, kHandNotSet);
}

TEST_F(PlayerCompletion, AgesOutsideTheRulesAreDrawnAnew) {
  RandSeedValue(21);
  CPlayer* fifteen = Prospect(kPositionCentre, 15);
  const QDate born = fifteen->GetBirthDate();
  fifteen->CompletePlayer(w.majorJunior, true, false, true);
  EXPECT_EQ(fifteen->GetBirthDate(), born);  // one below the minimum age still fits

  for (int i = 0; i < 200; ++i) {
    // Alternates an age below the league's range with one above it, so both ends trigger the new
    // draw.
    CPlayer* p = Prospect(kPositionCentre, i % 2 ? 14 : 21);
    p->CompletePlayer(w.majorJunior, true, false, true);
    ASSERT_GE(p->GetAge(), 15);  // drawn 16..19, the birthday may still lie ahead
    ASSERT_LE(p->GetAge(), 20);
    ASSERT_GE(2014 - p->GetBirthYear(), 16);
    ASSERT_LE(2014 - p->GetBirthYear(), 20);
  }
  for (int i = 0; i < 200; ++i) {
    CPlayer* p = Prospect(kPositionCentre, 114);  // beyond any limit
    p->CompletePlayer(w.pro, true, false, true);
    ASSERT_GE(2014 - p->GetBirthYear(), 20);
    ASSERT_LE(2014 - p->GetBirthYear(), 35);
  }
}

TEST_F(PlayerCompletion, FixedLevelsAndTheProfessionalYouthCut) {
  RandSeedValue(23);
  for (int i = 0; i < 100; ++i) {
    CPlayer* junior = Prospect(kPositionCentre, 17);
    junior->CompletePlayer(w.majorJunior, true, false, true);
    // Only the sum is fixed; how the 900 splits between offence and defence may vary from player
    // to player.
    ASSERT_EQ(junior->offensiveLevel + junior->defensiveLevel, 900);
    ASSERT_EQ(junior->mentalLevel, 450);

    CPlayer* eighteen = Prospect(kPositionCentre, 18);
    eighteen->CompletePlayer(w.pro, true, false, true);
    const int total = eighteen->offensiveLevel + eighteen->defensiveLevel;
    // The cut of 60 to 93 applies to both levels, so the total lies between 714 and 780. At 21,
    // below, nothing is cut.
    ASSERT_GE(total, 900 - 2 * 93);
    ASSERT_LE(total, 900 - 2 * 60);

    CPlayer* older = Prospect(kPositionCentre, 21);
    older->CompletePlayer(w.pro, true, false, true);
    ASSERT_EQ(older->offensiveLevel + older->defensiveLevel, 900);
  }
}

TEST_F(PlayerCompletion, AreaLevelsAndAGenericLeaguesCap) {
  RandSeedValue(25);
  CLeague* local = world.AddLeague(QStringLiteral("Local League"));
  local->juniorType = kJuniorALeague;
  local->rulesIndex = w.juniorA->rulesIndex;
  local->isOtherLeague = true;
  local->extraValue4 = 400;  // its highest placement rating: levels up to 440
  for (int i = 0; i < 100; ++i) {
    CPlayer* skater = Prospect(kPositionRightWing, 17);
    // The second argument is false here, unlike in the fixed-total test, so the levels vary and
    // only the cap of 400 plus 10 % can be asserted.
    skater->CompletePlayer(local, false, false, true);
    ASSERT_LE(skater->offensiveLevel, 440);
    ASSERT_LE(skater->defensiveLevel, 440);
    CPlayer* goalie = Prospect(kPositionGoalie, 17, "ButNon Goaltender");
    goalie->CompletePlayer(local, false, false, true);
    ASSERT_LE(goalie->goalieLevel, 440);
  }

  // The change stays within this test, since GoogleTest builds a new fixture for each one. The
  // level then ends at its floor of 1, not at zero or below.
  w.majorJunior->rankingValues[4] = 800;  // above any drawn goalie total
  CPlayer* goalie = Prospect(kPositionGoalie, 17, "ButNon Goaltender");
  goalie->CompletePlayer(w.majorJunior, false, false, true);
  EXPECT_EQ(goalie->goalieLevel, 1);
}

TEST_F(PlayerCompletion, PotentialsWithinTheNationsCap) {
  CPlayer* p = Prospect(kPositionCentre, 17);
  p->nationality = static_cast<quint16>(w.geography.nations.finland->index);  // quality tier 6: cap 480
  p->offensiveLevel = 300;
  p->defensiveLevel = 520;
  p->physicalLevel = 300;
  p->mentalLevel = 300;
  p->offensivePotential = 900;
  p->CompletePlayer(w.majorJunior, false, false, true);
  // The cap cuts a potential set beforehand too: 900 becomes 480, still above his level of 300.
  // For defence the level of 520 exceeds the cap, and a potential does not fall below the level
  // already reached.
  EXPECT_EQ(p->offensivePotential, 480);
  EXPECT_EQ(p->defensivePotential, 520);  // drawn above the cap, held at his level
}

TEST_F(PlayerCompletion, PlayersByQuality) {
  RandSeedValue(27);
  for (int i = 0; i < 200; ++i) {
    CPlayer* low = Prospect(kPositionGoalie, 25);
    low->GenerateByQuality(-1, 0, kPositionGoalie);
    ASSERT_GE(low->goaliePotential, 68);
    ASSERT_LE(low->goaliePotential, 81);
    CPlayer* high = Prospect(kPositionGoalie, 25);
    high->GenerateByQuality(-1, 15, kPositionGoalie);
    ASSERT_GE(high->goaliePotential, 682);
    ASSERT_LE(high->goaliePotential, 817);
    ASSERT_GE(high->mentalLevel, 90);  // no skater potentials to draw from
    ASSERT_LE(high->mentalLevel, 130);
    ASSERT_EQ(high->offensivePotential + high->defensivePotential, 0);
    ASSERT_EQ(high->GetPositionRating(kPositionGoalie), 20);
    ASSERT_GE(high->reflexes, 1);
  }

  // An age beyond 50 counts as 23: the same draws give the same player.
  CPlayer* old = Prospect(kPositionCentre, 55);
  CPlayer* prime = Prospect(kPositionCentre, 23);
  // 1959 plus 32 is 1991, the birth year of a 23-year-old, with the same day and month.
  prime->SetBirthDate(old->GetBirthDate().addYears(32));
  RandSeedValue(29);
  old->GenerateByQuality(0, 6, -1);
  // Seeding again right before the second call replays the same draws; anything drawing in between
  // would break the comparison.
  RandSeedValue(29);
  prime->GenerateByQuality(0, 6, -1);
  EXPECT_EQ(old->position, prime->position);
  EXPECT_EQ((QList<int>{old->offensiveLevel, old->defensiveLevel, old->physicalLevel, old->mentalLevel}),
            (QList<int>{prime->offensiveLevel, prime->defensiveLevel, prime->physicalLevel, prime->mentalLevel}));
}

}  // namespace
