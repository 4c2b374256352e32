// Scout assignments and the manager's shortlist.
#include "world/players/player.h"
#include "world/staff/personal.h"

void CPersonal::ClearScoutingAssignment() {
  assignmentValues.clear();
  assignmentCount = 0;
  assignmentProgress = 0;
  scoutingTargets.clear();
}

void CPersonal::RemoveFromShortList(qint32 playerId) {
  for (int i = 0; i < shortList.size(); ++i) {
    if (shortList[i] && shortList[i]->id == playerId) {
      shortList.removeAt(i);
      return;
    }
  }
}
