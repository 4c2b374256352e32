#pragma once
#include <QString>

#include "world/records/database/quickstart.h"
#include "world/records/database/quickstartgame.h"

// The open game stored as a quick start: "<name>.quick" in "quickstart_games" of the custom data
// folder, written by WriteQuickstartFolder. The open game goes on under its own name and folder;
// its news is saved into its own folder, its line of the saved-games catalogue and the settings
// are refreshed.

enum class QuickstartSaveResult {
  kSaved,
  kNoGame,              // "No game is open!"
  kInvalidName,         // "Invalid Quickstart Name!"
  kNameExists,          // "This quickstart name already exists!"
  kCannotCreateFolder,  // "Could not create quickstart folder!"
  kCannotWrite,         // "Could not save quickstart!"
};

// The message of a refused or failed save (translated); empty for kSaved.
QString QuickstartSaveMessage(QuickstartSaveResult result);

// "quickstart_games" of the custom data folder; empty while that folder is not set.
QString QuickstartGamesFolderPath();

// Saves the open world as the quick start `name` (taken as typed; it follows the game-name rules)
// with `description`. A folder of that name holding "players.dat" is in use; one without it (a
// save that stopped early) is written into again. Before any folder is made the name, the open
// game and the folder are checked; the progress bar (18 steps) opens only then and is closed on
// every later exit. A folder that cannot be made or entered stops the save before anything is
// written into it. *reason holds the writer's words on kCannotWrite and kCannotCreateFolder.
QuickstartSaveResult SaveOpenGameAsQuickstart(const QString& name, const QString& description,
                                              const QuickstartCallbacks& callbacks, QString* reason = nullptr);
