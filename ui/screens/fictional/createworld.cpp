// START THE GAME: the game name checked, the game folder made and the world filled behind the
// progress display (world/leagues/fictionalworld.h); then the end of the dialog.
#include <QDir>

#include "sim/sim.h"
#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/fictional/fictionalgame.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"

bool StartFictionalGameDialog::StartTheGame() {
  auto* name = closingPage->findChild<LineEdit*>(QStringLiteral("_GameName"));
  QString folder;
  QString refusal;
  switch (CreateFictionalGameFolder(name ? name->text() : QString(), &folder)) {
    case FictionalGameFolder::kCreated:
      break;
    case FictionalGameFolder::kInvalidName:
      refusal = DATABASE::GameNameRefusal(name ? name->text().simplified() : QString());
      break;
    case FictionalGameFolder::kNameExists:
      refusal = tr("This game name already exists!");
      break;
    case FictionalGameFolder::kCannotCreate:
      refusal = tr("Could not create game folder!");
      break;
  }
  // The text templates and the injury list are read before anything else is made: without
  // them the start is refused as the quick start refuses it, naming the file.
  if (refusal.isEmpty() && !LoadFictionalGameDataFiles(&refusal))
    QDir(g_FolderList.value(VKR_SAVEDGAMES)).rmdir(folder);  // the empty folder made above
  if (!refusal.isEmpty()) {
    ShowError(refusal);
    messageShown = true;
    createDialog();  // the closing page again, with the typed name
    return false;
  }
  m_working = true;
  if (g_CSim) g_CSim->InitDefaultColumnLayouts();
  const bool copied = CreateFictionalGame(folder, startYear, initialDraft, MakeProgress());
  m_working = false;
  if (!copied) {
    ShowError(tr("Could not copy graphics folder!"));
    messageShown = true;
  }
  return true;
}

void StartFictionalGameDialog::FinishTheGame() {
  FinishFictionalGame();
  if (messageShown) {
    // A message is the screen manager's current dialog: the manager set-up opens over it and the
    // wizard closes itself.
    emit openAddManagerDialog();
    close();
  } else {
    emit closeStartDialog();
  }
}
