#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/fwd.h"

// Operations of the player, team, league, arena and news code that the contract, game and
// injury records call. The owning code installs them; an entry left unset gives the neutral
// answer noted beside it, so the records work in a world that lacks that code.
struct CRecordHooks {
  // CPlayer::GetBestPosition. Unset: the player's `position`.
  int (*bestPosition)(const CPlayer& player) = nullptr;
  // CPerson::GetAge. Unset: whole years from the birth date to the world date.
  int (*age)(const CPerson& person) = nullptr;
  // CPlayer::GetEstimatedAbility as the team sees him. Unset: 0.
  double (*estimatedAbility)(const CPlayer& player, const CTeam* team) = nullptr;
  // CPlayer::AddInjuryHistoryEntry. Unset: nothing is recorded.
  void (*addInjuryHistoryEntry)(CPlayer& player, const QDate& date, int typeId, int days) = nullptr;
  // CTeam::IsParentTeam. Unset: false.
  bool (*isParentTeam)(const CTeam& team, int teamId) = nullptr;
  // CTeam::GetParentTeams. Unset: none.
  QList<CTeam*> (*parentTeams)(const CTeam& team) = nullptr;
  // CTeam::GetFarmTeamIndex (n from 1). Unset: -1.
  int (*farmTeamIndex)(const CTeam& team, int n) = nullptr;
  // CTeam::IsAreaHandledByAi (1 roster moves). Unset: false.
  bool (*isAreaHandledByAi)(const CTeam& team, int area) = nullptr;
  // The team's seven result counts of a season (season -1 = the current one); false when it
  // kept none. Unset: false.
  bool (*seasonResults)(const CTeam& team, int season, quint16 counts[7]) = nullptr;
  // CLeague::GetLastRegularSeasonGameDate. Unset: no date.
  QDate (*lastRegularSeasonGameDate)(const CLeague& league) = nullptr;
  // CArena::GetQualityFactor. Unset: 1.0.
  double (*arenaQualityFactor)(const CArena& arena) = nullptr;
  // The injury news (player, team, opponent, game, text). Unset: nothing is posted.
  void (*postInjuryNews)(CPlayer& player, CTeam& team, CTeam* opponent, CGame& game, const QString& text) = nullptr;
};
extern CRecordHooks g_RecordHooks;

// Calls through g_RecordHooks with the fall-backs above.
int HookBestPosition(const CPlayer& player);
int HookAge(const CPerson& person);
double HookEstimatedAbility(const CPlayer& player, const CTeam* team);
void HookAddInjuryHistoryEntry(CPlayer& player, const QDate& date, int typeId, int days);
bool HookIsParentTeam(const CTeam& team, int teamId);
QList<CTeam*> HookParentTeams(const CTeam& team);
int HookFarmTeamIndex(const CTeam& team, int n);
bool HookIsAreaHandledByAi(const CTeam& team, int area);
bool HookSeasonResults(const CTeam& team, int season, quint16 counts[7]);
QDate HookLastRegularSeasonGameDate(const CLeague& league);
double HookArenaQualityFactor(const CArena& arena);
void HookPostInjuryNews(CPlayer& player, CTeam& team, CTeam* opponent, CGame& game, const QString& text);

// The world date, or a null date when no simulation object exists.
QDate WorldDate();
