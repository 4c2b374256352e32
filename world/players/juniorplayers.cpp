// Junior players generated for a team.
#include "world/leagues/league.h"
#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/salaries.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The nation of the city's state as a stored nationality (none when it is missing).
quint16 NationOfCity(const CCity* city) {
  // The range is checked before the cast, because -1 would otherwise become a large nationality
  // number.
  const int nation = city ? city->GetNationIndex() : -1;
  return nation >= 0 && nation < g_NationList.size() ? static_cast<quint16>(nation) : kNoNation;
}
}  // namespace

// Turns this record into a junior of the given team: birthplace and nationality first, then club,
// completed ratings, contract and derived values. Without a team nothing is changed.
void CPlayer::GenerateJuniorPlayer(const CTeam* team, bool youthBonus) {
  if (!team) return;
  const CLeague* league = GetLeagueByIndex(team->league);

  // Born near the team's home.
  const CRegion* region = team->regionId != kNoIndex ? GetRegionById(team->regionId) : nullptr;
  const CCity* teamCity = GetCityByIndex(team->city);
  birthCity = kNoIndex;
  if (region) {
    birthCity = region->PickRandomCity(false);
    nationality = NationOfCity(GetCityByIndex(birthCity));
  } else if (teamCity) {
    // Nationality comes from the team's own city, the birthplace from any city its state picks. A
    // missing state leaves no birthplace, and the fallback below then chooses both again.
    nationality = NationOfCity(teamCity);
    if (const CState* state = GetStateByIndex(teamCity->stateIndex)) birthCity = state->PickRandomCity(false);
  }
  if (!GetCityByIndex(birthCity)) {
    // The fallback also replaces a nationality set above. It prefers the league's nation and uses
    // the team city's when that index is out of range; if no nation is found, he stays without a
    // birth city.
    const int leagueNation = league ? league->nationIndex : kNoNation;
    nationality = leagueNation < kNoNation && leagueNation < g_NationList.size() ? static_cast<quint16>(leagueNation)
                                                                                 : NationOfCity(teamCity);
    const CNation* nation = GetNationByIndex(nationality);
    birthCity = nation ? nation->PickRandomCity(false) : kNoIndex;
  }

  // The parameter hides the member of the same name, so the member needs this-> here.
  this->team = team->id;
  franchiseTeamId = team->id;

  // A new record's size is not generated yet: the completion draws it.
  height = 0;
  weight = 0;
  CompletePlayer(league, false, youthBonus, true);
  position = GetBestPosition();
  FillRatingsFromTemplate();
  ScaleMentalToPotential();
  InitAmateurStatus();

  AppendContract();
  // Fills in the contract just appended; a team without a league gets the ordinary junior salary.
  if (CContract* contract = GetContract(false, false)) {
    contract->type = CContract::kJunior;
    contract->teamId = team->id;
    contract->SetSalary(0, CContract::kMajor,
                        league && league->juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary);
  }

  RollInjuryProneness(*this);
  GeneratePersonName();
  CalcDevelopmentRates();
  CalcOverallRating(true);
  CalcAbility(true, false);
  CalcAbility(false, false);
  RollScoutingError();
}
