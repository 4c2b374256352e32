// The picks of one season's draft, by pick record.
#include "world/leagues/seasondraft.h"

#include <gtest/gtest.h>

#include "fixtures/history_drafts.h"
#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Checks which picks CollectSeasonDraftPicks returns for a draft year and in what order, using the
// drafts that SeasonDraftsOf chooses for a league. SetUp builds the league and its teams first,
// because the drafts are added to that finished world. The game mode decides both the draft year
// and the choice of drafts, so tests that change it rely on TearDown to set the modern mode again.
struct SeasonDraft : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    d = AddHistoryDrafts(world, w);
  }
  void TearDown() override { g_CSim->GameMode = kModernWorld; }
  QList<CPlayer*> Players(const QList<SeasonDraftPick>& picks) {
    QList<CPlayer*> players;
    for (const SeasonDraftPick& pick : picks) players << pick.player;
    return players;
  }
  FixtureWorld world;
  HistoryWorld w;
  HistoryDrafts d;
};

TEST_F(SeasonDraft, TheDraftYearFollowsTheWorldKind) {
  const struct {
    quint16 mode;
    int year;
  } cases[] = {{kModernWorld, 2015}, {kFictionalWorld, 2014}, {kHistoricalWorld, 2014}};
  for (const auto& c : cases) {
    g_CSim->GameMode = c.mode;
    EXPECT_EQ(DraftYearOfSeason(2014), c.year) << c.mode;
  }
}

TEST_F(SeasonDraft, PicksInOverallOrderWithTheirRecords) {
  const QList<SeasonDraftPick> picks = CollectSeasonDraftPicks(SeasonDraftsOf(w.league, d.entry), 2013);
  ASSERT_EQ(Players(picks), (QList<CPlayer*>{d.first, w.recordHolder, d.twice}));  // the retired one included
  EXPECT_EQ(picks[0].overall, 0);
  EXPECT_EQ(picks[0].team, w.teams[1]->id);
  EXPECT_EQ(picks[0].from, w.standard.leagues.southA->id);
  EXPECT_EQ(picks[1].from, -1);
  EXPECT_EQ(picks[2].round, 1);
  // One draft can hold picks of several years, so the year argument does the filtering: the same
  // entry draft gives three picks for 2013 and one for 2012.
  EXPECT_EQ(Players(CollectSeasonDraftPicks({d.entry}, 2012)), QList<CPlayer*>{w.scorer});

  // The team's own picks only.
  EXPECT_EQ(Players(CollectSeasonDraftPicks({d.entry}, 2013, w.teams[0]->id)), QList<CPlayer*>{d.twice});
  EXPECT_TRUE(CollectSeasonDraftPicks({}, 2013).isEmpty());
  // A null entry draft gives an empty list here, while the next test gets both drafts from the
  // same call in historical mode.
  EXPECT_TRUE(SeasonDraftsOf(w.league, nullptr).isEmpty());
}

TEST_F(SeasonDraft, APlayerPickedInTwoDraftsOfTheSeasonHasARowForEachPick) {
  g_CSim->GameMode = kHistoricalWorld;  // every draft of the league, picks of the season's own year
  const QList<const CDraft*> drafts = SeasonDraftsOf(w.league, nullptr);
  ASSERT_EQ(drafts, (QList<const CDraft*>{d.entry, d.second}));
  const QList<SeasonDraftPick> picks = CollectSeasonDraftPicks(drafts, 2014);
  ASSERT_EQ(picks.size(), 4);
  // Team ids are gathered in result order, so the comparison covers the number of rows as well as
  // the merging of two drafts by overall number.
  QList<int> teams;
  for (const SeasonDraftPick& pick : picks)
    if (pick.player == d.twice) teams << pick.team;
  EXPECT_EQ(teams, (QList<int>{w.teams[3]->id, w.teams[0]->id}));  // overall 0 of the second, then 2 of the entry
}

}  // namespace
