// Dump-ins, clears and icing.
#include "sim/sim.h"

QString CSim::DumpInEvent(int side) { return {}; }
QString CSim::ClearEvent(int side) { return {}; }
QString CSim::IcingEvent() { return {}; }
