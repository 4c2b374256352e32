#pragma once
#include "sim/calendar/daystate.h"

// The dated world steps of the day advance (juniorplacement.cpp, freeagentturns.cpp,
// collegerights.cpp).
// 2 November in a modern game: juniors without a team are placed with junior teams.
void PlaceUnattachedJuniors(DayState& day);
// The 1st of a month but July and August: the order of the computer teams' signing turns.
void BuildSigningQueue(DayState& day);
// Every day but July and August: the computer teams take their free-agent signing turns.
void RunSigningTurns(DayState& day);
// 11 November: the yearly college rights of junior players.
void AssignCollegeRights(DayState& day);
