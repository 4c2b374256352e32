#include "world/gm/fillorder.h"

#include <gtest/gtest.h>

#include <QList>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "world/gm/leaguevaluepool.h"
#include "world/gm/scoreceilingpool.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The shipped world's first two computer clubs of one playable league that fill from the signing
// sheet alike, and their league (null: none found).
struct AlikePair {
  CTeam* first = nullptr;
  CTeam* second = nullptr;
  CLeague* league = nullptr;
};

AlikePair BuildAlikePair(FixtureWorld& world) {
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  EXPECT_TRUE(shipped.built) << qPrintable(shipped.error);
  for (CTeam* a : qAsConst(g_TeamList)) {
    if (!a || !a->active || a->humanControlled || a->foreignPlayerDiscount != 0) continue;
    CLeague* league = GetLeagueByIndex(a->league);
    if (!league || !league->isPlayable) continue;
    for (CTeam* b : qAsConst(g_TeamList))
      if (b && b != a && b->active && b->league == a->league && !b->humanControlled && b->foreignPlayerDiscount == 0 &&
          b->scoutingLevel == a->scoutingLevel && b->potentialScoutingLevel == a->potentialScoutingLevel)
        return {a, b, league};
  }
  return {};
}

// The shipped world with an alike pair, as `first`, `second` and their `league`.
class FillOrders : public ::testing::Test {
 protected:
  void SetUp() override {
    const AlikePair pair = BuildAlikePair(world);
    ASSERT_TRUE(pair.league);
    first = pair.first;
    second = pair.second;
    league = pair.league;
  }
  FixtureWorld world;
  CTeam* first = nullptr;
  CTeam* second = nullptr;
  CLeague* league = nullptr;
};

QList<CPlayer*> Fill(CTeam& team) {
  RandSeedValue(7);
  team.KiFillRoster(false);
  return team.signingCandidates;
}

// The fills of clubs that score alike place their candidates by the order they share, in the
// order their own sort gives; a change of the league's level terms or of a club's scouting
// between the fills makes another order, not a stale one.
TEST_F(FillOrders, SharedOrdersPlaceTheCandidatesAsTheSortAndFollowTheView) {
  const SigningSheetScope sheet;
  SetFillOrderVerification(false);  // counts from 0

  const auto compare = [&](const char* why) {
    const QList<CPlayer*> sortedFirst = Fill(*first);
    const QList<CPlayer*> sortedSecond = Fill(*second);
    ASSERT_GT(sortedFirst.size(), 1) << why;
    const int usesBefore = FillOrderUses();
    const FillOrderScope orders;
    EXPECT_EQ(Fill(*first), sortedFirst) << why;
    EXPECT_EQ(Fill(*second), sortedSecond) << why;
    EXPECT_EQ(FillOrderUses(), usesBefore + 2) << why;  // both placed by rank
  };
  compare("as built");

  {
    const FillOrderScope orders;
    const QList<CPlayer*> before = Fill(*first);
    league->rankingValues[0] = static_cast<quint16>(league->rankingValues[0] + 40);
    league->rankingValues[2] = static_cast<quint16>(league->rankingValues[2] / 2);
    second->scoutingLevel = first->scoutingLevel + 7;
    SetFillOrderVerification(true);
    const QList<CPlayer*> changedFirst = Fill(*first);
    const QList<CPlayer*> changedSecond = Fill(*second);
    EXPECT_EQ(FillOrderUses(), 2);
    EXPECT_EQ(FillOrderMisses(), 0);
    SetFillOrderVerification(false);
    EXPECT_NE(changedFirst, before);  // the terms reorder the candidates
    Q_UNUSED(changedSecond);
  }
  compare("with new terms and scouting");
}

// Under the end-of-August pools, clubs that see alike score the players their view shares; each
// fill also scores its own search (verification) and finds the same players in range, also after
// a player joins the list and after the league's star salary moves (both take the view's players
// again).
TEST_F(FillOrders, ClubsThatSeeAlikeShareTheirSearchWhileTheListAndLimitHold) {
  const LeagueValuePool values;
  const ScoreCeilingPool ceilings;
  const FillOrderScope orders;
  SetFillOrderVerification(true);
  const auto fillBoth = [&](const char* why) {
    const int uses = FillOrderUses();
    Fill(*first);
    Fill(*second);
    EXPECT_GE(FillOrderUses(), uses + 2) << why;  // each fill checked its search
    EXPECT_EQ(FillOrderMisses(), 0) << why;
  };
  fillBoth("as built");
  CPlayer* late = world.AddPlayer();
  late->leagueDemands = {};
  fillBoth("a player joined the list");
  league->financeValues[CLeague::kSalaryStarSlot] /= 2;
  fillBoth("the star salary halved");
  SetFillOrderVerification(false);
}

}  // namespace
