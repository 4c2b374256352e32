// Hits, takeaways and giveaways.
#include "sim/sim.h"

QString CSim::GiveawayEvent() { return {}; }
QString CSim::TakeawayEvent() { return {}; }
QString CSim::HitEvent(int side) { return {}; }
