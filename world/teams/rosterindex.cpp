// The per-day index of the players by team and franchise team.
#include "world/teams/rosterindex.h"

#include <QSet>
#include <algorithm>

#include "world/players/player.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

namespace {

struct RosterIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope: a day without one costs nothing
  int builtSize = 0;
  // Bucket 0 holds the players without a team, bucket t + 1 those of team t; ids outside the
  // team list go to `unknown`, which every lookup reads.
  QVector<QVector<qint32>> buckets;
  QVector<qint32> unknown;
  QVector<qint32> moved;
  QVector<bool> isMoved;
  bool verify = false;
  int misses = 0;
};

RosterIndex& Index() {
  static RosterIndex index;
  return index;
}

void AddToBucket(RosterIndex& index, int teamId, qint32 playerId) {
  const int bucket = teamId + 1;
  if (bucket >= 0 && bucket < index.buckets.size())
    index.buckets[bucket].append(playerId);
  else
    index.unknown.append(playerId);
}

void Build(RosterIndex& index) {
  index.built = true;
  index.buckets = QVector<QVector<qint32>>(g_TeamList.size() + 1);
  index.unknown.clear();
  index.moved.clear();
  index.builtSize = g_PlayerList.size();
  index.isMoved = QVector<bool>(index.builtSize, false);
  for (int i = 0; i < index.builtSize; ++i) {
    const CPlayer* player = g_PlayerList.at(i);
    if (!player) continue;
    AddToBucket(index, player->team, i);
    if (player->franchiseTeamId != player->team) AddToBucket(index, player->franchiseTeamId, i);
  }
}

void Verify(RosterIndex& index, int teamId, const QVector<CPlayer*>& found) {
  const QSet<const CPlayer*> seen(found.begin(), found.end());
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && (player->team == teamId || player->franchiseTeamId == teamId) && !seen.contains(player))
      ++index.misses;
}

}  // namespace

RosterIndexScope::RosterIndexScope() { ++Index().depth; }

RosterIndexScope::~RosterIndexScope() {
  RosterIndex& index = Index();
  if (--index.depth == 0) {
    index.built = false;
    index.buckets.clear();
    index.unknown.clear();
    index.moved.clear();
    index.isMoved.clear();
  }
}

void NoteRosterMove(const CPlayer* player) {
  if (player) EmitWorldEvent(PlayerMoved{player->id, player->team, player->franchiseTeamId});
  RosterIndex& index = Index();
  // Before the build there is nothing to amend: the build reads the fields as they are then.
  if (!index.built || !player) return;
  const qint32 id = player->id;
  if (id < 0 || id >= index.builtSize || index.isMoved[id]) return;
  index.isMoved[id] = true;
  index.moved.append(id);
}

void CollectRosterCandidates(int teamId, QVector<CPlayer*>& out) {
  out.clear();
  RosterIndex& index = Index();
  if (index.depth == 0) {
    out.reserve(g_PlayerList.size());
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player) out.append(player);
    return;
  }
  if (!index.built) Build(index);
  const int bucket = teamId + 1;
  QVector<qint32> ids;
  if (bucket >= 0 && bucket < index.buckets.size()) ids = index.buckets.at(bucket);
  // A bucket is exact for the players whose fields have not changed since the build; the moved
  // and the appended ones are the team's when their fields say so now.
  const auto belongs = [teamId](qint32 id) {
    const CPlayer* player = RecordAt(g_PlayerList, id);
    return player && (player->team == teamId || player->franchiseTeamId == teamId);
  };
  const int bucketSize = ids.size();
  ids += index.unknown;
  for (qint32 id : qAsConst(index.moved))
    if (belongs(id)) ids.append(id);
  for (int i = index.builtSize; i < g_PlayerList.size(); ++i)
    if (belongs(i)) ids.append(i);
  if (ids.size() > bucketSize) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  }
  out.reserve(ids.size());
  for (qint32 id : qAsConst(ids))
    if (CPlayer* player = RecordAt(g_PlayerList, id)) out.append(player);
  if (index.verify) Verify(index, teamId, out);
}

QVector<CPlayer*> RosterCandidates(int teamId) {
  QVector<CPlayer*> out;
  CollectRosterCandidates(teamId, out);
  return out;
}

void SetRosterIndexVerification(bool on) {
  Index().verify = on;
  Index().misses = 0;
}

int RosterIndexMisses() { return Index().misses; }
