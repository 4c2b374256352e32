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

// One bucket per team id + 1 (0: none) in one flat array, each in list order: bucket b is
// ids[start[b]] up to ids[start[b + 1]]. Ids outside the team list go to `unknown`, which every
// lookup reads. A person comes once in a bucket however many of his rows name its team.
struct StaffBuckets {
  QVector<qint32> start;
  QVector<qint32> ids;
  QVector<qint32> unknown;

  int BucketCount() const { return start.size() - 1; }
  void Clear() {
    start.clear();
    ids.clear();
    unknown.clear();
  }
};

struct StaffIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope
  int builtSize = 0;
  StaffBuckets byTeam;
  StaffBuckets byHistory;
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
  index.byTeam.Clear();
  index.byHistory.Clear();
}

// Files the (bucket, person) entries, in list order, into the buckets by a counting sort.
struct Filed {
  qint32 bucket;
  qint32 person;
};

void FileBuckets(StaffBuckets& buckets, int count, const std::vector<Filed>& entries) {
  QVector<qint32> start(count + 1, 0);
  for (const Filed& entry : entries) ++start[entry.bucket + 1];
  for (int b = 0; b < count; ++b) start[b + 1] += start.at(b);
  buckets.ids = QVector<qint32>(start.at(count));
  qint32* ids = buckets.ids.data();
  QVector<qint32> fill = start;
  qint32* next = fill.data();
  for (const Filed& entry : entries) ids[next[entry.bucket]++] = entry.person;
  buckets.start = std::move(start);
}

// One walk of the list notes every person's team and the teams of his job history, each once
// per person; ids outside the team list go to the unknown runs.
void Build(StaffIndex& index) {
  Clear(index);
  index.built = true;
  index.builtSize = g_PersonalList.size();
  const int count = g_TeamList.size() + 1;
  std::vector<Filed> teams;
  std::vector<Filed> histories;
  teams.reserve(static_cast<size_t>(index.builtSize));
  histories.reserve(static_cast<size_t>(index.builtSize));
  QVector<qint32> last(count, -1);  // the last person filed in each history bucket
  qint32* lastFiled = last.data();
  const auto fileInto = [count](std::vector<Filed>& entries, QVector<qint32>& unknown, int teamId, qint32 i) {
    const int bucket = teamId + 1;
    if (bucket >= 0 && bucket < count) {
      entries.push_back({bucket, i});
      return true;
    }
    if (unknown.isEmpty() || unknown.last() != i) unknown.append(i);
    return false;
  };
  for (int i = 0; i < index.builtSize; ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    if (!staff) continue;
    fileInto(teams, index.byTeam.unknown, staff->team, i);
    const QList<qint32>& rows = staff->jobHistory;
    for (int row = 0; row + kJobHistoryFields <= rows.size(); row += kJobHistoryFields) {
      const int bucket = rows.at(row) + 1;
      if (bucket >= 0 && bucket < count && lastFiled[bucket] == i) continue;
      if (fileInto(histories, index.byHistory.unknown, rows.at(row), i)) lastFiled[bucket] = i;
    }
  }
  FileBuckets(index.byTeam, count, teams);
  FileBuckets(index.byHistory, count, histories);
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
void Gather(const StaffIndex& index, const StaffBuckets& buckets, int teamId, QVector<qint32>& out) {
  out.clear();
  const int bucket = teamId + 1;
  if (bucket >= 0 && bucket < buckets.BucketCount()) {
    const qint32* from = buckets.ids.constData() + buckets.start.at(bucket);
    const qint32* to = buckets.ids.constData() + buckets.start.at(bucket + 1);
    out.resize(static_cast<int>(to - from));
    std::copy(from, to, out.data());
  }
  if (!buckets.unknown.isEmpty()) {
    const int middle = out.size();
    out += buckets.unknown;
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
  Gather(index, index.byTeam, teamId, ids);
  if (index.verify) Verify(index, ids, [teamId](const CPersonal& staff) { return staff.team == teamId; });
  VisitIds(ids, visit);
}

void VisitJobHistoryStaff(qint32 teamId, const std::function<bool(qint32, CPersonal&)>& visit) {
  StaffIndex& index = Index();
  if (!Ready(index)) return VisitAll(visit);
  QVector<qint32> ids;
  Gather(index, index.byHistory, teamId, ids);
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
