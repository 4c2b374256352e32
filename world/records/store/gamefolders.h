#pragma once

class QDir;

// Folder handles of the open game, made by DATABASE::CreateGameFolders and freed when the game
// object goes; records that keep files (logos, portraits, message texts) read them here. A
// handle is null while no game is open.
struct CGameFolders {
  QDir* game = nullptr;
  QDir* messages = nullptr;
  QDir* teamLogos = nullptr;
  QDir* leagueLogos = nullptr;
  QDir* playerPics = nullptr;
  QDir* personnelPics = nullptr;
  QDir* helmetPics = nullptr;
  QDir* jerseyPics = nullptr;
  bool gameOpen = false;  // a world is loaded or built in the open game

  // Deletes every handle.
  void Clear();
};
extern CGameFolders g_GameFolders;
