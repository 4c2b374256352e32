#pragma once
#include "world/records/store/fwd.h"

// The staff who share a side's result: the team's general manager, then the person in its
// head-coach slot unless he is the same; a missing one is left out. Returns how many were put
// into `staff`.
int GetResultStaff(const CTeam& team, CPersonal* staff[2]);
