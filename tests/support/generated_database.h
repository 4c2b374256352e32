// The generated master database of the build (the "database" folder of its default data, over
// 20,000 player records) copied into a scratch custom data folder, so that a run of the wizard's
// work writes its quick start there and never into the build's shipped data.
#pragma once
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "support/test_paths.h"
#include "world/helper/foldercopy.h"

// False when the database is not built or cannot be copied.
inline bool CopyGeneratedDatabase(const QString& customFolder) {
  const QString built = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/database"));
  const QString database = QDir(customFolder).filePath(QStringLiteral("database"));
  return QFileInfo::exists(QDir(built).filePath(QStringLiteral("master/master_info.dat"))) && QDir().mkpath(database) &&
         CopyFolderContents(QDir(built), QDir(database), nullptr, nullptr, nullptr, nullptr, false);
}
