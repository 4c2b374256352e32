// The top bar's popups: one open at a time under the bar, its menu button highlighted, its
// requests relayed to the screen manager.
#include <QPushButton>

#include "ui/upperarea/gamemenu.h"
#include "ui/upperarea/managermenu.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/teamleaguemenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The values double as indexes for MenuButtonAt and must stay 0 to 3, matching the loop over four
// buttons in BeginPopup.
enum MenuButton : quint16 { kGameMenu = 0, kLeagueMenu = 1, kManagerMenu = 2, kPlayMenu = 3 };
constexpr int kBackgroundAlpha = 100;

}  // namespace

// First step of every Open method: it retires the popup that is open, if any, and moves the
// highlight to the button of the new one. It must run before ShowPopup, which overwrites openPopup
// and would leave the old popup without a reference here.
void UpperArea::BeginPopup(quint16 menu) {
  activeMenu = menu;
  if (QWidget* old = openPopup) {
    // Both directions are cut before the close. Deletion on close is deferred to the event loop,
    // so the old popup lives on for a moment and could otherwise still receive the bar's signals
    // or send its own.
    disconnect(this, nullptr, old, nullptr);
    disconnect(old, nullptr, this, nullptr);
    old->close();
    openPopup = nullptr;
  }
  // Opening menu 2, for instance, puts buttons 0, 1 and 3 back to the common style, whichever of
  // them was highlighted before.
  for (int i = 0; i < 4; ++i)
    if (i != menu) MenuButtonAt(i)->setStyleSheet(menuButtonStyle);
  // A negative selection means no team, and team colours also need the settings loaded and the
  // option on; failing any of these, the plain style is used.
  const CTeam* team = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  const bool colors = team && g_CSettings && g_CSettings->team_colors;
  // Without team colours the active button gets an empty sheet of its own, so it takes its look
  // from the style sheets it inherits, while the others keep menuButtonStyle.
  MenuButtonAt(menu)->setStyleSheet(
      colors ? TeamColoredStyle(g_CSettings->style_upper_area_menu_button, *team, kBackgroundAlpha) : QString());
}

// Records the popup so that the next BeginPopup can find and close it. The popup is a child of the
// bar made after its parent, so it stays hidden until show is called.
void UpperArea::ShowPopup(QWidget* popup) {
  openPopup = popup;
  // Closing is what frees a popup: each Open method creates a new one and nothing here deletes it
  // otherwise.
  popup->setAttribute(Qt::WA_DeleteOnClose);
  // Replaces the object name a popup gave itself in its constructor, such as ManagerMenu's
  // "menu_popup_bg", so style rules that select by name see this one.
  popup->setObjectName(QStringLiteral("UpperAreaMenu"));
  popup->show();
}

// The pattern shared by the four Open methods: BeginPopup, a new menu as child of the bar,
// ShowPopup, then the connections. As these come last, a signal emitted by the menu's constructor
// or while it is being shown reaches nobody here.
void UpperArea::OpenGameMenu() {
  BeginPopup(kGameMenu);
  auto* menu = new GameMenu(this);
  ShowPopup(menu);
  connect(menu, &GameMenu::openGameSettingsScreen, this, &UpperArea::openGameSettingsScreenSlot);
  connect(menu, &GameMenu::openStartScreenFromGame, this, &UpperArea::openStartScreenFromGameSlot);
  connect(menu, &GameMenu::openSaveAsDialog, this, &UpperArea::openSaveAsDialogSlot);
  connect(menu, &GameMenu::openSelectGmDialog, this, &UpperArea::openSelectGmDialogSlot);
  connect(menu, &GameMenu::openSaveQuickstartDialog, this, &UpperArea::openSaveQuickstartDialogSlot);
  connect(menu, &GameMenu::openCreateTeamFileDialog, this, &UpperArea::openCreateTeamFileDialogSlot);
  connect(menu, &GameMenu::openAddRemoveGmsDialog, this, &UpperArea::openAddRemoveGmsDialogSlot);
  connect(menu, &GameMenu::CloseGame, this, &UpperArea::CloseGame);
  connect(menu, &GameMenu::OpenProgressBar, this, &UpperArea::OpenProgressBar);
  connect(menu, &GameMenu::CloseProgressBar, this, &UpperArea::CloseProgressBar);
  connect(menu, &GameMenu::openMessageDialog, this, &UpperArea::openMessageDialog);
}

// Apart from ReloadTeamLeaueMenu, which runs from the bar to the menu, the connections carry the
// menu's requests to the bar. They end with the popup, so each opening makes them anew and no
// request arrives twice.
void UpperArea::OpenLeagueMenu() {
  BeginPopup(kLeagueMenu);
  auto* menu = new TeamLeagueMenu(this);
  ShowPopup(menu);
  connect(menu, &TeamLeagueMenu::openLeagueHome, this, &UpperArea::openLeagueHomeScreen);
  connect(menu, &TeamLeagueMenu::openTeamHome, this, &UpperArea::openTeamHomeScreen);
  // The lambda fixes the argument at false, whatever the menu's own signal carries.
  connect(menu, &TeamLeagueMenu::updateMainScreen, this, [this] { emit updateMainScreen(false); });
  connect(menu, &TeamLeagueMenu::updateUpperArea, this,
          qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
  // qOverload names the signature because the signal is overloaded, and a bare member pointer
  // would be ambiguous to the compiler. The same holds wherever it appears below.
  connect(menu, qOverload<bool, int>(&TeamLeagueMenu::openRosterScreen), this, &UpperArea::openRosterScreenSlot);
  connect(menu, &TeamLeagueMenu::openLineupScreen, this, &UpperArea::openLinupScreenSlot);
  connect(menu, &TeamLeagueMenu::openTacticsScreen, this, &UpperArea::openTacticsScreenSlot);
  connect(menu, &TeamLeagueMenu::openStandingsScreen, this, &UpperArea::openStandingsScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueScheduleScreen, this, &UpperArea::openLeagueScheduleScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueStatsScreen, this, &UpperArea::openLeagueStatsScreenSlot);
  connect(menu, &TeamLeagueMenu::openTeamScheduleScreen, this, &UpperArea::openTeamScheduleScreenSlot);
  connect(menu, &TeamLeagueMenu::openTransferCenterScreen, this, &UpperArea::openTransferCenterScreenSlot);
  connect(menu, &TeamLeagueMenu::openTradeOfferScreen, this, &UpperArea::openTradeOfferScreenSlot);
  connect(menu, &TeamLeagueMenu::openSalaryObligationsScreen, this, &UpperArea::openSalaryObligationsScreenSlot);
  connect(menu, &TeamLeagueMenu::openFinanceScreen, this, &UpperArea::openFinanceScreenSlot);
  connect(menu, &TeamLeagueMenu::openScoutingScreen, this, &UpperArea::openScoutingScreenSlot);
  connect(menu, &TeamLeagueMenu::openTeamStaffScreen, this, &UpperArea::openTeamStaffScreenSlot);
  connect(menu, &TeamLeagueMenu::openUnsignedDrafteesScreen, this, &UpperArea::openUnsignedDrafteesScreenSlot);
  connect(menu, &TeamLeagueMenu::openPossibleFreeAgentsScreen, this, &UpperArea::openPossibleFreeAgentsScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueRosterScreen, this, &UpperArea::openLeagueRosterScreenSlot);
  connect(menu, &TeamLeagueMenu::openTeamTransactionsScreen, this, &UpperArea::openTeamTransactionsScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueEventsScreen, this, &UpperArea::openLeagueEventsScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueInfoScreen, this, &UpperArea::openLeagueInfoScreenSlot);
  connect(menu, &TeamLeagueMenu::openMilestoneWatchScreen, this, &UpperArea::openMilestoneWatchScreenSlot);
  connect(menu, &TeamLeagueMenu::openDraftLogScreen, this, &UpperArea::openDraftLogScreenSlot);
  connect(menu, &TeamLeagueMenu::openTeamEditScreen, this, &UpperArea::openTeamEditScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueEditScreen, this, &UpperArea::openLeagueEditScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueSettingsScreen, this, &UpperArea::openLeagueSettingsScreenSlot);
  connect(menu, &TeamLeagueMenu::openComplexMenu, this, &UpperArea::openComplexMenu);
  connect(menu, qOverload<int>(&TeamLeagueMenu::updateSubButtons), this, &UpperArea::updateSubButtons);
  // Naming `menu` as the context object ties the connection to its life: Qt drops it when the
  // popup is destroyed, so the captured pointer is not used afterwards. It also lets the
  // disconnect in BeginPopup find it.
  connect(this, &UpperArea::ReloadTeamLeaueMenu, menu, [menu] { menu->updateDialog(); });
  connect(menu, qOverload<bool>(&TeamLeagueMenu::openDraftScreen), this, &UpperArea::openDraftScreenSlot);
  connect(menu, &TeamLeagueMenu::openProtectPlayersScreen, this, &UpperArea::openProtectPlayersScreenSlot);
  connect(menu, &TeamLeagueMenu::openRemovePlayersScreen, this, &UpperArea::openRemovePlayersScreenSlot);
  connect(menu, &TeamLeagueMenu::openNextSeasonScreen, this, &UpperArea::openNextSeasonScreenSlot);
  connect(menu, &TeamLeagueMenu::openTeamHistoryCareerScreen, this, &UpperArea::openTeamHistoryCareerScreenSlot);
  connect(menu, &TeamLeagueMenu::openLeagueHistoryCareerScreen, this, &UpperArea::openLeagueHistoryCareerScreenSlot);
}

// The popup has finished createDialog and updateDialog by the time its constructor returns, so it
// is shown already fitted to the current manager.
void UpperArea::OpenManagerMenu() {
  BeginPopup(kManagerMenu);
  auto* menu = new ManagerMenu(this);
  ShowPopup(menu);
  connect(menu, &ManagerMenu::openManagerOptionsScreen, this, &UpperArea::openManagerOptionsScreenSlot);
  connect(menu, &ManagerMenu::openBoardConfidenceScreen, this, &UpperArea::openBoardConfidenceScreenSlot);
  connect(menu, &ManagerMenu::openJobOffersScreen, this, &UpperArea::openJobOffersScreenSlot);
  connect(menu, &ManagerMenu::openHofScreen, this, &UpperArea::openHofScreenSlot);
  connect(menu, &ManagerMenu::openGmLeaderboardsScreen, this, &UpperArea::openGmLeaderboardsScreenSlot);
  connect(menu, &ManagerMenu::openWorldScreen, this, &UpperArea::openWorldScreenSlot);
  connect(menu, &ManagerMenu::openQuestionDialog, this, &UpperArea::openQuestionDialog);
  connect(menu, &ManagerMenu::openAddRemoveGmsDialog, this, &UpperArea::openAddRemoveGmsDialogSlot);
  connect(menu, &ManagerMenu::openCreateTeamFileDialog, this, &UpperArea::openCreateTeamFileDialog);
  connect(menu, &ManagerMenu::openSelectGmDialog, this, &UpperArea::openSelectGmDialogSlot);
  // Lets the bar refit an open popup in place, for instance after the active manager changes. Only
  // updateDialog runs, so the three buttons for several managers keep the visibility they got at
  // creation.
  connect(this, &UpperArea::updateManagerMenu, menu, &ManagerMenu::updateDialog);
}

// Traffic runs both ways here: the menu asks for progress, games and dialogs, while the bar can
// lock, unlock or reload it.
void UpperArea::OpenSimMenu() {
  BeginPopup(kPlayMenu);
  auto* menu = new SimMenu(this);
  ShowPopup(menu);
  connect(menu, &SimMenu::progressWorld, this, &UpperArea::progressWorld);
  connect(menu, &SimMenu::openGameScreen, this, &UpperArea::openGameScreen);
  connect(menu, &SimMenu::openGamePreviewScreen, this, &UpperArea::openGamePreviewScreen);
  connect(menu, &SimMenu::openSimToDateDialog, this, &UpperArea::openSimToDateDialog);
  // These signals act only on a menu that is open at that moment; one opened later does not learn
  // of an earlier disableSimMenu through this connection.
  connect(this, &UpperArea::disableSimMenu, menu, &SimMenu::disableSimMenu);
  connect(this, &UpperArea::enableSimMenu, menu, &SimMenu::enableSimMenu);
  connect(this, &UpperArea::ReloadSimMenu, menu, [menu] { menu->updateDialog(); });
  connect(menu, &SimMenu::openMessageDialog, this, &UpperArea::openMessageDialog);
}
