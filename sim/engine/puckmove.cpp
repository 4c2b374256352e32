// The carrier moves the puck.
#include "sim/sim.h"

QString CSim::MoveEvent(int side) { return {}; }
