// Carrying out accepted trade and transfer offers.
#include "world/gm/tradeoffer.h"

bool CTradeOffer::Execute() { return false; }
