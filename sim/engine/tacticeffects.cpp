// The tactic settings of the units on the ice turned into engine factors.
#include "sim/sim.h"

void CSim::ResetTacticEffects() {
  zoneEntryDumpBias = zoneEntrySkateBias = shotPassBias = 0;
  checkingFactor1 = checkingFactor2 = checkingFactor3 = 1.0;
  riskFactor1 = riskFactor2 = riskFactor3 = 1.0;
  tempoFactor = 1.0;
}

void CSim::ApplyTacticEffects(bool home) {}
