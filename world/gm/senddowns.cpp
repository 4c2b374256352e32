// The computer's send-downs and tryout releases. Not built yet: nobody moves.
#include "world/teams/team.h"

void CTeam::KiSendDownPlayers(quint16 /*excess*/, qint32 /*capSpace*/, bool /*keepMinimum*/) {}

bool CTeam::KiRemoveTryoutPlayers(int& goalies, int& defencemen, int& forwards, int& /*prospects*/) {
  return goalies == 0 && defencemen == 0 && forwards == 0;
}

void CTeam::MoveToInjuryList(CPlayer* /*player*/) {}
