// Today's games.
#include "sim/sim.h"

qint32 CSim::SimTodaysGames() { return -1; }
