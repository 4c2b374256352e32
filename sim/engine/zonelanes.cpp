// Lanes of the puck zone and the zone lookups of the event handlers.
#include "sim/sim.h"

int CSim::ZoneLane(int zone) const { return 1; }
bool CSim::PuckTowardLaneTwo() { return true; }
void CSim::CollectOnIceZones(FixedList<int, kOnIceSlots>& list, int side) const {}
int CSim::FindSlotInZone(int side, int zone) const { return -1; }
