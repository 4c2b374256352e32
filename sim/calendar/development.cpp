// Monthly player development.
#include "sim/calendar/development.h"

void DevelopPlayersByTemplate(const QList<CPlayer*>& /*players*/, CTeam* /*team*/) {}
