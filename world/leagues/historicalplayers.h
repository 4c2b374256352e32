#pragma once
#include "world/records/store/fwd.h"

// Players read from a historical world's file as they join the running world (draft classes
// and the yearly rookies).

// His name ids point at the world's name table again; defaults fill the gaps ("Jim", "Smith"),
// and a third name reading "NULL" is dropped.
void RelinkHistoricalNames(CPlayer& player);

// The general injury proneness moves with his age (clamped to 1..200); one body area, by a
// draw, takes it, at least 110 (a draw of exactly 1 sets none, unless lastForWholeDraw: then the
// fourth). clearAreas empties the four areas first.
void SetInjuryPronenessByAge(CPlayer& player, bool clearAreas, bool lastForWholeDraw = false);

// A slot of the player list that a retired player's wiped record holds for reuse.
bool IsFreedPlayerSlot(const CPlayer* player);

// Puts him into the first slot from `from` on of a retired player wiped for reuse (that record
// is freed), else at the end of the player list; his id becomes the slot. Returns the slot.
int PlaceInFreedPlayerSlot(CPlayer* player, int from = 0);
