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

// The staff list's size when a part was built; -1 until its first lookup of a scope.
struct StaffIndex {
  int depth = 0;
  int teamsSize = -1;
  int historiesSize = -1;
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
  index.teamsSize = -1;
  index.historiesSize = -1;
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
  qint32* counts = start.data();
  for (const Filed& entry : entries) ++counts[entry.bucket + 1];
  for (int b = 0; b < count; ++b) counts[b + 1] += counts[b];
  buckets.ids = QVector<qint32>(counts[count]);
  qint32* ids = buckets.ids.data();
  QVector<qint32> fill = start;
  qint32* next = fill.data();
  for (const Filed& entry : entries) ids[next[entry.bucket]++] = entry.person;
  buckets.start = std::move(start);
}

// Files a person under the team's bucket, or in the unknown run for an id outside the team list.
struct Filer {
  int count;
  std::vector<Filed>& entries;
  QVector<qint32>& unknown;
  bool File(int teamId, qint32 person) {
    const int bucket = teamId + 1;
    if (bucket >= 0 && bucket < count) {
      entries.push_back({bucket, person});
      return true;
    }
    if (unknown.isEmpty() || unknown.last() != person) unknown.append(person);
    return false;
  }
};

// Each part is built at its first lookup of a scope: the teams' staff (most lookups ask for those
// only), or the teams of the job histories, each once per person.
void BuildTeams(StaffIndex& index) {
  StaffBuckets& buckets = index.byTeam;
  buckets.Clear();
  const int size = g_PersonalList.size();
  index.teamsSize = size;
  const int count = g_TeamList.size() + 1;
  // A counting sort in two walks: each person's bucket (-1 none) and the counts, then the places.
  // The list's slots and the counts are read through locals: the stores would otherwise be taken
  // for writes to the lists' own fields.
  QVector<qint32> start(count + 1, 0);
  std::vector<qint32> bucketOf(static_cast<size_t>(size), -1);
  qint32* const counts = start.data();
  qint32* const of = bucketOf.data();
  const auto staffList = g_PersonalList.cbegin();
  for (int i = 0; i < size; ++i) {
    const CPersonal* staff = staffList[i];
    if (!staff) continue;
    const qint64 bucket = static_cast<qint64>(staff->team) + 1;
    if (bucket >= 0 && bucket < count) {
      of[i] = static_cast<qint32>(bucket);
      ++counts[bucket + 1];
    } else {
      buckets.unknown.append(i);
    }
  }
  for (int b = 0; b < count; ++b) counts[b + 1] += counts[b];
  buckets.ids = QVector<qint32>(counts[count]);
  qint32* const ids = buckets.ids.data();
  std::vector<qint32> next(counts, counts + count);
  for (int i = 0; i < size; ++i)
    if (of[i] >= 0) ids[next[static_cast<size_t>(of[i])]++] = i;
  buckets.start = std::move(start);
}

void BuildHistories(StaffIndex& index) {
  index.byHistory.Clear();
  index.historiesSize = g_PersonalList.size();
  const int count = g_TeamList.size() + 1;
  std::vector<Filed> histories;
  histories.reserve(static_cast<size_t>(index.historiesSize));
  QVector<qint32> last(count, -1);  // the last person filed in each bucket
  qint32* lastFiled = last.data();
  Filer filer{count, histories, index.byHistory.unknown};
  for (int i = 0; i < index.historiesSize; ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    if (!staff) continue;
    const QList<qint32>& rows = staff->jobHistory;
    for (int row = 0; row + kJobHistoryFields <= rows.size(); row += kJobHistoryFields) {
      const int bucket = rows.at(row) + 1;
      if (bucket >= 0 && bucket < count && lastFiled[bucket] == i) continue;
      if (filer.File(rows.at(row), i)) lastFiled[bucket] = i;
    }
  }
  FileBuckets(index.byHistory, count, histories);
}

// Builds the part when needed and gives the list size it was built at; -1 outside a scope.
int ReadyTeams(StaffIndex& index) {
  if (index.depth == 0) return -1;
  if (index.teamsSize < 0 || g_PersonalList.size() < index.teamsSize) BuildTeams(index);
  return index.teamsSize;
}

int ReadyHistories(StaffIndex& index) {
  if (index.depth == 0) return -1;
  if (index.historiesSize < 0 || g_PersonalList.size() < index.historiesSize) BuildHistories(index);
  return index.historiesSize;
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
void Gather(const StaffBuckets& buckets, int builtSize, int teamId, QVector<qint32>& out) {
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
  for (int i = builtSize; i < g_PersonalList.size(); ++i) out.append(i);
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
  const int builtSize = ReadyTeams(index);
  if (builtSize < 0) return VisitAll(visit);
  QVector<qint32> ids;
  Gather(index.byTeam, builtSize, teamId, ids);
  if (index.verify) Verify(index, ids, [teamId](const CPersonal& staff) { return staff.team == teamId; });
  VisitIds(ids, visit);
}

void VisitJobHistoryStaff(qint32 teamId, const std::function<bool(qint32, CPersonal&)>& visit) {
  StaffIndex& index = Index();
  const int builtSize = ReadyHistories(index);
  if (builtSize < 0) return VisitAll(visit);
  QVector<qint32> ids;
  Gather(index.byHistory, builtSize, teamId, ids);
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
