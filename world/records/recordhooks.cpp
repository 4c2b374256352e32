#include "world/records/recordhooks.h"

#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/database/worldlists.h"

CRecordHooks g_RecordHooks;

QDate WorldDate() { return g_CSim ? g_CSim->Date : QDate(); }

int HookBestPosition(const CPlayer& player) {
  return g_RecordHooks.bestPosition ? g_RecordHooks.bestPosition(player) : player.position;
}

int HookAge(const CPerson& person) {
  if (g_RecordHooks.age) return g_RecordHooks.age(person);
  const QDate today = WorldDate();
  const QDate born = person.birthDate;
  if (!today.isValid() || !born.isValid()) return 0;
  int years = today.year() - born.year();
  if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day())) --years;
  return years;
}

double HookEstimatedAbility(const CPlayer& player, const CTeam* team) {
  return g_RecordHooks.estimatedAbility ? g_RecordHooks.estimatedAbility(player, team) : 0.0;
}

void HookAddInjuryHistoryEntry(CPlayer& player, const QDate& date, int typeId, int days) {
  if (g_RecordHooks.addInjuryHistoryEntry) g_RecordHooks.addInjuryHistoryEntry(player, date, typeId, days);
}

bool HookIsParentTeam(const CTeam& team, int teamId) {
  return g_RecordHooks.isParentTeam ? g_RecordHooks.isParentTeam(team, teamId) : false;
}

QList<CTeam*> HookParentTeams(const CTeam& team) {
  return g_RecordHooks.parentTeams ? g_RecordHooks.parentTeams(team) : QList<CTeam*>();
}

int HookFarmTeamIndex(const CTeam& team, int n) {
  return g_RecordHooks.farmTeamIndex ? g_RecordHooks.farmTeamIndex(team, n) : kNoIndex;
}

bool HookIsAreaHandledByAi(const CTeam& team, int area) {
  return g_RecordHooks.isAreaHandledByAi ? g_RecordHooks.isAreaHandledByAi(team, area) : false;
}

bool HookSeasonResults(const CTeam& team, int season, quint16 counts[7]) {
  return g_RecordHooks.seasonResults ? g_RecordHooks.seasonResults(team, season, counts) : false;
}

QDate HookLastRegularSeasonGameDate(const CLeague& league) {
  return g_RecordHooks.lastRegularSeasonGameDate ? g_RecordHooks.lastRegularSeasonGameDate(league) : QDate();
}

double HookArenaQualityFactor(const CArena& arena) {
  return g_RecordHooks.arenaQualityFactor ? g_RecordHooks.arenaQualityFactor(arena) : 1.0;
}

void HookPostInjuryNews(CPlayer& player, CTeam& team, CTeam* opponent, CGame& game, const QString& text) {
  if (g_RecordHooks.postInjuryNews) g_RecordHooks.postInjuryNews(player, team, opponent, game, text);
}
