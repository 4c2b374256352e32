/*
 * Defines the shared folder handles and frees them together.
 */
#include "world/records/store/gamefolders.h"

#include <QDir>

CGameFolders g_GameFolders;

void CGameFolders::Clear() {
  for (QDir** handle :
       {&game, &messages, &teamLogos, &leagueLogos, &playerPics, &personnelPics, &helmetPics, &jerseyPics}) {
    // Deleting null does nothing, so Clear may run repeatedly.
    delete *handle;
    *handle = nullptr;
  }
}
