#pragma once
#include <QString>
#include <QStringList>

// The program folders, indexed by the folder constants.
enum VkrFolder {
  VKR_APP = 0,         // program folder
  VKR_APP_DATA = 1,    // read-only data folder
  VKR_PREF_DATA = 2,   // preferences: "settings.dat", "app.cfg"
  VKR_USER_DATA = 3,   // user data
  VKR_CUST_DATA = 4,   // custom data: name lists, logo templates, "debug"
  VKR_SAVEDGAMES = 5,  // saved games
  VKR_FOLDER_COUNT = 6
};

extern QStringList g_FolderList;

// Environment variable that moves the whole user tree (preferences, user data,
// saved games) below one folder; tests point it at a temporary folder.
constexpr const char* kUserRootVariable = "VKR_HOME";

// The user's root folder: $VKR_HOME when set, else "<documents>/Quarnholt/Velkora 2".
QString UserRootFolder();

// Finds the data folder by walking up from startFolder until a folder "data" exists.
QString FindDataFolder(const QString& startFolder);

// A data file by its path inside the data folder ("database/names.txt"): the custom data
// folder's copy when there is one, else the shipped one.
QString CustomOrShippedDataFile(const QString& relative);

// Fills g_FolderList for this platform and creates the user folders.
// appFolder is the executable's folder; dataFolder the read-only "data" folder.
void InitFolderList(const QString& appFolder, const QString& dataFolder);
