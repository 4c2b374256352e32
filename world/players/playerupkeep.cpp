// Player upkeep: mood events, captaincy, jersey numbers, coaching and retirement rolls, salary.
// Not built yet: they change nothing.
#include "world/players/player.h"

void CPlayer::AssignJerseyNumber(bool /*force*/) {}

void CPlayer::AddMoodEvent(quint16 /*kind*/) {}
