#pragma once

// Fills the scratch counters of every nation of g_NationList in one pass over the league, team and
// player lists: its full leagues, and the active teams and the players still in play (neither
// retired nor removed) whose city (a player's birthplace) lies in a state of that nation. A city or
// state index out of range counts for no nation; the nationality of a player plays no part.
void CountNationTotals();
