/*
 * Forwards both questions to the player-table contents, keeping no list here.
 */
#include "ui/screens/roster/listcontent.h"

#include "ui/widgets/tables/playercontents.h"

const ViewChoices& ListContentChoices() { return PlayerListContentChoices(); }

bool IsListStatisticsContent(int code) { return IsPlayerStatisticsContent(code); }
