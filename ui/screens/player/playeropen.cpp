// BaseScreen's open slots of the player profile and of the in-game profile.
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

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

void BaseScreen::openGameReportPlayerstatsScreen() {
  // The in-game profile stands in for the live game screen while it is hidden.
  OpenInGameScreen([](QWidget* parent) { return new GameReportPlayerstatsScreen(parent); },
                   WireGameReportPlayerstatsScreen);
}
