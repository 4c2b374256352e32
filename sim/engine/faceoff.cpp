// The faceoff.
#include "sim/sim.h"

void CSim::TakeFaceoff(QStringList& lines) {}
