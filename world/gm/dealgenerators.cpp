// The computer's trade generators. Not built yet: no deal of any kind is found.
#include "world/gm/tradeattempts.h"

bool CTradeAttempts::TryTradingBlockDeal(CLeague& /*league*/) { return false; }
bool CTradeAttempts::TryStartingGoalieDeal(CLeague& /*league*/) { return false; }
bool CTradeAttempts::TryBackupGoalieDeal(CLeague& /*league*/) { return false; }
bool CTradeAttempts::TryTopDefenceDeal(CLeague& /*league*/) { return false; }
bool CTradeAttempts::TryDefenceDepthDeal(CLeague& /*league*/) { return false; }
bool CTradeAttempts::TryTopForwardDeal(CLeague& /*league*/, int /*position*/) { return false; }
bool CTradeAttempts::TryForwardDepthDeal(CLeague& /*league*/, int /*position*/) { return false; }
bool CTradeAttempts::ProposeTradeToHuman(CLeague& /*league*/) { return false; }
