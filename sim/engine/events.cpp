// The handlers of the event kinds. Not played yet: each event passes without effect.
#include "sim/sim.h"

QString CSim::PenaltyEvent(int side) { return {}; }
QString CSim::FightEvent() { return {}; }
QString CSim::GiveawayEvent() { return {}; }
QString CSim::TakeawayEvent() { return {}; }
QString CSim::HitEvent(int side) { return {}; }
QString CSim::OffsideEvent() { return {}; }
QString CSim::FrozenPuckEvent() { return {}; }
QString CSim::PuckOverGlassEvent() { return {}; }
QString CSim::PassEvent(int side) { return {}; }
QString CSim::MoveEvent(int side) { return {}; }
QString CSim::DumpInEvent(int side) { return {}; }
QString CSim::ClearEvent(int side) { return {}; }
QString CSim::IcingEvent() { return {}; }
