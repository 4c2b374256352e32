// A player's wishes about where he signs, and the values behind them.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kNeverWilling = 100;       // a wish to stay home this large keeps him home
constexpr int kYoungAmateurBonus = 40;   // a young amateur who may play in the league
constexpr int kAmateurAbroadBonus = 20;  // an older amateur going to North America
constexpr int kYoungAmateurAge = 20;
// Each star of ability above the league's level adds this much to the wish to stay home.
constexpr double kAbilityWeight = 5.0;
constexpr double kPrestigeLevel = 10.0;  // stars of ability a league's prestige of 1.0 stands for
constexpr int kYoungestCollegeAge = 18;
constexpr int kOldestCollegeAge = 21;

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

// A team passes if twice the potential seen, shifted by how far the team lies below his
// franchise's highest parent, beats stayHomeValue. With potential 8, team level 3 and highest
// level 5 that is (8 + 3 - 5) * 2 = 12, so a stayHomeValue of 11 accepts and 12 refuses. Without a
// franchise or parent there is nothing to measure against, and he accepts.
bool CPlayer::AcceptsTeamLevel(const CTeam* team) const {
  if (!team) return true;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  if (!franchise) return true;
  const CTeam* highest = nullptr;
  for (const CTeam* parent : franchise->GetParentTeams())
    if (parent && (!highest || parent->levelValue > highest->levelValue)) highest = parent;
  if (!highest) return true;
  const double potentialSeen = GetEstimatedPotential(nullptr, nullptr);
  return (potentialSeen + team->levelValue - highest->levelValue) * 2.0 > stayHomeValue;
}

bool CPlayer::IsWillingToPlayInTeamRegion(const CTeam* team) const {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) return true;
  const CNation* teamNation = team->GetNation();
  const CNation* ownNation = GetNationByIndex(nationality);
  const CContinent* ownContinent = ContinentOf(ownNation);

  int stayHome = stayHomeValue;
  // Age picks the branch first: an amateur under 20 who may not play in the league gets neither
  // reduction, even if the team is in North America.
  if (ownContinent && !IsNorthAmerica(ownContinent) && IsCollegeOrJunior(amateurStatus)) {
    if (GetAge() < kYoungAmateurAge) {
      if (CanPlayInLeague(league)) stayHome -= kYoungAmateurBonus;
    } else if (IsNorthAmerica(ContinentOf(teamNation))) {
      stayHome -= kAmateurAbroadBonus;
    }
  }
  const double overLevel = GetEstimatedAbility(nullptr, nullptr) - kPrestigeLevel * league->prestige;
  // The floor of 0 keeps a league above his level from lowering the wish. Ability 12 against
  // prestige 1.0 is 2 over and adds 10.
  const int value = static_cast<int>(std::max(0.0, kAbilityWeight * overLevel) + stayHome);
  // This comes before the test for his own nation, so a value of 100 refuses teams there too.
  if (value >= kNeverWilling) return false;
  if (teamNation && teamNation == ownNation) return true;
  return value < league->GetAttractiveness();
}

bool CPlayer::WantsToStayInCollege(const CLeague* league) const {
  if (!league || amateurStatus != kAmateurCollege) return false;
  const int age = GetAge();
  if (age < kYoungestCollegeAge || age > kOldestCollegeAge) return false;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  // A franchise in a professional league rules out the wish before any commitment is rolled.
  if (franchiseLeague && franchiseLeague->juniorType == kProfessionalLeague) return false;
  // The commitment is rolled once, on the first question; players are never const records.
  if (collegeCommitment == kNoCollegeCommitment) const_cast<CPlayer*>(this)->RollCollegeCommitment();
  // (prestige - 0.8) x 120, worked out so that the usual prestiges give whole numbers.
  return league->prestige * 120.0 - 96.0 + adaptability < collegeCommitment;
}

void CPlayer::RollCollegeCommitment() {
  const int age = GetAge();
  if (age > kOldestCollegeAge) {
    collegeCommitment = 0;
    return;
  }
  // The commitment falls by 10 with each year of age: a draw of 0.5 gives 30 + 6 = 36 at 18, but 0
  // + 6 = 6 at 21.
  collegeCommitment = 210 - 10 * age + static_cast<int>(10.0 * RandUnit() + 1.0);
}

void CPlayer::RollLeaveClub() {
  // Only a player who is at his franchise team, in a European junior league, gets a roll; everyone
  // else is willing at once.
  const CTeam* franchise = team == franchiseTeamId ? GetTeamByIndex(franchiseTeamId) : nullptr;
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  if (!league || league->juniorType != kEuropeanJuniorLeague) {
    willingToLeaveClub = true;
    return;
  }
  const int hold = loyalty + league->stayHomeBonus;
  const int bonus = amateurStatus == kAmateurCollege || amateurStatus == kAmateurJunior ? 10 : 0;
  const int draw = static_cast<int>(bonus + 20.0 * RandUnit() + 1.0);
  // A tie keeps him. A college or junior amateur with a draw of 0.5 reaches 10 + 10 + 1 = 21,
  // which beats a hold of 20 but not 21.
  willingToLeaveClub = draw > hold;
}

// From 21 on, each call replaces the reputation. Before that it is only raised, and the test
// leaves out the random part: potential 450 gives 15, which lifts a reputation of 10, but a later
// call leaves any value of 15 or more alone.
void CPlayer::RollReputation() {
  if (GetAge() >= 21) {
    const int base = std::max(0, overallRating / 10 - 15);
    reputation = static_cast<quint16>(15.0 * RandUnit() + base);
    return;
  }
  const int fromPotential = overallPotential / 10 - 30;
  if (fromPotential > reputation) reputation = static_cast<quint16>(fromPotential + 15.0 * RandUnit());
}
