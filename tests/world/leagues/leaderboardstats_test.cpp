// The leaderboard catalogue: its boards, values, rate minimums and formats, on the history world.
#include "world/leagues/leaderboardstats.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "fixtures/history_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

namespace {

TEST(LeaderboardStats, SixteenBoardsInTwoGroups) {
  const QList<const LeaderboardStat*> skaters = LeaderboardBoards(LeaderboardGroup::kSkater);
  const QList<const LeaderboardStat*> goalies = LeaderboardBoards(LeaderboardGroup::kGoalie);
  ASSERT_EQ(skaters.size(), 10);
  ASSERT_EQ(goalies.size(), 6);
  QSet<int> codes;
  QSet<QString> titles;
  // The group holds pointers to the two lists, and board restarts at 0 in each, so a stat's board
  // number is its position within its own group.
  for (const QList<const LeaderboardStat*>* group : {&skaters, &goalies})
    for (int board = 0; board < group->size(); ++board) {
      const LeaderboardStat& stat = *group->at(board);
      EXPECT_EQ(stat.board, board) << stat.code;
      EXPECT_NE(stat.order, nullptr) << stat.code;
      // Comparing addresses requires the lookup to return the catalogue's own entry, not an equal
      // copy.
      EXPECT_EQ(FindLeaderboardStat(stat.code), &stat);
      codes << stat.code;
      titles << LeaderboardTitle(stat);
    }
  // Ten and six distinct codes add up to 16 only if the groups share none, which lookup by code
  // alone depends on.
  EXPECT_EQ(codes.size(), 16);
  EXPECT_EQ(titles.size(), 15);  // "Games Played" in both groups
  EXPECT_EQ(FindLeaderboardStat(604), nullptr);
  // The rates go to the services as goalie games; only the goals-against average ranks low first.
  EXPECT_EQ(FindLeaderboardStat(605)->serviceCode, 611);
  EXPECT_EQ(FindLeaderboardStat(606)->serviceCode, 611);
  EXPECT_EQ(FindLeaderboardStat(518)->serviceCode, 518);
  for (const LeaderboardStat& stat : LeaderboardStats()) EXPECT_EQ(stat.smallerFirst, stat.code == 605) << stat.code;
  EXPECT_EQ(LeaderboardColumnTitle(*FindLeaderboardStat(528)), QStringLiteral("POWER PLAY GOALS"));
}

TEST(LeaderboardStats, RateMinimumsFormatsAndComparison) {
  const LeaderboardStat& save = *FindLeaderboardStat(606);
  const LeaderboardStat& average = *FindLeaderboardStat(605);
  const LeaderboardStat& goals = *FindLeaderboardStat(518);
  struct Case {
    const LeaderboardStat* stat;
    int games;
    bool career, meets;
  };
  // The limits differ at the edge. In a season the save percentage accepts exactly 25 games but
  // the goals-against average needs 26; over a career both need more than 200. A counting stat
  // such as goals has no minimum, so 0 games pass.
  for (const Case& c : {Case{&save, 25, false, true}, Case{&save, 24, false, false}, Case{&average, 25, false, false},
                        Case{&average, 26, false, true}, Case{&save, 200, true, false}, Case{&save, 201, true, true},
                        Case{&average, 200, true, false}, Case{&goals, 0, true, true}})
    EXPECT_EQ(MeetsRateMinimum(*c.stat, c.games, c.career), c.meets) << c.stat->code << " " << c.games;

  // A save percentage drops its leading zero and keeps three decimals, even at zero.
  EXPECT_EQ(FormatLeaderboardValue(save, 0.915), QStringLiteral(".915"));
  EXPECT_EQ(FormatLeaderboardValue(save, 0.0), QStringLiteral(".000"));
  EXPECT_EQ(FormatLeaderboardValue(average, 2.4667), QStringLiteral("2.47"));
  EXPECT_EQ(FormatLeaderboardValue(goals, 55.0), QStringLiteral("55"));
  EXPECT_EQ(FormatLeaderboardValue(*FindLeaderboardStat(510), -5.0), QStringLiteral("-5"));

  // Beating is strict in the stat's own direction: 1.9 beats 2.0 for the average, 56 beats 55 for
  // goals, and an equal value never wins.
  EXPECT_TRUE(BeatsLeaderboardValue(average, 1.9, 2.0));
  EXPECT_FALSE(BeatsLeaderboardValue(average, 2.0, 2.0));
  EXPECT_TRUE(BeatsLeaderboardValue(goals, 56, 55));
  EXPECT_FALSE(BeatsLeaderboardValue(goals, 55, 55));
  EXPECT_FALSE(IsBoardValue(0.0));
  EXPECT_FALSE(IsBoardValue(-3.0));
}

// The first of a service list ranked by the statistic who meets its rate minimum with a value
// above zero: the holder of an overview board.
const CPlayer* Holder(const LeaderboardStat& stat, QList<CPlayer*> list, bool career) {
  // The list is taken by value, so sorting leaves the caller's order alone. A stable sort keeps
  // players who tie in the order the service returned them.
  std::stable_sort(list.begin(), list.end(), stat.order);
  for (const CPlayer* p : list) {
    // No season or league is passed here, so the value comes from the totals the latest service
    // call left on the player. Fetch the matching board immediately before asking for its holder.
    const double value = LeaderboardValue(stat, p);
    // A player who fails either test is skipped, not the end of the search, so a better rate over
    // too few games gives way to the next in rank.
    if (MeetsRateMinimum(stat, LeaderboardGames(stat, p), career) && IsBoardValue(value)) return p;
  }
  // Reached for an empty list or when nobody qualifies.
  return nullptr;
}

TEST(LeaderboardStats, HoldersOfTheHistoryWorld) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  QList<CPlayer*> list;

  const LeaderboardStat& goals = *FindLeaderboardStat(518);
  w.league->GetCareerLeaderboard(list, goals.serviceCode);
  ASSERT_EQ(Holder(goals, list, true), w.recordHolder);
  EXPECT_EQ(FormatLeaderboardValue(goals, LeaderboardValue(goals, w.recordHolder)), QStringLiteral("110"));

  // The 200-game goalie has the best rates but not the games of a career board.
  for (int code : {605, 606}) {
    const LeaderboardStat& rate = *FindLeaderboardStat(code);
    w.league->GetCareerLeaderboard(list, rate.serviceCode);
    // Finding him in the list shows that the service lets him through and that the career minimum
    // in Holder turns him away: 200 games are not more than 200.
    EXPECT_TRUE(list.contains(w.goalie200)) << code;
    EXPECT_EQ(Holder(rate, list, true), w.veteran) << code;
  }
  const LeaderboardStat& average = *FindLeaderboardStat(605);
  // Both rate codes share service code 611, so the career totals from the loop's last pass still
  // serve the average.
  EXPECT_EQ(FormatLeaderboardValue(average, LeaderboardValue(average, w.veteran)), QStringLiteral("3.00"));

  // In 2013 the 25-game backup holds the save percentage, not the goals-against average.
  const LeaderboardStat& save = *FindLeaderboardStat(606);
  w.league->GetLeaderboard(list, save.serviceCode, 2013);
  // His 25 games just meet the save percentage's season minimum, but fall one short for the
  // average below.
  EXPECT_EQ(Holder(save, list, false), w.backup);
  w.league->GetLeaderboard(list, average.serviceCode, 2013);
  EXPECT_EQ(Holder(average, list, false), w.goalie200);
  // These are still the 2013 totals from the call above; the backup's .950 for that season ranks
  // ahead of this .933.
  EXPECT_EQ(FormatLeaderboardValue(save, LeaderboardValue(save, w.goalie200)), QStringLiteral(".933"));
}

}  // namespace
