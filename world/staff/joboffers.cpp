/*
 * Filters the global team list down to the posts one manager may take, then sorts them by names
 * captured during the pass. A playable league is required of everybody; the commissioner flag
 * skips the remaining tests.
 */
#include "world/staff/joboffers.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
// The history is a flat list of kJobHistoryFields values per job; this reads the first value of
// the last block. A list shorter than one block gives kNoIndex.
qint32 LatestJobTeam(const CPersonal& manager) {
  const int base = manager.jobHistory.size() - kJobHistoryFields;
  return base >= 0 ? manager.jobHistory.at(base) : kNoIndex;
}

bool IsOpenTo(const CPersonal& manager, const CTeam& team, const CLeague& league) {
  if (!league.isPlayable) return false;
  if (manager.commissioner) return true;
  // The general manager is compared by address, so `manager` has to be the listed record and not a
  // copy.
  return team.jobOffered && GetPersonalByIndex(team.GetOwnerIndex()) &&
         manager.reputation >= league.GetRequiredManagerReputation() &&
         GetPersonalByIndex(team.GetGmIndex()) != &manager && LatestJobTeam(manager) != team.id;
}
}  // namespace

QList<CTeam*> GetJobOfferTeams(const CPersonal* manager) {
  struct Post {
    QString league;
    QString team;
    CTeam* record;
  };
  QList<Post> posts;
  if (!manager) return {};
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (league && IsOpenTo(*manager, *team, *league)) posts.append({league->name, team->GetFullName(), team});
  }
  // Posts with equal names keep their order from g_TeamList.
  std::stable_sort(posts.begin(), posts.end(), [](const Post& a, const Post& b) {
    return a.league != b.league ? a.league < b.league : a.team < b.team;
  });
  QList<CTeam*> out;
  out.reserve(posts.size());
  for (const Post& post : qAsConst(posts)) out.append(post.record);
  return out;
}
