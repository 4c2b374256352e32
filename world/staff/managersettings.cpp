/*
 * Changes a human manager's own options on his record. The setters share one path: find the
 * manager by index, refuse a missing one or an invalid value, write, and announce the edit through
 * one helper. The login choice stands apart, as it works on the record directly and announces
 * nothing. Farm team settings first map the team to a row of a flat table, and the play mode
 * switches share one permission test.
 */
#include "world/staff/managersettings.h"

#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

int FindFarmControlRow(const CPersonal& manager, qint32 teamId) {
  if (teamId < 0) return -1;
  const QList<quint16>& table = manager.farmControl;
  // Rows lie end to end, each opening with its team id. The bound skips an incomplete last row: if
  // a row held 6 values, 13 values would give rows 0 and 1.
  for (int row = 0; (row + 1) * kFarmControlRowSize <= table.size(); ++row)
    if (table.at(row * kFarmControlRowSize) == teamId) return row;
  return -1;
}

bool MayChangePlayMode(const CPersonal& manager) {
  // Either sign is enough: the world's flag or a second human manager. Without a world the list
  // alone decides.
  const bool shared = (g_WorldState && g_WorldState->MultipleManagers) || g_HumanManagerList.size() > 1;
  return !shared || manager.commissioner;
}

LoginChange ApplyLoginChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second) {
  if (!usePassword) {
    manager.SetPassword(QString());
    manager.hasPassword = false;
    return LoginChange::kCleared;
  }
  // Compared before the empty test, so one filled and one empty field is a mismatch and does not
  // pass for keeping the password.
  if (first != second) return LoginChange::kMismatch;
  if (first.isEmpty()) {
    if (manager.IsPasswordGuarded()) return LoginChange::kKept;
    // Without a stored password the guard flag must not stay on.
    manager.hasPassword = false;
    return LoginChange::kNoGuard;
  }
  manager.SetPassword(first);
  return LoginChange::kSet;
}

namespace {

constexpr int kFarmTeamAreas[] = {kAreaLineup, kAreaTactics, kAreaRosterMoves, kAreaTransactions, kAreaTraining};

// The flag behind an option, const with a const manager; null for an option out of range.
template <class Manager>
auto OptionFlag(Manager& manager, int option) -> decltype(&manager.shortlistNews) {
  // The return type is taken from shortlistNews, so each field returned here has to be of that
  // same type. Options below kNewsCategoryCount index the news array directly; the named ones
  // follow on.
  if (option >= 0 && option < kNewsCategoryCount) return &manager.categoryNews[option];
  switch (option) {
    case kOptionShortlistNews:
      return &manager.shortlistNews;
    case kOptionStopOnInjury:
      return &manager.stopOnInjury;
    case kOptionStopOnDayToDayInjury:
      return &manager.stopOnDayToDayInjury;
    case kOptionStopOnInjuryListReturn:
      return &manager.stopOnInjuryListReturn;
    case kOptionStopOnPersonalMessage:
      return &manager.personalMessageBreak;
    case kOptionStopOnTradeProposal:
      return &manager.tradeProposalBreak;
    default:
      return nullptr;
  }
}

bool IsFarmTeamArea(int area) {
  for (int own : kFarmTeamAreas)
    if (own == area) return true;
  return false;
}

// To be called after the value is written, so listeners to the event find the new state. Returning
// true lets the setters end on it.
bool Edited(const CPersonal& manager) {
  EmitWorldEvent(StaffEdited{manager.id});
  return true;
}

}  // namespace

bool ManagerOptionValue(const CPersonal& manager, int option) {
  const bool* flag = OptionFlag(manager, option);
  // False can mean switched off or unknown; SetManagerOption tells the two apart by refusing the
  // unknown one.
  return flag && *flag;
}

bool SetManagerOption(qint32 manager, int option, bool on) {
  CPersonal* m = GetHumanManager(manager);
  bool* flag = m ? OptionFlag(*m, option) : nullptr;
  if (!flag) return false;
  *flag = on;
  return Edited(*m);
}

bool SetManagerNewsSubscription(qint32 manager, int scope) {
  CPersonal* m = GetHumanManager(manager);
  if (!m || scope < kNewsNone || scope > kNewsWorld) return false;
  m->newsSubscription = scope;
  return Edited(*m);
}

bool SetManagerInjuryStopThreshold(qint32 manager, int threshold) {
  CPersonal* m = GetHumanManager(manager);
  if (!m || threshold < 0 || threshold >= kInjuryStopThresholdCount) return false;
  m->injuryStopThreshold = threshold;
  return Edited(*m);
}

bool SetManagerDayToDayStopThreshold(qint32 manager, int threshold) {
  CPersonal* m = GetHumanManager(manager);
  if (!m || threshold < 0 || threshold >= kDayToDayStopThresholdCount) return false;
  m->dayToDayStopThreshold = threshold;
  return Edited(*m);
}

bool SetManagerCommissioner(qint32 manager, bool on) {
  CPersonal* m = GetHumanManager(manager);
  // In a shared game, switching the mode off is one-way for him: without it, MayChangePlayMode
  // refuses to let him switch it back on.
  if (!m || !MayChangePlayMode(*m)) return false;
  m->commissioner = on;
  return Edited(*m);
}

bool SetManagerBlindMode(qint32 manager, bool on) {
  CPersonal* m = GetHumanManager(manager);
  if (!m || !MayChangePlayMode(*m) || !g_WorldState) return false;
  // The setting belongs to the world, so it holds for every manager, although the event names the
  // one who changed it.
  g_WorldState->BlindMode = on;
  return Edited(*m);
}

bool SetManagerAreaControl(qint32 manager, int area, bool human) {
  CPersonal* m = GetHumanManager(manager);
  if (!m || area < 0 || area >= kManagementAreaCount) return false;
  // Applies to handing an area over as well as to taking it.
  if (m->role == kRoleHeadCoach && area != kAreaLineup && area != kAreaTactics) return false;
  m->controlFlags[area] = human;
  return Edited(*m);
}

bool SetManagerFarmAreaControl(qint32 manager, qint32 farmTeam, int area, bool human) {
  CPersonal* m = GetHumanManager(manager);
  if (!m || !IsFarmTeamArea(area)) return false;
  if (m->role == kRoleHeadCoach && area != kAreaLineup && area != kAreaTactics) return false;
  // The row number is looked up for each edit, so no caller has to hold one that may go stale.
  const int row = FindFarmControlRow(*m, farmTeam);
  if (row < 0) return false;
  m->SetFarmControl(row, area, human ? 1 : 0);
  return Edited(*m);
}

bool SetManagerTeamControl(qint32 manager, qint32 farmTeam, bool human) {
  CPersonal* m = GetHumanManager(manager);
  if (!m) return false;
  // For his own team kNoIndex is expected; any other id is searched in the farm table.
  if (farmTeam == kNoIndex) {
    for (bool& flag : m->controlFlags) flag = human;
    return Edited(*m);
  }
  const int row = FindFarmControlRow(*m, farmTeam);
  // Refused before the first write, so an unknown team leaves no half-changed row. The five writes
  // after it share one event.
  if (row < 0) return false;
  for (int area : kFarmTeamAreas) m->SetFarmControl(row, area, human ? 1 : 0);
  return Edited(*m);
}
