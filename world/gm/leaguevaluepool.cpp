// The players by their value for a league, for the computer's end-of-August signings.
#include "world/gm/leaguevaluepool.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

namespace {

struct Pool {
  int depth = 0;
  int builtSize = 0;                        // the list's size at the first build of the scope
  QHash<qint32, QVector<qint32>> byLeague;  // each place's value for the league, in list order
  bool verify = false;
  int misses = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

qint32 ValueFor(const CPlayer& player, qint32 league) {
  return league >= 0 && league < player.leagueDemands.size() ? player.leagueDemands.at(league) : 0;
}

bool Below(qint32 value, double starLimit, qint64 money) { return value < starLimit && value < money; }

void AllPlayers(QVector<CPlayer*>& out) {
  out.reserve(g_PlayerList.size());
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player) out.append(player);
}

const QVector<qint32>& ValuesOf(Pool& pool, qint32 league) {
  auto found = pool.byLeague.find(league);
  if (found != pool.byLeague.end()) return *found;
  QVector<qint32> values;
  values.reserve(pool.builtSize);
  for (int i = 0; i < pool.builtSize; ++i) {
    // An empty place stays a candidate: a record put there later is read at the lookup.
    const CPlayer* player = g_PlayerList.at(i);
    values.append(player ? ValueFor(*player, league) : std::numeric_limits<qint32>::min());
  }
  return *pool.byLeague.insert(league, values);
}

}  // namespace

LeagueValuePool::LeagueValuePool() {
  Pool& pool = ThePool();
  if (pool.depth++ > 0) return;
  pool.builtSize = g_PlayerList.size();
  pool.byLeague.clear();
}

LeagueValuePool::~LeagueValuePool() {
  Pool& pool = ThePool();
  if (--pool.depth > 0) return;
  pool.byLeague.clear();
}

void CollectPlayersValuedBelow(const CLeague& league, double starLimit, qint64 money, QVector<CPlayer*>& out) {
  out.clear();
  Pool& pool = ThePool();
  if (pool.depth == 0 || g_PlayerList.size() < pool.builtSize) return AllPlayers(out);
  const QVector<qint32>& values = ValuesOf(pool, league.id);
  // One read of a compact array per place, in list order: the values are read, not the players.
  const qint32* value = values.constData();
  // The list's places are written straight into the result, which is cut to what was written.
  out.resize(g_PlayerList.size());
  CPlayer** write = out.data();
  for (int i = 0; i < pool.builtSize; ++i)
    if (Below(value[i], starLimit, money))
      if (CPlayer* player = g_PlayerList.at(i)) *write++ = player;
  for (int i = pool.builtSize; i < g_PlayerList.size(); ++i)
    if (CPlayer* player = g_PlayerList.at(i)) *write++ = player;
  out.resize(static_cast<int>(write - out.data()));
  if (!pool.verify) return;
  const QSet<const CPlayer*> found(out.cbegin(), out.cend());
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && Below(ValueFor(*player, league.id), starLimit, money) && !found.contains(player)) ++pool.misses;
}

const qint32* LeagueValuesInListOrder(const CLeague& league, int* size) {
  Pool& pool = ThePool();
  if (pool.depth == 0 || g_PlayerList.size() < pool.builtSize) return nullptr;
  *size = pool.builtSize;
  return ValuesOf(pool, league.id).constData();
}

void SetLeagueValuePoolVerification(bool on) {
  ThePool().verify = on;
  ThePool().misses = 0;
}

int LeagueValuePoolMisses() { return ThePool().misses; }
