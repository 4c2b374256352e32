/*
 * Checks the transfer centre screen: its signings, offers and free agent tables, the money
 * figures, the view chooser, the history entry and the live look during a simulation. The fixture
 * builds the world, points the content globals at a 1280 x 768 window and selects the manager's
 * team; a test then adds signings or offers through Sign and Offer, opens the screen and reads its
 * widgets. Screen and tests share global state such as the selected team, the last sort and the
 * screen history, so a value has to be set before the screen is opened or refreshed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "sim/sim.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Sign counts its days back from this date, so an age of 90 days is 2014-07-22 and an age of 91 is
// 2014-07-21.
const QDate kTransferCentreToday(2014, 10, 20);

// The standard world on 2014-10-20 (manager of northA), its histories emptied, with 60 free agents.
class TransferCentreTest : public ::testing::Test {
 protected:
  TransferCentreTest() {
    w = world.BuildStandardWorld();
    world.SetWorldDate(kTransferCentreToday);
    // Kept in the order left, top, width, height; the destructor reads them back by these indexes.
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
    for (CPlayer* p : g_PlayerList)
      if (p) {
        // The history holds plain pointers, so the entries are deleted before the list is cleared.
        // Signings left over from the fixture would otherwise turn up in the counted rows.
        qDeleteAll(p->transactionHistory);
        p->transactionHistory.clear();
      }
    for (int i = 0; i < 60; ++i) {
      // Padded to two digits, so i = 7 gives "Agent07" and the names sort in the order of their
      // numbers.
      const QByteArray last = QStringLiteral("Agent%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
      // No team is passed, which makes these the free agents. Sixty of them are enough for the row
      // limit checked in the simulation test to cut the list.
      agents << AddMenuPlayer(world, nullptr, 1 + i % 5, quint16(i + 1), "Free", last.constData());
    }
    g_SelectedTeam = w.leagues.northA->id;
  }
  // These globals outlive the fixture, so a value left behind would reach the next test in the
  // same process.
  ~TransferCentreTest() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    // The view test ends its loop with blind mode on.
    if (g_CSim) g_CSim->BlindMode = false;
    ResetPlayerFilter();
    ResetSelection();
    ClearScreenHistory();
  }
  // The caller owns the screen although the window is its parent. As a local of the test body it
  // is destroyed before the fixture's window, so the window does not delete it a second time.
  std::unique_ptr<TransferCenterScreen> Open(bool fromSimulation = false) {
    return std::make_unique<TransferCenterScreen>(&window, fromSimulation);
  }
  // A name that matches no label gives a marker text, so a wrong name fails the comparison instead
  // of dereferencing null.
  QString Figure(const TransferCenterScreen& s, const char* name) const {
    auto* label = s.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // A player of `team` with a current contract, not yet used.
  CPlayer* NextOf(const CTeam* team) {
    // Players handed out before are remembered in `used`, so repeated calls give different
    // players. The result is null once the team has run out, which the loop that signs 25 players
    // checks for.
    for (CPlayer* p : g_PlayerList)
      if (p && !p->retired && p->team == team->id && p->GetContract(false, false) && !used.contains(p)) {
        used << p;
        return p;
      }
    return nullptr;
  }
  // A negative age puts the signing in the future: -2 gives 2014-10-22. The team joined is stored
  // in the entry alone; the player's present team is not touched, so the two can differ on
  // purpose. The history list takes over the entry.
  static void Sign(CPlayer* p, int daysAgo, const CTeam* joined) {
    auto* entry = new CPlayerTransaction;
    entry->date = kTransferCentreToday.addDays(-daysAgo);
    entry->kind = CPlayerTransaction::kSigning;
    entry->player = p->id;
    entry->firstTeam = joined->id;
    p->transactionHistory.append(entry);
  }
  static void Offer(CPlayer* p, const CTeam* team, qint32 salary, int years, bool active) {
    CContract offer;
    offer.teamId = team->id;
    offer.status = CContract::kOpenOffer;
    offer.active = active;
    // The same salary goes into each year from index 0, so the number of filled years is the
    // length of the offer.
    for (int y = 0; y < years; ++y) offer.SetSalary(y, CContract::kMajor, salary);
    p->contracts.append(offer);
  }

  FixtureWorld world;
  StandardWorld w;
  QList<CPlayer*> agents;
  QList<CPlayer*> used;
  QWidget window;

 private:
  QList<int> m_saved;
};

// Four signings meet the three rules of the table: the age limit, the newest first, and the player
// still being with the club he signed for. Two of the four remain.
TEST_F(TransferCentreTest, SigningsOfTheLast90DaysNewestFirstWithEscapedClubLinks) {
  const TwoLeagueWorld& l = w.leagues;
  CPlayer* old = NextOf(l.northA);
  CPlayer* tooOld = NextOf(l.northA);
  CPlayer* future = NextOf(l.northB);
  CPlayer* moved = NextOf(l.northA);
  // The limit is inclusive: 90 days ago is still listed, 91 days ago is not.
  Sign(old, 90, l.northA);
  Sign(tooOld, 91, l.northA);
  // A date two days ahead is not filtered out and sorts before the older signing.
  Sign(future, -2, l.northB);
  Sign(moved, 5, l.northB);  // now with northA
  // Markup in the abbreviation shows whether the cell escapes it; set before the screen opens, as
  // the text is taken when the table is filled.
  l.northB->abbreviation = QStringLiteral("<b>NB");

  auto screen = Open();
  Table* t = screen->signingsTable;
  ASSERT_EQ(t->topLevelItemCount(), 2);
  // Column 7 carries the player's id, which identifies a row whatever its visible cells show.
  EXPECT_EQ(t->topLevelItem(0)->text(7).toInt(), future->id);
  EXPECT_EQ(t->topLevelItem(1)->text(7).toInt(), old->id);
  EXPECT_EQ(t->headerItem()->text(2), QStringLiteral("SIGNINGS"));
  auto* club = qobject_cast<QLabel*>(t->itemWidget(t->topLevelItem(0), 3));
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->objectName(), QStringLiteral("table_click"));
  // The link is rich text, so the abbreviation has to arrive escaped; unescaped, the label would
  // read it as a bold tag.
  EXPECT_TRUE(club->text().contains(QStringLiteral("&lt;b&gt;NB</a>"))) << club->text().toStdString();
  EXPECT_TRUE(club->text().startsWith(QStringLiteral("<a href=Team#%1 ").arg(l.northB->id)));
  EXPECT_NE(qobject_cast<QLabel*>(t->itemWidget(t->topLevelItem(0), 2)), nullptr);

  // A link click opens the club's roster.
  SignalLog roster(screen.get(), &TransferCenterScreen::openRosterScreen);
  emit club->linkActivated(QStringLiteral("Team#%1").arg(l.northB->id));
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(g_SelectedTeam, l.northB->id);

  // Tables only: plain text, at most 20 rows.
  g_SelectedTeam = l.northA->id;
  // The ages run from 1 to 25 days. Together with the two signings already listed that makes up to
  // 27, more than the 20 rows the plain table keeps.
  for (int i = 0; i < 25; ++i)
    if (CPlayer* p = NextOf(i % 2 ? l.northA : l.northB)) Sign(p, 1 + i, i % 2 ? l.northA : l.northB);
  screen->UpdateTransferCenterTables();
  EXPECT_EQ(t->topLevelItemCount(), TransferCenterScreen::kPlainRows);
  EXPECT_EQ(t->itemWidget(t->topLevelItem(0), 2), nullptr);
  // Plain rows have no cell widgets, so name and club are read from the item itself. The future
  // signing is still the newest and stays on top.
  EXPECT_EQ(t->topLevelItem(0)->text(2), future->GetFullName());
  // An item's text is not read as markup, so here the abbreviation appears unescaped.
  EXPECT_EQ(t->topLevelItem(0)->text(3), QStringLiteral("<b>NB"));
  EXPECT_FALSE(screen->table->isEnabled());
  // The flag applies to the one refresh and is off again afterwards, so a later full refresh fills
  // the player table too.
  EXPECT_FALSE(screen->tablesOnly);
}

TEST_F(TransferCentreTest, TeamLinksOpenTheRosterOnlyWithAnIdAfterTheHash) {
  auto screen = Open();
  SignalLog roster(screen.get(), &TransferCenterScreen::openRosterScreen);
  struct Case {
    const char* link;
    int team;  // -1: nothing happens
  };
  // The prefix is matched with its capital letter, and the number after the hash must be there and
  // must not be negative.
  const Case cases[] = {{"Team#2", 2}, {"Team#", -1}, {"Team#-3", -1}, {"team#1", -1}, {"player#1", -1}, {"Team", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Zero is the result of no case, so a selection that was wrongly changed shows up.
    g_SelectedTeam = 0;
    roster.clear();
    screen->openLabelLinkSlot(QLatin1String(c.link));
    EXPECT_EQ(roster.count(), c.team < 0 ? 0 : 1);
    EXPECT_EQ(g_SelectedTeam, c.team < 0 ? 0 : c.team);
  }
}

// The same figures are read for the manager's own team, then for another team reached in two ways,
// and last without a cap.
TEST_F(TransferCentreTest, OwnTeamShowsOffersAndMoneyAnotherTeamNoInfo) {
  const TwoLeagueWorld& l = w.leagues;
  Offer(agents[0], l.northA, 700000, 3, true);
  Offer(agents[1], l.northA, 400000, 1, false);
  Offer(agents[1], l.northB, 900000, 2, true);
  // last() is the northB offer appended just above. Marking it as preferred makes northA's row for
  // this agent name northB in column 4, while agents[0], without such an offer, shows "-".
  agents[1]->contracts.last().preferredOffer = true;
  Offer(agents[2], l.northB, 500000, 2, true);  // another team's offer
  w.northRules->salaryCap = 60000000;

  auto screen = Open();
  Table* offers = screen->offersTable;
  ASSERT_EQ(offers->topLevelItemCount(), 2);
  EXPECT_EQ(offers->topLevelItem(0)->text(6).toInt(), agents[0]->id);
  EXPECT_EQ(offers->topLevelItem(0)->text(4), QStringLiteral("-"));
  EXPECT_EQ(offers->topLevelItem(0)->text(5), QStringLiteral("YES"));
  EXPECT_EQ(offers->topLevelItem(0)->text(3).toInt(), 3);
  EXPECT_EQ(offers->topLevelItem(1)->text(4), l.northB->abbreviation);
  EXPECT_EQ(offers->topLevelItem(1)->text(5), QStringLiteral("NO"));
  // An inactive offer is greyed as well as marked "NO".
  EXPECT_EQ(offers->topLevelItem(1)->foreground(1).color(), QColor(95, 95, 95));
  EXPECT_EQ(Figure(*screen, "PayrollBudget"), ConvertMoneyToString(l.northA->payrollBudget));
  EXPECT_EQ(Figure(*screen, "AvailableMoneyFas"), ConvertMoneyToString(l.northA->GetPayrollRoom(true)));
  EXPECT_EQ(Figure(*screen, "SalaryCap"), ConvertMoneyToString(60000000));
  // The cap shown is the rules' cap for the regular season, off it too, and its caption says so
  // (the roster's cap line carries the off-season allowance then).
  const quint16 phase = l.north->seasonPhase;
  l.north->seasonPhase = kPhaseOffseason;
  screen->updateScreen();
  EXPECT_EQ(Figure(*screen, "SalaryCap"), ConvertMoneyToString(60000000));
  const QLabel* cap = screen->findChild<QLabel*>(QStringLiteral("SalaryCap"));
  ASSERT_TRUE(cap);
  QString caption;
  // The caption has no object name to look up, so it is found by its place directly left of the
  // figure. QRect::right() is left + width - 1: a caption at x = 10 with width 100 has right() 109
  // and touches a figure at x = 110, hence the + 1.
  for (const QLabel* label : cap->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->geometry().right() + 1 == cap->x() && label->y() == cap->y()) caption = label->text();
  EXPECT_EQ(caption, QStringLiteral("Salary Cap (Reg. Season)"));
  // Put back before the checks below, which expect regular season figures.
  l.north->seasonPhase = phase;
  screen->updateScreen();

  // Another team, and the own team's index restored from the history while another is selected.
  const char* ownOnly[] = {"PayrollBudget", "OfferedContracts", "AvailableMoneyFas", "OfferedContractsTwo"};
  for (bool fromHistory : {false, true}) {
    SCOPED_TRACE(fromHistory);
    if (fromHistory) {
      g_SelectedTeam = l.northA->id;
      // Destroying the screen writes its history entry, so northA must still be selected here;
      // northB is selected only afterwards.
      screen.reset();
      g_SelectedTeam = l.northB->id;
      // g_HistoryTop is one past the newest entry.
      screen = std::make_unique<TransferCenterScreen>(g_ScreenHistory[g_HistoryTop - 1], &window);
      // The screen's own index names the manager's team while the global selection names northB.
      // The figures expected below are northB's, so the selection decides.
      screen->teamIndex = l.northA->id;
      screen->updateScreen();
    } else {
      g_SelectedTeam = l.northB->id;
      screen->updateScreen();
    }
    for (const char* name : ownOnly) EXPECT_EQ(Figure(*screen, name), QStringLiteral("No Info")) << name;
    EXPECT_EQ(Figure(*screen, "CurrentPayroll"), ConvertMoneyToString(l.northB->GetPayroll(true, false)));
    EXPECT_EQ(Figure(*screen, "PayrollActiveRoster"), ConvertMoneyToString(l.northB->GetPayroll(false, false)));
    // The spare room is the cap less the active payroll and less the cap hits of offers still
    // open.
    EXPECT_EQ(Figure(*screen, "SalaryCapSpare"),
              ConvertMoneyToString(60000000 - l.northB->GetPayroll(false, false) - l.northB->GetOfferedCapHits()));
    EXPECT_EQ(screen->offersTable->topLevelItemCount(), 0);
  }

  // No cap: "-" twice.
  w.northRules->salaryCap = 0;
  screen->updateScreen();
  EXPECT_EQ(Figure(*screen, "SalaryCap"), QStringLiteral("-"));
  EXPECT_EQ(Figure(*screen, "SalaryCapSpare"), QStringLiteral("-"));
}

TEST_F(TransferCentreTest, MoneyForFreeAgentsIsGreenOrRedAndZeroKeepsTheColour) {
  CTeam* team = w.leagues.northA;
  auto screen = Open();
  auto* money = screen->findChild<QLabel*>(QStringLiteral("AvailableMoneyFas"));
  ASSERT_NE(money, nullptr);
  // Shifts the budget by the difference to the wanted room: with a room of 2000000 it adds 3000000
  // and the room becomes 5000000. This needs the room to move one for one with the budget, which
  // the assertion on zero further down confirms.
  team->payrollBudget += 5000000 - team->GetPayrollRoom(true);
  screen->updateScreen();
  EXPECT_EQ(money->styleSheet(), QStringLiteral("QLabel { color : green; }"));
  team->payrollBudget -= team->GetPayrollRoom(true);
  ASSERT_EQ(team->GetPayrollRoom(true), 0);
  screen->updateScreen();
  // A room of exactly zero sets no colour, so the green of the refresh before is still there.
  EXPECT_EQ(money->styleSheet(), QStringLiteral("QLabel { color : green; }"));
  team->payrollBudget -= 1000000;
  screen->updateScreen();
  EXPECT_EQ(money->styleSheet(), QStringLiteral("QLabel { color : red; }"));
}

TEST_F(TransferCentreTest, ViewsSortAndShowTheSplitByBlindMode) {
  for (bool blind : {false, true}) {
    SCOPED_TRACE(blind);
    g_CSim->BlindMode = blind;
    auto screen = Open();
    // Blind mode drops six entries ahead of the summary, so its position moves from 13 to 7 and
    // the count from 19 to 13. The view code stays 11 in both.
    const int summary = blind ? 7 : 13;
    EXPECT_EQ(TransferCenterScreen::PositionOfView(11, blind), summary);
    EXPECT_EQ(screen->viewBox->itemText(summary), QStringLiteral("Stats: Summary"));
    EXPECT_EQ(screen->viewBox->count(), blind ? 13 : 19);
    screen->TableContentSlot(summary);
    EXPECT_EQ(screen->table->tableKind, 11);
    EXPECT_EQ(g_LastSortColumn, 6);
    EXPECT_TRUE(g_LastSortAscending);
    EXPECT_TRUE(screen->splitBox->isVisibleTo(screen.get()));
    // A page change keeps the sort; back to "Info" sorts by column 1.
    g_LastSortColumn = 3;
    screen->changeTab(0);
    EXPECT_EQ(g_LastSortColumn, 3);
    screen->TableContentSlot(0);
    EXPECT_EQ(g_LastSortColumn, 1);
    EXPECT_FALSE(screen->splitBox->isVisibleTo(screen.get()));
    // A separator leaves the view as it is.
    screen->TableContentSlot(3);
    EXPECT_EQ(screen->viewCode, 0);
  }
}

TEST_F(TransferCentreTest, TheHistoryRestoresViewSplitPageSortAndRows) {
  g_SelectedTeam = w.leagues.northA->id;
  {
    auto screen = Open();
    // Position 14 is one below the summary at 13 and gives view code 12; entry 1 of the split
    // chooser gives split 5. The history keeps the codes, not the positions.
    screen->TableContentSlot(14);  // "Stats: Offense"
    screen->TableSplitSlot(1);
    g_LastSortColumn = 4;
    g_LastSortAscending = false;
    screen->page = 0;
    screen->playerRow = 7;
    screen->signingsRow = 2;
  }
  ASSERT_GT(g_HistoryTop, 0);
  // Overwritten so that the sort checked below can come only from the history entry.
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  TransferCenterScreen back(g_ScreenHistory[g_HistoryTop - 1], &window);
  EXPECT_EQ(back.viewCode, 12);
  EXPECT_EQ(back.split, 5);
  EXPECT_EQ(back.table->tableKind, 12);
  EXPECT_EQ(back.playerRow, 7);
  EXPECT_EQ(back.signingsRow, 2);
  EXPECT_EQ(g_LastSortColumn, 4);
  EXPECT_FALSE(g_LastSortAscending);
  EXPECT_EQ(back.teamIndex, w.leagues.northA->id);
}

TEST_F(TransferCentreTest, ClicksOpenTheProfileOrThePlayerMenusRequestsPassOn) {
  auto screen = Open();
  ASSERT_GT(screen->table->topLevelItemCount(), 0);
  SignalLog profile(screen.get(), &TransferCenterScreen::openPlayerInfoScreen);
  QTreeWidgetItem* row = screen->table->topLevelItem(0);
  screen->OpenPlayerSlot(row, 0);
  ASSERT_EQ(profile.count(), 1);
  // The id is read from the column the screen names, since its place depends on the view.
  EXPECT_EQ(g_SelectedPlayer, row->text(screen->idColumn).toInt());
  EXPECT_EQ(g_PlayerBrowseList, screen->table->players);

  SignalLog popup(screen.get(), &TransferCenterScreen::OpenPlayerPopup);
  SignalLog closePopup(screen.get(), &TransferCenterScreen::ClosePlayerPopup);
  // Column 2 opens the popup, another column closes it, and a null item does neither, hence one
  // signal of each kind.
  screen->OpenPlayerPopupSlot(row, 2);
  screen->OpenPlayerPopupSlot(row, 4);
  screen->OpenPlayerPopupSlot(nullptr, 2);
  EXPECT_EQ(popup.count(), 1);
  EXPECT_EQ(closePopup.count(), 1);

  SignalLog trade(screen.get(), &TransferCenterScreen::openTradeOfferScreen);
  SignalLog limit(screen.get(), &TransferCenterScreen::openRosterLimitDialog);
  // The screen has to pass the menu's signals on as its own, because listeners connect to the
  // screen and not to the menu.
  emit screen->contextMenu->openTradeOfferScreen(false);
  emit screen->contextMenu->openRosterLimitDialog(2, 3);
  EXPECT_EQ(trade.count(), 1);
  EXPECT_EQ(limit.count(), 1);
}

TEST_F(TransferCentreTest, FromTheSimulationAtMost31AgentsTheLiveLookAndEscapeStops) {
  ShellHarness shell;
  shell.EnterGame();
  g_SelectedTeam = w.leagues.northA->id;
  shell.manager->openTransferCenterScreen(false, true);
  ASSERT_EQ(shell.CurrentId(), TransferCenterScreen::kScreenId);
  // The cast is valid because the screen id was asserted just before.
  auto* centre = static_cast<TransferCenterScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(centre->table->topLevelItemCount(), kSigningCandidateLimit + 1);
  EXPECT_FALSE(centre->strip->isVisibleTo(centre));

  // Until the first live update the strip is hidden. The update shows it with the stop button and
  // locks the controls that would change the table.
  centre->UpdateTransferCenter(0);
  EXPECT_TRUE(centre->strip->isVisibleTo(centre));
  EXPECT_TRUE(centre->stopButton->isVisibleTo(centre));
  EXPECT_FALSE(centre->viewBox->isEnabled());
  EXPECT_FALSE(centre->filterButton->isEnabled());
  EXPECT_EQ(centre->table->objectName(), QStringLiteral("NoHover"));
  EXPECT_EQ(centre->animationFrame, 2);
  centre->UpdateTransferCenter(0);
  EXPECT_EQ(centre->animationFrame, 3);

  // A tables-only refresh leaves the player table's rows and disables it.
  const int rows = centre->table->topLevelItemCount();
  centre->UpdateTransferCenterTables();
  EXPECT_EQ(centre->table->topLevelItemCount(), rows);
  EXPECT_FALSE(centre->table->isEnabled());

  // Cleared before each way of stopping, so that Escape and the button are both proven to set it.
  w.manager->simulationStop = 0;
  EXPECT_TRUE(shell.manager->HandleShortcutKey(Qt::Key_Escape));
  EXPECT_EQ(w.manager->simulationStop, 1);
  w.manager->simulationStop = 0;
  centre->stopButton->click();
  EXPECT_EQ(w.manager->simulationStop, 1);
}

TEST_F(TransferCentreTest, WithoutATeamOrLeagueNothingBreaks) {
  // No team has this index, so the tables stay empty.
  g_SelectedTeam = 999;
  auto screen = Open();
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->offersTable->topLevelItemCount(), 0);
  EXPECT_EQ(Figure(*screen, "PayrollBudget"), QString());
  // A team without a league: the first league's lists, no cap figures.
  g_SelectedTeam = w.leagues.northB->id;
  const auto league = w.leagues.northB->league;
  // A league index without a league takes away the rules and with them the cap. The payroll budget
  // reads "No Info" for another reason: northB is not the manager's team.
  w.leagues.northB->league = 99;
  screen->updateScreen();
  EXPECT_EQ(Figure(*screen, "SalaryCap"), QStringLiteral("-"));
  EXPECT_EQ(Figure(*screen, "SalaryCapSpare"), QStringLiteral("-"));
  EXPECT_EQ(Figure(*screen, "PayrollBudget"), QStringLiteral("No Info"));
  w.leagues.northB->league = league;
  // Stopping and updating both have to cope with a missing manager, and the live strip must stay
  // hidden.
  g_CurrentManager = kNoManager;
  screen->StopSim();
  screen->UpdateTransferCenter();
  EXPECT_TRUE(screen->strip->isHidden());
}

}  // namespace
