// The switch of the full screens: one ordinary switch that replaces the current screen or hands
// the request to it when it is already current, its top-bar calls, and the open slots that need
// no screen class. The slots that do live beside their screens (ui/screens/<group>/<group>open.cpp).
#include <QLabel>
#include <QPushButton>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

// The position is checked at both ends, so -1 and kHistorySlotCount itself give an empty entry
// instead of a read outside the array. The entry is returned by value and stays as it was when the
// history moves on.
CHistoryEntry HistoryEntryAtPosition() {
  if (g_HistoryPos < 0 || g_HistoryPos >= kHistorySlotCount) return CHistoryEntry();
  return g_ScreenHistory[g_HistoryPos];
}

// ---------------------------------------------------------------------------------------------
// The switch and its top-bar calls

void BaseScreen::CloseCurrentScreen() {
  ClosePlayerPopup();  // the card belongs to the screen that opened it
  // close() needs the pointer, so the pointer is cleared after it. From then until ShowAsCurrent
  // there is no current screen, and a request in between does not reach the one that is closing.
  if (currentScreen) currentScreen->close();
  currentScreen = nullptr;
  CloseStartScreen();
}

// The screen is recorded before it is shown, so code that runs during show() already finds it as
// the current one. The dialogs are raised last so that the new screen does not end up above them.
void BaseScreen::ShowAsCurrent(ScreenBase* screen) {
  currentScreen = screen;
  screen->show();
  RaiseDialogs();
}

// Decides in a fixed order: refused during a pending turn, nothing there to replace, the same
// screen again, and last a real switch. Callers use the result to tell whether currentScreen is
// the old object (kSameScreen) or one just built (kNewScreen); with kNoScreen nothing was
// switched.
BaseScreen::Switch BaseScreen::OpenScreen(ScreenId id, bool fromHistory, SameId same,
                                          const std::function<ScreenBase*(QWidget*)>& fresh) {
  if (RefusedWhileTurnPending("open screen")) return Switch::kNoScreen;
  if (!HasCurrentScreen()) {
    if (same == SameId::kEmitActive) emit updateActiveScreen(-1);
    return Switch::kNoScreen;
  }
  // For the current id neither fromHistory nor fresh has an effect; the existing screen stays and
  // `same` alone decides whether it reloads, a signal goes out or nothing happens.
  if (CurrentScreenId() == id) {
    if (same == SameId::kReload) currentScreen->updateScreen();
    if (same == SameId::kEmitActive) emit updateActiveScreen(-1);
    return Switch::kSameScreen;
  }
  return BuildFromCatalogue(id, fromHistory, fresh) ? Switch::kNewScreen : Switch::kNoScreen;
}

ScreenBase* BaseScreen::BuildFromCatalogue(ScreenId id, bool fromHistory,
                                           const std::function<ScreenBase*(QWidget*)>& fresh) {
  // The lookup comes before the closing, so an id without a row returns null while the old screen
  // is still open and current.
  const ScreenCatalogueRow* row = FindScreenRow(id);
  if (!row) return nullptr;
  // The closed screen pushes its history entry when it is deleted, after this slot.
  CloseCurrentScreen();
  // Runs after the old screen is closed and before the constructor, so the new screen is built
  // with the content area already brought up to date.
  UpdateContentArea();
  ScreenBase* screen = nullptr;
  // The history builder wins over a `fresh` passed by the caller. A row without one falls through
  // to the fresh builders even when fromHistory is set, and there the caller's builder goes before
  // the row's.
  if (fromHistory && row->fromHistory)
    screen = row->fromHistory(HistoryEntryAtPosition(), this);
  else
    screen = fresh ? fresh(this) : row->fresh(this);
  // Wiring follows the constructor and precedes show(): what the screen emits while it is shown
  // reaches the manager, what it emits while it is constructed does not.
  if (row->wire) row->wire(*this, screen);
  ShowAsCurrent(screen);
  return screen;
}

// Callers fill in the id they mean and pass -1 for the others. Without a top bar the call does
// nothing.
void BaseScreen::Info(int nation, int league, int team, int player, int staff, int mode, bool retired, bool newsNetwork,
                      int season) {
  if (upperArea)
    upperArea->UpdateUpperAreaInfo(nation, league, team, player, staff, mode, retired, newsNetwork, season);
}

void BaseScreen::InfoLeague() { Info(-1, g_CurrentLeague, -1, -1, -1); }

void BaseScreen::InfoTeam() { Info(-1, -1, g_SelectedTeam, -1, -1); }

// The manager index has its own mark for none, kNoManager, which is turned into the -1 that Info
// uses.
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
  // Both lookups have to succeed before any rule is tried, so the menu stays disabled without a
  // manager or without a selected team.
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  bool enabled = false;
  if (manager && team) {
    const int own = manager->GetTeamIndex();
    const bool commissioner = manager->commissioner && g_WorldState && g_WorldState->GameStarted;
    // One of three is enough: the manager's own team is selected, the manager is commissioner of a
    // started game, or the selected team accepts the manager's team in IsParentTeam. With own 5
    // and team 5 selected the first holds; with own -1 the parent test is skipped.
    enabled = own == g_SelectedTeam || commissioner || (own >= 0 && team->IsParentTeam(own));
  }
  if (enabled)
    upperArea->enableTacticTemplateMenuSlot();
  else
    upperArea->disableTacticTemplateMenuSlot();
}

void BaseScreen::ShowPlayerBrowse() {
  if (!upperArea) return;
  // A list with one player or none has nowhere to browse to, so the arrows are shown but cannot be
  // pressed.
  const bool browsable = g_PlayerBrowseList.size() >= 2;
  for (QPushButton* arrow : {upperArea->browseBack, upperArea->browseNext}) {
    if (!arrow) continue;
    arrow->show();
    arrow->setEnabled(browsable);
  }
  if (upperArea->titleLabel) upperArea->titleLabel->setGeometry(50, 210, 1000, 20);
}

// ---------------------------------------------------------------------------------------------
// The history screens' switch

// A history screen marks its sub-button on the same screen and after a switch; some reload once
// more after a switch. A season screen restored from the history with season -1 shows the season
// it restored in the sub-button bar and the top bar.
BaseScreen::Switch BaseScreen::OpenHistoryScreen(ScreenId id, bool fromHistory, int sub, bool reloadAfterSwitch,
                                                 const std::function<ScreenBase*(QWidget*)>& fresh) {
  const Switch done = OpenScreen(id, fromHistory, SameId::kReload, fresh);
  if (done != Switch::kNoScreen) Sub(sub);
  // On the same screen kReload has already run updateScreen, so the extra reload is kept for a
  // screen just built.
  if (done == Switch::kNewScreen && reloadAfterSwitch) currentScreen->updateScreen();
  return done;
}

// Returns the season that is now in view. Restored from the history with season -1, a screen that
// comes back on season 12 sets the sub-button bar to 12 and returns 12; a request for season 11
// returns 11 untouched.
int BaseScreen::OpenSeasonScreen(ScreenId id, bool fromHistory, int season, int sub, bool reloadAfterSwitch,
                                 const std::function<ScreenBase*(QWidget*)>& fresh,
                                 int (*restoredSeason)(ScreenBase*)) {
  if (OpenHistoryScreen(id, fromHistory, sub, reloadAfterSwitch, fresh) != Switch::kNewScreen) return season;
  if (!fromHistory || season != -1) return season;
  // Reached only after kNewScreen, so currentScreen is the screen just built for `id` and the
  // callback may cast it to that class. The callback is needed for a call from the history with
  // season -1.
  const int restored = restoredSeason(currentScreen);
  SetSubSeason(restored);
  return restored;
}

// ---------------------------------------------------------------------------------------------
// Tactics and training screens

void BaseScreen::openTacticScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kTactics, fromHistory, SameId::kEmitActive);
  if (done != Switch::kNoScreen) Sub(0);
  InfoTeam();
  Menu(ScreenId::kTactics);
  if (upperArea) upperArea->updateTacticTemplateMenu(ScreenId::kTactics, -1);
  // Comes after the template menu is updated for this screen, so that the ownership rule has the
  // last word on whether it is enabled.
  TemplateMenuRule();
}

void BaseScreen::openTacticDepthChartsScreen(bool fromHistory) {
  const Switch done = OpenScreen(ScreenId::kTacticDepthCharts, fromHistory, SameId::kEmitActive);
  if (done != Switch::kNoScreen) Sub(1);
  Menu(ScreenId::kTacticDepthCharts);
  if (upperArea) upperArea->updateTacticTemplateMenu(ScreenId::kTacticDepthCharts, -1);
  InfoTeam();
}

// The form without an argument opens as a plain request, so a screen built by it does not come
// from the history entry.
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
  // The result is not needed, since this screen marks no sub-button.
  OpenScreen(ScreenId::kTraining, fromHistory, SameId::kEmitActive);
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
  // The staff member comes from g_SelectedStaff and not from a parameter, so whoever asks for this
  // screen sets the selection first.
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
// The box score and the new-game screen

void BaseScreen::openBoxscoreScreen(bool fromHistory) {
  OpenScreen(ScreenId::kBoxscore, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openNewGameScreen() {}
