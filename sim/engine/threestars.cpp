// The three stars of a game.
#include "sim/sim.h"

void CSim::SelectThreeStars() {}
