/*
 * Drives the standings screen on small leagues built in memory and reads the outcome back from its
 * table rows, bracket boxes and signals. A test shapes a league, which becomes the current one,
 * adds tournaments or counters where it needs them, and then opens the screen at a view number;
 * the screen finds its league through the global selection, so the data has to stand before the
 * screen is filled. Views 0, 1 and 2 are the division, conference and whole-league tables, and the
 * higher numbers tested here are tournament views. Table rows carry the team id in column 17, with
 * -1 on a heading row.
 */
#include "ui/screens/team/standingsscreen.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <memory>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Some other current screen for the shell to leave.
class StandingsOtherScreen : public ScreenBase {
 public:
  // Carries the team home id, so the shell sees a current screen that is not the standings.
  explicit StandingsOtherScreen(QWidget* parent) : ScreenBase(parent, ScreenId::kTeamHome) {
    // Closing the widget also schedules its deletion, which RunDeferredDeletes then carries out,
    // so the test need not free it.
    setAttribute(Qt::WA_DeleteOnClose);
  }
  void SaveToHistory() override {}
  void updateScreen() override {}
};

// A screen area of 1280 x 533 under the top bar; the globals come back at the end.
class StandingsScreenTest : public ::testing::Test {
 protected:
  // The content area is set before any screen is built, because these globals outlive a single
  // test and would otherwise hold whatever ran before. The order of m_saved is the order in which
  // the destructor reads it back.
  StandingsScreenTest() {
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight, g_ScreenWidth};
    g_ScreenWidth = 1280;
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
  }
  // This body runs before the members are destroyed, so the selection and the history are cleared
  // while the world still exists.
  ~StandingsScreenTest() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    g_ScreenWidth = quint16(m_saved[4]);
    ResetSelection();
    ClearScreenHistory();
  }

  // The outer list of teams holds conferences and the inner one the team count of each division:
  // {{3, 2}} is one conference with divisions of three and two teams. The league is also made the
  // current one, so a later call in the same test replaces the league that Open shows.
  ShapedLeague Shape(const QList<QList<int>>& teams, bool conferences, bool divisions) {
    LeagueShape shape;
    shape.teams = teams;
    shape.conferences = conferences;
    shape.divisions = divisions;
    ShapedLeague s = world.BuildShapedLeague(QStringLiteral("Test League"), shape);
    s.league->isPlayable = true;
    g_CurrentLeague = quint16(s.league->id);
    return s;
  }
  // The view is set directly and updateScreen called by hand, which bypasses the shell and its own
  // choice of a starting view. The caller's pointer must go before the fixture's window does,
  // since the window is the parent and would delete the screen as well.
  std::unique_ptr<StandingsScreen> Open(int view) {
    auto screen = std::make_unique<StandingsScreen>(&window);
    screen->view = quint16(view);
    screen->updateScreen();
    return screen;
  }
  // A tournament of the league; its rounds from the code `first` on are played.
  CTournament* AddKnockout(const ShapedLeague& s, int first, quint16 kind = kTournamentPlayoffs) {
    // The tournament belongs to the league by id alone, and its kind is what separates playoffs
    // from interleague play in these tests.
    CTournament* t = world.AddTournament();
    t->leagueId = s.league->id;
    t->kind = kind;
    t->takeFromTop = true;
    t->startRound = t->currentRound = quint16(first);
    // Round codes count down to 0 for the final, while winsNeeded starts at the earliest round,
    // hence the 3 - round. With first at 2 the array becomes 0, 4, 4, 4: the earliest round is not
    // played and the other three need four wins.
    for (int round = 0; round < CTournament::kRounds; ++round) t->winsNeeded[3 - round] = round <= first ? 4 : 0;
    // Every slot of every played round gets a team, in league order.
    for (int round = 0; round <= first; ++round) {
      QVector<qint32>* bracket = t->GetBracket(round);
      // A slot is a pair of values, team id and wins, so the bracket has size / 2 slots. The
      // modulo starts over when there are more slots than teams and needs a league with at least
      // one team. Wins run 0, 1, 2 and repeat, below the four needed, so no series is decided.
      for (int slot = 0; slot < bracket->size() / 2; ++slot) {
        (*bracket)[2 * slot] = s.teams.at(slot % s.teams.size())->id;
        (*bracket)[2 * slot + 1] = slot % 3;
      }
    }
    return t;
  }
  // Heading rows are included, so the first team of a table with one heading is at index 1.
  static QStringList RowNames(const StandingsScreen& screen) {
    QStringList names;
    for (int i = 0; i < screen.table->topLevelItemCount(); ++i) names << screen.table->topLevelItem(i)->text(2);
    return names;
  }
  // A missing box or label gives a readable marker instead of a null pointer, so a renamed widget
  // shows up in the failure text. WholeLabelText is used in place of text() to compare against the
  // full name.
  static QString HomeTeam(QWidget* panel, const QString& box) {
    auto* b = panel->findChild<PlayoffStandartLabel*>(box);
    auto* label = b ? b->findChild<QLabel*>(QStringLiteral("TeamHome")) : nullptr;
    return label ? WholeLabelText(label) : QStringLiteral("<no box>");
  }
  // isHidden reads the widget's own flag, so this works although the fixture's window is never
  // shown. It does not look at the parents: a box in a hidden panel can still count as shown,
  // which is why tests check the panel separately. A name that is not found counts as not shown.
  static bool Shown(QWidget* panel, const QString& name) {
    QWidget* w = panel->findChild<QWidget*>(name);
    return w && !w->isHidden();
  }

  // The world is declared before the window, so it is built first and destroyed last, and widgets
  // never outlast the records they show.
  FixtureWorld world;
  QWidget window;
  QList<int> m_saved;
};

// A table view the league has no structure for gives way to one it has: asked for divisions with
// conferences only, the screen goes from 0 to 1, and with neither structure both 0 and 1 become 2.
// Tournament views such as 3 and 5 are kept even when there is nothing to show.
TEST_F(StandingsScreenTest, DefaultViewFollowsTheLeagueStructure) {
  struct Case {
    const char* name;
    bool conferences;
    bool divisions;
    int asked;
    int shown;
  } const cases[] = {
      {"conferencesOnlyDivisionView", true, false, 0, 1},  {"divisionsOnlyConferenceView", false, true, 1, 0},
      {"neitherDivisionView", false, false, 0, 2},         {"neitherConferenceView", false, false, 1, 2},
      {"neitherPlayoffsStay", false, false, 3, 3},         {"bothDivisionViewStays", true, true, 0, 0},
      {"divisionsOnlyRelegationStays", false, true, 5, 5},
  };
  for (const Case& c : cases) {
    // Each case gets a world of its own, so leagues of earlier cases cannot be picked up.
    FixtureWorld local;
    LeagueShape shape;
    shape.teams = {{2, 2}};
    shape.conferences = c.conferences;
    shape.divisions = c.divisions;
    g_CurrentLeague = quint16(local.BuildShapedLeague(QStringLiteral("L"), shape).league->id);
    int emitted = -1;
    auto screen = std::make_unique<StandingsScreen>(&window);
    // Connected before updateScreen, because the signal comes during the refresh. It has to carry
    // the corrected view and not the one asked for, or the sub buttons would mark the wrong entry.
    QObject::connect(screen.get(), &StandingsScreen::updateSubButtons, [&](int v) { emitted = v; });
    screen->view = quint16(c.asked);
    screen->updateScreen();
    EXPECT_EQ(screen->view, c.shown) << c.name;
    EXPECT_EQ(emitted, c.shown) << c.name;
  }
}

// Named and unnamed divisions stand side by side in one conference, so the row count tells whether
// the second was left out: one heading plus three teams is 4, while showing both would give more.
TEST_F(StandingsScreenTest, DivisionViewListsEachNamedDivisionUnderItsHeading) {
  ShapedLeague s = Shape({{3, 2}}, true, true);
  s.league->divisionNames[1] = QString();  // an unnamed division is skipped
  // The second team in league order gets the points, so finding it in row 1 proves that the rows
  // are sorted and not just listed.
  s.teams.at(1)->seasonLine.Counter(kStatPoints) = 9;
  auto screen = Open(0);
  ASSERT_TRUE(screen->table->isVisibleTo(screen.get()));
  // Heading, three teams of division 1 with the leader first, nothing of division 2.
  ASSERT_EQ(screen->table->topLevelItemCount(), 4);
  // The heading text sits in a HeaderLabel placed over column 2, so it is read through itemWidget
  // and not from the item.
  QTreeWidgetItem* heading = screen->table->topLevelItem(0);
  EXPECT_EQ(heading->data(17, Qt::DisplayRole).toInt(), -1);
  auto* label = qobject_cast<HeaderLabel*>(screen->table->itemWidget(heading, 2));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("DIVISION 1"));
  EXPECT_EQ(RowNames(*screen).mid(1, 1), QStringList{s.teams.at(1)->GetFullName(-1)});
  EXPECT_EQ(screen->table->topLevelItem(1)->data(0, Qt::DisplayRole).toInt(), 1);
}

// The point rules decide which loss columns exist, and a loss without a column of its own is added
// to another. With equal points for overtime and shootout losses, OT shows 2 + 3 = 5; with
// different points each has its column; with no points for either, all go into L as 4 + 2 + 3 = 9.
TEST_F(StandingsScreenTest, ColumnsFollowThePointRules) {
  struct Case {
    const char* name;
    int pOt, pSo, pT;
    int columns;
    QStringList optional;  // headings between L and PTS
    QList<int> lossCells;  // L and the optional columns of the row
  } const cases[] = {
      {"otOnly", 1, 1, 0, 14, {"OT"}, {4, 5}},
      {"all", 1, 2, 1, 16, {"OT", "LOSS PS", "T"}, {4, 2, 3, 1}},
      {"tiesOnly", 0, 0, 0, 14, {"T"}, {9, 1}},
  };
  for (const Case& c : cases) {
    ShapedLeague s = Shape({{1}}, false, false);
    s.rules->pointsLossOvertime = c.pOt;
    s.rules->pointsLossShootout = c.pSo;
    s.rules->pointsTie = c.pT;
    CTeam* team = s.teams.first();
    // 4 losses, 2 overtime and 3 shootout losses, 1 tie; 3 shootout wins, 100 goals for, 90 against.
    team->seasonLine.Counter(kStatLosses) = 4;
    team->seasonLine.Counter(kStatOvertimeLosses) = 2;
    team->seasonLine.Counter(kStatShootoutLosses) = 3;
    team->seasonLine.Counter(kStatTies) = 1;
    team->seasonLine.Counter(kStatShootoutWins) = 3;
    team->seasonLine.Counter(kStatGoalsFor) = 100;
    team->seasonLine.Counter(kStatGoalsAgainst) = 90;
    auto screen = Open(2);
    ASSERT_EQ(screen->table->columnCount(), c.columns) << c.name;
    QStringList optional;
    // Columns 0 to 5 are fixed and end with L, so the optional ones start at 6 and PTS follows the
    // last of them.
    for (int col = 6; col < 6 + c.optional.size(); ++col) optional << screen->table->headerItem()->text(col);
    EXPECT_EQ(optional, c.optional) << c.name;
    QTreeWidgetItem* row = screen->table->topLevelItem(1);
    ASSERT_NE(row, nullptr);
    QList<int> cells;
    for (int col = 5; col < 6 + c.optional.size(); ++col) cells << row->data(col, Qt::DisplayRole).toInt();
    EXPECT_EQ(cells, c.lossCells) << c.name;
    // Goals for come right after PTS. With one optional column that is 6 + 1 + 1 = 8. The three
    // shootout wins count as a goal each, so 100 becomes 103 and the difference is 103 - 90 = 13.
    const int gf = 6 + c.optional.size() + 1;
    EXPECT_EQ(row->data(gf, Qt::DisplayRole).toInt(), 103) << c.name;
    EXPECT_EQ(row->data(gf + 1, Qt::DisplayRole).toInt(), 90) << c.name;
    EXPECT_EQ(row->data(gf + 2, Qt::DisplayRole).toInt(), 13) << c.name;
    EXPECT_EQ(row->data(3, Qt::DisplayRole).toInt(), 13) << c.name;  // games: 3 + 4 + 2 + 3 + 1
  }
}

// A league whose rules cannot be found must still get a complete heading row, with the T column
// and no overtime or shootout loss columns.
TEST_F(StandingsScreenTest, HeadingsWithoutRulesAreTheDefaults) {
  ShapedLeague s = Shape({{2}}, false, false);
  // An index with no rules record behind it, which takes the header and the table down the path
  // without rules.
  s.league->rulesIndex = 9999;
  QStringList headings;
  s.league->GetStandingsHeader(headings, -1, -1);
  EXPECT_EQ(headings, (QStringList{"POS", " ", "TEST LEAGUE", "GP", "W", "L", "T", "PTS", "GF", "GA", "DIFF", "HOME",
                                   "AWAY", "S/O"}));
  // The table takes its 14 columns from the same headings, and its rows are one heading and two
  // teams.
  auto screen = Open(2);
  EXPECT_EQ(screen->table->columnCount(), 14);
  EXPECT_EQ(screen->table->topLevelItemCount(), 3);
}

// The cut lines are shown as selected rows, each being the last place above a cut. With 16 teams
// and two to be relegated, the lower line is at 16 - 2 = 14; the playoff line is expected at place
// 8.
TEST_F(StandingsScreenTest, ConferenceCutLinesMarkPlayoffAndRelegationPlaces) {
  ShapedLeague s = Shape({{16}}, true, false);
  s.rules->relegationTeams = 2;
  CTournament* playoffs = AddKnockout(s, kRoundOfSixteen);
  playoffs->calcPartMode = 1;
  auto screen = Open(1);
  // Places are read from column 0 and not from the row index, which would be shifted by the
  // heading.
  QList<int> marked;
  for (int i = 0; i < screen->table->topLevelItemCount(); ++i)
    if (screen->table->topLevelItem(i)->isSelected())
      marked << screen->table->topLevelItem(i)->data(0, Qt::DisplayRole).toInt();
  EXPECT_EQ(marked, (QList<int>{8, 14}));
}

// The slot is called directly with a row and a column, as a click would do. Column 0 and column 1
// are both used, and the row alone decides what opens.
TEST_F(StandingsScreenTest, TeamRowOpensItsRosterAndHeadingRowDoesNothing) {
  ShapedLeague s = Shape({{3}}, false, false);
  auto screen = Open(2);
  QList<int> opened;
  QObject::connect(screen.get(), &StandingsScreen::openRosterScreen, [&](bool history, int mode) {
    EXPECT_FALSE(history);
    opened << mode;
  });
  g_SelectedTeam = -1;
  screen->OpenTeamSlot(screen->table->topLevelItem(0), 0);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(g_SelectedTeam, -1);
  QTreeWidgetItem* row = screen->table->topLevelItem(2);
  // The id is taken from the row itself, so the test does not depend on how teams with equal
  // points are ordered.
  const int id = row->data(17, Qt::DisplayRole).toInt();
  screen->OpenTeamSlot(row, 1);
  EXPECT_EQ(g_SelectedTeam, id);
  EXPECT_EQ(opened, QList<int>{-1});
}

// The league has no tournament at all, so each tournament view has to fall back to the panel with
// its table hidden, and the bracket has to stay hidden too.
TEST_F(StandingsScreenTest, NoLeagueAndNoTournamentShowTheEmptyPanel) {
  ShapedLeague s = Shape({{2}}, false, false);
  for (int view : {3, 4, 5, 6, 7, 8, 12}) {
    auto screen = Open(view);
    EXPECT_FALSE(screen->table->isVisibleTo(screen.get())) << view;
    EXPECT_TRUE(screen->tablePanel->isVisibleTo(screen.get())) << view;
    EXPECT_TRUE(screen->bracketPanel->isHidden()) << view;
  }
  // No league has this id, so even the plain division view must cope with a null league.
  g_CurrentLeague = 4000;
  auto screen = Open(0);
  EXPECT_EQ(screen->league, nullptr);
  EXPECT_FALSE(screen->table->isVisibleTo(screen.get()));
}

// Three ways into the standings are told apart: switching the view while they are open, returning
// by Back, and opening them anew from another screen.
TEST_F(StandingsScreenTest, ViewSwitchKeepsTheScreenAndBackRestoresTheView) {
  ShapedLeague s = Shape({{2, 2}}, true, true);
  AddKnockout(s, kRoundSemifinals);
  ShellHarness shell;
  shell.manager->currentScreen = new StandingsOtherScreen(shell.manager);
  shell.manager->openStandingsScreen(false, 0);
  RunDeferredDeletes();
  // A guarded pointer turns null if the screen is deleted, so the comparison after the switch also
  // proves that the same widget lived on.
  QPointer<ScreenBase> first = shell.manager->currentScreen;
  ASSERT_EQ(shell.CurrentId(), StandingsScreen::kScreenId);
  shell.manager->openStandingsScreen(false, 3);
  EXPECT_EQ(shell.manager->currentScreen, first);
  EXPECT_EQ(static_cast<StandingsScreen*>(first.data())->view, 3);
  EXPECT_TRUE(static_cast<StandingsScreen*>(first.data())->bracketPanel->isVisibleTo(first.data()));

  // Leaving the screen is what makes the view matter for Back: view 3 has to come from the
  // history, as the old widget is gone by then.
  shell.manager->openScheduleScreen(false);
  RunDeferredDeletes();
  ASSERT_NE(shell.CurrentId(), StandingsScreen::kScreenId);
  shell.manager->BackSlotClicked();
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), StandingsScreen::kScreenId);
  EXPECT_EQ(static_cast<StandingsScreen*>(shell.manager->currentScreen.data())->view, 3);
  // A fresh open starts from the division view whatever the bar asked for.
  shell.manager->openScheduleScreen(false);
  RunDeferredDeletes();
  shell.manager->openStandingsScreen(false, 3);
  EXPECT_EQ(static_cast<StandingsScreen*>(shell.manager->currentScreen.data())->view, 0);
}

using BracketTest = StandingsScreenTest;

TEST_F(BracketTest, EightTeamPlayoffHidesTheRoundOfSixteen) {
  ShapedLeague s = Shape({{8}}, true, false);
  CTournament* t = AddKnockout(s, kRoundQuarterfinals);
  t->calcPartMode = 0;
  auto screen = Open(3);
  QWidget* p = screen->bracketPanel;
  ASSERT_TRUE(p->isVisibleTo(screen.get()));
  EXPECT_TRUE(screen->tablePanel->isHidden());
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(Shown(p, QStringLiteral("r4_game%1").arg(k))) << k;
  // Line names have two digits, so 1 is padded to Highlights_line_01.
  for (int n = 1; n <= 16; ++n) EXPECT_FALSE(Shown(p, QStringLiteral("Highlights_line_%1").arg(n, 2, 10, QChar('0'))));
  for (int n = 17; n <= 28; ++n) EXPECT_TRUE(Shown(p, QStringLiteral("Highlights_line_%1").arg(n))) << n;
  // A series takes four values, the first team with its wins and then the second, so box k has its
  // home team at 4 * (k - 1): 0, 4, 8 and 12.
  const QList<qint32> quarter = t->GetRoundSeries(kRoundQuarterfinals);
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(Shown(p, QStringLiteral("r3_game%1").arg(k)));
    EXPECT_TRUE(
        HomeTeam(p, QStringLiteral("r3_game%1").arg(k)).contains(GetTeamByIndex(quarter.at(4 * (k - 1)))->name));
  }
  EXPECT_TRUE(Shown(p, QStringLiteral("r2_game2")));
  EXPECT_TRUE(Shown(p, QStringLiteral("r1_game1")));
}

// The special layout is for exactly two conferences; with three the ordinary bracket is used and
// the other panel stays hidden.
TEST_F(BracketTest, TwoConferencesPutTheFirstConferenceOnTheRight) {
  for (int conferences : {2, 3}) {
    FixtureWorld local;
    LeagueShape shape;
    for (int c = 0; c < conferences; ++c) shape.teams << QList<int>{8};
    shape.divisions = false;
    ShapedLeague s = local.BuildShapedLeague(QStringLiteral("L"), shape);
    g_CurrentLeague = quint16(s.league->id);
    CTournament* t = AddKnockout(s, kRoundOfSixteen);
    t->calcPartMode = 1;
    auto screen = Open(3);
    if (conferences == 3) {
      EXPECT_TRUE(screen->bracketPanel->isVisibleTo(screen.get()));
      EXPECT_TRUE(screen->twoConferencePanel->isHidden());
      continue;
    }
    QWidget* p = screen->twoConferencePanel;
    ASSERT_TRUE(p->isVisibleTo(screen.get()));
    // Eight series of four values make 32, so index 16 is the first team of the fifth series. The
    // series of the first half go to boxes from 5 on and those of the second half to boxes from 1
    // on.
    const QList<qint32> series = t->GetRoundSeries(kRoundOfSixteen);
    EXPECT_TRUE(HomeTeam(p, QStringLiteral("2confs_r4_game5")).contains(GetTeamByIndex(series.at(0))->name));
    EXPECT_TRUE(HomeTeam(p, QStringLiteral("2confs_r4_game1")).contains(GetTeamByIndex(series.at(16))->name));
  }
}

// A group tournament shows its table and its knockout together, and its boxes do not follow the
// series order: series 0, 1, 2 and 3 land in games 1, 3, 4 and 2.
TEST_F(BracketTest, GroupKnockoutWithByesFillsBoxesOutOfOrder) {
  ShapedLeague s = Shape({{8}}, false, false);
  CTournament* t = AddKnockout(s, kRoundQuarterfinals, kTournamentInterleague);
  t->hasGroupStage = true;
  t->leagueIds = {s.league->id};
  t->participants = s.teams;
  // The first two series lack their second team.
  const QList<QPair<int, int>> pairs = t->GetRoundPairs(kRoundQuarterfinals);
  // The second slot of a pair is emptied, so the first team has a bye. In the flat series list the
  // second teams are at 4 * k + 2, that is at 2 and 6.
  for (int k = 0; k < 2; ++k) t->SetBracketSlot(kRoundQuarterfinals, pairs.at(k).second, 0, -1);
  const QList<qint32> series = t->GetRoundSeries(kRoundQuarterfinals);
  ASSERT_EQ(series.at(2), -1);
  ASSERT_EQ(series.at(6), -1);
  auto screen = Open(6);
  QWidget* p = screen->groupPanel;
  ASSERT_TRUE(p->isVisibleTo(screen.get()));
  EXPECT_TRUE(screen->table->isVisibleTo(screen.get()));  // the group table above
  const char* boxes[4] = {"group_r3_game1", "group_r3_game3", "group_r3_game4", "group_r3_game2"};
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(HomeTeam(p, boxes[k]).contains(GetTeamByIndex(series.at(4 * k))->name)) << boxes[k];
}

// Both tournaments are drawn in the same panel, so the final of the first must not linger when the
// second, which has none, is shown. Hiding the box is not enough; its team text has to go back to
// the empty form as well.
TEST_F(BracketTest, BoxesOfAnUnplayedRoundAreHiddenAndCleared) {
  ShapedLeague s = Shape({{4}}, false, false);
  AddKnockout(s, kRoundSemifinals);
  CTournament* pre = AddKnockout(s, kRoundSemifinals);
  pre->isPreRound = true;
  // Index 3 belongs to round code 0, the final; the semifinals keep their four wins.
  pre->winsNeeded[3] = 0;  // no final
  auto screen = Open(3);
  QWidget* p = screen->bracketPanel;
  ASSERT_TRUE(Shown(p, QStringLiteral("r1_game1")));
  ASSERT_TRUE(HomeTeam(p, QStringLiteral("r1_game1")).contains(QStringLiteral("Test League")));
  screen->view = 4;
  screen->updateScreen();
  EXPECT_FALSE(Shown(p, QStringLiteral("r1_game1")));
  EXPECT_EQ(HomeTeam(p, QStringLiteral("r1_game1")), QStringLiteral(" - "));
  EXPECT_TRUE(Shown(p, QStringLiteral("r2_game1")));
}

// The tournament table has its own heading labels in row 0, so ten teams make 11 rows and a row's
// index equals its place. A second relegation tournament that takes teams from the bottom moves
// the marked row from 2 to 10 - 2 = 8. A negative value for overtime losses drops that column, and
// the shootout heading moves up into column 6.
TEST_F(BracketTest, TournamentTableMarksAndKeepsHeadingsOverTheirData) {
  struct Case {
    const char* name;
    bool inactivePreRelegation;
    int pOt;
    int marked;
    QString sixthHeading;
  } const cases[] = {
      {"plain", false, 1, 2, "Loss OT"},
      {"preRelegation", true, 1, 8, "Loss OT"},
      {"negativeOvertime", false, -1, 2, "Loss PS"},
  };
  for (const Case& c : cases) {
    FixtureWorld local;
    LeagueShape shape;
    shape.teams = {{10}};
    shape.conferences = shape.divisions = false;
    ShapedLeague s = local.BuildShapedLeague(QStringLiteral("L"), shape);
    g_CurrentLeague = quint16(s.league->id);
    s.rules->relegationTeams = 2;
    s.rules->pointsLossOvertime = c.pOt;
    s.rules->pointsLossShootout = 1;
    CTournament* t = local.AddTournament();
    t->leagueId = s.league->id;
    t->kind = kTournamentRelegation;
    t->takeFromTop = true;
    t->isRoundRobin = true;
    t->participants = s.teams;
    if (c.inactivePreRelegation) {
      CTournament* pre = local.AddTournament();
      pre->leagueId = s.league->id;
      pre->kind = kTournamentRelegation;
      pre->participantsFromLeague = true;
      pre->takeFromTop = false;
    }
    s.teams.at(0)->CalcStatTotals(t->id);
    auto screen = Open(5);
    ASSERT_TRUE(screen->table->isVisibleTo(screen.get())) << c.name;
    ASSERT_EQ(screen->table->topLevelItemCount(), 11) << c.name;
    auto* sixth = qobject_cast<HeaderLabel*>(screen->table->itemWidget(screen->table->topLevelItem(0), 6));
    ASSERT_NE(sixth, nullptr) << c.name;
    EXPECT_EQ(sixth->text(), c.sixthHeading) << c.name;
    // The league's 14 headings keep the table at 14 columns, so the tournament's last ones fall outside.
    EXPECT_EQ(screen->table->itemWidget(screen->table->topLevelItem(0), screen->table->columnCount()), nullptr);
    QList<int> marked;
    for (int i = 1; i < screen->table->topLevelItemCount(); ++i)
      if (screen->table->topLevelItem(i)->isSelected()) marked << i;
    EXPECT_EQ(marked, QList<int>{c.marked}) << c.name;
  }
}

}  // namespace
