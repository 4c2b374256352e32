#pragma once
#include <QString>
#include <functional>

// A new game started from a quick-start world: the world's folder below "quickstart_games" of the
// custom data folder is copied into a new game folder of the saved-games folder and loaded, and
// the installation's injury list, the quick start's injury presets and the name replacements of
// "fake.inc" are applied.

// Why a start was refused; each has its own message.
enum class QuickstartFailure {
  kNone,
  kInvalidName,         // "Invalid Game Name!"
  kQuickstartNotFound,  // "Quickstart not found!"
  kNameExists,          // "This game name already exists!"
  kCannotCreateFolder,  // "Could not create game folder!"
  kCannotOpenFolder,    // "Could not open game folder!"
  kInvalidVersion,      // "Invalid Database Version!"
  kCannotLoad,          // "Could not load game!"
  kDataFileUnusable,    // the text templates or the injury list cannot be read: *reason says which
};

// What the start reports while it works. Every member may be empty. Pending events are processed
// after the start's own progress steps and wherever the copy and the load report theirs.
struct QuickstartCallbacks {
  std::function<void(int steps)> openProgress;
  std::function<void(int step, const QString& text)> updateProgress;
  std::function<void()> closeProgress;
  std::function<void()> showPleaseWait;  // while the files are counted
  std::function<void()> closePleaseWait;
};

// The folder below "quickstart_games" that a start asks for: `file` when it is not empty, else
// "Majors.quick" for kind 0, "OpeningDay.quick" for 1, "Majors2014.quick" for 2 and none (empty)
// for any other kind.
QString QuickstartFolderName(const QString& file, quint16 kind);

// The path of the quick-start folder `folderName`: a bare name of a folder that lies directly
// inside "quickstart_games" of the custom data folder (links resolved). Empty otherwise.
QString FindQuickstartFolder(const QString& folderName);

// The game folder name of a typed game name: white space simplified, ".lg" appended.
QString QuickstartGameFolderName(const QString& name);

// True when a load failure's reason is a file written by another program version, as opposed to
// a damaged or missing file.
bool IsVersionMismatch(const QString& loadFailure);

// The quick start proper, once the open game has been saved and closed (an open-game object that
// still exists is closed unsaved when the load begins): checks the name, the quick-start folder
// and the new game folder (nothing is made when one fails), empties the navigation history,
// counts and copies the quick start into the new folder, loads the text library and the world,
// and applies the three data files. On success the new game is g_Database with its folders open,
// the last staff record has the turn, the game is the last game of the settings and the world is
// marked new; the progress dialog opened for the load is left open, and what is wrong with a data
// file the game can do without is noted (NoteDataFileProblem) for the shell to show. A failed
// load, or text templates or an injury list that cannot be read, closes the progress, leaves no
// game open and removes the folder it made; *reason then holds the loader's words ("english.xml:
// missing"). The copy reports its own progress through g_CHelper.
QuickstartFailure StartQuickstartGame(const QString& name, const QString& file, quint16 kind,
                                      const QuickstartCallbacks& callbacks, QString* reason = nullptr);
