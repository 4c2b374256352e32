/*
 * Drives a home screen panel through its content menu, link slots and row slots in a four-team
 * league, and checks the widgets, emitted signals and selection globals that result. A panel takes
 * its content and a panel number at construction and fills itself at once; a menu action or
 * updateContent refills it in place. World data therefore has to be set before the panel is built
 * or before the next refill. Panel, slots and tests share state through globals for the current
 * manager, league, team, player and game, which the fixture sets before each test.
 */
#include "ui/widgets/panels/homescreenlabel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/folders.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Object names that must be gone once a panel leaves the finances content.
// LeavingFinancesRemovesEveryFinanceRow creates one label per name with a loop that counts to 14,
// so a name added here needs that bound raised as well.
const char* const kFinanceRows[] = {"BudgetHeader",        "PayrollBudgetRnk",    "PayrollBudget",
                                    "MoneyFAsHeader",      "AvailableMoneyFas",   "PayrollActiveRosterHead",
                                    "PayrollActiveRoster", "PlayerPayrollHeader", "CurrentPayrollRnk",
                                    "CurrentPayroll",      "MoneyExtHeader",      "AvailableMoneyExtensions",
                                    "SalaryCapSpareHead",  "SalaryCapSpare"};

// Finds a menu entry by the content number in its data, not by its text. Returns null if the
// button, its menu or the entry is missing, so a test can assert on the result before triggering
// it.
QAction* MenuAction(HomescreenLabel& panel, int content) {
  auto* button = panel.findChild<QPushButton*>(QStringLiteral("drop_down_home"));
  if (!button || !button->menu()) return nullptr;
  for (QAction* action : button->menu()->actions())
    if (action->data().toInt() == content) return action;
  return nullptr;
}

// Records each emission of one signal with its arguments.
template <typename Object, typename... Args>
class Spy {
 public:
  // Object and Args are deduced from the signal pointer, so an overloaded signal has to be picked
  // with qOverload first. The argument types must be ones QVariant can hold.
  Spy(Object* object, void (Object::*signal)(Args...)) {
    // m_context is the receiver, so the connection ends with the spy and the lambda cannot run on
    // a destroyed one. Calls in the same thread are direct: the count is right as soon as the
    // emitting call returns.
    QObject::connect(object, signal, &m_context,
                     [this](Args... args) { m_calls.append(QVariantList{QVariant::fromValue(args)...}); });
  }
  int count() const { return m_calls.size(); }
  const QVariantList& at(int i) const { return m_calls.at(i); }

 private:
  QObject m_context;
  QList<QVariantList> m_calls;
};

// For cells that hold a label widget instead of item text. Returns null when the cell has no
// widget or one that is not a QLabel.
QLabel* CellLabel(Table* table, int row, int column) {
  return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
}

}  // namespace

// A league "Metro League" of four teams; the manager runs teams[0]. Optionally with two
// conferences: teams 0 and 1 in conference 0, teams 2 and 3 in conference 1.
class HomescreenLabelTest : public ::testing::Test {
 protected:
  // The folder list is grown to VKR_FOLDER_COUNT entries before it is indexed, because a test may
  // start with a shorter list.
  void SetUp() override {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    // Kept for TearDown, since the list is global and the temporary directory disappears with the
    // fixture.
    m_savedPrefs = g_FolderList[VKR_PREF_DATA];
    g_FolderList[VKR_PREF_DATA] = m_prefs.path();
    league = world.AddLeague(QStringLiteral("Metro League"));
    league->abbreviation = QStringLiteral("mtl");
    for (int i = 0; i < 4; ++i) {
      CTeam* team = world.AddTeam(league->id, i / 2);
      team->name = QStringLiteral("Team %1").arg(i);
      teams << team;
    }
    manager = world.AddHumanManager(teams[0]->id);
    // The panel is handed neither manager nor league; it finds them through these ids, so both
    // have to be set before a panel is built.
    g_CurrentManager = static_cast<quint16>(manager->id);
    g_CurrentLeague = static_cast<quint16>(league->id);
    // The tests on scores count from this day: November 9 is yesterday and November 10 is today.
    world.SetWorldDate(QDate(2014, 11, 10));
    // With -1 as the start value, a valid id seen later must have been set by the code under test.
    g_SelectedTeam = -1;
    g_CurrentGameIndex = -1;
    g_CurrentGameTournament = -1;
  }
  void TearDown() override { g_FolderList[VKR_PREF_DATA] = m_savedPrefs; }

  // The teams carry conference numbers from SetUp, but the standings split by conference only once
  // the league names them. Without this call the panel lists the whole league. Two of the four
  // names stay empty.
  void UseConferences() {
    league->conferenceNames = QVector<QString>(4);
    league->conferenceNames[0] = QStringLiteral("East");
    league->conferenceNames[1] = QStringLiteral("West");
  }
  // home and away are indexes into teams, not team ids. The game joins the league schedule, where
  // its position serves as the number that score links use: the fifth game added is game 4.
  CGame* Game(const QDate& date, int home, int away, int homeGoals, int awayGoals, bool played = true) {
    CGame* game = world.AddScheduleGame(league, date, teams[home]->id, teams[away]->id);
    game->homeGoals = static_cast<quint16>(homeGoals);
    game->awayGoals = static_cast<quint16>(awayGoals);
    game->played = played;
    return game;
  }
  // Reads item text in displayed order, so it also checks sorting. Cells drawn by a label widget
  // need CellLabel instead.
  QStringList Column(Table* table, int column) const {
    QStringList out;
    for (int i = 0; i < table->topLevelItemCount(); ++i) out << table->topLevelItem(i)->text(column);
    return out;
  }

  // The raw pointers below come from this world, and the fixture never deletes them.
  FixtureWorld world;
  ScopedSettings settings;
  QTemporaryDir m_prefs;
  QString m_savedPrefs;
  CLeague* league = nullptr;
  QList<CTeam*> teams;
  CPersonal* manager = nullptr;
};

TEST_F(HomescreenLabelTest, EachContentMakesItsOwnChildren) {
  {
    HomescreenLabel tasks(nullptr, kHomePanelTasks, 7);
    EXPECT_NE(tasks.findChild<QScrollArea*>(QStringLiteral("scheduleArea")), nullptr);
    EXPECT_NE(tasks.findChild<QLabel*>(QStringLiteral("transparent")), nullptr);
    EXPECT_EQ(tasks.findChild<Table*>(), nullptr);
    // isVisibleTo tells whether the button would show if the panel did. The panel itself is never
    // shown here, so isVisible would be false for any button.
    EXPECT_FALSE(tasks.findChild<QPushButton*>(QStringLiteral("text_link_button"))->isVisibleTo(&tasks));
  }
  {
    HomescreenLabel waivers(nullptr, kHomePanelWaivers, 5);
    ASSERT_NE(waivers.table(), nullptr);
    // The search goes through all levels, so a size of 1 also rules out a second table deeper
    // down.
    EXPECT_EQ(waivers.findChildren<Table*>().size(), 1);
    EXPECT_EQ(waivers.table()->objectName(), QStringLiteral("alternate_row_color"));
    EXPECT_TRUE(waivers.table()->isSortingEnabled());
    EXPECT_EQ(waivers.table()->iconSize(), QSize(70, 15));
    EXPECT_EQ(waivers.findChild<QScrollArea*>(), nullptr);
  }
  {
    HomescreenLabel standings(nullptr, kHomePanelStandings, 6);
    ASSERT_NE(standings.table(), nullptr);
    EXPECT_FALSE(standings.table()->isSortingEnabled());
    EXPECT_EQ(standings.table()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    HomescreenLabel scores(nullptr, kHomePanelYesterdaysScores, 2);
    ASSERT_NE(scores.table(), nullptr);
    EXPECT_EQ(scores.table()->objectName(), QStringLiteral("NoHover"));
  }
  // None of these numbers is offered by the menu, which runs from 2 to 18: 19 is one past its end,
  // 400 and -3 lie far outside. The panel still has to build, just without table or scroll area;
  // the QTreeWidget search also catches a tree that is not a Table.
  for (short content : {short(0), short(19), short(400), short(-3)}) {
    HomescreenLabel empty(nullptr, content, 3);
    EXPECT_EQ(empty.table(), nullptr) << content;
    EXPECT_EQ(empty.findChild<QTreeWidget*>(), nullptr) << content;
    EXPECT_EQ(empty.findChild<QScrollArea*>(), nullptr) << content;
  }
}

TEST_F(HomescreenLabelTest, MenuOffersTheSeventeenChoosableContents) {
  HomescreenLabel panel(nullptr, kHomePanelNews, 4);
  auto* button = panel.findChild<QPushButton*>(QStringLiteral("drop_down_home"));
  ASSERT_TRUE(button && button->menu());
  QList<int> data;
  for (QAction* action : button->menu()->actions()) data << action->data().toInt();
  // Comparing whole lists checks number, order and duplicates together: 2 to 18 makes 17 entries,
  // and the first of them is the standings.
  QList<int> expected;
  for (int c = 2; c <= 18; ++c) expected << c;
  EXPECT_EQ(data, expected);
  EXPECT_EQ(button->menu()->actions().first()->text(), QStringLiteral("Standings"));
}

TEST_F(HomescreenLabelTest, ChoosingAContentStoresItInSettingsDat) {
  // Panel numbers start at 1 and the settings array at 0, so panel 4 is stored in home_panels[3].
  settings.settings.home_panels[3] = kHomePanelStandings;
  HomescreenLabel panel(nullptr, kHomePanelStandings, 4);
  ASSERT_NE(MenuAction(panel, kHomePanelNews), nullptr);
  MenuAction(panel, kHomePanelNews)->trigger();
  EXPECT_EQ(panel.content(), kHomePanelNews);
  EXPECT_EQ(settings.settings.home_panels[3], kHomePanelNews);
  // The file must exist right after the trigger: the choice is saved at once, not when the panel
  // or program closes.
  ASSERT_TRUE(QFile::exists(SettingsFilePath()));

  CSettings fresh;
  CSettings* saved = g_CSettings;
  // LoadSettings writes through this global pointer. Up to the line that puts it back only EXPECT
  // checks are used, because a failing ASSERT would return early and leave the pointer on a
  // destroyed local.
  g_CSettings = &fresh;
  // 0 is no menu choice, so the news content found afterwards can only have come from the file.
  fresh.home_panels[3] = 0;
  EXPECT_TRUE(LoadSettings());
  EXPECT_EQ(fresh.home_panels[3], kHomePanelNews);
  g_CSettings = saved;
}

TEST_F(HomescreenLabelTest, LeavingFinancesRemovesEveryFinanceRow) {
  HomescreenLabel panel(nullptr, kHomePanelFinances, 3);
  // Rows found anywhere below the panel go, whoever made them.
  auto* holder = new QWidget(&panel);
  // Even rows are alternate labels on the panel; rows 1, 3 and 5 are plain ones on the panel, and
  // 7, 9, 11 and 13 sit one level deeper in holder. The cleanup has to search all levels and
  // accept both classes. The cast gives both branches of the conditional one type.
  for (int i = 0; i < 14; ++i) {
    QLabel* row = i % 2 ? static_cast<QLabel*>(new BoxRowLabel(i < 7 ? static_cast<QWidget*>(&panel) : holder))
                        : new BoxAlternateRowLabel(&panel);
    row->setObjectName(QLatin1String(kFinanceRows[i]));
  }
  MenuAction(panel, kHomePanelNews)->trigger();
  // No event loop runs here, so rows merely marked with deleteLater would still be found. They
  // have to be out of the panel when trigger returns.
  for (const char* name : kFinanceRows) EXPECT_EQ(panel.findChild<QLabel*>(QLatin1String(name)), nullptr) << name;
  EXPECT_NE(panel.table(), nullptr);
}

TEST_F(HomescreenLabelTest, LinkButtonKeepsOneConnectionToTheCurrentTarget) {
  HomescreenLabel panel(nullptr, kHomePanelStandings, 6);
  Spy standings(&panel, &HomescreenLabel::openStandingsScreen);
  Spy schedule(&panel, &HomescreenLabel::openScheduleScreen);
  // Construction plus two refills sets the link target three times. If a refill connected without
  // dropping the earlier connection, the single click below would emit three signals.
  panel.updateContent();
  panel.updateContent();
  auto* link = panel.findChild<QPushButton*>(QStringLiteral("text_link_button"));
  EXPECT_EQ(link->text(), QStringLiteral("STANDINGS"));
  link->click();
  EXPECT_EQ(standings.count(), 1);

  MenuAction(panel, kHomePanelYesterdaysScores)->trigger();
  EXPECT_EQ(link->text(), QStringLiteral("SCHEDULE"));
  link->click();
  // Still 1: changing the content also cuts the link button off from its old screen.
  EXPECT_EQ(standings.count(), 1);
  EXPECT_EQ(schedule.count(), 1);

  Spy waivers(&panel, &HomescreenLabel::openLeagueRosterScreen);
  MenuAction(panel, kHomePanelWaivers)->trigger();
  link->click();
  ASSERT_EQ(waivers.count(), 1);
  // The first at picks the emission and the second its argument: the waivers link passes -4 as the
  // second one.
  EXPECT_EQ(waivers.at(0).at(1).toInt(), -4);
}

TEST_F(HomescreenLabelTest, TeamLinks) {
  // With the four teams of the fixture this makes fourteen, so the 12 in the link below falls
  // inside the list.
  for (int i = 0; i < 10; ++i) world.AddTeam(league->id);
  HomescreenLabel panel(nullptr, kHomePanelStandings, 6);
  Spy roster(&panel, &HomescreenLabel::openRosterScreen);

  panel.openLabelLinkSlot(QStringLiteral("Team#"));
  EXPECT_EQ(roster.count(), 0);
  // The manager's team is selected first, whatever the link.
  EXPECT_EQ(g_SelectedTeam, teams[0]->id);

  panel.openLabelLinkSlot(QStringLiteral("Team#12"));
  EXPECT_EQ(g_SelectedTeam, 12);
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(roster.at(0).at(0).toBool(), false);
  EXPECT_EQ(roster.at(0).at(1).toInt(), -1);

  // Any id other than the manager's will do, so that the fall back to his team shows.
  g_SelectedTeam = 5;
  // The whole rest of the link must be a valid number: "Team#12;drop" is not read as 12.
  for (const char* bad : {"Team#-3", "Team#x", "Team#12;drop"}) panel.openLabelLinkSlot(QLatin1String(bad));
  EXPECT_EQ(g_SelectedTeam, teams[0]->id);
  panel.openLabelLinkSlot(QStringLiteral("page#4"));
  // Covers the three malformed links as well as the page link; the one emission is that of
  // Team#12.
  EXPECT_EQ(roster.count(), 1);
}

TEST_F(HomescreenLabelTest, ScoreLinksOpenOnlyPlayedGames) {
  // These take positions 0 to 3, which makes the unplayed game below number 4.
  for (int i = 0; i < 4; ++i) Game(QDate(2014, 11, 1 + i), 0, 1, 1, 0);
  CGame* unplayed = Game(QDate(2014, 11, 20), 0, 1, 0, 0, false);  // game 4
  g_CurrentLeague = 9;                                             // the manager's league is taken first
  HomescreenLabel panel(nullptr, kHomePanelYesterdaysScores, 2);
  Spy report(&panel, &HomescreenLabel::openReportScreen);

  // The link holds the game number, an underscore and the tournament, with -1 for a league game.
  // An unplayed game is still selected, but no report opens.
  panel.openLabelLinkSlot(QStringLiteral("Score#4_-1"));
  EXPECT_EQ(g_CurrentLeague, league->id);
  EXPECT_EQ(g_CurrentGameIndex, 4);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  EXPECT_EQ(report.count(), 0);

  unplayed->played = true;
  // The same link on the same panel now opens the report, so the played flag is read at the click
  // and not when the panel is filled.
  panel.openLabelLinkSlot(QStringLiteral("Score#4_-1"));
  ASSERT_EQ(report.count(), 1);
  EXPECT_FALSE(report.at(0).at(0).toBool());

  g_CurrentGameIndex = 2;
  // Unlike a link to an unplayed game, a malformed one leaves the game selection alone. In
  // "Score#3_y" the game number is valid, but the bad tournament part voids the link, so the index
  // must stay 2 and not become 3.
  for (const char* bad : {"Score#", "Score#-1_-1", "Score#x_-1", "Score#3_y"})
    panel.openLabelLinkSlot(QLatin1String(bad));
  EXPECT_EQ(g_CurrentGameIndex, 2);
  panel.openLabelLinkSlot(QStringLiteral("Score#77_-1"));  // no such game: selection only
  EXPECT_EQ(g_CurrentGameIndex, 77);
  EXPECT_EQ(report.count(), 1);
}

TEST_F(HomescreenLabelTest, StandingsOfTheManagersConference) {
  UseConferences();
  // Team 1 has more points but was created later, so listing it first proves the sort by points.
  teams[0]->seasonLine.Counter(kStatPoints) = 2;
  teams[1]->seasonLine.Counter(kStatPoints) = 6;
  // In the manager's conference but inactive: it must not show up as a third row.
  CTeam* inactive = world.AddTeam(league->id, 0);
  inactive->active = false;
  HomescreenLabel panel(nullptr, kHomePanelStandings, 6);
  Table* table = panel.table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("CONFERENCE"));
  EXPECT_EQ(Column(table, 2), (QStringList{QStringLiteral("Team 1"), QStringLiteral("Team 0")}));
  EXPECT_EQ(Column(table, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  // Column 5 carries the team id, the value OpenTeamSlot reads when a row is clicked.
  EXPECT_EQ(Column(table, 5), (QStringList{QString::number(teams[1]->id), QString::number(teams[0]->id)}));
  // Row 1 is the manager's own team, which is marked by this text colour.
  EXPECT_EQ(table->topLevelItem(1)->foreground(2).color(), QColor(147, 15, 15));
  EXPECT_NE(table->topLevelItem(0)->foreground(2).color(), QColor(147, 15, 15));
  EXPECT_EQ(g_SortColPosition, 0);
  EXPECT_EQ(g_SortColLastName, 0);

  // Without a team the manager sees conference 0.
  manager->team = -1;
  // Moves his former team to conference 1. If the panel still went by that team it would list
  // teams 0, 2 and 3; conference 0 has Team 1 as its one active team.
  teams[0]->conference = 1;
  panel.updateContent();
  // The pointer fetched before the update is used again: a refill has to keep the same Table
  // object.
  EXPECT_EQ(Column(table, 2), QStringList{QStringLiteral("Team 1")});
}

TEST_F(HomescreenLabelTest, StandingsOfTheWholeLeague) {
  // Item text is expected back unchanged, tags included. The scores test expects the same name
  // escaped, because label cells read their text as HTML.
  teams[2]->name = QStringLiteral("<b>X</b>");
  CTeamStatLine& line = teams[3]->seasonLine;
  // Column 3 is the sum of these three counters, 3 + 2 + 1 = 6; no games counter is set here.
  // Column 4 shows the points counter.
  line.Counter(kStatWins) = 3;
  line.Counter(kStatLosses) = 2;
  line.Counter(kStatOvertimeLosses) = 1;
  line.Counter(kStatPoints) = 7;
  // A team of another league, which must stay out of the table.
  CTeam* other = world.AddTeam(world.AddLeague(QStringLiteral("Other"))->id);
  other->name = QStringLiteral("Elsewhere");
  HomescreenLabel panel(nullptr, kHomePanelStandings, 6);
  Table* table = panel.table();
  ASSERT_NE(table, nullptr);
  // Without conference names the heading is the league's abbreviation in capitals.
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("MTL"));
  ASSERT_EQ(table->topLevelItemCount(), 4);
  QTreeWidgetItem* top = table->topLevelItem(0);
  EXPECT_EQ(top->text(2), QStringLiteral("Team 3"));
  EXPECT_EQ(top->data(3, Qt::DisplayRole), QVariant(6));
  EXPECT_EQ(top->data(4, Qt::DisplayRole), QVariant(7));
  EXPECT_TRUE(Column(table, 2).contains(QStringLiteral("<b>X</b>")));
  EXPECT_FALSE(Column(table, 2).contains(QStringLiteral("Elsewhere")));
}

TEST_F(HomescreenLabelTest, YesterdaysScores) {
  teams[1]->name = QStringLiteral("<b>X</b>");
  Game(QDate(2014, 11, 10), 2, 3, 1, 1);              // today, played
  CGame* win = Game(QDate(2014, 11, 9), 0, 1, 2, 4);  // yesterday: the away team won 4 to 2
  Game(QDate(2014, 11, 9), 2, 3, 0, 0, false);        // not played
  Game(QDate(2014, 11, 8), 2, 3, 5, 5);               // two days ago
  CTournament* cup = world.AddTournament();
  cup->leagueId = league->id;
  auto* cupGame = new CGame();
  // Today's league game also has id 0, so the id alone does not identify a game. Column 6 tells
  // them apart: the tournament's id, or -1 for the league.
  cupGame->id = 0;
  cupGame->tournament = cup->id;
  cupGame->date = QDate(2014, 11, 9);
  cupGame->homeTeam = static_cast<quint16>(teams[3]->id);
  cupGame->awayTeam = static_cast<quint16>(teams[2]->id);
  cupGame->homeGoals = 3;
  cupGame->played = true;
  cup->games.append(cupGame);

  HomescreenLabel panel(nullptr, kHomePanelYesterdaysScores, 2);
  Table* table = panel.table();
  ASSERT_NE(table, nullptr);
  // Today's 1 - 1, yesterday's league game and the cup game, which is stored in the tournament and
  // not in the league schedule. The unplayed game and the one from November 8 are left out.
  ASSERT_EQ(table->topLevelItemCount(), 3);
  // Today's game comes last.
  EXPECT_EQ(table->topLevelItem(2)->data(5, Qt::DisplayRole), QVariant(0));
  EXPECT_EQ(table->topLevelItem(2)->data(6, Qt::DisplayRole), QVariant(-1));

  // The order of yesterday's two games is not fixed by the test, so the row is searched by game
  // and tournament.
  int winRow = -1;
  for (int i = 0; i < 3; ++i)
    if (table->topLevelItem(i)->data(5, Qt::DisplayRole) == QVariant(win->id) &&
        table->topLevelItem(i)->data(6, Qt::DisplayRole) == QVariant(-1))
      winRow = i;
  ASSERT_GE(winRow, 0);
  QLabel* score = CellLabel(table, winRow, 4);
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(score->text().contains(QStringLiteral("Score#%1_-1").arg(win->id)));
  // Away goals come first: home 2 and away 4 read "4 - 2".
  EXPECT_TRUE(score->text().endsWith(QStringLiteral(">4 - 2</a>")));
  QLabel* away = CellLabel(table, winRow, 1);
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(away->objectName(), QStringLiteral("table_click"));
  EXPECT_TRUE(away->text().contains(QStringLiteral("Team#%1").arg(teams[1]->id)));
  EXPECT_TRUE(away->text().contains(QStringLiteral("&lt;b&gt;X&lt;/b&gt;")));
  EXPECT_FALSE(away->text().contains(QStringLiteral("<b>X")));

  bool cupListed = false;
  for (int i = 0; i < 3; ++i) cupListed |= table->topLevelItem(i)->data(6, Qt::DisplayRole) == QVariant(cup->id);
  EXPECT_TRUE(cupListed);

  Spy report(&panel, &HomescreenLabel::openReportScreen);
  // Emitting the label's own signal stands for a mouse click and shows that the cell is connected
  // to the panel's link slot.
  emit score->linkActivated(QStringLiteral("Score#%1_-1").arg(win->id));
  EXPECT_EQ(g_CurrentGameIndex, win->id);
  EXPECT_EQ(report.count(), 1);
}

TEST_F(HomescreenLabelTest, RowSlots) {
  HomescreenLabel panel(nullptr, kHomePanelStandings, 6);
  Spy roster(&panel, &HomescreenLabel::openRosterScreen);
  Spy info(&panel, &HomescreenLabel::openPlayerInfoScreen);
  Spy menu(&panel, &HomescreenLabel::openPlayerContextMenu);
  // OpenPlayerPopup is both a slot taking a row and this signal, so the overload has to be named.
  Spy popup(&panel, qOverload<int, bool>(&HomescreenLabel::OpenPlayerPopup));
  Spy close(&panel, &HomescreenLabel::ClosePlayerPopup);
  // The slots need only the row's data, so an item outside any table will do: column 5 holds the
  // team id and column 9 the player id.
  QTreeWidgetItem row;
  row.setData(5, Qt::DisplayRole, 2);
  row.setData(9, Qt::DisplayRole, 7);

  // A null row is ignored, and so is a click outside column 0.
  panel.OpenTeamSlot(nullptr, 0);
  panel.OpenTeamSlot(&row, 1);
  EXPECT_EQ(roster.count(), 0);
  panel.OpenTeamSlot(&row, 0);
  EXPECT_EQ(g_SelectedTeam, 2);
  EXPECT_EQ(roster.count(), 1);

  panel.OpenPlayerPopup(&row, 1);
  ASSERT_EQ(popup.count(), 1);
  EXPECT_EQ(popup.at(0).at(0).toInt(), 7);
  // Column 1 opens the popup; moving on to column 2 closes it.
  panel.OpenPlayerPopup(&row, 2);
  EXPECT_EQ(close.count(), 1);

  panel.OpenPlayerSlot(&row, 0);
  EXPECT_EQ(g_SelectedPlayer, 7);
  EXPECT_EQ(info.count(), 1);
  // Column 0 opens the player's profile, column 3 his context menu.
  panel.OpenPlayerSlot(&row, 3);
  EXPECT_EQ(menu.count(), 1);

  // Open offers answer only a manager with a team.
  manager->team = -1;
  panel.OpenPlayerOfferSlot(&row, 0);
  // The one emission counted is that of OpenPlayerSlot above.
  EXPECT_EQ(info.count(), 1);
  // A news row whose message the panel does not list is ignored.
  Spy news(&panel, &HomescreenLabel::openManagerNewsScreen);
  // The row keeps its message as a pointer-sized number, and this one points to no message. The
  // slot has to look it up among the panel's own messages before using it as a pointer.
  row.setData(23, Qt::UserRole, QVariant::fromValue<quintptr>(0x1234));
  panel.changeNewsItem(&row, 0);
  EXPECT_EQ(news.count(), 0);
}
