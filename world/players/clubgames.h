#pragma once
#include "world/players/player.h"

// What a dress value reads of the club's schedule, in one walk of its league's games (the
// schedule, then the league's tournaments): its games of the last week before today, as
// CTeam::CountGamesSince(today - 7 days) counts them, and its last played game, as
// CTeam::GetLastPlayedGame finds it (the first met of the latest date).
void ReadClubGames(const CTeam& club, CPlayer::ClubGames& games);
// The same, together with the club's next game as CTeam::GetNextGame finds it, in one walk.
CGame* ReadClubGamesAndNextGame(const CTeam& club, CPlayer::ClubGames& games);

// While a ClubGamesScope is open, the two reads above find a club's games in a table of which
// games name each team, in the walks' order, built at the first read of a league (one walk of its
// schedule) and of the tournaments (one walk of them all); dates and results are read from the
// games at each read. A scope must not span the adding, removing or re-pairing of games.
class ClubGamesScope {
 public:
  ClubGamesScope();
  ~ClubGamesScope();
  ClubGamesScope(const ClubGamesScope&) = delete;
  ClubGamesScope& operator=(const ClubGamesScope&) = delete;
};

// Test seam: with verification on, every read within a scope also walks the schedules and counts
// each answer that differs.
void SetClubGamesVerification(bool on);
int ClubGamesMisses();

// What a dress value reads of the club of the team index `team` and of the coming game (null:
// none), the same for each player of that team.
struct DressView {
  const CTeam* club = nullptr;
  const CLeague* league = nullptr;           // the club's
  const CPersonal* coach = nullptr;          // the club's head coach
  const CPersonal* opponentCoach = nullptr;  // the head coach of the game's other side
};
DressView DressViewOf(int team, const CGame* game);
// What a dress value worked out of the player on the way: his GetEstimatedAbility(view.club,
// view.league) and his template's words (TemplateWordsOf).
struct DressFacts {
  double estimated = 0.0;
  quint8 words = 0;
};
// CPlayer::CalcDressValue for a player of the team `view` was read for; `facts`, when given,
// receives what it read on the way.
double DressValue(const CPlayer& player, const CGame* game, const DressView& view, CPlayer::ClubGames* clubGames,
                  DressFacts* facts = nullptr);
