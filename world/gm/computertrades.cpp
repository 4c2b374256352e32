// The computer's daily trades and transfers.
#include "world/gm/computertrades.h"

#include "world/gm/tradeattempts.h"

void RunComputerTradeDay(CLeague& /*league*/) {}

bool CTradeAttempts::Plan(CLeague& /*league*/, bool /*forHumans*/) {
  teams.clear();
  count = 0;
  return true;
}

bool CTransferAttempts::Plan(CLeague& /*league*/, bool /*forHumans*/) {
  teams.clear();
  count = 0;
  return true;
}
