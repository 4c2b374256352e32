// The day advance's progress display.
#include "sim/sim.h"

void CSim::UpdateProgress(int /*league*/, bool /*a*/, bool /*b*/, bool /*c*/) {}
