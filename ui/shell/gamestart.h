#pragma once
#include "ui/upperarea/simmenu.h"

class CGame;
class CLeague;
class CTournament;

// Starts a scheduled game of `league` (of its schedule, or of `tournament`) live, for any two
// clubs: a game played meanwhile starts nothing (kSetupFailed, no notice); a human club of the
// game with an open lineup slot or over the foreigner limit refuses the start; a computer club
// with a lineup problem is repaired first; then CSim::StartGame sets the game up.
LiveGameStart StartScheduledGame(CLeague& league, CGame& game, CTournament* tournament);
