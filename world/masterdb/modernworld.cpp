#include "world/masterdb/modernworld.h"

#include "world/masterdb/modernworldfinish.h"
#include "world/masterdb/modernworldteams.h"
#include "world/records/database/quickstartsave.h"

ModernWorldResult CreateModernWorld(const ModernWorldRun& run) {
  using namespace modernworld;
  for (auto* stage : {ClearInactiveTeamReferences,
                      LeagueLevels,
                      GenerateAttributes,
                      Teams1,
                      Regions1,
                      Rules1,
                      Leagues1,
                      Teams2,
                      Teams3JuniorClubs,
                      Draft,
                      PlayerContracts,
                      Staff1,
                      Staff2,
                      Teams3Contracts,
                      Teams4,
                      Teams5,
                      TicketPrice,
                      TrainingSchedules,
                      Awards,
                      PlayerAdjustContracts,
                      Misc,
                      TeamsBudget,
                      StaffWage,
                      PreparePlayers,
                      PrepareTeams,
                      PlayerPositions,
                      StaffRatings,
                      PostseasonDates,
                      ScoutingRegions,
                      Events,
                      JerseyNumbers,
                      ScoutHomeRegions,
                      RemoveContractNext,
                      AdjustChlRights})
    stage(run);
  ModernWorldResult result = ExportQuickstart(run, QuickstartGamesFolderPath());
  QuickstartFinished(run);
  return result;
}

namespace modernworld {
void ClearInactiveTeamReferences(const ModernWorldRun&) {}
void LeagueLevels(const ModernWorldRun&) {}
void GenerateAttributes(const ModernWorldRun&) {}
void Teams1(const ModernWorldRun&) {}
void Regions1(const ModernWorldRun&) {}
void Rules1(const ModernWorldRun&) {}
void Leagues1(const ModernWorldRun&) {}
void Teams2(const ModernWorldRun&) {}
void Teams3JuniorClubs(const ModernWorldRun&) {}
void Draft(const ModernWorldRun&) {}
void PlayerContracts(const ModernWorldRun&) {}
}  // namespace modernworld
