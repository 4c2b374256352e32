#pragma once
#include "world/records/store/fwd.h"

// The computer's daily trades and transfers of one league (world/gm/computertrades.cpp): the
// day's trade and transfer plans, the deal kinds drawn for them and the proposals to human
// managers. Not built yet: nothing happens.
void RunComputerTradeDay(CLeague& league);
