#pragma once
#include "world/masterdb/modernworld.h"

class CPerson;

// Stages 12 to 28 of the world creation: staff, rosters, lineups, budgets, awards and honours.
namespace modernworld {
void Staff1(const ModernWorldRun& run);                 // 12 "Staff 1"
void Staff2(const ModernWorldRun& run);                 // 13 "Staff 2"
void Teams3Contracts(const ModernWorldRun& run);        // 14 "Teams 3" (expiring contracts, rosters)
void Teams4(const ModernWorldRun& run);                 // 15 "Teams 4"
void Teams5(const ModernWorldRun& run);                 // 16 "Teams 5"
void TicketPrice(const ModernWorldRun& run);            // 17 "Ticket Price"
void TrainingSchedules(const ModernWorldRun& run);      // 18
void Awards(const ModernWorldRun& run);                 // 19 "Awards"
void PlayerAdjustContracts(const ModernWorldRun& run);  // 20 "Player Adjust Contracts"
void Misc(const ModernWorldRun& run);                   // 21 "Misc"
void TeamsBudget(const ModernWorldRun& run);            // 22 "Teams Budget"
void StaffWage(const ModernWorldRun& run);              // 23 "Staff Wage"
void PreparePlayers(const ModernWorldRun& run);         // 24 "Prepare Players"
void PrepareTeams(const ModernWorldRun& run);           // 25 "Prepare Teams"
void PlayerPositions(const ModernWorldRun& run);        // 26 "Player Positions"
void StaffRatings(const ModernWorldRun& run);           // 27 "Staff Ratings"
void PostseasonDates(const ModernWorldRun& run);        // 28

// A person without a valid nation takes his birth city's; without a birth city and a team he is
// placed in the region "USA & CANADA: All of USA + Canada" (when it exists); with an active team
// he takes the nation of its league, or one drawn from the league's region. A birth city of -1 (and
// one after the team's nation) becomes a city drawn from his nation.
void SettleNationality(CPerson& person);
}  // namespace modernworld
