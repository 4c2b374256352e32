// The sub-button bar's button slots: each asks for its page through the bar's signal; the
// standings, staff, staff-market, scouting and tactics buttons first move the active look.
#include <QPushButton>
#include <initializer_list>

#include "ui/upperarea/buttonlabel.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

enum class Look { Active, Normal, Disabled };

void SetLook(const ButtonLabel& bar, const char* name, Look look) {
  QPushButton* button = bar.FindButton(QLatin1String(name));
  if (!button) return;
  switch (look) {
    case Look::Active:
      button->setStyleSheet(bar.ActiveStyle());
      break;
    case Look::Normal:
      button->setStyleSheet(bar.NormalStyle());
      break;
    case Look::Disabled:
      button->setStyleSheet(bar.DisabledStyle());
      break;
  }
}

// The one button of `names` that shows `active`; the others drawn normal.
void MarkActive(const ButtonLabel& bar, std::initializer_list<const char*> names, const char* active) {
  for (const char* name : names) SetLook(bar, name, qstrcmp(name, active) == 0 ? Look::Active : Look::Normal);
}

const CLeague* SelectedLeague() { return GetLeagueByIndex(g_CurrentLeague); }

bool HasSalaryCap() {
  const CLeague* league = SelectedLeague();
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  return rules && rules->salaryCap > 0;
}

// Standings views.
constexpr int kDivisionView = 0;
constexpr int kConferenceView = 1;
constexpr int kLeagueView = 2;

// The tournament buttons in the order they are restyled, with their views.
struct TournamentButton {
  const char* name;
  int view;
};
constexpr TournamentButton kTournamentButtons[] = {
    {"_prePlayoffs", 4}, {"_playoffs", 3},     {"_preRelegation", 8},
    {"_relegation", 5},  {"_relegationUp", 7}, {"_tournament", 6},
};

// Before a standings view is asked for: "League" active only for its own view, the split buttons
// the view does not name offered where the league has two of them, and the tournament buttons
// active for their view; a disabled one keeps the disabled look and its enabled state.
void RestyleStandings(const ButtonLabel& bar, int view) {
  const CLeague* league = SelectedLeague();
  SetLook(bar, "_league", view == kLeagueView ? Look::Active : Look::Normal);
  const auto split = [&bar](const char* name, bool offered) {
    QPushButton* button = bar.FindButton(QLatin1String(name));
    if (!button) return;
    button->setStyleSheet(offered ? bar.NormalStyle() : bar.DisabledStyle());
    button->setEnabled(offered);
  };
  if (view != kDivisionView) split("_div", league && league->CountDivisions() >= 2);
  if (view != kConferenceView) split("_conf", league && league->CountConferences() >= 2);
  for (const TournamentButton& entry : kTournamentButtons) {
    QPushButton* button = bar.FindButton(QLatin1String(entry.name));
    if (!button) continue;
    if (!button->isEnabled())
      button->setStyleSheet(bar.DisabledStyle());
    else
      button->setStyleSheet(entry.view == view ? bar.ActiveStyle() : bar.NormalStyle());
  }
}

// A click passes neither flag, so the bar's retired flag says which list the player is in; a
// caller that passes either flag names it itself.
bool RetiredFor(bool fromHistory, bool retiredArgument, bool barRetired) {
  return fromHistory || retiredArgument ? retiredArgument : barRetired;
}

}  // namespace

// Team roster lists.
void ButtonLabel::openActiveRosterSlot() { emit openRosterScreen(false, -1); }
void ButtonLabel::openContractMaxSlot() { emit openRosterScreen(false, -2); }
void ButtonLabel::openProtectedListSlot() { emit openRosterScreen(false, -11); }
void ButtonLabel::openInjuryListSlot() { emit openRosterScreen(false, -3); }
void ButtonLabel::openWaiverSlot() { emit openRosterScreen(false, -4); }
void ButtonLabel::openTradeBlockSlot() { emit openRosterScreen(false, -8); }
void ButtonLabel::openShortListSlot() { emit openRosterScreen(false, -15); }

// A team with a farm team keeps its reserves there: no reserve list to show.
void ButtonLabel::openReserveListSlot() {
  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  if (!team || team->GetFarmTeamIndex(1) >= 0) return;
  emit openRosterScreen(false, -9);
}

// Standings views. A league without two divisions falls through to the conference view, one
// without two conferences to the whole league.
void ButtonLabel::openStandingsDivisionSlot() {
  const CLeague* league = SelectedLeague();
  if (league && league->CountDivisions() < 2) {
    openStandingsConfernceSlot();
    return;
  }
  SetLook(*this, "_div", Look::Active);
  RestyleStandings(*this, kDivisionView);
  emit openStandingsScreen(false, kDivisionView);
}

void ButtonLabel::openStandingsConfernceSlot() {
  const CLeague* league = SelectedLeague();
  if (league && league->CountConferences() < 2) {
    openStandingsLeagueSlot();
    return;
  }
  SetLook(*this, "_conf", Look::Active);
  RestyleStandings(*this, kConferenceView);
  emit openStandingsScreen(false, kConferenceView);
}

void ButtonLabel::openStandingsLeagueSlot() {
  RestyleStandings(*this, kLeagueView);
  emit openStandingsScreen(false, kLeagueView);
}

void ButtonLabel::openStandingsPlayoffsSlot() {
  RestyleStandings(*this, 3);
  emit openStandingsScreen(false, 3);
}
void ButtonLabel::openStandingsPrePlayoffsSlot() {
  RestyleStandings(*this, 4);
  emit openStandingsScreen(false, 4);
}
void ButtonLabel::openStandingsRelegationSlot() {
  RestyleStandings(*this, 5);
  emit openStandingsScreen(false, 5);
}
void ButtonLabel::openStandingsTournamentSlot() {
  RestyleStandings(*this, 6);
  emit openStandingsScreen(false, 6);
}
void ButtonLabel::openStandingsRelegationUpSlot() {
  RestyleStandings(*this, 7);
  emit openStandingsScreen(false, 7);
}
void ButtonLabel::openStandingsPreRelegationUpSlot() {
  RestyleStandings(*this, 8);
  emit openStandingsScreen(false, 8);
}

// League statistics.
void ButtonLabel::openSkaterLeaderSlot() { emit openLeagueStatsScreen(false, 0); }
void ButtonLabel::openTeamStatsSlot() { emit openLeagueStatsScreen(false, 1); }
void ButtonLabel::openPlayerStatsSlot() { emit openLeagueStatsScreen(false, 2); }
void ButtonLabel::openGoalieLeaderSlot() { emit openLeagueStatsScreen(false, 3); }
void ButtonLabel::openTeamAttendanceSlot() { emit openLeagueStatsScreen(false, 4); }

// Free agency.
void ButtonLabel::openTransferCenterSlot() { emit openTransferCenterScreen(false, false); }
void ButtonLabel::openTransferSummarySlot() { emit openTransferSummaryScreen(false); }

// Salary: a league without a salary cap has no cap hits to show.
void ButtonLabel::openSalaryObligationsSlot() { emit openSalaryObligationsScreen(false, true); }
void ButtonLabel::openSalaryObligationsCapHitSlot() { emit openSalaryObligationsScreen(false, !HasSalaryCap()); }

// Search.
void ButtonLabel::openSearchPlayerSlot() { emit openSearchScreen(false, 0); }
void ButtonLabel::openSearchStaffSlot() { emit openSearchScreen(false, 1); }

// League roster lists.
void ButtonLabel::openLeagueRosterFasSlot() { emit openLeagueRosterScreen(false, -5); }
void ButtonLabel::openLeagueRosterPossibleFasSlot() { emit openLeagueRosterScreen(false, -13); }
void ButtonLabel::openLeagueRosterTradingBlockSlot() { emit openLeagueRosterScreen(false, -8); }
void ButtonLabel::openLeagueRosterWaiverSlot() { emit openLeagueRosterScreen(false, -4); }
void ButtonLabel::openLeagueRosterRfaSlot() { emit openLeagueRosterScreen(false, -12); }
void ButtonLabel::openLeagueRosterInjuryListSlot() { emit openLeagueRosterScreen(false, -3); }

// Milestones, league editor, hall of fame, game settings.
void ButtonLabel::openMilestoneWatchSkaterSlot() { emit openMilestoneWatchScreen(false, 0); }
void ButtonLabel::openMilestoneWatchGoalieSlot() { emit openMilestoneWatchScreen(false, 1); }
void ButtonLabel::openLeagueEditInfoSlot() { emit openLeagueEditScreen(false, 0); }
void ButtonLabel::openLeagueEditRulesSlot() { emit openLeagueEditScreen(false, 1); }
void ButtonLabel::openHofSkaterSlot() { emit openHofScreen(false, 0); }
void ButtonLabel::openHofGoalieSlot() { emit openHofScreen(false, 1); }
void ButtonLabel::openGameSettingsSlot() { emit openGameSettingsScreen(false, 0); }
void ButtonLabel::openGameSettingsFacegenSlot() { emit openGameSettingsScreen(false, 1); }

// Player pages.
void ButtonLabel::openPlayerInfoSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 0);
}
void ButtonLabel::openPlayerRatingsSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 1);
}
void ButtonLabel::openPlayerScoutingSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 2);
}
void ButtonLabel::openPlayerContractSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 3);
}
void ButtonLabel::openPlayerSeasonStatsSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 4);
}
void ButtonLabel::openPlayerCareerStatsSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 5);
}
void ButtonLabel::openPlayerHistorySlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 6);
}
void ButtonLabel::openPlayerGameByGameSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerInfoScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 7);
}
void ButtonLabel::openPlayerEditBioSlot(bool fromHistory, bool retiredPlayer) {
  emit openPlayerEditScreen(fromHistory, RetiredFor(fromHistory, retiredPlayer, retired), 0);
}

// Staff pages.
void ButtonLabel::openStaffInfoSlot(bool fromHistory) {
  MarkActive(*this, {"_staffProfile", "_staffEdit"}, "_staffProfile");
  emit openStaffInfoScreen(fromHistory);
}
void ButtonLabel::openStaffEditSlot(bool fromHistory) {
  MarkActive(*this, {"_staffProfile", "_staffEdit"}, "_staffEdit");
  emit openPersonalEditScreen(fromHistory);
}

// League history and league season pages; the season pages show the bar's season.
void ButtonLabel::openLeagueHistoryCareerSlot(bool) { emit openLeagueHistoryCareerScreen(false); }
void ButtonLabel::openLeagueHistoryPlayerindexSlot(bool) { emit openLeagueHistoryPlayerindexScreen(false); }
void ButtonLabel::openLeagueHistoryStaffindexSlot(bool) { emit openLeagueHistoryStaffindexScreen(false); }
void ButtonLabel::openLeagueHistoryAwardsSlot(bool) { emit openLeagueHistoryAwardsScreen(false); }
void ButtonLabel::openLeagueHistoryLeaderboardsSlot(bool) { emit openLeagueHistoryLeaderboardsScreen(false); }
void ButtonLabel::openLeagueHistorySeasonSlot(bool) { emit openLeagueHistorySeasonScreen(false, season); }
void ButtonLabel::openLeagueHistorySeasonStandingsSlot(bool) {
  emit openLeagueHistorySeasonStandingsScreen(false, season);
}
void ButtonLabel::openLeagueHistorySeasonDraftSlot(bool) { emit openLeagueHistorySeasonDraftScreen(false, season, -1); }

// Team season and team history pages.
void ButtonLabel::openTeamHistorySeasonSlot(bool) { emit openTeamHistorySeasonScreen(false, season); }
void ButtonLabel::openTeamHistorySeasonDraftSlot(bool) { emit openTeamHistorySeasonDraftScreen(false, season); }
void ButtonLabel::openTeamHistoryCareerSlot(bool) { emit openTeamHistoryCareerScreen(false); }
void ButtonLabel::openTeamHistoryPlayerindexSlot(bool) { emit openTeamHistoryPlayerindexScreen(false); }
void ButtonLabel::openTeamHistoryStaffindexSlot(bool) { emit openTeamHistoryStaffindexScreen(false); }
void ButtonLabel::openTeamHistoryLeaderboardsSlot(bool) { emit openTeamHistoryLeaderboardsScreen(false); }

// Staff market, scouting and tactics: the clicked button becomes the active one at once.
void ButtonLabel::openTeamStaffScreenSlot() {
  MarkActive(*this, {"_teamStaff", "_staffFreeAgents"}, "_teamStaff");
  emit openTeamStaffScreen(false);
}
void ButtonLabel::openStaffFreeAgentsScreenSlot() {
  MarkActive(*this, {"_teamStaff", "_staffFreeAgents"}, "_staffFreeAgents");
  emit openStaffFreeAgentsScreen(false);
}
void ButtonLabel::openTeamScoutingScreenSlot() {
  MarkActive(*this, {"_teamScouting", "_activeScouting"}, "_teamScouting");
  emit openScoutingScreen(false);
}
void ButtonLabel::openActiveScoutingScreenSlot() {
  MarkActive(*this, {"_teamScouting", "_activeScouting"}, "_activeScouting");
  emit openActiveScoutingScreen(false);
}
void ButtonLabel::openTacticsScreenSlot() {
  MarkActive(*this, {"_tactics", "_tacticDepthCharts", "_tacticTemplates"}, "_tactics");
  emit openTacticScreen(false);
}
void ButtonLabel::openTacticDepthChartsScreenSlot() {
  MarkActive(*this, {"_tactics", "_tacticDepthCharts", "_tacticTemplates"}, "_tacticDepthCharts");
  emit openTacticDepthChartsScreen(false);
}
void ButtonLabel::openTacticTemplatesScreenSlot() {
  MarkActive(*this, {"_tactics", "_tacticDepthCharts", "_tacticTemplates"}, "_tacticTemplates");
  emit openTacticTemplatesScreen(false);
}
