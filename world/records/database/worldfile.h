#pragma once
#include <QString>

// "world.dat": the state of the open world that belongs to no record list: the world date and
// options of the world state, the hall of fame, the current manager, the online-league connection, the
// beard weights and the ethnicity face table. Its header is its version alone.

extern const QString kWorldFileName;  // "world.dat"

// Reads folder/"world.dat" written at the current version or any older one. On failure (missing,
// truncated, damaged or newer file) nothing of the world changes and *error says why.
bool ReadWorldFile(const QString& folder, QString* error);
// Writes folder/"world.dat" at the current version. The online-league password goes to the
// credential store, never into the file. A failed write keeps the old file.
bool WriteWorldFile(const QString& folder, QString* error);

// Key of a game's online-league password in the credential store: the game's name, i.e. the
// game folder's name without its ".lg" ending (also for the staging folders of a save).
QString WorldCredentialKey(const QString& folder);

// Empties the global tables that reading a world file appends to (the ethnicity face table, the
// hall of fame's lists and counts), so that the next world starts without them. CWorldState::ResetWorld
// calls it and empties its own signing queue.
void ClearAppendedWorldTables();
