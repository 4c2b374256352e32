/*
 * Shows the current league's data and rules as six titled panels of caption and value rows,
 * arranged in three columns of two. Constant tables describe the rows: each entry has a caption, a
 * label name and a function that makes the text. Build creates the labels once from these tables,
 * and updateScreen later finds the value labels by name and fills them from the league, its rules
 * and its nation. GridFor computes the layout for both Build and PlacePanels. Build therefore has
 * to run before either updating or placing can do anything.
 */
#include "ui/screens/league/leagueinfoscreen.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "ui/screens/league/panelrows.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {
// What the value texts are made of.
struct Sources {
  // References, so the bundle must not outlive the league and rules it was made from; updateScreen
  // builds it on the stack for a single pass. League and rules are known to exist by then.
  const CLeague& league;
  const CLeagueRules& rules;
  // May be null, so a row using it has to check.
  const CNation* nation;
};

// One caption and value row: the caption, the value label's name and its text.
struct InfoRow {
  // Kept untranslated, since the table is constant data built before a language need be loaded;
  // Build passes it through tr when the label is made.
  const char* caption;
  // Links the label made in Build to the text set in updateScreen, so it has to be unique within
  // its panel. Two rows sharing a name would both write to the label found first.
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture anything; whatever a row
  // needs has to come in through Sources.
  QString (*text)(const Sources&);
};

// These helpers are free functions, so they name the class to get its translation context, the
// same one that the captions are marked with.
QString YesNo(bool flag) { return flag ? LeagueInfoScreen::tr("Yes") : LeagueInfoScreen::tr("No"); }
QString Players(int count) { return LeagueInfoScreen::tr("%1 Players").arg(count); }
QString Days(int count) { return LeagueInfoScreen::tr("%1 Day(s)").arg(count); }
QString Points(int count) { return LeagueInfoScreen::tr("%1 Point(s)").arg(count); }
QString Minutes(int count) { return LeagueInfoScreen::tr("%1 Minute(s)").arg(count); }
QString Shots(int count) { return LeagueInfoScreen::tr("%1 Shots").arg(count); }
// A date not set yet (the offer sheets before the season turn dates them) reads as a dash.
QString LongDate(const QDate& date) {
  return date.isValid() ? ConvertDateToLongString(date, true) : QStringLiteral("-");
}
// Zero and negative amounts both read as not set.
QString MoneyOrDash(int amount) { return amount > 0 ? ConvertMoneyToString(amount) : QStringLiteral("-"); }

// A draft index naming no draft reads as no draft.
QString DraftRounds(int index) {
  // A negative index is not looked up at all, and an index without a draft ends in the same text,
  // so the row never needs a valid draft.
  const CDraft* draft = index >= 0 ? GetDraftByIndex(index) : nullptr;
  return draft ? LeagueInfoScreen::tr("%1 Rounds").arg(draft->rounds) : LeagueInfoScreen::tr("No Draft");
}

// `n` is 1 or 2 in the rows below. An affiliation that leads to no league gives a dash.
QString Affiliate(const CLeague& league, int n) {
  const CLeague* other = GetLeagueByIndex(league.GetAttachedLeagueIndex(n));
  return other ? other->abbreviation : QStringLiteral(" - ");
}

// The start of the league's playoffs; "-" while the rules name playoffs that the league has not.
QString PlayoffStart(const Sources& s) {
  // A negative index in the rules means that playoffs are not planned, which is told apart from
  // playoffs that are planned but have no tournament yet.
  if (s.rules.playoffsIndex < 0) return LeagueInfoScreen::tr("No Playoffs");
  const CTournament* playoffs = s.league.GetPlayoffTournament(false);
  return playoffs ? LongDate(playoffs->GetStartDate()) : QStringLiteral("-");
}

QString RelegationLeague(const Sources& s) {
  // A negative index and an index that finds no league both read as no relegation.
  const CLeague* lower = s.rules.relegationLeague >= 0 ? GetLeagueByIndex(s.rules.relegationLeague) : nullptr;
  return lower ? lower->name : LeagueInfoScreen::tr("No Relegation");
}

// The order here is the order on the screen. Adding or removing an entry is enough to change the
// panel, because the row count is taken from the array and GridFor adapts the heights to it.
const InfoRow kLeagueRows[] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Abbreviation"), "_Abbreviation",
     [](const Sources& s) { return s.league.abbreviation; }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Nation"), "_Nation",
     [](const Sources& s) { return s.nation ? s.nation->GetName() : QStringLiteral("-"); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Teams"), "_Teams",
     [](const Sources& s) { return QString::number(s.league.GetTeamCount(-1, -1)); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Conferences"), "_Conferences",
     [](const Sources& s) { return QString::number(s.league.CountConferences()); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Divisions"), "_Divisions",
     [](const Sources& s) { return QString::number(s.league.CountDivisions()); }},
    // The league's average attendance is the figure kept beside its average budget.
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Av. Attendance"), "_Attendance",
     [](const Sources& s) { return ConvertNumberToGroupedString(s.league.extraValue11); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Av. Budget"), "_Budget",
     [](const Sources& s) { return ConvertMoneyToString(s.league.basePayrollBudget); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Affiliated League 1"), "_CoopLeagueOne",
     [](const Sources& s) { return Affiliate(s.league, 1); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Affiliated League 2"), "_CoopLeagueTwo",
     [](const Sources& s) { return Affiliate(s.league, 2); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Playable"), "_Playable",
     [](const Sources& s) { return YesNo(s.league.isPlayable); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Draft"), "_Draft",
     [](const Sources& s) { return DraftRounds(s.league.draftIndex); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Draft 2"), "_DraftTwo",
     [](const Sources& s) { return DraftRounds(s.league.secondDraftIndex); }},
};

// Counts of players and of days go through the shared helpers, so the unit is worded and
// translated in one place.
const InfoRow kRosterRows[] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Dressed"), "_DressedList",
     [](const Sources& s) { return Players(s.rules.playersDressed); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Active Roster"), "_ActiveRoster",
     [](const Sources& s) { return Players(s.rules.activeRoster); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Contract Maximum"), "_ContractMaximum",
     [](const Sources& s) { return Players(s.rules.contractMaximum); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Player Protected List"), "_PlayerProtectedList",
     [](const Sources& s) { return Players(s.rules.playerProtectedList); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Eligible Skater"), "_EligibleSkater",
     [](const Sources& s) { return Players(s.rules.eligibleSkaters); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Eligible Goalies"), "_EligibleGoalies",
     [](const Sources& s) { return Players(s.rules.eligibleGoalies); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Waiver Counter"), "_WaiverCounter",
     [](const Sources& s) { return Days(s.rules.waiverCounter); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Injury Reserve Counter"), "_InjuryCounter",
     [](const Sources& s) { return Days(s.rules.injuryCounter); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Max. Foreign Players"), "_MaxForeignPlayers",
     [](const Sources& s) { return Players(s.rules.maxForeignPlayers); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Min. Prospects Needed"), "_MinProspects",
     [](const Sources& s) {
       // The age limit has a meaning only together with a required number, so both disappear when
       // the number is zero or less.
       return s.rules.minProspects > 0
                  ? LeagueInfoScreen::tr("%1 Players (Under%2)").arg(s.rules.minProspects).arg(s.rules.prospectAgeLimit)
                  : LeagueInfoScreen::tr("None");
     }},
};

// Several rows here treat a boundary value as \"no rule\" and show words in place of the number.
const InfoRow kContractRows[] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minimum Age"), "_MinimumAge",
     [](const Sources& s) {
       // Both 0 and 1 count as no limit; from 2 on the number is shown, so 18 reads \"18 Years\".
       return s.rules.minimumAge <= 1 ? LeagueInfoScreen::tr("No Minimum Age")
                                      : LeagueInfoScreen::tr("%1 Years").arg(s.rules.minimumAge);
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Maximum Age"), "_MaximumAge",
     [](const Sources& s) {
       // 99 and anything above count as no limit, while 98 would still be shown as an age.
       return s.rules.maximumAge >= 99 ? LeagueInfoScreen::tr("No Maximum Age")
                                       : LeagueInfoScreen::tr("%1 Years").arg(s.rules.maximumAge);
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Entry Level Contracts"), "_EntryLevelContracts",
     [](const Sources& s) { return YesNo(s.rules.entryLevelContracts); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Entry Level Max."), "_EntryLevelMax",
     [](const Sources& s) { return MoneyOrDash(s.rules.entryLevelMax); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minimum Salary"), "_MinimumSalary",
     [](const Sources& s) { return MoneyOrDash(s.rules.minimumSalary); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Free Agents"), "_FreeAgents",
     [](const Sources& s) { return YesNo(s.rules.freeAgents); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Restricted FAs"), "_RestrictedFas",
     [](const Sources& s) { return YesNo(s.rules.restrictedFreeAgents); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Offer Sheets"), "_OfferSheets",
     [](const Sources& s) {
       // Offer sheets depend on restricted free agency: without it the stored date is ignored, and
       // with it a date not yet set shows as a dash.
       return s.rules.restrictedFreeAgents ? LongDate(s.rules.offerSheetDeadline)
                                           : LeagueInfoScreen::tr("No Offersheets");
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minor Option Needed"), "_MinorOption",
     [](const Sources& s) { return YesNo(s.rules.minorOption); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minor Option Max Age"), "_MinorOptionMaxAge",
     [](const Sources& s) {
       // Only exactly 0 reads as a dash here.
       return s.rules.minorOptionMaxAge == 0 ? QStringLiteral("-") : QString::number(s.rules.minorOptionMaxAge);
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Buyout Regular Season"), "_BuyoutRegSeason",
     [](const Sources& s) { return YesNo(s.rules.buyoutRegularSeason); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Unconditional Waivers"), "_UnconditionalWaivers",
     [](const Sources& s) { return YesNo(s.rules.unconditionalWaivers); }},
};

// Playoffs and relegation league use named functions because they look up other records and have
// more than two outcomes or a lookup that can fail.
const InfoRow kLeagueRuleRows[] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Reg. Season Games"), "_RegSeasonGames",
     [](const Sources& s) { return LeagueInfoScreen::tr("%1 Games").arg(s.rules.regularSeasonGames); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Salary Cap"), "_SalaryCap",
     [](const Sources& s) {
       // A cap of zero or less means there is none; the floor below follows the same rule.
       return s.rules.salaryCap > 0 ? ConvertMoneyToString(s.rules.salaryCap) : LeagueInfoScreen::tr("No Salary cap");
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Salary Floor"), "_SalaryFloor",
     [](const Sources& s) {
       return s.rules.salaryFloor > 0 ? ConvertMoneyToString(s.rules.salaryFloor)
                                      : LeagueInfoScreen::tr("No Salary Floor");
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Playoffs"), "_Playoffs", PlayoffStart},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "All-Star Game"), "_AllstarGame",
     [](const Sources& s) { return YesNo(s.rules.allStarGame); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Trading"), "_Trading",
     [](const Sources& s) { return YesNo(s.rules.trading); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Trading Deadline"), "_TradingDeadline",
     [](const Sources& s) {
       // The flag decides, not the date, so a date left in the rules is not shown once the
       // deadline is switched off.
       return s.rules.hasTradingDeadline ? LongDate(s.rules.tradingDeadline)
                                         : LeagueInfoScreen::tr("No Trading Deadline");
     }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "League Rights"), "_LeagueRights",
     [](const Sources& s) { return YesNo(s.rules.leagueRights); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Relegation Teams"), "_RelegationTeams",
     [](const Sources& s) { return LeagueInfoScreen::tr("%1 Team(s)").arg(s.rules.relegationTeams); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Relegation League"), "_RelegationLeague", RelegationLeague},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Playdowns"), "_Playdowns",
     [](const Sources& s) { return YesNo(s.rules.playdowns); }},
};

// The regular season's values; the next table reads the separate playoff fields for the last six
// of these rows, so a new game rule may need an entry in both.
const InfoRow kGameRows[] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Win"), "_PointsWin",
     [](const Sources& s) { return Points(s.rules.pointsWin); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Win Overtime"), "_PointsWinOvertime",
     [](const Sources& s) { return Points(s.rules.pointsWinOvertime); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Win Penalties"), "_PointsWinPenaltys",
     [](const Sources& s) { return Points(s.rules.pointsWinShootout); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Loss Overtime"), "_PointsLossOvertime",
     [](const Sources& s) { return Points(s.rules.pointsLossOvertime); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Loss Shootout"), "_PointsLossPenaltys",
     [](const Sources& s) { return Points(s.rules.pointsLossShootout); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Ties"), "_PointsDraw",
     [](const Sources& s) { return Points(s.rules.pointsTie); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Period Length"), "_PeriodLength",
     [](const Sources& s) { return Minutes(s.rules.periodLength); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Overtime Skater"), "_SkaterOvertime",
     [](const Sources& s) { return Players(s.rules.overtimeSkaters); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Length Overtime"), "_LengthOvertime",
     [](const Sources& s) { return Minutes(s.rules.overtimeLength); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Penalty Shots"), "_PenaltyShots",
     [](const Sources& s) { return Shots(s.rules.penaltyShots); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Sudden Death"), "_SuddenDeath",
     [](const Sources& s) { return YesNo(s.rules.suddenDeath); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Overtime Draw"), "_OvertimeDraw",
     [](const Sources& s) { return YesNo(s.rules.overtimeDraw); }},
};

// The names end in PO to differ from the regular season's rows. With six rows this is the shortest
// panel, so it does not influence the row height in GridFor.
const InfoRow kPlayoffGameRows[] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Period Length"), "_PeriodLengthPO",
     [](const Sources& s) { return Minutes(s.rules.periodLengthPlayoffs); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Skater Overtime"), "_SkaterOvertimePO",
     [](const Sources& s) { return Players(s.rules.overtimeSkatersPlayoffs); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Length Overtime"), "_LengthOvertimePO",
     [](const Sources& s) { return Minutes(s.rules.overtimeLengthPlayoffs); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Penalty Shots"), "_PenaltyShotsPO",
     [](const Sources& s) { return Shots(s.rules.penaltyShotsPlayoffs); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Sudden Death"), "_SuddenDeathPO",
     [](const Sources& s) { return YesNo(s.rules.suddenDeathPlayoffs); }},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Overtime Draw"), "_OvertimeDrawPO",
     [](const Sources& s) { return YesNo(s.rules.overtimeDrawPlayoffs); }},
};

// The panels in the screen's order: the upper one of each column, then the lower one.
struct InfoPanel {
  // Untranslated like the captions; Build translates it when it creates the panel.
  const char* title;
  const InfoRow* rows;
  // Must equal the length of `rows`, as the loops over the panel depend on it; Panel takes care of
  // that.
  int count;
};
template <int N>
constexpr InfoPanel Panel(const char* title, const InfoRow (&rows)[N]) {
  // The array is taken by reference so that the compiler deduces its length N. Passed as a
  // pointer, the length would be lost and have to be written by hand.
  return {title, rows, N};
}
// The position decides the place: even indices are upper panels and odd ones lower, with 2c and 2c
// + 1 sharing column c. GridFor and PlacePanels both build on this, so swapping two entries moves
// the panels on the screen.
const InfoPanel kPanels[LeagueInfoScreen::kPanelCount] = {
    Panel(QT_TRANSLATE_NOOP("LeagueInfoScreen", "LEAGUE INFO"), kLeagueRows),
    Panel(QT_TRANSLATE_NOOP("LeagueInfoScreen", "ROSTER RULES"), kRosterRows),
    Panel(QT_TRANSLATE_NOOP("LeagueInfoScreen", "CONTRACT RULES"), kContractRows),
    Panel(QT_TRANSLATE_NOOP("LeagueInfoScreen", "LEAGUE RULES"), kLeagueRuleRows),
    Panel(QT_TRANSLATE_NOOP("LeagueInfoScreen", "GAME RULES"), kGameRows),
    Panel(QT_TRANSLATE_NOOP("LeagueInfoScreen", "GAME RULES PLAYOFFS"), kPlayoffGameRows),
};

constexpr int kGap = 5;  // between the panels and around them
// Rows are not squeezed below this height even when the area is too low for them.
constexpr int kMinRowHeight = 14;

// The panel grid of a W x H area: three columns of width W / 3 (the last W - 2 W/3 - 20), the
// upper row of panels floor(H / 1.9) high. Where that split leaves a column's rows cut off, the
// rows are made lower and the split moved so that every upper and lower panel holds its rows.
struct InfoGrid {
  int w3 = 0;
  int h1 = 0;
  int rowHeight = kPanelRowHeight;
};

// Works out the grid from the area alone, without touching a widget, so Build can use it before
// there are any panels.
InfoGrid GridFor(int w, int h) {
  int upperRows = 0;
  int lowerRows = 0;
  for (int p = 0; p < LeagueInfoScreen::kPanelCount; ++p) {
    int& rows = p % 2 == 0 ? upperRows : lowerRows;
    // The tallest upper and the tallest lower panel count, because all columns share one split and
    // one row height. With the present tables that is 12 rows above and 11 below.
    rows = std::max(rows, kPanels[p].count);
  }
  InfoGrid g;
  g.w3 = w / 3;
  // The fraction is cut off: a height of 600 gives 315 for the upper row and, less three gaps, 270
  // for the lower.
  g.h1 = static_cast<int>(h / 1.9);
  // The position of the row after the last one is where the last row ends, so a panel holds its
  // rows if that lies within its height.
  const auto holds = [](int height, int rows, int rowHeight) { return PanelRowY(rows, rowHeight) <= height; };
  // The preferred split is kept whenever both tallest panels fit at the normal row height, so the
  // adjustment below concerns low windows only.
  if (holds(g.h1, upperRows, g.rowHeight) && holds(h - g.h1 - 3 * kGap, lowerRows, g.rowHeight)) return g;
  const int spare = h - 3 * kGap - 2 * kPanelFirstRowY;  // for the rows of both panels of a column
  // With 400 pixels to spare and 23 rows the division gives 17 per row, provided kPanelRowHeight
  // is not smaller. With 300 it gives 13, which is raised to the minimum of 14.
  g.rowHeight = std::max(kMinRowHeight, std::min(kPanelRowHeight, spare / (upperRows + lowerRows)));
  // The upper panels get exactly their rows plus half of what the rounding left over: 400 - 23 *
  // 17 is 9, so 4 more pixels. Where the minimum height was forced the remainder would be
  // negative, so it counts as 0.
  g.h1 = PanelRowY(upperRows, g.rowHeight) + std::max(0, spare - (upperRows + lowerRows) * g.rowHeight) / 2;
  return g;
}
}  // namespace

LeagueInfoScreen::LeagueInfoScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  Build();
}

LeagueInfoScreen::LeagueInfoScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(static_cast<quint16>(HistoryParam(entry, 0, g_CurrentLeague))) {
  Build();
}

// Leaving the screen records it in the history. A virtual call in a destructor runs this class's
// own version, so a derived class could not change what is saved here.
LeagueInfoScreen::~LeagueInfoScreen() { SaveToHistory(); }

// The place in this list is the parameter number the history constructor reads, so the league has
// to stay at 0.
void LeagueInfoScreen::SaveToHistory() { PushScreenHistory(screenId, {leagueIndex}); }

// The order matters: the geometry is set first because the grid is computed from width and height,
// the labels are made next, and updateScreen comes last because it finds them by name.
void LeagueInfoScreen::Build() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const InfoGrid grid = GridFor(width(), height());
  for (int p = 0; p < kPanelCount; ++p) {
    QLabel* panel = panels[p] = new BackgroundLabel(this, tr(kPanels[p].title));
    // Every row takes the width of the first panel.
    for (int k = 0; k < kPanels[p].count; ++k) {
      // The captions and values keep the row height and width they are given here. A later resize
      // moves and sizes the panels but not the rows inside them.
      const InfoRow& row = kPanels[p].rows[k];
      AddPanelCaption(panel, k, grid.w3, tr(row.caption), grid.rowHeight);
      // The value label is created with its name and no text yet; updateScreen supplies the text.
      AddPanelValue(panel, k, grid.w3, QString::fromLatin1(row.name), grid.rowHeight);
    }
  }
  PlacePanels();
  updateScreen();
}

void LeagueInfoScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const InfoGrid grid = GridFor(w, h);
  // Three gaps are taken off, above, between and below the panels, in the same way as in GridFor's
  // check, so the two must stay alike.
  const int lowerHeight = std::max(0, h - grid.h1 - 3 * kGap);
  for (int column = 0; column < 3; ++column) {
    const int x = kGap + column * (grid.w3 + kGap);
    // The last column takes what is left after two columns and four gaps, which also absorbs the
    // rounding of the division. At a width of 1000 the columns start at 5, 343 and 681, and the
    // last is 314 wide and ends at 995, one gap before the edge.
    const int columnWidth = column < 2 ? grid.w3 : std::max(0, w - 2 * grid.w3 - 4 * kGap);
    panels[2 * column]->setGeometry(x, kGap, columnWidth, grid.h1);
    panels[2 * column + 1]->setGeometry(x, grid.h1 + 2 * kGap, columnWidth, lowerHeight);
  }
}

void LeagueInfoScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Guards against a resize that arrives before Build has created the panels.
  if (panels[0]) PlacePanels();
}

void LeagueInfoScreen::updateScreen() {
  // The league is taken from the global selection on each update, so the screen follows a change
  // of league, and the index saved to the history is that of the league last asked for.
  leagueIndex = g_CurrentLeague;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // Without a league the labels keep whatever they showed before, and the same goes for missing
  // rules below. The trace line is the only sign of it.
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("League Info Screen - League -> NULL "));
    return;
  }
  const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
  if (!rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("League Info Screen - Rules -> NULL "));
    return;
  }
  // An index from 9999 up is not looked up; the nation is then null and its row shows a dash.
  const Sources sources{*league, *rules, league->nationIndex < 9999 ? GetNationByIndex(league->nationIndex) : nullptr};
  for (int p = 0; p < kPanelCount; ++p)
    for (int k = 0; k < kPanels[p].count; ++k) {
      const InfoRow& row = kPanels[p].rows[k];
      // A row whose label is not found is skipped and its text not computed. The search starts at
      // the row's own panel, so a name needs to be unique only there.
      if (auto* label = panels[p]->findChild<QLabel*>(QString::fromLatin1(row.name))) label->setText(row.text(sources));
    }
}
