// BaseScreen's open slots of the player editor and the search, and the opener of the player
// creation dialog.
#include "ui/screens/playeredit/createplayerdialog.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/screens/playeredit/searchscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"
#include "ui/shell/wiringgroups.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kCreatePlayerSize{630, 350};

// The editors are the commissioner's: every opener asks again.
bool IsCommissioner() {
  const CPersonal* manager = GetCurrentHumanManager();
  return manager && manager->commissioner;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Screens

// A retired player's record is not edited: the request is refused, as is one outside commissioner mode.
void BaseScreen::openPlayerEditScreen(bool fromHistory, bool retired, int page) {
  if (retired || !IsCommissioner()) return;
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
// Dialogs

void BaseScreen::openCreatePlayerDialog() {
  if (!IsCommissioner() || RefusedWhileTurnPending("openCreatePlayerDialog")) return;
  auto* dialog = new CreatePlayerDialog(this, kCreatePlayerSize.width, kCreatePlayerSize.height, tr("Create Player"),
                                        QString(), tr("OK"), tr("Cancel"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  wiring::Progress(*this, dialog);
  wiring::Player(upperArea.data(), dialog);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}
