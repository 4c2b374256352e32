/*
 * Looks things up in the open world's global lists and rebuilds one figure from them. Each
 * function walks the lists afresh and keeps nothing between calls, so an answer holds only until
 * the lists change. Null list entries are skipped throughout. RebuildPendingOfferTotals is the one
 * that writes to the world; the two random pickers draw from the shared generator and can be
 * chained, a state first and then a city in it.
 */
#include "world/helper/worldsetup.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Nation whose states stand in for a nation without states.
constexpr int kFallbackStateNation = 174;
constexpr int kLastRegionId = 9998;

QVector<int> StatesOfNation(int nation) {
  QVector<int> states;
  for (int i = 0; i < g_StateList.size(); ++i) {
    const CState* state = g_StateList.at(i);
    if (state && state->nationIndex == nation) states.append(i);
  }
  return states;
}

qint32 ClampToInt32(qint64 value) {
  return static_cast<qint32>(
      qBound<qint64>(std::numeric_limits<qint32>::min(), value, std::numeric_limits<qint32>::max()));
}
}  // namespace

void RebuildPendingOfferTotals() {
  // Summed in 64 bits and narrowed once at the end, so many large offers cannot wrap on the way. A
  // team without an offer is not in the table and gets 0, which clears an old total.
  QHash<CTeam*, qint64> totals;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired) continue;
    for (const CContract& contract : player->contracts) {
      if (contract.status != CContract::kOpenOffer) continue;
      CTeam* team = GetTeamByIndex(contract.teamId);
      if (!team || contract.GetAverageSalary(false) <= 0) continue;
      totals[team] += contract.GetSalary(0, CContract::kMajor);
    }
  }
  // A rebuild: a second call gives the same totals.
  for (CTeam* team : qAsConst(g_TeamList))
    if (team) team->openOfferSalaries = ClampToInt32(totals.value(team));
}

int GetRandomState(int nation) {
  QVector<int> candidates = StatesOfNation(nation);
  if (candidates.isEmpty()) candidates = StatesOfNation(kFallbackStateNation);
  if (candidates.isEmpty()) {
    if (g_trace_mode) TraceLog(QStringLiteral("Get Random State - No Matching States (%1)").arg(nation));
    return -1;
  }
  // Uniform over the candidates: truncating RandScaled(n - 1) would give the last one only on
  // the single draw of exactly n - 1.
  return candidates.at(RandIndex(candidates.size()));
}

int GetRandomCityOfState(int state) {
  qint64 sum = 0;
  for (const CCity* city : qAsConst(g_CityList))
    if (city && city->stateIndex == state) sum += qMax(0, city->population);
  // Drawn before it is known whether the state has a city, so the random sequence moves on by one
  // draw either way.
  const quint32 draw = RandInt();
  // The draw at its maximum would reach the sum, past every city.
  qint64 threshold = static_cast<qint64>(draw / 4294967295.0 * static_cast<double>(sum));
  if (sum > 0 && threshold >= sum) threshold = sum - 1;
  // Populations of 100, 0 and 300 give the first city thresholds 0 to 99 and the third 100 to 399;
  // the empty one never raises the running sum and cannot be hit. With a sum of 0 the threshold is
  // 0, never below the running 0, and the result is -1.
  qint64 running = 0;
  for (int i = 0; i < g_CityList.size(); ++i) {
    const CCity* city = g_CityList.at(i);
    if (!city || city->stateIndex != state) continue;
    running += qMax(0, city->population);
    if (threshold < running) return i;
  }
  return -1;
}

int GetFreeRegionId() {
  QSet<int> taken;
  for (const CRegion* region : qAsConst(g_RegionList))
    if (region) taken.insert(region->GetId());
  for (int id = 0; id <= kLastRegionId; ++id)
    if (!taken.contains(id)) return id;
  return -1;
}

CPersonal* GetFirstCommissionerManager() {
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && staff->commissioner) return staff;
  return nullptr;
}

quint16 CountPlayersInPlayableLeagues() {
  int count = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    const CTeam* team = GetTeamByIndex(player->team);
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (league && league->isPlayable && count < std::numeric_limits<quint16>::max()) ++count;
  }
  return static_cast<quint16>(count);
}
