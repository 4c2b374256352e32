#pragma once
#include <QtGlobal>

// The program-wide selection the screens read: what they show and for whom. Screens keep these
// indexes, never record pointers, across a load, a day or a screen switch. The manager, league,
// team and player live with the world lists, the current game with the leagues; the rest here.
#include "world/leagues/league.h"            // g_CurrentGameIndex (-1 none)
#include "world/records/store/worldlists.h"  // g_CurrentManager, g_CurrentLeague, g_SelectedTeam, g_SelectedPlayer

extern quint16 g_CurrentNation;      // the nation whose leagues the top bar's league menu offers
extern qint32 g_SelectedStaff;       // index into g_PersonalList; -1 none
extern qint32 g_SelectedDraft;       // index into g_DraftList; -1 none
extern int g_CurrentGameTournament;  // tournament of g_CurrentGameIndex; -1 the league schedule
extern int g_SelectedTradeOffer;     // index into the trade offers; -1 asks for a new offer

constexpr quint16 kNoLeague = 9999;  // where a league index is tested for "none"

// Every selection back to none (the manager, nation and league to their start values); a closed
// or newly loaded world starts from it.
void ResetSelection();
