// The quick start: a game made from a quick-start world.
#include <QCoreApplication>

#include "ui/screens/start/startscreen.h"
#include "ui/shell/selection.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartgame.h"

namespace {
QString FailureText(QuickstartFailure failure) {
  switch (failure) {
    case QuickstartFailure::kInvalidName:
      return StartScreen::tr("Invalid Game Name!");
    case QuickstartFailure::kQuickstartNotFound:
      return StartScreen::tr("Quickstart not found!");
    case QuickstartFailure::kNameExists:
      return StartScreen::tr("This game name already exists!");
    case QuickstartFailure::kCannotCreateFolder:
      return StartScreen::tr("Could not create game folder!");
    case QuickstartFailure::kCannotOpenFolder:
      return StartScreen::tr("Could not open game folder!");
    case QuickstartFailure::kInvalidVersion:
      return StartScreen::tr("Invalid Database Version!");
    case QuickstartFailure::kCannotLoad:
    case QuickstartFailure::kDataFileUnusable:
    case QuickstartFailure::kNone:
      break;
  }
  return StartScreen::tr("Could not load game!");
}
}  // namespace

void StartScreen::LoadModernGame(QString gameName, QString quickstartFolder, USHORT kind) {
  emit closeDialog();
  QCoreApplication::processEvents();
  // A game still open is saved and closed first; when that fails it stays open and nothing starts.
  if (!CloseOpenGameFirst()) return;
  // The closed game's selections are indexes into another world; the start sets the manager.
  ResetSelection();

  auto showError = [this](const QString& text) {
    emit openMessageDialog(tr("Error!"), text, QStringLiteral("OK"), QString(), QString());
  };

  QuickstartCallbacks callbacks;
  callbacks.openProgress = [this](int steps) { emit OpenProgressBar(steps); };
  callbacks.updateProgress = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
  callbacks.closeProgress = [this] { emit CloseProgressBar(); };
  callbacks.showPleaseWait = [this] {
    emit openMessageDialog(QStringLiteral("PLEASE WAIT"), QStringLiteral("Initializing Game..."), QString(), QString(),
                           QString());
  };
  callbacks.closePleaseWait = [this] { emit closeMessageDialog(); };

  QString why;
  const QuickstartFailure failure = StartQuickstartGame(gameName, quickstartFolder, kind, callbacks, &why);
  if (failure != QuickstartFailure::kNone) {
    // A data file the game cannot run without is named with what is wrong with it.
    if (failure == QuickstartFailure::kDataFileUnusable)
      showError(why);
    else if (failure == QuickstartFailure::kInvalidName)
      showError(DATABASE::GameNameRefusal(gameName.simplified()));
    else
      showError(FailureText(failure));
    return;
  }
  emit CloseProgressBar();
  emit openSelectLeaguesDialog();
}
