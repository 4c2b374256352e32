/*
 * Checks when the signing step may reuse the candidate checks made while a roster was filled. One
 * club is filled by KiFillRoster, something may change in between, and TakeCandidatePlaces then
 * reports through its flag whether the earlier checks still counted. They count while a
 * CandidateChecksScope spans both calls and the club is untouched.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "support/august_signings.h"
#include "world/gm/candidateplaces.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The computer clubs of the playable league with the most of them.
QList<CTeam*> ClubsOfBusiestLeague() {
  QList<CTeam*> best;
  for (CLeague* league : PlayableLeaguesByQuality()) {
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
      if (team && team->active && team->league == league->id && !team->humanControlled) clubs.append(team);
    // The strict comparison keeps the earlier league in the quality order when two have equally
    // many clubs.
    if (clubs.size() > best.size()) best = clubs;
  }
  return best;
}

TEST(CandidateChecks, HandedOnOnlyWhileTheirInputsStand) {
  FixtureWorld world;
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
  const RosterIndexScope index;
  const SigningSheetScope sheet;
  CTeam& team = *ClubsOfBusiestLeague().first();
  // Each run fills the roster anew, so a change made by one case does not carry stale checks into
  // the next. The scope object must live until TakeCandidatePlaces has returned.
  const auto checkedAfter = [&](bool inScope, const auto& between) {
    bool checked = true;
    if (inScope) {
      const CandidateChecksScope checks;
      team.KiFillRoster(false);
      between();
      TakeCandidatePlaces(team, team.signingCandidates, &checked);
    } else {
      team.KiFillRoster(false);
      between();
      TakeCandidatePlaces(team, team.signingCandidates, &checked);
    }
    return checked;
  };
  EXPECT_TRUE(checkedAfter(true, [] {}));
  EXPECT_FALSE(checkedAfter(false, [] {}));
  EXPECT_FALSE(checkedAfter(true, [&] { ++team.foreignerCount; }));
  EXPECT_FALSE(checkedAfter(true, [&] {
    if (!team.signingCandidates.isEmpty()) team.signingCandidates.removeLast();
  }));
}

}  // namespace
