// The draft log views of the player table: "Draft Info" (39), "Skater Stats" (40) and "Goalie
// Stats" (41): the pick number of the cell and of its sort, the draft columns and the career
// totals in the selected league.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "fixtures/table_world.h"
#include "table_events.h"
#include "table_globals.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

class PlayerKindDraftLogTest : public TableGlobalsTest {
 protected:
  void SetUp() override {
    TableGlobalsTest::SetUp();
    draft = world.AddDraft();
    draft->picksPerRound = 30;
    selected = g_DraftList.indexOf(draft);
    g_SelectedDraft = selected;
    g_SelectedTeam = w.team->id;
    // Dan's second row: 2014, round 2 from 0, the 7th pick of it, 71st overall.
    w.draftee->sortValue = 1;
    fifth = w.roster.at(4);
    fifth->AddDraftRecordRow();
    const qint32 record[kDraftRecordFields] = {0, 2014, 1, 4, w.team->id, 40, w.standard.leagues.southA->id};
    for (int f = 0; f < kDraftRecordFields; ++f) fifth->SetDraftRecordValue(0, f, record[f]);
    fifth->sortValue = 0;
  }
  void TearDown() override {
    g_SelectedDraft = -1;
    TableGlobalsTest::TearDown();
  }
  QTreeWidgetItem* RowOf(QTreeWidget& table, const CPlayer* player) {
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      if (table.topLevelItem(i)->data(16, Qt::DisplayRole).toInt() == player->id) return table.topLevelItem(i);
    return nullptr;
  }
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
  CDraft* draft = nullptr;
  int selected = -1;
  CPlayer* fifth = nullptr;
};

TEST_F(PlayerKindDraftLogTest, KindsLayTheDraftColumnsAndHiddenIds) {
  const QStringList lead = {"ROUND", "PICK", "POS"};
  const struct {
    int kind;
    QStringList rest;
  } cases[] = {
      {39, {"TALENT ", "PLAYER", "NATION", "AGE", "GP", "TEAM", "DRAFTED FROM"}},
      {40, {"POTENTIAL ", "PLAYER", "GP", "G", "A", "PTS", "PIM", "+/-", "PP G", "PP A", "SH G", "SH A"}},
      {41, {"POTENTIAL ", "PLAYER", "GP", "MIN", "W", "L", "T/OL", "ENG", "SO", "GA", "SA", "GAA", "SV%"}},
  };
  for (const auto& c : cases) {
    auto table = ShowPlayerTable({fifth, w.draftee}, c.kind, -1);
    EXPECT_EQ(Labels(*table), lead + c.rest) << c.kind;
    EXPECT_EQ(table->IdColumn(), 16) << c.kind;
    QTreeWidgetItem* row = RowOf(*table, fifth);
    ASSERT_NE(row, nullptr) << c.kind;
    EXPECT_EQ(row->data(17, Qt::DisplayRole).toInt(), 0) << c.kind;
    EXPECT_EQ(row->data(18, Qt::DisplayRole).toInt(), 0) << c.kind;
    EXPECT_NE(table->itemWidget(row, 3), nullptr) << c.kind;  // the stars
  }
  auto info = ShowPlayerTable({fifth, w.draftee}, 39, -1);
  EXPECT_EQ(RowOf(*info, fifth)->text(9), w.standard.leagues.southA->GetFullName(-1));
  EXPECT_EQ(RowOf(*info, w.draftee)->text(9), "-");  // drafted from no team
  EXPECT_EQ(RowOf(*info, w.draftee)->text(8), w.team->GetFullName(-1));
}

// One number for the cell and the sort: round x picks per round + pick + 1, else the overall pick.
TEST_F(PlayerKindDraftLogTest, ThePickNumberIsTheCellsAndTheSortsAlike) {
  auto table = ShowPlayerTable({w.draftee, fifth}, 39, -1, 1);
  EXPECT_EQ(RowOf(*table, fifth)->text(0), "2");
  EXPECT_EQ(RowOf(*table, fifth)->text(1), "35");  // 5th pick of round 2 of 30 teams
  EXPECT_EQ(RowOf(*table, w.draftee)->text(1), "67");
  EXPECT_EQ(table->topLevelItem(0)->data(16, Qt::DisplayRole).toInt(), fifth->id);

  // No pick within the round: the overall pick.
  fifth->SetDraftRecordValue(0, kDraftRecordPick, -1);
  table = ShowPlayerTable({w.draftee, fifth}, 39, -1, 1);
  EXPECT_EQ(RowOf(*table, fifth)->text(1), "41");
  fifth->SetDraftRecordValue(0, kDraftRecordPick, 4);

  // An expansion draft, and no draft selected: the overall pick.
  draft->isExpansionDraft = true;
  table = ShowPlayerTable({w.draftee, fifth}, 39, -1, 1);
  EXPECT_EQ(RowOf(*table, fifth)->text(1), "41");
  EXPECT_EQ(RowOf(*table, w.draftee)->text(1), "71");
  draft->isExpansionDraft = false;
  g_SelectedDraft = -1;
  table = ShowPlayerTable({w.draftee, fifth}, 40, -1, 1, Qt::DescendingOrder);
  EXPECT_EQ(RowOf(*table, w.draftee)->text(1), "71");
  EXPECT_EQ(table->topLevelItem(0)->data(16, Qt::DisplayRole).toInt(), w.draftee->id);
  g_SelectedDraft = selected;

  // With a season the picks per round are the teams of the season before; a league without any
  // that season counts the draft's own.
  EXPECT_EQ(DraftLogPicksPerRound(2014, w.team, false), 30);
  EXPECT_EQ(DraftLogPicksPerRound(-1, w.team, false), 30);
}

// League 0's entry draft of the played season: a row per pick.
TEST(PlayerKindDraftLogSeason, TheEntryDraftHasARowPerPick) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const int draftIndex = season.league->draftIndex;
  const CDraft* draft = RecordAt(g_DraftList, draftIndex);
  ASSERT_NE(draft, nullptr);
  const int year = WorldDate().year();
  QList<CPlayer*> picked;
  for (CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p) continue;
    for (int row = 0; row < p->GetDraftRecordCount(); ++row)
      if (p->GetDraftRecordValue(row, kDraftRecordDraft) == draftIndex &&
          p->GetDraftRecordValue(row, kDraftRecordYear) == year) {
        p->sortValue = row;
        picked << p;
      }
  }
  ASSERT_EQ(picked.size(), draft->rounds * draft->picksPerRound);
  g_SelectedDraft = draftIndex;
  g_CurrentLeague = static_cast<quint16>(season.league->id);
  for (const int kind : {39, 40, 41}) {
    auto table = ShowPlayerTable(picked, kind, year, 1);
    ASSERT_EQ(table->topLevelItemCount(), picked.size()) << kind;
    for (int row = 0; row < table->topLevelItemCount(); ++row)
      ASSERT_EQ(table->topLevelItem(row)->text(1), QString::number(row + 1)) << kind;  // every pick once
  }
  auto info = ShowPlayerTable(picked, 39, year, 1);
  int undrafted = 0;
  for (int row = 0; row < info->topLevelItemCount(); ++row) {
    const CPlayer* p = RecordAt(g_PlayerList, info->topLevelItem(row)->data(16, Qt::DisplayRole).toInt());
    ASSERT_NE(p, nullptr);
    if (!GetTeamByIndex(p->GetDraftRecordValue(p->sortValue, kDraftRecordFranchise))) {
      EXPECT_EQ(info->topLevelItem(row)->text(9), "-");
      ++undrafted;
    }
  }
  EXPECT_GT(undrafted, 0);
  g_SelectedDraft = -1;
  g_CurrentLeague = 0;
}

}  // namespace
