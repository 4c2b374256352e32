/*
 * Lays out nine panels of money, owner, arena and TV figures for the selected team and fills them
 * by object name. Static row tables describe most labels; setupUi turns them into widgets after
 * the panels have their sizes, adds the few rows that need an extra label, and calls updateScreen
 * last. updateScreen reads the team, its league's rules, its arena and its owner, works out the
 * derived balances in 64 bits, and writes them through SetText, SetMoney and SetColoured. The
 * value name in a table row is thus the link between layout and data, and it must match the name
 * used in updateScreen.
 */
#include "ui/screens/manager/financescreen.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <cmath>

#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/hometakings.h"
#include "world/teams/team.h"

namespace {
// The values index the panels array, so their order must match the titles in setupUi. It also
// fixes the position: PlacePanels puts three consecutive panels in each column, which makes
// kBudget, with value 3, the top of the middle column.
enum Panel { kSummary, kOwner, kGeneral, kBudget, kFunds, kExpenses, kCap, kArena, kTv };

constexpr int kRowHeight = 20;
constexpr int kRankWidth = 35;
constexpr int kFlagWidth = 23;

// One row of a panel: its top, its label class, the head's name and text, and its value label.
struct Row {
  // Measured from the panel's top edge; the title takes the space above the first row at 25.
  int y;
  bool alternate;
  // Must not be null, because its first character is tested; an empty string leaves the label
  // unnamed.
  const char* head;
  // Kept untranslated here and translated when the head is created. An empty text leaves the head
  // blank.
  const char* text;
  const char* value;
};

// The rows of one head and one full-width value label, panel by panel; the budget and payroll
// ranks, the owner's nationality and the expenses' blank row are added apart.
// clang-format off
const Row kSummaryRows[] = {
    {65, true, "CurrentPayrollHead", QT_TRANSLATE_NOOP("FinanceScreen", "Available money for Free Agents"), "AvailableMoneyFas"},
    {85, false, "CurrentPayrollHead", QT_TRANSLATE_NOOP("FinanceScreen", "Available money for Extensions"), "AvailableMoneyExtensions"},
};
// The step from 85 to 125 leaves y 105 free for the nationality row, whose value needs two labels.
const Row kOwnerRows[] = {
    {25, true, "TeamownerFirstName", QT_TRANSLATE_NOOP("FinanceScreen", "First Name"), "TeamownerFirstNameVal"},
    {45, false, "TeamownerLastName", QT_TRANSLATE_NOOP("FinanceScreen", "Last Name"), "TeamownerLastNameVal"},
    {65, true, "TeamownerAge", QT_TRANSLATE_NOOP("FinanceScreen", "Age"), "TeamownerAgeVal"},
    {85, false, "TeamownerDOB", QT_TRANSLATE_NOOP("FinanceScreen", "Date of Birth"), "TeamownerDOBVal"},
    {125, false, "TeamownerPatience", QT_TRANSLATE_NOOP("FinanceScreen", "Patience"), "TeamownerPatienceVal"},
    {145, true, "TeamownerExp", QT_TRANSLATE_NOOP("FinanceScreen", "Expectations"), "TeamownerExpVal"},
    {165, false, "TeamownerCont", QT_TRANSLATE_NOOP("FinanceScreen", "Confidence"), "TeamownerContValInfo"},
};
const Row kGeneralRows[] = {
    {25, true, "TeammarketHead", QT_TRANSLATE_NOOP("FinanceScreen", "Market Size"), "Teammarket"},
    {45, false, "FansHead", QT_TRANSLATE_NOOP("FinanceScreen", "Fans"), "Fans"},
    {65, true, "TicketPriceHeadOne", QT_TRANSLATE_NOOP("FinanceScreen", "Ticket Price"), "TicketPriceOne"},
};
const Row kBudgetRows[] = {
    {25, true, "BudgetInfo", QT_TRANSLATE_NOOP("FinanceScreen", "Budget"), "BudgetInfoValue"},
    {45, false, "TotalExp", QT_TRANSLATE_NOOP("FinanceScreen", "Total Expenses to Date"), "TotalExpensesToDate"},
    {65, true, "RemainingExp", QT_TRANSLATE_NOOP("FinanceScreen", "Remaining Expenses"), "RemainingExpenses"},
    {85, false, "BudgetRoom", QT_TRANSLATE_NOOP("FinanceScreen", "Proj. Budget Room"), "ProjBudgetRoom"},
};
// The projected room appears in the budget panel too, but needs a name of its own here: a lookup
// by name returns a single label, so a shared name would leave one of the two unfilled.
const Row kFundsRows[] = {
    {25, true, "BudgetRoom2", QT_TRANSLATE_NOOP("FinanceScreen", "Proj. Budget Room"), "ProjBudgetRoom2"},
    {45, false, "Cash", QT_TRANSLATE_NOOP("FinanceScreen", "Cash"), "CashValue"},
    {65, true, "PlayerComp", QT_TRANSLATE_NOOP("FinanceScreen", "Player Compensation"), "PlayerCompVal"},
    {85, false, "OfferedContracts", QT_TRANSLATE_NOOP("FinanceScreen", "Offered Contracts"), "OfferedContractsVal"},
    {105, true, "TransferFeesIn", QT_TRANSLATE_NOOP("FinanceScreen", "Transfer Fees In"), "TransferFeesInValue"},
    {125, false, "TransferFeesOut", QT_TRANSLATE_NOOP("FinanceScreen", "Transfer Fees Out"), "TransferFeesOutValue"},
    {145, true, "MoneyFas", QT_TRANSLATE_NOOP("FinanceScreen", "Money for Free Agents"), "MoneyFasValue"},
};
// The row at 105 has three empty strings and only draws a blank stripe between the player and
// staff figures, keeping the alternation of row colours unbroken.
const Row kExpensesRows[] = {
    {25, true, "PlayerPayroll", QT_TRANSLATE_NOOP("FinanceScreen", "Current Player Payroll"), "PlayerPayrollVal"},
    {45, false, "TotalPlayerExp", QT_TRANSLATE_NOOP("FinanceScreen", "Total Player Expenses"), "TotalPlayerExpVal"},
    {65, true, "BudgetPlayer", QT_TRANSLATE_NOOP("FinanceScreen", "Budget"), "BudgetPlayerValue"},
    {85, false, "BalancePlayer", QT_TRANSLATE_NOOP("FinanceScreen", "Balance"), "BalancePlayerValue"},
    {105, true, "", "", ""},
    {125, false, "StaffPayroll", QT_TRANSLATE_NOOP("FinanceScreen", "Current Staff Payroll"), "StaffPayrollVal"},
    {145, true, "StaffComp", QT_TRANSLATE_NOOP("FinanceScreen", "Staff Compensation"), "StaffCompVal"},
    {165, false, "TotalStaffExp", QT_TRANSLATE_NOOP("FinanceScreen", "Total Staff Expenses"), "TotalStaffExpVal"},
    {185, true, "BudgetStaff", QT_TRANSLATE_NOOP("FinanceScreen", "Budget"), "BudgetStaffValue"},
    {205, false, "BalanceStaff", QT_TRANSLATE_NOOP("FinanceScreen", "Balance"), "BalanceStaffValue"},
};
// The first two heads are empty because their wording depends on whether the league has a salary
// cap; updateScreen sets it.
const Row kCapRows[] = {
    {25, true, "PayrollActiveRosterHead", "", "PayrollActiveRoster"},
    {45, false, "CapHitPenaltiesHead", "", "CapHitPenalties"},
    {65, true, "SalaryCapHead", QT_TRANSLATE_NOOP("FinanceScreen", "Team Salary Cap"), "SalaryCap"},
    {85, false, "SalaryCapSpareHead", QT_TRANSLATE_NOOP("FinanceScreen", "Salary Cap Space"), "SalaryCapSpare"},
    {105, true, "SalaryCapSpareHead", QT_TRANSLATE_NOOP("FinanceScreen", "Salary Cap Space Next Season"), "SalaryCapSpareNext"},
};
// No row lies at 105, which separates the building from its takings. The stripe flag is given by
// hand for each row, so the colours alternate across that gap: 85 is false and 125 is true.
const Row kArenaRows[] = {
    {25, true, "ArenaName", QT_TRANSLATE_NOOP("FinanceScreen", "Name"), "ArenaNameValue"},
    {45, false, "ArenaCap1", QT_TRANSLATE_NOOP("FinanceScreen", "Capacity"), "ArenaCapacityL1Value"},
    {65, true, "ArenaQuality", QT_TRANSLATE_NOOP("FinanceScreen", "Quality"), "ArenaQualityValue"},
    {85, false, "ArenaLuxuryBoxes", QT_TRANSLATE_NOOP("FinanceScreen", "Luxury Boxes"), "ArenaLuxuryBoxesValue"},
    {125, true, "TotalAttendanceHead", QT_TRANSLATE_NOOP("FinanceScreen", "Av. Attend."), "AverageAttendanceValue"},
    {145, false, "TotalAttendanceHead", QT_TRANSLATE_NOOP("FinanceScreen", "Total Attend."), "TotalAttendanceValue"},
    {165, true, "GateRevenue", QT_TRANSLATE_NOOP("FinanceScreen", "Gate Revenue"), "GateRevenueValue"},
    {185, false, "ConcessionsRevenue", QT_TRANSLATE_NOOP("FinanceScreen", "Concessions Revenue"), "ConcessionsRevenueValue"},
    {205, true, "MerchandisingRevenue", QT_TRANSLATE_NOOP("FinanceScreen", "Merchandising Revenue"), "MerchandisingRevenueValue"},
    {225, false, "LuxuryBoxesRevenue", QT_TRANSLATE_NOOP("FinanceScreen", "Luxury Boxes Revenue"), "LuxuryBoxesRevenueValue"},
    {245, true, "TotalRevenueArena", QT_TRANSLATE_NOOP("FinanceScreen", "Total Revenue"), "TotalRevenueArenaValue"},
};
const Row kTvRows[] = {
    {25, true, "NatTv", QT_TRANSLATE_NOOP("FinanceScreen", "National TV Revenue"), "NatTvValue"},
    {45, false, "LocTv", QT_TRANSLATE_NOOP("FinanceScreen", "Local TV Revenue"), "LocTvValue"},
    {65, true, "TotalRevenueTv", QT_TRANSLATE_NOOP("FinanceScreen", "Total Revenue"), "TotalRevenueTvValue"},
};
// clang-format on

// A row label of the row's class at x..x+width of the panel; world texts show as plain text.
QLabel* AddLabel(QWidget* panel, bool alternate, const char* name, int x, int y, int width) {
  // The casts bring the two label classes to one common type, which the conditional operator
  // requires.
  QLabel* label =
      alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel)) : static_cast<QLabel*>(new BoxRowLabel(panel));
  if (*name) label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  // A width computed by subtraction can drop below zero in a narrow panel, so it is held at zero.
  label->setGeometry(x, y, qMax(0, width), kRowHeight);
  return label;
}

// A head too long for its half of a narrow panel shows in a smaller font, down to 9 pixels.
void FitHead(QLabel* head) {
  // Polishing applies the style sheet now; without it the font read on the next line could still
  // be the unstyled one and the measurement would be wrong.
  head->ensurePolished();
  QFont font = head->font();
  // Twelve pixels of the width are kept free, so a head 161 wide has 149 for its text.
  const int room = head->width() - 12;
  int size = font.pixelSize();
  // pixelSize is -1 for a font set in points; such a head is left alone, as is one that already
  // fits. Otherwise the size drops a pixel at a time until the text fits or reaches 9, where a
  // very long text may still be cut off.
  if (size <= 0 || QFontMetrics(font).horizontalAdvance(head->text()) <= room) return;
  while (size > 9 && QFontMetrics(font).horizontalAdvance(head->text()) > room) font.setPixelSize(--size);
  // The size goes in through the label's own style sheet because a font rule from an outer style
  // sheet would override setFont.
  head->setStyleSheet(QStringLiteral("QLabel { font-size: %1px; }").arg(size));
}

// The text must be set before FitHead, which measures it. Heads with no table text skip the
// fitting, so wording given to them later keeps the normal font size.
QLabel* AddHead(QWidget* panel, const Row& row) {
  QLabel* head = AddLabel(panel, row.alternate, row.head, 0, row.y, panel->width() / 2);
  if (*row.text) {
    head->setText(FinanceScreen::tr(row.text));
    FitHead(head);
  }
  return head;
}

// The array length is deduced from the table, so adding a row to a table needs no change here.
template <size_t N>
void AddRows(QWidget* panel, const Row (&rows)[N]) {
  // The value column takes what the halving leaves over: a panel 323 wide gives 161 to the head
  // and 162 to the value.
  const int half = panel->width() / 2;
  for (const Row& row : rows) {
    AddHead(panel, row);
    AddLabel(panel, row.alternate, row.value, half, row.y, panel->width() - half);
  }
}

// Each colour applies only if its flag is set, and zero gets neither. The empty string is a
// meaningful result, since setting it removes the colour left by an earlier amount.
QString StyleOf(qint64 amount, bool green, bool red) {
  if (amount > 0 && green) return QStringLiteral("QLabel { color : green; }");
  if (amount < 0 && red) return QStringLiteral("QLabel { color : red; }");
  return QString();
}

// The balances in updateScreen stay in 64 bits until they are turned into text; this is the step
// down to int, by way of ToMoney.
int Clamped(qint64 amount) { return ToMoney(static_cast<double>(amount)); }
}  // namespace

// Closing the screen deletes it, and the destructor then writes the history entry.
FinanceScreen::FinanceScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = g_SelectedTeam;
  setupUi();
}

FinanceScreen::FinanceScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  setupUi();
}

// Saves the team index as the latest updateScreen left it.
FinanceScreen::~FinanceScreen() { SaveToHistory(); }

void FinanceScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

// The order matters: the screen's size determines the panels' sizes, those determine the row
// widths, and the labels must exist before updateScreen looks them up.
void FinanceScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const char* titles[kPanelCount] = {"FINANCIAL SUMMARY",      "OWNER INFORMATION",           "GENERAL INFORMATION",
                                     "BUDGET INFORMATION",     "AVAILABLE FUNDS CALCULATION", "EXPENSES LISTING",
                                     "SALARY CAP INFORMATION", "ARENA INFORMATION",           "TV DEALS"};
  // A panel's position in the titles array is its Panel value, so inserting a title means changing
  // the enum at the same place.
  for (int n = 0; n < kPanelCount; ++n) panels[n] = new BackgroundLabel(this, QLatin1String(titles[n]));
  PlacePanels();

  QWidget* summary = panels[kSummary];
  const int half = summary->width() / 2;
  // These two rows split the value half into a rank of fixed width and the amount. In a panel 323
  // wide the rank starts at 161 and the amount at 196, with 127 pixels left for it.
  const Row ranked[] = {
      {25, true, "PayrollBudgetHead", QT_TRANSLATE_NOOP("FinanceScreen", "Budget"), "PayrollBudget"},
      {45, false, "CurrentPayrollHead", QT_TRANSLATE_NOOP("FinanceScreen", "Player Payroll"), "CurrentPayroll"},
  };
  const char* ranks[] = {"PayrollBudgetRnk", "CurrentPayrollRnk"};
  for (int i = 0; i < 2; ++i) {
    AddHead(summary, ranked[i]);
    AddLabel(summary, ranked[i].alternate, ranks[i], half, ranked[i].y, kRankWidth);
    AddLabel(summary, ranked[i].alternate, ranked[i].value, half + kRankWidth, ranked[i].y,
             summary->width() - half - kRankWidth);
  }
  AddRows(summary, kSummaryRows);

  QWidget* owner = panels[kOwner];
  AddRows(owner, kOwnerRows);
  // In a panel 323 wide the flag covers 161 to 184 and the nation's name follows from 184. Scaled
  // contents stretch the flag picture to its 23 by 20 label whatever its own size.
  const Row nation{105, true, "TeamownerNat", QT_TRANSLATE_NOOP("FinanceScreen", "Nationality"), "TeamownerNatValInfo"};
  AddHead(owner, nation);
  const int ownerHalf = owner->width() / 2;
  AddLabel(owner, true, "TeamownerNatVal", ownerHalf, nation.y, kFlagWidth)->setScaledContents(true);
  AddLabel(owner, true, nation.value, ownerHalf + kFlagWidth, nation.y, owner->width() - ownerHalf - 25);

  AddRows(panels[kGeneral], kGeneralRows);
  AddRows(panels[kBudget], kBudgetRows);
  AddRows(panels[kFunds], kFundsRows);
  AddRows(panels[kExpenses], kExpensesRows);
  AddRows(panels[kCap], kCapRows);
  AddRows(panels[kArena], kArenaRows);
  AddRows(panels[kTv], kTvRows);
  updateScreen();
}

// For a width of 1000, a third is 333, so the columns start at 5, 333 and 661 with widths 323, 323
// and 334. That leaves 5 pixels between them and at the right edge. The last column takes the
// remainder of the division by three.
void FinanceScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int third = w / 3;
  const int narrow = third - 10;
  const int wide = w - 2 * third;
  const int top = static_cast<int>(h / 4.8);
  struct Column {
    int x, width, firstHeight, secondHeight;
  } columns[3] = {{5, narrow, top, h / 2}, {third, narrow, top, h / 3}, {2 * third - 5, wide, h / 4, h / 2}};
  // The third panel of a column gets the height that remains. For a screen 700 high, the left
  // column's first panel is 145 high from y 5, the second 350 high from 155, and the third 185
  // high from 510, ending 5 above the bottom. If nothing remains, its height is zero.
  for (int c = 0; c < 3; ++c) {
    const Column& col = columns[c];
    panels[3 * c]->setGeometry(col.x, 5, col.width, col.firstHeight);
    const int secondY = col.firstHeight + 10;
    panels[3 * c + 1]->setGeometry(col.x, secondY, col.width, col.secondHeight);
    const int thirdY = secondY + col.secondHeight + 5;
    panels[3 * c + 2]->setGeometry(col.x, thirdY, col.width, qMax(0, h - thirdY - 5));
  }
}

// Only the panels follow the new size; the labels in them keep the geometry and fitted fonts given
// in setupUi.
void FinanceScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlacePanels();
}

// The search covers the labels nested in the panels; a name that matches nothing is ignored.
void FinanceScreen::SetText(const char* name, const QString& text) {
  if (auto* label = findChild<QLabel*>(QLatin1String(name))) label->setText(text);
}

void FinanceScreen::SetMoney(const char* name, qint64 amount) { SetText(name, ConvertMoneyToString(Clamped(amount))); }

// The colour is chosen from the full 64-bit amount, not from the narrowed one shown. The style is
// rewritten on each call, so a figure that turns from negative to zero loses its red.
void FinanceScreen::SetColoured(const char* name, qint64 amount, bool green, bool red) {
  auto* label = findChild<QLabel*>(QLatin1String(name));
  if (!label) return;
  label->setText(ConvertMoneyToString(Clamped(amount)));
  label->setStyleSheet(StyleOf(amount, green, red));
}

// Can run any number of times on the same labels, so each optional value also has a branch that
// overwrites what the last team left. The payroll budget's rank is shown only when the team is the
// current manager's own, and is blank for others.
void FinanceScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  team = GetTeamByIndex(teamIndex);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // Without a team or a manager the labels keep their previous contents.
  if (!team || !manager) return;
  const CTeam& t = *team;
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(t.league));
  const CArena* arena = GetArenaByIndex(t.arena);

  // The projected room is what the budget leaves after money already spent and payroll still to
  // come: a budget of 100 million with 40 spent and 45 remaining gives 15. Casting the first
  // operand makes the whole subtraction 64-bit.
  const qint64 remaining = t.GetRemainingPayrollCost(true);
  const qint64 budgetRoom = qint64(t.payrollBudget) - t.playerExpenses - remaining;
  const qint64 compensation = t.GetPlayerCompensation();
  const qint64 freeAgentMoney = t.GetPayrollRoom(true);
  // The two payrolls differ in the second argument. The first feeds the summary and expenses
  // panels, the second the cap panel, so the two displayed figures need not agree.
  const qint64 seasonPayroll = t.GetPayroll(true, false);
  const qint64 capPayroll = t.GetPayroll(true, true);
  // A league without rules, or with a salaryCap below 1, counts as having no cap, which changes
  // both the wording and the rows of the cap panel.
  const bool withCap = rules && rules->salaryCap >= 1;

  // Summary.
  SetText("PayrollBudgetRnk", manager->GetTeamIndex() == teamIndex ? t.GetPayrollBudgetRankText() : QString());
  SetMoney("PayrollBudget", t.payrollBudget);
  SetText("CurrentPayrollRnk", t.GetPayrollRankText());
  SetMoney("CurrentPayroll", seasonPayroll);
  SetColoured("AvailableMoneyFas", freeAgentMoney);
  SetColoured("AvailableMoneyExtensions", t.GetPayrollSpareAfterExpiries());

  // Owner.
  const CPersonal* owner = GetPersonalByIndex(t.GetOwnerIndex());
  // The nation is looked up only through an existing owner, so a null nation can mean either no
  // owner or an owner without one; the flag label below tells the two apart.
  const CNation* nation = owner ? GetNationByIndex(owner->GetNationIndex()) : nullptr;
  const QString none = QStringLiteral("-");
  SetText("TeamownerFirstNameVal", owner ? owner->GetFirstName() : none);
  SetText("TeamownerLastNameVal", owner ? owner->GetLastName() : none);
  SetText("TeamownerAgeVal", owner ? QString::number(owner->GetAge()) : none);
  SetText("TeamownerDOBVal", owner ? ConvertDateToLongString(owner->GetBirthDate(), true) : none);
  if (auto* flag = findChild<QLabel*>(QStringLiteral("TeamownerNatVal"))) {
    // A QLabel holds either a picture or a text, so the old flag is dropped first. An owner
    // without a nation leaves the label empty, while a missing owner shows "-".
    flag->clear();
    if (nation) {
      flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    } else {
      flag->setText(owner ? QString() : none);
    }
  }
  SetText("TeamownerNatValInfo", nation ? nation->GetName() : QString());
  SetText("TeamownerPatienceVal", owner ? owner->GetPatienceText(false) : none);
  SetText("TeamownerExpVal", none);
  SetText("TeamownerContValInfo", owner ? owner->GetConfidenceText() : none);

  // General.
  SetText("Teammarket", ConvertMarketSizeToString(qint16(t.market)));
  SetText("Fans", ConvertFanLoyaltyToString(qint16(t.fans)));
  // The price is cut to whole units, so 45.90 is shown as 45. A team without an arena, or with one
  // of zero capacity, shows "-" instead.
  SetText("TicketPriceOne", arena && arena->capacity > 0 ? ConvertMoneyToString(int(std::trunc(t.ticketPrice))) : none);

  // Budget and the free-agent money worked out.
  SetMoney("BudgetInfoValue", t.payrollBudget);
  SetMoney("TotalExpensesToDate", t.playerExpenses);
  SetMoney("RemainingExpenses", remaining);
  SetColoured("ProjBudgetRoom", budgetRoom);
  // The same amount goes to the second label, where it opens the free-agent calculation.
  SetColoured("ProjBudgetRoom2", budgetRoom);
  SetText("CashValue", QStringLiteral("$0"));
  SetMoney("PlayerCompVal", compensation);
  SetMoney("OfferedContractsVal", t.openOfferSalaries);
  SetColoured("TransferFeesInValue", t.transferFeesReceived, true, false);
  // The fees paid are negated only to get the red colour, then the next line replaces the text
  // with the positive amount. With 5,000,000 paid, the label turns red for -5,000,000 but reads as
  // 5,000,000. Swapping the two calls would leave the minus sign on display.
  SetColoured("TransferFeesOutValue", -qint64(t.transferFeesPaid), false, true);
  SetText("TransferFeesOutValue", ConvertMoneyToString(t.transferFeesPaid));
  SetColoured("MoneyFasValue", freeAgentMoney);

  // Expenses.
  SetMoney("PlayerPayrollVal", seasonPayroll);
  SetMoney("TotalPlayerExpVal", t.playerExpenses);
  SetMoney("BudgetPlayerValue", t.payrollBudget);
  // Compensation counts against the budget on top of the expenses: 100 million less 85 spent and 5
  // in compensation leaves a balance of 10. The casts keep both the sum and the difference in 64
  // bits.
  SetColoured("BalancePlayerValue", qint64(t.payrollBudget) - (qint64(t.playerExpenses) + compensation));
  SetMoney("StaffPayrollVal", t.GetStaffPayroll());
  SetMoney("StaffCompVal", t.staffCompensation);
  SetMoney("TotalStaffExpVal", t.staffExpenses);
  SetMoney("BudgetStaffValue", t.staffBudget);
  // Subtraction runs from left to right, so the one cast on the budget carries the whole
  // expression into 64 bits.
  SetColoured("BalanceStaffValue", qint64(t.staffBudget) - t.staffExpenses - t.staffCompensation);

  // Salary cap.
  SetText("PayrollActiveRosterHead", withCap ? QStringLiteral("Cap Hit") : QStringLiteral("Salary"));
  // Both heads are rewritten on each update because the next team shown may play in a league with
  // the other kind of rules.
  SetText("CapHitPenaltiesHead", withCap ? QStringLiteral("Cap Hit Penalties") : QStringLiteral("Compensation"));
  SetMoney("PayrollActiveRoster", capPayroll);
  SetMoney("CapHitPenalties", compensation);
  if (withCap) {
    const qint64 cap = t.GetSalaryCap(false, true);
    SetMoney("SalaryCap", cap);
    // Compensation uses up cap space along with the payroll: a cap of 120 million with 5 in
    // compensation and a cap payroll of 110 leaves 5, and a negative result shows the team over
    // the cap.
    SetColoured("SalaryCapSpare", cap - compensation - capPayroll);
    SetColoured("SalaryCapSpareNext", t.GetNextSeasonCapSpace(true));
  } else {
    // Clearing the style matters as much as the text: the "-" would otherwise keep the green or
    // red of a team seen earlier in a league with a cap.
    for (const char* name : {"SalaryCap", "SalaryCapSpare", "SalaryCapSpareNext"}) {
      SetText(name, none);
      if (auto* label = findChild<QLabel*>(QLatin1String(name))) label->setStyleSheet(QString());
    }
  }

  // Arena and its takings.
  SetText("ArenaNameValue", arena ? arena->name : QString());
  SetText("ArenaCapacityL1Value", arena ? ConvertNumberToGroupedString(arena->capacity) : QString());
  SetText("ArenaQualityValue", arena ? arena->GetQualityText() : QString());
  SetText("ArenaLuxuryBoxesValue", arena ? ConvertNumberToGroupedString(arena->luxuryBoxes) : QString());
  // The takings are summed from the team, not the arena, so these rows are filled even when the
  // arena is missing and the rows above are blank.
  const HomeGameTakings takings = SumHomeGameTakings(t);
  SetText("AverageAttendanceValue", ConvertNumberToGroupedString(Clamped(takings.AverageAttendance())));
  SetText("TotalAttendanceValue", ConvertNumberToGroupedString(Clamped(takings.attendance)));
  SetMoney("GateRevenueValue", takings.gate);
  SetMoney("ConcessionsRevenueValue", takings.concessions);
  SetMoney("MerchandisingRevenueValue", takings.merchandising);
  SetMoney("LuxuryBoxesRevenueValue", takings.luxuryBoxes);
  SetMoney("TotalRevenueArenaValue", takings.Total());

  // TV.
  const qint64 national = t.GetNationalTvRevenue();
  SetMoney("NatTvValue", national);
  SetMoney("LocTvValue", t.localTvRevenue);
  // The total is added from the full amounts, not from the narrowed ones shown above it, and
  // national being 64-bit makes the sum 64-bit too.
  SetMoney("TotalRevenueTvValue", national + t.localTvRevenue);
}
