// A shot blocked by a skater of the defending side.
#include "sim/sim.h"

QString CSim::BlockedShot(int side) { return {}; }
