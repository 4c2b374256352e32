#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
// An engine game after its last whistle; every skater's line starts empty.
class ThreeStars : public ::testing::Test {
 protected:
  ThreeStars() : g(world.BuildEngineGame()), sim(*g_CSim) {
    sim.winningGoalie = g.home.goalies[0];
    sim.losingGoalie = g.away.goalies[0];
  }

  void Score(int home, int away) {
    g.game->homeGoals = static_cast<quint16>(home);
    g.game->awayGoals = static_cast<quint16>(away);
  }
  static void Skater(CPlayer* p, int goals, int assists, int plusMinus = 0, int seconds = 0) {
    CSkaterGameLine& line = *p->currentSkaterGameLine;
    line.goals = static_cast<quint16>(goals);
    line.assists = static_cast<quint16>(assists);
    line.plusMinus = static_cast<qint16>(plusMinus);
    line.evenStrengthTime = seconds;
  }
  static void Goalie(CPlayer* p, int shots, int goalsAgainst, int seconds = 3600) {
    CGoalieGameLine& line = *p->currentGoalieGameLine;
    line.shotsAgainst = static_cast<quint16>(shots);
    line.goalsAgainst = static_cast<quint16>(goalsAgainst);
    line.secondsPlayed = seconds;
  }
  void ExpectStars(const CPlayer* first, const CPlayer* second, const CPlayer* third) const {
    const qint32 ids[3] = {first ? first->id : -1, second ? second->id : -1, third ? third->id : -1};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.game->stars[i], ids[i]) << "star " << i + 1;
  }

  FixtureWorld world;
  EngineGame g;
  CSim& sim;
};
}  // namespace

TEST_F(ThreeStars, ShutoutGoalieIsFirstStarAndIsNotNamedAgain) {
  Score(4, 0);
  Goalie(g.home.goalies[0], 28, 0);
  Goalie(g.away.goalies[0], 30, 4);
  Skater(g.home.forwards[0], 3, 0, 3);  // a hat trick is not enough against the shutout
  Skater(g.home.forwards[1], 1, 2, 2);
  sim.SelectThreeStars();
  // Margin 4: the later stars stay with the winner; the goalie's 28 saves would pass the third
  // star's goalie rule, but he is named already.
  ExpectStars(g.home.goalies[0], g.home.forwards[0], g.home.forwards[1]);
}

TEST_F(ThreeStars, LaterStarsAlternateSidesByTheStarBefore) {
  // 3-1: the winner's first star sends the second star to the loser (margin 2 is not above 2),
  // and the loser's second star sends the third back to the winner.
  Score(3, 1);
  Goalie(g.home.goalies[0], 20, 1);
  Goalie(g.away.goalies[0], 30, 3);
  Skater(g.home.forwards[0], 2, 2, 2);
  Skater(g.home.forwards[1], 1, 1, 2);
  Skater(g.away.forwards[0], 1, 0, -1);
  sim.SelectThreeStars();
  ExpectStars(g.home.forwards[0], g.away.forwards[0], g.home.forwards[1]);
}

TEST_F(ThreeStars, WideMarginKeepsLaterStarsWithTheWinner) {
  // 5-1 whose first star plays for the loser: both later stars still come from the winner,
  // though the loser has a three-goal scorer.
  Score(5, 1);
  Goalie(g.home.goalies[0], 20, 1);
  Goalie(g.away.goalies[0], 30, 5);
  Skater(g.away.forwards[0], 4, 0);
  Skater(g.away.forwards[1], 3, 0);
  Skater(g.home.forwards[0], 2, 1, 2);
  Skater(g.home.forwards[1], 1, 1, 1);
  sim.SelectThreeStars();
  ExpectStars(g.away.forwards[0], g.home.forwards[0], g.home.forwards[1]);
}

TEST_F(ThreeStars, DrawCountsTheHomeTeamAsWinner) {
  Score(2, 2);
  sim.winningGoalie = sim.losingGoalie = nullptr;
  Skater(g.home.forwards[0], 2, 0);
  Skater(g.away.forwards[0], 2, 1, 1);  // ranks higher, but the first star is sought at home
  Skater(g.home.forwards[1], 0, 1);
  sim.SelectThreeStars();
  ExpectStars(g.home.forwards[0], g.away.forwards[0], g.home.forwards[1]);
}

TEST_F(ThreeStars, BusyLosingGoalieIsFirstStar) {
  Score(2, 1);
  Goalie(g.home.goalies[0], 30, 1);     // no shutout
  Goalie(g.away.goalies[0], 43, 2);     // 41 saves
  Skater(g.home.forwards[0], 2, 1, 1);  // no three goals, no four points
  Skater(g.home.forwards[1], 0, 2, 1);
  sim.SelectThreeStars();
  // The loser's first star sends the second to the winner; the third is sought with the loser,
  // whose goalie is named already and whose skaters have nothing: the top of the ranking.
  ExpectStars(g.away.goalies[0], g.home.forwards[0], g.home.forwards[1]);
}

TEST_F(ThreeStars, SecondStarRankingPassesOverShortPointlessShifts) {
  const struct {
    int secondSkaterSeconds;
    bool sideHasQualifier;
  } cases[] = {{19 * 60, true}, {19 * 60 - 1, false}};
  for (const auto& c : cases) {
    Score(1, 0);
    Goalie(g.home.goalies[0], 20, 0);  // too few shots for the shutout rule
    Goalie(g.away.goalies[0], 20, 1);
    Skater(g.home.forwards[0], 1, 0, 1);
    Skater(g.home.forwards[1], 0, 1, 1);
    Skater(g.away.forwards[0], 0, 0, 1, 19 * 60 - 1);  // 18 whole minutes, no point
    Skater(g.away.forwards[1], 0, 0, 0, c.secondSkaterSeconds);
    sim.SelectThreeStars();
    EXPECT_EQ(g.game->stars[0], g.home.forwards[0]->id);
    // Without a qualifier of the loser the top of the whole ranking is named, a winner.
    EXPECT_EQ(g.game->stars[1], (c.sideHasQualifier ? g.away.forwards[1] : g.home.forwards[1])->id)
        << c.secondSkaterSeconds;
  }
}

TEST_F(ThreeStars, WinnerWithoutCandidatesGetsNoFirstStarAndTheRestIgnoreSides) {
  Score(2, 0);
  Goalie(g.home.goalies[0], 10, 0);
  Goalie(g.away.goalies[0], 10, 2);
  for (CPlayer* p : g.home.forwards + g.home.defencemen) p->currentSkaterGameLine = nullptr;
  Skater(g.away.forwards[0], 1, 1, 0);
  Skater(g.away.forwards[1], 0, 1, 0);
  sim.SelectThreeStars();
  ExpectStars(nullptr, g.away.forwards[0], g.away.forwards[1]);
}

TEST_F(ThreeStars, RankingTieKeepsTheOrderTheEarlierSearchesLeft) {
  // 2-1 without a goalie or scoring star: the winner's first star is the top of the ranking, where
  // both winners tie (2 and twice one goal). The earlier searches sorted the pool by points last,
  // so the skater with more points stands first, though the other is dressed before him.
  Score(2, 1);
  Goalie(g.home.goalies[0], 20, 1);
  Goalie(g.away.goalies[0], 20, 2);
  Skater(g.home.forwards[0], 1, 0, 1);
  Skater(g.home.forwards[1], 1, 1, 0);
  Skater(g.away.forwards[0], 1, 0, -1);
  ASSERT_LT(g.game->dressedPlayers.indexOf(g.home.forwards[0]), g.game->dressedPlayers.indexOf(g.home.forwards[1]));
  sim.SelectThreeStars();
  ExpectStars(g.home.forwards[1], g.away.forwards[0], g.home.forwards[0]);
  // The ranking written last (for the third star) stays on the records.
  EXPECT_EQ(g.home.forwards[0]->sortValue, 2);
  EXPECT_EQ(g.home.forwards[0]->secondSortValue, 2);
}
