#pragma once

class CPersonal;

// Orderings of staff members by their own attributes for the staff table and the computer
// general manager: true when a goes before b. Equal keys fall to the last name ascending,
// except the region and nation pairs, which have no tie-break.

bool SortStaffByReputationAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByReputationDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByOffensivePreferenceAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByOffensivePreferenceDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByPlayerManagementAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByPlayerManagementDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingGoaliesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingGoaliesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingDefenceAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingDefenceDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingOffenceAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingOffenceDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingProspectsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCoachingProspectsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByDefensiveSkillsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByDefensiveSkillsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByOffensiveSkillsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByOffensiveSkillsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByPhysicalTrainingAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByPhysicalTrainingDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffBySalaryAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffBySalaryDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByHiringScoreDesc(const CPersonal* a, const CPersonal* b);

// Whole years at the world date.
bool SortStaffByAgeAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByAgeDesc(const CPersonal* a, const CPersonal* b);

// Owner, GM and head coach, general manager, head coach, assistant, scout, then any other role.
bool SortStaffByJobRankAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByJobRankDesc(const CPersonal* a, const CPersonal* b);
int GetStaffJobRank(int role);

// By the rating word of the primary scouting rating, then of the other one: two ratings of the
// same word count as equal; unequal words are ordered by the raw values.
bool SortStaffByScoutingAbilityAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByScoutingAbilityDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByScoutingPotentialAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByScoutingPotentialDesc(const CPersonal* a, const CPersonal* b);

// Days left of the current assignment, truncated; 0 without one.
bool SortStaffByAssignmentDurationAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByAssignmentDurationDesc(const CPersonal* a, const CPersonal* b);
int GetAssignmentDaysLeft(const CPersonal& staff);
// By CPersonal::GetAssignmentText.
bool SortStaffByAssignmentTextAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByAssignmentTextDesc(const CPersonal* a, const CPersonal* b);

// By the birth city's name; staff without one first in the ascending order.
bool SortStaffByBirthCityAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByBirthCityDesc(const CPersonal* a, const CPersonal* b);

// By the scouting region's and the nation's name: the ascending member puts staff without one
// first, the descending member last.
bool SortStaffByRegionAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByRegionDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByNationAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByNationDesc(const CPersonal* a, const CPersonal* b);
