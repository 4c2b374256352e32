#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The monthly development of the listed players by their templates, with the team's training
// multipliers. Not built yet: nothing changes.
void DevelopPlayersByTemplate(const QList<CPlayer*>& players, CTeam* team);
