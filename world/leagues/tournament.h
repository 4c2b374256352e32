#pragma once
#include <QList>

#include "world/records/fwd.h"

// A playoff or tournament structure.
class CTournament {
 public:
  CTournament() = default;
  // The game at `index` (taken as unsigned 16-bit); null outside the list.
  CGame* GetGame(int index) const;
  int GetGameCount() const { return games.size(); }
  QList<CGame*> games;  // owned
};
