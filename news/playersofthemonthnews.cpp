#include "news/playersofthemonthnews.h"

// The text of the news is not written yet: nothing is posted.
void PostPlayersOfTheMonthNews(CPlayer* /*skater*/, CPlayer* /*goalie*/, CTeam* /*skaterTeam*/, CTeam* /*goalieTeam*/,
                               CLeague* /*league*/) {}
