#pragma once
#include <QList>
#include <QVector>

#include "world/records/store/fwd.h"

struct CPlayerFilter;

// The players who may play for a team of the league, in player-list order: inside a
// RosterIndexScope the candidates of the league's teams (players who have left may be among
// them: callers test the player's team), outside one every player of the list.
QVector<CPlayer*> LeaguePlayerCandidates(int leagueId);

// The player of that index holds a pair on the league's waiver wire.
bool IsOnWaiverWire(const CLeague& league, qint32 playerIndex);

// The leaderboard of `code` this season, as league.GetLeaderboard(out, code, 0), over
// `seasonPlayers`: the players with a line in the league this season, in player-list order.
void SeasonLeaderboard(const CLeague& league, QList<CPlayer*>& out, int code, const QList<CPlayer*>& seasonPlayers);

// The players of the league's season statistics pages, into g_PlayerBrowseList in player-list
// order: every player not retired who passes `filter` and has a skater season line, else a
// goalie season line, of this season in the league of competition key `seasonType` (1 regular
// season, 4 pre-season, 5 playoffs: also the lines of the tournament of id `tournament`).
void GetLeagueSeasonStatPlayers(const CLeague& league, int seasonType, int tournament, const CPlayerFilter& filter);
