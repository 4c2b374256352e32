#pragma once
#include "world/records/store/fwd.h"

// The league's season news is written by the news layer, above the world; the program start
// sets the posters (ConnectNewsToWorld). Unset, no news is posted.

// The winner of a season award: the award, the winning player (null for the general-manager
// award), his team, the league and the winning staff member (general-manager award only).
using AwardWinnerNewsPoster = void (*)(CAward* award, CPlayer* player, CTeam* team, CLeague* league, CPersonal* staff);
void SetAwardWinnerNewsPoster(AwardWinnerNewsPoster poster);
void PostAwardWinner(CAward* award, CPlayer* player, CTeam* team, CLeague* league, CPersonal* staff);

// "Salary Cap Expanded" to a human manager of the team when the off-season starts.
using SalaryCapExpandedPoster = void (*)(CTeam* team, CPersonal* manager);
void SetSalaryCapExpandedPoster(SalaryCapExpandedPoster poster);
void PostSalaryCapExpanded(CTeam* team, CPersonal* manager);

// Waiver news: a good player put on waivers by his team, and a claim (the player, the claiming
// team, the league, the team that lost him).
using PlacedOnWaiversPoster = void (*)(CPlayer* player, CTeam* team, CLeague* league);
void SetPlacedOnWaiversPoster(PlacedOnWaiversPoster poster);
void PostPlacedOnWaivers(CPlayer* player, CTeam* team, CLeague* league);
using WaiverClaimPoster = void (*)(CPlayer* player, CTeam* winner, CLeague* league, CTeam* formerTeam);
void SetWaiverClaimPoster(WaiverClaimPoster poster);
void PostWaiverClaim(CPlayer* player, CTeam* winner, CLeague* league, CTeam* formerTeam);
// The league's shared money pool changed at the rollover: a league news item.
using MoneyPoolNewsPoster = void (*)(CLeague* league);
void SetMoneyPoolNewsPoster(MoneyPoolNewsPoster poster);
