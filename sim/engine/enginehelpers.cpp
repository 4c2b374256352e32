// Engine options kept with the world, and small helpers of the engine and the box score.
#include "sim/sim.h"

void CSim::SetAgingSpeed(quint16 index) {}
quint16 CSim::GetAgingSpeedIndex() const { return 2; }
void CSim::SetInjuryFrequency(quint16 index) {}
void CSim::InitDefaultColumnLayouts() {}
QString CSim::GetPeriodLabel() const { return {}; }
QString CSim::GetClockText() const { return {}; }
int CSim::GetPeriodElapsedSeconds(int clock, int periodNumber) const { return 0; }
void CSim::GetEventRinkPosition(int& x, int& y, quint16 shotKind, bool breakaway) { x = y = 0; }
void CSim::PutOnIce(int side, CPlayer* player) {}
