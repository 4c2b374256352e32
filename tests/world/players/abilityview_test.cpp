/*
 * Checks that AbilityView gives the same numbers as CPlayer's own GetEstimatedAbility and
 * GetEstimatedPotential for the same viewer. One helper runs a fixed table of players past a
 * viewer, and the first test calls it with no viewer, a computer club, a club without a league and
 * a human club. The second test hangs a scouting report on a player and checks that the view reads
 * it only while the club is human controlled.
 */
#include "world/players/abilityview.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The view's answers are the player's own estimates to the last bit, for every kind of viewer.
void ExpectSameAsPlayer(const CTeam* viewer, const char* what) {
  // Built after the caller has set the viewer's levels, then shared by all twelve rows, so
  // anything wrongly carried from one player to the next shows as a mismatch.
  const AbilityView view(viewer);
  const struct {
    int position;
    double ability;
    qint32 error;
    double potential = 8.0;
    int age = 25;
  } players[] = {
      {kPositionCentre, 6.0, 0},
      {kPositionCentre, 6.0, 7},
      {kPositionLeftWing, 7.3, -13},
      {kPositionLeftDefence, 5.1, 40},
      {kPositionRightDefence, 8.9, -40},
      {kPositionGoalie, 6.7, 11},
      {kPositionGoalie, 9.4, -3},
      {kPositionRightWing, 0.0, 25},
      {kPositionRightWing, 3.33, 1},
      // The potential below the ability, and past developing (aging 18 + 15).
      {kPositionCentre, 7.0, 20, 6.0},
      {kPositionGoalie, 5.0, -30, 9.5, 33},
      {kPositionLeftWing, 5.0, 10, 9.0, 34},
  };
  for (const auto& p : players) {
    CPlayer player;
    player.position = static_cast<quint16>(p.position);
    player.ability = p.ability;
    player.scoutingError = p.error;
    player.potential = p.potential;
    player.aging = 18;
    // Born on 1 January, he has had his birthday on any world date, so his age is exactly p.age.
    player.SetBirthDate(WorldDate().year() - p.age, 1, 1);
    EXPECT_EQ(view.Of(player), player.GetEstimatedAbility(viewer))
        << what << ": position " << p.position << ", ability " << p.ability << ", error " << p.error;
    EXPECT_EQ(view.PotentialOf(player), player.GetEstimatedPotential(viewer))
        << what << ": position " << p.position << ", potential " << p.potential << ", age " << p.age;
  }
}

}  // namespace

TEST(AbilityView, AnswersAsThePlayersEstimateForEveryViewer) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("View League"));
  const quint16 levels[5] = {13, 27, 31, 44, 58};
  for (int i = 0; i < 5; ++i) league->rankingValues[i] = levels[i];
  CTeam* club = world.AddTeam(league->id);
  CTeam* human = world.AddTeam(league->id);
  human->humanControlled = true;
  CTeam* unleagued = world.AddTeam(-1);
  // Differs from each ability scouting level used below, so a view that mixes up the two levels
  // can be caught.
  club->potentialScoutingLevel = 9;

  ExpectSameAsPlayer(nullptr, "no viewer");
  for (const quint16 level : {0, 17, 40}) {
    club->scoutingLevel = level;
    unleagued->scoutingLevel = level;
    ExpectSameAsPlayer(club, "computer club");
    ExpectSameAsPlayer(unleagued, "club without a league");
  }
  ExpectSameAsPlayer(human, "human club without reports");
}

TEST(AbilityView, AHumanClubsViewReadsItsScoutingReport) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("View League"));
  CTeam* human = world.AddTeam(league->id);
  human->humanControlled = true;
  CPlayer* player = world.AddPlayer(-1);
  player->ability = 6.0;
  auto* report = new CScoutingReport();
  report->teamId = human->id;
  // Both estimates are far from the ability of 6.0 and exact in binary, so plain equality works.
  report->abilityEstimate = 8.25;
  report->potentialEstimate = 9.75;
  player->scoutingReports.append(report);

  EXPECT_EQ(AbilityView(human).Of(*player), 8.25);
  EXPECT_EQ(AbilityView(human).PotentialOf(*player), 9.75);
  human->humanControlled = false;  // a computer club's view reads no report
  EXPECT_EQ(AbilityView(human).Of(*player), player->GetEstimatedAbility(human));
  // Without this, the check above would also pass if both sides still read the report.
  EXPECT_NE(AbilityView(human).Of(*player), 8.25);
}
