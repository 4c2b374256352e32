// BaseScreen's open slots of the team screens, the standings and the team info pop-up.
#include "ui/screens/team/standingsscreen.h"
#include "ui/screens/team/teaminfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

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

// Asks for no action on an already open screen and then refreshes explicitly, whether the screen
// was new or already there. kNoScreen is left out because currentScreen is dereferenced.
void BaseScreen::openTeamTransactionsScreen(bool fromHistory) {
  if (OpenScreen(ScreenId::kTeamTransactions, fromHistory, SameId::kNothing) != Switch::kNoScreen)
    currentScreen->updateScreen();
  InfoTeam();
}

void BaseScreen::openTeamTransactionsScreen() { openTeamTransactionsScreen(false); }

// The editor is the commissioner's: without his mode, a request (Back into it included) opens
// the team's home page instead.
void BaseScreen::openTeamEditScreen(bool fromHistory) {
  const CPersonal* manager = GetCurrentHumanManager();
  if (!manager || !manager->commissioner) {
    // Passes false even when the request came from history, so the home page opens as an ordinary
    // visit.
    openTeamHomeScreen(false);
    return;
  }
  OpenScreen(ScreenId::kTeamEdit, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openStandingsScreen(bool fromHistory, int view) {
  OpenOnView<StandingsScreen>(fromHistory, view);
  InfoLeague();
}

// One-argument form for signals that carry no view; it opens view 0.
void BaseScreen::openStandingsScreen(bool fromHistory) { openStandingsScreen(fromHistory, 0); }

void BaseScreen::openWorldScreen(bool fromHistory) {
  OpenScreen(ScreenId::kWorld, fromHistory, SameId::kReload);
  InfoTeam();
}

// Bypasses OpenScreen, so the screen underneath stays the current one. The pop-up is a child of
// this window and frees itself on close; being created after its parent was shown, it needs
// show(), and raise() puts it above its siblings.
void BaseScreen::openTeamInfoScreen() {
  UpdateContentArea();
  auto* popup = new TeamInfoScreen(this);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  connect(popup, &TeamInfoScreen::openRosterScreen, this, &BaseScreen::openRosterScreen);
  popup->show();
  popup->raise();
  InfoTeam();
}
