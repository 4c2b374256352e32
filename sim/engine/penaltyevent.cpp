// A penalty called in play.
#include "sim/sim.h"

QString CSim::PenaltyEvent(int side) { return {}; }
