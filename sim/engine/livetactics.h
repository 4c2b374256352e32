#pragma once
// Figures of the running game that the in-game screens read from the engine's game record.
#include "world/records/statlines.h"

class CGame;

// Power plays of each side: a penalty of periods 1 to 3 or of the first six overtimes gives the
// other side one; a penalty charged to neither club counts for the home side.
struct GamePowerPlays {
  int home = 0;
  int away = 0;
};
GamePowerPlays CountGamePowerPlays(const CGame& game);

// The current game lines of the dressed players of club `teamId` summed (16-bit counters, as the
// lines keep them); players without a current skater line add nothing.
CSkaterGameLine SumCurrentSkaterLines(const CGame& game, int teamId);
