#include "world/masterdb/modernworldteams.h"

namespace modernworld {
void Staff1(const ModernWorldRun&) {}
void Staff2(const ModernWorldRun&) {}
void Teams3Contracts(const ModernWorldRun&) {}
void Teams4(const ModernWorldRun&) {}
void Teams5(const ModernWorldRun&) {}
void TicketPrice(const ModernWorldRun&) {}
void TrainingSchedules(const ModernWorldRun&) {}
void Awards(const ModernWorldRun&) {}
void PlayerAdjustContracts(const ModernWorldRun&) {}
void Misc(const ModernWorldRun&) {}
void TeamsBudget(const ModernWorldRun&) {}
void StaffWage(const ModernWorldRun&) {}
void PreparePlayers(const ModernWorldRun&) {}
void PrepareTeams(const ModernWorldRun&) {}
void PlayerPositions(const ModernWorldRun&) {}
void StaffRatings(const ModernWorldRun&) {}
void PostseasonDates(const ModernWorldRun&) {}
}  // namespace modernworld
