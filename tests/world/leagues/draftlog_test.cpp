#include "world/leagues/draftlog.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// One league with an entry and a second draft, and another league's draft; players picked in
// them in 2014 and 2015.
class DraftLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetWorldDate(QDate(2015, 7, 1));
    world.Sim().Season = 2014;
    league = world.AddLeague(QStringLiteral("Log League"));
    other = world.AddLeague(QStringLiteral("Other League"));
    entry = world.AddDraft();
    second = world.AddDraft();
    foreign = world.AddDraft();
    league->draftIndex = entry->id;
    league->secondDraftIndex = second->id;
    other->draftIndex = foreign->id;
  }
  // A player with one draft-record row per (draft, year) pair.
  static void Record(CPlayer* p, const QList<QPair<int, int>>& picks) {
    for (const auto& pick : picks) {
      p->AddDraftRecordRow();
      const int row = p->GetDraftRecordCount() - 1;
      p->SetDraftRecordValue(row, kDraftRecordDraft, pick.first);
      p->SetDraftRecordValue(row, kDraftRecordYear, pick.second);
    }
  }
  CPlayer* Picked(const QList<QPair<int, int>>& picks) {
    CPlayer* p = world.AddPlayer();
    Record(p, picks);
    return p;
  }

  FixtureWorld world;
  CLeague* league = nullptr;
  CLeague* other = nullptr;
  CDraft* entry = nullptr;
  CDraft* second = nullptr;
  CDraft* foreign = nullptr;
};

TEST_F(DraftLogTest, OneDraftListsItsPicksOfTheSeasonOnceRetiredIncluded) {
  CPlayer* first = Picked({{entry->id, 2015}});
  CPlayer* twice = Picked({{entry->id, 2014}, {entry->id, 2015}, {entry->id, 2015}});
  Picked({{entry->id, 2014}});
  Picked({{second->id, 2015}});
  CPlayer* placeholder = Picked({{entry->id, 2015}});
  placeholder->retired = true;  // a retired player's place in the active list
  CPlayer* retired = world.AddRetiredPlayer();
  Record(retired, {{entry->id, 2015}});

  const QList<CPlayer*> listed = GetDraftLogPlayers(entry, league, 2015);
  EXPECT_EQ(listed, (QList<CPlayer*>{first, twice, retired}));
  EXPECT_EQ(twice->sortValue, 1);  // the first row of the draft and year
  EXPECT_EQ(retired->sortValue, 0);
  EXPECT_TRUE(GetDraftLogPlayers(entry, league, 2013).isEmpty());
}

// Without a draft, and for an entry draft of a historical world, every draft of the league, each
// player once; an expansion draft of a historical world stays alone.
TEST_F(DraftLogTest, WithoutADraftEveryDraftOfTheLeague) {
  CPlayer* fromEntry = Picked({{entry->id, 2015}});
  CPlayer* fromSecond = Picked({{second->id, 2015}, {entry->id, 2015}});
  Picked({{foreign->id, 2015}});
  CDraft* expansion = world.AddDraft();
  expansion->isExpansionDraft = true;
  expansion->expansionLeagueId = league->id;
  CPlayer* expanded = Picked({{expansion->id, 2015}});

  const QList<CPlayer*> all = {fromEntry, fromSecond, expanded};
  EXPECT_EQ(GetDraftLogPlayers(nullptr, league, 2015), all);
  EXPECT_TRUE(GetDraftLogPlayers(nullptr, nullptr, 2015).isEmpty());
  EXPECT_EQ(GetDraftLogPlayers(second, league, 2015), QList<CPlayer*>{fromSecond});
  EXPECT_EQ(fromSecond->sortValue, 0);

  world.Sim().GameMode = kHistoricalWorld;
  EXPECT_EQ(GetDraftLogPlayers(entry, league, 2015), all);
  EXPECT_EQ(fromSecond->sortValue, 1);  // the entry draft's row, the first draft walked
  EXPECT_EQ(GetDraftLogPlayers(expansion, league, 2015), QList<CPlayer*>{expanded});
}

TEST_F(DraftLogTest, DefaultSeasonByWorldAndDraft) {
  league->initialDraftIndex = second->id;
  const struct {
    quint16 mode;
    int draft;
    int season;
  } cases[] = {
      {kModernWorld, 0, 2015},     {kModernWorld, 1, 2015},     {kFictionalWorld, 0, 2015},
      {kFictionalWorld, 1, 2014},  {kHistoricalWorld, 0, 2014}, {kHistoricalWorld, -1, 2014},
      {kFictionalWorld, -1, 2015},
  };
  for (const auto& c : cases) {
    world.Sim().GameMode = c.mode;
    const int draft = c.draft == 0 ? entry->id : c.draft == 1 ? second->id : -1;
    EXPECT_EQ(GetDraftLogDefaultSeason(draft, league), c.season) << c.mode << " " << c.draft;
  }
}

TEST_F(DraftLogTest, HistoryYearsAreThePastSeasonsFrom1916) {
  for (const int year : {1915, 1916, 1990, 2013, 2014}) {
    QVector<quint16> row(CLeague::kStructureHistoryRowSize, 0);
    row[0] = quint16(year);
    league->structureHistory += row;
    ++league->structureHistoryRows;
  }
  EXPECT_EQ(GetLeagueHistoryYears(*league, 2014), (QList<int>{1916, 1990, 2013}));
  EXPECT_TRUE(GetLeagueHistoryYears(*other, 2014).isEmpty());
  // A row count beyond the stored rows reads only what is there.
  league->structureHistoryRows = 40;
  EXPECT_EQ(GetLeagueHistoryYears(*league, 2015), (QList<int>{1916, 1990, 2013, 2014}));
}

}  // namespace
