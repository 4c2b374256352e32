#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The full leagues of the world as the leagues-of-the-world picker offers them.

// One nation's block of the picker's first page.
struct NationLeagues {
  CNation* nation = nullptr;
  QList<CLeague*> leagues;  // best quality first
};

// The nations by name ("The " passed over), each with its full leagues that are playable, not
// chosen or no junior league, best quality first; a nation without such a league is left out.
// A league belongs to the nation that its nation index names (none for 9999).
QList<NationLeagues> GetPickerNationBlocks();

// The full leagues that are generic, or junior leagues that are not playable, by name; with or
// without a nation.
QList<CLeague*> GetPickerOtherLeagues();
