#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// News and messages around the league year. The players of the month are in
// news/playersofthemonthnews.h.

// League news of a manager's hiring by the team.
void PostManagerHiredNews(CTeam* team, CPersonal* manager, CLeague* league);
// The new manager's private briefing: the owner's welcome, then the league's deadlines, salary
// cap and floor.
void PostLeagueInfoMessage(CPersonal* manager, CTeam* team, CLeague* league);
// The claiming team picked the player up from the releasing team's waivers.
void PostWaiverClaimNews(CPlayer* player, CTeam* claimingTeam, CLeague* league, CTeam* releasingTeam);
// The team placed the player on the league's waivers.
void PostPlacedOnWaiversNews(CPlayer* player, CTeam* team, CLeague* league);
// "Salary Cap Expanded" to the human manager at the start of the off-season.
void PostSalaryCapExpandedMessage(CTeam* team, CPersonal* manager);
// General news of the retired player's induction into the hall of fame.
void PostHallOfFameInducteeNews(CPlayer* player);
// The hall of fame's nominees of the year, by name.
void PostHallOfFameNomineesNews();
// The season award's winner ("Awards" news of the league): the player, or the staff member for
// the best-general-manager award.
void PostAwardWinnerNews(const CAward* award, CPlayer* player, CTeam* team, CLeague* league, CPersonal* staff);
// What the contract news add about the contract after their text: nothing so far.
QString GetContractNewsSummary(const CContract* contract);
// The league's shared money pool changed ("League News", texts 230 and 231).
void PostMoneyPoolNews(CLeague* league);
