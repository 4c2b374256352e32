// 2 November of a modern game: young players who belong to nobody join a junior or age-group
// team near home.
#include <QList>
#include <QString>

#include "sim/calendar/datedsteps.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

struct AgeGroupLeague {
  int maximumAge;
  const char* name;
};

// In the order the age limits rise; a player may join any league whose limit he does not exceed.
constexpr AgeGroupLeague kEuropeanLeagues[] = {{14, "Under-14"}, {16, "Under-16"}, {18, "Under-18"}, {20, "Under-20"}};
constexpr AgeGroupLeague kOtherLeagues[] = {{14, "Bantam"}, {16, "Midget"}, {20, "Junior B"}};
constexpr int kOldestJunior = 20;

template <size_t N>
bool IsOpenTo(const QString& leagueName, int age, const AgeGroupLeague (&table)[N]) {
  for (const AgeGroupLeague& row : table) {
    if (age <= row.maximumAge && leagueName == QLatin1String(row.name)) return true;
  }
  return false;
}

// The first league of the list that takes a player of his age from his home.
CLeague* FindAgeGroupLeague(int age, bool european) {
  for (CLeague* league : g_LeagueList) {
    if (!league) continue;
    if (european ? IsOpenTo(league->name, age, kEuropeanLeagues) : IsOpenTo(league->name, age, kOtherLeagues)) {
      return league;
    }
  }
  return nullptr;
}

bool IsEuropean(const CNation& nation) {
  const CContinent* continent = GetContinentByIndex(nation.continentIndex);
  return continent && continent->name == GeographyNames::Europe();
}

// The team lies in his nation, in a nation of his further nationalities, or its home region holds
// his birth city.
bool IsNearHome(const CTeam& team, const CPlayer& player) {
  if (const CCity* city = GetCityByIndex(team.city)) {
    const int nation = city->GetNationIndex();
    if (nation != kNoIndex) {
      if (nation == player.nationality || nation == player.secondNationality || nation == player.thirdNationality) {
        return true;
      }
    }
  }
  const CRegion* region = GetRegionById(team.regionId);
  const CCity* birthCity = GetCityByIndex(player.birthCity);
  return region && birthCity && region->ContainsCity(birthCity);
}

}  // namespace

void PlaceUnattachedJuniors(DayState& /*day*/) {
  for (int i = 0; i < g_PlayerList.size(); ++i) {
    CPlayer* player = g_PlayerList.at(i);
    if (!player || player->removed || player->retired) continue;
    if (player->team != kNoIndex || player->franchiseTeamId != kNoIndex) continue;
    const int age = player->GetAge();
    if (age > kOldestJunior) continue;
    const CNation* nation = GetNationByIndex(player->nationality);
    if (!nation) continue;

    CLeague* league = FindAgeGroupLeague(age, IsEuropean(*nation));
    if (!league) continue;
    QList<CTeam*> candidates;
    for (CTeam* team : g_TeamList) {
      if (team && team->active && team->league == league->id && IsNearHome(*team, *player)) candidates.append(team);
    }
    if (candidates.isEmpty()) continue;
    league->MovePlayerToTeam(player, candidates.at(RandIndex(candidates.size())));
  }
}
