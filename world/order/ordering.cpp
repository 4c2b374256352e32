/*
 * Supplies the name tie-breaks shared by the other orders and finds whose view counts, going from
 * g_CurrentManager to the staff record and on to his team.
 */
#include "world/order/ordering.h"

#include "world/records/person.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

bool LastNameBefore(const CPerson* a, const CPerson* b) {
  static const QString kNoName;
  const QString& nameA = a ? a->GetLastName() : kNoName;
  const QString& nameB = b ? b->GetLastName() : kNoName;
  return nameA < nameB;
}

bool TeamNameBefore(const CTeam& a, const CTeam& b) { return a.GetFullName(-1) < b.GetFullName(-1); }

// Looked up anew on each call, so the answer follows g_CurrentManager.
const CPersonal* GetViewer() { return GetPersonalByIndex(g_CurrentManager); }

const CTeam* GetViewingTeam() {
  const CPersonal* viewer = GetViewer();
  return viewer ? GetTeamByIndex(viewer->team) : nullptr;
}
