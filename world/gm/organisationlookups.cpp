// Read-only questions about one organisation: its best defenceman and goalies, its top
// prospect, its home scouting region and continent, its scouts' coverage of a target, and
// the two scouting strengths of its front office.

#include <algorithm>

#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/organisationwalk.h"
#include "world/teams/team.h"

namespace {
constexpr int kProspectAgeBelow = 23;
constexpr double kProspectGap = 0.5;
constexpr int kTargetValue = 0;
constexpr int kEighthValue = 7;
constexpr int kNinthValue = 8;

// The two highest ability estimates among the organisation's players that pass `wanted`.
template <typename Wanted>
void BestTwo(const CTeam& team, Wanted wanted, CPlayer** best, CPlayer** second) {
  // Both result pointers must come in as null. The tests on *best and *second are what let the
  // first passing players in, whatever their estimate, even one of 0 or less.
  double bestValue = 0.0;
  double secondValue = 0.0;
  VisitOrganisation(team, [&](CPlayer* player) {
    if (!wanted(*player) || player->GetTryoutContract()) return;
    const double value = player->GetEstimatedAbility(&team);
    // A new leader pushes the old one down to second. Estimates 60, 72, 65 run as follows: 60
    // leads, 72 takes over and 60 becomes second, then 65 fails against 72 but replaces 60. On a
    // tie the player visited first keeps his place.
    if (!*best || value > bestValue) {
      *second = *best;
      secondValue = bestValue;
      *best = player;
      bestValue = value;
    } else if (!*second || value > secondValue) {
      *second = player;
      secondValue = value;
    }
  });
}

// The size test makes indexes 0, 7 and 8 valid, so callers may use at() on them once this returns
// true. They look only at those first values, not at later assignments.
bool IsBusyScoutOf(const CPersonal* staff, const CTeam& team) {
  return staff && staff->team == team.id && staff->role == kRoleScout && staff->assignmentCount > 0 &&
         staff->assignmentValues.size() > kNinthValue;
}

// The general manager's skill plus the best scout's skill.
quint16 FrontOfficeStrength(const CTeam& team, quint16 CPersonal::*skill) {
  int strength = 0;
  if (const CPersonal* manager = GetPersonalByIndex(team.generalManager)) strength += manager->*skill;
  int bestScout = 0;
  // The maximum starts at 0, so a team without scouts gets the manager's skill alone. A manager
  // with 14 and scouts with 9 and 17 give 31; further scouts add nothing.
  for (const CPersonal* staff : g_PersonalList)
    if (staff && staff->team == team.id && staff->role == kRoleScout)
      bestScout = std::max<int>(bestScout, staff->*skill);
  return static_cast<quint16>(strength + bestScout);
}
}  // namespace

CPlayer* CTeam::GetBestDefenceman() const {
  CPlayer* best = nullptr;
  CPlayer* second = nullptr;
  BestTwo(
      *this, [](const CPlayer& p) { return IsDefencePosition(p.position); }, &best, &second);
  return best;
}

CPlayer* CTeam::GetBestGoalie() const {
  CPlayer* best = nullptr;
  CPlayer* second = nullptr;
  BestTwo(
      *this, [](const CPlayer& p) { return p.position == kPositionGoalie; }, &best, &second);
  return best;
}

CPlayer* CTeam::GetSecondGoalie() const {
  CPlayer* best = nullptr;
  CPlayer* second = nullptr;
  BestTwo(
      *this, [](const CPlayer& p) { return p.position == kPositionGoalie; }, &best, &second);
  return second;
}

CPlayer* CTeam::GetTopProspect() const {
  const CPlayer* bestPlayer = GetBestPlayerAtPosition(-1);
  CPlayer* top = nullptr;
  double topPotential = 0.0;
  for (CPlayer* player : GetOrganisationPlayers()) {
    // The best player of the organisation is left out even if he is young, and the oldest age that
    // passes is 22.
    if (player == bestPlayer || player->GetTryoutContract() || player->GetAge() >= kProspectAgeBelow) continue;
    const double ability = player->GetEstimatedAbility(this);
    const double potential = player->GetEstimatedPotential(this);
    // The gap must be larger than half a point: ability 60.0 with potential 60.5 is refused, with
    // 60.6 it passes.
    if (!(ability + kProspectGap < potential)) continue;
    if (!top || potential > topPotential) {
      top = player;
      topPotential = potential;
    }
  }
  return top;
}

CPlayer* CTeam::GetBestFranchiseGoalie() const {
  CPlayer* best = nullptr;
  double bestValue = 0.0;
  for (CPlayer* player : franchiseRoster) {
    if (!player || player->position != kPositionGoalie || !player->active) continue;
    const double value = player->GetEstimatedAbility(this);
    // Starting from 0.0 with a strict comparison, a goalie whose estimate is not above 0 is never
    // chosen, unlike in BestTwo. Null then means no active goalie on this roster with a positive
    // estimate.
    if (value > bestValue) {
      bestValue = value;
      best = player;
    }
  }
  return best;
}

CRegion* CTeam::GetHomeScoutingRegion() const {
  // The team's own region is looked up only when it has no valid city, so at the region test below
  // exactly one of home and own is set.
  const CCity* home = GetCityByIndex(city);
  const CRegion* own = home ? nullptr : GetRegionById(regionId);
  if (!home && !own) return nullptr;
  for (CRegion* region : g_RegionList) {
    if (!region || !region->stateRegion) continue;
    if (home ? region->ContainsCity(home) : region->Overlaps(own)) return region;
  }
  return nullptr;
}

CContinent* CTeam::GetHomeContinent() const {
  // Once the city is found it alone decides: a missing state or nation gives null and does not
  // fall back to the team's region.
  if (const CCity* home = GetCityByIndex(city)) {
    const CState* state = GetStateByIndex(home->stateIndex);
    const CNation* nation = state ? GetNationByIndex(state->nationIndex) : nullptr;
    return nation ? GetContinentByIndex(nation->continentIndex) : nullptr;
  }
  const CRegion* own = GetRegionById(regionId);
  return own ? own->GetContinent() : nullptr;
}

bool CTeam::HasScoutOnTarget(double value) const {
  for (const CPersonal* staff : g_PersonalList)
    if (IsBusyScoutOf(staff, *this) && staff->assignmentValues.at(kTargetValue) == value &&
        staff->assignmentValues.at(kEighthValue) == 0.0)
      return true;
  return false;
}

bool CTeam::CountScoutsOnTarget(double value, bool flag, int count) const {
  int found = 0;
  for (const CPersonal* staff : g_PersonalList) {
    // The ninth value matters only when a single scout is asked for: flag true wants 0.0 there,
    // false wants 1.0. For a count of 2 or more, both kinds are added up.
    if (IsBusyScoutOf(staff, *this) && staff->assignmentValues.at(kTargetValue) == value &&
        (count > 1 || staff->assignmentValues.at(kNinthValue) == (flag ? 0.0 : 1.0)))
      ++found;
    if (found >= count) return true;
  }
  return false;
}

void CTeam::UpdateScoutingPotentialStrength() {
  potentialScoutingLevel = FrontOfficeStrength(*this, &CPersonal::scoutPotential);
}

void CTeam::UpdateScoutingAbilityStrength() { scoutingLevel = FrontOfficeStrength(*this, &CPersonal::scoutAbilities); }

// The list is built anew on each call but holds the organisation's own player pointers, so the
// caller must not delete them.
QList<CPlayer*> CTeam::GetOrganisationPlayers() const {
  QList<CPlayer*> out;
  VisitOrganisation(*this, [&out](CPlayer* player) { out.append(player); });
  return out;
}
