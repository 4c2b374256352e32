// A team's season on the history fixture: its players by the shown sort, totals, the record box,
// the leaders, clicks and the saved state.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>

#include "fixtures/history_drafts.h"
#include "fixtures/history_world.h"
#include "support/scoped_content_area.h"
#include "support/signal_calls.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playerstats.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Each test gets a fresh history world with the league and the first team selected through
// globals. The tests change those globals before building a screen, because the page opens for the
// team selected at that moment.
struct TeamSeasonScreen : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    d = AddHistoryDrafts(world, w);
    g_CurrentLeague = quint16(w.league->id);
    g_SelectedTeam = w.teams[0]->id;
    // The screen history is global too, so it is emptied here to make the entry at g_HistoryTop -
    // 1 one that this test's own screens left.
    ClearScreenHistory();
  }
  QString Text(const TeamHistorySeasonScreen& s, const char* name) {
    const QLabel* label = s.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
  }
  // The label must exist, as the result of the search is used unchecked. isHidden() is asked
  // instead of isVisible(), which is false for a child of a window that was never shown, as these
  // screens are.
  bool Shown(const TeamHistorySeasonScreen& s, const char* name) {
    return !s.findChild<QLabel*>(QLatin1String(name))->isHidden();
  }
  FixtureWorld world;
  HistoryWorld w;
  HistoryDrafts d;
  ScopedContentArea area{1024, 533};
};

TEST_F(TeamSeasonScreen, SkatersByPointsWithTheirTotalsAndTheSeasonsRecord) {
  TeamHistorySeasonScreen screen(nullptr, 2013);
  PlayerTable* table = screen.table;
  const QList<CPlayer*>& players = table->players;
  ASSERT_TRUE(players.contains(d.trader));
  ASSERT_TRUE(players.contains(w.scorer));
  // His regular-season line alone, though the leader boxes counted his untyped games too.
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 60);
  // Rows and the players list run in parallel; later tests turn a player's place in the list into
  // his row.
  EXPECT_EQ(table->topLevelItemCount(), players.size());
  EXPECT_EQ(table->headerItem()->text(5), QStringLiteral("PTS"));
  int games = 0;
  for (int i = 0; i < players.size(); ++i) {
    games += players[i]->skaterTotals.gamesPlayed;
    // Comparing neighbours is enough to prove the whole order, and equal points may stand in
    // either order.
    if (i > 0) {
      EXPECT_GE(players[i - 1]->skaterTotals.points, players[i]->skaterTotals.points) << i;
    }
  }
  EXPECT_EQ(Text(screen, "_gp"), ConvertNumberToGroupedString(games));
  EXPECT_EQ(Text(screen, "_foperc"), QString());  // nobody took a faceoff
  // A total that belongs to the goalies is hidden in the skater view; the goalie test checks the
  // reverse with _goals.
  EXPECT_FALSE(Shown(screen, "_gpg"));
  // The totals lie under their columns.
  const QLabel* gamesTotal = screen.findChild<QLabel*>(QStringLiteral("_gp"));
  EXPECT_EQ(gamesTotal->width(), table->columnWidth(2));
  // The header gives a column's place inside its own viewport, so the table's x and frame width
  // are added before it is compared with the label's x.
  EXPECT_EQ(gamesTotal->x(), table->x() + table->frameWidth() + table->header()->sectionViewportPosition(2));

  // 2013, place 2 (r = 1): W 36 + OTW 4 + SOW 2, L 32, OTL 5 + SOL 3; playoffs, no title.
  EXPECT_EQ(Text(screen, "_RecordVal"), QStringLiteral("42-32-8"));
  EXPECT_EQ(Text(screen, "_PlayoffsVal"), QStringLiteral("Yes"));
  EXPECT_EQ(Text(screen, "_ChampVal"), QStringLiteral("No"));
  QStringList seasons;
  for (int i = 0; i < screen.seasonBox->count(); ++i) seasons << screen.seasonBox->itemText(i);
  EXPECT_EQ(seasons, (QStringList{"2012/2013", "2013/2014", "2014/2015"}));
  EXPECT_EQ(screen.seasonBox->currentText(), QStringLiteral("2013/2014"));

  // Slot 0 is 2012/2013, the first entry of the box. Choosing it must emit the year once and
  // refill the same table, which is why the table pointer taken above is still used afterwards.
  auto years = RecordCalls(&screen, &TeamHistorySeasonScreen::updateYear);
  screen.SelectYearSlot(0);
  ASSERT_EQ(years->size(), 1);
  EXPECT_EQ((*years)[0], QList<QVariant>{2012});
  EXPECT_EQ(table->players, QList<CPlayer*>{w.scorer});
  EXPECT_EQ(Text(screen, "_ChampVal"), QStringLiteral("Yes"));
}

TEST_F(TeamSeasonScreen, GoaliesByLossesKeepTheSeasonAndTheSplit) {
  g_SelectedTeam = w.teams[2]->id;  // "Team 4": Vic Veteran, 50 losses in 2013
  CPlayer* busy = world.AddPlayer(w.teams[2]->id);
  busy->position = 0;
  // He is added to the world after the veteran, so his first place below comes from 60 losses
  // against 50 and not from the order of creation.
  world.AddGoalieSeasonLine(busy, w.teams[2]->id, w.league->id, kStatRegularSeason, 70, 2013)->losses = 60;
  TeamHistorySeasonScreen screen(nullptr, 2013);
  screen.TableContentSlot(1);
  EXPECT_EQ(screen.season, 2013);
  EXPECT_EQ(screen.competition, kStatRegularSeason);
  EXPECT_EQ(screen.table->headerItem()->text(5), QStringLiteral("L"));
  EXPECT_EQ(screen.table->players.mid(0, 2), (QList<CPlayer*>{busy, w.veteran}));
  int losses = 0;
  for (const CPlayer* p : screen.table->players) losses += p->goalieTotals.losses;
  // 60 + 50 = 110 is a lower bound, which leaves room for other goalies of the team; the exact sum
  // is compared with the total's label next.
  EXPECT_GE(losses, 110);
  EXPECT_EQ(Text(screen, "_lossg"), QString::number(losses));
  EXPECT_TRUE(Shown(screen, "_gaag"));
  EXPECT_FALSE(Shown(screen, "_goals"));
}

TEST_F(TeamSeasonScreen, PlayoffsListThePlayoffLinesButTheRegularSeasonLeaders) {
  TeamHistorySeasonScreen screen(nullptr, 2012);
  screen.TableSplitSlot(1);
  ASSERT_EQ(screen.table->players, QList<CPlayer*>{w.scorer});
  EXPECT_EQ(Text(screen, "_gp"), QStringLiteral("10"));
  // The panel is read after the switch to the playoffs, so it would show the change if the leaders
  // followed the split as the table does.
  const QLabel* leader = screen.leaders.panels[0]->findChild<QLabel*>(QStringLiteral("_Player1"));
  ASSERT_NE(leader, nullptr);
  EXPECT_TRUE(leader->text().contains(QStringLiteral("Scorer")));
  EXPECT_EQ(screen.leaders.panels[0]->findChild<QLabel*>(QStringLiteral("_Value1"))->text(), QStringLiteral("75"));
}

TEST_F(TeamSeasonScreen, ALeftClickOpensThePlayerWithTheShownOrderToBrowse) {
  g_SelectedTeam = w.teams[1]->id;  // northB 2013: Rex Record (retired) and Tom Trader
  TeamHistorySeasonScreen screen(nullptr, 2013);
  auto opened = RecordCalls(&screen, &TeamHistorySeasonScreen::openPlayerInfoScreen);
  PlayerTable* table = screen.table;
  ASSERT_EQ(table->players.first(), w.recordHolder);
  screen.OpenPlayerSlot(table->topLevelItem(0), 1);  // a right click
  EXPECT_TRUE(opened->isEmpty());
  // Emptied first, so that the comparison after the left click proves that the click filled it.
  g_PlayerBrowseList.clear();
  screen.OpenPlayerSlot(table->topLevelItem(0), 0);
  ASSERT_EQ(opened->size(), 1);
  EXPECT_EQ((*opened)[0], (QList<QVariant>{false, true, 0}));
  // The retired player is selected by his index in g_RetiredPlayerList, while the trader's popup
  // below carries an index in g_PlayerList; the two lists number their players separately.
  EXPECT_EQ(g_SelectedPlayer, g_RetiredPlayerList.indexOf(w.recordHolder));
  EXPECT_EQ(g_PlayerBrowseList, table->players);
  screen.OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(opened->size(), 1);

  auto popups = RecordCalls(&screen, &TeamHistorySeasonScreen::OpenPlayerPopup);
  auto closes = RecordCalls(&screen, &TeamHistorySeasonScreen::ClosePlayerPopup);
  // If the trader were not listed, indexOf would give -1 and the item would be null, which the
  // next line catches.
  QTreeWidgetItem* trader = table->topLevelItem(table->players.indexOf(d.trader));
  ASSERT_NE(trader, nullptr);
  screen.OpenPlayerPopupSlot(trader, TeamHistorySeasonScreen::kNameColumn);
  ASSERT_EQ(popups->size(), 1);
  EXPECT_EQ((*popups)[0], (QList<QVariant>{g_PlayerList.indexOf(d.trader), false}));
  // The popup belongs to the name column; the same row entered at column 3 asks for it to be
  // closed.
  screen.OpenPlayerPopupSlot(trader, 3);
  EXPECT_EQ(closes->size(), 1);
}

TEST_F(TeamSeasonScreen, BackRestoresTheViewsInTheBoxesAndNoTeamGivesAnEmptyPage) {
  {
    // The block ends this screen's life before its entry is read, so the entry has to carry the
    // last views chosen.
    TeamHistorySeasonScreen screen(nullptr, 2012);
    screen.TableContentSlot(1);
    screen.TableSplitSlot(1);
  }
  // g_HistoryTop is one past the newest entry. This one is copied because more screens are built
  // while it is still needed.
  const CHistoryEntry saved = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(saved.params.mid(0, 5), (QList<QVariant>{w.league->id, w.teams[0]->id, 2012, 1, kStatPlayoffs}));
  TeamHistorySeasonScreen back(saved, nullptr);
  EXPECT_EQ(back.contentBox->currentIndex(), 1);
  EXPECT_EQ(back.splitBox->currentIndex(), 1);
  EXPECT_EQ(back.table->headerItem()->text(5), QStringLiteral("L"));

  g_SelectedTeam = -1;
  {
    TeamHistorySeasonScreen empty(nullptr, 2013);
    EXPECT_EQ(empty.table->topLevelItemCount(), 0);
    EXPECT_EQ(Text(empty, "_RecordVal"), QString());
    EXPECT_FALSE(Shown(empty, "_gp"));
    EXPECT_EQ(empty.seasonBox->count(), 1);  // the current season only
  }
  const CHistoryEntry& none = g_ScreenHistory[g_HistoryTop - 1];
  // Without a team the league is saved as -1 as well, although g_CurrentLeague is still set. A
  // missing parameter would read as 0 and fail here.
  EXPECT_EQ(none.params.value(0).toInt(), -1);
  EXPECT_EQ(none.params.value(1).toInt(), -1);
}

}  // namespace
