// The per-day index of the players by team and franchise team, and the pools the computer's
// roster repair searches: free agents and junior-source players.
#include "world/teams/rosterindex.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kNotJuniorSource = -1;

// A list position as the buckets file it: its record and that record's team and franchise team.
struct Filed {
  const CPlayer* record;
  qint32 team;
  qint32 franchise;
};

struct RosterIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope: a day without one costs nothing
  // The buckets of the last scope are kept: the next scope's first lookup files again only the
  // positions whose record or fields differ from `filed` (and the appended ones).
  bool kept = false;
  int builtSize = 0;
  QVector<Filed> filed;       // by list position, as the buckets hold them
  std::vector<char> refiled;  // by list position: cleared after each refresh
  // Bucket 0 holds the players without a team, bucket t + 1 those of team t, each in list order:
  // bucket b is bucketIds[bucketStart[b]] up to bucketIds[bucketStart[b + 1]]. Ids outside the
  // team list go to `unknown`, which every lookup reads.
  QVector<qint32> bucketIds;
  QVector<int> bucketStart;
  QVector<qint32> unknown;
  QVector<qint32> moved;
  QVector<bool> isMoved;
  // What the build's walk files for the first pools build of the scope: the players who may be in
  // a pool by their teams (whether retired or not), with the teams' facts and the list sizes then.
  // Dropped by a pools build and by anything that drops the pools.
  bool seeded = false;
  int seedTeams = 0;
  int seedLeagues = 0;
  QVector<qint32> poolSeed;
  // The last seed filed with the buckets and the teams' facts it was taken by (SeedsByBucket):
  // while the facts hold, a refresh seeds again only the positions it files again.
  QVector<qint32> keptSeed;
  QVector<bool> keptSeedFacts;
  // The pools, built at their first lookup. Players appended or moved since the index build are
  // tested again at each lookup.
  bool poolsBuilt = false;
  int poolsSize = 0;
  int poolsTeams = 0;
  int poolsLeagues = 0;
  QVector<qint32> freeAgents;
  QVector<qint32> unattached;
  QHash<int, QVector<qint32>> juniors;  // by the club league's maximum age
  // The free agents in ability order with the estimates they were sorted by; empty until asked.
  bool byAbilityBuilt = false;
  QVector<qint32> byAbility;
  QVector<double> abilityKeys;
  QVector<int> poolPosition;  // by player id: his place in byAbility, -1 when none
  // The last order sorted, kept from one scope to the next as a hint for the next sort.
  QVector<qint32> hintIds;
  QVector<double> hintKeys;
  int steadyDepth = 0;
  bool orderChecked = false;  // the order was checked inside the open SteadyEstimatesScope
  bool verify = false;
  int misses = 0;
};

RosterIndex& Index() {
  static RosterIndex index;
  return index;
}

int BucketCount(const RosterIndex& index) { return index.bucketStart.size() - 1; }

// What the pools read of a team, worked out once per team for the walk of the players: whether a
// player of that franchise team is a free agent, and the maximum age of its league when it is a
// junior source. By team id; ids outside the list or of empty slots name no team.
struct TeamPoolFacts {
  bool freeAgentFranchise = true;
  int juniorSourceAge = kNotJuniorSource;
};

QVector<TeamPoolFacts> PoolFactsByTeam() {
  QVector<TeamPoolFacts> facts(g_TeamList.size());
  for (int t = 0; t < g_TeamList.size(); ++t) {
    const CTeam* team = g_TeamList.at(t);
    if (!team) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    facts[t].freeAgentFranchise = !(league && league->isPlayable);
    const CLeagueRules* rules = RulesOf(league);
    if (league && league->IsJuniorSource() && rules) facts[t].juniorSourceAge = rules->maximumAge;
  }
  return facts;
}

// A player may be in a pool by his teams: his franchise team is none, outside the list, an empty
// slot or a team whose facts make him a free agent or a junior-source player. By bucket (team id
// + 1, 0 none), as the build files him.
QVector<bool> SeedsByBucket(const QVector<TeamPoolFacts>& facts) {
  QVector<bool> seeds(facts.size() + 1, true);
  for (int t = 0; t < facts.size(); ++t)
    if (g_TeamList.at(t))
      seeds[t + 1] = facts.at(t).freeAgentFranchise || facts.at(t).juniorSourceAge != kNotJuniorSource;
  return seeds;
}

// One walk of the list notes each player's buckets (his team's and, when another, his franchise
// team's; -1 none); a counting sort by bucket then keeps list order within each. The same walk
// seeds the pools.
void Build(RosterIndex& index) {
  index.built = true;
  index.kept = true;
  index.unknown.clear();
  index.moved.clear();
  index.builtSize = g_PlayerList.size();
  // In locals: the walks below store ints, which the compiler must take for the index's or the
  // list's own sizes otherwise.
  const int size = index.builtSize;
  const auto players = g_PlayerList.cbegin();
  index.isMoved = QVector<bool>(size, false);
  const int buckets = g_TeamList.size() + 1;
  const QVector<bool> seedsByBucket = SeedsByBucket(PoolFactsByTeam());
  const bool* seeds = seedsByBucket.constData();
  index.poolSeed.resize(size);
  qint32* seed = index.poolSeed.data();
  int seedCount = 0;
  index.filed.resize(size);
  Filed* filed = index.filed.data();
  // Two slots a player, both written by the walk.
  const std::unique_ptr<qint32[]> bucketOf(new qint32[2 * static_cast<size_t>(size)]);
  qint32* of = bucketOf.get();
  QVector<int> start(buckets + 1, 0);
  int* counts = start.data();
  // The bucket of a team id, counted; -1 for an id outside the list, whose player is `unknown`.
  const auto add = [&](int teamId, qint32 playerId) -> qint32 {
    const int bucket = teamId + 1;
    if (bucket >= 0 && bucket < buckets) {
      ++counts[bucket + 1];
      return bucket;
    }
    index.unknown.append(playerId);
    return -1;
  };
  for (int i = 0; i < size; ++i) {
    const CPlayer* player = players[i];
    qint32 first = -1;
    qint32 second = -1;
    filed[i] = {player, 0, 0};
    if (player) {
      const int team = player->team;
      const int franchise = player->franchiseTeamId;
      filed[i].team = team;
      filed[i].franchise = franchise;
      first = add(team, i);
      if (franchise != team) second = add(franchise, i);
      const int franchiseBucket = franchise + 1;
      if (franchiseBucket < 0 || franchiseBucket >= buckets || seeds[franchiseBucket]) seed[seedCount++] = i;
    }
    of[2 * i] = first;
    of[2 * i + 1] = second;
  }
  index.poolSeed.resize(seedCount);
  index.seeded = true;
  index.seedTeams = g_TeamList.size();
  index.seedLeagues = g_LeagueList.size();
  index.keptSeed = index.poolSeed;
  index.keptSeedFacts = seedsByBucket;
  for (int b = 0; b < buckets; ++b) counts[b + 1] += counts[b];
  index.bucketIds = QVector<qint32>(counts[buckets]);
  qint32* ids = index.bucketIds.data();
  QVector<int> next = start;
  int* fill = next.data();
  for (int i = 0; i < size; ++i) {
    const qint32 first = of[2 * i];
    const qint32 second = of[2 * i + 1];
    if (first >= 0) ids[fill[first]++] = i;
    if (second >= 0) ids[fill[second]++] = i;
  }
  index.bucketStart = start;
}

// The buckets (team id + 1, or -1 for `unknown`) a build files a position under: none for an
// empty slot, the team's and, when another, the franchise team's. Returns how many.
int BucketsOf(const Filed& at, int buckets, qint32 under[2]) {
  if (!at.record) return 0;
  const auto slot = [buckets](int teamId) { return teamId + 1 >= 0 && teamId + 1 < buckets ? teamId + 1 : -1; };
  under[0] = slot(at.team);
  if (at.franchise == at.team) return 1;
  under[1] = slot(at.franchise);
  return 2;
}

// The kept buckets made what Build() would make now: one walk compares every position with what
// was filed, and only the positions that differ (and the appended ones) are filed again. The
// pools' seed is patched the same way while the teams' facts are those it was taken by; else the
// walk seeds every position as the build's walk does. False when there is nothing kept, the team
// list changed size, the player list shrank or too much changed: the caller builds afresh.
bool Refresh(RosterIndex& index) {
  const int size = g_PlayerList.size();
  const int buckets = g_TeamList.size() + 1;
  if (!index.kept || index.bucketStart.size() != buckets + 1 || size < index.builtSize) return false;
  const int kept = index.builtSize;
  const auto players = g_PlayerList.cbegin();
  const QVector<bool> seedsByBucket = SeedsByBucket(PoolFactsByTeam());
  const bool* seeds = seedsByBucket.constData();
  const auto seeded = [seeds, buckets](const CPlayer* player) {
    const int franchiseBucket = player->franchiseTeamId + 1;
    return franchiseBucket < 0 || franchiseBucket >= buckets || seeds[franchiseBucket];
  };
  const bool seedHolds = index.keptSeedFacts == seedsByBucket;
  QVector<qint32> poolSeed;
  QVector<qint32> changed;
  const Filed* filed = index.filed.constData();
  const auto differs = [filed](int i, const CPlayer* player) {
    return filed[i].record != player ||
           (player && (filed[i].team != player->team || filed[i].franchise != player->franchiseTeamId));
  };
  if (seedHolds) {
    for (int i = 0; i < kept; ++i)
      if (differs(i, players[i])) changed.append(i);
  } else {
    poolSeed.resize(size);
    qint32* seed = poolSeed.data();
    int seedCount = 0;
    for (int i = 0; i < kept; ++i) {
      const CPlayer* player = players[i];
      if (player && seeded(player)) seed[seedCount++] = i;
      if (differs(i, player)) changed.append(i);
    }
    for (int i = kept; i < size; ++i)
      if (players[i] && seeded(players[i])) seed[seedCount++] = i;
    poolSeed.resize(seedCount);
  }
  for (int i = kept; i < size; ++i) changed.append(i);
  // Past this share a build is as cheap as the patch.
  if (changed.size() > size / 8) return false;

  // The changed positions leave the buckets they were filed under and join those they name now.
  if (index.refiled.size() < static_cast<size_t>(size)) index.refiled.resize(size, 0);
  char* refiled = index.refiled.data();
  std::vector<char> touched(buckets, 0);
  std::vector<std::pair<qint32, qint32>> joins;  // (bucket, position)
  QVector<qint32> unknownJoins;
  index.filed.resize(size);
  Filed* now = index.filed.data();
  for (qint32 i : qAsConst(changed)) {
    qint32 under[2];
    if (i < kept) {
      refiled[i] = 1;
      for (int n = BucketsOf(now[i], buckets, under); n-- > 0;)
        if (under[n] >= 0) touched[under[n]] = 1;
    }
    const CPlayer* player = players[i];
    now[i] = {player, player ? player->team : 0, player ? player->franchiseTeamId : 0};
    const int count = BucketsOf(now[i], buckets, under);
    for (int n = 0; n < count; ++n) {
      if (under[n] < 0) {
        unknownJoins.append(i);
      } else {
        touched[under[n]] = 1;
        joins.push_back({under[n], i});
      }
    }
  }
  std::sort(joins.begin(), joins.end());
  const QVector<qint32>& oldIds = index.bucketIds;
  const QVector<int>& oldStart = index.bucketStart;
  // At most the old entries and the joins, cut to size below.
  QVector<qint32> ids(oldIds.size() + static_cast<int>(joins.size()));
  qint32* write = ids.data();
  QVector<int> start(buckets + 1, 0);
  size_t j = 0;
  // The untouched buckets between two touched ones are copied as one run, moved by `shift`.
  const qint32* old = oldIds.constData();
  int runFrom = 0;
  int shift = 0;
  for (int b = 0; b < buckets; ++b) {
    if (!touched[b]) {
      start[b] = oldStart.at(b) + shift;
      continue;
    }
    write = std::copy(old + runFrom, old + oldStart.at(b), write);
    start[b] = static_cast<int>(write - ids.constData());
    const qint32* from = old + oldStart.at(b);
    const qint32* to = old + oldStart.at(b + 1);
    for (; from != to; ++from) {
      if (refiled[*from]) continue;
      for (; j < joins.size() && joins[j].first == b && joins[j].second < *from; ++j) *write++ = joins[j].second;
      *write++ = *from;
    }
    for (; j < joins.size() && joins[j].first == b; ++j) *write++ = joins[j].second;
    runFrom = oldStart.at(b + 1);
    shift = static_cast<int>(write - ids.constData()) - runFrom;
  }
  write = std::copy(old + runFrom, old + oldStart.at(buckets), write);
  start[buckets] = static_cast<int>(write - ids.constData());
  ids.resize(start[buckets]);
  QVector<qint32> unknown;
  unknown.reserve(index.unknown.size() + unknownJoins.size());
  for (qint32 i : qAsConst(index.unknown))
    if (i >= kept || !refiled[i]) unknown.append(i);
  const int before = unknown.size();
  unknown += unknownJoins;
  std::inplace_merge(unknown.begin(), unknown.begin() + before, unknown.end());
  if (seedHolds) {
    // The kept seed less the positions filed again, merged with those of them seeded now.
    poolSeed.resize(index.keptSeed.size() + changed.size());
    qint32* seed = poolSeed.data();
    int c = 0;
    const auto seedChanged = [&](qint32 upTo) {
      for (; c < changed.size() && changed.at(c) < upTo; ++c)
        if (const CPlayer* player = players[changed.at(c)]; player && seeded(player)) *seed++ = changed.at(c);
    };
    for (qint32 i : qAsConst(index.keptSeed)) {
      seedChanged(i);
      if (!refiled[i]) *seed++ = i;
    }
    seedChanged(size);
    poolSeed.resize(static_cast<int>(seed - poolSeed.constData()));
  }
  for (qint32 i : qAsConst(changed))
    if (i < kept) refiled[i] = 0;

  index.built = true;
  index.builtSize = size;
  index.bucketIds = std::move(ids);
  index.bucketStart = std::move(start);
  index.unknown = std::move(unknown);
  index.moved.clear();
  index.isMoved = QVector<bool>(size, false);
  index.poolSeed = std::move(poolSeed);
  index.keptSeed = index.poolSeed;
  index.keptSeedFacts = seedsByBucket;
  index.seeded = true;
  index.seedTeams = g_TeamList.size();
  index.seedLeagues = g_LeagueList.size();
  if (index.verify) {
    // The buckets and the seed a build would make now.
    RosterIndex fresh;
    Build(fresh);
    if (fresh.bucketIds != index.bucketIds || fresh.bucketStart != index.bucketStart ||
        fresh.unknown != index.unknown || fresh.poolSeed != index.poolSeed)
      ++index.misses;
  }
  return true;
}

void DropSeed(RosterIndex& index) {
  index.seeded = false;
  index.poolSeed.clear();
}

// Sets the places of the pool's order back to -1: poolPosition is kept (at its size) from one
// order to the next, -1 but for the ids of byAbility, so that a new order writes only its own.
void ForgetPoolPositions(RosterIndex& index) {
  int* position = index.poolPosition.data();
  const int positions = index.poolPosition.size();
  for (qint32 id : qAsConst(index.byAbility))
    if (id >= 0 && id < positions) position[id] = -1;
}

void ClearPools(RosterIndex& index) {
  index.poolsBuilt = false;
  index.freeAgents.clear();
  index.unattached.clear();
  index.juniors.clear();
  index.byAbilityBuilt = false;
  ForgetPoolPositions(index);
  index.byAbility.clear();
  index.abilityKeys.clear();
  index.orderChecked = false;
}

bool BelongsToTeam(const CPlayer* player, int teamId) {
  return player && (player->team == teamId || player->franchiseTeamId == teamId);
}

// No franchise team, or one outside every playable league.
bool IsFreeAgentCandidate(const CPlayer* player) {
  if (!player || player->retired || player->removed) return false;
  const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
  if (!franchise) return true;
  const CLeague* league = GetLeagueByIndex(franchise->league);
  return !(league && league->isPlayable);
}

// Neither a team nor a franchise team.
bool IsUnattached(const CPlayer* player) {
  return player && !player->retired && !player->removed && player->team == kNoIndex &&
         player->franchiseTeamId == kNoIndex;
}

// The maximum age of the junior-source league he plays in for his own franchise team.
int JuniorSourceAge(const CPlayer* player) {
  if (!player || player->team < 0 || player->team != player->franchiseTeamId) return kNotJuniorSource;
  const CTeam* club = GetTeamByIndex(player->team);
  const CLeague* league = club ? GetLeagueByIndex(club->league) : nullptr;
  const CLeagueRules* rules = RulesOf(league);
  if (!league || !league->IsJuniorSource() || !rules) return kNotJuniorSource;
  return rules->maximumAge;
}

// The list positions a pools build tests, ascending, each given to `visit`: every position, or
// with a seed (`poolSeed`) that still holds (teams and leagues as at the build, nothing dropped
// since) the seeded players, the moved ones and those appended since the build. A player outside
// the seed who has not moved keeps the teams that kept him out, and their facts are unchanged: he
// is in no pool.
template <typename Visit>
void VisitPoolPositions(const RosterIndex& index, bool seeded, const QVector<qint32>& poolSeed, Visit visit) {
  const int size = g_PlayerList.size();
  if (!seeded) {
    for (int i = 0; i < size; ++i) visit(i);
    return;
  }
  // The seed and the moved players (all before builtSize) merged, each once; then the appended.
  QVector<qint32> moved = index.moved;
  std::sort(moved.begin(), moved.end());
  const qint32* seed = poolSeed.constData();
  const qint32* seedEnd = seed + poolSeed.size();
  const qint32* next = moved.constData();
  const qint32* movedEnd = next + moved.size();
  while (seed != seedEnd || next != movedEnd) {
    if (next == movedEnd || (seed != seedEnd && *seed < *next)) {
      visit(*seed++);
    } else {
      if (seed != seedEnd && *seed == *next) ++seed;
      visit(*next++);
    }
  }
  for (int i = index.builtSize; i < size; ++i) visit(i);
}

// One walk of the players (or of the seeded positions), each tested as IsFreeAgentCandidate,
// IsUnattached and JuniorSourceAge test him, with his teams' facts read from the table.
void BuildPools(RosterIndex& index) {
  const bool seeded = index.seeded && index.seedTeams == g_TeamList.size() && index.seedLeagues == g_LeagueList.size();
  // Taken before DropSeed, which empties the seed the walk reads.
  const QVector<qint32> seed = seeded ? index.poolSeed : QVector<qint32>();
  DropSeed(index);
  ClearPools(index);
  index.poolsBuilt = true;
  index.poolsSize = g_PlayerList.size();
  index.poolsTeams = g_TeamList.size();
  index.poolsLeagues = g_LeagueList.size();
  const QVector<TeamPoolFacts> facts = PoolFactsByTeam();
  // By team id: the team's facts, null for an empty slot. In locals: the walk's stores would make
  // the compiler read the lists again for every player otherwise.
  std::vector<const TeamPoolFacts*> factsByTeam(facts.size(), nullptr);
  for (int t = 0; t < facts.size(); ++t)
    if (g_TeamList.at(t)) factsByTeam[t] = &facts.at(t);
  const TeamPoolFacts* const* teamFacts = factsByTeam.data();
  const unsigned teamCount = static_cast<unsigned>(factsByTeam.size());
  const auto factsOf = [teamFacts, teamCount](qint32 teamId) -> const TeamPoolFacts* {
    return static_cast<unsigned>(teamId) < teamCount ? teamFacts[teamId] : nullptr;
  };
  const auto players = g_PlayerList.cbegin();
  // Written into buffers kept from one build to the next (the pools are a fraction of the walk),
  // then copied at their sizes.
  static std::vector<qint32> freeBuffer;
  static std::vector<qint32> unattachedBuffer;
  const size_t most =
      static_cast<size_t>(seeded ? seed.size() + index.moved.size() : 0) +
      static_cast<size_t>(std::max(0, seeded ? g_PlayerList.size() - index.builtSize : g_PlayerList.size()));
  if (freeBuffer.size() < most) freeBuffer.resize(most);
  if (unattachedBuffer.size() < most) unattachedBuffer.resize(most);
  qint32* freeAgents = freeBuffer.data();
  qint32* unattached = unattachedBuffer.data();
  int freeCount = 0;
  int unattachedCount = 0;
  // The junior-source players by age (a few ages; a club's players come in runs of one age).
  static std::vector<std::pair<int, std::vector<qint32>>> juniors;
  for (auto& run : juniors) run.second.clear();
  int lastAge = kNotJuniorSource;
  std::vector<qint32>* lastRun = nullptr;
  const auto visit = [&](int i) __attribute__((always_inline)) {
    const CPlayer* player = players[i];
    if (!player) return;
    const TeamPoolFacts* franchise = factsOf(player->franchiseTeamId);
    // The junior-source pool keeps retired and removed players, as JuniorSourceAge does.
    if (!player->retired && !player->removed) {
      if (!franchise || franchise->freeAgentFranchise) freeAgents[freeCount++] = i;
      if (player->team == kNoIndex && player->franchiseTeamId == kNoIndex) unattached[unattachedCount++] = i;
    }
    if (franchise && franchise->juniorSourceAge != kNotJuniorSource && player->team >= 0 &&
        player->team == player->franchiseTeamId) {
      const int age = franchise->juniorSourceAge;
      if (!lastRun || age != lastAge) {
        auto found = std::find_if(juniors.begin(), juniors.end(), [age](const auto& run) { return run.first == age; });
        if (found == juniors.end()) found = juniors.insert(juniors.end(), {age, std::vector<qint32>()});
        lastRun = &found->second;
        lastAge = age;
      }
      lastRun->push_back(i);
    }
  };
  VisitPoolPositions(index, seeded, seed, visit);
  index.freeAgents.resize(freeCount);
  std::copy(freeAgents, freeAgents + freeCount, index.freeAgents.begin());
  index.unattached.resize(unattachedCount);
  std::copy(unattached, unattached + unattachedCount, index.unattached.begin());
  for (const auto& run : juniors) {
    if (run.second.empty()) continue;
    QVector<qint32>& pool = index.juniors[run.first];
    pool.resize(static_cast<int>(run.second.size()));
    std::copy(run.second.cbegin(), run.second.cend(), pool.begin());
  }
}

// Builds what a lookup needs; false outside a scope.
bool Ready(RosterIndex& index, bool pools) {
  if (index.depth == 0) return false;
  if (!index.built && !Refresh(index)) Build(index);
  // New teams or leagues since the build: the pools no longer describe the world. Edits of a
  // league drop the pools themselves (InvalidateRosterPools).
  if (pools && index.poolsBuilt && (index.poolsTeams != g_TeamList.size() || index.poolsLeagues != g_LeagueList.size()))
    ClearPools(index);
  if (pools && !index.poolsBuilt) BuildPools(index);
  return true;
}

// The ids of one lookup: sorted runs (buckets, pools) and single ids (moved and appended
// players), turned into players in list order, once each. Runs are read in place: the index
// stays as it is until Into().
class Lookup {
 public:
  void AddRun(const qint32* begin, const qint32* end) {
    if (begin != end) runs_.append({begin, end});
  }
  void AddRun(const QVector<qint32>& run) { AddRun(run.cbegin(), run.cend()); }
  // The moved players and those appended since `since` who pass `now`.
  template <typename Now>
  void AddChanged(const RosterIndex& index, int since, Now now) {
    for (qint32 id : qAsConst(index.moved))
      if (now(RecordAt(g_PlayerList, id))) extra_.append(id);
    for (int i = since; i < g_PlayerList.size(); ++i)
      if (now(g_PlayerList.at(i))) extra_.append(i);
  }
  // The team's bucket; the moved and appended players are the caller's to add.
  void AddBucket(const RosterIndex& index, int teamId) {
    const int bucket = teamId + 1;
    if (bucket < 0 || bucket >= BucketCount(index)) return;
    const qint32* ids = index.bucketIds.constData();
    AddRun(ids + index.bucketStart.at(bucket), ids + index.bucketStart.at(bucket + 1));
  }
  void Into(QVector<CPlayer*>& out) {
    if (!extra_.isEmpty()) {
      std::sort(extra_.begin(), extra_.end());
      AddRun(extra_);
    }
    // One run (a team's bucket with nothing moved) is read as it stands.
    if (runs_.size() == 1) return Append(runs_.first().begin, runs_.first().end, out);
    // Each run is sorted. Taken by their first ids, a run mostly starts after the ids so far (the
    // teams' buckets hold blocks of the list) and is appended; otherwise it is merged with the
    // ids from its first one on.
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return *a.begin < *b.begin; });
    QVarLengthArray<qint32, 512> ids;
    QVarLengthArray<qint32, 512> tail;
    for (const Run& run : qAsConst(runs_)) {
      const int length = static_cast<int>(run.end - run.begin);
      if (ids.isEmpty() || *run.begin > ids.last()) {
        ids.append(run.begin, length);
        continue;
      }
      const int at = static_cast<int>(std::upper_bound(ids.cbegin(), ids.cend(), *run.begin) - ids.cbegin());
      tail.resize(ids.size() - at + length);
      std::merge(ids.cbegin() + at, ids.cend(), run.begin, run.end, tail.begin());
      ids.resize(at);
      ids.append(tail.constData(), tail.size());
    }
    Append(ids.cbegin(), std::unique(ids.begin(), ids.end()), out);
  }

 private:
  struct Run {
    const qint32* begin;
    const qint32* end;
  };
  static void Append(const qint32* begin, const qint32* end, QVector<CPlayer*>& out) {
    const int at = out.size();
    out.resize(at + static_cast<int>(end - begin));
    CPlayer** write = out.data() + at;
    for (const qint32* id = begin; id != end; ++id)
      if (CPlayer* player = RecordAt(g_PlayerList, *id)) *write++ = player;
    out.resize(static_cast<int>(write - out.constData()));
  }

  QVarLengthArray<Run, 4> runs_;
  QVector<qint32> extra_;
};

void AllPlayers(QVector<CPlayer*>& out) {
  out.reserve(g_PlayerList.size());
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player) out.append(player);
}

template <typename Wanted>
void Verify(RosterIndex& index, Wanted wanted, const QVector<CPlayer*>& found) {
  const QSet<const CPlayer*> seen(found.begin(), found.end());
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && wanted(player) && !seen.contains(player)) ++index.misses;
}

}  // namespace

RosterIndexScope::RosterIndexScope() { ++Index().depth; }

RosterIndexScope::~RosterIndexScope() {
  RosterIndex& index = Index();
  if (--index.depth == 0) {
    // The buckets stay for the next scope, which files again what changed in between.
    index.built = false;
    index.moved.clear();
    index.isMoved.clear();
    DropSeed(index);
    ClearPools(index);
  }
}

SteadyEstimatesScope::SteadyEstimatesScope() { ++Index().steadyDepth; }

SteadyEstimatesScope::~SteadyEstimatesScope() {
  RosterIndex& index = Index();
  if (--index.steadyDepth == 0) index.orderChecked = false;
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
  if (!Ready(index, false)) return AllPlayers(out);
  Lookup lookup;
  lookup.AddBucket(index, teamId);
  lookup.AddRun(index.unknown);
  lookup.AddChanged(index, index.builtSize, [teamId](const CPlayer* player) { return BelongsToTeam(player, teamId); });
  lookup.Into(out);
  if (index.verify)
    Verify(
        index, [teamId](const CPlayer* player) { return BelongsToTeam(player, teamId); }, out);
}

QVector<CPlayer*> RosterCandidates(int teamId) {
  QVector<CPlayer*> out;
  CollectRosterCandidates(teamId, out);
  return out;
}

void CollectUnattachedCandidates(QVector<CPlayer*>& out) {
  out.clear();
  RosterIndex& index = Index();
  if (!Ready(index, true)) return AllPlayers(out);
  Lookup lookup;
  lookup.AddRun(index.unattached);
  lookup.AddChanged(index, index.builtSize, IsUnattached);
  lookup.Into(out);
  if (index.verify) Verify(index, IsUnattached, out);
}

void CollectOrganisationCandidates(const qint32* teamIds, int teamCount, bool withFreeAgents, QVector<CPlayer*>& out) {
  out.clear();
  RosterIndex& index = Index();
  if (!Ready(index, withFreeAgents)) return AllPlayers(out);
  Lookup lookup;
  QVector<qint32> teams;
  for (int n = 0; n < teamCount; ++n) {
    const qint32 teamId = teamIds[n];
    if (teamId == kNoIndex || teams.contains(teamId)) continue;
    teams.append(teamId);
    lookup.AddBucket(index, teamId);
  }
  if (!teams.isEmpty()) lookup.AddRun(index.unknown);
  if (withFreeAgents) lookup.AddRun(index.freeAgents);
  const auto wanted = [&](const CPlayer* player) {
    for (qint32 teamId : qAsConst(teams))
      if (BelongsToTeam(player, teamId)) return true;
    return withFreeAgents && IsFreeAgentCandidate(player);
  };
  lookup.AddChanged(index, index.builtSize, wanted);
  lookup.Into(out);
  if (index.verify) Verify(index, wanted, out);
}

namespace {

double AbilityKey(const CPlayer* player) { return player->GetEstimatedAbility(nullptr, nullptr); }

// SortPlayersByAbilityDesc with list order for its ties (ids are list positions): the larger key
// first, then the last names as LastNameBefore orders them, each compared once.
[[gnu::always_inline]] inline bool AbilityBefore(double keyA, const CPlayer* a, double keyB, const CPlayer* b) {
  if (NumberBefore(keyB, keyA)) return true;
  if (NumberBefore(keyA, keyB)) return false;
  const int names = a->GetLastName().compare(b->GetLastName());
  if (names != 0) return names < 0;
  return a->id < b->id;
}

using KeyedPlayer = FreeAgentPoolReader::Keyed;

template <typename Keyed>
void SortKeyed(Keyed& players) {
  std::sort(players.begin(), players.end(),
            [](const KeyedPlayer& a, const KeyedPlayer& b) { return AbilityBefore(a.key, a.player, b.key, b.player); });
}

// Every entry of the pool's order still has the estimate it was sorted by.
bool PoolKeysHold(const RosterIndex& index) {
  for (int n = 0; n < index.byAbility.size(); ++n) {
    const CPlayer* player = RecordAt(g_PlayerList, index.byAbility.at(n));
    if (!player || AbilityKey(player) != index.abilityKeys.at(n)) return false;
  }
  return true;
}

// The same for the entries of the moved players only.
bool MovedKeysHold(const RosterIndex& index) {
  for (qint32 id : qAsConst(index.moved)) {
    const int n = id >= 0 && id < index.poolPosition.size() ? index.poolPosition.at(id) : -1;
    if (n < 0) continue;
    const CPlayer* player = RecordAt(g_PlayerList, id);
    if (!player || AbilityKey(player) != index.abilityKeys.at(n)) return false;
  }
  return true;
}

// The pool's players with their estimates, in the order of AbilityBefore. The last order sorted
// (of an earlier day too) is a hint: its players whose estimate is unchanged keep their order when
// it still holds, and the others, sorted apart, are merged in. The order is total (ids last): any
// way to a sorted list gives the list the sort of the whole pool gives.
std::vector<KeyedPlayer> SortedPool(RosterIndex& index) {
  const int size = g_PlayerList.size();
  // By list position, 1: in the pool, 2: taken; kept at 0 between calls (the pool's ids are
  // cleared at the end) so that a call writes the pool's entries only.
  static std::vector<quint8> state;
  if (state.size() < static_cast<size_t>(size)) state.resize(size, 0);
  quint8* in = state.data();
  struct Clear {
    quint8* in;
    const QVector<qint32>& ids;
    size_t size;
    ~Clear() {
      for (qint32 id : ids)
        if (static_cast<size_t>(id) < size) in[id] = 0;
    }
  } clear{in, index.freeAgents, state.size()};
  if (index.verify && std::any_of(state.cbegin(), state.cend(), [](quint8 mark) { return mark != 0; })) ++index.misses;
  for (qint32 id : qAsConst(index.freeAgents))
    if (RecordAt(g_PlayerList, id)) in[id] = 1;
  std::vector<KeyedPlayer> kept;
  std::vector<KeyedPlayer> rest;
  kept.reserve(index.freeAgents.size());
  rest.reserve(index.freeAgents.size());
  const qint32* hintIds = index.hintIds.constData();
  const double* hintKeys = index.hintKeys.constData();
  for (int n = 0; n < index.hintIds.size(); ++n) {
    const qint32 id = hintIds[n];
    if (id < 0 || id >= size || in[id] != 1) continue;
    in[id] = 2;
    CPlayer* player = g_PlayerList.at(id);
    const double key = AbilityKey(player);
    (key == hintKeys[n] ? kept : rest).push_back({key, player});
  }
  for (qint32 id : qAsConst(index.freeAgents))
    if (in[id] == 1) {
      CPlayer* player = g_PlayerList.at(id);
      rest.push_back({AbilityKey(player), player});
    }
  const auto before = [](const KeyedPlayer& a, const KeyedPlayer& b) {
    return AbilityBefore(a.key, a.player, b.key, b.player);
  };
  for (size_t n = 1; n < kept.size(); ++n)
    if (!before(kept[n - 1], kept[n])) {
      kept.insert(kept.end(), rest.cbegin(), rest.cend());
      SortKeyed(kept);
      return kept;
    }
  SortKeyed(rest);
  std::vector<KeyedPlayer> merged(kept.size() + rest.size());
  std::merge(kept.cbegin(), kept.cend(), rest.cbegin(), rest.cend(), merged.begin(), before);
  return merged;
}

// The pool's order by the estimates as they are now: kept when no estimate has changed. Inside a
// SteadyEstimatesScope, once checked, only the moved players' estimates are checked again.
void SortPoolByAbility(RosterIndex& index) {
  bool valid = false;
  if (index.steadyDepth > 0 && index.orderChecked && index.byAbilityBuilt) {
    valid = MovedKeysHold(index);
    if (index.verify) {
      const bool all = PoolKeysHold(index);
      if (valid && !all) ++index.misses;
      valid = all;
    }
  } else {
    valid = index.byAbilityBuilt && PoolKeysHold(index);
  }
  index.orderChecked = index.steadyDepth > 0;
  if (valid) return;
  const std::vector<KeyedPlayer> keyed = SortedPool(index);
  if (index.verify) {
    // The whole pool sorted afresh: the hint must have led to the same list.
    QVector<KeyedPlayer> fresh;
    for (qint32 id : qAsConst(index.freeAgents))
      if (CPlayer* player = RecordAt(g_PlayerList, id)) fresh.append({AbilityKey(player), player});
    SortKeyed(fresh);
    const bool same = std::equal(fresh.cbegin(), fresh.cend(), keyed.cbegin(), keyed.cend(),
                                 [](const KeyedPlayer& a, const KeyedPlayer& b) { return a.player == b.player; });
    if (!same) ++index.misses;
  }
  const int count = static_cast<int>(keyed.size());
  ForgetPoolPositions(index);
  const int size = g_PlayerList.size();
  if (index.poolPosition.size() < size) {
    const int from = index.poolPosition.size();
    index.poolPosition.resize(size);
    std::fill(index.poolPosition.begin() + from, index.poolPosition.end(), -1);
  }
  index.byAbility.resize(count);
  index.abilityKeys.resize(count);
  qint32* ids = index.byAbility.data();
  double* keys = index.abilityKeys.data();
  int* position = index.poolPosition.data();
  const int positions = index.poolPosition.size();
  for (int n = 0; n < count; ++n) {
    const qint32 id = keyed[n].player->id;
    if (id >= 0 && id < positions) position[id] = n;
    ids[n] = id;
    keys[n] = keyed[n].key;
  }
  if (index.verify) {
    // The places as a fill of the whole list would give them.
    QVector<int> fresh(std::max(positions, size), -1);
    for (int n = 0; n < count; ++n)
      if (ids[n] >= 0 && ids[n] < fresh.size()) fresh[ids[n]] = n;
    if (fresh != index.poolPosition) ++index.misses;
  }
  index.byAbilityBuilt = true;
  index.hintIds = index.byAbility;
  index.hintKeys = index.abilityKeys;
}

}  // namespace

namespace {

// What a lookup of the pool in ability order reads: the pool's order checked (or sorted again)
// and the moved and appended players who are free agents now and not in the pool already,
// sorted the same way. False outside a scope.
bool PrepareFreeAgents(RosterIndex& index, QVector<KeyedPlayer>& extra) {
  if (!Ready(index, true)) return false;
  SortPoolByAbility(index);
  const QVector<qint32>& pooled = index.freeAgents;  // sorted ids
  Lookup changed;
  changed.AddChanged(index, index.builtSize, [&pooled](const CPlayer* player) {
    return IsFreeAgentCandidate(player) && !std::binary_search(pooled.cbegin(), pooled.cend(), player->id);
  });
  QVector<CPlayer*> players;
  changed.Into(players);
  extra.reserve(players.size());
  for (CPlayer* player : qAsConst(players)) extra.append({AbilityKey(player), player});
  SortKeyed(extra);
  return true;
}

}  // namespace

bool CollectFreeAgentsByAbility(QVector<CPlayer*>& out) {
  out.clear();
  RosterIndex& index = Index();
  QVector<KeyedPlayer> keyedExtra;
  if (!PrepareFreeAgents(index, keyedExtra)) return false;
  out.reserve(index.byAbility.size() + keyedExtra.size());
  int e = 0;
  for (int n = 0; n < index.byAbility.size(); ++n) {
    CPlayer* player = RecordAt(g_PlayerList, index.byAbility.at(n));
    const double key = index.abilityKeys.at(n);
    for (; e < keyedExtra.size() && AbilityBefore(keyedExtra.at(e).key, keyedExtra.at(e).player, key, player); ++e)
      out.append(keyedExtra.at(e).player);
    out.append(player);
  }
  for (; e < keyedExtra.size(); ++e) out.append(keyedExtra.at(e).player);
  if (index.verify) Verify(index, IsFreeAgentCandidate, out);
  return true;
}

bool FreeAgentPoolReader::Open() {
  ids_.clear();
  keys_.clear();
  extra_.clear();
  n_ = e_ = read_ = 0;
  RosterIndex& index = Index();
  verify_ = index.verify;
  expected_.clear();
  // The list as the lookup builds it, to check every player read against.
  if (verify_) CollectFreeAgentsByAbility(expected_);
  if (!PrepareFreeAgents(index, extra_)) return false;
  // Shared, not copied: a later sort of the pool builds new lists.
  ids_ = index.byAbility;
  keys_ = index.abilityKeys;
  return true;
}

CPlayer* FreeAgentPoolReader::Next() {
  CPlayer* next = nullptr;
  while (!next && n_ < ids_.size()) {
    CPlayer* player = RecordAt(g_PlayerList, ids_.at(n_));
    // An empty slot would end the reader's callers early: it is passed over.
    if (!player) {
      ++n_;
      continue;
    }
    if (e_ < extra_.size() && AbilityBefore(extra_.at(e_).key, extra_.at(e_).player, keys_.at(n_), player)) {
      next = extra_.at(e_++).player;
    } else {
      next = player;
      ++n_;
    }
  }
  if (!next && e_ < extra_.size()) next = extra_.at(e_++).player;
  if (verify_) {
    const CPlayer* expected = read_ < expected_.size() ? expected_.at(read_) : nullptr;
    if (next != expected) ++Index().misses;
    ++read_;
  }
  return next;
}

void CollectJuniorSourceCandidates(int maximumAge, QVector<CPlayer*>& out) {
  out.clear();
  RosterIndex& index = Index();
  if (!Ready(index, true)) return AllPlayers(out);
  const auto plays = [maximumAge](const CPlayer* player) { return JuniorSourceAge(player) == maximumAge; };
  Lookup lookup;
  const auto juniors = index.juniors.constFind(maximumAge);
  if (juniors != index.juniors.cend()) lookup.AddRun(*juniors);
  lookup.AddChanged(index, index.builtSize, plays);
  lookup.Into(out);
  if (index.verify) Verify(index, plays, out);
}

void CollectTeamPlayers(const qint32* teamIds, int teamCount, QVector<CPlayer*>& out) {
  out.clear();
  // The teams asked for, by id: a player plays for one of them when his team's flag is set.
  static std::vector<char> asked;
  int top = -1;
  for (int n = 0; n < teamCount; ++n) top = std::max(top, teamIds[n]);
  if (top < 0) return;
  asked.assign(top + 1, 0);
  for (int n = 0; n < teamCount; ++n)
    if (teamIds[n] >= 0) asked[teamIds[n]] = 1;
  const char* flags = asked.data();
  const auto playsFor = [flags, top](const CPlayer* player) {
    return player && static_cast<unsigned>(player->team) <= static_cast<unsigned>(top) && flags[player->team];
  };
  RosterIndex& index = Index();
  if (!Ready(index, false)) {
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (playsFor(player)) out.append(player);
    return;
  }
  const auto players = g_PlayerList.cbegin();
  // Every source of the teams' lookups is marked by list position where its player plays for one
  // of the teams, and the marks are read in list order: a bit per position, cleared as read.
  static std::vector<quint64> marks;
  const int size = g_PlayerList.size();
  const int words = (size + 63) / 64;
  if (marks.size() < static_cast<size_t>(words)) marks.resize(words, 0);
  quint64* bits = marks.data();
  int sources = 0;
  // The positions marked lie between these: a sorted run widens them by its ends.
  int low = size;
  int high = -1;
  const auto mark = [&](qint32 id) {
    if (static_cast<unsigned>(id) < static_cast<unsigned>(size) && playsFor(players[id]))
      bits[id >> 6] |= quint64{1} << (id & 63);
  };
  const auto markSorted = [&](const qint32* begin, const qint32* end) {
    if (begin == end) return;
    sources += static_cast<int>(end - begin);
    low = std::min(low, *begin);
    high = std::max(high, end[-1]);
    for (const qint32* id = begin; id != end; ++id) mark(*id);
  };
  const qint32* bucketIds = index.bucketIds.constData();
  for (int n = 0; n < teamCount; ++n) {
    const int bucket = teamIds[n] + 1;
    if (bucket < 1 || bucket >= BucketCount(index)) continue;
    markSorted(bucketIds + index.bucketStart.at(bucket), bucketIds + index.bucketStart.at(bucket + 1));
  }
  markSorted(index.unknown.cbegin(), index.unknown.cend());
  // The moved players (in the order noted) and those appended since the build, each on his own.
  const auto markOne = [&](qint32 id) {
    ++sources;
    if (static_cast<unsigned>(id) >= static_cast<unsigned>(size) || !playsFor(players[id])) return;
    bits[id >> 6] |= quint64{1} << (id & 63);
    low = std::min(low, id);
    high = std::max(high, id);
  };
  for (qint32 id : qAsConst(index.moved)) markOne(id);
  for (int id = index.builtSize; id < size; ++id) markOne(id);
  low = std::max(low, 0);
  high = std::min(high, size - 1);
  out.resize(sources);  // at most one player a source
  CPlayer** write = out.data();
  for (int word = low >> 6; word <= high >> 6 && high >= 0; ++word) {
    if (!bits[word]) continue;
    for (quint64 left = bits[word]; left; left &= left - 1) *write++ = players[64 * word + __builtin_ctzll(left)];
    bits[word] = 0;
  }
  out.resize(static_cast<int>(write - out.constData()));
  if (index.verify) Verify(index, playsFor, out);
}

void InvalidateRosterPools() {
  DropSeed(Index());
  ClearPools(Index());
}

void SetRosterIndexVerification(bool on) {
  Index().verify = on;
  Index().misses = 0;
}

int RosterIndexMisses() { return Index().misses; }
