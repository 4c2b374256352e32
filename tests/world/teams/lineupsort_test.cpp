// The lineup's in-place sorts leave a list in the order std::stable_sort gives with the player
// orders they stand for: ties of score and of last name, NaN scores and long lists included.
#include "world/teams/lineupsort.h"

#include <gtest/gtest.h>

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "fixtures/fixture_world.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/names.h"

namespace {

// Players whose scores come from a few values (many ties, a NaN now and then) and whose last
// names from a few names, so that ties reach the names and equal names keep the list order.
QList<CPlayer*> MakePlayers(FixtureWorld& world, std::mt19937& draw, int count) {
  static const char* const kNames[] = {"Adams", "Berg", "Berg", "Cole"};
  const double scores[] = {1.0, 2.5, 2.5, -3.0, 7.25, std::numeric_limits<double>::quiet_NaN()};
  QList<CPlayer*> players;
  for (int i = 0; i < count; ++i) {
    CPlayer* player = world.AddPlayer();
    player->lastName = AddLastName(QString::fromLatin1(kNames[draw() % 4]));
    player->sortScore = scores[draw() % 6];
    player->secondSortScore = scores[draw() % 6];
    players << player;
  }
  return players;
}

template <class Less>
void ExpectSameOrder(QList<CPlayer*> players, Less less, bool (*order)(const CPlayer*, const CPlayer*),
                     const char* name) {
  QList<CPlayer*> expected = players;
  std::stable_sort(expected.begin(), expected.end(), order);
  QVarLengthArray<CPlayer*, 8> onStack;
  for (CPlayer* player : qAsConst(players)) onStack.append(player);
  lineupsort::StableSort(players, less);
  StableSortShort(onStack.begin(), onStack.end(), less);
  ASSERT_EQ(players, expected) << name << ", " << players.size() << " players";
  for (int i = 0; i < expected.size(); ++i) ASSERT_EQ(onStack.at(i), expected.at(i)) << name << " at " << i;
}

}  // namespace

TEST(LineupSort, OrdersAsTheStableSortOfThePlayerOrders) {
  FixtureWorld world;
  std::mt19937 draw(20150915);
  for (int count : {0, 1, 2, 3, 7, 20, 30, 64, 65, 90}) {
    for (int round = 0; round < 6; ++round) {
      const QList<CPlayer*> players = MakePlayers(world, draw, count);
      ExpectSameOrder(players, lineupsort::BySortScoreDesc(), SortPlayersBySortScoreDesc, "score desc");
      ExpectSameOrder(players, lineupsort::BySortScoreAsc(), SortPlayersBySortScoreAsc, "score asc");
      ExpectSameOrder(players, lineupsort::BySecondSortScoreDesc(), SortPlayersBySecondSortScoreDesc,
                      "second score desc");
    }
  }
}

// The line builder sorts again after it marks some players down: a list nearly in order, and one
// in reverse, come out as a fresh stable sort leaves them.
TEST(LineupSort, ResortsOfNearlySortedAndReversedLists) {
  FixtureWorld world;
  std::mt19937 draw(7);
  QList<CPlayer*> players = MakePlayers(world, draw, 25);
  lineupsort::StableSort(players, lineupsort::BySortScoreDesc());
  for (int i = 0; i < players.size(); i += 4)
    if (!std::isnan(players.at(i)->sortScore)) players.at(i)->sortScore -= 1.0;
  ExpectSameOrder(players, lineupsort::BySortScoreDesc(), SortPlayersBySortScoreDesc, "marked down");
  std::reverse(players.begin(), players.end());
  ExpectSameOrder(players, lineupsort::BySortScoreDesc(), SortPlayersBySortScoreDesc, "reversed");
}
