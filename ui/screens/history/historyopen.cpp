// BaseScreen's open slots of the team and league history screens.
#include "ui/screens/history/hofscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"
#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"
#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/teamhistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"

namespace {
// Reads the season back from the screen that OpenSeasonScreen has dealt with. The static_cast
// makes no run-time check, so S must be the class that the Build argument of the same call
// creates.
template <class S>
int SeasonOf(ScreenBase* screen) {
  return static_cast<S*>(screen)->season;
}
}  // namespace

// The number handed to OpenHistoryScreen differs by team page: 0 here, 1 for the player index, 2
// for the staff index, and 3 shared by the three leaderboard pages.
void BaseScreen::openTeamHistoryCareerScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kTeamHistoryCareer, fromHistory, 0, true);
  InfoTeam();
}

// The catalogue's opener passes -1, so the argument need not name a season. Info therefore gets
// the season that OpenSeasonScreen returns, which also fixes the order: open first, then Info.
void BaseScreen::openTeamHistorySeasonScreen(bool fromHistory, int season) {
  const int shown = OpenSeasonScreen(ScreenId::kTeamHistorySeason, fromHistory, season, 0, false,
                                     Build<TeamHistorySeasonScreen>(season), SeasonOf<TeamHistorySeasonScreen>);
  // The positions match those of the updateUpperAreaInfo signal: the team is third, the season
  // last, and -1 fills the ids not used.
  Info(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, shown);
}

void BaseScreen::openTeamHistoryLeaderboardsScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kTeamHistoryLeaderboards, fromHistory, 3, true);
  InfoTeam();
}

// The stat reaches a new screen only through the Build argument. The plain leaderboards page has
// no such value and passes no builder.
void BaseScreen::openTeamHistoryLeaderboardsCareerScreen(bool fromHistory, int stat) {
  OpenHistoryScreen(ScreenId::kTeamHistoryLeaderboardsCareer, fromHistory, 3, true,
                    Build<TeamHistoryLeaderboardsCareerScreen>(stat));
  InfoTeam();
}

void BaseScreen::openTeamHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat) {
  OpenHistoryScreen(ScreenId::kTeamHistoryLeaderboardsSeason, fromHistory, 3, true,
                    Build<TeamHistoryLeaderboardsSeasonScreen>(stat));
  InfoTeam();
}

void BaseScreen::openTeamHistoryPlayerindexScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kTeamHistoryPlayerindex, fromHistory, 1, false);
  InfoTeam();
}

void BaseScreen::openTeamHistoryStaffindexScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kTeamHistoryStaffindex, fromHistory, 2, false);
  InfoTeam();
}

// The requested season goes in twice, to OpenSeasonScreen and into the builder, so a change to one
// has to be made to the other.
void BaseScreen::openTeamHistorySeasonDraftScreen(bool fromHistory, int season) {
  const int shown =
      OpenSeasonScreen(ScreenId::kTeamHistorySeasonDraft, fromHistory, season, 1, false,
                       Build<TeamHistorySeasonDraftScreen>(season), SeasonOf<TeamHistorySeasonDraftScreen>);
  Info(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, shown);
}

void BaseScreen::openLeagueHistoryCareerScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryCareer, fromHistory, 0, false);
  InfoLeague();
}

// The league's awards page takes number 3, so the three league leaderboard pages share 4 where the
// team ones share 3.
void BaseScreen::openLeagueHistoryLeaderboardsScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryLeaderboards, fromHistory, 4, true);
  InfoLeague();
}

void BaseScreen::openLeagueHistoryLeaderboardsCareerScreen(bool fromHistory, int stat) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryLeaderboardsCareer, fromHistory, 4, true,
                    Build<LeagueHistoryLeaderboardsCareerScreen>(stat));
  InfoLeague();
}

void BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryLeaderboardsSeason, fromHistory, 4, true,
                    Build<LeagueHistoryLeaderboardsSeasonScreen>(stat));
  InfoLeague();
}

void BaseScreen::openLeagueHistoryPlayerindexScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryPlayerindex, fromHistory, 1, false);
  InfoLeague();
}

void BaseScreen::openLeagueHistoryStaffindexScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryStaffindex, fromHistory, 2, false);
  InfoLeague();
}

void BaseScreen::openLeagueHistoryAwardsScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kLeagueHistoryAwards, fromHistory, 3, false);
  InfoLeague();
}

void BaseScreen::openLeagueHistorySeasonScreen(bool fromHistory, int season) {
  const int shown = OpenSeasonScreen(ScreenId::kLeagueHistorySeason, fromHistory, season, 0, true,
                                     Build<LeagueHistorySeasonScreen>(season), SeasonOf<LeagueHistorySeasonScreen>);
  // League pages fill the second position from g_CurrentLeague and leave the team at -1, the
  // reverse of the team pages.
  Info(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, shown);
}

// The draft goes into the builder alone; only the season is read back afterwards and shown by
// Info.
void BaseScreen::openLeagueHistorySeasonDraftScreen(bool fromHistory, int season, int draft) {
  const int shown =
      OpenSeasonScreen(ScreenId::kLeagueHistorySeasonDraft, fromHistory, season, 2, false,
                       Build<LeagueHistorySeasonDraftScreen>(season, draft), SeasonOf<LeagueHistorySeasonDraftScreen>);
  Info(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, shown);
}

// Serves callers that name no draft by passing -1. As the name is overloaded, a connect by member
// pointer has to pick one version with qOverload.
void BaseScreen::openLeagueHistorySeasonDraftScreen(bool fromHistory, int season) {
  openLeagueHistorySeasonDraftScreen(fromHistory, season, -1);
}

void BaseScreen::openLeagueHistorySeasonStandingsScreen(bool fromHistory, int season) {
  const int shown =
      OpenSeasonScreen(ScreenId::kLeagueHistorySeasonStandings, fromHistory, season, 1, false,
                       Build<LeagueHistorySeasonStandingsScreen>(season), SeasonOf<LeagueHistorySeasonStandingsScreen>);
  Info(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, shown);
}

// The view goes through OpenOnView rather than a builder, and the information line is the team's,
// not the league's.
void BaseScreen::openHofScreen(bool fromHistory, int view) {
  OpenOnView<HofScreen>(fromHistory, view);
  InfoTeam();
}

void BaseScreen::openGmLeaderboardsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kGmLeaderboards, fromHistory, SameId::kReload);
  InfoLeague();
}
