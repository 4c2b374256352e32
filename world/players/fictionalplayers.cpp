// Fictional players, tryout players and the placement of new 14-year-olds.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

int Trunc(double value) { return static_cast<int>(value); }

constexpr int kYoungestFictionalAge = 14;
// A maximumAge of this value means no limit. The tryout draw then uses kNoLimitMaximumAge in its
// place.
constexpr int kNoAgeLimit = 99;
constexpr int kNoLimitMaximumAge = 35;
constexpr quint16 kFictionalStrengthCap = 14;

quint16 DrawFictionalHeight() {
  // Cumulative chances, one for each height from 60 to 76; what lies above the last bound gives
  // 77. A draw of 0.3 passes seven bounds and stops at 0.418, which makes 67. The bounds must stay
  // in rising order.
  static const double bounds[] = {0.001, 0.01,  0.024, 0.074, 0.112, 0.168, 0.28,  0.418, 0.536,
                                  0.668, 0.786, 0.878, 0.924, 0.966, 0.984, 0.992, 0.998};
  const double u = RandUnit();
  quint16 height = 60;
  for (double bound : bounds) {
    if (u < bound) return height;
    ++height;
  }
  return height;  // 77
}

// His current contract (made when he has none) becomes a junior contract with the team.
void GiveJuniorContract(CPlayer& player, qint32 teamId, qint32 salary) {
  CContract* contract = player.GetContract(false, false);
  if (!contract) {
    player.AppendContract();
    // Looked up again, because appending can move the list's entries.
    contract = player.GetContract(false, false);
  }
  if (!contract) return;
  contract->type = CContract::kJunior;
  contract->teamId = teamId;
  contract->SetSalary(0, CContract::kMajor, salary);
}

}  // namespace

// Builds a complete junior player for the team. The order matters: the birth date and position
// come before the ratings, the height before the weight and strength that use it, and the roles
// last, when the player is finished.
void CPlayer::GenerateFictionalPlayer(qint32 teamId, int age) {
  removed = false;
  retired = false;
  team = teamId;
  franchiseTeamId = teamId;
  // Ages below 14 are raised to 14.
  RandomizeBirthDate(std::max(age, kYoungestFictionalAge));

  SetPrimaryPosition(kPositionNone);
  GenerateSecondaryPositionRatings(false);
  GenerateHandedness();
  GenerateBirthplace();

  height = DrawFictionalHeight();
  // For a height of 70 and a draw of 0.5 this is 2.3 x 70 = 161.
  weight = static_cast<quint16>(RoundHalfUp((1.6 + 1.4 * RandUnit()) * height));
  RollInjuryProneness(*this);

  ChooseArchetype(-1);
  GeneratePotentials();
  GenerateLevels();
  FillRatingsFromTemplate();
  RandomizePersonality();
  ScaleMentalToPotential();
  // Each unit of height above or below 70 moves strength by one, so 12 at a height of 66 becomes
  // 8. The sum is worked out as an int and held to 1..14 before the cast, so it cannot wrap below
  // zero.
  strength = static_cast<quint16>(std::max(1, std::min<int>(kFictionalStrengthCap, strength + height - 70)));
  GeneratePreferredJersey();
  // True only for draws under 0.01, one player in a hundred.
  if (Trunc(100.0 * RandUnit() + 1.0) < 2) GenerateSecondNationality();

  GeneratePersonName();
  InitAmateurStatus();
  CalcDevelopmentRates();

  CTeam* own = GetTeamByIndex(teamId);
  const CLeague* league = own ? GetLeagueByIndex(own->league) : nullptr;
  AppendContract();
  GiveJuniorContract(*this, teamId,
                     league && league->juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary);

  RecomputeNewPlayer();
  if (g_bDebug && g_trace_mode) TraceLog(QStringLiteral("%1,%2").arg(GetFullName(), QString::number(goaliePotential)));
  statusYear = static_cast<quint16>(WorldDate().year());
  // Without a known team he keeps his roles as they were, and his contract has the plain junior
  // salary.
  if (own) {
    majorRole = own->CalcRoleForNewPlayer(this);
    supplementaryRole = own->CalcPlayerRole(this);
  }
  RollRetirementAge();
}

// Resets the record's daily, injury and game state, then draws an adult player at the given
// position. The age comes from the rules of the team's league.
void CPlayer::GenerateTryoutPlayer(int positionIndex, qint32 teamId, bool prospect) {
  // The day-to-day state of a new record.
  contentment = 60;
  injury = kNoInjury;
  injuryDaysLeft = 0;
  irlDaysLeft = 0;
  jersey = kNoJersey;
  condition = 100;
  dressed = false;
  rosterStatus = kRosterActive;
  terminationClauseLeague = kNoIndex;
  prefersStrongerLeague = true;
  favouriteTeam1 = kNoIndex;
  dislikedTeam = kNoIndex;
  ClearDraftRecords();
  currentGame = nullptr;
  gameEnergy = 0;
  shiftEnergy = 0;
  gameScore = 0.0;
  penaltyTimeLeft = -1;
  misconductTimeLeft = -1;
  outOfGame = false;
  ResetPairList();

  removed = false;
  retired = false;
  team = teamId;
  franchiseTeamId = teamId;
  const CTeam* own = GetTeamByIndex(teamId);
  const CLeague* league = own ? GetLeagueByIndex(own->league) : nullptr;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!rules && g_trace_mode) TraceLog(QStringLiteral("GenerateTryoutPlayer - League Rules -> NULL "));
  // Without rules the ages of a rules record without limits.
  const int maximumAge = rules ? rules->maximumAge : kNoAgeLimit;
  const int minimumAge = rules ? rules->minimumAge : 0;

  int age = 0;
  if (prospect && rules && rules->prospectAgeLimit > 0) {
    // A prospect is one year below the limit: 22 for a limit of 23. The minimum age is applied
    // last and wins over the maximum.
    age = std::max(std::min<int>(rules->prospectAgeLimit - 1, maximumAge), minimumAge);
  } else {
    // The age is drawn from lo up to, but not including, hi. With no limits that is 20 to 34, and
    // a draw of 0.5 gives 27. An age cutoff takes one more year off the top.
    int hi = maximumAge == kNoAgeLimit ? kNoLimitMaximumAge : maximumAge;
    if (rules && rules->ageCutoffFlag != 0) --hi;
    // Without a minimum age the span starts at 20, or just below hi when hi is 20 or less, so that
    // it is never empty.
    const int lo = minimumAge != 0 ? minimumAge : std::min(hi - 1, 20);
    age = Trunc(RandUnit() * (hi - lo) + lo);
  }
  RandomizeBirthDate(age);

  SetPrimaryPosition(positionIndex);
  GenerateSecondaryPositionRatings(false);
  GenerateHandedness();
  GenerateBirthplace();

  height = DrawGrownHeight();
  // A height of 72 and a draw of 0.5 give 2.55 x 72 = 183.6, stored as 183.
  weight = static_cast<quint16>(Trunc(height * (2.1 + 0.9 * RandUnit())));
  RollInjuryProneness(*this);

  ChooseArchetype(-1);
  CompletePlayer(league, true, false, true);
  FillRatingsFromTemplate();
  ScaleMentalToPotential();
  GeneratePreferredJersey();
  // Two players in a hundred here, since nothing is added to the draw.
  if (Trunc(100.0 * RandUnit()) < 2) GenerateSecondNationality();

  GeneratePersonName();
  InitAmateurStatus();
  CalcDevelopmentRates();
  RecomputeNewPlayer();
  statusYear = static_cast<quint16>(WorldDate().year());
  RollRetirementAge();
}

// Finds a new junior a team in the junior league of his nation. About three in four try the teams
// of their home state first, and the others go to a random team and take a birthplace near it. He
// may end up with no team, and then nothing about him changes.
void CPlayer::PlaceWithRegionalTeam() {
  const CNation* nation = nationality < g_NationList.size() ? g_NationList.at(nationality) : nullptr;
  const CLeague* juniorLeague = nation ? nation->FindJuniorLeague() : nullptr;
  if (!juniorLeague) return;

  QList<CTeam*> all;
  QList<CTeam*> local;
  const CCity* home = GetCityByIndex(birthCity);
  for (CTeam* t : g_TeamList) {
    if (!t || t->league != juniorLeague->id) continue;
    all.append(t);
    const CCity* city = GetCityByIndex(t->city);
    // Teams in the state he was born in. Without a known birth city the list stays empty.
    if (home && city && city->stateIndex == home->stateIndex) local.append(t);
  }

  const CTeam* chosen = nullptr;
  if (RandUnit() > 0.25) {
    // The order counts, because the first team to accept him gets him. A stable sort leaves equal
    // teams in list order.
    std::stable_sort(local.begin(), local.end(), SortTeamsByParentLeagueQualityDesc);
    for (const CTeam* t : local) {
      const int d = Trunc(15.0 * RandUnit() + 1.0);
      const CTeam* parent = GetTeamByIndex(t->parentTeams[0]);
      const int e = parent ? Trunc(GetEstimatedPotential(parent, nullptr)) : 0;
      // Each team draws 1 to 15 and takes him when his potential, as its first parent team
      // estimates it, reaches the draw. An estimate of 9 succeeds 9 times in 15. A team without a
      // parent has 0 and never accepts.
      if (e >= d) {
        chosen = t;
        break;
      }
    }
    // A quarter of those no local team took get a random team of the league. The rest return
    // without one.
    if (!chosen && Trunc(100.0 * RandUnit() + 1.0) <= 25) {
      const int i = Trunc(RandUnit() * all.size());
      // With no teams in the league i is 0, which is not below the size, so nothing is read from
      // the empty list.
      if (i < all.size()) chosen = all.at(i);
    }
  } else {
    const int i = Trunc(RandUnit() * all.size());
    if (i < all.size()) {
      chosen = all.at(i);
      const CCity* city = GetCityByIndex(chosen->city);
      if (const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr) {
        // His birthplace is moved to a city of the team's state, so that he counts as local there.
        // When no city is found he keeps the old one.
        const int newCity = state->PickRandomCity(false);
        if (newCity != kNoIndex) birthCity = newCity;
      }
    }
  }
  if (!chosen) return;

  CContract* contract = GetContract(false, false);
  if (!contract) {
    AppendContract();
    contract = GetContract(false, false);
  }
  // Tested before the team fields are set, so he never joins a team without a junior contract that
  // names it.
  if (!contract) return;
  contract->type = CContract::kJunior;
  contract->teamId = chosen->id;
  contract->SetSalary(0, CContract::kMajor, kJuniorSalary);
  team = chosen->id;
  franchiseTeamId = chosen->id;
}
