#include "world/staff/managersettings.h"

#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

int FindFarmControlRow(const CPersonal& manager, qint32 teamId) {
  if (teamId < 0) return -1;
  const QList<quint16>& table = manager.farmControl;
  for (int row = 0; (row + 1) * kFarmControlRowSize <= table.size(); ++row)
    if (table.at(row * kFarmControlRowSize) == teamId) return row;
  return -1;
}

bool MayChangePlayMode(const CPersonal& manager) {
  const bool shared = (g_WorldState && g_WorldState->MultipleManagers) || g_HumanManagerList.size() > 1;
  return !shared || manager.commissioner;
}

LoginChange ApplyLoginChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second) {
  if (!usePassword) {
    manager.SetPassword(QString());
    manager.hasPassword = false;
    return LoginChange::kCleared;
  }
  if (first != second) return LoginChange::kMismatch;
  if (first.isEmpty()) {
    if (manager.IsPasswordGuarded()) return LoginChange::kKept;
    manager.hasPassword = false;
    return LoginChange::kNoGuard;
  }
  manager.SetPassword(first);
  return LoginChange::kSet;
}
