// Placing players without any team in the leagues played in the background.
#include "world/staff/unattachedplayers.h"

#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr double kFreeAbility = 6.0;
constexpr double kHomeBonus = 0.2;
constexpr int kTryPercent = 75;
constexpr double kEpsilon = 1e-9;

// The favourite team takes him: an active team of an open league strong enough for him,
// with room on its active roster, and allowed to sign him.
bool FavouriteTakes(const CPlayer& player, const CTeam* team) {
  if (!team || !team->active) return false;
  const CLeague* league = GetLeagueByIndex(team->league);
  if (!IsOpenForUnattachedPlayers(league) || !IsStrongEnoughLeague(player, *league)) return false;
  return team->CanPlayerJoinRoster(&player) && team->IsPlayerAvailableToSign(&player, true);
}

bool IsHomeLeague(const CPlayer& player, const CLeague& league) {
  // A missing nation (kNoNation) on either side matches nothing.
  const quint16 nations[] = {player.nationality, player.secondNationality};
  for (quint16 nation : nations)
    if (nation != kNoNation && nation == league.nationIndex) return true;
  const CRegion* region = GetRegionById(league.regionId);
  if (!region) return false;
  for (quint16 nation : nations) {
    const CNation* record = nation == kNoNation ? nullptr : GetNationByIndex(nation);
    if (record && region->ContainsNationRecord(record)) return true;
  }
  return false;
}

// The team at count k among the active teams of the league, in team-list order.
CTeam* ActiveTeamAt(const CLeague& league, int k) {
  int count = 0;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != league.id) continue;
    if (count == k) return team;
    ++count;
  }
  return nullptr;
}

}  // namespace

bool IsOpenForUnattachedPlayers(const CLeague* league) {
  return league && !league->isPlayable && league->juniorType != kCollegeLeague && league->isFullLeague;
}

bool IsStrongEnoughLeague(const CPlayer& player, const CLeague& league) {
  return player.ability <= kFreeAbility || league.prestige * 10.0 >= player.ability - kEpsilon;
}

bool AmateurStatusFitsLeague(const CPlayer& player, const CLeague& league) {
  return league.juniorType == kProfessionalLeague || player.AmateurStatusAllows(league.juniorType);
}

CTeam* ChooseTeamForUnattachedPlayer(const CPlayer& player, QList<CLeague*>& leagues) {
  for (qint32 favourite : {player.favouriteTeam1, player.favouriteTeam2}) {
    CTeam* team = GetTeamByIndex(favourite);
    if (FavouriteTakes(player, team)) return team;
  }
  leagues.removeAll(nullptr);
  for (CLeague* league : leagues)
    league->sortScore = league->prestige + (IsHomeLeague(player, *league) ? kHomeBonus : 0.0);
  // Equal scores keep the order of the list.
  std::stable_sort(leagues.begin(), leagues.end(), SortLeaguesBySortScoreDesc);
  for (const CLeague* league : leagues) {
    if (!AmateurStatusFitsLeague(player, *league) || !IsStrongEnoughLeague(player, *league)) continue;
    if (static_cast<int>(100.0 * RandUnit()) >= kTryPercent) continue;
    const int count = league->scratchValue2;
    if (count == 0) continue;
    // A draw of exactly 1 would name one past the last team: it asks the last one.
    const int k = std::min(static_cast<int>(count * RandUnit()), count - 1);
    CTeam* team = ActiveTeamAt(*league, k);
    if (team && team->CanPlayerJoinRoster(&player) && league->minPlacementRating < player.overallRating) return team;
  }
  return nullptr;
}

void PlaceUnattachedPlayer(CPlayer* player, QList<CLeague*> leagues) {
  if (!player) return;
  CTeam* team = ChooseTeamForUnattachedPlayer(*player, leagues);
  if (!team) return;
  if (CLeague* league = GetLeagueByIndex(team->league)) league->MovePlayerToTeam(player, team);
}
