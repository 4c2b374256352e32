#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>

// One saved game of the catalogue "saved_games.dat" in the saved-games folder.
class CSavedGameEntry {
 public:
  CSavedGameEntry() = default;

  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  QString league;  // league of the manager's team at the last save, "-" for none
  QString text2;
  QString text3;
  QString name;    // the game's name, the catalogue key (letter case significant)
  QString folder;  // name + ".lg"
  QString path;    // path of the game folder
  QString text7;
  QDate date;  // world date at the last save
  bool flag1 = false;
  bool removed = false;  // the folder no longer holds a game
  bool flag2 = false;
  QDate date2;
  QDate date3;
  QDate date4;
  int row = -1;  // set by the load dialog, not stored
  bool flag3 = false;
  qint32 value1 = 0;
};

// The catalogue list, created at start-up (null until then). Entries are owned.
extern QList<CSavedGameEntry*>* g_SavedGames;

constexpr const char* kSavedGamesFileName = "saved_games.dat";
// A game folder is the game name followed by this.
extern const QString kGameFolderEnding;  // ".lg"

// Replaces g_SavedGames' content by the folder's catalogue. False when the file is missing,
// empty or damaged; the list is then empty. A file that is there but cannot be read sets
// *problem ("saved_games.dat: damaged, ..."); may be null.
bool ReadSavedGamesCatalogue(const QString& folder, QString* problem = nullptr);
// Drops the removed entries, then writes the list. The old file stays when writing fails.
bool WriteSavedGamesCatalogue(QList<CSavedGameEntry*>& list, const QString& folder);
// Removes the temporaries that a catalogue write stopped inside its commit left in the folder;
// start-up calls it before it reads the catalogue.
void RemoveStaleCatalogueTemps(const QString& folder);
// Reconciles g_SavedGames with the game folders on disk and writes the catalogue when anything
// changed or it does not exist. False when the folder holds no game folder or the write failed.
bool ScanSavedGames(const QString& folder);
// The live entry of that name, or a new one appended to g_SavedGames; none for an empty name.
CSavedGameEntry* FindOrAddSavedGame(const QString& name);
int CountSavedGames();
void ClearSavedGames(QList<CSavedGameEntry*>& list);
