#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The weekly message to a human team's general manager: a section per scout who reported, with
// what he was assigned to and the players he found or whose reports he updated; `players`
// holds, at each scout's place, the player his week named (may be null). The message is not
// built yet: nothing is posted.
void PostScoutingReportMessage(QList<CPersonal*> scouts, QList<CPlayer*> players);
