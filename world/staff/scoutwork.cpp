// The scout's weekly work cycle.
#include "world/staff/personal.h"

qint16 CPersonal::DoScoutingWork(qint32& /*playerId*/) { return 0; }
