#include "ui/widgets/tables/staffcomparators.h"

#include "ui/widgets/tables/playercomparators.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
constexpr int kDaysLeftValue = 13;

// Unequal keys decide; equal keys fall to the last name ascending.
template <typename Key>
bool ByKey(const CPersonal* a, const CPersonal* b, Key key, bool descending) {
  const auto ka = key(*a);
  const auto kb = key(*b);
  if (ka != kb) return descending ? kb < ka : ka < kb;
  return SortPersonsByLastNameAsc(a, b);
}

// A named key that may be missing: without one first on ascending, last on descending; no
// tie-break.
bool ByOptionalName(bool hasA, const QString& a, bool hasB, const QString& b, bool descending) {
  if (hasA != hasB) return descending ? hasA : hasB;
  if (!hasA) return false;
  return descending ? b < a : a < b;
}

bool ByScoutingWords(const CPersonal* a, const CPersonal* b, bool potentialFirst, bool descending) {
  const quint16 firstA = potentialFirst ? a->scoutPotential : a->scoutAbilities;
  const quint16 firstB = potentialFirst ? b->scoutPotential : b->scoutAbilities;
  const quint16 secondA = potentialFirst ? a->scoutAbilities : a->scoutPotential;
  const quint16 secondB = potentialFirst ? b->scoutAbilities : b->scoutPotential;
  if (ConvertRatingToWord(firstA) != ConvertRatingToWord(firstB)) return descending ? firstA > firstB : firstA < firstB;
  if (ConvertRatingToWord(secondA) != ConvertRatingToWord(secondB))
    return descending ? secondA > secondB : secondA < secondB;
  return SortPersonsByLastNameAsc(a, b);
}

QString BirthCityName(const CPersonal& s) {
  const CCity* city = s.GetBirthCityIndex() >= 0 ? GetCityByIndex(s.GetBirthCityIndex()) : nullptr;
  return city ? city->GetName() : QString();
}

const CRegion* RegionOf(const CPersonal& s) { return s.homeRegion >= 0 ? GetRegionById(s.homeRegion) : nullptr; }
const CNation* NationOf(const CPersonal& s) {
  return s.GetNationIndex() < kNoNation ? GetNationByIndex(s.GetNationIndex()) : nullptr;
}

bool ByRegion(const CPersonal* a, const CPersonal* b, bool descending) {
  const CRegion* ra = RegionOf(*a);
  const CRegion* rb = RegionOf(*b);
  return ByOptionalName(ra, ra ? ra->GetName() : QString(), rb, rb ? rb->GetName() : QString(), descending);
}

bool ByNation(const CPersonal* a, const CPersonal* b, bool descending) {
  const CNation* na = NationOf(*a);
  const CNation* nb = NationOf(*b);
  return ByOptionalName(na, na ? na->GetName() : QString(), nb, nb ? nb->GetName() : QString(), descending);
}
}  // namespace

#define VKR_STAFF_VALUE_PAIR(Name, field)                                \
  bool SortStaffBy##Name##Asc(const CPersonal* a, const CPersonal* b) {  \
    return ByKey(                                                        \
        a, b, [](const CPersonal& s) { return s.field; }, false);        \
  }                                                                      \
  bool SortStaffBy##Name##Desc(const CPersonal* a, const CPersonal* b) { \
    return ByKey(                                                        \
        a, b, [](const CPersonal& s) { return s.field; }, true);         \
  }

VKR_STAFF_VALUE_PAIR(Reputation, reputation)
VKR_STAFF_VALUE_PAIR(OffensivePreference, tactic)
VKR_STAFF_VALUE_PAIR(PlayerManagement, playerManagement)
VKR_STAFF_VALUE_PAIR(CoachingGoalies, coachGoalies)
VKR_STAFF_VALUE_PAIR(CoachingDefence, coachDefence)
VKR_STAFF_VALUE_PAIR(CoachingOffence, coachOffence)
VKR_STAFF_VALUE_PAIR(CoachingProspects, coachProspects)
VKR_STAFF_VALUE_PAIR(DefensiveSkills, defensiveSkills)
VKR_STAFF_VALUE_PAIR(OffensiveSkills, offensiveSkills)
VKR_STAFF_VALUE_PAIR(PhysicalTraining, physicalTraining)
VKR_STAFF_VALUE_PAIR(Salary, salary)
VKR_STAFF_VALUE_PAIR(Age, GetAge())
#undef VKR_STAFF_VALUE_PAIR

bool SortStaffByJobRankAsc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return GetStaffJobRank(s.role); }, false);
}
bool SortStaffByJobRankDesc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return GetStaffJobRank(s.role); }, true);
}
bool SortStaffByAssignmentDurationAsc(const CPersonal* a, const CPersonal* b) {
  return ByKey(a, b, GetAssignmentDaysLeft, false);
}
bool SortStaffByAssignmentDurationDesc(const CPersonal* a, const CPersonal* b) {
  return ByKey(a, b, GetAssignmentDaysLeft, true);
}

bool SortStaffByHiringScoreDesc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return s.hiringScore; }, true);
}

int GetStaffJobRank(int role) {
  switch (role) {
    case 3:
      return 0;
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    case 5:
      return 4;
    case 4:
      return 5;
    default:
      return 99;
  }
}

int GetAssignmentDaysLeft(const CPersonal& staff) {
  if (staff.assignmentCount == 0 || staff.assignmentValues.size() <= kDaysLeftValue) return 0;
  return static_cast<int>(staff.assignmentValues.at(kDaysLeftValue));
}

bool SortStaffByScoutingAbilityAsc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, false, false);
}
bool SortStaffByScoutingAbilityDesc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, false, true);
}
bool SortStaffByScoutingPotentialAsc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, true, false);
}
bool SortStaffByScoutingPotentialDesc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, true, true);
}

bool SortStaffByAssignmentTextAsc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return s.GetAssignmentText(); }, false);
}
bool SortStaffByAssignmentTextDesc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return s.GetAssignmentText(); }, true);
}

bool SortStaffByBirthCityAsc(const CPersonal* a, const CPersonal* b) { return ByKey(a, b, BirthCityName, false); }
bool SortStaffByBirthCityDesc(const CPersonal* a, const CPersonal* b) { return ByKey(a, b, BirthCityName, true); }

bool SortStaffByRegionAsc(const CPersonal* a, const CPersonal* b) { return ByRegion(a, b, false); }
bool SortStaffByRegionDesc(const CPersonal* a, const CPersonal* b) { return ByRegion(a, b, true); }
bool SortStaffByNationAsc(const CPersonal* a, const CPersonal* b) { return ByNation(a, b, false); }
bool SortStaffByNationDesc(const CPersonal* a, const CPersonal* b) { return ByNation(a, b, true); }
