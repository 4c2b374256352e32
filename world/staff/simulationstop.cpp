#include "world/staff/simulationstop.h"

#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

bool RequestSimulationStop() {
  CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return false;
  manager->simulationStop = 1;
  return true;
}
