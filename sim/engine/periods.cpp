// Period ends and openings, overtime and the shootout.
#include "sim/sim.h"

void CSim::EndPeriod(QStringList& lines) {}
void CSim::OpenPeriod(QStringList& lines) {}
void CSim::TakeShootoutAttempt(QStringList& lines) {}
CPlayer* CSim::ChooseShootoutShooter(int side) { return nullptr; }
