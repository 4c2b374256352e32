// Passes and breakaways.
#include "sim/sim.h"

QString CSim::PassEvent(int side) { return {}; }
