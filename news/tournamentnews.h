#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// Tournament news (category "General News").
// The title news of a tournament that is not a pre-round: the score text ("%1 - %2", the
// champion's first), the champion and the deciding game (news/leagueannouncements.cpp).
void PostChampionshipNews(CTournament* tournament, const QString& score, CTeam* champion, const CGame* game);
// The start news of league playoffs whose start round has been filled: the pairings of that
// round, one line each (news/playoffnews.cpp).
void PostPlayoffsStartNews(CLeague* league, CTournament* tournament);
// The preview of the favourites, right after the start news (news/playoffpreview.cpp).
void PostPlayoffPreview(CLeague* league, CTournament* tournament);
// "%1 to host %3", filed in the league given; the body names next year's tournament
// (news/playoffnews.cpp).
void PostTournamentHostNews(CTeam* host, CTournament* tournament, CLeague* league);
