#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The weekly message to a human team's general manager (the team of the first scout): a section
// per scout who reported, with what he was assigned to and the players he found or whose reports
// he updated; `players` holds, at each scout's place, the player his week named (may be null).
// The scouts' update counters are reset and, scouting for quantity, the listed players leave
// their target lists.
void PostScoutingReportMessage(QList<CPersonal*> scouts, QList<CPlayer*> players);
