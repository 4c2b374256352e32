// 11 November: strong college teams take the rights to promising college-bound juniors.
#include <QList>

#include "sim/calendar/datedsteps.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr double kCollegePrestige = 0.7;
constexpr quint16 kCollegeAge = 18;
constexpr double kCollegePotential = 7.0;
constexpr double kHomeStateChance = 3.0;  // d = 1 + 10u above this: look in his home state

// Full college leagues outside play with a prestige above 0.7, their teams in list order.
QList<CTeam*> CollectCollegeTeams() {
  QList<CTeam*> colleges;
  for (CTeam* team : g_TeamList) {
    // A null team slot and a team without a league both end up as a null league, so one test drops
    // them.
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || league->isPlayable || !league->isFullLeague) continue;
    if (league->prestige <= kCollegePrestige || league->juniorType != kCollegeLeague) continue;
    colleges.append(team);
  }
  return colleges;
}

bool IsCollegeProspect(const CPlayer& player) {
  const CTeam* team = GetTeamByIndex(player.team);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league || player.retired) return false;
  if (player.IsOutsideFranchiseSystem() || player.team != player.franchiseTeamId) return false;
  if (player.GetAge() < kCollegeAge || player.amateurStatus != kAmateurCollege) return false;
  if (league->juniorType != kEuropeanJuniorLeague && league->juniorType != kJuniorALeague) return false;
  return player.GetEstimatedPotential(nullptr, nullptr) >= kCollegePotential;
}

int StateOfCity(qint32 cityIndex) {
  const CCity* city = GetCityByIndex(cityIndex);
  return city ? city->stateIndex : kNoIndex;
}

// The first match in college list order wins, so favouriteTeam1 has no priority over
// favouriteTeam2. A favourite outside the list counts for nothing.
CTeam* ChooseCollegeTeam(const CPlayer& player, const QList<CTeam*>& colleges) {
  for (CTeam* team : colleges) {
    if (team->id == player.favouriteTeam1 || team->id == player.favouriteTeam2) return team;
  }
  // With u drawn evenly from 0 to 1, the test holds for u above 0.2, about four times in five: u =
  // 0.5 gives 6.0 and looks near home, u = 0.1 gives 2.0 and skips to the open draw.
  if (1.0 + 10.0 * RandUnit() > kHomeStateChance) {
    const int homeState = StateOfCity(player.birthCity);
    QList<CTeam*> local;
    // Without this test, an unknown birth city would match every college whose own city is
    // unknown, as both yield kNoIndex.
    if (homeState != kNoIndex) {
      for (CTeam* team : colleges) {
        if (StateOfCity(team->city) == homeState) local.append(team);
      }
    }
    // No college in his state falls through to the draw from the whole list.
    if (!local.isEmpty()) return local.at(RandIndex(local.size()));
  }
  if (colleges.isEmpty()) return nullptr;
  return colleges.at(RandIndex(colleges.size()));
}

}  // namespace

void AssignCollegeRights(DayState& /*day*/) {
  const QList<CTeam*> colleges = CollectCollegeTeams();
  for (CPlayer* player : g_PlayerList) {
    if (!player || !IsCollegeProspect(*player)) continue;
    // With no college to choose from, his rights stay as they were.
    if (CTeam* chosen = ChooseCollegeTeam(*player, colleges)) player->SetRightsTeam(chosen->league, chosen->id);
  }
}
