/*
 * Covers smaller player queries and one destructive operation: restricted rights, league debut,
 * moves inside a franchise, roster counting, the photo and wiping a record for reuse. Each test
 * starts from a fresh contract world in which the player is signed by topA and the farm team has
 * topA as its parent. The tests then change one condition at a time, so the order of the steps
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/helper/helper.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
class PlayerUtilities : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Members are initialised in the order of declaration, so world must stay above w, and w above
  // p.
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
};

// Rights need three things together: a league rule that allows them, no current franchise, and a
// season line for the team that holds them.
TEST_F(PlayerUtilities, RestrictedRightsLeague) {
  p->UpdateRightsLeague(w.top);
  EXPECT_EQ(p->rightsLeague, -1);  // signed: no restricted rights
  p->franchiseTeamId = -1;
  p->UpdateRightsLeague(w.top);
  EXPECT_EQ(p->rightsLeague, -1);  // never played for the rights team
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 30, 2013);
  p->UpdateRightsLeague(w.top);
  EXPECT_EQ(p->rightsLeague, w.top->id);

  EXPECT_TRUE(p->IsRightsHeldByOtherTeam(w.topB));
  EXPECT_FALSE(p->IsRightsHeldByOtherTeam(w.topA));  // the holder itself
  EXPECT_FALSE(p->IsRightsHeldByOtherTeam(w.euro));  // no rights in that league
  EXPECT_FALSE(p->IsRightsHeldByOtherTeam(nullptr));
  // The stored rights league is still set here, so the query has to read the rule itself. The
  // update afterwards clears the stored value.
  w.topRules->restrictedFreeAgents = false;
  EXPECT_FALSE(p->IsRightsHeldByOtherTeam(w.topB));
  p->UpdateRightsLeague(w.top);
  EXPECT_EQ(p->rightsLeague, -1);
}

// A debut means exactly one counted game in the league, added up over all teams: 1 is a debut, 1 +
// 1 is not. Goalies are judged by their goalie lines alone, so the skater games vanish with the
// change of position and no game at all is no debut either.
TEST_F(PlayerUtilities, LeagueDebut) {
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 1);
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 4, 3);  // pre-season games do not count
  EXPECT_TRUE(p->IsLeagueDebut(static_cast<quint16>(w.top->id)));
  world.AddSkaterSeasonLine(p, w.topB->id, w.top->id, 1, 1);
  EXPECT_FALSE(p->IsLeagueDebut(static_cast<quint16>(w.top->id)));
  p->position = kPositionGoalie;
  EXPECT_FALSE(p->IsLeagueDebut(static_cast<quint16>(w.top->id)));
  world.AddGoalieSeasonLine(p, w.topA->id, w.top->id, 1, 1);
  EXPECT_TRUE(p->IsLeagueDebut(static_cast<quint16>(w.top->id)));
}

// A null team does not break the link, but each team that is given must have the player's
// franchise as its parent.
TEST_F(PlayerUtilities, MovesWithinTheFranchise) {
  p->franchiseTeamId = w.topA->id;  // the farm team names topA as parent
  EXPECT_TRUE(p->IsMoveWithinFranchise(nullptr, nullptr));
  EXPECT_TRUE(p->IsMoveWithinFranchise(w.farm, nullptr));
  EXPECT_TRUE(p->IsMoveWithinFranchise(nullptr, w.farm));
  EXPECT_FALSE(p->IsMoveWithinFranchise(w.farm, w.topB));
  EXPECT_FALSE(p->IsMoveWithinFranchise(w.topA, w.farm));  // topA is not its own parent
  p->franchiseTeamId = -1;
  EXPECT_FALSE(p->IsMoveWithinFranchise(w.farm, nullptr));
}

TEST_F(PlayerUtilities, RosterCount) {
  EXPECT_TRUE(p->CountsAgainstRoster(w.topA));  // no exemption: everybody counts
  w.topRules->exemptTwoWayFromRoster = true;
  EXPECT_TRUE(p->CountsAgainstRoster(w.topA));
  // A minor salary below the major one of 1,000,000 makes the contract two-way; restoring the
  // equal figure below makes it one-way again.
  p->contracts.first().SetSalary(0, CContract::kMinor, 90000);  // two-way
  EXPECT_FALSE(p->CountsAgainstRoster(w.topA));
  p->contracts.first().SetSalary(0, CContract::kMinor, 1000000);

  // Lent by the farm team, whose player he is, to its parent.
  p->franchiseTeamId = w.farm->id;
  EXPECT_FALSE(p->CountsAgainstRoster(w.topA));
  w.euro->league = 99;
  EXPECT_FALSE(p->CountsAgainstRoster(w.euro));  // no rules there: his own team's
  EXPECT_TRUE(p->CountsAgainstRoster(w.topB));
  p->team = -1;
  EXPECT_FALSE(p->CountsAgainstRoster(nullptr));  // no rules at all
}

TEST_F(PlayerUtilities, PhotoFallsBackToTheDefaultPicture) {
  CHelper helper;
  CHelper* saved = g_CHelper;
  // The global helper is swapped for a local one and must be put back before the local one goes
  // out of scope. The checks in between are EXPECT, so a failure does not skip that.
  g_CHelper = &helper;
  helper.defaultSkaterPicture = QPixmap(4, 4);
  helper.defaultGoaliePicture = QPixmap(8, 8);
  CPlayer* goalie = world.AddPlayer(w.topA->id);
  goalie->position = kPositionGoalie;
  const QPixmap& first = p->GetPhotoPixmap();
  EXPECT_EQ(first.width(), 4);
  const QPixmap& second = goalie->GetPhotoPixmap();
  EXPECT_EQ(&first, &second);  // one shared pixmap
  // The second call overwrote the picture behind the first reference, 4 wide before and 8 now. A
  // caller who needs to keep a photo has to copy it.
  EXPECT_EQ(first.width(), 8);
  g_CHelper = saved;
}

TEST_F(PlayerUtilities, WipeForReuse) {
  // Winners come in groups of four, with the player id third and a marker last that tells which
  // list the id belongs to. Only a group with marker 0 is cleared, and the GM award keeps its id
  // even then.
  CAward* mvp = world.AddAward(w.top, QStringLiteral("MVP"), 0, {-1, 2013, p->id, 0, -1, 2012, p->id, 1});
  CAward* gm = world.AddAward(w.top, QStringLiteral("GM of the Year"), 5, {-1, 2013, p->id, 0});
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 30);
  p->leagueDemands = {1, 2};
  p->loyalty = 17;
  p->mood = 90;
  // Saved first because the wiped record must keep its id while nearly everything else returns to
  // a starting value.
  const qint32 id = p->id;
  p->WipeForReuse();
  EXPECT_EQ(mvp->winners, (QList<qint32>{-1, 2013, -1, 0, -1, 2012, id, 1}));  // a retired-list id stays
  EXPECT_EQ(gm->winners, (QList<qint32>{-1, 2013, id, 0}));
  EXPECT_EQ(p->id, id);
  EXPECT_TRUE(p->removed);
  EXPECT_TRUE(p->retired);
  EXPECT_TRUE(p->contracts.isEmpty());
  EXPECT_TRUE(p->skaterSeasonLines.isEmpty());
  EXPECT_TRUE(p->leagueDemands.isEmpty());
  EXPECT_EQ(p->loyalty, 0);
  EXPECT_EQ(p->mood, 50);
  EXPECT_EQ(p->team, -1);
  EXPECT_EQ(p->franchiseTeamId, -1);
  // The pair list is not left empty but has its 20 entries again.
  EXPECT_EQ(p->pairList.size(), 20);
}
}  // namespace
