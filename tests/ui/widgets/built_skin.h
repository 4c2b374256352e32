#pragma once
// The built data folder (the skin with its generated pictures, the default data) and the skin's
// style sheet on the application, for the life of the guard; for the tests that draw screens.
#include <QApplication>
#include <QString>

#include "support/test_paths.h"
#include "ui/shell/programstart.h"
#include "world/records/base/folders.h"

class BuiltSkin {
 public:
  BuiltSkin()
      : sheet(qApp->styleSheet()),
        appData(g_FolderList.value(VKR_APP_DATA)),
        userData(g_FolderList.value(VKR_USER_DATA)) {
    const QString data = BuildDataDir();
    g_FolderList[VKR_APP_DATA] = data + QLatin1Char('/');
    g_FolderList[VKR_USER_DATA] = data + QStringLiteral("/../default_data/");
    bool found = false;
    qApp->setStyleSheet(LoadSkinStyleSheet(data + QStringLiteral("/skins/default"), &found));
    loaded = found;
  }
  ~BuiltSkin() {
    qApp->setStyleSheet(sheet);
    g_FolderList[VKR_APP_DATA] = appData;
    g_FolderList[VKR_USER_DATA] = userData;
  }
  BuiltSkin(const BuiltSkin&) = delete;
  BuiltSkin& operator=(const BuiltSkin&) = delete;

  bool loaded = false;

 private:
  QString sheet, appData, userData;
};
