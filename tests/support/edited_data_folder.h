// The program's data folder copied from `source`, with `edit` applied to the copy, and pointed at
// while the object lives; with `emptyCustom` the custom data folder points at an empty folder too.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "world/helper/foldercopy.h"
#include "world/records/base/folders.h"

class EditedDataFolder {
 public:
  template <class Edit>
  EditedDataFolder(const QString& source, Edit edit, bool emptyCustom = false)
      : m_savedData(g_FolderList.value(VKR_APP_DATA)), m_savedCustom(g_FolderList.value(VKR_CUST_DATA)) {
    EXPECT_TRUE(CopyFolderContents(QDir(source), QDir(m_data.path()), nullptr, nullptr, nullptr, nullptr, false));
    edit(QDir(m_data.path()));
    g_FolderList[VKR_APP_DATA] = m_data.path();
    if (emptyCustom) g_FolderList[VKR_CUST_DATA] = m_custom.path();
  }
  ~EditedDataFolder() {
    g_FolderList[VKR_APP_DATA] = m_savedData;
    g_FolderList[VKR_CUST_DATA] = m_savedCustom;
  }
  EditedDataFolder(const EditedDataFolder&) = delete;
  EditedDataFolder& operator=(const EditedDataFolder&) = delete;

 private:
  QTemporaryDir m_data;
  QTemporaryDir m_custom;
  QString m_savedData;
  QString m_savedCustom;
};
