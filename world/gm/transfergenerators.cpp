// The computer's transfer generators. Not built yet: no transfer is found.
#include "world/gm/tradeattempts.h"

bool CTransferAttempts::TryGoalieTransfer(CLeague& /*home*/) { return false; }
bool CTransferAttempts::TryDefenceTransfer(CLeague& /*home*/) { return false; }
bool CTransferAttempts::TryForwardTransfer(CLeague& /*home*/, int /*position*/) { return false; }
bool CTransferAttempts::ProposeTransferToHuman(CLeague& /*home*/) { return false; }
