/*
 * Saves the open game as a new named quick start while keeping a progress dialog up to date. After
 * the name and folder checks it hands the writing to WriteQuickstartFolder and hooks into that
 * function's progress reports to save the game's news at the right moment. The settings are saved
 * last, once the quick start is complete. Once the dialog is open, each way out goes through one
 * helper that closes it.
 */
#include "world/records/database/quickstartsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr int kSaveSteps = 18;
// Lies between the world writer's last report before the face data (14) and the face data itself
// (16), so the bar does not run backwards.
constexpr int kNewsStep = 15;
constexpr int kSettingsStep = 16;
constexpr int kFaceDataStep = 16;

void ProcessEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

QString Translated(const char* text) { return QCoreApplication::translate("Quickstart", text); }

void Step(const QuickstartCallbacks& c, int step, const QString& text) {
  if (c.updateProgress) c.updateProgress(step, text);
  ProcessEvents();
}

// Traces the text even when `reason` is null, which lets a problem be logged without being handed
// to the caller.
void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
  if (g_trace_mode) TraceLog(QStringLiteral("Save Quickstart - %1").arg(text));
}

// `path` as a real folder that can be entered and written, made when missing; a link is refused.
bool MakeEnterableFolder(const QString& path, QString* reason) {
  QFileInfo info(path);
  if (info.isSymLink() || (info.exists() && !info.isDir())) {
    SetReason(reason, QStringLiteral("\"%1\" is not a folder").arg(path));
    return false;
  }
  if (!info.exists() && !QDir().mkpath(path)) {
    SetReason(reason, QStringLiteral("the folder \"%1\" cannot be created").arg(path));
    return false;
  }
  // QFileInfo caches what it found before mkpath ran; without the refresh a folder just made would
  // still count as missing. For a folder, isExecutable() tells on Unix whether it can be entered.
  info.refresh();
  if (!info.isDir() || !info.isExecutable() || !info.isWritable()) {
    SetReason(reason, QStringLiteral("the folder \"%1\" cannot be entered").arg(path));
    return false;
  }
  return true;
}
}  // namespace

QString QuickstartSaveMessage(QuickstartSaveResult result) {
  switch (result) {
    case QuickstartSaveResult::kSaved:
      return QString();
    case QuickstartSaveResult::kNoGame:
      return Translated(QT_TRANSLATE_NOOP("Quickstart", "No game is open!"));
    case QuickstartSaveResult::kInvalidName:
      return Translated(QT_TRANSLATE_NOOP("Quickstart", "Invalid Quickstart Name!"));
    case QuickstartSaveResult::kNameExists:
      return Translated(QT_TRANSLATE_NOOP("Quickstart", "This quickstart name already exists!"));
    case QuickstartSaveResult::kCannotCreateFolder:
      return Translated(QT_TRANSLATE_NOOP("Quickstart", "Could not create quickstart folder!"));
    // Leaves the switch for the general message at the end, which also serves a value outside the
    // enumeration.
    case QuickstartSaveResult::kCannotWrite:
      break;
  }
  return Translated(QT_TRANSLATE_NOOP("Quickstart", "Could not save quickstart!"));
}

QString QuickstartGamesFolderPath() {
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  return custom.isEmpty() ? QString() : QDir(custom).filePath(QStringLiteral("quickstart_games"));
}

QuickstartSaveResult SaveOpenGameAsQuickstart(const QString& name, const QString& description,
                                              const QuickstartCallbacks& callbacks, QString* reason) {
  if (reason) reason->clear();
  if (!DATABASE::IsValidGameName(name)) return QuickstartSaveResult::kInvalidName;
  if (!g_Database || !IsWorldOpen()) return QuickstartSaveResult::kNoGame;
  const QString root = QuickstartGamesFolderPath();
  if (root.isEmpty()) {
    SetReason(reason, QStringLiteral("no custom data folder is set"));
    return QuickstartSaveResult::kCannotCreateFolder;
  }
  const QString target = QDir(root).filePath(name + QStringLiteral(".quick"));
  const QFileInfo present(target);
  // players.dat marks a name as taken. A folder without it, such as one whose writing stopped at
  // teams.dat, can be used again. A link skips this test and is refused by MakeEnterableFolder
  // below.
  if (present.isDir() && !present.isSymLink() &&
      QFileInfo(QDir(target).filePath(QStringLiteral("players.dat"))).exists())
    return QuickstartSaveResult::kNameExists;

  if (callbacks.openProgress) callbacks.openProgress(kSaveSteps);
  auto close = [&callbacks](QuickstartSaveResult result) {
    if (callbacks.closeProgress) callbacks.closeProgress();
    return result;
  };
  if (!MakeEnterableFolder(root, reason) || !MakeEnterableFolder(target, reason))
    return close(QuickstartSaveResult::kCannotCreateFolder);
  // The folder made must be the one asked for, directly inside the quick-start folder.
  if (QFileInfo(QFileInfo(target).canonicalFilePath()).path() != QFileInfo(root).canonicalFilePath()) {
    SetReason(reason, QStringLiteral("\"%1\" lies outside the quick-start folder").arg(target));
    return close(QuickstartSaveResult::kCannotCreateFolder);
  }

  // The open game's news goes into its own folder, at its place among the steps: before the
  // face data.
  bool newsSaved = false;
  // Runs at most once, however often it is called. The flag is set before Step, which processes
  // events and reports progress. A failure to save the news is traced but does not fail the quick
  // start.
  auto saveNews = [&] {
    if (newsSaved) return;
    newsSaved = true;
    Step(callbacks, kNewsStep, Translated(QT_TRANSLATE_NOOP("Quickstart", "Save News ...")));
    QString why;
    if (!g_Database->SaveMessages(&why)) SetReason(nullptr, why);
  };
  // Reports up to 14 pass straight through. The first one of 16, "Save Face Data ...", saves the
  // news before it is shown, so that happens between two record files.
  const QuickstartProgress progress = [&](int step, const QString& text) {
    if (step >= kFaceDataStep) saveNews();
    Step(callbacks, step, text);
  };
  QString why;
  const QuickstartInfo info{description, name};
  if (!WriteQuickstartFolder(target, g_Database->GameFolderPath(), info, progress, &why)) {
    SetReason(reason, why);
    return close(QuickstartSaveResult::kCannotWrite);
  }
  // Does nothing when the progress reports have already triggered it; it makes sure the news is
  // saved even if no report reached 16.
  saveNews();
  Step(callbacks, kSettingsStep, Translated(QT_TRANSLATE_NOOP("Quickstart", "Save Settings ...")));
  g_Database->UpdateSavedGameEntry();
  SaveSettings();
  return close(QuickstartSaveResult::kSaved);
}
