// The event chooser: what the next piece of normal play is.
#include "sim/sim.h"

int CSim::ChooseEvent(int side, const CPlayer* carrier, const CPlayer* defender) { return 6; }
