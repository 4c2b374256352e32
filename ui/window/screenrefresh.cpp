// BaseScreen's refreshes that reach into the screens of several groups: the current screen after
// a new selection, and the simulation screen or the transfer centre during a simulated day.
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/screens/roster/lineupscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/screens/staff/teamstaffscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

// `flag` matters only to the player info screen; for other screens it is ignored. Screen members
// are written first and updateScreen() runs last, so the refresh already sees the new values.
void BaseScreen::updateMainScreen(bool flag) {
  if (!currentScreen) return;
  // The id test is what makes the unchecked static_cast valid. The top bar is optional: start-up
  // creates none when its height is 0.
  if (currentScreen->screenId == RosterScreen::kScreenId && upperArea && upperArea->subButtonBar)
    upperArea->subButtonBar->updateDialog(static_cast<RosterScreen*>(currentScreen.data())->listMode, false);
  // Written on each refresh, so the overload without an argument sets `retired` back to false.
  if (currentScreen->screenId == PlayerInfoScreen::kScreenId)
    static_cast<PlayerInfoScreen*>(currentScreen.data())->retired = flag;
  currentScreen->updateScreen();
}

void BaseScreen::updateMainScreen() { updateMainScreen(false); }

// g_SelectedTeam must hold the new team before this call. A screen outside the three cases is
// neither changed nor redrawn.
void BaseScreen::updateAfterNewTeamSelected() {
  if (!currentScreen) return;
  switch (currentScreen->screenId) {
    case RosterScreen::kScreenId:
      static_cast<RosterScreen*>(currentScreen.data())->teamIndex = g_SelectedTeam;
      break;
    case LineupScreen::kScreenId:
      static_cast<LineupScreen*>(currentScreen.data())->teamIndex = g_SelectedTeam;
      break;
    case TeamStaffScreen::kScreenId:
      static_cast<TeamStaffScreen*>(currentScreen.data())->teamIndex = g_SelectedTeam;
      break;
    default:
      return;
  }
  currentScreen->updateScreen();
}

// A negative `league` means the first league in the list, which is why an empty list returns
// early.
void BaseScreen::updateSimScreen(int league, bool refresh, bool toTransferCentre, bool animationOnly) {
  if (!currentScreen || g_LeagueList.isEmpty()) return;
  const CLeague* shown = league < 0 ? g_LeagueList.first() : GetLeagueByIndex(league);
  if (!shown) return;
  const bool offseason = shown->seasonPhase == kPhaseOffseason;
  if (currentScreen->screenId == SimScreen::kScreenId) {
    const int month = g_WorldState ? g_WorldState->Date.month() : 1;
    // In the offseason, June (6) stays on the simulation screen and July (7) moves to the transfer
    // centre. Without a world state the month counts as 1, so no switch happens.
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
      // Once the offseason is over, the transfer centre gives way to the simulation screen.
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
