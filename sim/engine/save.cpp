// The goalie's save and the rebound.
#include "sim/sim.h"

QString CSim::SavedShot(int side, quint16 shotKind, bool breakaway, bool deke) { return {}; }
