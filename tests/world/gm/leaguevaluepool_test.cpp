#include "world/gm/leaguevaluepool.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "support/august_signings.h"
#include "world/gm/rostercheck.h"
#include "world/gm/scoreceilingpool.h"
#include "world/gm/signingavailability.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The players below both limits by a walk over the whole list, in list order.
QVector<CPlayer*> WalkBelow(const CLeague& league, double starLimit, qint64 money) {
  QVector<CPlayer*> out;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    const qint32 value = league.id < player->leagueDemands.size() ? player->leagueDemands.at(league.id) : 0;
    if (value < starLimit && value < money) out.append(player);
  }
  return out;
}

// The pool's answer with the players it may add, which callers drop by the value.
QVector<CPlayer*> PoolBelow(const CLeague& league, double starLimit, qint64 money) {
  QVector<CPlayer*> found;
  CollectPlayersValuedBelow(league, starLimit, money, found);
  QVector<CPlayer*> out;
  for (CPlayer* player : qAsConst(found)) {
    const qint32 value = league.id < player->leagueDemands.size() ? player->leagueDemands.at(league.id) : 0;
    if (value < starLimit && value < money) out.append(player);
  }
  return out;
}

TEST(LeagueValuePool, LooksUpThePlayersTheWalkFindsAfterTheValuesChange) {
  FixtureWorld world;
  CLeague* first = world.AddLeague(QStringLiteral("First"));
  CLeague* second = world.AddLeague(QStringLiteral("Second"));
  CTeam* team = world.AddTeam(first->id);
  const qint32 values[] = {500, 90, 0, 300, 90, 1200, 40};
  for (qint32 value : values) {
    CPlayer* player = world.AddPlayer(team->id);
    player->leagueDemands = {value, 2 * value};
  }
  world.AddPlayer()->leagueDemands.clear();  // no entry: valued 0

  const LeagueValuePool pool;
  const auto expectSame = [&](const CLeague& league, double starLimit, qint64 money) {
    EXPECT_EQ(PoolBelow(league, starLimit, money), WalkBelow(league, starLimit, money))
        << qPrintable(league.name) << " " << starLimit << " " << money;
  };
  struct Limits {
    double star;
    qint64 money;
  };
  const Limits table[] = {{1e9, 1000000}, {300.0, 1000000}, {1e9, 90}, {90.0, 500}, {0.0, 1000}, {1e9, -5}};
  for (const Limits& limits : table) {
    expectSame(*first, limits.star, limits.money);
    expectSame(*second, limits.star, limits.money);
  }

  // After the build: a value rises, an entry is added, a player joins the list.
  g_PlayerList.at(1)->leagueDemands[0] = 700;
  g_PlayerList.at(7)->leagueDemands = {10, 10};
  CPlayer* late = world.AddPlayer(team->id);
  late->leagueDemands = {20, 20};
  for (const Limits& limits : table) {
    expectSame(*first, limits.star, limits.money);
    expectSame(*second, limits.star, limits.money);
  }
  EXPECT_TRUE(PoolBelow(*first, 1e9, 100).contains(late));
}

// The shipped world's end-of-August signings: through the league pass with every club's search
// cut to what it can afford and score, or club by club scoring every player.
QStringList RunSignings(bool pruned, int* misses, int* ceilingMisses, int* scored) {
  FixtureWorld world;
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  EXPECT_TRUE(shipped.built) << qPrintable(shipped.error);
  const QStringList digest = SignShippedWorld(
      pruned,
      [&] {
        SetFillRosterPruning(pruned);
        SetLeagueValuePoolVerification(pruned);
        SetScoreCeilingPoolVerification(pruned);
      },
      [&] {
        *misses = LeagueValuePoolMisses();
        *ceilingMisses = ScoreCeilingPoolMisses();
        SetLeagueValuePoolVerification(false);
        SetScoreCeilingPoolVerification(false);
        SetFillRosterPruning(true);
      },
      scored);
  return digest;
}

TEST(LeagueValuePool, TheCutSearchSignsAsScoringEveryPlayer) {
  int misses = -1;
  int ceilingMisses = -1;
  int cutScored = 0;
  int fullScored = 0;
  const QStringList cut = RunSignings(true, &misses, &ceilingMisses, &cutScored);
  int unchecked = 0;
  const QStringList full = RunSignings(false, &unchecked, &unchecked, &fullScored);
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(ceilingMisses, 0);
  EXPECT_LT(cutScored, fullScored);  // the cut left players unscored
  ASSERT_EQ(cut.size(), full.size());
  for (int i = 0; i < cut.size(); ++i) EXPECT_EQ(cut.at(i), full.at(i));
  EXPECT_FALSE(cut.last().startsWith(QLatin1String("candidates 0 ")));  // the clubs had candidates to compare
}

}  // namespace
