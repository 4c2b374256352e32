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

// A staff member's regular-season record lines of one league (-1: every league), any team,
// summed: the six counters and the two scores in 32 bits, the lines with each flag, and the
// first and last season (0 and 0 without lines).
struct StaffRecordSummary {
  qint64 games = 0;
  qint64 wins = 0;
  qint64 losses = 0;
  qint64 ties = 0;
  qint64 overtimeLosses = 0;
  qint64 points = 0;
  qint64 gmScore = 0;
  qint64 coachScore = 0;
  int champion = 0;
  int gmOfTheYear = 0;
  int fired = 0;
  int firstSeason = 0;
  int lastSeason = 0;
};
StaffRecordSummary SummariseStaffRecords(const CPersonal& staff, int league);

// The career rankings' orders: League members over the current league's lines (g_CurrentLeague;
// none when it names no league), Career members over every league's. Totals and counts: larger
// first for Desc; the span: the first season, then the last. Equal keys fall to the last name.
bool SortStaffByLeagueGamesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueGamesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerGamesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerGamesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueWinsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueWinsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerWinsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerWinsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueLossesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueLossesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerLossesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerLossesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueTiesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueTiesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerTiesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerTiesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueOvertimeLossesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueOvertimeLossesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerOvertimeLossesAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerOvertimeLossesDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeaguePointsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeaguePointsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerPointsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerPointsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueGmScoreAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueGmScoreDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerGmScoreAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerGmScoreDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueCoachScoreAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueCoachScoreDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueChampionshipsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueChampionshipsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerChampionshipsAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerChampionshipsDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueGmoyAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueGmoyDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerGmoyAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerGmoyDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueFiredAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueFiredDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerFiredAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerFiredDesc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueTenureAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByLeagueTenureDesc(const CPersonal* a, const CPersonal* b);
// The span over every league, as the general-manager ranking shows it.
bool SortStaffByCareerTenureAsc(const CPersonal* a, const CPersonal* b);
bool SortStaffByCareerTenureDesc(const CPersonal* a, const CPersonal* b);
