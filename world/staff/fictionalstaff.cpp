// Fictional staff members.
#include "world/staff/personal.h"

void CPersonal::GenerateFictionalStaff(qint32 /*role*/, qint32 /*teamIndex*/, const CLeague* /*league*/) {}
