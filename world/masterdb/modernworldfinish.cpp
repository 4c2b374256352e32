#include "world/masterdb/modernworldfinish.h"

namespace modernworld {
void ScoutingRegions(const ModernWorldRun&) {}
void Events(const ModernWorldRun&) {}
void JerseyNumbers(const ModernWorldRun&) {}
void ScoutHomeRegions(const ModernWorldRun&) {}
void RemoveContractNext(const ModernWorldRun&) {}
void AdjustChlRights(const ModernWorldRun&) {}
ModernWorldResult ExportQuickstart(const ModernWorldRun&, const QString& quickstartGames) {
  ModernWorldResult result;
  result.target = quickstartGames;
  result.error = QStringLiteral("The quick-start export is not built.");
  return result;
}
void QuickstartFinished(const ModernWorldRun&) {}
}  // namespace modernworld
