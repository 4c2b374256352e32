// The shot handler: who shoots, from where, and which of the four outcomes follows.
#include "sim/sim.h"

QString CSim::ShotEvent(int side, bool rebound) { return {}; }
