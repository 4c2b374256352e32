#pragma once
#include <functional>

#include "world/records/store/fwd.h"

// The computer's daily trades and transfers of one league (world/gm/computertrades.cpp): the
// day's trade and transfer plans, the deal kinds drawn for them and the proposals to human
// managers. `progress` is called in every round so that the window stays responsive.
void RunComputerTradeDay(CLeague& league, const std::function<void()>& progress = {});
