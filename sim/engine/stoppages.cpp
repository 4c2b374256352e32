// Stoppages: offside, a frozen puck, the puck over the glass.
#include "sim/sim.h"

QString CSim::OffsideEvent() { return {}; }
QString CSim::FrozenPuckEvent() { return {}; }
QString CSim::PuckOverGlassEvent() { return {}; }
