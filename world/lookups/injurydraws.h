#pragma once

// Random draws of the injury system, through the one global generator. The injury type draw,
// PickInjuryType, lives with the injury types (world/records/injury.h).

// One injury roll: k = chance x frequencyPercent / 100 rounded half up, and the roll succeeds
// when a draw in [0, 1) times 12000 is at most k, so the chance is k in 12000 (always at
// 12000 or more). Callers pass the world's injury frequency times 100 as the percent. Draws
// one RandInt().
bool RollInjuryChance(int chance, int frequencyPercent);
