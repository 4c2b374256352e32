/*
 * Scripts a scout's visits to one player and checks the numbers they leave in the report: the
 * errors, the ability and potential estimates, the visit level and the accuracy flag. A visit
 * shrinks the player's scouting error, applies what is left to his true values as a percentage and
 * adds a term from the league's ranking values. The random draws are scripted just before each
 * visit, so the expected values can be worked out by hand. The lighter UpdateEstimates path is
 * checked on a report that had no visit, to show which fields it leaves alone.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A team in a league with level values (10, 20, 30, 40, 50) and a 25-year-old centre of
// ability 6.0 and potential 8.0 playing nowhere.
struct ScoutingWorld {
  // Declaration order matters here: the league, team, player and scout are built from the world,
  // so it has to come first.
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Scouting League"));
  CTeam* team = world.AddTeam(league->id);
  CPlayer* player = world.AddPlayer(-1);
  CPersonal* scout = world.AddStaff();
  CScoutingReport report;
  ScoutingWorld() {
    const quint16 levels[5] = {10, 20, 30, 40, 50};
    for (int i = 0; i < 5; ++i) league->rankingValues[i] = levels[i];
    player->position = kPositionCentre;
    player->ability = 6.0;
    player->potential = 8.0;
    // With 18 the developing years end at 18 + 15 = 33, so at 25 his potential is still estimated
    // apart from his ability.
    player->aging = 18;
    player->SetBirthDate(WorldDate().year() - 25, 1, 1);
    scout->scoutAbilities = 18;
    scout->scoutPotential = 18;
  }
  // 0.4 x (0.075 x 10 + 0.2 x 20 + 0.375 x 30 + 0.35 x 40) / 25 for a skater.
  static double SkaterTerm() { return 0.4 * (0.75 + 4.0 + 11.25 + 14.0) / 25.0; }
  // Both skill draws give k = 10 (0.5 x 18 + 1).
  void Visit(bool fromPlayerError) {
    // Compose takes one draw for ability and one for potential, and the script must be set again
    // before every call.
    const double halves[2] = {0.5, 0.5};
    RandScriptUnits(halves, 2);
    report.Compose(player, team, scout, fromPlayerError, true);
  }
};

TEST(ScoutingEstimates, AVisitShrinksTheErrorAndBoundsTheAbilityByHalfAStar) {
  ScoutingWorld s;
  s.player->scoutingError = 20;
  s.Visit(true);
  EXPECT_DOUBLE_EQ(s.report.error, 18.0);  // +20 shrunk by 10 %
  EXPECT_DOUBLE_EQ(s.report.secondError, 18.0);
  EXPECT_DOUBLE_EQ(s.report.abilityEstimate, 6.5 + ScoutingWorld::SkaterTerm());  // 7.08 held at 6.5
  EXPECT_DOUBLE_EQ(s.report.potentialEstimate, 8.0 * 1.18 + ScoutingWorld::SkaterTerm());
  EXPECT_EQ(s.report.teamId, s.team->id);
  EXPECT_EQ(s.report.scoutId, s.scout->id);

  // A fresh report makes the next case a first visit again instead of a second one.
  s.report = CScoutingReport();
  s.player->scoutingError = -20;
  s.Visit(true);
  EXPECT_DOUBLE_EQ(s.report.error, -18.0);

  // An error of 40 shrinks to 36, which would give 6.0 x 1.36 = 8.16, and the bound still stops at
  // 6.5.
  s.report = CScoutingReport();
  s.player->scoutingError = 40;
  s.Visit(true);
  EXPECT_DOUBLE_EQ(s.report.abilityEstimate, 6.5 + ScoutingWorld::SkaterTerm());
}

TEST(ScoutingEstimates, SixVisitsCountLevelsToFourAndBecomeAccurateFromTheThird) {
  ScoutingWorld s;
  s.player->scoutingError = 10;
  const quint16 levels[6] = {1, 2, 3, 4, 4, 4};
  const bool accurate[6] = {false, false, true, true, true, true};
  for (int visit = 0; visit < 6; ++visit) {
    // Only the first visit starts from the player's own error; later ones go on from the error the
    // report has stored.
    s.Visit(visit == 0);
    EXPECT_EQ(s.report.state, levels[visit]) << visit;
    EXPECT_EQ(s.report.accurate, accurate[visit]) << visit;
  }
  // Five cuts of 10 % leave 5.905 and six leave 5.314, so a visit that did not shrink the error
  // would break this bound.
  EXPECT_LT(s.report.error, 10.0 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 + 1e-9);  // shrinks on every visit
}

TEST(ScoutingEstimates, PotentialIsHeldToAbilityWhenLowerOrPastDeveloping) {
  ScoutingWorld s;
  s.player->scoutingError = 0;
  // This is below his ability of 6.0, so the potential estimate is lifted to the ability estimate.
  s.player->potential = 5.0;
  s.Visit(true);
  EXPECT_DOUBLE_EQ(s.report.potentialEstimate, s.report.abilityEstimate);

  s.report = CScoutingReport();
  s.player->potential = 9.0;
  s.player->SetBirthDate(WorldDate().year() - 34, 1, 1);  // aging 18 + 15 = 33 reached
  s.Visit(true);
  EXPECT_DOUBLE_EQ(s.report.potentialEstimate, 6.0 + ScoutingWorld::SkaterTerm());
}

TEST(ScoutingEstimates, AGoalieSeesOnlyTheFirstAndFifthLevels) {
  ScoutingWorld s;
  s.player->position = kPositionGoalie;
  s.player->scoutingError = 0;
  s.Visit(true);
  // The weights 0.2 and 0.8 give 42, so the term is 0.672; the three middle levels have no part in
  // it.
  EXPECT_DOUBLE_EQ(s.report.abilityEstimate, 6.0 + 0.4 * (0.2 * 10 + 0.8 * 50) / 25.0);
}

TEST(ScoutingEstimates, WithoutAScoutOnlyTheReportOwnersAreSet) {
  ScoutingWorld s;
  // The null scout ends the work early, so no level is counted and no visit date is set.
  s.report.Compose(s.player, s.team, nullptr, true, true);
  EXPECT_EQ(s.report.teamId, s.team->id);
  EXPECT_EQ(s.report.playerId, s.player->id);
  EXPECT_EQ(s.report.state, 0);
  EXPECT_FALSE(s.report.date.isValid());
}

TEST(ScoutingEstimates, TheLightUpdateHalvesTheAbilityErrorAndSetsAccuracyByCoverage) {
  ScoutingWorld s;
  s.player->scoutingError = 40;
  // The two numbers are the percentages by which the ability and the potential error shrink.
  s.report.UpdateEstimates(s.player, s.team, 30.0, 50.0);
  EXPECT_TRUE(s.report.accurate);
  // g = 20 shrunk by 30 % = 14; u = 40 shrunk by 50 % = 20; no half-star bound.
  EXPECT_DOUBLE_EQ(s.report.abilityEstimate, 6.0 + 6.0 * 14.0 / 100.0 + ScoutingWorld::SkaterTerm());
  EXPECT_DOUBLE_EQ(s.report.potentialEstimate, 8.0 + 8.0 * 20.0 / 100.0 + ScoutingWorld::SkaterTerm());
  EXPECT_EQ(s.report.state, 0);  // the level and the stored errors stay
  EXPECT_DOUBLE_EQ(s.report.error, 0.0);

  // The flag is worked out anew on each update, so an earlier true falls back to false.
  s.report.UpdateEstimates(s.player, s.team, 20.0, 20.0);
  EXPECT_FALSE(s.report.accurate);
  s.player->team = s.team->id;  // the observing team plays in his league
  s.report.UpdateEstimates(s.player, s.team, 20.0, 20.0);
  EXPECT_TRUE(s.report.accurate);
}

}  // namespace
