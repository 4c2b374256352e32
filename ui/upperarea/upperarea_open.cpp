// The top bar's screen-open slots: each closes the open sub-button bar, shows the bar of the
// destination's screen group where it has sibling pages, and asks the screen manager for the
// screen.
#include <QPushButton>

#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {

// Sub-button groups.
enum SubButtonGroupId : int {
  // The number goes to the ButtonLabel constructor as a plain int, so a value here must agree with
  // what that class builds for it. The values are explicit and 12 has no name; inserting an entry
  // must not shift the others.
  kRosterBar = 0,
  kStandingsBar = 1,
  kLeagueStatsBar = 2,
  kFreeAgentCentreBar = 3,
  kTransferSummaryBar = 4,
  kSalaryBar = 5,
  kSearchBar = 6,
  kLeagueRosterBar = 7,
  kMilestonesBar = 8,
  kLeagueEditBar = 9,
  kHallOfFameBar = 10,
  kPlayerBar = 11,
  kStaffBar = 13,
  kLeagueHistoryStatsBar = 14,
  kLeagueHistoryPlayerIndexBar = 15,
  kLeagueHistoryStaffIndexBar = 16,
  // One group serves three slots: the leaderboards overview, the season leaderboards and the
  // career leaderboards of the league. kTeamHistoryLeaderboardsBar does the same for a team.
  kLeagueHistoryLeaderboardsBar = 17,
  kLeagueHistoryAwardsBar = 18,
  kLeagueSeasonStatsBar = 19,
  kLeagueSeasonDraftBar = 20,
  kLeagueSeasonStandingsBar = 21,
  kTeamSeasonStatsBar = 22,
  kTeamSeasonDraftBar = 23,
  kTeamHistoryStatsBar = 24,
  kTeamHistoryLeaderboardsBar = 25,
  kTeamHistoryPlayerIndexBar = 26,
  kTeamHistoryStaffIndexBar = 27,
  kTeamStaffBar = 28,
  kStaffFreeAgentsBar = 29,
  kGameSettingsBar = 30,
  kScoutingBar = 31,
  kActiveScoutingBar = 32,
  // Shared by the tactics, templates and depth chart slots, which therefore differ only in the
  // signal they emit.
  kTacticsBar = 33,
};

// Standings views.
constexpr int kDivisionView = 0;
// StandingsView relies on this order: it moves a request upwards only, from 0 to 1 to 2. A value
// outside the three, such as the -1 that openStandingsScreen has as its default, passes through it
// unchanged.
constexpr int kConferenceView = 1;
constexpr int kLeagueView = 2;

// The looks the standings fallback gives the view it moves to and the one it leaves.
const char* const kStandingsActiveStyle =
    "QPushButton { font-family: Arimo; font-size: 12px; color: black; text-align: center; background-color: #fab400; "
    "border: 3px solid #fab400; border-radius: 5px; } QPushButton:flat { border: none; }";
// Differs from the active look only in its colour. A style sheet set on a button replaces the
// button's previous one completely, so both strings repeat the font, border and flat rules.
const char* const kStandingsNormalStyle =
    "QPushButton { font-family: Arimo; font-size: 12px; color: black; text-align: center; background-color: grey; "
    "border: 3px solid grey; border-radius: 5px; } QPushButton:flat { border: none; }";

using Top = UpperArea;
using Bar = ButtonLabel;

// Relays: a click in the bar reaches the screen manager through the top bar's signal.
void RelayLeagueHistory(Top& top, Bar& bar) {
  // These connect signal to signal: a click is re-emitted at once with its arguments and no slot
  // of the top bar runs. This path therefore does not replace the bar, unlike the season bars
  // below, which connect to the slots.
  QObject::connect(&bar, &Bar::openLeagueHistoryCareerScreen, &top, &Top::openLeagueHistoryCareerScreen);
  QObject::connect(&bar, &Bar::openLeagueHistoryPlayerindexScreen, &top, &Top::openLeagueHistoryPlayerindexScreen);
  QObject::connect(&bar, &Bar::openLeagueHistoryStaffindexScreen, &top, &Top::openLeagueHistoryStaffindexScreen);
  QObject::connect(&bar, &Bar::openLeagueHistoryAwardsScreen, &top, &Top::openLeagueHistoryAwardsScreen);
  QObject::connect(&bar, &Bar::openLeagueHistoryLeaderboardsScreen, &top, &Top::openLeagueHistoryLeaderboardsScreen);
}

// The same relay serves four team history groups, so a button works alike whichever of these pages
// opened the bar.
void RelayTeamHistory(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openTeamHistoryCareerScreen, &top, &Top::openTeamHistoryCareerScreen);
  QObject::connect(&bar, &Bar::openTeamHistoryLeaderboardsScreen, &top, &Top::openTeamHistoryLeaderboardsScreen);
  QObject::connect(&bar, &Bar::openTeamHistoryPlayerindexScreen, &top, &Top::openTeamHistoryPlayerindexScreen);
  QObject::connect(&bar, &Bar::openTeamHistoryStaffindexScreen, &top, &Top::openTeamHistoryStaffindexScreen);
}

void RelayPlayer(Top& top, Bar& bar) {
  // Connecting by member pointer ignores default arguments. The bar's signal has to carry at least
  // as many arguments as the top bar's, here the history flag, the retired flag and the page, or
  // the connect does not compile.
  QObject::connect(&bar, &Bar::openPlayerInfoScreen, &top, &Top::openPlayerInfoScreen);
  QObject::connect(&bar, &Bar::openPlayerEditScreen, &top, &Top::openPlayerEditScreen);
}

// Used by both the free agent centre and the transfer summary groups, so each page's bar can lead
// to the other.
void RelayFreeAgency(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openTransferCenterScreen, &top, &Top::openTransferCenterScreen);
  QObject::connect(&bar, &Bar::openTransferSummaryScreen, &top, &Top::openTransferSummaryScreen);
}

void RelayStaffMarket(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openTeamStaffScreen, &top, &Top::openTeamStaffScreen);
  QObject::connect(&bar, &Bar::openStaffFreeAgentsScreen, &top, &Top::openStaffFreeAgentsScreen);
}

void RelayScouting(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openScoutingScreen, &top, &Top::openScoutingScreen);
  QObject::connect(&bar, &Bar::openActiveScoutingScreen, &top, &Top::openActiveScoutingScreen);
}

void RelayTactics(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openTacticScreen, &top, &Top::openTacticScreen);
  QObject::connect(&bar, &Bar::openTacticTemplatesScreen, &top, &Top::openTacticTemplatesScreen);
  QObject::connect(&bar, &Bar::openTacticDepthChartsScreen, &top, &Top::openTacticDepthChartsScreen);
}

// The season follow-up: the bar keeps the season the user picks on a season page.
void FollowSeason(Top& top, Bar& bar) { QObject::connect(&top, &Top::updateYear, &bar, &Bar::updateYear); }

// The league and team season bars route their buttons back to the top bar's slots, which
// replace the bar by the destination's.
void WireLeagueSeason(Top& top, Bar& bar) {
  // Going through the slot means the click closes the very bar that sent it. CloseSubButtons is
  // built for that: the old bar is cut off and closed at once but deleted later, after its signal
  // has returned.
  QObject::connect(&bar, &Bar::openLeagueHistorySeasonDraftScreen, &top, &Top::openLeagueHistorySeasonDraftScreenSlot);
  QObject::connect(&bar, &Bar::openLeagueHistorySeasonStandingsScreen, &top,
                   &Top::openLeagueHistorySeasonStandingsScreenSlot);
  QObject::connect(&bar, &Bar::openLeagueHistoryCareerScreen, &top, &Top::openLeagueHistoryCareerScreenSlot);
  // Lets the bar learn of a season picked on the page after it opened; the slot itself only writes
  // the season the page was opened with.
  FollowSeason(top, bar);
}

void WireLeagueSeasonDraft(Top& top, Bar& bar) {
  // Links to the two sibling season pages and back to the career page. The draft page itself is
  // not linked, since this bar belongs to it.
  QObject::connect(&bar, &Bar::openLeagueHistorySeasonScreen, &top, &Top::openLeagueHistorySeasonScreenSlot);
  QObject::connect(&bar, &Bar::openLeagueHistorySeasonStandingsScreen, &top,
                   &Top::openLeagueHistorySeasonStandingsScreenSlot);
  QObject::connect(&bar, &Bar::openLeagueHistoryCareerScreen, &top, &Top::openLeagueHistoryCareerScreenSlot);
  FollowSeason(top, bar);
}

void WireLeagueSeasonStandings(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openLeagueHistorySeasonScreen, &top, &Top::openLeagueHistorySeasonScreenSlot);
  QObject::connect(&bar, &Bar::openLeagueHistorySeasonDraftScreen, &top, &Top::openLeagueHistorySeasonDraftScreenSlot);
  QObject::connect(&bar, &Bar::openLeagueHistoryCareerScreen, &top, &Top::openLeagueHistoryCareerScreenSlot);
}

void WireTeamSeason(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openTeamHistorySeasonScreen, &top, &Top::openTeamHistorySeasonScreenSlot);
  QObject::connect(&bar, &Bar::openTeamHistorySeasonDraftScreen, &top, &Top::openTeamHistorySeasonDraftScreenSlot);
  // Leaves the season group for the history group: the slot replaces this bar by the
  // kTeamHistoryStatsBar one, whose buttons are relayed by RelayTeamHistory.
  QObject::connect(&bar, &Bar::openTeamHistoryCareerScreen, &top, &Top::openTeamHistoryCareerScreenSlot);
  FollowSeason(top, bar);
}

void WireTeamSeasonDraft(Top& top, Bar& bar) {
  QObject::connect(&bar, &Bar::openTeamHistorySeasonScreen, &top, &Top::openTeamHistorySeasonScreenSlot);
  QObject::connect(&bar, &Bar::openTeamHistoryCareerScreen, &top, &Top::openTeamHistoryCareerScreenSlot);
  FollowSeason(top, bar);
}

// Looks the league up afresh on each call, so the selection must be set before a slot that depends
// on it is called. The callers below check the result for null.
const CLeague* SelectedLeague() { return GetLeagueByIndex(g_CurrentLeague); }

// A bar without a button of that name is left as it is, so callers need not know which buttons the
// group has. The names and styles must stay plain ASCII or Latin-1 because of QLatin1String.
void SetStandingsLook(const Bar& bar, const char* name, const char* style) {
  if (QPushButton* button = bar.FindButton(QLatin1String(name))) button->setStyleSheet(QLatin1String(style));
}

// The standings view a request ends on: a division view of a league without two divisions
// moves on to the conferences, a conference view of a league without two conferences to the
// whole league. The buttons are looked for in the new bar: the old one may not be gone yet.
int StandingsView(const Bar& bar, int view) {
  // Both steps can apply in one call. With one division and one conference, view 0 first becomes 1
  // and then 2; with one division and two conferences it stops at 1. The caller must send the
  // returned view on, as the highlight has already moved to it.
  const CLeague* league = SelectedLeague();
  if (view == kDivisionView) {
    // With no league to count in, the request is kept as it came; so is a division view that has
    // at least two divisions to compare.
    if (!league || league->CountDivisions() >= 2) return view;
    SetStandingsLook(bar, "_div", kStandingsNormalStyle);
    SetStandingsLook(bar, "_conf", kStandingsActiveStyle);
    // Changing the variable instead of returning lets the conference test below judge the new view
    // as well.
    view = kConferenceView;
  }
  // Deliberately not an else branch, because it also catches a request that has just fallen back
  // from the divisions. The null test is needed for a conference view asked for directly, which
  // skips the check above.
  if (view == kConferenceView && league && league->CountConferences() < 2) {
    // After a double fallback this takes back the highlight that "_conf" was given a few lines
    // earlier, so that only "_league" ends up with the active look.
    SetStandingsLook(bar, "_conf", kStandingsNormalStyle);
    SetStandingsLook(bar, "_league", kStandingsActiveStyle);
    view = kLeagueView;
  }
  return view;
}

// A league without a salary cap has no cap hits to show.
bool HasSalaryCap() {
  // A missing league, missing rules and a cap of zero or less all count as having no cap.
  const CLeague* league = SelectedLeague();
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  return rules && rules->salaryCap > 0;
}

}  // namespace

// Can be called at any time: without a bar it does nothing. The pointer is a QPointer, so it also
// reads as null once Qt has destroyed the bar by another route.
void UpperArea::CloseSubButtons() {
  if (!subButtonBar) return;
  ButtonLabel* old = subButtonBar;
  // Cleared before close(), so that code run as a result of closing finds no open bar and a nested
  // call returns at once. The local pointer keeps the old bar reachable for the steps below.
  subButtonBar = nullptr;
  // The bar may be the sender of the request being served: it goes with the next event loop
  // pass, and no stale season or page reaches it meanwhile.
  disconnect(this, nullptr, old, nullptr);
  // The opposite direction of the line above. That one cuts what the top bar sends to the old bar,
  // including the lambda that openStandingsScreenSlot connects with the bar as context; this one
  // cuts the bar's clicks to the top bar.
  old->disconnect(this);
  // ShowSubButtons has already set this for its own bars. Setting it again covers a bar put into
  // the public subButtonBar in some other way, which would otherwise only be hidden.
  old->setAttribute(Qt::WA_DeleteOnClose);
  old->close();
}

// Builds and shows the bar but requests no screen; the calling slot emits the signal afterwards.
// `wire` is a plain function pointer, so a lambda passed here cannot capture anything and gets
// both objects as arguments. Use the returned pointer straight away: the next slot call closes
// that bar.
ButtonLabel* UpperArea::ShowSubButtons(int group, void (*wire)(UpperArea&, ButtonLabel&)) {
  // Must come before the new bar is stored, because CloseSubButtons acts on whatever subButtonBar
  // holds.
  CloseSubButtons();
  auto* bar = new ButtonLabel(this, group);
  bar->setAttribute(Qt::WA_DeleteOnClose);
  subButtonBar = bar;
  // Connected before the bar is shown, so it is never visible with dead buttons. A null `wire`
  // gives a bar without connections to the top bar.
  if (wire) wire(*this, *bar);
  // Qt does not show a child added to a parent that is already visible, so the call is required.
  bar->show();
  return bar;
}

// This order is shared by the slots that have a bar: first the new bar, then the signal. With
// direct connections the screen is opened inside the emit, and anything it reports to the bar,
// such as updateSubButtons or updateYear, then reaches the new one.
void UpperArea::openRosterScreenSlot(bool fromHistory, int mode) {
  ShowSubButtons(kRosterBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openRosterScreen, &top, &Top::openRosterScreen);
  });
  emit openRosterScreen(fromHistory, mode);
  // Sent after the screen request, so with direct connections the roster screen has been handled
  // before the menu reloads.
  emit ReloadTeamLeaueMenu();
}

// Keeps the returned bar because the view may have to change, and the highlight with it, when the
// selected league lacks divisions or conferences.
void UpperArea::openStandingsScreenSlot(bool fromHistory, int view) {
  ButtonLabel* bar = ShowSubButtons(kStandingsBar, [](Top& top, Bar& b) {
    QObject::connect(&b, &Bar::openStandingsScreen, &top, &Top::openStandingsScreen);
    // Lets a screen change the bar's page. The bar is the context object of the connection, so Qt
    // drops it when the bar is destroyed and the captured pointer is not used after that.
    QObject::connect(&top, &Top::updateSubButtons, &b, [bar = &b](int page) { bar->updateDialog(page); });
  });
  // StandingsView runs before the signal goes out, as its result is an argument. For a league with
  // one division and two conferences, a request for view 0 restyles the new bar and emits view 1.
  emit openStandingsScreen(fromHistory, StandingsView(*bar, view));
}

void UpperArea::openLeagueStatsScreenSlot(bool fromHistory, int view) {
  ShowSubButtons(kLeagueStatsBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openLeagueStatsScreen, &top, &Top::openLeagueStatsScreen);
  });
  emit openLeagueStatsScreen(fromHistory, view);
}

void UpperArea::openTransferCenterScreenSlot(bool fromHistory, bool refreshTables) {
  ShowSubButtons(kFreeAgentCentreBar, RelayFreeAgency);
  emit openTransferCenterScreen(fromHistory, refreshTables);
}

void UpperArea::openTransferSummaryScreenSlot(bool fromHistory) {
  // A group of its own with the same relay as the free agent centre; only the group number tells
  // the two bars apart.
  ShowSubButtons(kTransferSummaryBar, RelayFreeAgency);
  emit openTransferSummaryScreen(fromHistory);
}

void UpperArea::openSalaryObligationsScreenSlot(bool fromHistory, bool salaryView) {
  ShowSubButtons(kSalaryBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openSalaryObligationsScreen, &top, &Top::openSalaryObligationsScreen);
  });
  // Without a cap the caller's choice is overridden: a request with salaryView false still goes
  // out as true. With a cap the value is passed on as given.
  emit openSalaryObligationsScreen(fromHistory, HasSalaryCap() ? salaryView : true);
}

void UpperArea::openSearchScreenSlot(bool fromHistory, USHORT mode) {
  ShowSubButtons(kSearchBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openSearchScreen, &top, &Top::openSearchScreen);
  });
  emit openSearchScreen(fromHistory, mode);
}

void UpperArea::openLeagueRosterScreenSlot(bool fromHistory, int mode) {
  ShowSubButtons(kLeagueRosterBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openLeagueRosterScreen, &top, &Top::openLeagueRosterScreen);
  });
  emit openLeagueRosterScreen(fromHistory, mode);
}

void UpperArea::openMilestoneWatchScreenSlot(bool fromHistory, int view) {
  ShowSubButtons(kMilestonesBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openMilestoneWatchScreen, &top, &Top::openMilestoneWatchScreen);
  });
  emit openMilestoneWatchScreen(fromHistory, view);
}

void UpperArea::openLeagueEditScreenSlot(bool fromHistory, int page) {
  ShowSubButtons(kLeagueEditBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openLeagueEditScreen, &top, &Top::openLeagueEditScreen);
  });
  emit openLeagueEditScreen(fromHistory, page);
}

void UpperArea::openHofScreenSlot(bool fromHistory, int view) {
  ShowSubButtons(kHallOfFameBar,
                 [](Top& top, Bar& bar) { QObject::connect(&bar, &Bar::openHofScreen, &top, &Top::openHofScreen); });
  emit openHofScreen(fromHistory, view);
}

void UpperArea::openPlayerInfoScreenSlot(bool fromHistory, bool retired, int page) {
  // The bar gets the retired flag before the screen is requested, and the same flag goes out with
  // the signal. The two must agree, since the flag decides which player list an index refers to.
  ShowSubButtons(kPlayerBar, RelayPlayer)->SetRetired(retired);
  emit openPlayerInfoScreen(fromHistory, retired, page);
}

void UpperArea::openStaffInfoScreenSlot(bool fromHistory) {
  // The edit page is reached through the bar's relay, which leaves this bar in place; there is no
  // separate slot for it here.
  ShowSubButtons(kStaffBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openStaffInfoScreen, &top, &Top::openStaffInfoScreen);
    QObject::connect(&bar, &Bar::openPersonalEditScreen, &top, &Top::openPersonalEditScreen);
  });
  emit openStaffInfoScreen(fromHistory);
}

void UpperArea::openLeagueHistoryCareerScreenSlot(bool fromHistory) {
  ShowSubButtons(kLeagueHistoryStatsBar, RelayLeagueHistory);
  emit openLeagueHistoryCareerScreen(fromHistory);
}

void UpperArea::openLeagueHistoryPlayerindexScreenSlot(bool fromHistory) {
  ShowSubButtons(kLeagueHistoryPlayerIndexBar, RelayLeagueHistory);
  emit openLeagueHistoryPlayerindexScreen(fromHistory);
}

void UpperArea::openLeagueHistoryStaffindexScreenSlot(bool fromHistory) {
  ShowSubButtons(kLeagueHistoryStaffIndexBar, RelayLeagueHistory);
  emit openLeagueHistoryStaffindexScreen(fromHistory);
}

void UpperArea::openLeagueHistoryLeaderboardsScreenSlot(bool fromHistory) {
  ShowSubButtons(kLeagueHistoryLeaderboardsBar, RelayLeagueHistory);
  emit openLeagueHistoryLeaderboardsScreen(fromHistory);
}

void UpperArea::openLeagueHistoryLeaderboardsSeasonScreenSlot(bool fromHistory, int stat) {
  // Uses the same group as the overview. The relay only knows the overview signal of the
  // leaderboards, so the chosen stat goes to the screen and not to the bar.
  ShowSubButtons(kLeagueHistoryLeaderboardsBar, RelayLeagueHistory);
  emit openLeagueHistoryLeaderboardsSeasonScreen(fromHistory, stat);
}

void UpperArea::openLeagueHistoryLeaderboardsCareerScreenSlot(bool fromHistory, int stat) {
  ShowSubButtons(kLeagueHistoryLeaderboardsBar, RelayLeagueHistory);
  emit openLeagueHistoryLeaderboardsCareerScreen(fromHistory, stat);
}

void UpperArea::openLeagueHistoryAwardsScreenSlot(bool fromHistory) {
  ShowSubButtons(kLeagueHistoryAwardsBar, RelayLeagueHistory);
  emit openLeagueHistoryAwardsScreen(fromHistory);
}

void UpperArea::openLeagueHistorySeasonScreenSlot(bool fromHistory, int season) {
  // Written after the bar is built and before the signal. If it came after the emit, it would
  // overwrite a season that the opening screen had just reported through updateYear. The default
  // of -1 is handed on unchanged to both the bar and the screen.
  ShowSubButtons(kLeagueSeasonStatsBar, WireLeagueSeason)->season = season;
  emit openLeagueHistorySeasonScreen(fromHistory, season);
}

void UpperArea::openLeagueHistorySeasonDraftScreenSlot(bool fromHistory, int season, int draft) {
  // Only the season is stored in the bar; `draft` goes to the screen alone. When the request comes
  // from a season bar, that bar has been closed by now, but the arguments were passed by value and
  // remain valid.
  ShowSubButtons(kLeagueSeasonDraftBar, WireLeagueSeasonDraft)->season = season;
  emit openLeagueHistorySeasonDraftScreen(fromHistory, season, draft);
}

void UpperArea::openLeagueHistorySeasonStandingsScreenSlot(bool fromHistory, int season) {
  ShowSubButtons(kLeagueSeasonStandingsBar, WireLeagueSeasonStandings)->season = season;
  emit openLeagueHistorySeasonStandingsScreen(fromHistory, season);
}

void UpperArea::openTeamHistorySeasonScreenSlot(bool fromHistory, int season) {
  ShowSubButtons(kTeamSeasonStatsBar, WireTeamSeason)->season = season;
  emit openTeamHistorySeasonScreen(fromHistory, season);
}

void UpperArea::openTeamHistorySeasonDraftScreenSlot(bool fromHistory, int season) {
  // A team's draft page takes no draft number, unlike the league's, so the season is all there is
  // to pass on.
  ShowSubButtons(kTeamSeasonDraftBar, WireTeamSeasonDraft)->season = season;
  emit openTeamHistorySeasonDraftScreen(fromHistory, season);
}

void UpperArea::openTeamHistoryCareerScreenSlot(bool fromHistory) {
  // Also the way out of the team season pages, whose bars connect their career button to this
  // slot.
  ShowSubButtons(kTeamHistoryStatsBar, RelayTeamHistory);
  emit openTeamHistoryCareerScreen(fromHistory);
}

void UpperArea::openTeamHistoryLeaderboardsScreenSlot(bool fromHistory) {
  ShowSubButtons(kTeamHistoryLeaderboardsBar, RelayTeamHistory);
  emit openTeamHistoryLeaderboardsScreen(fromHistory);
}

void UpperArea::openTeamHistoryLeaderboardsSeasonScreenSlot(bool fromHistory, int stat) {
  ShowSubButtons(kTeamHistoryLeaderboardsBar, RelayTeamHistory);
  emit openTeamHistoryLeaderboardsSeasonScreen(fromHistory, stat);
}

void UpperArea::openTeamHistoryLeaderboardsCareerScreenSlot(bool fromHistory, int stat) {
  ShowSubButtons(kTeamHistoryLeaderboardsBar, RelayTeamHistory);
  emit openTeamHistoryLeaderboardsCareerScreen(fromHistory, stat);
}

void UpperArea::openTeamHistoryPlayerindexScreenSlot(bool fromHistory) {
  ShowSubButtons(kTeamHistoryPlayerIndexBar, RelayTeamHistory);
  emit openTeamHistoryPlayerindexScreen(fromHistory);
}

void UpperArea::openTeamHistoryStaffindexScreenSlot(bool fromHistory) {
  ShowSubButtons(kTeamHistoryStaffIndexBar, RelayTeamHistory);
  emit openTeamHistoryStaffindexScreen(fromHistory);
}

void UpperArea::openTeamStaffScreenSlot(bool fromHistory) {
  // The team staff and staff free agent pages have a group each but share the relay, so either bar
  // can open both.
  ShowSubButtons(kTeamStaffBar, RelayStaffMarket);
  emit openTeamStaffScreen(fromHistory);
}

void UpperArea::openStaffFreeAgentsScreenSlot(bool fromHistory) {
  ShowSubButtons(kStaffFreeAgentsBar, RelayStaffMarket);
  emit openStaffFreeAgentsScreen(fromHistory);
}

void UpperArea::openGameSettingsScreenSlot(bool fromHistory, int page) {
  ShowSubButtons(kGameSettingsBar, [](Top& top, Bar& bar) {
    QObject::connect(&bar, &Bar::openGameSettingsScreen, &top, &Top::openGameSettingsScreen);
  });
  emit openGameSettingsScreen(fromHistory, page);
}

void UpperArea::openScoutingScreenSlot(bool fromHistory) {
  ShowSubButtons(kScoutingBar, RelayScouting);
  emit openScoutingScreen(fromHistory);
}

void UpperArea::openActiveScoutingScreenSlot(bool fromHistory) {
  ShowSubButtons(kActiveScoutingBar, RelayScouting);
  emit openActiveScoutingScreen(fromHistory);
}

void UpperArea::openTacticsScreenSlot(bool fromHistory) {
  // A fresh bar is built even when the open one already belongs to this group; nothing compares
  // the old group with the new one.
  ShowSubButtons(kTacticsBar, RelayTactics);
  emit openTacticScreen(fromHistory);
}

void UpperArea::openTacticTemplatesScreenSlot(bool fromHistory) {
  ShowSubButtons(kTacticsBar, RelayTactics);
  emit openTacticTemplatesScreen(fromHistory);
}

void UpperArea::openTacticDepthChartsScreenSlot(bool fromHistory) {
  ShowSubButtons(kTacticsBar, RelayTactics);
  emit openTacticDepthChartsScreen(fromHistory);
}

// Pages without sibling pages are shown without a bar.
void UpperArea::openHomeScreenSlot(bool fromHistory) {
  // Closing first cuts the old bar's connections before the screen manager acts, so the notices a
  // new page sends do not reach a bar of the previous group. The slots below follow the same
  // order.
  CloseSubButtons();
  emit openHomeScreen(fromHistory);
}
void UpperArea::openTeamHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHomeScreen(fromHistory);
}
void UpperArea::openLeagueHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHomeScreen(fromHistory);
}
void UpperArea::openBoxscoreScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openBoxscoreScreen(fromHistory);
}
void UpperArea::openManagerNewsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  // Passes -1, the signal's own default, so this slot cannot ask for a particular message; emit
  // the signal directly for that.
  emit openManagerNewsScreen(fromHistory, -1);
}
void UpperArea::openManagerOptionsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openManagerOptionsScreen(fromHistory);
}
void UpperArea::openBoardConfidenceScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openBoardConfidenceScreen(fromHistory);
}
void UpperArea::openJobOffersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openJobOffersScreen(fromHistory);
}
void UpperArea::openWorldScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openWorldScreen(fromHistory);
}
void UpperArea::openGmLeaderboardsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openGmLeaderboardsScreen(fromHistory);
}
void UpperArea::openContractOfferScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openContractOfferScreen(fromHistory);
}
void UpperArea::openTradeOfferScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTradeOfferScreen(fromHistory);
}
void UpperArea::openFinanceScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openFinanceScreen(fromHistory);
}
void UpperArea::openTeamTransactionsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamTransactionsScreen(fromHistory);
}
void UpperArea::openTeamScheduleScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamScheduleScreen(fromHistory);
}
// The slot's name is spelled differently from the signal it emits. Connections made by member
// pointer or by name must use this spelling.
void UpperArea::openLinupScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLineupScreen(fromHistory);
}
void UpperArea::openTeamEditScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamEditScreen(fromHistory);
}
void UpperArea::openPossibleFreeAgentsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openPossibleFreeAgentsScreen(fromHistory);
}
void UpperArea::openUnsignedDrafteesScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openUnsignedDrafteesScreen(fromHistory);
}
void UpperArea::openProtectPlayersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openProtectPlayersScreen(fromHistory);
}
void UpperArea::openRemovePlayersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openRemovePlayersScreen(fromHistory);
}
void UpperArea::openDraftScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openDraftScreen(fromHistory);
}
void UpperArea::openDraftLogScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openDraftLogScreen(fromHistory);
}
void UpperArea::openNextSeasonScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openNextSeasonScreen(fromHistory);
}
void UpperArea::openLeagueInfoScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueInfoScreen(fromHistory);
}
void UpperArea::openLeagueEventsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueEventsScreen(fromHistory);
}
void UpperArea::openLeagueScheduleScreenSlot(bool fromHistory) {
  CloseSubButtons();
  // The league's schedule goes out as openScheduleScreen, while the team's has its own signal,
  // openTeamScheduleScreen.
  emit openScheduleScreen(fromHistory);
}
void UpperArea::openLeagueSettingsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueSettingsScreen(fromHistory);
}
// Takes no history flag because the signal has none.
void UpperArea::openSimScreenSlot() {
  CloseSubButtons();
  emit openSimScreen();
}
void UpperArea::openTransferCenterSreenSlot() {
  CloseSubButtons();
  // Unlike openTransferCenterScreenSlot, this one shows no bar and fixes the arguments: not from
  // history, and with the tables refreshed.
  emit openTransferCenterScreen(false, true);
}
// The dialog slots from here on close the bar as well, before the signal. If a dialog runs its own
// event loop inside the emit, the old bar is already hidden and cut off.
void UpperArea::openSelectGmDialogSlot(bool required) {
  CloseSubButtons();
  emit openSelectGmDialog(required);
}
void UpperArea::openAddRemoveGmsDialogSlot() {
  CloseSubButtons();
  emit openAddRemoveGmsDialog();
}
void UpperArea::openCreateTeamFileDialogSlot() {
  CloseSubButtons();
  emit openCreateTeamFileDialog();
}
void UpperArea::openSaveAsDialogSlot() {
  CloseSubButtons();
  emit openSaveAsDialog();
}
void UpperArea::openSaveQuickstartDialogSlot() {
  CloseSubButtons();
  emit openSaveQuickstartDialog();
}
// Leaves the running game for the start screen, so the game's sub-button bar has to go first.
void UpperArea::openStartScreenFromGameSlot() {
  CloseSubButtons();
  emit openStartScreenFromGame();
}
