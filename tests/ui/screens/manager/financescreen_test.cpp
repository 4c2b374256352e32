/*
 * Checks the finance screen's layout, money rows, colours and fallbacks against a club whose
 * figures are set by hand. SetUp fills the club and its owner and selects them through the
 * globals, Open sets the content area and builds the screen, and the static helpers read labels
 * back by object name as text, number or colour. Expected amounts come from fixed figures or from
 * the club's own methods. Most tests keep one screen open and refresh it after changing the data,
 * so that stale texts and colours are caught as well.
 */
#include "ui/screens/manager/financescreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// 768 less the top bar of 235 leaves 533, the height behind the panel places expected below.
constexpr int kHeight = 768 - kUpperAreaHeight;

// The standard world (its human manager runs northA, whose owner "<b>Otto</b> Owner" comes from
// Sweden) with set money figures, under a content area of the given width.
class FinanceScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStandardWorld();
    club = w.leagues.northA;
    owner = world.AddStaff(kRoleOwner);
    owner->team = club->id;
    owner->firstName = AddFirstName(QStringLiteral("<b>Otto</b>"));
    owner->lastName = AddLastName(QStringLiteral("Owner"));
    owner->SetNationality(quint16(w.geography.nations.sweden->GetIndex()));
    // Round, distinct amounts, so that a row showing the wrong field does not match by chance. The
    // player balance, for one, must come out as 40,000,000 - 9,000,000 - 300,000 = 30,700,000.
    club->payrollBudget = 40000000;
    club->playerExpenses = 9000000;
    club->openOfferSalaries = 1500000;
    club->transferFeesReceived = 700000;
    club->transferFeesPaid = 200000;
    // The compensation, balance and cap penalty rows expect the first entry, 300,000, and not the
    // sum of 400,000.
    club->compensationSchedule = {300000, 100000};
    g_CurrentManager = quint16(w.manager->id);
    g_SelectedTeam = club->id;
    // Only saved here; Open sets the new values. The order is the one TearDown uses to restore
    // them.
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
  }
  void TearDown() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    ResetSelection();
  }

  std::unique_ptr<FinanceScreen> Open(int width = 1280) {
    // The globals have to be set before the constructor runs, since the expected geometry of the
    // screen is taken from them.
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = width;
    g_ContentHeight = kHeight;
    return std::make_unique<FinanceScreen>(&window);
  }

  static QLabel* Label(const FinanceScreen& screen, const char* name) {
    auto* label = screen.findChild<QLabel*>(QLatin1String(name));
    // Records the missing name as a failure and still returns null, which Text turns into a
    // placeholder.
    EXPECT_TRUE(label) << name;
    return label;
  }
  static QString Text(const FinanceScreen& screen, const char* name) {
    const QLabel* label = Label(screen, name);
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // A money text of the dollar setting as a number.
  static qint64 Money(const FinanceScreen& screen, const char* name) {
    QString text = Text(screen, name);
    // Keeps a dash or an empty text from passing as 0, which is what toLongLong gives for
    // unreadable input. A negative amount has its sign after the dollar, so -1 reads "$-1".
    EXPECT_TRUE(text.startsWith(QLatin1Char('$'))) << name << ": " << qPrintable(text);
    return text.remove(QLatin1Char('$')).remove(QLatin1Char(',')).toLongLong();
  }
  static QString Colour(const FinanceScreen& screen, const char* name) {
    const QString sheet = Label(screen, name)->styleSheet();
    if (sheet.contains(QLatin1String("green"))) return QStringLiteral("green");
    if (sheet.contains(QLatin1String("red"))) return QStringLiteral("red");
    // Without either colour the whole sheet is returned, so a comparison with an empty string also
    // proves that no other styling is left.
    return sheet;
  }

  // Members are destroyed in reverse order, so the window goes before the settings and the world.
  FixtureWorld world;
  StandardWorld w;
  ScopedSettings settings;
  QWidget window;
  CTeam* club = nullptr;
  CPersonal* owner = nullptr;
  QList<int> m_saved;
};

TEST_F(FinanceScreenTest, PlacesTheNinePanelsInThreeColumns) {
  const auto screen = Open(1280);
  EXPECT_EQ(screen->geometry(), QRect(0, kUpperAreaHeight, 1280, kHeight));
  // W = 1280, H = 533: W/3 = 426, H/4.8 = 111, H/2 = 266, H/3 = 177, H/4 = 133.
  const QRect expected[FinanceScreen::kPanelCount] = {
      {5, 5, 416, 111},     {5, 121, 416, 266}, {5, 392, 416, 136},   {426, 5, 416, 111},   {426, 121, 416, 177},
      {426, 303, 416, 225}, {847, 5, 428, 133}, {847, 143, 428, 266}, {847, 414, 428, 114},
  };
  const char* titles[] = {"FINANCIAL SUMMARY",      "OWNER INFORMATION",           "GENERAL INFORMATION",
                          "BUDGET INFORMATION",     "AVAILABLE FUNDS CALCULATION", "EXPENSES LISTING",
                          "SALARY CAP INFORMATION", "ARENA INFORMATION",           "TV DEALS"};
  for (int n = 0; n < FinanceScreen::kPanelCount; ++n) {
    // Panels keep 5 pixels from each other and from the edges. A column is W/3 less 10, so 416
    // wide, and the next starts at 5 + 416 + 5 = 426. The last panel of a column and the last
    // column take what remains: 392 + 136 = 528 and 847 + 428 = 1275, each 5 short of the area.
    EXPECT_EQ(screen->panel(n)->geometry(), expected[n]) << titles[n];
    bool titled = false;
    // The title is looked for among all labels of the panel, so its object name and position do
    // not matter.
    for (const QLabel* label : screen->panel(n)->findChildren<QLabel*>())
      titled = titled || label->text() == QLatin1String(titles[n]);
    EXPECT_TRUE(titled) << titles[n];
  }
  // A row: the head over the left half, its value over the right; the ranks before the values.
  EXPECT_EQ(Label(*screen, "TeamownerFirstName")->geometry(), QRect(0, 25, 208, 20));
  EXPECT_EQ(Label(*screen, "TeamownerFirstNameVal")->geometry(), QRect(208, 25, 208, 20));
  // The rank takes the first 35 pixels of the right half, so the value starts at 208 + 35 = 243
  // and keeps 173 of the 208.
  EXPECT_EQ(Label(*screen, "PayrollBudgetRnk")->geometry(), QRect(208, 25, 35, 20));
  EXPECT_EQ(Label(*screen, "PayrollBudget")->geometry(), QRect(243, 25, 173, 20));
  EXPECT_EQ(Label(*screen, "TeamownerNatVal")->geometry(), QRect(208, 105, 23, 20));
  // The third column is 428 wide, so its halves are 214 instead of 208.
  EXPECT_EQ(Label(*screen, "TotalRevenueArenaValue")->geometry(), QRect(214, 245, 214, 20));
}

TEST_F(FinanceScreenTest, TheFundsRowsAddUpToTheMoneyForFreeAgents) {
  const auto screen = Open();
  const qint64 room = Money(*screen, "ProjBudgetRoom2");
  // The room is shown in two panels, and both must carry the same amount.
  EXPECT_EQ(room, Money(*screen, "ProjBudgetRoom"));
  // The cast makes the whole subtraction run in 64 bits.
  EXPECT_EQ(room, qint64(club->payrollBudget) - club->playerExpenses - club->GetRemainingPayrollCost(true));
  EXPECT_EQ(Text(*screen, "CashValue"), QStringLiteral("$0"));
  EXPECT_EQ(Money(*screen, "PlayerCompVal"), 300000);
  EXPECT_EQ(Money(*screen, "OfferedContractsVal"), 1500000);
  // With the figures from SetUp this is the room - 300,000 - 1,500,000 + 700,000 - 200,000, which
  // is 1,300,000 below the room.
  const qint64 sum = room - Money(*screen, "PlayerCompVal") - Money(*screen, "OfferedContractsVal") +
                     Money(*screen, "TransferFeesInValue") - Money(*screen, "TransferFeesOutValue");
  EXPECT_EQ(sum, Money(*screen, "MoneyFasValue"));
  EXPECT_EQ(Money(*screen, "MoneyFasValue"), Money(*screen, "AvailableMoneyFas"));
  EXPECT_EQ(Money(*screen, "MoneyFasValue"), club->GetPayrollRoom(true));
  EXPECT_EQ(Colour(*screen, "TransferFeesInValue"), QStringLiteral("green"));
  EXPECT_EQ(Colour(*screen, "TransferFeesOutValue"), QStringLiteral("red"));
  EXPECT_EQ(Money(*screen, "BalancePlayerValue"), 40000000 - 9000000 - 300000);
}

TEST_F(FinanceScreenTest, ColoursFollowTheSignAndAnEarlierColourGoes) {
  const auto screen = Open();
  // The room is the budget less this base, so a budget of base + c.room yields exactly the room
  // each case asks for.
  const qint64 base = club->playerExpenses + club->GetRemainingPayrollCost(true);
  const struct {
    qint64 room;
    qint32 feesIn, feesOut;
    const char *roomColour, *inColour, *outColour;
  } cases[] = {{1, 5, 5, "green", "green", "red"}, {-1, 0, 0, "red", "", ""}, {0, 0, 5, "", "", "red"}};
  // The cases share one screen and their order matters: the room goes from green to red to none,
  // and the received fees lose their green in the second case. A colour that is only ever set
  // would fail here.
  for (const auto& c : cases) {
    club->payrollBudget = qint32(base + c.room);
    club->transferFeesReceived = c.feesIn;
    club->transferFeesPaid = c.feesOut;
    screen->updateScreen();
    SCOPED_TRACE(c.room);
    EXPECT_EQ(Money(*screen, "ProjBudgetRoom"), c.room);
    EXPECT_EQ(Colour(*screen, "ProjBudgetRoom"), QLatin1String(c.roomColour));
    EXPECT_EQ(Colour(*screen, "ProjBudgetRoom2"), QLatin1String(c.roomColour));
    EXPECT_EQ(Colour(*screen, "TransferFeesInValue"), QLatin1String(c.inColour));
    EXPECT_EQ(Colour(*screen, "TransferFeesOutValue"), QLatin1String(c.outColour));
    // Paid fees are shown as a positive amount; only the red marks them as money going out.
    EXPECT_EQ(Money(*screen, "TransferFeesOutValue"), c.feesOut);
  }
}

TEST_F(FinanceScreenTest, TheBudgetRankShowsOnTheManagersOwnClubOnly) {
  const auto screen = Open();
  EXPECT_EQ(Text(*screen, "PayrollBudgetRnk"), club->GetPayrollBudgetRankText());
  // Needed beside the comparison above, which would also hold if both texts were empty.
  EXPECT_FALSE(Text(*screen, "PayrollBudgetRnk").isEmpty());
  // Only the selection moves. The manager still runs northA, so northB is now a club that is not
  // his own.
  g_SelectedTeam = w.leagues.northB->id;
  screen->updateScreen();
  EXPECT_EQ(screen->teamIndex, w.leagues.northB->id);
  EXPECT_EQ(Text(*screen, "PayrollBudgetRnk"), QString());
  EXPECT_EQ(Text(*screen, "CurrentPayrollRnk"), w.leagues.northB->GetPayrollRankText());
  EXPECT_FALSE(Text(*screen, "CurrentPayrollRnk").isEmpty());
}

TEST_F(FinanceScreenTest, CapRowsWithAndWithoutACap) {
  // The cap belongs to the rules record of the league, so it is changed there and not on the club.
  CLeagueRules* rules = GetRulesByIndex(w.leagues.north->rulesIndex);
  ASSERT_TRUE(rules);
  rules->salaryCap = 0;
  const auto screen = Open();
  EXPECT_EQ(Text(*screen, "PayrollActiveRosterHead"), QStringLiteral("Salary"));
  EXPECT_EQ(Text(*screen, "CapHitPenaltiesHead"), QStringLiteral("Compensation"));
  for (const char* name : {"SalaryCap", "SalaryCapSpare", "SalaryCapSpareNext"}) {
    EXPECT_EQ(Text(*screen, name), QStringLiteral("-")) << name;
    EXPECT_EQ(Colour(*screen, name), QString()) << name;
  }
  // Compensation is still listed without a cap, only under the other heading.
  EXPECT_EQ(Money(*screen, "CapHitPenalties"), 300000);

  rules->salaryCap = 60000000;
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "PayrollActiveRosterHead"), QStringLiteral("Cap Hit"));
  EXPECT_EQ(Text(*screen, "CapHitPenaltiesHead"), QStringLiteral("Cap Hit Penalties"));
  const qint64 cap = club->GetSalaryCap(false, true);
  EXPECT_EQ(Money(*screen, "SalaryCap"), cap);
  // Spare cap space is the cap less this season's compensation and less the payroll.
  EXPECT_EQ(Money(*screen, "SalaryCapSpare"), cap - 300000 - club->GetPayroll(true, true));
  EXPECT_EQ(Money(*screen, "SalaryCapSpareNext"), club->GetNextSeasonCapSpace(true));

  // A negative cap counts as no cap, just like 0. Coming after the capped fill, this refresh also
  // has to take back its amounts.
  rules->salaryCap = -1;
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "SalaryCapSpare"), QStringLiteral("-"));
  EXPECT_EQ(Colour(*screen, "SalaryCapSpare"), QString()) << "the colour of the capped fill goes";
}

TEST_F(FinanceScreenTest, ARefreshOntoAClubWithoutOwnerOrArenaLeavesNothingOfTheFirst) {
  // One played home game gives the first club attendance and gate money, so the zeros expected
  // after the switch cannot be leftovers.
  for (CGame* game : {w.leagues.opener}) {
    game->played = true;
    game->attendance = 7000;
    game->ticketRevenue = 90000;
  }
  const auto screen = Open();
  EXPECT_EQ(Text(*screen, "TeamownerFirstNameVal"), QStringLiteral("<b>Otto</b>"));
  EXPECT_EQ(Label(*screen, "TeamownerFirstNameVal")->textFormat(), Qt::PlainText) << "a name is no markup";
  EXPECT_EQ(Text(*screen, "TeamownerLastNameVal"), QStringLiteral("Owner"));
  EXPECT_EQ(Text(*screen, "TeamownerNatValInfo"), w.geography.nations.sweden->GetName());
  EXPECT_EQ(Text(*screen, "TeamownerExpVal"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "ArenaNameValue"), QStringLiteral("Arena 0"));
  EXPECT_EQ(Text(*screen, "ArenaCapacityL1Value"), QStringLiteral("8,000"));
  EXPECT_NE(Text(*screen, "TicketPriceOne"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "TotalAttendanceValue"), QStringLiteral("7,000"));
  EXPECT_EQ(Money(*screen, "GateRevenueValue"), 90000);

  CTeam* bare = w.leagues.northB;
  bare->arena = -1;
  // The list can hold null entries, hence the check before each record is read.
  for (CPersonal* staff : g_PersonalList)
    if (staff && staff->team == bare->id && staff->role == kRoleOwner) staff->team = -1;
  g_SelectedTeam = bare->id;
  screen->updateScreen();
  for (const char* name : {"TeamownerFirstNameVal", "TeamownerLastNameVal", "TeamownerAgeVal", "TeamownerDOBVal",
                           "TeamownerNatVal", "TeamownerPatienceVal", "TeamownerContValInfo"})
    EXPECT_EQ(Text(*screen, name), QStringLiteral("-")) << name;
  // The first owner's flag was a picture in this label, so the dash must have replaced it.
  EXPECT_TRUE(Label(*screen, "TeamownerNatVal")->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(Text(*screen, "TeamownerNatValInfo"), QString());
  // Nothing to show takes three forms after the switch: the owner's values and the ticket price
  // get a dash, the arena's own texts are emptied, and the sums count as 0.
  for (const char* name : {"ArenaNameValue", "ArenaCapacityL1Value", "ArenaQualityValue", "ArenaLuxuryBoxesValue"})
    EXPECT_EQ(Text(*screen, name), QString()) << name;
  EXPECT_EQ(Text(*screen, "TicketPriceOne"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "AverageAttendanceValue"), QStringLiteral("0"));
  EXPECT_EQ(Text(*screen, "TotalAttendanceValue"), QStringLiteral("0"));
  EXPECT_EQ(Money(*screen, "TotalRevenueArenaValue"), 0);
}

TEST_F(FinanceScreenTest, OpensOnAnEmptySelectionWithoutWriting) {
  g_SelectedTeam = -1;
  const auto screen = Open();
  // The labels exist but were never filled. This empty state is what lets the next step show that
  // a refresh wrote nothing.
  EXPECT_EQ(Text(*screen, "MoneyFasValue"), QString());
  EXPECT_EQ(Text(*screen, "TeamownerFirstNameVal"), QString());
  g_SelectedTeam = club->id;
  // Now the club is valid and the manager is missing, so each of the two conditions is tested
  // alone before both are met.
  g_CurrentManager = kNoManager;
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "MoneyFasValue"), QString()) << "no manager, nothing written";
  g_CurrentManager = quint16(w.manager->id);
  screen->updateScreen();
  EXPECT_FALSE(Text(*screen, "MoneyFasValue").isEmpty());
}

}  // namespace
