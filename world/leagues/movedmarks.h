#pragma once

// CLeague::MovePlayerToTeam marks a moved player (secondSortValue 999) to keep him out of the
// rest of the day's random placement; the mark lasts until the next day's computer moves. This
// clears every mark the moves have set on the players of the list since the last call, reading
// only the players they moved (placements.cpp).
void ClearMovedMarks();
