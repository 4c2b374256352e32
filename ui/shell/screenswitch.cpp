// The open slots of the full screens: one slot per screen class, all through one switch that
// replaces the current screen or hands the request to it when it is already current.
#include <QLabel>
#include <QPushButton>

#include "sim/sim.h"
#include "ui/screens/game/gamescreen.h"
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
#include "ui/screens/league/leagueeditscreen.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/screens/league/milestonewatchscreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/screens/playeredit/searchscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/roster/salaryobligationsscreen.h"
#include "ui/screens/simulation/creditsscreen.h"
#include "ui/screens/simulation/settingsscreen.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/screens/start/startscreen.h"
#include "ui/screens/team/standingsscreen.h"
#include "ui/screens/team/teaminfoscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The current screen as screen class S, or null when another screen is current.
template <class S>
S* CurrentAs(const QPointer<ScreenBase>& current) {
  return current && current->screenId == S::kScreenId ? static_cast<S*>(current.data()) : nullptr;
}

// The history entry at the history position; an empty entry when the position holds none.
CHistoryEntry HistoryEntryAtPosition() {
  if (g_HistoryPos < 0 || g_HistoryPos >= kHistorySlotCount) return CHistoryEntry();
  return g_ScreenHistory[g_HistoryPos];
}

// Builders of the screens whose fresh constructor takes more than the parent.
template <class S, class... Args>
std::function<ScreenBase*(QWidget*)> Build(Args... args) {
  return [=](QWidget* parent) { return new S(parent, args...); };
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The switch and its top-bar calls

void BaseScreen::CloseCurrentScreen() {
  if (currentScreen) currentScreen->close();
  currentScreen = nullptr;
  if (startScreen) startScreen->close();
  startScreen = nullptr;
}

void BaseScreen::ShowAsCurrent(ScreenBase* screen) {
  currentScreen = screen;
  screen->show();
  RaiseDialogs();
}

BaseScreen::Switch BaseScreen::OpenScreen(ScreenId id, bool fromHistory, SameId same,
                                          const std::function<ScreenBase*(QWidget*)>& fresh) {
  if (RefusedWhileTurnPending("open screen")) return Switch::kNoScreen;
  if (!HasCurrentScreen()) {
    if (same == SameId::kEmitActive) emit updateActiveScreen(-1);
    return Switch::kNoScreen;
  }
  if (CurrentScreenId() == id) {
    if (same == SameId::kReload) currentScreen->updateScreen();
    if (same == SameId::kEmitActive) emit updateActiveScreen(-1);
    return Switch::kSameScreen;
  }
  return BuildFromCatalogue(id, fromHistory, fresh) ? Switch::kNewScreen : Switch::kNoScreen;
}

ScreenBase* BaseScreen::BuildFromCatalogue(ScreenId id, bool fromHistory,
                                           const std::function<ScreenBase*(QWidget*)>& fresh) {
  const ScreenCatalogueRow* row = FindScreenRow(id);
  if (!row) return nullptr;
  // The closed screen pushes its history entry when it is deleted, after this slot.
  CloseCurrentScreen();
  UpdateContentArea();
  ScreenBase* screen = nullptr;
  if (fromHistory && row->fromHistory)
    screen = row->fromHistory(HistoryEntryAtPosition(), this);
  else
    screen = fresh ? fresh(this) : row->fresh(this);
  if (row->wire) row->wire(*this, screen);
  ShowAsCurrent(screen);
  return screen;
}

void BaseScreen::Info(int nation, int league, int team, int player, int staff, int mode, bool retired, bool newsNetwork,
                      int season) {
  if (upperArea)
    upperArea->UpdateUpperAreaInfo(nation, league, team, player, staff, mode, retired, newsNetwork, season);
}

void BaseScreen::InfoLeague() { Info(-1, g_CurrentLeague, -1, -1, -1); }

void BaseScreen::InfoTeam() { Info(-1, -1, g_SelectedTeam, -1, -1); }

void BaseScreen::InfoManager() { Info(-1, -1, -1, -1, g_CurrentManager == kNoManager ? -1 : int(g_CurrentManager)); }

void BaseScreen::Sub(int index, bool retired) {
  if (upperArea && upperArea->subButtonBar) upperArea->subButtonBar->updateDialog(index, retired);
}

void BaseScreen::Menu(ScreenId screenId) {
  if (upperArea) upperArea->updateActionMenu(screenId, -1);
}

void BaseScreen::SetSubSeason(int season) {
  if (upperArea && upperArea->subButtonBar) upperArea->subButtonBar->season = season;
}

void BaseScreen::TemplateMenuRule() {
  if (!upperArea) return;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  bool enabled = false;
  if (manager && team) {
    const int own = manager->GetTeamIndex();
    const bool commissioner = manager->commissioner && g_WorldState && g_WorldState->GameStarted;
    enabled = own == g_SelectedTeam || commissioner || (own >= 0 && team->IsParentTeam(own));
  }
  if (enabled)
    upperArea->enableTacticTemplateMenuSlot();
  else
    upperArea->disableTacticTemplateMenuSlot();
}

void BaseScreen::ShowPlayerBrowse() {
  if (!upperArea) return;
  const bool browsable = g_PlayerBrowseList.size() >= 2;
  for (QPushButton* arrow : {upperArea->browseBack, upperArea->browseNext}) {
    if (!arrow) continue;
    arrow->show();
    arrow->setEnabled(browsable);
  }
  if (upperArea->titleLabel) upperArea->titleLabel->setGeometry(50, 210, 1000, 20);
}

// ---------------------------------------------------------------------------------------------
// League screens

void BaseScreen::openLeagueHomeScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLeagueHome, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openLeagueInfoScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLeagueInfo, fromHistory, SameId::kReload);
  InfoLeague();
}

void BaseScreen::openLeagueEventsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLeagueEvents, fromHistory, SameId::kReload);
  InfoLeague();
}

void BaseScreen::openLeagueStatsScreen(bool fromHistory, int view) {
  const Switch done = OpenScreen(LeagueStatsScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<LeagueStatsScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->view = quint16(view);
    Sub(view);
    screen->updateScreen();
  } else if (done == Switch::kNewScreen && screen) {
    Sub(screen->view);
  }
  InfoLeague();
}

void BaseScreen::openLeagueStatsScreen(bool fromHistory) { openLeagueStatsScreen(fromHistory, 0); }

void BaseScreen::openLeagueRosterScreen(bool fromHistory, int mode) {
  const Switch done =
      OpenScreen(LeagueRosterScreen::kScreenId, fromHistory, SameId::kNothing, Build<LeagueRosterScreen>(mode));
  auto* screen = CurrentAs<LeagueRosterScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->listMode = mode;
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->listMode);
  InfoLeague();
}

void BaseScreen::openLeagueSettingsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLeagueSettings, fromHistory, SameId::kReload);
  InfoLeague();
}

void BaseScreen::openLeagueDudScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLeagueDud, fromHistory, SameId::kEmitActive);
  Info(-1, -1, -1, -1, -1, -1, false, true);
}

void BaseScreen::openScheduleScreen(bool fromHistory) {
  OpenScreen(ScreenId::kSchedule, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openMilestoneWatchScreen(bool fromHistory, int view) {
  const Switch done = OpenScreen(MilestoneWatchScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<MilestoneWatchScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) screen->view = quint16(view);
  if (done != Switch::kNoScreen && screen) {
    screen->updateScreen();
    Sub(screen->view);
  }
  InfoLeague();
}

void BaseScreen::openMilestoneWatchScreen(bool fromHistory) { openMilestoneWatchScreen(fromHistory, 0); }

void BaseScreen::openMilestoneWatchScreen() { openMilestoneWatchScreen(false, 0); }

void BaseScreen::openLeagueEditScreen(bool fromHistory, int page) {
  const Switch done = OpenScreen(LeagueEditScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<LeagueEditScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->page = quint16(page);
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->page);
  InfoLeague();
}

void BaseScreen::openLeagueEditScreen(bool fromHistory) { openLeagueEditScreen(fromHistory, 0); }

void BaseScreen::openLeagueEditScreen() { openLeagueEditScreen(false, 0); }

void BaseScreen::openNextSeasonScreen(bool fromHistory) {
  OpenScreen(ScreenId::kNextSeason, fromHistory, SameId::kEmitActive);
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  Info(-1, -1, manager ? manager->GetTeamIndex() : -1, -1, -1);
}

// ---------------------------------------------------------------------------------------------
// History screens

// A history screen marks its sub-button on the same screen and after a switch; some reload once
// more after a switch. A season screen restored from the history with season -1 shows the season
// it restored in the sub-button bar and the top bar.
BaseScreen::Switch BaseScreen::OpenHistoryScreen(ScreenId id, bool fromHistory, int sub, bool reloadAfterSwitch,
                                                 const std::function<ScreenBase*(QWidget*)>& fresh) {
  const Switch done = OpenScreen(id, fromHistory, SameId::kReload, fresh);
  if (done != Switch::kNoScreen) Sub(sub);
  if (done == Switch::kNewScreen && reloadAfterSwitch) currentScreen->updateScreen();
  return done;
}

int BaseScreen::OpenSeasonScreen(ScreenId id, bool fromHistory, int season, int sub, bool reloadAfterSwitch,
                                 const std::function<ScreenBase*(QWidget*)>& fresh,
                                 int (*restoredSeason)(ScreenBase*)) {
  if (OpenHistoryScreen(id, fromHistory, sub, reloadAfterSwitch, fresh) != Switch::kNewScreen) return season;
  if (!fromHistory || season != -1) return season;
  const int restored = restoredSeason(currentScreen);
  SetSubSeason(restored);
  return restored;
}

namespace {
template <class S>
int SeasonOf(ScreenBase* screen) {
  return static_cast<S*>(screen)->season;
}
}  // namespace

void BaseScreen::openTeamHistoryCareerScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kTeamHistoryCareer, fromHistory, 0, true);
  InfoTeam();
}

void BaseScreen::openTeamHistorySeasonScreen(bool fromHistory, int season) {
  const int shown = OpenSeasonScreen(ScreenId::kTeamHistorySeason, fromHistory, season, 0, false,
                                     Build<TeamHistorySeasonScreen>(season), SeasonOf<TeamHistorySeasonScreen>);
  Info(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, shown);
}

void BaseScreen::openTeamHistoryLeaderboardsScreen(bool fromHistory) {
  OpenHistoryScreen(ScreenId::kTeamHistoryLeaderboards, fromHistory, 3, true);
  InfoTeam();
}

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
  Info(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, shown);
}

void BaseScreen::openLeagueHistorySeasonDraftScreen(bool fromHistory, int season, int draft) {
  const int shown =
      OpenSeasonScreen(ScreenId::kLeagueHistorySeasonDraft, fromHistory, season, 2, false,
                       Build<LeagueHistorySeasonDraftScreen>(season, draft), SeasonOf<LeagueHistorySeasonDraftScreen>);
  Info(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, shown);
}

void BaseScreen::openLeagueHistorySeasonDraftScreen(bool fromHistory, int season) {
  openLeagueHistorySeasonDraftScreen(fromHistory, season, -1);
}

void BaseScreen::openLeagueHistorySeasonStandingsScreen(bool fromHistory, int season) {
  const int shown =
      OpenSeasonScreen(ScreenId::kLeagueHistorySeasonStandings, fromHistory, season, 1, false,
                       Build<LeagueHistorySeasonStandingsScreen>(season), SeasonOf<LeagueHistorySeasonStandingsScreen>);
  Info(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, shown);
}

void BaseScreen::openHofScreen(bool fromHistory, int view) {
  const Switch done = OpenScreen(HofScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<HofScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->view = quint16(view);
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->view);
  InfoTeam();
}

void BaseScreen::openGmLeaderboardsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kGmLeaderboards, fromHistory, SameId::kReload);
  InfoLeague();
}

// ---------------------------------------------------------------------------------------------
// Team screens and standings

void BaseScreen::openTeamHomeScreen(bool fromHistory) {
  OpenScreen(ScreenId::kTeamHome, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openTeamScheduleScreen(bool fromHistory) {
  OpenScreen(ScreenId::kTeamSchedule, fromHistory, SameId::kEmitActive);
  InfoTeam();
}

void BaseScreen::openTeamNewsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kTeamNews, fromHistory, SameId::kEmitActive);
  InfoTeam();
}

void BaseScreen::openTeamTransactionsScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kTeamTransactions, fromHistory, SameId::kNothing) != Switch::kNoScreen)
    currentScreen->updateScreen();
  InfoTeam();
}

void BaseScreen::openTeamTransactionsScreen() { openTeamTransactionsScreen(false); }

void BaseScreen::openTeamEditScreen(bool fromHistory) {
  OpenScreen(ScreenId::kTeamEdit, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openStandingsScreen(bool fromHistory, int view) {
  const Switch done = OpenScreen(StandingsScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<StandingsScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->view = quint16(view);
    Sub(view);
    screen->updateScreen();
  } else if (done == Switch::kNewScreen && screen) {
    Sub(screen->view);
  }
  InfoLeague();
}

void BaseScreen::openStandingsScreen(bool fromHistory) { openStandingsScreen(fromHistory, 0); }

void BaseScreen::openWorldScreen(bool fromHistory) {
  OpenScreen(ScreenId::kWorld, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openTeamInfoScreen() {
  UpdateContentArea();
  auto* popup = new TeamInfoScreen(this);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->show();
  popup->raise();
  InfoTeam();
}

// ---------------------------------------------------------------------------------------------
// Roster and lineup screens

void BaseScreen::openRosterScreen(bool fromHistory, int mode) {
  const Switch done = OpenScreen(RosterScreen::kScreenId, fromHistory, SameId::kNothing, Build<RosterScreen>(mode));
  auto* screen = CurrentAs<RosterScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->listMode = mode;
    Sub(mode);
    emit ReloadRosterScreen();
  } else if (done == Switch::kNewScreen && screen) {
    Sub(screen->listMode);
  }
  InfoTeam();
  Menu(ScreenId::kRoster);
}

void BaseScreen::openLineupScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLineup, fromHistory, SameId::kEmitActive);
  InfoTeam();
  Menu(ScreenId::kLineup);
}

void BaseScreen::openPossibleFreeAgentsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kPossibleFreeAgents, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openProtectPlayersScreen(bool fromHistory) {
  OpenScreen(ScreenId::kProtectPlayers, fromHistory, SameId::kReload);
  InfoLeague();
  Menu(ScreenId::kProtectPlayers);
}

void BaseScreen::openProtectPlayersScreen() { openProtectPlayersScreen(false); }

void BaseScreen::openRemovePlayersScreen(bool fromHistory) {
  OpenScreen(ScreenId::kRemovePlayers, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openSalaryObligationsScreen(bool fromHistory, bool salaryView) {
  const Switch done = OpenScreen(SalaryObligationsScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<SalaryObligationsScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->view = salaryView ? 0 : 1;
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->view);
  InfoTeam();
}

// ---------------------------------------------------------------------------------------------
// Tactics and training screens

void BaseScreen::openTacticScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kTactics, fromHistory, SameId::kEmitActive);
  if (done != Switch::kNoScreen) Sub(0);
  InfoTeam();
  Menu(ScreenId::kTactics);
  if (upperArea) upperArea->updateTacticTemplateMenu(ScreenId::kTactics, -1);
  TemplateMenuRule();
}

void BaseScreen::openTacticDepthChartsScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kTacticDepthCharts, fromHistory, SameId::kEmitActive);
  if (done != Switch::kNoScreen) Sub(1);
  Menu(ScreenId::kTacticDepthCharts);
  if (upperArea) upperArea->updateTacticTemplateMenu(ScreenId::kTacticDepthCharts, -1);
  InfoTeam();
}

void BaseScreen::openTacticDepthChartsScreen() { openTacticDepthChartsScreen(false); }

void BaseScreen::openTacticTemplatesScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kTacticTemplates, fromHistory, SameId::kEmitActive);
  if (done != Switch::kNoScreen) Sub(2);
  InfoTeam();
  Menu(ScreenId::kTacticTemplates);
  if (upperArea) upperArea->updateTacticTemplateMenu(ScreenId::kTacticTemplates, -1);
  TemplateMenuRule();
}

void BaseScreen::openTacticTemplatesScreen() { openTacticTemplatesScreen(false); }

void BaseScreen::openTrainingScreen(bool fromHistory) {
  OpenScreen(ScreenId::kTraining, fromHistory, SameId::kEmitActive);
  InfoTeam();
}

// ---------------------------------------------------------------------------------------------
// Transaction screens

void BaseScreen::openTradeOfferScreen(bool fromHistory) {
  // Built anew even when current: the selected offer may have changed.
  const bool rebuilt = CurrentScreenId() == ScreenId::kTradeOffer && !RefusedWhileTurnPending("openTradeOfferScreen") &&
                       BuildFromCatalogue(ScreenId::kTradeOffer, fromHistory, {});
  if (rebuilt || OpenScreen(ScreenId::kTradeOffer, fromHistory, SameId::kNothing) == Switch::kNewScreen) {
    InfoTeam();
    Menu(ScreenId::kTradeOffer);
  }
}

void BaseScreen::openContractOfferScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kContractOffer, fromHistory, SameId::kNothing) == Switch::kNewScreen) {
    Info(-1, -1, -1, g_SelectedPlayer, -1);
    Menu(ScreenId::kContractOffer);
    currentScreen->updateScreen();
  }
}

void BaseScreen::openDraftScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kDraft, fromHistory, SameId::kNothing);
  InfoLeague();
  Menu(ScreenId::kDraft);
  if (done == Switch::kNewScreen)
    currentScreen->updateScreen();
  else
    emit updateActiveScreen(-1);
}

void BaseScreen::openDraftLogScreen(bool fromHistory) {
  OpenScreen(ScreenId::kDraftLog, fromHistory, SameId::kReload);
  InfoLeague();
}

void BaseScreen::openTransferCenterScreen(bool fromHistory, bool refreshTables) {
  const Switch done = OpenScreen(TransferCenterScreen::kScreenId, fromHistory, SameId::kNothing,
                                 Build<TransferCenterScreen>(refreshTables));
  if (done == Switch::kNewScreen) transferCenter = CurrentAs<TransferCenterScreen>(currentScreen);
  if (done != Switch::kNoScreen) Sub(0);
  if (done == Switch::kSameScreen) currentScreen->updateScreen();
  InfoTeam();
}

void BaseScreen::openTransferCenterScreen(bool fromHistory) { openTransferCenterScreen(fromHistory, false); }

void BaseScreen::openTransferSummaryScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kTransferSummary, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(1);
  InfoTeam();
}

void BaseScreen::openUnsignedDrafteesScreen(bool fromHistory) {
  OpenScreen(ScreenId::kUnsignedDraftees, fromHistory, SameId::kReload);
  InfoTeam();
}

// ---------------------------------------------------------------------------------------------
// Staff and scouting screens

void BaseScreen::openTeamStaffScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kTeamStaff, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(0);
  InfoTeam();
}

void BaseScreen::openStaffFreeAgentsScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kStaffFreeAgents, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(1);
  InfoTeam();
}

void BaseScreen::openStaffInfoScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kStaffInfo, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(0);
  Info(-1, -1, -1, -1, g_SelectedStaff);
  Menu(ScreenId::kStaffInfo);
  if (upperArea) upperArea->updatePictureMenu(ScreenId::kStaffInfo, -1);
}

void BaseScreen::openPersonalEditScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kPersonalEdit, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(1);
  Info(-1, -1, -1, -1, g_SelectedStaff);
}

void BaseScreen::openScoutingScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kScouting, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(0);
  InfoTeam();
  Menu(ScreenId::kScouting);
}

void BaseScreen::openActiveScoutingScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kActiveScouting, fromHistory, SameId::kReload) != Switch::kNoScreen) Sub(1);
  InfoTeam();
}

// ---------------------------------------------------------------------------------------------
// Manager screens

void BaseScreen::CloseLiveGameScreen() {
  if (!gameScreen) return;
  gameScreen->releaseKeyboard();
  grabKeyboard();
  gameScreen->close();
  gameScreen = nullptr;
}

void BaseScreen::openHomeScreen(bool fromHistory) {
  // 1-2. A new home screen unless it is already current and no live game is open.
  const bool build = gameScreen || (HasCurrentScreen() && CurrentScreenId() != HomeScreen::kScreenId);
  if (build) {
    CloseLiveGameScreen();
    BuildFromCatalogue(HomeScreen::kScreenId, fromHistory, {});
  } else {
    emit updateActiveScreen(-1);
  }
  // 3. The manager's club and league become the selection.
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  if (manager && manager->GetTeamIndex() >= 0) {
    g_SelectedTeam = manager->GetTeamIndex();
    if (const CTeam* team = GetTeamByIndex(g_SelectedTeam)) {
      if (team->league >= 0) g_CurrentLeague = quint16(team->league);
      if (const CLeague* league = GetLeagueByIndex(team->league)) g_CurrentNation = league->nationIndex;
    }
  }
  // 4-5. The top bar, and the manager selection when nobody has the turn.
  if (upperArea) {
    upperArea->UpdateUpperArea();
    InfoManager();
    emit upperArea->ReloadTeamLeaueMenu();
  }
  // A required choice with nobody to choose would hold the window forever.
  const bool nobodyOnTurn = g_CurrentManager == kNoManager || IsTurnPending();
  if (nobodyOnTurn && !g_HumanManagerList.isEmpty()) openSelectGmDialog(true);
}

void BaseScreen::openManagerNewsScreen(bool fromHistory, int message) {
  if (!HasCurrentScreen()) return;
  const Switch done =
      OpenScreen(ManagerNewsScreen::kScreenId, fromHistory, SameId::kNothing, Build<ManagerNewsScreen>(message));
  if (done == Switch::kNoScreen) return;
  InfoManager();
  if (done == Switch::kNewScreen) {
    currentScreen->updateScreen();
    RaiseDialogs();
  } else {
    emit updateActiveScreen(-1);
  }
}

void BaseScreen::openManagerNewsScreen(bool fromHistory) { openManagerNewsScreen(fromHistory, -1); }

void BaseScreen::openLeagueNewsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLeagueNews, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openFinanceScreen(bool fromHistory) {
  OpenScreen(ScreenId::kFinance, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openBoardConfidenceScreen(bool fromHistory) {
  OpenScreen(ScreenId::kBoardConfidence, fromHistory, SameId::kReload);
  InfoManager();
}

void BaseScreen::openJobOffersScreen(bool fromHistory) {
  OpenScreen(ScreenId::kJobOffers, fromHistory, SameId::kReload);
  InfoManager();
}

void BaseScreen::openJobOffersScreen() { openJobOffersScreen(false); }

void BaseScreen::openApplyForJobScreen(bool fromHistory) {
  if (!HasCurrentScreen()) return;
  if (OpenScreen(ScreenId::kApplyForJob, fromHistory, SameId::kNothing) != Switch::kNoScreen)
    currentScreen->updateScreen();
}

void BaseScreen::openManagerOptionsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kManagerOptions, fromHistory, SameId::kReload);
  InfoManager();
  Menu(ScreenId::kManagerOptions);
}

// ---------------------------------------------------------------------------------------------
// Player screens

void BaseScreen::openPlayerInfoScreen(bool fromHistory, bool retired, int page) {
  const Switch done =
      OpenScreen(PlayerInfoScreen::kScreenId, fromHistory, SameId::kNothing, Build<PlayerInfoScreen>(retired, page));
  auto* screen = CurrentAs<PlayerInfoScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    if (fromHistory) {
      // Back or next onto an open profile: the visit's player, list, page and views.
      screen->ApplyHistoryEntry(HistoryEntryAtPosition());
    } else {
      screen->page = page;
      screen->retired = retired;
      screen->updateScreen();
    }
  }
  if (screen && done != Switch::kNoScreen) {
    retired = screen->retired;
    Sub(screen->page, retired);
  }
  Info(-1, -1, -1, g_SelectedPlayer, -1, -1, retired);
  ShowPlayerBrowse();
  Menu(ScreenId::kPlayerInfo);
  if (upperArea) upperArea->updatePictureMenu(ScreenId::kPlayerInfo, -1);
}

void BaseScreen::openPlayerInfoScreen(bool fromHistory, bool retired) { openPlayerInfoScreen(fromHistory, retired, 0); }

void BaseScreen::openPlayerInfoScreen(bool fromHistory) { openPlayerInfoScreen(fromHistory, false, 0); }

void BaseScreen::openPlayerEditScreen(bool fromHistory, bool retired, int page) {
  const Switch done = OpenScreen(PlayerEditScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<PlayerEditScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->page = quint16(page);
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) {
    screen->showActiveWidget();
    Sub(8, retired);
  }
  Info(-1, -1, -1, g_SelectedPlayer, -1);
}

void BaseScreen::openSearchScreen(bool fromHistory, USHORT mode) {
  if (!HasCurrentScreen()) return;
  const Switch done = OpenScreen(SearchScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<SearchScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->searchMode = mode;
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->searchMode);
}

// ---------------------------------------------------------------------------------------------
// Other screens

void BaseScreen::openBoxscoreScreen(bool fromHistory) {
  OpenScreen(ScreenId::kBoxscore, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openGameSettingsScreen(bool fromHistory, int page) {
  const Switch done = OpenScreen(SettingsScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<SettingsScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->page = quint16(page);
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->page);
  Info(-1, -1, -1, -1, -1, 0);
}

void BaseScreen::openGameSettingsScreen(bool fromHistory) { openGameSettingsScreen(fromHistory, 0); }

void BaseScreen::openGameSettingsScreen() { openGameSettingsScreen(false, 0); }

void BaseScreen::openNewGameScreen() {}

void BaseScreen::openGameReportPlayerstatsScreen() {
  // The in-game profile stands in for the live game screen while it is hidden.
  if (!gameScreen) return;
  CloseCurrentScreen();
  auto* screen = new GameReportPlayerstatsScreen(this);
  WireGameReportPlayerstatsScreen(*this, screen);
  gameScreen->hide();
  ShowAsCurrent(screen);
}

// ---------------------------------------------------------------------------------------------
// The simulation screen, the credits

void BaseScreen::openSimScreen() {
  if (currentScreen && currentScreen->screenId != SimScreen::kScreenId) {
    CloseCurrentScreen();
    UpdateContentArea();
    auto* screen = new SimScreen(this);
    simScreen = screen;
    ShowAsCurrent(screen);
  }
  InfoLeague();
}

void BaseScreen::updateSimScreen(int league, bool refresh, bool toTransferCentre, bool animationOnly) {
  if (!currentScreen || g_LeagueList.isEmpty()) return;
  const CLeague* shown = league < 0 ? g_LeagueList.first() : GetLeagueByIndex(league);
  if (!shown) return;
  const bool offseason = shown->seasonPhase == kPhaseOffseason;
  if (currentScreen->screenId == SimScreen::kScreenId) {
    const int month = g_WorldState ? g_WorldState->Date.month() : 1;
    if (offseason && month >= 7)
      openTransferCenterScreen(false, toTransferCentre);
    else if (auto* sim = CurrentAs<SimScreen>(currentScreen))
      sim->UpdateSimScreen(refresh, animationOnly);
  } else if (currentScreen->screenId == TransferCenterScreen::kScreenId) {
    auto* centre = CurrentAs<TransferCenterScreen>(currentScreen);
    if (offseason) {
      centre->UpdateTransferCenter(league < 0 ? 0 : league);
      if (toTransferCentre) {
        centre->tablesOnly = true;
        centre->updateScreen();
      }
    } else {
      openSimScreen();
    }
  } else {
    return;
  }
  if (!animationOnly) InfoLeague();
}

void BaseScreen::updateSimScreen(int league, bool refresh, bool toTransferCentre) {
  updateSimScreen(league, refresh, toTransferCentre, false);
}

void BaseScreen::updateSimScreen(int league, bool refresh) { updateSimScreen(league, refresh, false, false); }

void BaseScreen::openCreditsScreen() {
  CloseCurrentScreen();
  if (upperArea && upperArea->isVisible()) upperArea->hide();
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentHeight = g_ScreenHeight;
  g_ContentWidth = g_ScreenWidth;
  auto* screen = new CreditsScreen(this);
  WireCreditsScreen(*this, screen);
  ShowAsCurrent(screen);
}
