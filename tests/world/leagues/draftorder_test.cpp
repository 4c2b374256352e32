/*
 * Checks the order of picks that SetDraftOrder builds and the DraftOrderSet event it sends. The
 * lottery draw is first measured alone over many draws. The fixture tests then build a league,
 * choose the kind of draft, call SetDraftOrder and compare the flat order, which lists round after
 * round as team ids. A subscriber held by the fixture collects the events in g_news.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Records the draft orders set, once per league of the draft.
struct OrderNews {
  int league;
  int draft;
  // Team id of the lottery winner, or -1 when no team moved up.
  qint32 winner;
};
// The event handler captures nothing and writes here. The list outlives each fixture, so SetUp
// empties it before every test.
QList<OrderNews> g_news;

class DraftOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { g_news.clear(); }

  FixtureWorld world;
  WorldEventSubscription orders =
      SubscribeWorldEvent<DraftOrderSet>(WorldSubscriberRank::kObserver, [](const DraftOrderSet& e) {
        for (qint32 league : e.leagues) g_news.append({league, e.draft, e.lotteryWinner});
      });
};

QVector<qint32> Ids(const QList<CTeam*>& teams) {
  QVector<qint32> ids;
  for (const CTeam* team : teams) ids.append(team->id);
  return ids;
}

QVector<qint32> Reversed(QVector<qint32> ids) {
  std::reverse(ids.begin(), ids.end());
  return ids;
}

}  // namespace

TEST(DraftLottery, FirstPickSharesFollowTheTableCountedFromTheWorst) {
  // Percent shares of the winner rows 1 (second-worst) .. 13; the worst keeps the rest.
  const double rowShare[] = {18.8, 14.2, 10.7, 8.1, 6.2, 4.7, 3.6, 2.7, 2.1, 1.5, 1.1, 0.8, 0.6};
  const struct {
    int teams;
    double worstKeeps;
  } cases[] = {{14, 24.9}, {8, 24.9 + 2.7 + 2.1 + 1.5 + 1.1 + 0.8 + 0.6}, {1, 100.0}};
  constexpr int kDraws = 100000;
  for (const auto& c : cases) {
    // The fixed seed repeats the same draws on each run, so the tolerance of 0.3 cannot fail by
    // chance now and then.
    RandSeedValue(20150627);
    QVector<int> wins(c.teams, 0);
    for (int i = 0; i < kDraws; ++i) {
      const int winner = DrawDraftLotteryWinner(c.teams);
      ASSERT_GE(winner, -1);
      ASSERT_LT(winner, c.teams);
      ASSERT_NE(winner, 0) << "the worst team never wins what it keeps";
      ++wins[winner < 0 ? 0 : winner];
    }
    for (int w = 0; w < c.teams; ++w) {
      const double expected = w == 0 ? c.worstKeeps : rowShare[w - 1];
      EXPECT_NEAR(100.0 * wins[w] / kDraws, expected, 0.3) << c.teams << " teams, index " << w;
    }
  }
}

TEST_F(DraftOrderTest, ReverseStandingsWithAFirstPickTeam) {
  DraftWorld w = BuildDraftWorld(world, 4, 2);
  w.teams[1]->firstPickFlag = true;
  w.draft->SetDraftOrder(w.league, nullptr, nullptr);
  // Worst first; the marked team in front of every round.
  const QVector<qint32> round = {w.teams[1]->id, w.teams[3]->id, w.teams[2]->id, w.teams[0]->id};
  EXPECT_EQ(w.draft->order, round + round);
  // Setting the order uses up the mark, so it does not carry over to the next draft.
  EXPECT_FALSE(w.teams[1]->firstPickFlag);
  ASSERT_EQ(g_news.size(), 1);
  EXPECT_EQ(g_news[0].winner, -1);
  EXPECT_EQ(g_news[0].draft, w.draft->id);

  // An order type without a rule builds no order and still tells the news.
  w.draft->orderType = 2;
  w.draft->SetDraftOrder(w.league, nullptr, nullptr);
  EXPECT_TRUE(w.draft->order.isEmpty());
  EXPECT_EQ(g_news.size(), 2);
}

TEST_F(DraftOrderTest, LotteryWinnerMovesUpInTheFirstRoundOnlyAndPlayoffTeamsFollowByRound) {
  DraftWorld w = BuildDraftWorld(world, 20, 3);
  w.draft->orderType = kDraftOrderLottery;
  CTournament* playoffs = world.AddTournament();
  playoffs->leagueId = w.league->id;
  playoffs->takeFromTop = true;
  // Teams 0-5 made the playoffs: 4 and 5 lost in the quarterfinals, 2 and 3 in the semifinals,
  // 1 lost the final to 0.
  for (int slot = 0; slot < 6; ++slot) playoffs->SetBracketSlot(kRoundQuarterfinals, slot, 0, slot);
  for (int slot = 0; slot < 4; ++slot) playoffs->SetBracketSlot(kRoundSemifinals, slot, 0, slot);
  playoffs->SetBracketSlot(kRoundFinal, 0, 0, 1);
  playoffs->SetBracketSlot(kRoundFinal, 1, 0, 0);
  // Team 0 reaches the wins needed in the last round, which makes it the champion and puts it last
  // in the order.
  playoffs->SetBracketSlot(kRoundFinal, 1, 1, playoffs->winsNeeded[CTournament::kRounds - 1]);

  QVector<qint32> rest = Reversed(Ids(w.teams.mid(6)));  // the 14 non-playoff teams, worst first
  int winner = -1;
  // The trial draw advances the generator, so the seed is set again once a winner is found.
  // SetDraftOrder then repeats the same draw for the same 14 teams.
  for (quint32 seed = 1; winner < 0; ++seed) {  // a seed whose draw moves a team up
    RandSeedValue(seed);
    winner = DrawDraftLotteryWinner(rest.size());
    if (winner >= 0) RandSeedValue(seed);
  }
  w.draft->SetDraftOrder(w.league, nullptr, nullptr);

  const QVector<qint32> later = rest + QVector<qint32>{5, 4, 3, 2, 1, 0};
  QVector<qint32> first = later;
  // The winner goes to the front and the teams it passes each slip one place: with winner 2, the
  // order 19, 18, 17 becomes 17, 19, 18.
  first.move(winner, 0);
  ASSERT_EQ(w.draft->order.size(), 3 * 20);
  EXPECT_EQ(w.draft->order.mid(0, 20), first);
  EXPECT_EQ(w.draft->order.mid(20, 20), later);
  EXPECT_EQ(w.draft->order.mid(40, 20), later);
  ASSERT_EQ(g_news.size(), 1);
  EXPECT_EQ(g_news[0].winner, rest[winner]);
}

// The marked team takes the place of a lottery winner: it leads both rounds, the others follow
// from the worst, and the event reports -1.
TEST_F(DraftOrderTest, LotteryWithAFirstPickTeamDrawsNoWinner) {
  DraftWorld w = BuildDraftWorld(world, 5, 2);
  w.draft->orderType = kDraftOrderLottery;  // no playoffs: every team is in the lottery pass
  w.teams[2]->firstPickFlag = true;
  w.draft->SetDraftOrder(w.league, nullptr, nullptr);
  const QVector<qint32> round = {2, 4, 3, 1, 0};
  EXPECT_EQ(w.draft->order, round + round);
  ASSERT_EQ(g_news.size(), 1);
  EXPECT_EQ(g_news[0].winner, -1);
}

TEST_F(DraftOrderTest, InitialDraftSnakesTheDrawnOrder) {
  DraftWorld w = BuildDraftWorld(world, 3, 3);
  w.draft->isInitialDraft = true;
  w.draft->serpentine = true;
  const double draws[] = {0.0, 0.0, 0.0};  // the first team left each time: A, B, C
  RandScriptUnits(draws, 3);
  w.draft->SetDraftOrder(w.league, nullptr, nullptr);
  // Clearing the script ends the scripted draws, so they cannot reach later random calls.
  RandClearScript();
  // The order drawn for the first round turns around in every second round: 0 1 2, then 2 1 0,
  // then 0 1 2.
  EXPECT_EQ(w.draft->order, (QVector<qint32>{0, 1, 2, 2, 1, 0, 0, 1, 2}));
  EXPECT_TRUE(g_news.isEmpty());
}

TEST_F(DraftOrderTest, ExpansionDraftTakesTheExpansionTeams) {
  DraftWorld w = BuildDraftWorld(world, 4, 3);
  w.draft->isExpansionDraft = true;
  w.draft->serpentine = true;
  w.teams[1]->expansionTeam = true;
  w.teams[3]->expansionTeam = true;
  w.draft->SetDraftOrder(w.league, nullptr, nullptr);
  // The four teams of the league shrink to the two expansion teams, so three rounds hold six
  // picks, again turning around each round.
  EXPECT_EQ(w.draft->picksPerRound, 2);
  EXPECT_EQ(w.draft->order, (QVector<qint32>{1, 3, 3, 1, 1, 3}));
  EXPECT_TRUE(g_news.isEmpty());
}
