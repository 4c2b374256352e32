// Scout assignments and the manager's shortlist.
#include "world/staff/personal.h"

void CPersonal::ClearScoutingAssignment() {}
void CPersonal::RemoveFromShortList(qint32 /*playerId*/) {}
