#include <gtest/gtest.h>

#include <optional>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/teams/team.h"

namespace {

QList<int> PlacesOf(const QList<CTeam*>& teams) {
  QList<int> out;
  for (const CTeam* team : teams) out << team->seasonLine.Counter(kStatPlace);
  return out;
}

// Two divisions of three (teams 0-2 and 3-5, points falling with the id) and four qualifiers by
// division: the best two of each division qualify, so the fifth-best team (4) does and the third
// (2) does not. The last table placed is the league's, its division leaders first, as before.
// Another league's team and an inactive team of the league keep their places.
TEST(QualifyingPosition, ByDivisionTakesEachDivisionsBestAndLeavesTheLeaguesPlaces) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Division League"), {{{3, 3}}, true, true});
  CTournament& t = *w.playoffs;
  t.calcPartMode = 2;
  t.teamsPerRound[TournamentRoundIndex(t.startRound)] = 4;
  const QList<CTeam*>& teams = w.shaped.teams;
  CTeam* inactive = world.AddTeam(w.shaped.league->id, 0, 0);
  inactive->active = false;
  inactive->seasonLine.Counter(kStatPlace) = 9;
  CTeam* other = world.AddTeam(-1, 0, 0);
  other->seasonLine.Counter(kStatPoints) = 500;
  other->seasonLine.Counter(kStatPlace) = 7;

  // The same from the league-teams table as from the walk of the team list.
  for (const bool scoped : {false, true}) {
    std::optional<LeagueTeamsScope> scope;
    if (scoped) scope.emplace();
    for (CTeam* team : teams) team->seasonLine.Counter(kStatPlace) = 0;
    QList<bool> qualifies;
    for (const CTeam* team : teams) qualifies << t.IsTeamInQualifyingPosition(team);
    EXPECT_EQ(qualifies, (QList<bool>{true, true, false, true, true, false})) << scoped;
    EXPECT_EQ(PlacesOf(teams), (QList<int>{1, 3, 4, 2, 5, 6})) << scoped;
    EXPECT_EQ(inactive->seasonLine.Counter(kStatPlace), 9);
    EXPECT_EQ(other->seasonLine.Counter(kStatPlace), 7);
  }
}

}  // namespace
