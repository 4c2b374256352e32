/*
 * Builds small game worlds, opens a HomescreenLabel for one kind of content and compares its table
 * rows or finance labels with what the world holds. One fixture supplies a world with contracts,
 * leagues and a manager for the waiver, offer, injury, finance and shortlist panels; the other
 * supplies season statistics for the leader panels. The panel takes its viewpoint from the global
 * g_CurrentManager, so a test changes the world or that global first, then calls updateContent,
 * and only then reads the widgets. Setting it to kNoManager covers the case of a user without a
 * team.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QMap>
#include <memory>

#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/playertypes.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/contract.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The panel gets no parent, so the returned pointer is its sole owner. The size is set before
// updateContent because the finance labels are placed from the panel's width during that call.
std::unique_ptr<HomescreenLabel> MakePanel(HomePanelContent content) {
  auto panel = std::make_unique<HomescreenLabel>(nullptr, content, 3);
  panel->resize(300, 250);
  panel->updateContent();
  return panel;
}

// Rows by the player id of column 9.
QMap<int, QTreeWidgetItem*> RowsById(const Table* table) {
  QMap<int, QTreeWidgetItem*> rows;
  for (int i = 0; i < table->topLevelItemCount(); ++i)
    rows.insert(table->topLevelItem(i)->text(9).toInt(), table->topLevelItem(i));
  return rows;
}

// Looks a label up by its object name. A missing label is reported with that name but does not end
// the test: the empty string returned lets the remaining checks run without dereferencing null.
QString Text(const HomescreenLabel& panel, const char* name) {
  const QLabel* label = panel.findChild<QLabel*>(QLatin1String(name));
  EXPECT_NE(label, nullptr) << name;
  return label ? label->text() : QString();
}

}  // namespace

// Fixture for the panels that depend on contracts, injuries, money or the shortlist. The manager
// in this world runs w.topA, so that club's data is what the panels are expected to show.
class HomePanelListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = fx.BuildContractWorld();
    // Set afresh for each test, because several tests leave the global at kNoManager when they
    // end.
    g_CurrentManager = static_cast<quint16>(w.manager->id);
  }

  // The team and the franchise are separate so that a player can sit on a farm team while
  // belonging to the parent club, as the injury test needs.
  CPlayer* InjuredPlayer(int team, int franchise, int injury, quint16 days) {
    CPlayer* p = fx.AddPlayer(team, franchise);
    p->injury = injury;
    p->injuryDaysLeft = days;
    return p;
  }

  // Declared before w and therefore destroyed after it, since w is filled from what this object
  // builds.
  FixtureWorld fx;
  ContractWorld w;
};

// A salary cap of 0 means that the league has no cap. The money column follows this at each
// update, both in its heading and in its amount.
TEST_F(HomePanelListsTest, WaiversShowCapHitsUnderACapAndSalariesWithout) {
  CPlayer* bare = fx.AddPlayer(w.topB->id);  // no current contract
  // Both players are put on the same waiver list, yet one row is expected: an entry whose player
  // has no current contract is left out.
  w.top->AddWaiverEntry(bare->id, 3);
  w.top->AddWaiverEntry(w.player->id, 3);
  const CContract* contract = w.player->GetContract(false, false);
  ASSERT_NE(contract, nullptr);

  auto panel = MakePanel(kHomePanelWaivers);
  Table* table = panel->table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("CAP HIT"));
  ASSERT_EQ(table->topLevelItemCount(), 1);
  QTreeWidgetItem* row = table->topLevelItem(0);
  EXPECT_EQ(row->text(9).toInt(), w.player->id);
  EXPECT_EQ(row->text(0), QStringLiteral("C"));
  EXPECT_EQ(row->text(2), ConvertMoneyToString(static_cast<qint32>(contract->GetCapHit(w.player, true, false))));
  EXPECT_EQ(row->text(3), QStringLiteral("NO"));

  // The claim comes from the manager's own club, which is what turns the last column from NO to
  // YES at the next update.
  ASSERT_TRUE(w.topA->AddWaiverClaim(w.player->id));
  w.topRules->salaryCap = 0;
  panel->updateContent();
  // Fetched again after the update, as are the items below, so that nothing here relies on
  // pointers taken before the refresh.
  table = panel->table();
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("SALARY"));
  ASSERT_EQ(table->topLevelItemCount(), 1);
  EXPECT_EQ(table->topLevelItem(0)->text(2), ConvertMoneyToString(1000000));
  EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("YES"));

  // Without a manager's team: the first league's list, never claimed.
  g_CurrentManager = kNoManager;
  // The claim by w.topA still stands at this point, so NO shows that a claim counts only when the
  // current manager's club made it.
  panel->updateContent();
  ASSERT_EQ(panel->table()->topLevelItemCount(), 1);
  EXPECT_EQ(panel->table()->topLevelItem(0)->text(3), QStringLiteral("NO"));
}

TEST_F(HomePanelListsTest, OpenOffersGreyOutInactiveOnesAndSkipEmptyOnes) {
  CPlayer* inactive = fx.AddPlayer(w.topB->id);
  // AddContract returns the new contract by reference, which allows the offer to be made inactive
  // in the same statement.
  fx.AddContract(inactive, w.topA->id, CContract::kOpenOffer, {2000000, 2000000}).active = false;
  CPlayer* active = fx.AddPlayer(w.euro->id);
  fx.AddContract(active, w.topB->id, CContract::kOpenOffer, {3000000});
  fx.AddContract(active, w.topA->id, CContract::kOpenOffer, {1500000});
  // Index 0 is the offer from w.topB, a rival of the manager's club. The row must therefore name
  // w.topB in column 3, although the player is listed because of the offer from w.topA.
  active->contracts[0].preferredOffer = true;
  CPlayer* empty = fx.AddPlayer(w.topB->id);
  // An offer worth 0 in its only season counts as empty and must give no row, which leaves two
  // rows from three players.
  fx.AddContract(empty, w.topA->id, CContract::kOpenOffer, {0});

  auto panel = MakePanel(kHomePanelOpenOffers);
  const QMap<int, QTreeWidgetItem*> rows = RowsById(panel->table());
  ASSERT_EQ(rows.size(), 2);
  ASSERT_TRUE(rows.contains(inactive->id));
  ASSERT_TRUE(rows.contains(active->id));
  QTreeWidgetItem* grey = rows.value(inactive->id);
  EXPECT_EQ(grey->text(2), ConvertMoneyToString(2000000));
  EXPECT_EQ(grey->text(3), QStringLiteral("-"));
  EXPECT_EQ(grey->text(4), QStringLiteral("NO"));
  // The grey must cover the five visible text columns, not just the name, so each is checked and
  // the failing column number is printed.
  for (int c = 0; c <= 4; ++c) EXPECT_EQ(grey->foreground(c).color(), QColor(95, 95, 95)) << c;
  QTreeWidgetItem* plain = rows.value(active->id);
  EXPECT_EQ(plain->text(3), w.topB->abbreviation);
  EXPECT_EQ(plain->text(4), QStringLiteral("YES"));
  EXPECT_NE(plain->foreground(0).color(), QColor(95, 95, 95));
  // isHidden is used because the test never shows the panel: isVisible would be false here too and
  // could not tell the two states apart.
  EXPECT_FALSE(panel->table()->isHidden());

  g_CurrentManager = kNoManager;
  panel->updateContent();
  EXPECT_EQ(panel->table()->topLevelItemCount(), 0);
  EXPECT_TRUE(panel->table()->isHidden());
}

TEST_F(HomePanelListsTest, InjuriesListTheOrganisationWithRecoveryTimes) {
  auto* type = new CInjuryType();
  // The id is taken before the append, so it equals the index at which the type is then stored.
  type->id = g_InjuryTypeList.size();
  g_InjuryTypeList.append(type);
  w.player->injury = type->id;
  w.player->injuryDaysLeft = 10;
  // The player is on the farm team but belongs to w.topA, so he must be listed. His career-ending
  // flag takes precedence over the 200 days left.
  CPlayer* onFarm = InjuredPlayer(w.farm->id, w.topA->id, type->id, 200);
  onFarm->careerEndingInjury = true;
  // This id lies 50 past the last index of the type list. The player still gets a row, but a dash
  // replaces the duration even though 4 days are left.
  CPlayer* unknownType = InjuredPlayer(w.topA->id, w.topA->id, type->id + 50, 4);
  InjuredPlayer(w.topB->id, w.topB->id, type->id, 5);  // another club
  fx.AddPlayer(w.topA->id);                            // healthy

  auto panel = MakePanel(kHomePanelInjuries);
  const QMap<int, QTreeWidgetItem*> rows = RowsById(panel->table());
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows.value(w.player->id)->text(2), ConvertDaysToDurationString(10));
  ASSERT_TRUE(rows.contains(onFarm->id));
  EXPECT_EQ(rows.value(onFarm->id)->text(2), QStringLiteral("Career Ending"));
  ASSERT_TRUE(rows.contains(unknownType->id));
  EXPECT_EQ(rows.value(unknownType->id)->text(2), QStringLiteral("-"));
  // The panel also fills the global browse list, with the same three players as the rows, and must
  // empty it when there is no team to list.
  EXPECT_EQ(g_PlayerBrowseList.size(), 3);

  g_CurrentManager = kNoManager;
  panel->updateContent();
  EXPECT_EQ(panel->table()->topLevelItemCount(), 0);
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
}

// The expected order G, LW, C follows the position codes. It is neither alphabetical nor the order
// in which the players were set up, so a sort by text or no sort at all would fail.
TEST_F(HomePanelListsTest, PlayerListsSortByPositionCodeWhateverTheRegistersHeld) {
  auto* type = new CInjuryType();
  type->id = g_InjuryTypeList.size();
  g_InjuryTypeList.append(type);
  w.player->injury = type->id;  // a centre
  CPlayer* goalie = InjuredPlayer(w.topA->id, w.topA->id, type->id, 3);
  goalie->position = kPositionGoalie;
  CPlayer* wing = InjuredPlayer(w.topA->id, w.topA->id, type->id, 3);
  wing->position = kPositionLeftWing;
  // Deliberately wrong leftovers, as another screen might leave them. The panel has to overwrite
  // both sort registers, with 0 and -1, before it sorts.
  g_SortColPosition = 7;
  g_SortColLastName = 0;

  auto panel = MakePanel(kHomePanelInjuries);
  const Table* table = panel->table();
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("G"));
  EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("LW"));
  EXPECT_EQ(table->topLevelItem(2)->text(0), QStringLiteral("C"));
  EXPECT_EQ(g_SortColPosition, 0);
  EXPECT_EQ(g_SortColLastName, -1);
}

TEST_F(HomePanelListsTest, FinanceRowsAreCreatedPlacedAndFilled) {
  auto panel = MakePanel(kHomePanelFinances);
  const char* names[] = {"BudgetHeader",        "PayrollBudgetRnk",    "PayrollBudget",
                         "MoneyFAsHeader",      "AvailableMoneyFas",   "PayrollActiveRosterHead",
                         "PayrollActiveRoster", "PlayerPayrollHeader", "CurrentPayrollRnk",
                         "CurrentPayroll",      "MoneyExtHeader",      "AvailableMoneyExtensions",
                         "SalaryCapSpareHead",  "SalaryCapSpare"};
  for (const char* name : names) EXPECT_NE(panel->findChild<QLabel*>(QLatin1String(name)), nullptr) << name;
  // Where the headers fit, they take 40 % of the panel.
  panel->resize(600, 250);
  panel->updateContent();
  // With a width of 600 the headers take 240. This value starts 50 further right, at 290, leaving
  // room for the rank label, and runs to the edge: 600 - 290 = 310. SalaryCapSpare has no rank
  // label and starts at 240 with a width of 360.
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("PayrollBudget"))->geometry(), QRect(290, 30, 310, 20));
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("SalaryCapSpare"))->geometry(), QRect(240, 130, 360, 20));
  EXPECT_EQ(Text(*panel, "MoneyFAsHeader"), QStringLiteral("Avail. money for FAs"));
  // On a narrow panel they take more, the values keep 130 pixels, and a text still too long is
  // shortened with the whole text in its tooltip.
  panel->resize(220, 250);
  panel->updateContent();
  const QLabel* header = panel->findChild<QLabel*>(QStringLiteral("MoneyFAsHeader"));
  // 88 is 40 % of 220. The values' minimum of 130 leaves 90 for the headers, which is why
  // SalaryCapSpare starts at x = 90.
  EXPECT_GT(header->width(), 88);
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("SalaryCapSpare"))->geometry(), QRect(90, 130, 130, 20));
  // Whether the text fits depends on the font of the machine running the test, so either outcome
  // is accepted.
  EXPECT_TRUE(header->text() == QStringLiteral("Avail. money for FAs") ||
              header->toolTip() == QStringLiteral("Avail. money for FAs"))
      << qPrintable(header->text());
  panel->resize(300, 250);
  panel->updateContent();

  // The expected texts come from the same team methods and money formatter, so these checks prove
  // that each label shows the right figure, not that the figure itself is computed correctly.
  EXPECT_EQ(Text(*panel, "PayrollBudget"), ConvertMoneyToString(w.topA->payrollBudget));
  EXPECT_EQ(Text(*panel, "PayrollBudgetRnk"), w.topA->GetPayrollBudgetRankText());
  EXPECT_EQ(Text(*panel, "CurrentPayroll"), ConvertMoneyToString(w.topA->GetPayroll(true, false)));
  EXPECT_EQ(Text(*panel, "AvailableMoneyFas"), ConvertMoneyToString(w.topA->GetPayrollRoom(true)));
  EXPECT_EQ(Text(*panel, "PayrollActiveRoster"), ConvertMoneyToString(w.topA->GetPayroll(true, true)));
  EXPECT_EQ(Text(*panel, "SalaryCapSpare"), ConvertMoneyToString(w.topA->GetCapSpace(false)));

  w.topRules->salaryCap = 0;
  panel->updateContent();
  // Without a cap only the two cap-related values turn into dashes; the budget does not depend on
  // the cap and stays.
  EXPECT_EQ(Text(*panel, "PayrollActiveRoster"), QStringLiteral("-"));
  EXPECT_EQ(Text(*panel, "SalaryCapSpare"), QStringLiteral("-"));
  EXPECT_EQ(Text(*panel, "PayrollBudget"), ConvertMoneyToString(w.topA->payrollBudget));

  g_CurrentManager = kNoManager;
  panel->updateContent();
  // Without a team the values become dashes, while the headers keep their text.
  for (const char* name : {"PayrollBudgetRnk", "PayrollBudget", "CurrentPayrollRnk", "CurrentPayroll",
                           "AvailableMoneyFas", "AvailableMoneyExtensions", "PayrollActiveRoster", "SalaryCapSpare"})
    EXPECT_EQ(Text(*panel, name), QStringLiteral("-")) << name;
  EXPECT_EQ(Text(*panel, "BudgetHeader"), QStringLiteral("Budget"));
}

TEST_F(HomePanelListsTest, FinanceMoneyColoursAndAZeroKeepsTheColour) {
  // A budget this large makes the room for free agents positive, which gives the green starting
  // colour.
  w.topA->payrollBudget = 1000000000;
  auto panel = MakePanel(kHomePanelFinances);
  const QLabel* fas = panel->findChild<QLabel*>(QStringLiteral("AvailableMoneyFas"));
  ASSERT_NE(fas, nullptr);
  EXPECT_EQ(fas->styleSheet(), QStringLiteral("QLabel { color : green; }"));
  // Bring the room to exactly 0: the colour stays.
  w.topA->payrollBudget -= w.topA->GetPayrollRoom(true);
  ASSERT_EQ(w.topA->GetPayrollRoom(true), 0);
  panel->updateContent();
  EXPECT_EQ(fas->text(), ConvertMoneyToString(0));
  EXPECT_EQ(fas->styleSheet(), QStringLiteral("QLabel { color : green; }"));
  // One million below the zero point makes the room negative. The label pointer taken at the start
  // is still used, so updates must reuse the label rather than create a new one.
  w.topA->payrollBudget -= 1000000;
  panel->updateContent();
  EXPECT_EQ(fas->styleSheet(), QStringLiteral("QLabel { color : red; }"));
}

// Fixture for the leader panels. The world has no manager to start with for this purpose, so one
// is added to w.team and made current.
class HomePanelLeadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = fx.BuildTeamLeaderWorld();
    g_CurrentManager = static_cast<quint16>(fx.AddHumanManager(w.team->id)->id);
  }
  FixtureWorld fx;
  TeamLeaderWorld w;
};

TEST_F(HomePanelLeadersTest, TeamPointLeadersBreakTiesByGoalsThenGames) {
  // The numbers are goals, assists and games. All three skaters have 15 points: 10 goals puts
  // manyGoals first, and of the two with 5 goals the one with 18 games ranks ahead of the one with
  // 20.
  CPlayer* fewGoals = fx.AddSeasonSkater(w, 5, 10, 20);
  CPlayer* manyGoals = fx.AddSeasonSkater(w, 10, 5, 20);
  CPlayer* fewerGames = fx.AddSeasonSkater(w, 5, 10, 18);
  // The team list goes by the season's statistics, not the present club, so he keeps his place and
  // only his team column changes to FA.
  fewerGames->team = -1;  // left the club since

  auto panel = MakePanel(kHomePanelTeamLeaderPoints);
  const Table* table = panel->table();
  EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("PTS"));
  const QMap<int, QTreeWidgetItem*> rows = RowsById(table);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows.value(manyGoals->id)->text(0), QStringLiteral("1"));
  EXPECT_EQ(rows.value(fewerGames->id)->text(0), QStringLiteral("2"));
  EXPECT_EQ(rows.value(fewGoals->id)->text(0), QStringLiteral("3"));
  EXPECT_EQ(rows.value(manyGoals->id)->text(4), QStringLiteral("15"));
  EXPECT_EQ(rows.value(fewerGames->id)->text(1), QStringLiteral("FA"));

  g_CurrentManager = kNoManager;
  panel->updateContent();
  EXPECT_EQ(panel->table()->topLevelItemCount(), 0);
}

TEST_F(HomePanelLeadersTest, LeagueLeadersShowFiftyRowsSortedByTheirStat) {
  // Goals run from 0 to 54. The 50 best are therefore 54 down to 5, and the five skaters with 0 to
  // 4 goals drop out.
  for (int i = 0; i < 55; ++i) fx.AddSeasonSkater(w, i, 0, 30);

  auto panel = MakePanel(kHomePanelLeagueLeaderGoals);
  const Table* table = panel->table();
  EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("GOALS"));
  ASSERT_EQ(table->topLevelItemCount(), 50);
  EXPECT_EQ(table->topLevelItem(0)->text(4), QStringLiteral("54"));
  EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("1"));
  EXPECT_EQ(table->topLevelItem(49)->text(4), QStringLiteral("5"));
  EXPECT_EQ(table->topLevelItem(49)->text(0), QStringLiteral("50"));
}

TEST_F(HomePanelLeadersTest, GoalieSavePercentageLeadersOrderByTheirText) {
  // With 1000 shots each, these give .915, 1.000 and .920. They are added out of order so that the
  // panel has to sort them. Comparing the texts works because the character 1 sorts after the full
  // stop, which puts 1.000 above .920 in descending order.
  const int goalsAgainst[] = {85, 0, 80};
  for (int ga : goalsAgainst) {
    CPlayer* g = fx.AddSeasonGoalie(w, 30);
    CGoalieStatLine* line = g->goalieSeasonLines.last();
    line->shotsAgainst = 1000;
    line->goalsAgainst = static_cast<quint16>(ga);
  }

  auto panel = MakePanel(kHomePanelLeagueLeaderSavePct);
  const Table* table = panel->table();
  EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("SV%"));
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(table->topLevelItem(0)->text(4), QStringLiteral("1.000"));
  EXPECT_EQ(table->topLevelItem(1)->text(4), QStringLiteral(".920"));
  EXPECT_EQ(table->topLevelItem(2)->text(4), QStringLiteral(".915"));
  EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("1"));
}

TEST_F(HomePanelListsTest, ShortlistShowsOnlyPlayersPassingTheSearchCriteria) {
  // The filter is global, so it is copied here and put back once the rows are built. That happens
  // before the checks, because a failing ASSERT leaves the test at once and would skip a later
  // restore.
  const CPlayerFilter saved = g_PlayerFilter;
  CPlayer* goalie = fx.AddPlayer(w.euro->id);
  goalie->position = kPositionGoalie;
  w.manager->AddToShortList(goalie->id);
  w.manager->AddToShortList(w.player->id);
  g_PlayerFilter = CPlayerFilter();
  g_PlayerFilter.positions[kPositionGoalie] = false;

  auto panel = MakePanel(kHomePanelShortlist);
  const QMap<int, QTreeWidgetItem*> rows = RowsById(panel->table());
  g_PlayerFilter = saved;
  EXPECT_FALSE(rows.contains(goalie->id));
  // The filter affects only what is displayed: the goalie stays on the manager's shortlist.
  EXPECT_TRUE(w.manager->IsOnShortList(goalie->id));
  ASSERT_TRUE(rows.contains(w.player->id));
  EXPECT_EQ(rows.value(w.player->id)->text(2), w.top->abbreviation);
}
