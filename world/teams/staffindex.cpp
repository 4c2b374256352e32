// The per-scope index of the staff by team and by the teams of their job histories.
#include "world/teams/staffindex.h"

#include <QSet>
#include <QVector>
#include <algorithm>
#include <vector>

#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

struct StaffIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope
  int builtSize = 0;
  // Bucket 0 holds the people without a team, bucket t + 1 those of team t; ids outside the team
  // list go to the unknown run, which every lookup reads.
  QVector<QVector<qint32>> byTeam;
  QVector<qint32> unknownTeam;
  QVector<QVector<qint32>> byHistory;
  QVector<qint32> unknownHistory;
  bool verify = false;
  int misses = 0;
  std::vector<WorldEventSubscription> staffEvents;
};

StaffIndex& Index() {
  static StaffIndex index;
  return index;
}

void Clear(StaffIndex& index) {
  index.built = false;
  index.byTeam.clear();
  index.unknownTeam.clear();
  index.byHistory.clear();
  index.unknownHistory.clear();
}

void AddTo(QVector<QVector<qint32>>& buckets, QVector<qint32>& unknown, int teamId, qint32 position) {
  const int bucket = teamId + 1;
  QVector<qint32>& run = bucket >= 0 && bucket < buckets.size() ? buckets[bucket] : unknown;
  if (run.isEmpty() || run.last() != position) run.append(position);
}

void Build(StaffIndex& index) {
  Clear(index);
  index.built = true;
  index.builtSize = g_PersonalList.size();
  index.byTeam = QVector<QVector<qint32>>(g_TeamList.size() + 1);
  index.byHistory = QVector<QVector<qint32>>(g_TeamList.size() + 1);
  for (int i = 0; i < index.builtSize; ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    if (!staff) continue;
    AddTo(index.byTeam, index.unknownTeam, staff->team, i);
    for (int row = 0; row + kJobHistoryFields <= staff->jobHistory.size(); row += kJobHistoryFields)
      AddTo(index.byHistory, index.unknownHistory, staff->jobHistory.at(row), i);
  }
}

// Builds the index when needed; false outside a scope.
bool Ready(StaffIndex& index) {
  if (index.depth == 0) return false;
  if (!index.built || g_PersonalList.size() < index.builtSize) Build(index);
  return true;
}

void VisitAll(const std::function<bool(qint32, CPersonal&)>& visit) {
  for (int i = 0; i < g_PersonalList.size(); ++i) {
    CPersonal* staff = g_PersonalList.at(i);
    if (staff && !visit(i, *staff)) return;
  }
}

void VisitIds(const QVector<qint32>& ids, const std::function<bool(qint32, CPersonal&)>& visit) {
  for (qint32 at : ids) {
    CPersonal* staff = RecordAt(g_PersonalList, at);
    if (staff && !visit(at, *staff)) return;
  }
}

// The team's bucket and the unknown run merged in list order, then every person appended since
// the build.
void Gather(const StaffIndex& index, const QVector<QVector<qint32>>& buckets, const QVector<qint32>& unknown,
            int teamId, QVector<qint32>& out) {
  out.clear();
  const int bucket = teamId + 1;
  if (bucket >= 0 && bucket < buckets.size()) out = buckets.at(bucket);
  if (!unknown.isEmpty()) {
    const int middle = out.size();
    out += unknown;
    std::inplace_merge(out.begin(), out.begin() + middle, out.end());
  }
  for (int i = index.builtSize; i < g_PersonalList.size(); ++i) out.append(i);
}

template <typename Wanted>
void Verify(StaffIndex& index, const QVector<qint32>& ids, Wanted wanted) {
  const QSet<qint32> seen(ids.begin(), ids.end());
  for (int i = 0; i < g_PersonalList.size(); ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    if (staff && wanted(*staff) && !seen.contains(i)) ++index.misses;
  }
}

bool HistoryNames(const CPersonal& staff, qint32 teamId) {
  for (int row = 0; row + kJobHistoryFields <= staff.jobHistory.size(); row += kJobHistoryFields)
    if (staff.jobHistory.at(row) == teamId) return true;
  return false;
}

template <typename Event>
void InvalidateOn(StaffIndex& index) {
  index.staffEvents.push_back(
      SubscribeWorldEvent<Event>(WorldSubscriberRank::kObserver, [&index](const Event&) { Clear(index); }));
}

}  // namespace

StaffIndexScope::StaffIndexScope() {
  StaffIndex& index = Index();
  if (index.depth++ > 0) return;
  InvalidateOn<StaffHired>(index);
  InvalidateOn<JobOffered>(index);
  InvalidateOn<ManagerHired>(index);
  InvalidateOn<StaffLeftTeam>(index);
  InvalidateOn<ManagerFired>(index);
  InvalidateOn<StaffDismissed>(index);
}

StaffIndexScope::~StaffIndexScope() {
  StaffIndex& index = Index();
  if (--index.depth > 0) return;
  Clear(index);
  index.staffEvents.clear();
}

void InvalidateStaffIndex() { Clear(Index()); }

void VisitTeamStaff(qint32 teamId, const std::function<bool(qint32, CPersonal&)>& visit) {
  StaffIndex& index = Index();
  if (!Ready(index)) return VisitAll(visit);
  QVector<qint32> ids;
  Gather(index, index.byTeam, index.unknownTeam, teamId, ids);
  if (index.verify) Verify(index, ids, [teamId](const CPersonal& staff) { return staff.team == teamId; });
  VisitIds(ids, visit);
}

void VisitJobHistoryStaff(qint32 teamId, const std::function<bool(qint32, CPersonal&)>& visit) {
  StaffIndex& index = Index();
  if (!Ready(index)) return VisitAll(visit);
  QVector<qint32> ids;
  Gather(index, index.byHistory, index.unknownHistory, teamId, ids);
  if (index.verify) Verify(index, ids, [teamId](const CPersonal& staff) { return HistoryNames(staff, teamId); });
  VisitIds(ids, visit);
}

qint32 FindTeamOwnerIndex(const CTeam& team) {
  qint32 found = kNoIndex;
  VisitTeamStaff(team.id, [&](qint32 index, const CPersonal& staff) {
    if (staff.team != team.id || staff.role != kRoleOwner) return true;
    found = index;
    return false;
  });
  return found;
}

void SetStaffIndexVerification(bool on) {
  Index().verify = on;
  Index().misses = 0;
}

int StaffIndexMisses() { return Index().misses; }
