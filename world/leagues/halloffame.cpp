// The hall of fame's yearly nomination and induction.
#include "world/leagues/halloffame.h"

void SelectHallOfFameNominees() {}
void HoldHallOfFameInduction() {}
