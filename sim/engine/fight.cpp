// Fights.
#include "sim/sim.h"

QString CSim::FightEvent() { return {}; }
