// The list of the screen groups, each adding its rows to the program's catalogue.
#include "ui/window/screengroups.h"

#include "ui/screens/game/gamescreens.h"
#include "ui/screens/gameday/gamedayscreens.h"
#include "ui/screens/history/historyscreens.h"
#include "ui/screens/league/leaguescreens.h"
#include "ui/screens/manager/managerscreens.h"
#include "ui/screens/player/playerscreens.h"
#include "ui/screens/playeredit/playereditscreens.h"
#include "ui/screens/roster/rosterscreens.h"
#include "ui/screens/simulation/simulationscreens.h"
#include "ui/screens/staff/staffscreens.h"
#include "ui/screens/tactics/tacticsscreens.h"
#include "ui/screens/team/teamscreens.h"
#include "ui/screens/transactions/transactionsscreens.h"
#include "ui/shell/screencatalogue.h"

// A new screen group needs its include above and its call here; this function adds rows for no
// group that lacks the call.
void RegisterScreenGroups() {
  // Set before the first group registers, so even a call made from inside one of the registrations
  // would return at once instead of running the list again.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The groups share this one catalogue and run in the order written here.
  ScreenCatalogue& catalogue = ProgramScreenCatalogue();
  RegisterGameScreens(catalogue);
  RegisterGameDayScreens(catalogue);
  RegisterHistoryScreens(catalogue);
  RegisterLeagueScreens(catalogue);
  RegisterManagerScreens(catalogue);
  RegisterPlayerScreens(catalogue);
  RegisterPlayerEditScreens(catalogue);
  RegisterRosterScreens(catalogue);
  RegisterSimulationScreens(catalogue);
  RegisterStaffScreens(catalogue);
  RegisterTacticsScreens(catalogue);
  RegisterTeamScreens(catalogue);
  RegisterTransactionsScreens(catalogue);
}
