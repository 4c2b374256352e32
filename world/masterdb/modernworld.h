#pragma once
#include <QString>

#include "world/fictional/fictionalprogress.h"
#include "world/masterdb/masterimport.h"

// The world creation behind the modern-game wizard's last Continue: the imported and set-up master
// world (the open world's lists) made playable stage by stage, exported as a quick start, and its
// manager detached. Each stage is a function of its own, named for its trace text, and can run
// alone on a fixture world.
struct ModernWorldRun {
  MasterStart start;
  FictionalProgress progress;
};

struct ModernWorldResult {
  bool exported = false;  // the quick-start folder was written whole
  QString target;         // the folder written (or meant to be written)
  QString error;          // why the export failed; empty when it did not
};

// Every stage in order, the export and the finish. The caller starts the game afterwards.
ModernWorldResult CreateModernWorld(const ModernWorldRun& run);

// Stages 1 to 11: ratings, nations and regions, rules tables, levels, parent slots, drafts and
// contracts.
namespace modernworld {
void ClearInactiveTeamReferences(const ModernWorldRun& run);  // 1
void LeagueLevels(const ModernWorldRun& run);                 // 2
void GenerateAttributes(const ModernWorldRun& run);           // 3 "Generate Attributes"
void Teams1(const ModernWorldRun& run);                       // 4 "Teams 1"
void Regions1(const ModernWorldRun& run);                     // 5 "Regions 1"
void Rules1(const ModernWorldRun& run);                       // 6 "Rules 1"
void Leagues1(const ModernWorldRun& run);                     // 7 "Leagues 1"
void Teams2(const ModernWorldRun& run);                       // 8 "Teams 2"
void Teams3JuniorClubs(const ModernWorldRun& run);            // 9 "Teams 3" (the "DNL" clubs)
void Draft(const ModernWorldRun& run);                        // 10 "Draft"
void PlayerContracts(const ModernWorldRun& run);              // 11 "Player Contracts"
}  // namespace modernworld
