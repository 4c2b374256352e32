// The salary a staff member asks.
#include "world/staff/personal.h"

// Not built yet: he asks what he earns now.
qint32 CPersonal::CalcSalaryDemand(const CLeague* /*league*/) const { return salary; }
