#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class CSettings;

// The user's folders and the copy of the program data in them.

// Sets VKR_USER_DATA, VKR_CUST_DATA and VKR_SAVEDGAMES from "paths.cfg" (program folder first,
// then the preferences folder), else from "custom_folders.ini" in the program folder (the data
// folder), else from the user's root folder. A configured folder must exist and must not be a
// protected folder; a configured value that names none is added to *problems ("paths.cfg:
// path_user_data names no usable folder"; may be null).
void SettleUserFolders(QStringList* problems = nullptr);

// A folder that the user data must never be written into: the root, the home folder, system
// folders, and the program and data folders with everything inside them.
bool IsProtectedFolder(const QString& folder);

// The modification time of "default_folders.ini" in the program folder, else of
// "custom_folders.ini" there; null when neither exists.
QDateTime FoldersFileTime();

// Whether the user data wants an installation from "default_data"; `install` holds the flag
// so far (set when "settings.dat" was missing). Traces the reasons.
bool UserDataNeedsInstall(bool install, const QDateTime& foldersTime);

// Copies what is missing below "default_data" of the program folder into the user data folder;
// files already there are kept as they are. Then records the installed version in "app.cfg"
// and the folders in the platform settings store. False, with `problem` set, when anything
// failed; nothing is recorded then.
bool InstallUserData(QString* problem);

// Stores the folders file time and the program version in the settings and writes them.
void RecordInstalledState(const QDateTime& foldersTime);

// Fills the button style texts of `settings` from the skin's "sub_buttons.txt". A file that is
// missing, unreadable, too large or not text leaves them as they are and sets *problem
// ("sub_buttons.txt: missing"); may be null.
void ReadButtonStyles(const QString& skinFolder, CSettings* settings, QString* problem = nullptr);

constexpr int kMaxButtonStyleLines = 2000;
constexpr qint64 kMaxButtonStyleBytes = 1024 * 1024;
