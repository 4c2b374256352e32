// The program's folders for a test that plays a game in the shell: the preferences in a scratch
// folder and, when asked, the custom data at the build's default data, where the shipped quick
// starts are. Close() (and the end of the object) closes the open game and puts both folders back.
#pragma once
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "support/test_paths.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

class ShippedGameFolders {
 public:
  explicit ShippedGameFolders(bool builtQuickstarts = true)
      : m_prefs(g_FolderList.value(VKR_PREF_DATA)), m_custom(g_FolderList.value(VKR_CUST_DATA)) {
    g_FolderList[VKR_PREF_DATA] = m_prefsDir.path();
    if (builtQuickstarts)
      g_FolderList[VKR_CUST_DATA] =
          QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
  }
  ~ShippedGameFolders() { Close(); }
  ShippedGameFolders(const ShippedGameFolders&) = delete;
  ShippedGameFolders& operator=(const ShippedGameFolders&) = delete;

  void Close() {
    if (m_closed) return;
    m_closed = true;
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
    }
    g_FolderList[VKR_PREF_DATA] = m_prefs;
    g_FolderList[VKR_CUST_DATA] = m_custom;
  }

 private:
  QTemporaryDir m_prefsDir;
  QString m_prefs;
  QString m_custom;
  bool m_closed = false;
};
