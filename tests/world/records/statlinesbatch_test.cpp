#include <gtest/gtest.h>

#include <vector>

#include "world/records/statlines.h"

namespace {

// Every field of the totals, so two sums compare in full.
void ExpectSameTotals(const CSkaterStatTotals& a, const CSkaterStatTotals& b) {
#define VKR_EXPECT_FIELD(name) EXPECT_EQ(a.name, b.name) << #name
#define VKR_EXPECT_LISTED(name) VKR_EXPECT_FIELD(name);
  VKR_SKATER_SEASON_COUNTERS(VKR_EXPECT_LISTED)
  VKR_SKATER_ICE_COUNTERS(VKR_EXPECT_LISTED)
  VKR_SKATER_SEASON_TIMES(VKR_EXPECT_LISTED)
  // The same operations in the same order: equal to the bit.
  VKR_SKATER_DERIVED_VALUES(VKR_EXPECT_LISTED)
  VKR_EXPECT_FIELD(season);
  VKR_EXPECT_FIELD(team);
  VKR_EXPECT_FIELD(league);
  VKR_EXPECT_FIELD(gameId);
  VKR_EXPECT_FIELD(competition);
  VKR_EXPECT_FIELD(order);
  VKR_EXPECT_FIELD(tournament);
  VKR_EXPECT_FIELD(plusMinus);
  VKR_EXPECT_FIELD(offIceTime);
  VKR_EXPECT_FIELD(points);
  VKR_EXPECT_FIELD(missedShots);
  VKR_EXPECT_FIELD(shifts);
#undef VKR_EXPECT_LISTED
#undef VKR_EXPECT_FIELD
}

// Game i of a run: the divisors of the rates stay 0 in the first games and appear one by one.
CSkaterGameLine Game(int i) {
  CSkaterGameLine g;
  g.season = 2015;
  g.team = static_cast<quint16>(3 + i % 2);
  g.league = 1;
  g.gameId = static_cast<quint16>(100 + i);
  g.competition = 1;
  g.tournament = -1;
  g.gamesPlayed = i > 0 ? 1 : 0;
  g.goals = static_cast<quint16>(i % 3);
  g.assists = static_cast<quint16>((i * 5) % 4);
  g.shots = static_cast<quint16>(i > 1 ? i % 6 : 0);
  g.faceoffs = static_cast<quint16>(i > 2 ? 4 + i % 9 : 0);
  g.faceoffsWon = static_cast<quint16>(g.faceoffs / 2);
  g.onIceShotsFor = static_cast<quint16>(i > 3 ? 5 + i % 7 : 0);
  g.onIceShotsAgainst = static_cast<quint16>(i > 4 ? 3 + i % 5 : 0);
  g.onIceGoalsFor = static_cast<quint16>(i % 2);
  g.onIceGoalsAgainst = static_cast<quint16>(i % 3 == 0 ? 1 : 0);
  g.onIceMissedFor = static_cast<quint16>(i % 4);
  g.offIceShotsFor = static_cast<quint16>(i % 5);
  g.offIceShotsAgainst = static_cast<quint16>(i % 7);
  g.plusMinus = static_cast<qint16>(i % 3 - 1);
  g.evenStrengthTime = i > 5 ? 600 + 37 * i : 0;
  g.powerPlayTime = 40 * (i % 3);
  g.shortHandedTime = 25 * (i % 2);
  g.offIceTime = i > 6 ? 1500 + 11 * i : 0;
  g.gameScore = 0.37 * i - 1.1;
  return g;
}

CSkaterStatTotals OneByOne(CSkaterStatTotals totals, const std::vector<CSkaterGameLine>& games) {
  for (const CSkaterGameLine& game : games) totals.AddGameLine(game);
  return totals;
}

CSkaterStatTotals AllAtOnce(CSkaterStatTotals totals, const std::vector<CSkaterGameLine>& games) {
  std::vector<const CSkaterGameLine*> lines;
  for (const CSkaterGameLine& game : games) lines.push_back(&game);
  totals.AddGameLines(lines.data(), static_cast<int>(lines.size()));
  return totals;
}

}  // namespace

TEST(StatLinesBatch, AddGameLinesEqualsTheAddsOneByOne) {
  std::vector<CSkaterGameLine> games;
  for (int i = 0; i < 12; ++i) games.push_back(Game(i));

  struct Case {
    const char* name;
    int count;           // games of the run added
    bool startFromSums;  // totals that already hold other games
  };
  const Case cases[] = {
      {"no game", 0, false},        {"games without any divisor", 3, false}, {"some divisors still 0", 6, false},
      {"every divisor", 12, false}, {"onto earlier sums", 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSkaterStatTotals start;
    if (c.startFromSums) {
      start.AddGameLine(Game(9));
      start.order = 4;
      start.evenStrengthTime = -2000;  // the even-strength rates stay as they are until the time is above 0
    }
    const std::vector<CSkaterGameLine> run(games.begin(), games.begin() + c.count);
    ExpectSameTotals(AllAtOnce(start, run), OneByOne(start, run));
  }
}

TEST(StatLinesBatch, TimesBelowZeroAndWrappingCountersTakeTheAddsOneByOne) {
  // A rate whose divisor drops back to 0 or below keeps the value of the last line that had one.
  std::vector<CSkaterGameLine> negative{Game(8), Game(9), Game(10)};
  negative[1].evenStrengthTime = -5000;
  negative[2].offIceTime = -9000;
  ExpectSameTotals(AllAtOnce(CSkaterStatTotals(), negative), OneByOne(CSkaterStatTotals(), negative));

  std::vector<CSkaterGameLine> wrapping{Game(8), Game(9)};
  wrapping[0].shots = 65530;
  wrapping[1].shots = 6;  // the sum wraps to 0: the shooting percentage stays at the first line's
  const CSkaterStatTotals once = OneByOne(CSkaterStatTotals(), wrapping);
  EXPECT_EQ(once.shots, 0);
  EXPECT_NE(once.shootingPercentage, 0.0);
  ExpectSameTotals(AllAtOnce(CSkaterStatTotals(), wrapping), once);
}
