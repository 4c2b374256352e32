#include "world/gm/passreach.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "support/august_signings.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

SigningSheetEntry Entry(int position, double ability, bool gone = false) {
  SigningSheetEntry entry;
  entry.bestPosition = static_cast<qint8>(position);
  entry.goalie = position == kPositionGoalie;
  entry.ability = ability;
  entry.gone = gone;
  return entry;
}

TEST(PassReach, ReachesThePlayersAnOpenRowOrTheWeakestLetThePassesPrice) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  CTeam& team = *w.leagues.southA;
  const CLeague& league = *w.leagues.south;
  CLeagueRules* rules = w.southRules;
  rules->leagueRights = false;
  // A centre of the club opens a row at his position; the wings have none.
  CPlayer* centre = nullptr;
  for (CPlayer* member : team.franchiseRoster)
    if (!centre && member && member->team == team.id && member->position == kPositionCentre) centre = member;
  ASSERT_TRUE(centre);
  centre->positionRatings = QVector<quint16>(12, 0);
  centre->positionRatings[2 * kPositionCentre] = 18;
  const int open = centre->GetBestPosition();
  ASSERT_EQ(open, kPositionCentre);
  const int noRow = open == kPositionLeftWing ? kPositionRightWing : kPositionLeftWing;
  team.signingNeeds = {kPositionLeftDefence, 2, open, 0};
  double weakest[kPositionGroups];
  WeakestOfPositionGroups(team, weakest);
  ASSERT_LT(weakest[PositionGroup(open)], 99.0);
  // With no scouting error the club's estimate is the ability plus the league's level term.
  const CPlayer& someone = *w.leagues.players.first();
  const double term = SheetAbilityEstimate(Entry(open, 0.0), team, league, someone);
  const double atWeakest = weakest[PositionGroup(open)] - term;
  const CPlayer* own = team.franchiseRoster.first();
  ASSERT_EQ(own->franchiseTeamId, team.id);
  const CPlayer* other = w.leagues.northA->franchiseRoster.first();

  struct Case {
    const char* what;
    SigningSheetEntry entry;
    const CPlayer* player;  // null: id not known
    bool reached;
  };
  const Case cases[] = {
      {"strong row", Entry(kPositionLeftDefence, 1.0), other, true},
      {"strong row, other defence side", Entry(kPositionRightDefence, 1.0), other, true},
      {"open row, rated above the weakest", Entry(open, atWeakest + 1.0), other, true},
      {"open row, rated below the weakest", Entry(open, atWeakest - 1.0), other, false},
      {"no row", Entry(noRow, 9.0), other, false},
      {"goalie, no row", Entry(kPositionGoalie, 9.0), other, false},
      {"out of the game", Entry(kPositionLeftDefence, 9.0, true), other, false},
      {"the club's own franchise player", Entry(noRow, 1.0), own, true},
      {"id not known", Entry(noRow, 1.0), nullptr, true},
  };
  {
    const NextPassOnlyFill passOnly(team);
    const PassReach reach(team, league);
    ASSERT_TRUE(reach.On());
    for (const Case& c : cases)
      EXPECT_EQ(reach.Reaches(c.entry, c.player ? c.player->id : -1, c.player ? *c.player : someone), c.reached)
          << c.what;
  }

  // Off: outside the scope, for another club, a human club, a league with rights, the seam off.
  const auto reachOn = [&](const CTeam& club) { return PassReach(club, league).On(); };
  EXPECT_FALSE(reachOn(team));
  {
    const NextPassOnlyFill passOnly(*w.leagues.southB);
    EXPECT_FALSE(reachOn(team));
  }
  const NextPassOnlyFill passOnly(team);
  team.humanControlled = true;
  EXPECT_FALSE(reachOn(team));
  team.humanControlled = false;
  rules->leagueRights = true;
  EXPECT_FALSE(reachOn(team));
  rules->leagueRights = false;
  SetPassReach(false);
  EXPECT_FALSE(reachOn(team));
  SetPassReach(true);
  EXPECT_TRUE(reachOn(team));
}

// The shipped world's end-of-August signings with and without the players the passes cannot
// reach: the same signings, the same next draw, fewer players scored.
TEST(PassReach, LeavingOffWhomThePassesCannotReachSignsTheSame) {
  const auto run = [](bool reach, int* scored, int* misses) {
    FixtureWorld world;
    const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
    EXPECT_TRUE(shipped.built) << qPrintable(shipped.error);
    // Its leagues before their first game, whose clubs drop their candidates after the pass.
    for (CLeague* league : PlayableLeaguesByQuality()) league->seasonPhase = kPhasePreseason;
    return SignShippedWorld(
        true, [&] { SetPassReach(reach); },
        [&] {
          *misses = PassReachMisses();
          SetPassReach(true);
        },
        scored);
  };
  int reachScored = 0;
  int fullScored = 0;
  int misses = -1;
  int unchecked = 0;
  const QStringList reached = run(true, &reachScored, &misses);
  const QStringList full = run(false, &fullScored, &unchecked);
  EXPECT_EQ(misses, 0);
  EXPECT_LT(reachScored, fullScored);
  ASSERT_EQ(reached.size(), full.size());
  for (int i = 0; i < reached.size(); ++i) EXPECT_EQ(reached.at(i), full.at(i));
}

// The same with and without passing by, in the last pass, the candidates the rooms leave below
// every ask: the same signings and next draw, and some are passed by.
TEST(PassReach, PassingByWhomTheRoomsLeaveBelowEveryAskSignsTheSame) {
  const auto run = [](bool shortcut, int* skips) {
    FixtureWorld world;
    const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
    EXPECT_TRUE(shipped.built) << qPrintable(shipped.error);
    for (CLeague* league : PlayableLeaguesByQuality()) league->seasonPhase = kPhasePreseason;
    int scored = 0;
    return SignShippedWorld(
        true, [&] { SetRoomShortcut(shortcut); },
        [&] {
          *skips = RoomShortcutSkips();
          SetRoomShortcut(true);
        },
        &scored);
  };
  int skips = 0;
  int none = 0;
  const QStringList passedBy = run(true, &skips);
  const QStringList read = run(false, &none);
  EXPECT_GT(skips, 0);
  EXPECT_EQ(none, 0);
  ASSERT_EQ(passedBy.size(), read.size());
  for (int i = 0; i < passedBy.size(); ++i) EXPECT_EQ(passedBy.at(i), read.at(i));
}

}  // namespace
