// The penalties called against each side in a game.
#include "sim/sim.h"

void CSim::AddPenalty(int side, qint32 playerId, qint32 typeIndex, qint32 misconductPlayerId) {}
void CSim::StartPenaltyTimer(CPlayer* player, quint16 typeIndex) {}
const CPenaltyType* CSim::GetPenaltyTypeOfPlayer(int side, qint32 playerId) const { return nullptr; }
void CSim::RemovePenaltiesOfPlayer(int side, qint32 playerId) {}
