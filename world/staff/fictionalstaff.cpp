// Fictional staff members, their reputation, and the repairs of imported attribute blocks.
#include <QList>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/lookups/worldlookups.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/addstaff.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Floor for both scouting skills; it is applied after the role is settled, so it also reaches
// staff who become scouts along the way.
constexpr quint16 kScoutMinimumSkill = 10;
// Share of staff without a team whose league draw is left out; their nationality then comes from
// the population draw further down.
constexpr double kSkipLeagueNationChance = 0.1;

int Trunc(double value) { return static_cast<int>(value); }

// The winner of draws made in order; a tie goes to the earlier one.
int LargestDraw(const int (&draws)[5], const int (&codes)[5]) {
  int best = 0;
  for (int i = 1; i < 5; ++i)
    if (draws[i] > draws[best]) best = i;
  return codes[best];
}

bool IsValidNation(quint16 nation) { return nation != kNoNation && GetNationByIndex(nation) != nullptr; }

// Returns -1 for an unknown city; callers hand the result to GetNationByIndex and test the record
// they get back.
int NationOfCity(int cityIndex) {
  const CCity* city = GetCityByIndex(cityIndex);
  return city ? city->GetNationIndex() : -1;
}

// A nation of the league drawn by the share of its active teams from each nation; -1 when no
// team has a known nation.
int DrawNationOfLeagueTeams(const CLeague& league) {
  // Parallel lists: counts[i] belongs to nations[i], in the order the nations first turn up in
  // g_TeamList.
  QList<int> nations;
  QList<int> counts;
  int total = 0;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active || team->league != league.id) continue;
    const int nation = NationOfCity(team->city);
    // A team without a known nation is left out of the total too, so the shares refer to the
    // counted teams alone.
    if (!GetNationByIndex(nation)) continue;
    const int at = nations.indexOf(nation);
    if (at < 0) {
      nations << nation;
      counts << 1;
    } else {
      ++counts[at];
    }
    ++total;
  }
  // Guards the division by total and the call of last() on an empty list below.
  if (total == 0) return -1;
  // Shares in whole percent, rounded half up; the last nation takes what makes them 100.
  QList<int> shares;
  int given = 0;
  for (int i = 0; i < nations.size(); ++i) {
    // Counts of 5, 2 and 1 give 63 (62.5 rounded up), 25 and 100 - 88 = 12.
    const int share = i + 1 < nations.size() ? Trunc(std::floor(100.0 * counts.at(i) / total + 0.5)) : 100 - given;
    shares << share;
    given += share;
  }
  // With shares 63, 25 and 12, a d of 70 passes the first sum 63 and stops at the second, 88.
  const int d = RandIndex(100);
  int running = 0;
  for (int i = 0; i < nations.size(); ++i) {
    running += shares.at(i);
    if (running > d) return nations.at(i);
  }
  return nations.last();
}

CRegion* FirstStateRegionHolding(const CState* state) {
  for (CRegion* region : qAsConst(g_RegionList))
    if (region && region->stateRegion && region->ContainsState(state)) return region;
  return nullptr;
}

}  // namespace

// The order matters: nationality sets the scale of the filled skills, those skills decide the role
// of a kRolePlayer request, and the salary must stand before the job history entry records it. The
// id must be set before the call, because the team's coach and manager slots take it.
void CPersonal::GenerateFictionalStaff(qint32 newRole, qint32 teamIndex, const CLeague* league) {
  CTeam* own = GetTeamByIndex(teamIndex);
  const CLeague* working = own ? GetLeagueByIndex(own->league) : nullptr;
  // Staff without a team, or whose team has no known league, are measured against the top full
  // league; this can still be null, hence the plain draws below.
  if (!working) working = GetTopFullLeague();

  playerManagement = static_cast<quint16>(RandRange1(9));
  negotiatingSkill = static_cast<quint16>(RandRange1(9));
  styleValue = static_cast<quint16>(RandIndex(5));
  if (working) {
    const double s = working->shotGoals[0] + working->shotGoals[1] + working->shotGoals[2] + working->reboundGoals;
    const double p = working->fightsPerGame;
    // Each draw has its own ceiling, and the league's goals shift the odds. With s = 6 the
    // ceilings are 60, 240, 200, 160 and 40, so tactic 3 is the likeliest; with s = 5 the three
    // middle ones are equal at 200.
    const int offensive[5] = {Trunc(10 * s * RandUnit()), Trunc(40 * s * RandUnit()), Trunc(200 * RandUnit()),
                              Trunc(40 * (10 - s) * RandUnit()), Trunc(10 * (10 - s) * RandUnit())};
    tactic = static_cast<quint16>(LargestDraw(offensive, {4, 3, 2, 1, 0}));
    // The same scheme around 0.35 fights per game. From p = 0.7 on, the last two draws are zero or
    // negative and cannot beat the first.
    const int physical[5] = {Trunc(100 * p * RandUnit()), Trunc(200 * p * RandUnit()), Trunc(100 * RandUnit()),
                             Trunc(200 * (0.7 - p) * RandUnit()), Trunc(100 * (0.7 - p) * RandUnit())};
    playerPreference = static_cast<quint16>(LargestDraw(physical, {0, 1, 2, 3, 4}));
  } else {
    tactic = static_cast<quint16>(RandIndex(5));
    playerPreference = static_cast<quint16>(RandIndex(5));
  }
  // Four draws summed give 4 to 24, crowded around the middle: a sum of 2 gives 14.
  const auto patienceDraw = [] {
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += RandUnit();
    return static_cast<quint16>(Trunc(4 + 5 * sum));
  };
  patience = patienceDraw();
  financialPatience = patienceDraw();

  // Owners and staff with a team are 31..60; staff who start on the market without one are
  // 21..40.
  const int age = newRole == kRoleOwner || own ? Trunc(30 * RandUnit() + 31) : Trunc(20 * RandUnit() + 21);
  RandomizeBirthDate(age);
  role = newRole;
  // An index that names no team is not kept; the person counts as being on the market.
  team = own ? teamIndex : kNoIndex;

  // A league passed by the caller wins over this default.
  if (!league && IsHistoricalWorld() && !g_LeagueList.isEmpty()) league = g_LeagueList.first();
  if (own && working) {
    if (GetCityByIndex(own->city)) {
      const int nation = NationOfCity(own->city);
      if (const CNation* record = GetNationByIndex(nation)) {
        nationality = static_cast<quint16>(nation);
        birthCity = record->PickRandomCity(false);
      }
    } else if (const CRegion* region = GetRegionById(own->regionId)) {
      birthCity = region->PickRandomCity(false);
      const int nation = NationOfCity(birthCity);
      if (GetNationByIndex(nation)) nationality = static_cast<quint16>(nation);
    }
    // Covers a team whose city and region gave no nation; the birth city is left as it is.
    if (!IsValidNation(nationality) && IsValidNation(working->nationIndex)) nationality = working->nationIndex;
  } else if (league) {
    // The historical test comes first, so such a world makes no draw here and does not skip the
    // league.
    const bool skip = !IsHistoricalWorld() && RandUnit() <= kSkipLeagueNationChance;
    if (!skip) {
      const int nation = DrawNationOfLeagueTeams(*league);
      if (const CNation* record = GetNationByIndex(nation)) {
        nationality = static_cast<quint16>(nation);
        birthCity = record->PickRandomCity(false);
      }
    }
  }
  // Last resort for a skipped or failed draw, and the one branch that also sets the home state and
  // region.
  if (!IsValidNation(nationality)) {
    if (const CRegion* members = GetRegionByName(QStringLiteral("IIHF Members"))) {
      const int nation = members->PickRandomNation(false);  // by population
      if (const CNation* record = GetNationByIndex(nation)) {
        nationality = static_cast<quint16>(nation);
        birthCity = record->PickRandomCity(false);
        const CCity* city = GetCityByIndex(birthCity);
        const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr;
        if (state) {
          homeState = state->id;
          const CRegion* holding = FirstStateRegionHolding(state);
          homeRegion = holding ? holding->id : kNoIndex;
        }
      }
    }
  }

  // Passes false because the reputation is drawn on the next line.
  FillMissingAttributes(false);
  reputation = static_cast<quint16>(RandIndex(30));
  // A player turning to staff work gets the job his skills suit. Scouting 8 + 9 + 5 = 22 against
  // coaching (12 + 10 + 11 + 13) / 2 = 23 makes an assistant coach; a tie makes a scout.
  if (role == kRolePlayer) {
    const int scouting = scoutAbilities + scoutPotential + 5;
    const int coaching = (coachGoalies + coachDefence + coachOffence + coachProspects) / 2;
    role = scouting < coaching ? kRoleAssistantCoach : kRoleScout;
  }
  if (role == kRoleScout) {
    scoutAbilities = std::max(scoutAbilities, kScoutMinimumSkill);
    scoutPotential = std::max(scoutPotential, kScoutMinimumSkill);
  }
  GeneratePersonName();

  // Staff of an inactive team fall through both branches and keep the salary and contract years
  // they had.
  if (own && own->active) {
    contractYears = static_cast<quint16>(RandRange1(4));
    // A drawn reputation of 0 counts as missing and is worked out from the skills instead.
    if (reputation == 0) GenerateReputation(working);
    salary = CalcSalaryDemand(working);
  } else if (!own) {
    salary = 0;
    contractYears = 0;
  }
  if (own) {
    const QDate today = WorldDate();
    AddJobHistoryEntry(own->id, salary, today.year(), today.month(), today.day());
    if (role == kRoleHeadCoach || role == kRoleManagerAndCoach) own->headCoach = id;
    if (role == kRoleGeneralManager || role == kRoleManagerAndCoach) own->generalManager = id;
  }
  if (role == kRoleHeadCoach || role == kRoleManagerAndCoach) AddStandardTrainingSchedules();
}

// Adds a small draw to a value built from the role's skills and either the league's demands or,
// without a league, the person's age.
void CPersonal::GenerateReputation(const CLeague* league) {
  // Stands for roles without a skill formula here, such as the owner.
  int base = 4;
  switch (role) {
    case kRoleGeneralManager:
      base = playerManagement;
      break;
    case kRoleHeadCoach:
    case kRoleAssistantCoach:
      // Prospects 12, hidden value 9 and a best area of 15 give 36 / 3 = 12.
      base = (coachProspects + hiddenCoachingValue + std::max({coachGoalies, coachDefence, coachOffence})) / 3;
      break;
    case kRoleScout:
      base = (scoutAbilities + scoutPotential + hiddenScoutingValues[0] + hiddenScoutingValues[1]) / 4;
      break;
    default:
      break;
  }
  int value = 0;
  if (league) {
    value = base + league->GetRequiredManagerReputation();
  } else {
    const int age = GetAge();
    // A base of 12 at age 40 gives (12 + 5) * 5 = 85.
    value = age <= 34 ? (base + 1) * 5 : age <= 49 ? (base + 5) * 5 : (base + 10) * 5;
  }
  reputation = static_cast<quint16>(value + RandIndex(15));
}

// Zero means missing, and other values are left alone. A nation of tier 3 gives a scale of 6; a
// small draw can truncate to 0 again, and such a field still counts as missing on the next call.
void CPersonal::FillMissingAttributes(bool setReputation) {
  const CNation* nation = GetNationByIndex(nationality);
  const int scale = nation ? 2 * nation->GetQualityTier(0.0001) : 10;
  quint16* fields[] = {
      &scoutAbilities,  &scoutPotential,  &hiddenScoutingValues[0], &hiddenScoutingValues[1], &coachGoalies,
      &coachDefence,    &coachOffence,    &coachProspects,          &hiddenCoachingValue,     &offensiveSkills,
      &defensiveSkills, &physicalTraining};
  for (quint16* field : fields)
    if (*field == 0) *field = static_cast<quint16>(Trunc(scale * RandUnit()));
  // Fills the reputation only where it is 0 and the person has a team to take the league from.
  if (!setReputation || reputation != 0) return;
  if (const CTeam* own = GetTeamByIndex(team)) GenerateReputation(GetLeagueByIndex(own->league));
}

// Thirteen values all at exactly 10 mark a block nobody has filled in; a single different value
// leaves the whole block untouched.
void CPersonal::RandomizeDefaultAttributes() {
  quint16* fields[] = {&patience,         &negotiatingSkill, &playerManagement, &financialPatience, &coachOffence,
                       &coachDefence,     &coachGoalies,     &coachProspects,   &offensiveSkills,   &defensiveSkills,
                       &physicalTraining, &scoutAbilities,   &scoutPotential};
  for (const quint16* field : fields)
    if (*field != 10) return;
  for (quint16* field : fields) *field = static_cast<quint16>(5 + RandRange1(10));
}

CPersonal* AddFictionalStaff(qint32 role, qint32 teamIndex, const CLeague* league) {
  auto* staff = new CPersonal();
  // The size before the append is the new record's index, which serves as its id.
  staff->id = g_PersonalList.size();
  g_PersonalList.append(staff);
  staff->GenerateFictionalStaff(role, teamIndex, league);
  return staff;
}
