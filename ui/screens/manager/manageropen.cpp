// BaseScreen's open slots of the manager's screens: the home screen, the news, the finances,
// the board and the job screens.
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

void BaseScreen::openHomeScreen(bool fromHistory) {
  // 1-2. A new home screen unless it is already current and no live game is open.
  const bool build = !gameScreen.isNull() || (HasCurrentScreen() && CurrentScreenId() != HomeScreen::kScreenId);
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
  // A new game's first home screen: the assistant's greeting, once, under any choice asked next.
  if (greetingDue && CurrentScreenId() == HomeScreen::kScreenId) {
    greetingDue = false;
    if (g_CSettings && g_CSettings->assistant_gm) openHelpDialog(-1);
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
