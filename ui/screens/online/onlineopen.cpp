// BaseScreen's opener of the online league's team file dialog.
#include "ui/screens/online/createteamfile.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/wiringgroups.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kTeamFileSize{600, 510};
}  // namespace

void BaseScreen::openCreateTeamFileDialog() {
  if (RefusedWhileTurnPending("openCreateTeamFileDialog")) return;
  auto* dialog = new CreateTeamFile(this, kTeamFileSize.width, kTeamFileSize.height, tr("Manage Online League"),
                                    QString(), QString(), QString(), QString());
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  ConnectLongMessage(this, dialog);
  RegisterDialog(dialog);
}
