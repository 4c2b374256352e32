// The league's and the team's season draft pages on the history fixture's two drafts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextDocumentFragment>

#include "fixtures/history_drafts.h"
#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "support/scoped_content_area.h"
#include "support/signal_calls.h"
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasondraftscreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

using Page = SeasonDraftPage;

// Gives null for a cell without a label, which tests use to check that a cell holds no link.
QLabel* Link(QTreeWidget* table, int row, int column) {
  return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
}

// A cell's text; a link cell gives its label's plain text, a cell without a label its item text.
QString Cell(QTreeWidget* table, int row, int column) {
  // The row must exist. Reading the label as HTML drops the link tags and decodes entities, so the
  // result is what the user sees.
  const QLabel* label = Link(table, row, column);
  return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : table->topLevelItem(row)->text(column);
}

// The drafts are added to the finished history world, whose teams they use. The league page
// follows g_CurrentLeague and the team page g_SelectedTeam, so both are set before a screen is
// built.
struct SeasonDraftScreens : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    d = AddHistoryDrafts(world, w);
    g_CurrentLeague = quint16(w.league->id);
    g_SelectedTeam = w.teams[0]->id;
    ClearScreenHistory();
  }
  // One test switches the game mode. Resetting it here also works when an assertion ends that test
  // early.
  void TearDown() override { g_CSim->GameMode = kModernWorld; }
  FixtureWorld world;
  HistoryWorld w;
  HistoryDrafts d;
  ScopedContentArea area{1024, 533};
};

TEST_F(SeasonDraftScreens, LeagueRowsFollowTheOverallPick) {
  // The -1 asks for no particular draft, which gives the league's first one.
  LeagueHistorySeasonDraftScreen screen(nullptr, 2013, -1);
  Table* table = screen.page.main.table;
  ASSERT_EQ(table->topLevelItemCount(), 3);
  // One more than on the team's page, which needs no column for the team that picked.
  EXPECT_EQ(table->columnCount(), 13);
  EXPECT_EQ(table->headerItem()->text(Page::kName), QStringLiteral("NORTH ENTRY DRAFT"));
  EXPECT_EQ(Cell(table, 0, Page::kRound), QStringLiteral("1"));
  EXPECT_EQ(Cell(table, 0, Page::kOverall), QStringLiteral("1"));
  EXPECT_EQ(Cell(table, 0, Page::kName), QStringLiteral("Ada First"));
  EXPECT_EQ(Cell(table, 0, Page::kTeam), w.teams[1]->GetFullName(-1));
  EXPECT_EQ(Cell(table, 0, Page::kTeam + 1), w.standard.leagues.southA->GetFullName(-1));
  EXPECT_EQ(Cell(table, 2, Page::kRound), QStringLiteral("2"));
  // The overall number runs on across rounds: the first pick of round 2 shown here is number 3,
  // not 1.
  EXPECT_EQ(Cell(table, 2, Page::kOverall), QStringLiteral("3"));
  // The retired pick links his retired career page; no club of origin leaves "FROM" empty.
  EXPECT_TRUE(Link(table, 1, Page::kName)->text().contains(QStringLiteral("player_career_retired#")));
  EXPECT_EQ(Link(table, 1, Page::kTeam + 1), nullptr);
  // Rex Record's 110 goals in the league since.
  EXPECT_EQ(Cell(table, 1, Page::kFirstStat), QStringLiteral("110"));

  // Past seasons of the league only, not the running one.
  QStringList seasons;
  for (int i = 0; i < screen.page.seasonBox->count(); ++i) seasons << screen.page.seasonBox->itemText(i);
  EXPECT_EQ(seasons, (QStringList{"2012/2013", "2013/2014"}));
  auto years = RecordCalls(&screen, &LeagueHistorySeasonDraftScreen::updateYear);
  // Index 0 is 2012/2013, whose draft has one pick.
  screen.SelectYearSlot(0);
  EXPECT_EQ((*years)[0], QList<QVariant>{2012});
  ASSERT_EQ(table->topLevelItemCount(), 1);
  EXPECT_EQ(Cell(table, 0, Page::kName), QStringLiteral("Sam Scorer"));

  // The other table set reuses the same columns: the one that held goals now has the heading W.
  screen.TableSetSlot(1);
  EXPECT_EQ(table->headerItem()->text(Page::kFirstStat), QStringLiteral("W"));
}

// Opened without a season, the page shows the picks of the season its box shows.
TEST_F(SeasonDraftScreens, WithoutASeasonThePageShowsTheSeasonOfItsBox) {
  LeagueHistorySeasonDraftScreen screen(nullptr, -1, -1);
  // An empty box would give 0 as its current season and make the next comparison meaningless.
  ASSERT_GT(screen.page.seasonBox->count(), 0);
  EXPECT_EQ(screen.season, screen.page.seasonBox->currentData().toInt());
  // A page opened with that season spelled out serves as the reference; the last check rules out
  // that both are merely empty.
  LeagueHistorySeasonDraftScreen given(nullptr, screen.season, -1);
  EXPECT_EQ(screen.page.main.table->topLevelItemCount(), given.page.main.table->topLevelItemCount());
  EXPECT_GT(screen.page.main.table->topLevelItemCount(), 0);
}

TEST_F(SeasonDraftScreens, TheGivenDraftShowsOnceThenTheLeaguesFirst) {
  // The third argument is the id of the draft to show first.
  LeagueHistorySeasonDraftScreen screen(nullptr, 2013, d.second->id);
  Table* table = screen.page.main.table;
  EXPECT_EQ(table->headerItem()->text(Page::kName), QStringLiteral("NORTH SECOND DRAFT"));
  ASSERT_EQ(table->topLevelItemCount(), 1);
  EXPECT_EQ(Cell(table, 0, Page::kTeam), w.teams[3]->GetFullName(-1));
  // Filling the table again drops the given draft, even for the same season, and returns to the
  // league's entry draft with its three picks.
  screen.TableSetSlot(0);
  EXPECT_EQ(table->headerItem()->text(Page::kName), QStringLiteral("NORTH ENTRY DRAFT"));
  EXPECT_EQ(table->topLevelItemCount(), 3);
}

TEST_F(SeasonDraftScreens, TeamLinksAreEscapedAndOpenTheTeamsDraft) {
  w.teams[1]->name = QStringLiteral("<b>North</b> & B");
  LeagueHistorySeasonDraftScreen screen(nullptr, 2013, -1);
  QLabel* team = Link(screen.page.main.table, 0, Page::kTeam);
  ASSERT_NE(team, nullptr);
  // Checks the label's source, because Cell would return the entities already decoded.
  EXPECT_TRUE(team->text().contains(QStringLiteral("&lt;b&gt;North&lt;/b&gt; &amp; B"))) << qPrintable(team->text());
  EXPECT_EQ(team->textFormat(), Qt::RichText);

  auto opened = RecordCalls(&screen, &LeagueHistorySeasonDraftScreen::openTeamHistorySeasonDraftScreen);
  // A missing id, a non-number, a negative id, an unknown team and a link of another kind: each
  // must leave the selection alone and open nothing.
  for (const char* ignored : {"Team#", "Team#x", "Team#-1", "Team#999", "Season#1"})
    screen.openLabelLinkSlot(QLatin1String(ignored));
  EXPECT_TRUE(opened->isEmpty());
  EXPECT_EQ(g_SelectedTeam, w.teams[0]->id);
  // Emitting from the label itself also tests that the label is connected to the screen, which the
  // direct slot calls above do not.
  emit team->linkActivated(QStringLiteral("Team#%1").arg(w.teams[1]->id));
  EXPECT_EQ(g_SelectedTeam, w.teams[1]->id);
  ASSERT_EQ(opened->size(), 1);
  EXPECT_EQ((*opened)[0], (QList<QVariant>{false, 2013}));
}

TEST_F(SeasonDraftScreens, TheTeamPageListsItsOwnPicksAndItsClubsOpenTheirSeason) {
  TeamHistorySeasonDraftScreen screen(nullptr, 2013);
  Table* table = screen.page.main.table;
  EXPECT_EQ(table->columnCount(), 12);
  ASSERT_EQ(table->topLevelItemCount(), 1);
  EXPECT_EQ(Cell(table, 0, Page::kName), QStringLiteral("Dan Double"));
  // The pick keeps its overall number 3 from the league's draft although it is the only row here.
  EXPECT_EQ(Cell(table, 0, Page::kOverall), QStringLiteral("3"));
  EXPECT_EQ(table->headerItem()->text(11), QStringLiteral("FROM"));
  auto seasons = RecordCalls(&screen, &TeamHistorySeasonDraftScreen::openTeamHistorySeasonScreen);
  // On this page a club link leads to the team's season page, while on the league's page it leads
  // to the team's draft.
  emit Link(table, 0, 11)->linkActivated(QStringLiteral("Team#%1").arg(w.standard.leagues.southB->id));
  EXPECT_EQ(g_SelectedTeam, w.standard.leagues.southB->id);
  ASSERT_EQ(seasons->size(), 1);
  EXPECT_EQ((*seasons)[0], (QList<QVariant>{false, 2013}));

  // A fictional world's draft of this year, before the season has a history entry: the team's own
  // league's draft, as the league's "TEAM" link promises.
  g_CSim->GameMode = kFictionalWorld;
  // The link above moved the selection to southB, so the team must be selected again before the
  // next page is built.
  g_SelectedTeam = w.teams[0]->id;
  TeamHistorySeasonDraftScreen current(nullptr, g_CSim->Season);
  ASSERT_EQ(current.page.main.table->topLevelItemCount(), 1);
  EXPECT_EQ(Cell(current.page.main.table, 0, Page::kName), QStringLiteral("Dan Double"));
}

TEST_F(SeasonDraftScreens, StatesAndPagesWithoutTheirRecord) {
  { LeagueHistorySeasonDraftScreen screen(nullptr, 2013, d.second->id); }
  // Closing the screen saved its state. The third value is 0 here, but the team's page stores its
  // team id there and 0 in the fourth place.
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.mid(0, 4), (QList<QVariant>{w.league->id, 2013, 0, d.second->id}));
  { TeamHistorySeasonDraftScreen screen(nullptr, 2013); }
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.mid(0, 4),
            (QList<QVariant>{w.league->id, 2013, w.teams[0]->id, 0}));

  g_CurrentLeague = 999;
  g_SelectedTeam = -1;
  {
    LeagueHistorySeasonDraftScreen league(nullptr, 2013, -1);
    EXPECT_EQ(league.page.main.table->topLevelItemCount(), 0);
    TeamHistorySeasonDraftScreen team(nullptr, 2013);
    EXPECT_EQ(team.page.main.table->topLevelItemCount(), 0);
    // The columns are set up even when there is no team to list.
    EXPECT_EQ(team.page.main.table->columnCount(), 12);
  }
  // Both pages store -1 for the league that does not exist, so the order in which they closed does
  // not matter here.
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.value(0).toInt(), -1);
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 2].params.value(0).toInt(), -1);
}

}  // namespace
