/*
 * Settles where the program reads and writes, and keeps the result in g_FolderList. InitFolderList
 * fills the list from the user root and the two folders it is given; CustomOrShippedDataFile
 * relies on it having run.
 */
#include "world/records/base/folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Six empty entries, so indexing by a folder constant is in range even before InitFolderList.
QStringList g_FolderList = QStringList() << QString() << QString() << QString() << QString() << QString() << QString();

QString UserRootFolder() {
  const QString root = qEnvironmentVariable(kUserRootVariable);
  if (!root.isEmpty()) return QDir(root).absolutePath();
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty()) docs = QDir::homePath();
  return QDir(docs).filePath(QStringLiteral("Quarnholt/Velkora 2"));
}

QString FindDataFolder(const QString& startFolder) {
  QDir dir(startFolder);
  do {
    // The start folder itself is searched first; cdUp fails at the top and ends the walk.
    if (dir.exists(QStringLiteral("data"))) return dir.absoluteFilePath(QStringLiteral("data"));
  } while (dir.cdUp());
  return QString();
}

void InitFolderList(const QString& appFolder, const QString& dataFolder) {
  while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
  const QString root = UserRootFolder();
  QDir().mkpath(root);
  const QString prefs = QDir(root).filePath(QStringLiteral("config"));
  const QString saves = QDir(root).filePath(QStringLiteral("saved_games"));
  QDir().mkpath(prefs);
  QDir().mkpath(saves);
  g_FolderList[VKR_APP] = appFolder;
  g_FolderList[VKR_APP_DATA] = dataFolder;
  g_FolderList[VKR_PREF_DATA] = prefs;
  g_FolderList[VKR_USER_DATA] = root;
  g_FolderList[VKR_CUST_DATA] = root;
  g_FolderList[VKR_SAVEDGAMES] = saves;
}

QString CustomOrShippedDataFile(const QString& relative) {
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  // An empty path would make QDir mean the working directory, so an unset custom folder is
  // skipped.
  if (!custom.isEmpty() && QFile::exists(QDir(custom).filePath(relative))) return QDir(custom).filePath(relative);
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(relative);
}
