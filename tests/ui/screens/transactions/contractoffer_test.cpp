/*
 * Drives the contract offer page on a small fixture world and checks its labels, money boxes,
 * signals and the contract records behind them. A test first bends the world, for example the
 * player's status, the budget or the league rules, then calls Open(), which builds a new screen
 * and lets it read that state. The signals that switch the page's actions are caught in a map and
 * its message texts in a list, so a test can ask what the shell was told. Player and manager reach
 * the screen through globals, which must be set before it is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The contract world in 2014 with the top league named "ABC"; the human manager runs topA and
// negotiates with the world's centre.
class ContractOfferScreenTest : public ::testing::Test {
 protected:
  ShellHarness shell;
  FixtureWorld world;
  // Members initialise in declaration order, so world must stand above w, and w above p.
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  // Turns null when the screen is deleted, so Open() and TearDown() can both delete it without
  // tracking who did so last.
  QPointer<ContractOfferScreen> screen;
  // The last state sent by each enabling signal, under the short names given in Open(). A signal
  // that has not fired reads as false through value().
  QMap<QString, bool> actions;
  QStringList dialogs;
  int homeOpened = 0;

  void SetUp() override {
    w.top->abbreviation = QStringLiteral("ABC");
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    g_SelectedPlayer = p->id;
    w.topA->payrollBudget = 60000000;
  }
  // The screen has to go before the members are destroyed, because it was built on the shell's
  // manager.
  void TearDown() override { delete screen; }
  // Cuts each tie to a club and makes him 28 in the 2014 world. The ended contracts stay in his
  // list, so a test that needs an empty history clears it as well.
  void MakeFreeAgent() {
    p->team = p->franchiseTeamId = kNoIndex;
    p->rights.clear();
    for (CContract& c : p->contracts) c.status = CContract::kEnded;
    p->birthDate = QDate(1986, 3, 1);
  }
  // Money for free agents made `room` through the budget.
  void SetRoom(qint32 room) { w.topA->payrollBudget += room - w.topA->GetPayrollRoom(true); }
  // The signals are connected before updateScreen(), so the states it sends are recorded, while
  // those sent from the constructor are not. The dialogs list is kept across calls, and a test
  // that reopens the page clears it itself.
  void Open() {
    delete screen;
    actions.clear();
    screen = new ContractOfferScreen(shell.manager);
    // The inner lambda keeps only the pointer to the name, so pass string literals, which outlive
    // the screen.
    const auto record = [this](const char* name) { return [this, name](bool on) { actions[name] = on; }; };
    QObject::connect(screen, &ContractOfferScreen::enableSubmitOffer, record("submit"));
    QObject::connect(screen, &ContractOfferScreen::enableSubmitOfferSheet, record("sheet"));
    QObject::connect(screen, &ContractOfferScreen::enableMatchOffer, record("match"));
    QObject::connect(screen, &ContractOfferScreen::enableAskForResponse, record("ask"));
    QObject::connect(screen, &ContractOfferScreen::enableMeedDemand, record("demand"));
    QObject::connect(screen, &ContractOfferScreen::openMessageDialog,
                     [this](QString, QString text, QString, QString, QString) { dialogs << text; });
    QObject::connect(screen, &ContractOfferScreen::openHomeScreen, [this](bool) { ++homeOpened; });
    screen->resize(1280, 533);
    screen->updateScreen();
  }
  // A missing label gives a text that names it, so a comparison fails with a readable message
  // instead of a crash.
  QString Text(const char* name) const {
    const QLabel* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
  }
  // Null when the page has no box of that name; the boxes are numbered from 1, one for each
  // contract year.
  MoneySpinBox* Box(const QString& name) const { return screen->findChild<MoneySpinBox*>(name); }
  QString Message() const { return Text("clip_content_background"); }
};

TEST_F(ContractOfferScreenTest, FirstSalaryRowNamesTheSeasonsOfTheContract) {
  struct Case {
    bool freeAgent;
    const char* row;
  };
  for (const Case& c : {Case{true, "ABC 2014/2015"}, Case{false, "ABC 2015/2016"}}) {
    SCOPED_TRACE(c.row);
    if (c.freeAgent) MakeFreeAgent();
    Open();
    EXPECT_EQ(Text("moneymajor1"), QString::fromLatin1(c.row));
    // Prepares the second case: a running contract replaces the ended ones, which moves the first
    // season offered from 2014/2015 to 2015/2016. The order of the two cases therefore matters.
    if (c.freeAgent) {
      p->franchiseTeamId = w.topA->id;
      p->contracts.clear();
      world.AddContract(p, w.topA->id, CContract::kCurrent, {1000000, 1000000, 1000000});
    }
  }
}

TEST_F(ContractOfferScreenTest, FinanceFiguresWithoutCapAndMoneyColours) {
  MakeFreeAgent();
  // A cap of 0 stands for a league without one, so the figures that depend on it show a dash.
  w.topRules->salaryCap = 0;
  struct Case {
    qint32 room;
    const char* colour;
  };
  // The two values sit on either side of the border: one unit overspent is red, exactly nothing
  // left is still green.
  for (const Case& c : {Case{-1, "red"}, Case{0, "green"}}) {
    SetRoom(c.room);
    Open();
    EXPECT_EQ(Text("PayrollActiveRoster"), "-");
    EXPECT_EQ(Text("CapHitPenalties"), "-");
    EXPECT_EQ(Text("SalaryCap"), "No Salary Cap");
    EXPECT_EQ(Text("SalaryCapSpare"), "-");
    const QLabel* spare = screen->findChild<QLabel*>(QStringLiteral("PayrollSpare"));
    ASSERT_NE(spare, nullptr);
    EXPECT_TRUE(spare->styleSheet().contains(QLatin1String(c.colour))) << c.room;
  }
}

// Each caption of the team's finances names the figure beside it: the players' current salaries
// are a payroll, not cap hits, and the room under the cap is told apart from the budget's.
TEST_F(ContractOfferScreenTest, FinanceCaptionsNameTheirFigures) {
  // With this cap and 1500000 in penalties, a payroll of 20000000 would leave a cap space of
  // 68500000.
  w.topRules->salaryCap = 90000000;
  w.topA->compensationSchedule = {1500000};
  Open();
  const qint64 payroll = w.topA->GetPayroll(false, false);
  // A payroll of zero would hide a remaining cap computed without it.
  ASSERT_GT(payroll, 0);
  const struct {
    const char* value;
    const char* caption;
    qint64 figure;
  } rows[] = {
      {"PayrollActiveRoster", "Payroll Active Roster", payroll},
      {"CapHitPenalties", "Cap Hit Penalties", 1500000},
      {"SalaryCap", "Salary Cap", 90000000},
      {"SalaryCapSpare", "Cap Space Remaining", 90000000 - 1500000 - payroll},
      {"PayrollSpare", "Money Remaining", w.topA->GetPayrollSpareAfterExpiries()},
  };
  QStringList captions;
  for (const auto& row : rows) {
    const QLabel* value = screen->findChild<QLabel*>(QLatin1String(row.value));
    ASSERT_NE(value, nullptr) << row.value;
    EXPECT_EQ(value->text(), ConvertMoneyToString(int(row.figure))) << row.value;
    // The caption is the label at the start of the value's row.
    const QLabel* caption = nullptr;
    for (const QLabel* label : value->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (label != value && label->x() == 0 && label->y() == value->y()) caption = label;
    ASSERT_NE(caption, nullptr) << row.value;
    EXPECT_EQ(caption->text(), QLatin1String(row.caption)) << row.value;
    captions << caption->text();
  }
  // Two figures sharing a caption would shrink the list below the number of rows.
  captions.removeDuplicates();
  EXPECT_EQ(captions.size(), int(std::size(rows)));
}

TEST_F(ContractOfferScreenTest, MajorBoxesRoundToTheMoneyGridAndStepByValue) {
  MakeFreeAgent();
  Open();
  MoneySpinBox* box = Box(QStringLiteral("major1"));
  ASSERT_NE(box, nullptr);
  // setValue() clamps to the range, so the minimum is lowered to let the smallest case, 9950,
  // reach the rounding.
  box->setMinimum(1000);
  // Amounts go up to the next grid value, and the grid widens with the amount: 10001 gains 499 to
  // reach 10500, 1000001 gains 9999 to reach 1010000. A value already on the grid, such as 10500,
  // stays.
  const std::pair<int, int> cases[] = {
      {9950, 10000}, {10001, 10500}, {123456, 125000}, {1000001, 1010000}, {10500, 10500}};
  for (const auto& [typed, shown] : cases) {
    box->setValue(typed);
    EXPECT_EQ(box->value(), shown) << typed;
  }
  box->setValue(100000);
  screen->updateScreen();
  // The step of the arrows is much coarser than the rounding grid at this amount, which still has
  // room for 125000.
  EXPECT_EQ(box->singleStep(), 50000);
}

// Types `digits` over the amount of the box, as a user does after selecting it.
void TypeAmount(MoneySpinBox* box, const QString& digits) {
  // Selecting first makes the first digit replace the old amount. The events go straight to the
  // box, so it needs no keyboard focus. Pass decimal digits only, since digitValue() is -1 for
  // other characters and the key code would be wrong.
  box->selectAll();
  for (const QChar c : digits) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

TEST_F(ContractOfferScreenTest, TypedSalaryInRangeIsKeptAfterEnterAndLeavingTheBox) {
  MakeFreeAgent();
  SetRoom(5000000);
  Open();
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "focus out");
    MoneySpinBox* box = Box(QStringLiteral("major1"));
    ASSERT_NE(box, nullptr);
    // The prefix must be there, because typing beside it is part of what is tested.
    ASSERT_FALSE(box->prefix().isEmpty());
    // The amounts differ so that the second pass cannot succeed on the value left by the first.
    const int typed = enter ? 1250000 : 1340000;  // on the money grid, inside the box's range
    ASSERT_LE(typed, box->maximum());
    ASSERT_GE(typed, box->minimum());
    TypeAmount(box, QString::number(typed));
    if (enter) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box, &press);
    } else {
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(box, &out);
    }
    EXPECT_EQ(box->value(), typed);
  }
}

TEST_F(ContractOfferScreenTest, RefusalsCloseTheOfferAndAskStaysOff) {
  struct Case {
    QDate ended;
    bool refused;
  };
  for (const Case& c : {Case{WorldDate().addDays(-100), true}, Case{QDate(2014, 6, 30), false}}) {
    SCOPED_TRACE(c.ended.toString().toStdString());
    MakeFreeAgent();
    p->contracts.clear();
    // AddContract() returns a reference to the stored contract, so the end date can be set in
    // place before the page reads it.
    world.AddContract(p, w.topA->id, CContract::kEnded, {1000000}).statusDate = c.ended;
    Open();
    ASSERT_NE(screen->Offer(), nullptr);
    // A refusal shows in three places at once: the status, the patience at 0 and the ask action
    // switched off.
    EXPECT_EQ(screen->Offer()->status == CContract::kClosedByPlayer, c.refused);
    EXPECT_EQ(screen->Offer()->patience == 0, c.refused);
    EXPECT_EQ(actions.value("ask"), !c.refused);
  }
  // Under the minimum age: told and closed.
  MakeFreeAgent();
  p->contracts.clear();
  w.topRules->minimumAge = 18;
  // At most 14 in 2014, well under the minimum of 18. This closes the offer with a status other
  // than the player's own refusal and also blocks the page.
  p->birthDate = QDate(2000, 5, 1);
  Open();
  EXPECT_TRUE(Message().endsWith(" is too young!")) << Message().toStdString();
  EXPECT_TRUE(screen->IsBlocked());
  EXPECT_EQ(screen->Offer()->status, CContract::kClosedOffer);
  EXPECT_FALSE(actions.value("ask"));
  EXPECT_FALSE(actions.value("submit"));
}

TEST_F(ContractOfferScreenTest, MeetDemandWarnsOnlyAboveTheRoom) {
  MakeFreeAgent();
  struct Case {
    qint32 room;
    bool warned;
  };
  // The demand below is 660000, so the first room is 10000 short and the second fits exactly,
  // which must not warn.
  for (const Case& c : {Case{650000, true}, Case{660000, false}}) {
    SetRoom(c.room);
    dialogs.clear();
    Open();
    CContract* offer = screen->Offer();
    ASSERT_NE(offer, nullptr);
    offer->salaryDemand = 660000;
    offer->lengthDemand = 2;
    actions["submit"] = true;  // as after a positive answer to earlier terms
    screen->MeetDemand();
    EXPECT_FALSE(actions.value("submit")) << "new terms are asked before they are submitted";
    EXPECT_EQ(dialogs.contains("This contract demand exceeds your budget!"), c.warned) << c.room;
    for (int n = 1; n <= 2; ++n) {
      MoneySpinBox* box = Box(QStringLiteral("major%1").arg(n));
      ASSERT_NE(box, nullptr);
      // A box cannot hold more than its maximum, so a narrower range shows less than the demand.
      EXPECT_EQ(box->value(), std::min(660000, box->maximum()));
      EXPECT_FALSE(box->isHidden());
    }
    // Open() would find this pass's offer again, so it is removed, and the club's stored sum of
    // open offers is reset to match.
    p->contracts.clear();
    w.topA->openOfferSalaries = 0;
  }
}

TEST_F(ContractOfferScreenTest, ChosenOfferSheetOpensMatchModeWithAllItsYears) {
  // A restricted player of topA whose rights topA holds; topB's sheet runs longer than topA may offer.
  p->unrestrictedFreeAgent = false;
  p->SetRightsTeam(w.top->id, w.topA->id);
  // Two years beyond topA's own limit, for example 7 where the limit is 5, unless the contract has
  // fewer year slots.
  const int years = std::min<int>(w.topA->GetMaxContractLength(p, true, true) + 2, CContract::kYearSlots);
  QList<qint32> amounts;
  // Each year pays 100000 more than the one before, so the value in the last box proves that it
  // shows the last year.
  for (int n = 0; n < years; ++n) amounts << 1500000 + 100000 * n;
  CContract& sheet = world.AddContract(p, w.topB->id, CContract::kOpenOffer, amounts);
  sheet.agreed = sheet.accepted = true;
  w.topB->openOfferSalaries = w.topB->SumOpenOfferSalaries();
  Open();
  ASSERT_TRUE(screen->IsMatchPending());
  EXPECT_EQ(Message(), "Do you want to match this offer?");
  EXPECT_TRUE(actions.value("match"));
  for (const char* off : {"submit", "sheet", "ask", "demand"}) EXPECT_FALSE(actions.value(off)) << off;
  MoneySpinBox* last = Box(QStringLiteral("major%1").arg(years));
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->isHidden());
  EXPECT_FALSE(last->isEnabled());
  EXPECT_EQ(last->value(), amounts.last());

  // Offer() points into the player's contract list, so the subtraction gives its index. The index
  // stays usable if matching moves the list or drops the page's offer, where a kept pointer might
  // not.
  const int own = screen->Offer() - p->contracts.constData();
  screen->MatchOfferSheetSlot();
  EXPECT_EQ(homeOpened, 1);
  EXPECT_EQ(p->contracts.at(own).status, CContract::kNext);
  // The matched contract takes over the sheet's full length, although topA could not have offered
  // it itself.
  EXPECT_EQ(p->contracts.at(own).GetYearsRemaining(), years);
  EXPECT_EQ(w.topA->openOfferSalaries, w.topA->SumOpenOfferSalaries());
}

TEST_F(ContractOfferScreenTest, AskWritesThePageAndAnEditAsksAgain) {
  MakeFreeAgent();
  Open();
  auto* subRole = screen->findChild<QComboBox*>(QStringLiteral("SubRoleCombo"));
  ASSERT_NE(subRole, nullptr);
  subRole->setCurrentIndex(5);  // "Prospect"
  Box(QStringLiteral("major1"))->setValue(900000);
  screen->AskForRespond();
  EXPECT_EQ(screen->Offer()->supplementaryRoleOffered, 5);
  // Year 0 of the record belongs to the box numbered 1.
  EXPECT_EQ(screen->Offer()->GetSalary(0, CContract::kMajor), 900000);
  EXPECT_EQ(w.topA->openOfferSalaries, w.topA->SumOpenOfferSalaries());
  // Set by hand as if the player had agreed, so the false below can only come from the edit.
  actions["submit"] = true;
  Box(QStringLiteral("major1"))->setValue(950000);
  EXPECT_FALSE(actions.value("submit"));
  EXPECT_EQ(actions.value("ask"), screen->Offer()->patience > 0);
}

TEST_F(ContractOfferScreenTest, JuniorBoxesAreFixedByLeagueKind) {
  MakeFreeAgent();
  struct Case {
    qint32 kind;
    qint32 minimumSalary;
    int fixed;
  };
  const Case cases[] = {
      {kProfessionalLeague, 0, 1000}, {kMajorJuniorLeague, 0, 3000}, {kMajorJuniorLeague, 5000, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    w.top->juniorType = c.kind;
    w.topRules->minimumSalary = c.minimumSalary;
    // Without this the junior offer of the previous case would be found again.
    p->contracts.clear();
    Open();
    screen->Offer()->type = CContract::kJunior;
    Open();  // the open offer is found again, now a junior one
    MoneySpinBox* box = Box(QStringLiteral("major1"));
    ASSERT_NE(box, nullptr);
    // Equal minimum and maximum pin the box. The league's minimum salary wins when it is set: 5000
    // replaces the 3000 of a major junior league.
    EXPECT_EQ(box->minimum(), c.fixed);
    EXPECT_EQ(box->maximum(), c.fixed);
  }
}

TEST_F(ContractOfferScreenTest, MinorRowsFollowTheTwoWayBox) {
  MakeFreeAgent();
  p->birthDate = QDate(1994, 3, 1);  // 20: two-way eligible, not one-way
  Open();
  ASSERT_NE(Box(QStringLiteral("minor1")), nullptr);
  // Found by type alone, so the test relies on the two-way box being the first of its kind in the
  // page.
  auto* twoWay = screen->findChild<CheckBoxWhite*>();
  ASSERT_NE(twoWay, nullptr);
  twoWay->setChecked(true);
  screen->SetTwoWay();
  // isHidden() reads the widget's own flag and works although the page is not shown, where
  // isVisible() would be false.
  EXPECT_FALSE(Box(QStringLiteral("minor1"))->isHidden());
  // The page may lock the box, and then there is no unchecked state to test.
  if (twoWay->isEnabled()) {
    twoWay->setChecked(false);
    screen->SetTwoWay();
    EXPECT_TRUE(Box(QStringLiteral("minor1"))->isHidden());
  }
}

TEST_F(ContractOfferScreenTest, BackReturnsToThePlayerOfTheOffer) {
  MakeFreeAgent();
  const CPlayer* other = world.AddPlayer(w.topB->id);
  CHistoryEntry entry;
  entry.screenId = static_cast<int>(ContractOfferScreen::kScreenId);
  // The first parameter is the player's id, which the history constructor must put back into the
  // global selection.
  entry.SetParams({p->id, 1});
  g_SelectedPlayer = other->id;  // another player's page was opened from the offer
  delete screen;
  screen = new ContractOfferScreen(entry, shell.manager);
  EXPECT_EQ(g_SelectedPlayer, p->id);
  ASSERT_NE(screen->Offer(), nullptr);
}

TEST_F(ContractOfferScreenTest, OpensWithoutAPlayer) {
  g_SelectedPlayer = -1;
  Open();
  EXPECT_EQ(screen->Offer(), nullptr);
  // With no offer to act on, these slots only have to return; a crash is the failure looked for.
  screen->AskForRespond();
  screen->MeetDemand();
  screen->ContinueSlot();
  screen->MatchOfferSheetSlot();
  screen->SubmitOfferSheetSlot();
}

}  // namespace
