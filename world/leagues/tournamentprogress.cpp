// Series points and the round format of a running tournament.
#include "world/leagues/tournament.h"

void CTournament::AddSeriesPoint(qint32 teamId) {}

bool CTournament::IsTwoLegTieRound() const { return false; }
