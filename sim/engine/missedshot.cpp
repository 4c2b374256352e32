// A shot that missed the net.
#include "sim/sim.h"

QString CSim::MissedShot(int side) { return {}; }
