/*
 * Tells whether a player is below the minimum age of the team's league on the day its regular
 * season opens.
 */
#include <QDate>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kNoScheduleYear = 2999;  // the first-game date of a league without games
}  // namespace

bool CTeam::IsTooYoungForLeague(const CPlayer* player) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  // Without a player, a league or its rules, nobody is too young.
  if (!player || !rules) return false;
  QDate firstGame = own->GetFirstRegularSeasonGameDate();
  if (firstGame.year() >= kNoScheduleYear) firstGame = WorldDate();
  // With a minimum of 18, a player aged 18 that day passes.
  return player->GetAgeAtDate(firstGame) < rules->minimumAge;
}
