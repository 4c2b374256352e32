#include "news/leagueseasonnews.h"

// Not built yet: the award news texts are not written; nothing is posted.
void PostAwardWinnerNews(CAward* /*award*/, CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/,
                         CPersonal* /*staff*/) {}

// Not built yet: the salary-cap message is not written; nothing is posted.
void PostSalaryCapExpandedMessage(CTeam* /*team*/, CPersonal* /*manager*/) {}
