#pragma once

// Test seam of the signing turns (BuildSigningQueue, RunSigningTurns in datedsteps.h): with
// verification on, every turn that comes to choose a player also gathers its lists from the
// whole player list and counts the turns whose choice differs from the one of the day's pools.
// Switching it on or off resets the counts.
void SetSigningTurnVerification(bool on);
int SigningTurnsVerified();
int SigningTurnMisses();
