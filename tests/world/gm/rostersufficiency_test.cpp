/*
 * Checks when a team has enough players for three purposes: icing a game, having a playable roster
 * and meeting its league's target roster, and checks the need mark it gives each position group.
 * The roster tests build a team that just passes or just fails, then change one field at a time on
 * the same players, so each expectation depends on the state left by the one before. The marks
 * test refills one team's groups and recomputes.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// The team whose roster lists the player and the team he plays for are separate arguments, so a
// test can put a man on a parent's list while he plays for the club below.
CPlayer* AddDressed(FixtureWorld& world, CTeam* roster, int playsFor, int position) {
  CPlayer* p = world.AddPlayer(playsFor, roster->id);
  p->position = position;
  p->dressed = true;
  roster->franchiseRoster << p;
  return p;
}

TEST(RosterSufficiency, MinimumPlayersToIceAGame) {
  FixtureWorld world;
  CTeam* parent = world.AddTeam(-1);
  CTeam* team = world.AddTeam(-1);
  team->parentTeams[2] = parent->id;
  for (int i = 0; i < 2; ++i) AddDressed(world, team, team->id, kPositionGoalie);
  // Gives right, left, right: three defencemen, one short of the four with which the check below
  // passes.
  for (int i = 0; i < 3; ++i) AddDressed(world, team, team->id, i % 2 ? kPositionLeftDefence : kPositionRightDefence);
  // Three forwards at each position, which relies on the three forward constants being
  // consecutive.
  for (int i = 0; i < 9; ++i) AddDressed(world, team, team->id, kPositionLeftWing + i % 3);
  EXPECT_FALSE(team->HasMinimumPlayers()) << "three defencemen";

  CPlayer* loaned = AddDressed(world, parent, team->id, kPositionRightDefence);
  loaned->rosterStatus = kRosterInjuryReserve;
  EXPECT_FALSE(team->HasMinimumPlayers()) << "a parent's player counts only on the active roster";
  loaned->rosterStatus = kRosterActive;
  EXPECT_TRUE(team->HasMinimumPlayers());

  loaned->dressed = false;
  EXPECT_FALSE(team->HasMinimumPlayers());
  loaned->dressed = true;
  loaned->injury = 3;
  loaned->injuryDaysLeft = 40;
  loaned->playingHurt = true;
  // A reduction of 20 is the last value that still counts for a player playing hurt; 21 below is
  // the first that does not.
  loaned->injuryReduction = 20;
  EXPECT_TRUE(team->HasMinimumPlayers()) << "day-to-day within the limit";
  loaned->injuryReduction = 21;
  EXPECT_FALSE(team->HasMinimumPlayers());
  loaned->playingHurt = false;
  EXPECT_FALSE(team->HasMinimumPlayers()) << "out injured";
}

TEST(RosterSufficiency, TargetAndPlayableRosters) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Target League"));
  league->rosterGoalies = 2;
  league->rosterDefencemen = 6;
  league->rosterForwards = 10;
  CTeam* team = world.AddTeam(league->id);
  const auto add = [&](int position) { world.AddPlayer(team->id)->position = position; };
  for (int i = 0; i < 2; ++i) add(kPositionGoalie);
  for (int i = 0; i < 5; ++i) add(kPositionLeftDefence);
  for (int i = 0; i < 10; ++i) add(kPositionCentre);
  EXPECT_TRUE(team->HasPlayableRoster());
  EXPECT_FALSE(team->HasTargetRoster()) << "five of six defencemen";
  add(kPositionRightDefence);
  EXPECT_TRUE(team->HasTargetRoster());
  // One fit goalie of two remains, so both checks fail although the skaters still meet their
  // targets.
  team->goalies.first()->injury = 1;
  team->goalies.first()->injuryDaysLeft = 30;
  EXPECT_FALSE(team->HasTargetRoster());
  EXPECT_FALSE(team->HasPlayableRoster()) << "a long-injured goalie does not count";
  EXPECT_FALSE(world.AddTeam(-1)->HasPlayableRoster()) << "no league";
}

// Groups of the given sizes with the overall values given per group.
void FillGroups(FixtureWorld& world, CTeam* team, const QList<int>& sizes, const QList<quint16>& values) {
  const int positions[] = {kPositionGoalie,   kPositionLeftDefence, kPositionRightDefence,
                           kPositionLeftWing, kPositionCentre,      kPositionRightWing};
  // The same team is filled repeatedly, and without clearing, the groups of the previous case
  // would add to the new sizes.
  team->goalies.clear();
  team->defencemen.clear();
  team->forwards.clear();
  for (int group = 0; group < 6; ++group) {
    for (int i = 0; i < sizes.at(group); ++i) {
      CPlayer* p = world.AddPlayer(team->id);
      p->SetPositionRating(positions[group], 15);
      p->overallRating = values.at(group);
      (group == 0 ? team->goalies : group < 3 ? team->defencemen : team->forwards) << p;
    }
  }
}

// Marks are stored unsigned, so a mark of -1 is held as 65535; the cast brings the sign back for
// comparison.
QList<qint16> Marks(const CTeam& team) {
  QList<qint16> out;
  for (quint16 mark : team.positionNeeds) out << static_cast<qint16>(mark);
  return out;
}

TEST(RosterSufficiency, PositionMarks) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  FillGroups(world, team, {2, 5, 5, 3, 3, 3}, {500, 500, 500, 500, 500, 500});
  team->UpdatePositionMarks();
  EXPECT_EQ(Marks(*team), (QList<qint16>{1, 1, 0, 1, 1, 1})) << "five left defencemen keep 1, five right set 0";

  // The six values average 3000 / 6 = 500. Goalies at 560 rise from 1 to 2 and left wings at 440
  // drop to 0, while 520 and 490 are too close to move a mark.
  FillGroups(world, team, {2, 3, 3, 3, 3, 3}, {560, 520, 490, 440, 500, 490});
  team->UpdatePositionMarks();  // M = 500
  EXPECT_EQ(Marks(*team), (QList<qint16>{2, 1, 1, 0, 1, 1}));

  FillGroups(world, team, {1, 3, 3, 3, 3, 3}, {400, 500, 500, 500, 500, 500});
  team->UpdatePositionMarks();
  EXPECT_EQ(Marks(*team), (QList<qint16>{-1, 1, 1, 1, 1, 1})) << "too few goalies and weak: below 0";

  // The empty left wing stops the step for every group: goalies at 900 and left defencemen at 100
  // both keep 1.
  FillGroups(world, team, {2, 3, 3, 0, 3, 3}, {900, 100, 500, 500, 500, 500});
  team->UpdatePositionMarks();
  EXPECT_EQ(Marks(*team), (QList<qint16>{1, 1, 1, 0, 1, 1})) << "an empty group: no strength step";
}

}  // namespace
