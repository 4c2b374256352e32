// The three calls of an engine step and the end-of-game bookkeeping.
#include "sim/sim.h"

QStringList CSim::PreStep() { return {}; }
QStringList CSim::PlayStep() { return {}; }
QStringList CSim::PostStep() { return {}; }
void CSim::EndGame(bool live) {}
