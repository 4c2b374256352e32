// The base world import: geography, templates, injury types and name pools of the shipped
// quick-start world, then the first page.
#include <QCoreApplication>

#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "world/fictional/baseworld.h"

FictionalProgress StartFictionalGameDialog::MakeProgress() {
  FictionalProgress progress;
  progress.open = [this](int total) { emit OpenProgressBar(total); };
  progress.update = [this](int value, const QString& text) { ReportProgress(value, text); };
  progress.close = [this] { emit CloseProgressBar(); };
  return progress;
}

void StartFictionalGameDialog::ShowError(const QString& text) {
  emit openMessageDialog(tr("Error!"), text, tr("OK"), QString(), QString());
}

void StartFictionalGameDialog::import() {
  if (m_working) return;
  m_working = true;
  const BaseWorldImport result = ImportBaseWorld(MakeProgress());
  m_working = false;
  if (result == BaseWorldImport::kInvalidVersion) {
    // The progress is closed already; the wizard goes and the message stays.
    emit closeDialog();
    ShowError(InvalidDatabaseVersionText());
    return;
  }
  createDialog();
}
