#pragma once
#include "world/records/store/fwd.h"

// League-wide announcements of a league's life. The championship news is the tournament's
// (news/tournamentnews.h).

// The team has just released the player by its compliance buyout.
void PostComplianceBuyoutNews(CTeam* team, CPlayer* player);
// The day before the league's compliance-buyout date.
void PostComplianceBuyoutAnnouncement(CLeague* league);
// The league folds at the season turn of a historical game.
void PostLeagueFoldedNews(CLeague* league);
// The league starts play: the text and the list of its teams (active or not), one per line.
void PostLeagueCompositionNews(CLeague* league);
