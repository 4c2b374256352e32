/*
 * Builds and restyles the row of sub-buttons that belongs to a screen, driven by constant tables.
 * A group id picks a table entry through FindGroup, createDialog turns that entry into child
 * buttons, and updateDialog later recolours them for the page being shown. Buttons are not kept in
 * members but found again by object name, so the names in the tables tie creation, styling and the
 * special rules together. The three style strings are shared state: PrepareStyles must refill them
 * before a step that applies them. Rules that depend on the world, such as commissioner mode, farm
 * teams, salary cap or tournaments, run after the general step and override its look.
 */
#include "ui/upperarea/buttonlabel.h"

#include <QColor>
#include <QPushButton>

#include "sim/sim.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kBarX = 425;
constexpr int kBarY = 148;
// Subtracted from the screen width to get the bar's width: a screen of 1280 gives a bar of 850.
constexpr int kBarMargin = 430;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 5;
constexpr int kWideLayoutWidth = 1280;
// Factors for QColor::darker, where 100 means unchanged: 120 divides the brightness by 1.2, so a
// value of 240 becomes 200, while 150 brings it down to 160.
constexpr int kTeamHoverFactor = 120;
constexpr int kPlayerHoverFactor = 150;
constexpr int kNoPage = ButtonLabel::kNoPage;

// Decides where PrepareStyles takes its colours from: Team uses the selected team, Player uses the
// team of the selected player, and Plain uses the styles without a team.
enum class BarStyle { Plain, Team, Player };

// One button as constant data. The name becomes the object name by which FindButton finds it
// again, so it must be unique within its table and agree with the literals used in the special
// rules below.
struct SubButton {
  const char* name;
  const char* text;
  const char* narrowText;  // below the wide layout; null: `text` at every width
  int narrowWidth;
  int wideWidth;
  // Compared with the page given to updateDialog. It is a code and not a position: the roster
  // tables use negative codes, and Goalie Leaders stands second with code 3.
  int page;                // kNoPage: no page draws it active
  bool keepsDisabledLook;  // restyled by page, a disabled one then drawn disabled
  // A plain function pointer, so the tables stay constant data; the bar is passed in at the time
  // of the click.
  void (*click)(ButtonLabel&);
};

// Refers to a static button table without owning it, so several groups can share one table and
// differ in the button that starts active or in the style.
struct SubButtonGroup {
  const SubButton* buttons;
  int count;
  const char* activeAtCreation;  // null: every button unstyled until the first updateDialog
  BarStyle style;
};

// The lambda captures nothing, which is what lets it convert to the function pointer in SubButton.
// It is written outside the class, so each slot named here has to be accessible from there.
#define VKR_CLICK(slot) [](ButtonLabel& bar) { bar.slot(); }
// Yields the literal unchanged; the translation happens in createDialog through tr(). The context
// given here has to stay the class name that tr() looks under.
#define VKR_TEXT(text) QT_TRANSLATE_NOOP("ButtonLabel", text)

// Button widths and gaps have to fit the bar. Here the wide widths add up to 800 plus seven gaps
// of 5, so 835 of the 850 available at a screen width of 1280; the narrow ones need 578.
const SubButton kRoster[] = {
    {"_activeRoster", VKR_TEXT("Active Roster"), nullptr, 78, 100, -1, false, VKR_CLICK(openActiveRosterSlot)},
    {"_contractMax", VKR_TEXT("Contracts"), nullptr, 80, 100, -2, false, VKR_CLICK(openContractMaxSlot)},
    {"_protectedList", VKR_TEXT("Protected List"), nullptr, 85, 100, -11, false, VKR_CLICK(openProtectedListSlot)},
    {"_injuryList", VKR_TEXT("Injury List"), nullptr, 65, 100, -3, false, VKR_CLICK(openInjuryListSlot)},
    {"_waiver", VKR_TEXT("Waivers"), nullptr, 50, 100, -4, false, VKR_CLICK(openWaiverSlot)},
    {"_tradeBlock", VKR_TEXT("Trading Block"), nullptr, 70, 100, -8, false, VKR_CLICK(openTradeBlockSlot)},
    {"_shortList", VKR_TEXT("Short List"), nullptr, 60, 100, -15, false, VKR_CLICK(openShortListSlot)},
    {"_reserveList", VKR_TEXT("Reserve List"), VKR_TEXT("Reserve"), 55, 100, -9, false, VKR_CLICK(openReserveListSlot)},
};

// The codes are repeated in UpdateStandings, which styles this group instead of the general loop,
// so a changed code must be changed in both places. The League button has no page code and is left
// alone there.
const SubButton kStandings[] = {
    {"_div", VKR_TEXT("Division"), nullptr, 60, 85, 0, false, VKR_CLICK(openStandingsDivisionSlot)},
    {"_conf", VKR_TEXT("Conference"), nullptr, 70, 85, 1, false, VKR_CLICK(openStandingsConfernceSlot)},
    {"_league", VKR_TEXT("League"), nullptr, 50, 85, kNoPage, false, VKR_CLICK(openStandingsLeagueSlot)},
    {"_prePlayoffs", VKR_TEXT("Pre-Playoffs"), nullptr, 75, 85, 4, false, VKR_CLICK(openStandingsPrePlayoffsSlot)},
    {"_playoffs", VKR_TEXT("Playoffs"), nullptr, 55, 85, 3, false, VKR_CLICK(openStandingsPlayoffsSlot)},
    {"_preRelegation", VKR_TEXT("Pre-Rel."), nullptr, 45, 85, 8, false, VKR_CLICK(openStandingsPreRelegationUpSlot)},
    {"_relegation", VKR_TEXT("Relegation"), nullptr, 65, 85, 5, false, VKR_CLICK(openStandingsRelegationSlot)},
    {"_relegationUp", VKR_TEXT("Promotion"), nullptr, 55, 85, 7, false, VKR_CLICK(openStandingsRelegationUpSlot)},
    {"_tournament", VKR_TEXT("Tournament"), nullptr, 70, 85, 6, false, VKR_CLICK(openStandingsTournamentSlot)},
};

const SubButton kLeagueStats[] = {
    {"_skatingLeader", VKR_TEXT("Leaders"), nullptr, 100, 100, 0, false, VKR_CLICK(openSkaterLeaderSlot)},
    {"_goalieLeader", VKR_TEXT("Goalie Leaders"), nullptr, 100, 100, 3, false, VKR_CLICK(openGoalieLeaderSlot)},
    {"_playerStats", VKR_TEXT("Player Stats"), nullptr, 100, 100, 2, false, VKR_CLICK(openPlayerStatsSlot)},
    {"_teamStats", VKR_TEXT("Team Stats"), nullptr, 100, 100, 1, false, VKR_CLICK(openTeamStatsSlot)},
    {"_teamAttendance", VKR_TEXT("Team Attendance"), nullptr, 110, 110, 4, false, VKR_CLICK(openTeamAttendanceSlot)},
};

const SubButton kLeagueRoster[] = {
    {"_leagueRoster", VKR_TEXT("Free Agents"), nullptr, 90, 110, -5, false, VKR_CLICK(openLeagueRosterFasSlot)},
    {"_leagueRosterPossibleFAs", VKR_TEXT("Possible FAs"), nullptr, 90, 110, -13, false,
     VKR_CLICK(openLeagueRosterPossibleFasSlot)},
    {"_leagueTradingBlock", VKR_TEXT("Trading Block"), nullptr, 90, 110, -8, false,
     VKR_CLICK(openLeagueRosterTradingBlockSlot)},
    {"_leagueWaiver", VKR_TEXT("Waivers"), nullptr, 90, 110, -4, false, VKR_CLICK(openLeagueRosterWaiverSlot)},
    {"_leagueRfa", VKR_TEXT("RFA / Offer Sheets"), nullptr, 110, 110, -12, false, VKR_CLICK(openLeagueRosterRfaSlot)},
    {"_leagueInjuryList", VKR_TEXT("Injury List"), nullptr, 90, 110, -3, false,
     VKR_CLICK(openLeagueRosterInjuryListSlot)},
};

// The entries that keep a disabled look are the ones ApplyRetiredRule or the commissioner check in
// createDialog can switch off; without the flag, the next page change would draw them as usable.
const SubButton kPlayer[] = {
    {"_playerProfile", VKR_TEXT("Profile"), nullptr, 50, 85, 0, false, VKR_CLICK(openPlayerInfoSlot)},
    {"_playerRatings", VKR_TEXT("Ratings"), nullptr, 50, 85, 1, true, VKR_CLICK(openPlayerRatingsSlot)},
    {"_playerScouting", VKR_TEXT("Scouting"), nullptr, 55, 85, 2, false, VKR_CLICK(openPlayerScoutingSlot)},
    {"_playerContract", VKR_TEXT("Contract"), nullptr, 55, 85, 3, true, VKR_CLICK(openPlayerContractSlot)},
    {"_playerSeasonStats", VKR_TEXT("Season Stats"), nullptr, 75, 85, 4, true, VKR_CLICK(openPlayerSeasonStatsSlot)},
    {"_playerGameByGame", VKR_TEXT("Game by Game"), nullptr, 90, 105, 7, true, VKR_CLICK(openPlayerGameByGameSlot)},
    {"_playerCareerStats", VKR_TEXT("Career Stats"), nullptr, 75, 85, 5, false, VKR_CLICK(openPlayerCareerStatsSlot)},
    {"_playerHistoryTransactions", VKR_TEXT("History"), nullptr, 55, 85, 6, false, VKR_CLICK(openPlayerHistorySlot)},
    {"_playerEditBio", VKR_TEXT("Edit"), nullptr, 45, 85, 8, true, VKR_CLICK(openPlayerEditBioSlot)},
};

const SubButton kLeagueHistory[] = {
    {"_leagueCareerStats", VKR_TEXT("Stats"), nullptr, 100, 100, 0, false, VKR_CLICK(openLeagueHistoryCareerSlot)},
    {"_leagueCareerPlayerIndex", VKR_TEXT("Player Index"), nullptr, 100, 100, 1, true,
     VKR_CLICK(openLeagueHistoryPlayerindexSlot)},
    {"_leagueCareerStaffIndex", VKR_TEXT("Staff Index"), nullptr, 100, 100, 2, true,
     VKR_CLICK(openLeagueHistoryStaffindexSlot)},
    {"_leagueCareerAwards", VKR_TEXT("Awards"), nullptr, 100, 100, 3, true, VKR_CLICK(openLeagueHistoryAwardsSlot)},
    {"_leagueCareerLeaderboards", VKR_TEXT("Leaderboards"), nullptr, 100, 100, 4, true,
     VKR_CLICK(openLeagueHistoryLeaderboardsSlot)},
};

// Career runs the same slot as the first button of the league history table, so it leads out of
// this bar and has no page of its own here.
const SubButton kLeagueSeason[] = {
    {"_leagueSeasonCareer", VKR_TEXT("Career"), nullptr, 100, 100, kNoPage, false,
     VKR_CLICK(openLeagueHistoryCareerSlot)},
    {"_leagueSeasonStats", VKR_TEXT("Stats"), nullptr, 100, 100, 0, false, VKR_CLICK(openLeagueHistorySeasonSlot)},
    {"_leagueSeasonStandings", VKR_TEXT("Standings"), nullptr, 100, 100, 1, true,
     VKR_CLICK(openLeagueHistorySeasonStandingsSlot)},
    {"_leagueSeasonDraft", VKR_TEXT("Draft"), nullptr, 100, 100, 2, true, VKR_CLICK(openLeagueHistorySeasonDraftSlot)},
};

const SubButton kTeamSeason[] = {
    {"_teamSeasonCareerStats", VKR_TEXT("Career"), nullptr, 100, 100, kNoPage, false,
     VKR_CLICK(openTeamHistoryCareerSlot)},
    {"_teamSeasonStats", VKR_TEXT("Stats"), nullptr, 100, 100, 0, false, VKR_CLICK(openTeamHistorySeasonSlot)},
    {"_teamSeasonDraft", VKR_TEXT("Draft"), nullptr, 100, 100, 1, true, VKR_CLICK(openTeamHistorySeasonDraftSlot)},
};

const SubButton kTeamHistory[] = {
    {"_teamCareerStats", VKR_TEXT("Stats"), nullptr, 100, 100, 0, false, VKR_CLICK(openTeamHistoryCareerSlot)},
    {"_teamCareerPlayerIndex", VKR_TEXT("Player Index"), nullptr, 100, 100, 1, true,
     VKR_CLICK(openTeamHistoryPlayerindexSlot)},
    {"_teamCareerStaffIndex", VKR_TEXT("Staff Index"), nullptr, 100, 100, 2, true,
     VKR_CLICK(openTeamHistoryStaffindexSlot)},
    {"_teamCareerLeaderboards", VKR_TEXT("Leaderboards"), nullptr, 100, 100, 3, true,
     VKR_CLICK(openTeamHistoryLeaderboardsSlot)},
};

const SubButton kTactics[] = {
    {"_tactics", VKR_TEXT("Tactics"), nullptr, 120, 120, 0, false, VKR_CLICK(openTacticsScreenSlot)},
    {"_tacticDepthCharts", VKR_TEXT("Gameplan"), nullptr, 120, 120, 1, false,
     VKR_CLICK(openTacticDepthChartsScreenSlot)},
    {"_tacticTemplates", VKR_TEXT("Templates"), nullptr, 120, 120, 2, false, VKR_CLICK(openTacticTemplatesScreenSlot)},
};

// The two-button bars: the first button for page 0, the second for page 1.
#define VKR_PAIR(first, firstText, firstSlot, second, secondText, secondSlot, width, keepsDisabled)     \
  {                                                                                                     \
    {first, VKR_TEXT(firstText), nullptr, width, width, 0, false, VKR_CLICK(firstSlot)},                \
        {second, VKR_TEXT(secondText), nullptr, width, width, 1, keepsDisabled, VKR_CLICK(secondSlot)}, \
  }

// Groups 3 and 4 both use this table and differ in which of the two buttons starts active.
const SubButton kFreeAgency[] = VKR_PAIR("_transferCenter", "Free Agent Centre", openTransferCenterSlot,
                                         "_transferSummary", "Transfer Summary", openTransferSummarySlot, 120, false);
const SubButton kSalary[] =
    VKR_PAIR("_salaryObligations", "Salary", openSalaryObligationsSlot, "_salaryObligationsCapHit", "Cap Hit",
             openSalaryObligationsCapHitSlot, 100, false);
const SubButton kSearch[] =
    VKR_PAIR("_searchPlayer", "Player", openSearchPlayerSlot, "_searchStaff", "Staff", openSearchStaffSlot, 100, false);
const SubButton kMilestones[] = VKR_PAIR("_milestonesSkater", "Skater", openMilestoneWatchSkaterSlot,
                                         "_milestonesGoalie", "Goalie", openMilestoneWatchGoalieSlot, 100, false);
const SubButton kLeagueEdit[] = VKR_PAIR("_leagueEditInfo", "Info", openLeagueEditInfoSlot, "_leagueEditRules", "Rules",
                                         openLeagueEditRulesSlot, 120, false);
const SubButton kHallOfFame[] =
    VKR_PAIR("_hofSkater", "Skater", openHofSkaterSlot, "_hofGoalie", "Goalie", openHofGoalieSlot, 100, false);
// The Edit button keeps its disabled look because createDialog switches it off for managers who
// are not commissioners.
const SubButton kStaff[] =
    VKR_PAIR("_staffProfile", "Profile", openStaffInfoSlot, "_staffEdit", "Edit", openStaffEditSlot, 85, true);
const SubButton kStaffMarket[] = VKR_PAIR("_teamStaff", "Team Staff", openTeamStaffScreenSlot, "_staffFreeAgents",
                                          "Free Agents", openStaffFreeAgentsScreenSlot, 120, false);
const SubButton kGameSettings[] =
    VKR_PAIR("_gameSettings", "Game Settings", openGameSettingsSlot, "_gameSettingsFacegen", "Facegen Settings",
             openGameSettingsFacegenSlot, 120, false);
const SubButton kScouting[] = VKR_PAIR("_teamScouting", "Scouting", openTeamScoutingScreenSlot, "_activeScouting",
                                       "Active Scouting", openActiveScoutingScreenSlot, 120, false);

#undef VKR_PAIR
#undef VKR_TEXT
#undef VKR_CLICK

// The array is taken by reference so that its length is deduced, which keeps the count right when
// a button is added to or removed from a table.
template <int N>
constexpr SubButtonGroup Group(const SubButton (&buttons)[N], const char* active, BarStyle style) {
  return {buttons, N, active, style};
}

// The group of a sub-button group id; null for an id that names none.
const SubButtonGroup* FindGroup(int id) {
  // The position in this array is the group id, so entries must not be reordered or removed
  // without changing GroupId and the ids callers pass in. Ids such as 14 to 18 show the same
  // buttons and differ in the one that is active at creation.
  static const SubButtonGroup kGroups[] = {
      Group(kRoster, nullptr, BarStyle::Team),                              // 0
      Group(kStandings, "_div", BarStyle::Plain),                           // 1
      Group(kLeagueStats, "_skatingLeader", BarStyle::Plain),               // 2
      Group(kFreeAgency, "_transferCenter", BarStyle::Team),                // 3
      Group(kFreeAgency, "_transferSummary", BarStyle::Team),               // 4
      Group(kSalary, "_salaryObligations", BarStyle::Team),                 // 5
      Group(kSearch, "_searchPlayer", BarStyle::Plain),                     // 6
      Group(kLeagueRoster, "_leagueRoster", BarStyle::Plain),               // 7
      Group(kMilestones, "_milestonesSkater", BarStyle::Plain),             // 8
      Group(kLeagueEdit, "_leagueEditInfo", BarStyle::Plain),               // 9
      Group(kHallOfFame, "_hofSkater", BarStyle::Plain),                    // 10
      Group(kPlayer, "_playerProfile", BarStyle::Player),                   // 11
      {nullptr, 0, nullptr, BarStyle::Plain},                               // 12: no group
      Group(kStaff, "_staffProfile", BarStyle::Team),                       // 13
      Group(kLeagueHistory, "_leagueCareerStats", BarStyle::Plain),         // 14
      Group(kLeagueHistory, "_leagueCareerPlayerIndex", BarStyle::Plain),   // 15
      Group(kLeagueHistory, "_leagueCareerStaffIndex", BarStyle::Plain),    // 16
      Group(kLeagueHistory, "_leagueCareerLeaderboards", BarStyle::Plain),  // 17
      Group(kLeagueHistory, "_leagueCareerAwards", BarStyle::Plain),        // 18
      Group(kLeagueSeason, "_leagueSeasonStats", BarStyle::Plain),          // 19
      Group(kLeagueSeason, "_leagueSeasonDraft", BarStyle::Plain),          // 20
      Group(kLeagueSeason, "_leagueSeasonStandings", BarStyle::Plain),      // 21
      Group(kTeamSeason, "_teamSeasonStats", BarStyle::Team),               // 22
      Group(kTeamSeason, "_teamSeasonDraft", BarStyle::Team),               // 23
      Group(kTeamHistory, "_teamCareerStats", BarStyle::Team),              // 24
      Group(kTeamHistory, "_teamCareerLeaderboards", BarStyle::Team),       // 25
      Group(kTeamHistory, "_teamCareerPlayerIndex", BarStyle::Team),        // 26
      Group(kTeamHistory, "_teamCareerStaffIndex", BarStyle::Team),         // 27
      Group(kStaffMarket, "_teamStaff", BarStyle::Team),                    // 28
      Group(kStaffMarket, "_staffFreeAgents", BarStyle::Plain),             // 29
      Group(kGameSettings, "_gameSettings", BarStyle::Plain),               // 30
      Group(kScouting, "_teamScouting", BarStyle::Team),                    // 31
      Group(kScouting, "_activeScouting", BarStyle::Team),                  // 32
      Group(kTactics, "_tactics", BarStyle::Plain),                         // 33
  };
  constexpr int kGroupCount = int(sizeof(kGroups) / sizeof(kGroups[0]));
  // Id 12 lies within the range but has no buttons, so it gives null just like -1 or 34. Callers
  // therefore need a single null check.
  if (id < 0 || id >= kGroupCount || !kGroups[id].buttons) return nullptr;
  return &kGroups[id];
}

// The group ids with rules of their own.
enum GroupId : int {
  // These values must match the positions in kGroups; nothing checks that at compile time.
  kRosterGroup = 0,
  kStandingsGroup = 1,
  kSalaryGroup = 5,
  kLeagueEditGroup = 9,
  kPlayerGroup = 11,
  kStaffGroup = 13,
  kStaffFreeAgentsGroup = 29,
  kActiveScoutingGroup = 32,
  kTacticsGroup = 33,
};

// The current human manager plays in commissioner mode.
bool IsCommissioner() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager && manager->commissioner;
}

bool IsMultiManagerGame() { return g_CSim && g_CSim->MultipleManagers; }

// A tournament counts for its button once it runs or its start date has passed.
bool IsTournamentAvailable(const CTournament* tournament) {
  if (!tournament) return false;
  if (tournament->isRunning) return true;
  const QDate start = tournament->GetStartDate();
  const QDate today = WorldDate();
  // The comparison is strict: a tournament that starts today and is not yet running does not count
  // until tomorrow. An invalid date on either side also makes it unavailable.
  return start.isValid() && today.isValid() && start < today;
}

// Gives an empty string when the index names no league. The result ends up in button texts, where
// Qt reads an ampersand as a shortcut marker.
QString LeagueAbbreviation(int index) {
  const CLeague* league = GetLeagueByIndex(index);
  return league ? ShortcutSafeText(league->abbreviation) : QString();
}

}  // namespace

// The retired flag has to be set before createDialog, because that ends in ApplyRetiredRule, which
// reads it. The width is clamped so that a screen narrower than the margin gives 0 and not a
// negative size.
ButtonLabel::ButtonLabel(QWidget* parent, int groupId) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("ButtonLabel"));
  retired = false;
  setGeometry(kBarX, kBarY, qMax(0, int(g_ScreenWidth) - kBarMargin), kButtonHeight);
  createDialog(groupId);
}

// Null when the current group has no button of that name, which callers must check. Groups can
// share names, so this relies on createDialog deleting the old buttons before it makes new ones.
QPushButton* ButtonLabel::FindButton(const QString& name) const { return findChild<QPushButton*>(name); }

// The flag outlives a rebuild of the bar, since createDialog applies it again. It is separate from
// the argument of updateDialog, which merely tells which list the player's index refers to.
void ButtonLabel::SetRetired(bool retiredPlayer) {
  retired = retiredPlayer;
  ApplyRetiredRule();
}

// Fills the three style strings for the current group, so group must be set first. Without
// settings they stay empty, and an empty style sheet leaves a button with its inherited look.
void ButtonLabel::PrepareStyles(bool updating, bool retiredPlayer) {
  normalStyle.clear();
  activeStyle.clear();
  disabledStyle.clear();
  if (!g_CSettings) return;
  const SubButtonGroup* bar = FindGroup(group);
  const CTeam* team = nullptr;
  int hoverFactor = kTeamHoverFactor;
  if (bar && bar->style == BarStyle::Team) {
    team = GetTeamByIndex(g_SelectedTeam);
  } else if (bar && bar->style == BarStyle::Player && updating) {
    const CPlayer* player =
        retiredPlayer ? GetRetiredPlayerByIndex(g_SelectedPlayer) : GetPlayerByIndex(g_SelectedPlayer);
    team = player ? GetTeamByIndex(player->team) : nullptr;
    hoverFactor = kPlayerHoverFactor;
  }
  // A team that cannot be found is treated like team colours being turned off: both use the styles
  // without a team.
  if (team && g_CSettings->team_colors) {
    const QString primary = team->GetPrimaryColor().name();
    const QString hover = team->GetPrimaryColor().darker(hoverFactor).name();
    const QString text = team->GetTextColor().name();
    normalStyle = g_CSettings->style_normal;
    // The placeholders include their closing bracket, so replacing the primary colour does not
    // damage the longer hover placeholder. QString::replace changes the string in place, which
    // allows the chain.
    normalStyle.replace(QLatin1String("[PRIMARY_COLOR]"), primary)
        .replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover)
        .replace(QLatin1String("[TEXTCOLOR]"), text);
    activeStyle = g_CSettings->style_active;
    // Both placeholders get the darker colour, so the active button looks the same with and
    // without the mouse over it.
    activeStyle.replace(QLatin1String("[PRIMARY_COLOR]"), hover)
        .replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover)
        .replace(QLatin1String("[TEXTCOLOR]"), text);
  } else {
    normalStyle = g_CSettings->style_normal_no_team;
    activeStyle = g_CSettings->style_active_no_team;
  }
  disabledStyle = g_CSettings->style_disabled;
}

// Replaces the whole bar with the buttons of another group. An id without a group leaves the bar
// empty but is still stored, so a later updateDialog finds nothing to style and returns.
void ButtonLabel::createDialog(int groupId) {
  // Deleted at once and not with deleteLater, so FindButton cannot return an old button that has
  // the same name as a new one.
  qDeleteAll(findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly));
  group = groupId;
  PrepareStyles(false, false);
  const SubButtonGroup* bar = FindGroup(group);
  if (!bar) return;

  // A width of 1279 still gets the narrow layout, 1280 the wide one.
  const bool narrow = g_ScreenWidth < kWideLayoutWidth;
  int x = 0;
  for (int i = 0; i < bar->count; ++i) {
    const SubButton& entry = bar->buttons[i];
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(entry.name));
    if (bar->activeAtCreation)
      button->setStyleSheet(qstrcmp(entry.name, bar->activeAtCreation) == 0 ? activeStyle : normalStyle);
    const int width = narrow ? entry.narrowWidth : entry.wideWidth;
    button->setGeometry(x, 0, width, kButtonHeight);
    // Each button starts where the previous one ended plus the gap: with widths of 100 the
    // positions are 0, 105, 210 and so on.
    x += width + kButtonGap;
    button->setText(tr(narrow && entry.narrowText ? entry.narrowText : entry.text));
    // The function pointer is copied so that the connection holds its own value and does not refer
    // to the loop's entry. With the bar as context object, the connection ends when either the
    // button or the bar is destroyed.
    const auto click = entry.click;
    connect(button, &QPushButton::clicked, this, [this, click] { click(*this); });
  }

  // The rules page can be opened on 1 July, or on every day in a multi-manager game. The date is
  // checked when the bar is created, so a day that passes while it is shown changes nothing until
  // the next createDialog.
  if (group == kLeagueEditGroup) {
    const QDate today = WorldDate();
    const bool firstOfJuly = today.isValid() && today.month() == 7 && today.day() == 1;
    if (QPushButton* rules = FindButton(QStringLiteral("_leagueEditRules")))
      rules->setEnabled(firstOfJuly || IsMultiManagerGame());
  }
  if (group == kPlayerGroup || group == kStaffGroup) {
    const QString editName = group == kPlayerGroup ? QStringLiteral("_playerEditBio") : QStringLiteral("_staffEdit");
    // Editing is for commissioners. The style is set here as well, since the loop above has
    // already given the button its normal look.
    if (QPushButton* edit = FindButton(editName); edit && !IsCommissioner()) {
      edit->setEnabled(false);
      edit->setStyleSheet(disabledStyle);
    }
  }
  // Has to come after the loop, because it works on the buttons that now exist.
  ApplyRetiredRule();
}

// Switches off the player pages that do not apply to a retired player and switches them on again
// for others. It does nothing for other groups, so callers need not check the group.
void ButtonLabel::ApplyRetiredRule() {
  if (group != kPlayerGroup) return;
  const bool ratingsHidden = g_CSim && g_CSim->BlindMode;
  for (const char* name : {"_playerRatings", "_playerContract", "_playerSeasonStats", "_playerGameByGame"}) {
    QPushButton* button = FindButton(QLatin1String(name));
    if (!button) continue;
    // Blind mode takes away the ratings page alone, and does so for players who are still active
    // too.
    const bool hidden = ratingsHidden && qstrcmp(name, "_playerRatings") == 0;
    if (retired || hidden) {
      button->setEnabled(false);
      button->setStyleSheet(disabledStyle);
    } else if (!button->isEnabled()) {
      button->setEnabled(true);
      button->setStyleSheet(normalStyle);
    }
  }
}

// Gives one button its look for the page without changing whether it is enabled.
void ButtonLabel::StyleByPage(QPushButton* button, int code, bool keepsDisabledLook, int page) const {
  if (!button) return;
  // The check for kNoPage keeps buttons without a page inactive even if that value is itself
  // passed as the page.
  button->setStyleSheet(code != kNoPage && code == page ? activeStyle : normalStyle);
  // Comes last so that disabled wins over active: for a retired player on page 1, Ratings first
  // gets the active style and then the disabled one.
  if (keepsDisabledLook && !button->isEnabled()) button->setStyleSheet(disabledStyle);
}

// Restyles the existing buttons for a page and does not rebuild them, so createDialog must have
// run for the right group. The styles are prepared again first because the selected team or player
// may have changed.
void ButtonLabel::updateDialog(int page, bool retiredPlayer) {
  activeIndex = page;
  PrepareStyles(true, retiredPlayer);
  const SubButtonGroup* bar = FindGroup(group);
  // These two groups keep the look from their creation, where their own button was already marked
  // active.
  if (!bar || group == kStaffFreeAgentsGroup || group == kActiveScoutingGroup) return;
  if (group == kStandingsGroup) {
    UpdateStandings(page);
    return;
  }
  for (int i = 0; i < bar->count; ++i) {
    const SubButton& entry = bar->buttons[i];
    StyleByPage(FindButton(QLatin1String(entry.name)), entry.page, entry.keepsDisabledLook, page);
  }

  if (group == kRosterGroup) {
    // A team with a farm team keeps its reserves there.
    const CTeam* team = GetTeamByIndex(g_SelectedTeam);
    // The roster table does not keep disabled looks, so the loop has just styled this button by
    // page; with a farm team that look is replaced here, even when the reserve page is the current
    // one.
    if (QPushButton* reserve = FindButton(QStringLiteral("_reserveList"))) {
      const bool hasFarm = team && team->GetFarmTeamIndex(1) >= 0;
      reserve->setEnabled(!hasFarm);
      if (hasFarm) reserve->setStyleSheet(disabledStyle);
    }
  } else if (group == kSalaryGroup) {
    const CLeague* league = GetLeagueByIndex(g_CurrentLeague);
    const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
    // A missing league or rules record counts as having no salary cap. Salary is then drawn as the
    // active button for both pages, overriding what the loop set for page 1.
    if (!rules || rules->salaryCap <= 0) {
      if (QPushButton* capHit = FindButton(QStringLiteral("_salaryObligationsCapHit")))
        capHit->setStyleSheet(disabledStyle);
      if (QPushButton* salary = FindButton(QStringLiteral("_salaryObligations"))) salary->setStyleSheet(activeStyle);
    }
  } else if (group == kTacticsGroup) {
    // In a multi-manager game the templates page is left to the commissioner; in a game with one
    // manager it is open to everyone.
    if (QPushButton* templates = FindButton(QStringLiteral("_tacticTemplates")))
      templates->setEnabled(!IsMultiManagerGame() || IsCommissioner());
  }
}

// Works out which standings views the current league offers. Without a league, every button
// handled here is disabled.
void ButtonLabel::UpdateStandings(int page) {
  const CLeague* league = GetLeagueByIndex(g_CurrentLeague);

  // Division and conference views need two of them; an enabled button keeps its look.
  const auto split = [&](const char* name, bool offered, int code) {
    QPushButton* button = FindButton(QLatin1String(name));
    if (!button) return;
    if (offered) {
      // Styling just on the change from disabled to enabled is what preserves the look of a button
      // that was already usable.
      if (!button->isEnabled()) {
        button->setStyleSheet(code == page ? activeStyle : normalStyle);
        button->setEnabled(true);
      }
    } else {
      button->setStyleSheet(disabledStyle);
      button->setEnabled(false);
    }
  };
  // A league with one division and two conferences, for example, gets Division disabled and
  // Conference enabled.
  split("_div", league && league->CountDivisions() >= 2, 0);
  split("_conf", league && league->CountConferences() >= 2, 1);

  struct TournamentButton {
    // Pairs a button with the tournament it stands for; the pointer is borrowed, looked up anew at
    // each update and null if the league has no such tournament.
    const char* name;
    CTournament* tournament;
    int code;
  };
  // The codes must equal those in kStandings; the order of the rows does not matter, since each
  // button is found by name.
  const TournamentButton buttons[] = {
      {"_prePlayoffs", league ? league->GetPlayoffTournament(true) : nullptr, 4},
      {"_playoffs", league ? league->GetPlayoffTournament(false) : nullptr, 3},
      {"_relegation", league ? league->GetRelegationTournament() : nullptr, 5},
      {"_relegationUp", league ? league->GetRelegationUpTournament() : nullptr, 7},
      {"_preRelegation", league ? league->GetPreRelegationTournament() : nullptr, 8},
      {"_tournament", league ? league->GetInterleagueTournament() : nullptr, 6},
  };
  for (const TournamentButton& entry : buttons) {
    QPushButton* button = FindButton(QLatin1String(entry.name));
    if (!button) continue;
    // Also filters out null, so the code below may dereference the tournament. A disabled button
    // keeps whatever text it had before.
    if (!IsTournamentAvailable(entry.tournament)) {
      button->setEnabled(false);
      button->setStyleSheet(disabledStyle);
      continue;
    }
    button->setEnabled(true);
    StyleByPage(button, entry.code, false, page);
    const CTournament& t = *entry.tournament;
    if (qstrcmp(entry.name, "_relegation") == 0) {
      // This button names the tournament's second league, so an abbreviation of ABC gives "Rel.
      // (ABC)", while the next branch names the first league. If the league cannot be found, the
      // plain translated label is used.
      const QString other = LeagueAbbreviation(t.secondLeagueId);
      button->setText(GetLeagueByIndex(t.secondLeagueId) ? QStringLiteral("Rel. (%1)").arg(other) : tr("Relegation"));
    } else if (qstrcmp(entry.name, "_relegationUp") == 0) {
      button->setText(GetLeagueByIndex(t.leagueId) ? QStringLiteral("Rel. (%1)").arg(LeagueAbbreviation(t.leagueId))
                                                   : tr("Promotion"));
    } else if (qstrcmp(entry.name, "_preRelegation") == 0) {
      // The first tournament that names this one's league as its second league gives the label.
      QString text = tr("Pre-Rel.");
      // qAsConst keeps the loop from detaching, and so copying, a shared Qt container.
      for (const CTournament* other : qAsConst(g_TournamentList)) {
        if (!other || other->secondLeagueId != t.leagueId) continue;
        if (GetLeagueByIndex(other->leagueId))
          text = QStringLiteral("Pre-Rel. (%1)").arg(LeagueAbbreviation(other->leagueId));
        // Stops at the first match even if its league cannot be found; the label then stays at the
        // plain text set above.
        break;
      }
      button->setText(text);
    } else if (qstrcmp(entry.name, "_tournament") == 0) {
      // The league's own tournament name replaces the general label, which remains as the fallback
      // for an empty name.
      button->setText(t.GetName().isEmpty() ? tr("Tournament") : ShortcutSafeText(t.GetName()));
    }
  }
}

// A subclass of QWidget does not draw a style sheet background by itself, so the painting is
// handed to the shared helper.
void ButtonLabel::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
