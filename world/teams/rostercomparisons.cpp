#include <QDate>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kNoScheduleYear = 2999;  // the first-game date of a league without games

template <class Value>
int CountAbove(const QList<CPlayer*>& roster, const CPlayer* player, Value value) {
  if (!player) return 0;
  const int own = value(*player);
  return static_cast<int>(std::count_if(roster.cbegin(), roster.cend(), [&](const CPlayer* other) {
    return other && other != player && value(*other) > own;
  }));
}
}  // namespace

int CTeam::CountTeammatesRankedAbove(const CPlayer* player) const {
  return CountAbove(franchiseRoster, player, [](const CPlayer& p) { return p.leadership + p.professionalism; });
}

int CTeam::CountBetterFighters(const CPlayer* player) const {
  return CountAbove(franchiseRoster, player, [](const CPlayer& p) { return static_cast<int>(p.fighting); });
}

bool CTeam::IsTooYoungForLeague(const CPlayer* player) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  if (!player || !rules) return false;
  QDate firstGame = own->GetFirstRegularSeasonGameDate();
  if (firstGame.year() >= kNoScheduleYear) firstGame = WorldDate();
  return player->GetAgeAtDate(firstGame) < rules->minimumAge;
}
