// The game's text library, created as a new game creates it, from the shipped data folder.
#pragma once
#include <QString>

#include "fixtures/fixture_world.h"
#include "world/records/base/folders.h"
#include "world/texts/textlibrary.h"

class ShippedTextLibrary {
 public:
  ShippedTextLibrary() {
    CTextLibrary::SetRequestHandler({});  // a fixture's blank texts
    m_custom = g_FolderList.value(VKR_CUST_DATA);
    g_FolderList[VKR_CUST_DATA] = SourceDataPath(QString());
    loaded = CTextLibrary::CreateForGame(&error);
  }
  ~ShippedTextLibrary() {
    CTextLibrary::Destroy();
    g_FolderList[VKR_CUST_DATA] = m_custom;
  }
  ShippedTextLibrary(const ShippedTextLibrary&) = delete;
  ShippedTextLibrary& operator=(const ShippedTextLibrary&) = delete;
  bool loaded = false;
  QString error;

 private:
  QString m_custom;
};
