// The world's day advance.
#include "sim/sim.h"

bool CSim::AdvanceWorldDate() { return true; }
