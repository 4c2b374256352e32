// Target zones of the players on the ice and the puck's lane changes.
#include "sim/sim.h"

void CSim::SetPositionTargets(int side, bool hasPuck, int puckZone) {}
bool CSim::PuckEnteredMiddleLane() const { return false; }
bool CSim::PuckEnteredFirstLane() const { return false; }
bool CSim::PuckEnteredThirdLane() const { return false; }
