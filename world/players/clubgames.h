#pragma once
#include "world/players/player.h"

// What a dress value reads of the club's schedule, in one walk of its league's games (the
// schedule, then the league's tournaments): its games of the last week before today, as
// CTeam::CountGamesSince(today - 7 days) counts them, and its last played game, as
// CTeam::GetLastPlayedGame finds it (the first met of the latest date).
void ReadClubGames(const CTeam& club, CPlayer::ClubGames& games);
// The same, together with the club's next game as CTeam::GetNextGame finds it, in one walk.
CGame* ReadClubGamesAndNextGame(const CTeam& club, CPlayer::ClubGames& games);
