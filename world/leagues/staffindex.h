#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The staff indexes of a league's and of a team's history and the general managers' rankings: the
// staff members whose results the staff tables rank (kinds 4 and 7), gathered in personnel order.

enum class StaffIndexView { kGeneralManagers = 0, kCoaches = 1 };

// Whether the staff member's present role belongs to the view: general managers are roles 1 and 0
// (GM and head coach), coaches roles 2 and 0.
bool IsStaffIndexRole(const CPersonal& staff, StaffIndexView view);

// The staff members of the view's roles with a season record (of any type) with a team that
// exists and plays in the league now, or that is the team; each once, in personnel order.
QList<CPersonal*> CollectStaffIndex(const CLeague& league, StaffIndexView view);
QList<CPersonal*> CollectStaffIndex(const CTeam& team, StaffIndexView view);

// The general managers (roles 1 and 0) with more than one season record of any type and league,
// in personnel order, and then the current human manager (g_CurrentManager) when he is not among
// them.
QList<CPersonal*> CollectGmRankingStaff();
