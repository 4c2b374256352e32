// The leaderboard overviews of a league and of a team: the boards of each view, their record
// holders, the progress they report, their links and a fill that yields to the event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "fixtures/history_world.h"
#include "support/scoped_content_area.h"
#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsscreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// What a screen reported through its progress and open signals.
struct Reports {
  // Both lists keep the order of arrival, so a test can tell a second fill from a longer first
  // one: {0, 1, 2, 0, 1, 2} is two fills of three steps.
  QList<int> opened, steps;
  int closed = 0;

  // The handlers capture `this` and have no receiver object to end them, so the Reports must stay
  // in place while the screen can still emit. Assigning a fresh Reports to it clears the values
  // and leaves the connections working.
  template <class Screen>
  void Watch(Screen* screen) {
    QObject::connect(screen, &Screen::OpenProgressBar, [this](int n) { opened << n; });
    QObject::connect(screen, &Screen::UpdateProgressBar, [this](int step, const QString&) { steps << step; });
    QObject::connect(screen, &Screen::CloseProgressBar, [this] { ++closed; });
  }
};

// The text of the label in a cell, or an empty string where the cell has no label. The row itself
// must exist. Plain cells are read through the item's text() instead.
QString CellLink(Table* table, int row, int column) {
  auto* label = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
  return label ? label->text() : QString();
}

// Builds a new history world per test. Screens are created with `new` under `parent`, which
// deletes them.
class LeaderboardsOverviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildHistoryWorld(world);
    g_CurrentLeague = quint16(w.league->id);
    g_SelectedTeam = w.teams[1]->id;  // the Bears, Rex Record's club
  }
  FixtureWorld world;
  HistoryWorld w;
  ScopedContentArea area{1280, 533};
  // Declared last and therefore destroyed first: the screens it still owns go while the content
  // area and the world exist.
  QWidget parent;
};

TEST_F(LeaderboardsOverviewTest, LeagueBoardsOfBothViews) {
  auto* screen = new LeagueHistoryLeaderboardsScreen(&parent);
  Reports reports;
  reports.Watch(screen);
  // Puts a player in the browse list so that the check below shows the fill emptying it.
  g_PlayerBrowseList << w.scorer;
  EXPECT_EQ(screen->table()->topLevelItemCount(), 0);  // not filled by the builder
  screen->updateScreen();
  // The bar is opened with the number of the last step, 2, and three steps follow, 0 to 2.
  EXPECT_EQ(reports.opened, QList<int>{2});  // two recorded seasons, then the running one
  EXPECT_EQ(reports.steps, (QList<int>{0, 1, 2}));
  EXPECT_EQ(reports.closed, 1);
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
  Table* table = screen->table();
  ASSERT_EQ(table->topLevelItemCount(), 10);
  // A row is read from both ends. Column 0 links the single-season holder, 2 and 3 give his value
  // and season, and 4 leads to the full season list. Column 5 names the board. Column 6 leads to
  // the career list, 7 is the career value and 9 links its holder.
  EXPECT_EQ(table->columnCount(), 10);
  EXPECT_EQ(table->headerItem()->text(5), QStringLiteral("STAT"));
  // Goals: the retired Rex Record's 55 of 2012 (2013's 55 do not replace it) and his 110.
  QTreeWidgetItem* goals = table->topLevelItem(0);
  // A retired player's link has its own prefix; an active one is linked as "player_career#" and
  // his id.
  const QString retiredLink = QStringLiteral("player_career_retired#%1").arg(w.recordHolder->id);
  EXPECT_TRUE(CellLink(table, 0, 0).contains(retiredLink)) << qPrintable(CellLink(table, 0, 0));
  EXPECT_TRUE(CellLink(table, 0, 0).contains(QStringLiteral("#6FD0FC")));
  EXPECT_EQ(goals->text(2), QStringLiteral("55"));
  EXPECT_EQ(goals->text(3), QStringLiteral("2012/2013"));
  EXPECT_EQ(goals->text(7), QStringLiteral("110"));
  EXPECT_TRUE(CellLink(table, 0, 9).contains(retiredLink));
  EXPECT_EQ(CellLink(table, 0, 5), QStringLiteral("Goals"));
  // Nobody scored short-handed: the board's name and links only.
  QTreeWidgetItem* shortHanded = table->topLevelItem(8);
  EXPECT_EQ(CellLink(table, 8, 5), QStringLiteral("Shorthanded Goals"));
  // A board without a holder keeps its row. Dropping it would shift the boards behind it away from
  // the numbers in their links.
  EXPECT_EQ(table->itemWidget(shortHanded, 0), nullptr);
  EXPECT_EQ(table->itemWidget(shortHanded, 9), nullptr);
  for (int column : {2, 3, 7}) EXPECT_TRUE(shortHanded->text(column).isEmpty()) << column;
  // The number in a link is the board's row in the current view, here 8.
  EXPECT_TRUE(CellLink(table, 8, 4).contains(QStringLiteral("Season#8")));
  EXPECT_TRUE(CellLink(table, 8, 6).contains(QStringLiteral("Career#8")));

  // Unlike the constructor, the slot fills the table at once: view 1 has 6 boards and view 0 has
  // 10.
  screen->TableContentSlot(1);
  ASSERT_EQ(table->topLevelItemCount(), 6);
  EXPECT_EQ(screen->View(), 1);
  // Save percentage: Ben Backup's 25 games of 2013; over careers the veteran's 220 games.
  EXPECT_EQ(table->topLevelItem(2)->text(2), QStringLiteral(".950"));
  EXPECT_EQ(table->topLevelItem(2)->text(7), QStringLiteral(".900"));
  // The average: not Ben's 25 games but Gus's 2.00 of 2012.
  EXPECT_EQ(table->topLevelItem(5)->text(2), QStringLiteral("2.00"));
  EXPECT_EQ(table->topLevelItem(5)->text(3), QStringLiteral("2012/2013"));
  EXPECT_EQ(table->topLevelItem(5)->text(7), QStringLiteral("3.00"));
  screen->TableContentSlot(0);
  EXPECT_EQ(table->topLevelItemCount(), 10);
}

// Checks how a link's text becomes a statistic code: the word picks the season or career list, and
// the number picks the board within the current view.
TEST_F(LeaderboardsOverviewTest, BoardLinksAskForTheFullLists) {
  auto* league = new LeagueHistoryLeaderboardsScreen(&parent);
  QList<QPair<QString, int>> asked;
  QObject::connect(league, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsCareerScreen,
                   [&](bool history, int code) { asked << qMakePair(QStringLiteral("career %1").arg(history), code); });
  QObject::connect(league, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsSeasonScreen,
                   [&](bool history, int code) { asked << qMakePair(QStringLiteral("season %1").arg(history), code); });
  // Two of the six links are valid. The others have no number, a negative one, a letter, and 10,
  // which is one past the last of the ten boards 0 to 9.
  for (const char* link : {"Season#0", "Career#2", "Season#", "Career#-1", "Career#x", "Season#10"})
    league->openLabelLinkSlot(QString::fromLatin1(link));
  // Board 0 maps to code 518 and board 2 to 521. The 0 after "season" and "career" is the history
  // flag, false.
  EXPECT_EQ(asked, (QList<QPair<QString, int>>{{QStringLiteral("season 0"), 518}, {QStringLiteral("career 0"), 521}}));
  // The code of the last valid link is kept; the four rejected links after it did not change it.
  EXPECT_EQ(league->StatisticCode(), 521);
  // The same numbers mean other boards in view 1: 4 gives 611 and 5 gives 605. With six boards, 6
  // is already out of range and asks for nothing.
  league->TableContentSlot(1);
  asked.clear();
  league->openLabelLinkSlot(QStringLiteral("Season#4"));
  league->openLabelLinkSlot(QStringLiteral("Career#5"));
  league->openLabelLinkSlot(QStringLiteral("Career#6"));
  EXPECT_EQ(asked, (QList<QPair<QString, int>>{{QStringLiteral("season 0"), 611}, {QStringLiteral("career 0"), 605}}));

  auto* team = new TeamHistoryLeaderboardsScreen(&parent);
  QList<int> teamAsked;
  QObject::connect(team, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsCareerScreen,
                   [&](bool, int code) { teamAsked << code; });
  // Season requests are stored as negative codes, so one list shows both the kind and the order of
  // the requests: 520 is a career list and -519 a season list.
  QObject::connect(team, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsSeasonScreen,
                   [&](bool, int code) { teamAsked << -code; });
  team->openLabelLinkSlot(QStringLiteral("Career#9"));
  team->openLabelLinkSlot(QStringLiteral("Season#1"));
  EXPECT_EQ(teamAsked, (QList<int>{520, -519}));
}

TEST_F(LeaderboardsOverviewTest, TeamWithThreeHistoryEntriesReportsThreeSteps) {
  CTeam* bears = w.teams[1];
  auto* earlier = new CTeamHistoryEntry(bears->id);
  earlier->season = 2011;
  earlier->seasonLeague = w.league->id;
  // The 2011 season goes in front of the club's other entries and brings them to three.
  bears->history.prepend(earlier);
  auto* screen = new TeamHistoryLeaderboardsScreen(&parent);
  Reports reports;
  reports.Watch(screen);
  QList<int> topBar;
  QObject::connect(screen, &TeamHistoryLeaderboardsScreen::updateUpperAreaInfo,
                   [&](int, int league, int team, int, int, int, bool, bool, int) { topBar << league << team; });
  screen->updateScreen();
  // The team screen opens its bar with the number of history entries, 3, where the league screen
  // gave the number of its last step. Both then report steps from 0 to 2.
  EXPECT_EQ(reports.opened, QList<int>{3});
  EXPECT_EQ(reports.steps, (QList<int>{0, 1, 2}));
  EXPECT_EQ(reports.closed, 1);
  // A team screen names its club in the top bar and passes -1 for the league.
  EXPECT_EQ(topBar, (QList<int>{-1, bears->id}));
  Table* table = screen->table();
  ASSERT_EQ(table->topLevelItemCount(), 10);
  EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("55"));
  EXPECT_EQ(table->topLevelItem(2)->text(2), QStringLiteral("95"));  // Rex's 2013 points
  // The change of view refills the table for the same club, and an active goalie gets the link of
  // an active player.
  screen->TableContentSlot(1);
  ASSERT_EQ(table->topLevelItemCount(), 6);
  EXPECT_TRUE(CellLink(table, 0, 0).contains(QStringLiteral("player_career#%1").arg(w.goalie200->id)));
}

TEST_F(LeaderboardsOverviewTest, NoRecordGivesAnEmptyPageAndNoIdInTheHistory) {
  g_CurrentLeague = 9999;
  g_SelectedTeam = -1;
  auto* league = new LeagueHistoryLeaderboardsScreen(&parent);
  auto* team = new TeamHistoryLeaderboardsScreen(&parent);
  Reports reports;
  // Both screens report into the same object, so an empty list proves that neither opened a
  // progress bar.
  reports.Watch(league);
  reports.Watch(team);
  league->updateScreen();
  team->updateScreen();
  EXPECT_EQ(league->table()->topLevelItemCount(), 0);
  EXPECT_EQ(team->table()->topLevelItemCount(), 0);
  EXPECT_TRUE(reports.opened.isEmpty());
  EXPECT_EQ(reports.closed, 0);
  // Empties the history registers and clears both flags, so that the two saves land in slots 0 and
  // 1.
  g_HistoryTop = g_HistoryPos = 0;
  g_HistoryBackStep = g_HistorySkipPush = false;
  league->SaveToHistory();
  team->SaveToHistory();
  ASSERT_EQ(g_HistoryTop, 2);
  EXPECT_EQ(g_ScreenHistory[0].screenId, int(LeagueHistoryLeaderboardsScreen::kScreenId));
  // The missing league is stored as -1, not as the 9999 that was current.
  EXPECT_EQ(g_ScreenHistory[0].params.value(0).toInt(), -1);
  EXPECT_EQ(g_ScreenHistory[1].screenId, int(TeamHistoryLeaderboardsScreen::kScreenId));
  EXPECT_EQ(g_ScreenHistory[1].params.value(0).toInt(), -1);
}

TEST_F(LeaderboardsOverviewTest, HistoryStateRestoresTheView) {
  CHistoryEntry entry;
  entry.screenId = int(TeamHistoryLeaderboardsScreen::kScreenId);
  // The entry names the first club, while the fixture has selected the second.
  entry.params = {w.teams[0]->id, 1};
  auto* screen = new TeamHistoryLeaderboardsScreen(entry, &parent);
  EXPECT_EQ(screen->View(), 1);
  EXPECT_EQ(screen->contentBox()->currentIndex(), 0);  // the combo starts on "Skaters"
  screen->updateScreen();
  // Six rows show that the fill follows View() and not the combo, which still stood at index 0.
  EXPECT_EQ(screen->table()->topLevelItemCount(), 6);
  g_HistoryTop = g_HistoryPos = 0;
  g_HistoryBackStep = g_HistorySkipPush = false;
  screen->SaveToHistory();
  // The fill took the selected team.
  EXPECT_EQ(g_ScreenHistory[0].params.mid(0, 2), (QList<QVariant>{w.teams[1]->id, 1}));
}

// The fill reports its steps through signals, and a handler may call back into the screen. These
// are the two cases it must survive: a new fill asked for while one is running, and the screen
// being closed.
TEST_F(LeaderboardsOverviewTest, AFillDropsANestedOneAndStopsWhenTheScreenCloses) {
  parent.show();
  auto* screen = new LeagueHistoryLeaderboardsScreen(&parent);
  screen->show();
  Reports reports;
  reports.Watch(screen);
  // Connected after Watch, so step 0 is recorded before the nested request is made. This handler
  // also runs at step 0 of the second fill, but view 1 is then already the chosen one and no third
  // fill follows.
  QObject::connect(screen, &LeagueHistoryLeaderboardsScreen::UpdateProgressBar, [screen](int step, const QString&) {
    if (step == 0) screen->TableContentSlot(1);  // a click served during the fill
  });
  screen->updateScreen();
  // The nested fill was dropped; the view chosen is filled after the first, not inside it.
  EXPECT_EQ(reports.opened.size(), 2);
  EXPECT_EQ(reports.closed, 2);
  EXPECT_EQ(reports.steps, (QList<int>{0, 1, 2, 0, 1, 2}));
  // Six rows: the table ends on the view chosen during the first fill.
  EXPECT_EQ(screen->table()->topLevelItemCount(), 6);

  QPointer<LeagueHistoryLeaderboardsScreen> alive(screen);
  // Clears the recorded values only; the handlers, including the one that asks for view 1, are
  // still connected.
  reports = Reports();
  // The close comes during step 1, so step 2 must not be reported.
  QObject::connect(screen, &LeagueHistoryLeaderboardsScreen::UpdateProgressBar, [screen](int step, const QString&) {
    if (step == 1) screen->close();
  });
  screen->updateScreen();
  EXPECT_EQ(reports.steps, (QList<int>{0, 1}));
  // A fill that stops early still closes its progress bar, once.
  EXPECT_EQ(reports.closed, 1);
  ASSERT_FALSE(alive.isNull());  // closed, deleted later
  // The screen object is still there, and the unfinished fill has left no rows in its table.
  EXPECT_EQ(alive->table()->topLevelItemCount(), 0);
  // The QPointer turns null once the pending deletion has run.
  RunDeferredDeletes();
  EXPECT_TRUE(alive.isNull());
}

}  // namespace
