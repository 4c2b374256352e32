// The play step: one piece of play by game phase, and the clock.
#include "sim/sim.h"

QStringList CSim::PlayStep() { return {}; }
void CSim::PlayNormalStep(QStringList& lines) {}
