// The race for a loose puck.
#include "sim/sim.h"

void CSim::RunLoosePuckRace(QString& text) {}
