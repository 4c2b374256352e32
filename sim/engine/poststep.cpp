// The post-step: energies, ice time and penalty clocks after each play.
#include "sim/sim.h"

QStringList CSim::PostStep() { return {}; }
