// A player's wishes about where he signs. The level and college wishes are not weighed yet: he
// objects to no level and does not stay in college.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kNeverWilling = 100;       // a wish to stay home this large keeps him home
constexpr int kYoungAmateurBonus = 40;   // a young amateur who may play in the league
constexpr int kAmateurAbroadBonus = 20;  // an older amateur going to North America
constexpr int kYoungAmateurAge = 20;
constexpr double kAbilityWeight = 5.0;
constexpr double kPrestigeLevel = 10.0;  // stars of ability a league's prestige of 1.0 stands for

const CContinent* ContinentOf(const CNation* nation) {
  return nation ? GetContinentByIndex(nation->continentIndex) : nullptr;
}

bool IsNorthAmerica(const CContinent* continent) {
  return continent && continent->GetName() == GeographyNames::NorthAmerica();
}

bool IsCollegeOrJunior(quint16 amateurStatus) {
  return amateurStatus == kAmateurCollege || amateurStatus == kAmateurJunior;
}
}  // namespace

bool CPlayer::AcceptsTeamLevel(const CTeam* /*team*/) const { return true; }

bool CPlayer::IsWillingToPlayInTeamRegion(const CTeam* team) const {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) return true;
  const CNation* teamNation = team->GetNation();
  const CNation* ownNation = GetNationByIndex(nationality);
  const CContinent* ownContinent = ContinentOf(ownNation);

  int stayHome = stayHomeValue;
  if (ownContinent && !IsNorthAmerica(ownContinent) && IsCollegeOrJunior(amateurStatus)) {
    if (GetAge() < kYoungAmateurAge) {
      if (CanPlayInLeague(league)) stayHome -= kYoungAmateurBonus;
    } else if (IsNorthAmerica(ContinentOf(teamNation))) {
      stayHome -= kAmateurAbroadBonus;
    }
  }
  const double overLevel = GetEstimatedAbility(nullptr, nullptr) - kPrestigeLevel * league->prestige;
  const int value = static_cast<int>(std::max(0.0, kAbilityWeight * overLevel) + stayHome);
  if (value >= kNeverWilling) return false;
  if (teamNation && teamNation == ownNation) return true;
  return value < league->GetAttractiveness();
}

bool CPlayer::WantsToStayInCollege(const CLeague* /*league*/) const { return false; }
