#pragma once
#include <QVarLengthArray>

#include "world/players/player.h"
#include "world/records/store/fwd.h"

// A player of a team's lineup roster; `ownRoster` tells that he came from the team's own
// franchise roster. The dressing notes what it read of a skater it valued (`valued`) for the
// line builder that follows it: his ability estimate as his team views him, his template's
// words and his best position.
struct LineupCandidate {
  CPlayer* player;
  bool ownRoster;
  bool valued = false;
  quint8 words = 0;
  int best = -1;
  double estimated = 0.0;
};
// A lineup roster holds a few dozen players: it lives on the stack.
using LineupRoster = QVarLengthArray<LineupCandidate, 64>;

// The players a team's lineup is made from, into `roster`: those of its franchise roster, then
// of each parent team's franchise roster (slot order), who play for the team with active roster
// status. Each player is listed once, where he is first met.
void ReadLineupRoster(const CTeam& team, LineupRoster& roster);

// The best of his forward (LW, C, RW) and of his defence (LD, RD) position ratings.
int BestForwardRating(const CPlayer& player);
int BestDefenceRating(const CPlayer& player);

// Defencemen a lineup of `skaters` wants: 2 for 5-6 skaters up to 9 for 24; any other count
// wants 10.
int DefenceWanted(int skaters);

// CTeam::KiSetDressedPlayers with the club games the dress values read: `clubGames` read
// already for the team (ReadClubGames), or read at the first dress value that needs them; and
// the team's lineup roster read already (ReadLineupRoster), whose valued skaters it notes.
void SetDressedPlayers(CTeam& team, const CGame* game, CPlayer::ClubGames& clubGames, LineupRoster& roster);

// CTeam::KiSetLines with the team's lineup roster read already (ReadLineupRoster): dressing
// changes no roster, so the roster read for SetDressedPlayers serves here too, with the notes it
// made of its skaters; nothing between the two may change a player's ratings, template, roles,
// scouting report or the team's league.
void SetLines(CTeam& team, const CGame* game, const LineupRoster& roster);
