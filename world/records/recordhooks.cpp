/*
 * Forwards calls to functions installed in one global table, and answers some player and team
 * questions straight from the records' fields. Each forwarder tests its pointer on every call, so
 * hooks may be installed in any order and the caller gets a neutral result until then. Parent and
 * farm team queries read the same link from its two ends: a team stores its parents' ids, and farm
 * teams are found by searching the team list.
 */
#include "world/records/recordhooks.h"

#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/database/worldlists.h"
#include "world/teams/team.h"

CRecordHooks g_RecordHooks;

QDate WorldDate() { return g_CSim ? g_CSim->Date : QDate(); }

double HookEstimatedAbility(const CPlayer& player, const CTeam* team) {
  return g_RecordHooks.estimatedAbility ? g_RecordHooks.estimatedAbility(player, team) : 0.0;
}

bool HookIsAreaHandledByAi(const CTeam& team, int area) {
  return g_RecordHooks.isAreaHandledByAi ? g_RecordHooks.isAreaHandledByAi(team, area) : false;
}

bool HookDevelopmentBonus(const CTeam& team) {
  return g_RecordHooks.developmentBonus ? g_RecordHooks.developmentBonus(team) : false;
}

bool HookSeasonResults(const CTeam& team, int season, quint16 counts[7]) {
  return g_RecordHooks.seasonResults ? g_RecordHooks.seasonResults(team, season, counts) : false;
}

double HookArenaQualityFactor(const CArena& arena) {
  return g_RecordHooks.arenaQualityFactor ? g_RecordHooks.arenaQualityFactor(arena) : 1.0;
}

void HookPostInjuryNews(CPlayer& player, CTeam& team, CTeam* opponent, CGame& game, const QString& text) {
  if (g_RecordHooks.postInjuryNews) g_RecordHooks.postInjuryNews(player, team, opponent, game, text);
}

int BestPositionOf(const CPlayer& player) {
  int best = -1;
  quint16 bestRating = 0;
  // The list holds two entries per position and the even one is compared: position 2 reads index
  // 4. The second bound ends the walk on a short or empty list.
  for (int position = 0; position < kPositionRatingRows && 2 * position < player.positionRatings.size(); ++position) {
    const quint16 rating = player.positionRatings.at(2 * position);
    if (rating > bestRating) {
      best = position;
      bestRating = rating;
    }
  }
  return best;
}

void AppendInjuryHistory(CPlayer& player, const QDate& date, int typeId, int days) {
  player.injuryHistory << typeId << days << date.year() << date.month() << date.day();
  ++player.injuryHistoryCount;
}

bool IsParentTeamOf(const CTeam& team, int teamId) {
  if (teamId == kNoIndex) return false;
  for (qint32 parent : team.parentTeams)
    if (parent == teamId) return true;
  return false;
}

QList<CTeam*> ParentTeamsOf(const CTeam& team) {
  QList<CTeam*> parents;
  // An id that finds no team is left out, so a place in the result need not be the slot number.
  for (qint32 parent : team.parentTeams)
    if (CTeam* p = GetTeamByIndex(parent)) parents.append(p);
  return parents;
}

int FarmTeamIndexOf(const CTeam& team, int n) {
  int seen = 0;
  // Teams count in the order of g_TeamList. `seen` is at least 1 when compared, so an `n` of 0 or
  // less finds none.
  for (const CTeam* other : g_TeamList)
    if (other && IsParentTeamOf(*other, team.id) && ++seen == n) return other->id;
  return kNoIndex;
}
