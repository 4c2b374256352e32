// The screen manager's open dialogs and its progress dialog. Dialogs stack: a dialog opened from
// inside another lies above it, closeDialog() closes the topmost one and the one below becomes
// current again, so an outer dialog can always be closed.
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "world/records/base/hints.h"
#include "world/records/base/trace.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldlists.h"

BaseScreen::~BaseScreen() {
  // The dialogs, closed ones still waiting for deletion too, die with the manager's children,
  // after its members: none may report to it then.
  for (QObject* child : children()) disconnect(child, nullptr, this, nullptr);
}

bool BaseScreen::IsTurnPending() const {
  const bool shared = (g_CSim && g_CSim->MultipleManagers) || g_HumanManagerList.size() > 1;
  return shared && (g_CurrentManager == kNoManager || !GetPersonalByIndex(g_CurrentManager));
}

bool BaseScreen::RefusedWhileTurnPending(const char* what) const {
  if (!IsTurnPending()) return false;
  if (g_trace_mode) TraceLog(QStringLiteral("%1 refused: no manager has the turn").arg(QLatin1String(what)));
  return true;
}

QList<QWidget*> BaseScreen::OpenDialogs() const {
  QList<QWidget*> open;
  for (const QPointer<QWidget>& dialog : dialogStack)
    if (dialog) open << dialog.data();
  return open;
}

void BaseScreen::RegisterDialog(QWidget* dialog) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialogStack.append(dialog);
  currentDialog = dialog;
  // A dialog that closes itself (help, the new-game wizard) leaves the stack on its own.
  // A dialog that closes itself (help, the new-game wizard) leaves the stack once it is gone: a
  // widget says it is destroyed before its guarded references clear, so the stack is pruned
  // after the deletion, not inside it.
  connect(dialog, &QObject::destroyed, this, [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          dialogStack.removeAll(nullptr);
          const QList<QWidget*> open = OpenDialogs();
          currentDialog = open.isEmpty() ? nullptr : open.last();
        },
        Qt::QueuedConnection);
  });
  dialog->show();
  dialog->raise();
}

void BaseScreen::RaiseDialogs() {
  for (QWidget* dialog : OpenDialogs()) dialog->raise();
  if (progressDialog) progressDialog->raise();
}

void BaseScreen::closeDialog() {
  const QList<QWidget*> open = OpenDialogs();
  if (open.isEmpty()) {
    currentDialog = nullptr;
    return;
  }
  QWidget* top = open.last();
  dialogStack.removeAll(top);
  disconnect(top, &QObject::destroyed, this, nullptr);
  top->close();
  const QList<QWidget*> rest = OpenDialogs();
  currentDialog = rest.isEmpty() ? nullptr : rest.last();
}

void BaseScreen::openProgressDialog(int steps) {
  RotateHint();
  if (progressDialog) progressDialog->deleteLater();
  progressDialog = new ProgressDialog(this, steps);
  progressDialog->setAttribute(Qt::WA_DeleteOnClose);
  progressDialog->show();
  progressDialog->raise();
}

void BaseScreen::updateProgressDialog(int step, QString text) {
  if (!progressDialog) return;
  RotateHint();
  progressDialog->setProgress(step, text);
}

void BaseScreen::closeProgressDialog() {
  if (progressDialog) progressDialog->close();
  progressDialog = nullptr;
}
