// Shift changes by fatigue, strength and stoppages.
#include "sim/sim.h"

void CSim::ChangeShift(int side, bool force, bool wantLW, bool wantC, bool wantRW, bool wantLD, bool wantRD,
                       bool fullChange) {}
