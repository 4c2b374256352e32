// The computer's daily trades and transfers.
#include "world/gm/computertrades.h"

void RunComputerTradeDay(CLeague& /*league*/) {}
