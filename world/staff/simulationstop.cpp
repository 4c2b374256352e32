/*
 * Sets and clears the simulationStop word on a manager's record, where 1 is a plain request;
 * ForgetSimulationStopRequest removes only that value, ClearSimulationStop removes whatever is
 * there.
 */
#include "world/staff/simulationstop.h"

#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

bool RequestSimulationStop() {
  CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return false;
  manager->simulationStop = 1;
  return true;
}

void ForgetSimulationStopRequest(qint32 manager) {
  CPersonal* m = GetPersonalByIndex(manager);
  if (m && m->simulationStop == 1) m->simulationStop = 0;
}

void ClearSimulationStop(qint32 manager) {
  if (CPersonal* m = GetPersonalByIndex(manager)) m->simulationStop = 0;
}
