// BaseScreen's opener of the fictional world wizard.
#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/wiringgroups.h"

// Wires a new wizard dialog to the screen's progress, message and close handling, registers it,
// then starts the base world import by signal.
void BaseScreen::openStartFictionalDialog() {
  if (RefusedWhileTurnPending("openStartFictionalDialog")) return;
  auto* dialog =
      new StartFictionalGameDialog(this, tr("Start a Fictional Game"), QString(), tr("OK"), QString(), QString());
  wiring::Progress(*this, dialog);
  connect(dialog, &StartFictionalGameDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
  wiring::Msg(*this, dialog);
  ConnectClose(this, dialog);
  connect(dialog, &StartFictionalGameDialog::closeStartDialog, this, &BaseScreen::closeStartDialog);
  connect(this, &BaseScreen::importDb, dialog, &StartFictionalGameDialog::import);
  RegisterDialog(dialog);
  // Emitted last: import() reports through the connections made above, so none of them may come
  // later.
  emit importDb();
}
