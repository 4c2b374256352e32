#pragma once
#include "world/masterdb/modernworld.h"

// Stages 29 to 36 of the world creation: scouting regions, the league calendars, jersey numbers,
// junior rights, the quick-start export and the hand-over.
namespace modernworld {
void ScoutingRegions(const ModernWorldRun& run);     // 29 "Scouting Regions"
void Events(const ModernWorldRun& run);              // 30 "Events"
void JerseyNumbers(const ModernWorldRun& run);       // 31 "Ini Jersey Numbers", "Jersey Numbers"
void ScoutHomeRegions(const ModernWorldRun& run);    // 32
void RemoveContractNext(const ModernWorldRun& run);  // 33 "Remove Contract Next"
void AdjustChlRights(const ModernWorldRun& run);     // 34 "Adjust CHL Rights"
// 35: the world written as the start's quick-start folder below `quickstartGames` (the custom
// data folder's "quickstart_games"); a failure leaves the folder there before whole.
ModernWorldResult ExportQuickstart(const ModernWorldRun& run, const QString& quickstartGames);
void QuickstartFinished(const ModernWorldRun& run);  // 36 "QUICKSTART FINISHED!!!"
}  // namespace modernworld
