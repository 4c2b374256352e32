/*
 * Sorts the full leagues into two lists for a picker: blocks by nation, and a separate list of
 * other leagues. Both walk the global league list and return pointers to its leagues. The tests
 * are independent, so a league can appear in both.
 */
#include "world/leagues/leaguepicker.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/geographyorder.h"
#include "world/order/leagueorder.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

bool IsJunior(const CLeague& league) { return league.juniorType != kProfessionalLeague; }

// A league whose nation index finds no nation belongs to no block.
bool BelongsTo(const CLeague& league, const CNation& nation) {
  const CNation* at = GetNationByIndex(league.nationIndex);
  return at && at->id == nation.id;
}

}  // namespace

QList<NationLeagues> GetPickerNationBlocks() {
  QList<CNation*> nations;
  for (CNation* nation : qAsConst(g_NationList))
    if (nation) nations << nation;
  std::sort(nations.begin(), nations.end(), SortNationsByName);

  QList<NationLeagues> blocks;
  for (CNation* nation : qAsConst(nations)) {
    NationLeagues block{nation, {}};
    for (CLeague* league : qAsConst(g_LeagueList)) {
      if (!league || !league->isFullLeague || !BelongsTo(*league, *nation)) continue;
      // A professional league is listed whatever its flags; a junior one must be playable or left
      // unplayed.
      if (league->isPlayable || league->leftUnplayed || !IsJunior(*league)) block.leagues << league;
    }
    // Nations without a listed league get no block.
    if (block.leagues.isEmpty()) continue;
    std::sort(block.leagues.begin(), block.leagues.end(), SortLeaguesByQualityDesc);
    blocks << block;
  }
  return blocks;
}

QList<CLeague*> GetPickerOtherLeagues() {
  QList<CLeague*> leagues;
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    if (league->isOtherLeague || (IsJunior(*league) && !league->isPlayable)) leagues << league;
  }
  std::sort(leagues.begin(), leagues.end(), SortLeaguesByName);
  return leagues;
}
