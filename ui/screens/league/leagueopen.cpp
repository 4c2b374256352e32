// BaseScreen's open slots of the league screens and the opener of the league expansion dialog.
#include "ui/screens/league/expandleaguedialog.h"
#include "ui/screens/league/leagueeditscreen.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/screens/league/milestonewatchscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"
#include "ui/shell/wiringgroups.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kExpandLeagueSize{1000, 410};
}  // namespace

// ---------------------------------------------------------------------------------------------
// League screens

void BaseScreen::openLeagueHomeScreen(bool fromHistory) {
  // The third argument picks what happens when this screen is already the current one. Openers
  // that pass kNothing instead handle that case themselves, because they have a mode, view or page
  // to apply first.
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
  OpenOnView<LeagueStatsScreen>(fromHistory, view);
  InfoLeague();
}

// Fits signals that carry only the history flag, such as the one in LeagueInfoScreen, and asks for
// view 0.
void BaseScreen::openLeagueStatsScreen(bool fromHistory) { openLeagueStatsScreen(fromHistory, 0); }

void BaseScreen::openLeagueRosterScreen(bool fromHistory, int mode) {
  // The builder carries the mode into a newly built screen. If the roster screen is already
  // current nothing is built, so the mode has to be set on it by hand below and its contents
  // refreshed.
  const Switch done =
      OpenScreen(LeagueRosterScreen::kScreenId, fromHistory, SameId::kNothing, Build<LeagueRosterScreen>(mode));
  auto* screen = CurrentAs<LeagueRosterScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->listMode = mode;
    screen->updateScreen();
  }
  // Takes the mode from the screen rather than from the argument, so Sub gets what the screen
  // really holds. With kNoScreen, or when the current screen is of another type, there is nothing
  // to pass on.
  if (done != Switch::kNoScreen && screen) Sub(screen->listMode);
  InfoLeague();
}

// The commissioner's page: without his mode a request (Back into it included) shows the
// league's rules instead.
void BaseScreen::openLeagueSettingsScreen(bool fromHistory) {
  // The redirect passes false even for a request out of history, so the info screen opens as a
  // fresh visit. Returning here also keeps InfoLeague from running twice, since the info opener
  // has already called it.
  if (!LeagueSettingsScreen::CommissionerMode()) {
    openLeagueInfoScreen(false);
    return;
  }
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
  // Unlike in the roster opener, updateScreen runs here after a real switch as well as for the
  // screen already shown. The view is assigned before it, so the refresh draws the new one.
  if (done != Switch::kNoScreen && screen) {
    screen->updateScreen();
    Sub(screen->view);
  }
  InfoLeague();
}

void BaseScreen::openMilestoneWatchScreen(bool fromHistory) { openMilestoneWatchScreen(fromHistory, 0); }

void BaseScreen::openMilestoneWatchScreen() { openMilestoneWatchScreen(false, 0); }

void BaseScreen::openLeagueEditScreen(bool fromHistory, int page) {
  // The editor is a commissioner's: anyone else stays where he is.
  if (!LeagueSettingsScreen::CommissionerMode()) return;
  const Switch done = OpenScreen(LeagueEditScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<LeagueEditScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    screen->page = quint16(page);
    screen->updateScreen();
  }
  // Sub gets the page held by the screen, which equals the argument only where it was assigned
  // above.
  if (done != Switch::kNoScreen && screen) Sub(screen->page);
  InfoLeague();
}

void BaseScreen::openLeagueEditScreen(bool fromHistory) { openLeagueEditScreen(fromHistory, 0); }

void BaseScreen::openLeagueEditScreen() { openLeagueEditScreen(false, 0); }

void BaseScreen::openNextSeasonScreen(bool fromHistory) {
  OpenScreen(ScreenId::kNextSeason, fromHistory, SameId::kEmitActive);
  // The no-manager value is tested before it can be used as an index. Without a manager, or when
  // the lookup finds none, Info gets -1 as the team.
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  Info(-1, -1, manager ? manager->GetTeamIndex() : -1, -1, -1);
}

// ---------------------------------------------------------------------------------------------
// Dialogs

// The commissioner's dialog: without his mode the request opens nothing.
void BaseScreen::openExpandLeagueDialog(int league) {
  // The mode is tested first, so without it the pending-turn check is not even made. With it, a
  // pending turn still stops the dialog.
  if (!LeagueSettingsScreen::CommissionerMode() || RefusedWhileTurnPending("openExpandLeagueDialog")) return;
  const CLeague* record = GetLeagueByIndex(league);
  // An unknown league leaves the title empty, but the dialog is still created with the given
  // index.
  const QString title = record ? tr("Do you want to Expand the %1?").arg(record->name) : QString();
  auto* dialog = new ExpandLeagueDialog(this, league, kExpandLeagueSize.width, kExpandLeagueSize.height, title,
                                        QString(), tr("Yes"), tr("No"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  wiring::Progress(*this, dialog);
  // The upper area may not exist, and connecting to a null receiver would only produce a Qt
  // warning, so the menu refresh is wired only when it is there.
  if (upperArea) connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, upperArea, &UpperArea::updateTeamLeagueMenu);
  connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, this, &BaseScreen::updateLeagueEditScreen);
  wiring::Msg(*this, dialog);
  // Registration comes last, when the dialog's signals are already connected.
  RegisterDialog(dialog);
}
