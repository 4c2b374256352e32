// The computer-run clubs' free-agent signing turns, spread over the days of a month.
#include <QList>
#include <algorithm>

#include "sim/calendar/datedsteps.h"
#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kQueueRounds = 3;  // every club gets three turns a month

// One club's signing turn. Not built yet: the turn passes without a signing.
void TakeSigningTurn(CTeam& /*team*/, CLeague& /*league*/, const QDate& /*today*/) {}

}  // namespace

void BuildSigningQueue(DayState& day) {
  if (!g_WorldState) return;
  QList<qint32>& queue = g_WorldState->SigningQueue;
  queue.clear();
  QList<CTeam*> clubs;
  for (CTeam* team : g_TeamList) {
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!team || !team->active || !league || !league->isPlayable || team->HasParentTeam()) continue;
    if (day.today >= league->GetLastRegularSeasonGameDate()) continue;
    const CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
    if (!manager) continue;
    team->statValue = league->prestige * (manager->GetAttributeValue(0) + manager->GetAttributeValue(2));
    clubs.append(team);
  }
  std::stable_sort(clubs.begin(), clubs.end(), SortTeamsByStatValueDesc);
  for (int round = 0; round < kQueueRounds; ++round) {
    for (const CTeam* team : qAsConst(clubs)) queue.append(team->id);
  }
  const int days = day.today.daysInMonth();
  g_WorldState->SigningsPerDay = static_cast<quint16>(days > 0 ? queue.size() / days * kQueueRounds : 0);
}

void RunSigningTurns(DayState& day) {
  if (!g_WorldState) return;
  QList<qint32>& queue = g_WorldState->SigningQueue;
  for (int turn = 0; turn < g_WorldState->SigningsPerDay && !queue.isEmpty(); ++turn) {
    CTeam* team = GetTeamByIndex(queue.takeFirst());
    CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || team->humanControlled) continue;
    TakeSigningTurn(*team, *league, day.today);
  }
}
