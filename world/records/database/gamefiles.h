#pragma once
#include <QString>
#include <functional>

class CSavedGameEntry;

// How a long file operation reports to the progress pop-up. Any member may be empty.
struct FileProgress {
  std::function<void(int maximum)> open;
  std::function<void()> close;
  std::function<void(int value, const QString& text)> update;
};

// Copies the plain files of `source` (sorted by name, no sub-folders) into `target`. With
// `maximum` M the step is count / M (at least 1): every step-th file raises the counter from 0 and
// reports it with `text`, letting pending events run. The pop-up is closed first unless
// `firstCopy`, then opened with M. An existing target file is kept and a failed copy skipped.
// Returns the number of files copied.
int CopyFolderFiles(const QString& source, const QString& target, int maximum, const QString& text,
                    const FileProgress& progress, bool firstCopy = false);

// Saves the open game under `typedName` (white space simplified) in a new game folder of the
// saved-games folder: the open folder's record files, its graphics folders (staff portraits
// excepted) and news texts are copied, the open game switches to the new name and folder and is
// saved there. The last-game name changes only after the save succeeded; a failed save switches
// the game back to its old name and folder. False with the user's message in *message when the
// game was not saved under the new name.
bool SaveOpenGameAs(const QString& typedName, const FileProgress& progress, QString* message);

enum class SavedGameDeletion {
  kDeleted,         // the folder is gone and the entry marked removed
  kNotDeleted,      // no deletable game folder: nothing removed on disk, the entry marked removed
  kOpenGameRefused  // the open game's own folder: nothing changed
};
// Deletes the saved game of a catalogue entry: only a single name ending in ".lg" whose folder
// (resolved through links) lies directly in the saved-games folder and holds "world.dat" is
// removed, without following links inside it. The catalogue file is not written.
SavedGameDeletion DeleteSavedGame(CSavedGameEntry& entry);
