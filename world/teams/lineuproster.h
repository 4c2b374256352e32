#pragma once
#include <functional>

#include "world/players/player.h"
#include "world/records/store/fwd.h"

// The players a team's lineup is made from: those of its franchise roster, then of each parent
// team's franchise roster (slot order), who play for the team with active roster status. Each
// player is visited once, the first time he is met; `ownRoster` tells that he came from the
// team's own franchise roster.
void VisitLineupRoster(const CTeam& team, const std::function<void(CPlayer& player, bool ownRoster)>& visit);

// The best of his forward (LW, C, RW) and of his defence (LD, RD) position ratings.
int BestForwardRating(const CPlayer& player);
int BestDefenceRating(const CPlayer& player);

// Defencemen a lineup of `skaters` wants: 2 for 5-6 skaters up to 9 for 24; any other count
// wants 10.
int DefenceWanted(int skaters);

// CTeam::KiSetDressedPlayers with the club games the dress values read: `clubGames` read
// already for the team (ReadClubGames), or read at the first dress value that needs them.
void SetDressedPlayers(CTeam& team, const CGame* game, CPlayer::ClubGames& clubGames);
