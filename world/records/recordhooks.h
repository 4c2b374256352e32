#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/fwd.h"

// Operations of the player, team, arena and news code that the contract, game and injury
// records call before that code provides them. The owning code installs them; an entry left
// unset gives the neutral answer noted beside it.
struct CRecordHooks {
  // CPlayer::GetEstimatedAbility as the team sees him. Unset: 0.
  double (*estimatedAbility)(const CPlayer& player, const CTeam* team) = nullptr;
  // CTeam::IsAreaHandledByAi (1 roster moves). Unset: false.
  bool (*isAreaHandledByAi)(const CTeam& team, int area) = nullptr;
  // The team's development-bonus flag. Unset: false.
  bool (*developmentBonus)(const CTeam& team) = nullptr;
  // The team's seven result counts of a season (season -1 = the current one); false when it
  // kept none. Unset: false.
  bool (*seasonResults)(const CTeam& team, int season, quint16 counts[7]) = nullptr;
  // CArena::GetQualityFactor. Unset: 1.0.
  double (*arenaQualityFactor)(const CArena& arena) = nullptr;
  // The injury news (player, team, opponent, game, text). Unset: nothing is posted.
  void (*postInjuryNews)(CPlayer& player, CTeam& team, CTeam* opponent, CGame& game, const QString& text) = nullptr;
};
extern CRecordHooks g_RecordHooks;

// Calls through g_RecordHooks with the fall-backs above.
double HookEstimatedAbility(const CPlayer& player, const CTeam* team);
bool HookIsAreaHandledByAi(const CTeam& team, int area);
bool HookDevelopmentBonus(const CTeam& team);
bool HookSeasonResults(const CTeam& team, int season, quint16 counts[7]);
double HookArenaQualityFactor(const CArena& arena);
void HookPostInjuryNews(CPlayer& player, CTeam& team, CTeam* opponent, CGame& game, const QString& text);

// Player and team questions answered from their fields until their records answer them.
// The position (0 G .. 5 RW) with the highest position rating, the first of equals; -1 when
// all are 0.
int BestPositionOf(const CPlayer& player);
// Appends (type, days, date) to the player's injury history.
void AppendInjuryHistory(CPlayer& player, const QDate& date, int typeId, int days);
// `teamId` (not -1) is one of the team's parent teams.
bool IsParentTeamOf(const CTeam& team, int teamId);
// The team's parent teams in slot order.
QList<CTeam*> ParentTeamsOf(const CTeam& team);
// The id of the n-th team (from 1) that names `team` as a parent; -1 none.
int FarmTeamIndexOf(const CTeam& team, int n);

// The world date, or a null date when no simulation object exists.
QDate WorldDate();
