/*
 * Drives the salary obligations screen against a small built world and reads its table back cell
 * by cell. The fixture builds the club and its contracts, a test adjusts the rules, the filter or
 * the window width, and then Open() makes the screen, which takes up those settings as it is
 * built. Rows are found by their name text or by the player id in a further column, and emitted
 * signals end up in counters on the fixture. The selected team and player, the player filter, the
 * screen width and the visit history are globals, so what a test sets there has to be in place
 * before the screen is opened or refreshed.
 */
#include "ui/screens/roster/salaryobligationsscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "fixtures/rosterscreen_world.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The members are built in the order they are declared: the world, its league, the club with its
// contracts, then the shell. They go in reverse, so the destructor body deletes the screen while
// the shell and the records it shows still exist.
class SalaryObligationsScreenTest : public ::testing::Test {
 protected:
  SalaryObligationsScreenTest() {
    // The screen takes its team from this global and not from an argument. The width is set to
    // 1280 because narrower windows shorten the names, which most expected rows spell out in full.
    g_SelectedTeam = c.club->id;
    g_ScreenWidth = 1280;
    ResetPlayerFilter();
  }
  ~SalaryObligationsScreenTest() override {
    delete screen;
    ResetPlayerFilter();
    g_ScreenWidth = savedWidth;
  }

  // Replaces the current screen. The QPointer turns null when its screen is deleted, so the first
  // call deletes nothing. The connections go with the old screen, but the counters are not cleared
  // and run on over a second Open().
  void Open() {
    delete screen;
    screen = new SalaryObligationsScreen(shell.manager);
    QObject::connect(screen, &SalaryObligationsScreen::openPlayerInfoScreen, [this] { ++profiles; });
    QObject::connect(screen, &SalaryObligationsScreen::OpenPlayerPopup, [this](int player, bool) { popups << player; });
    // Closing a popup is logged as -1 in the same list as the opened player ids, so one comparison
    // checks both the calls and their order.
    QObject::connect(screen, &SalaryObligationsScreen::ClosePlayerPopup, [this] { popups << -1; });
  }
  // What a cell reads: its text, or the text of the label placed over it.
  QString Cell(int row, int column) const {
    QTreeWidgetItem* item = screen->table->topLevelItem(row);
    auto* label = qobject_cast<QLabel*>(screen->table->itemWidget(item, column));
    return label ? label->text() : item->text(column);
  }
  QStringList Names() const {
    QStringList names;
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) names << Cell(row, 0);
    return names;
  }
  // Gives the first row with that text, or -1. The total rows have fixed names and are found this
  // way; players are better found by id, since their text changes with the window width.
  int RowOf(const QString& name) const { return int(Names().indexOf(name)); }
  int RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row)
      if (screen->table->topLevelItem(row)->text(SalaryObligationsScreen::kIdColumn) == QString::number(p->id))
        return row;
    return -1;
  }
  // Column 0 holds the name, so season k stands in column k. A season without a contract reads as
  // an empty string, not as "$0".
  QStringList Seasons(int row, int count = 4) const {
    QStringList cells;
    for (int k = 1; k <= count; ++k) cells << Cell(row, k);
    return cells;
  }
  static QString Named(const CPlayer* p) { return QStringLiteral("C ") + p->GetFullName(); }

  // Read before the constructor body overwrites the global, so the destructor can put the former
  // width back for later tests.
  const quint16 savedWidth = g_ScreenWidth;
  FixtureWorld world;
  RosterScreenWorld w = BuildRosterScreenWorld(world);
  ContractListClub c = AddContractListClub(world, w);
  ShellHarness shell;
  QPointer<SalaryObligationsScreen> screen;
  int profiles = 0;
  QList<int> popups;
};

TEST_F(SalaryObligationsScreenTest, ACapLeagueOpensOnCapHitsWithTheCapRows) {
  // A cap above zero in the rules makes the screen open on view 1, the cap hits. It has to be set
  // before Open().
  w.rules->salaryCap = 20000000;
  c.club->seasonSalaryCap = 20000000;
  Open();
  EXPECT_EQ(screen->view, 1);
  // Ten season columns run from 2014/2015 in column 1 to 2023/2024 in column 10.
  EXPECT_EQ(screen->table->headerItem()->text(1), QStringLiteral("2014/2015"));
  EXPECT_EQ(screen->table->headerItem()->text(10), QStringLiteral("2023/2024"));
  const QStringList names = Names();
  EXPECT_EQ(names.mid(0, 4),
            (QStringList{Named(c.lastYear), Named(c.extended), Named(c.threeYears), QStringLiteral("TOTAL FORWARDS")}));
  // The roster groups come first and are summed in TOTAL ROSTER. The charges and the cap space
  // follow, then the franchise's players elsewhere, who enter the money at TOTAL TEAM.
  EXPECT_EQ(
      names.mid(4),
      (QStringList{QStringLiteral("LD ") + c.defence->GetFullName(), "TOTAL DEFENSEMEN",
                   QStringLiteral("G ") + c.goalie->GetFullName(), "TOTAL GOALTENDERS", "TOTAL ROSTER",
                   "BUYOUTS/RETAINED SALARY", "SALARY CAP SPACE", QStringLiteral("RW ") + c.elsewhere->GetFullName(),
                   QStringLiteral("G ") + c.hiddenGoalie->GetFullName(), "TOTAL TEAM", "SALARY CAP DIF."}));
  // A cap hit repeats in every season of its contract.
  EXPECT_EQ(Seasons(RowOf(c.threeYears)), (QStringList{"$850,000", "$850,000", "$850,000", ""}));
  // The second contract pays 1,200,000 and then 1,300,000, as the salary view shows, so its cap
  // hit is the average, 2,500,000 / 2 = 1,250,000, in both seasons. The running contract keeps its
  // own 900,000.
  EXPECT_EQ(Seasons(RowOf(c.extended)), (QStringList{"$900,000", "$1,250,000", "$1,250,000", ""}));
  EXPECT_EQ(Seasons(RowOf("BUYOUTS/RETAINED SALARY"), 3), (QStringList{"$100,000", "$50,000", "$0"}));
  const int space = RowOf("SALARY CAP SPACE");
  EXPECT_EQ(Cell(space, 2), QStringLiteral("$17,150,000"));  // 20,000,000 - 2,800,000 - 50,000
  EXPECT_EQ(Cell(RowOf("SALARY CAP DIF."), 1), Cell(space, 1));
  // The total rows carry a label over the cell, named for the skin's team colour style. Plain text
  // keeps markup in a name from being rendered.
  auto* label = qobject_cast<QLabel*>(screen->table->itemWidget(screen->table->topLevelItem(space), 0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->objectName(), QStringLiteral("header_teamcolor"));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(SalaryObligationsScreenTest, WithoutACapTheSalariesShowWithoutTheCapRows) {
  // Zero means the league has no cap: the screen opens on view 0, the salaries, and leaves out
  // both cap rows.
  w.rules->salaryCap = 0;
  Open();
  EXPECT_EQ(screen->view, 0);
  const QStringList names = Names();
  EXPECT_FALSE(names.contains(QStringLiteral("SALARY CAP SPACE")));
  EXPECT_FALSE(names.contains(QStringLiteral("SALARY CAP DIF.")));
  EXPECT_EQ(names.last(), QStringLiteral("TOTAL TEAM"));
  // The franchise's players elsewhere follow the charges.
  EXPECT_EQ(RowOf(c.elsewhere), RowOf("BUYOUTS/RETAINED SALARY") + 1);
  // Here each season shows its own pay, so the extension reads 1,200,000 and 1,300,000 where the
  // cap view shows 1,250,000 twice.
  EXPECT_EQ(Seasons(RowOf(c.extended)), (QStringList{"$900,000", "$1,200,000", "$1,300,000", ""}));
  EXPECT_EQ(Seasons(RowOf(c.defence)), (QStringList{"$600,000", "$700,000", "", ""}));
  EXPECT_EQ(Seasons(RowOf("TOTAL FORWARDS"), 3), (QStringList{"$2,700,000", "$2,050,000", "$2,200,000"}));
  EXPECT_EQ(Cell(RowOf("TOTAL TEAM"), 2), QStringLiteral("$3,500,000"));  // 2,850,000 + 450,000 + 200,000
  // Looked up by id, so these two are missing under any spelling of their names.
  for (const CPlayer* hidden : {c.reserve, c.waived}) EXPECT_EQ(RowOf(hidden), -1);

  // A player elsewhere whom the search filter leaves out still counts in the team's money.
  const QStringList team = Seasons(RowOf("TOTAL TEAM"), 10);
  // Position 0 is the goalies. The goalie elsewhere loses his row while the roster's goalie keeps
  // his, so the filter reaches the players elsewhere and not the roster. The totals were read
  // before the change, over all ten seasons, for comparison.
  g_PlayerFilter.positions[0] = false;
  screen->updateScreen();
  EXPECT_EQ(RowOf(c.hiddenGoalie), -1);
  EXPECT_NE(RowOf(c.goalie), -1);
  EXPECT_EQ(Seasons(RowOf("TOTAL TEAM"), 10), team);
}

TEST_F(SalaryObligationsScreenTest, AClickOnATotalRowSelectsNobody) {
  Open();
  // A real player is selected first, so the -1 below shows that the click cleared the selection
  // and did not merely leave it alone.
  g_SelectedPlayer = c.goalie->id;
  for (const char* name : {"TOTAL FORWARDS", "TOTAL TEAM"}) {
    screen->OpenPlayerSlot(screen->table->topLevelItem(RowOf(QString::fromLatin1(name))), 0);
    EXPECT_EQ(g_SelectedPlayer, -1) << name;
  }
  screen->OpenPlayerPopupSlot(screen->table->topLevelItem(RowOf("TOTAL TEAM")), 0);
  EXPECT_EQ(profiles, 0);
  EXPECT_TRUE(popups.isEmpty());

  QTreeWidgetItem* row = screen->table->topLevelItem(RowOf(c.extended));
  screen->OpenPlayerSlot(row, 1);  // another button selects nobody new
  EXPECT_EQ(g_SelectedPlayer, -1);
  screen->OpenPlayerSlot(row, 0);
  EXPECT_EQ(g_SelectedPlayer, c.extended->id);
  EXPECT_EQ(profiles, 1);
  screen->OpenPlayerPopupSlot(row, 0);
  // Button 0 opens the popup and button 3 closes it, which gives the player's id and then -1 in
  // the log.
  screen->OpenPlayerPopupSlot(row, 3);
  EXPECT_EQ(popups, (QList<int>{c.extended->id, -1}));
}

// The suffix comes from the player's own flag once the rules know restricted free agents: "(UFA)"
// when it is set, "(RFA)" when it is not. At 1024 the short name also drops the position prefix.
TEST_F(SalaryObligationsScreenTest, NarrowWindowsShowShortNamesAndRestrictedRulesTheFreeAgentKind) {
  w.rules->restrictedFreeAgents = true;
  c.lastYear->unrestrictedFreeAgent = true;
  c.extended->unrestrictedFreeAgent = false;
  g_ScreenWidth = 1024;
  Open();
  EXPECT_EQ(Cell(RowOf(c.lastYear), 0), c.lastYear->GetShortName() + QStringLiteral(" (UFA)"));
  EXPECT_EQ(Cell(RowOf(c.extended), 0), c.extended->GetShortName() + QStringLiteral(" (RFA)"));
}

// The chain from team to league to rules is broken at one link per case: -1 selects no team, and
// 9999 is an index with no record behind it. The screen must then come up empty and on view 0.
TEST_F(SalaryObligationsScreenTest, NoTeamLeagueOrRulesShowsAnEmptyTable) {
  const qint32 league = c.club->league;
  const quint16 rules = w.league->rulesIndex;
  const struct {
    const char* name;
    qint32 team;
    qint32 league;
    quint16 rules;
  } cases[] = {
      {"no team", -1, league, rules}, {"no league", c.club->id, 9999, rules}, {"no rules", c.club->id, league, 9999}};
  for (const auto& k : cases) {
    // All three values are written in every case, so a broken link from the case before is mended
    // again.
    g_SelectedTeam = k.team;
    c.club->league = k.league;
    w.league->rulesIndex = k.rules;
    Open();
    EXPECT_EQ(screen->table->topLevelItemCount(), 0) << k.name;
    EXPECT_EQ(screen->view, 0) << k.name;
  }
  // The world gets its own indexes back before the fixture is torn down.
  c.club->league = league;
  w.league->rulesIndex = rules;
}

// Back from the history: the saved view and scroll row, the team selected now.
TEST_F(SalaryObligationsScreenTest, TheHistoryRestoresTheViewAndShowsTheSelectedTeam) {
  w.rules->salaryCap = 20000000;
  Open();
  // A cap league opens on view 1, so finding 0 later proves that the view came from the history
  // and not from the default.
  screen->view = 0;
  screen->updateScreen();
  screen->table->setCurrentItem(screen->table->topLevelItem(3));
  screen->OpenPlayerSlot(screen->table->topLevelItem(3), 1);
  delete screen;
  // A copy of the latest entry, so that building the next screen cannot change it underneath. It
  // is read after the old screen is gone.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  ASSERT_EQ(entry.screenId, int(SalaryObligationsScreen::kScreenId));
  QList<int> values;
  // The entry holds the team, the view and the row, in that order. -99 is none of the expected
  // values and cannot pass for one.
  for (int i = 0; i < 3; ++i) values << HistoryParam(entry, i, -99);
  EXPECT_EQ(values, (QList<int>{c.club->id, 0, 3}));
  // Another team is selected before the return, so the saved team id and the current selection
  // differ and teamIndex shows which one wins.
  g_SelectedTeam = w.team->id;
  auto* restored = new SalaryObligationsScreen(entry, shell.manager);
  // Handed to the fixture's pointer so that the destructor deletes it.
  screen = restored;
  EXPECT_EQ(restored->view, 0);
  EXPECT_EQ(restored->rememberedRow, 3);
  EXPECT_EQ(restored->teamIndex, w.team->id);
  EXPECT_GT(restored->table->topLevelItemCount(), 25);
}

// A new screen starts in its own view; asked again, the open screen switches.
TEST_F(SalaryObligationsScreenTest, TheManagerSwitchesTheViewOfTheOpenScreenOnly) {
  w.rules->salaryCap = 20000000;
  shell.EnterGame();
  // Selected again after EnterGame(), so the club is the selected one whatever entering the game
  // has selected.
  g_SelectedTeam = c.club->id;
  shell.manager->openSalaryObligationsScreen(false, true);
  auto* open = qobject_cast<SalaryObligationsScreen*>(shell.manager->currentScreen.data());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->view, 1);
  // The first call asked for salaries and still got the cap view of a new screen. The same call
  // again now switches to view 0, on the same screen object.
  shell.manager->openSalaryObligationsScreen(false, true);
  EXPECT_EQ(open->view, 0);
  EXPECT_EQ(shell.manager->currentScreen.data(), open);
}

}  // namespace
