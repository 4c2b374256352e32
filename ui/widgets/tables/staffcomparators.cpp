/*
 * Orders staff members by the values of their columns and sums their season records for the record
 * columns. Most comparators are thin wrappers that pick a key and a direction for ByKey; scouting
 * skills, regions and nations have rules of their own. The League and Career comparators differ
 * just in the league id they pass down to SummariseStaffRecords. Nothing is cached: a summary is
 * built anew for both persons on every comparison, so the records and the current league must stay
 * unchanged during a sort.
 */
#include "ui/widgets/tables/staffcomparators.h"

#include <utility>

#include "ui/widgets/tables/playercomparators.h"
#include "world/leagues/league.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"

namespace {
// Position of the days left in a person's assignmentValues; GetAssignmentDaysLeft checks the
// list's length against it before reading.
constexpr int kDaysLeftValue = 13;
constexpr quint16 kRegularSeasonRecord = 1;

// Unequal keys decide; equal keys fall to the last name ascending.
template <typename Key>
bool ByKey(const CPersonal* a, const CPersonal* b, Key key, bool descending) {
  // Keys need just != and <, so numbers, strings and pairs all work. Descending swaps the operands
  // instead of negating the result, because a negated < would be true for equal keys and break the
  // strict order a sort relies on. The tie-break does not turn with the direction: two people aged
  // 45 stand in the same order both ways.
  const auto ka = key(*a);
  const auto kb = key(*b);
  if (ka != kb) return descending ? kb < ka : ka < kb;
  return SortPersonsByLastNameAsc(a, b);
}

// A named key that may be missing: without one first on ascending, last on descending; no
// tie-break.
bool ByOptionalName(bool hasA, const QString& a, bool hasB, const QString& b, bool descending) {
  // Exactly one has a name. Ascending, a goes first when b is the one with the name; descending, a
  // goes first when it has the name itself.
  if (hasA != hasB) return descending ? hasA : hasB;
  // With both names missing neither goes first. Equal names also give false below, so the order
  // within such a group is left to the sort.
  if (!hasA) return false;
  return descending ? b < a : a < b;
}

// Compares scouting skills by the words they convert to, so two different numbers under one word
// count as equal and the other skill decides. Where the words differ, the numbers give the
// direction, since the alphabet would not rank the words. This stays consistent as long as each
// word covers one unbroken range of ratings.
bool ByScoutingWords(const CPersonal* a, const CPersonal* b, bool potentialFirst, bool descending) {
  const quint16 firstA = potentialFirst ? a->scoutPotential : a->scoutAbilities;
  const quint16 firstB = potentialFirst ? b->scoutPotential : b->scoutAbilities;
  const quint16 secondA = potentialFirst ? a->scoutAbilities : a->scoutPotential;
  const quint16 secondB = potentialFirst ? b->scoutAbilities : b->scoutPotential;
  if (ConvertRatingToWord(firstA) != ConvertRatingToWord(firstB)) return descending ? firstA > firstB : firstA < firstB;
  // Reached when the first skill has the same word for both; the second follows the same
  // direction.
  if (ConvertRatingToWord(secondA) != ConvertRatingToWord(secondB))
    return descending ? secondA > secondB : secondA < secondB;
  // Both words agree, so the last name decides even if the numbers differ.
  return SortPersonsByLastNameAsc(a, b);
}

// A negative index or an unknown city gives an empty name. It sorts before every real name on
// ascending, and because this key goes through ByKey, people without a city are ordered by last
// name among themselves.
QString BirthCityName(const CPersonal& s) {
  const CCity* city = s.GetBirthCityIndex() >= 0 ? GetCityByIndex(s.GetBirthCityIndex()) : nullptr;
  return city ? city->GetName() : QString();
}

// A negative homeRegion means no region and skips the lookup.
const CRegion* RegionOf(const CPersonal& s) { return s.homeRegion >= 0 ? GetRegionById(s.homeRegion) : nullptr; }
// Indexes from kNoNation up stand for no nation and are not looked up.
const CNation* NationOf(const CPersonal& s) {
  return s.GetNationIndex() < kNoNation ? GetNationByIndex(s.GetNationIndex()) : nullptr;
}

// The pointers double as the has-a-name flags, so a region that isn't found is treated like none.
// The names are read only behind a null check.
bool ByRegion(const CPersonal* a, const CPersonal* b, bool descending) {
  const CRegion* ra = RegionOf(*a);
  const CRegion* rb = RegionOf(*b);
  return ByOptionalName(ra, ra ? ra->GetName() : QString(), rb, rb ? rb->GetName() : QString(), descending);
}

// Follows ByRegion: a missing nation is first on ascending and last on descending.
bool ByNation(const CPersonal* a, const CPersonal* b, bool descending) {
  const CNation* na = NationOf(*a);
  const CNation* nb = NationOf(*b);
  return ByOptionalName(na, na ? na->GetName() : QString(), nb, nb ? nb->GetName() : QString(), descending);
}
}  // namespace

// Makes the Asc and Desc comparators of one value. The second argument is pasted after "s.", so it
// may be a data member or a call such as GetAge().
#define VKR_STAFF_VALUE_PAIR(Name, field)                                \
  bool SortStaffBy##Name##Asc(const CPersonal* a, const CPersonal* b) {  \
    return ByKey(                                                        \
        a, b, [](const CPersonal& s) { return s.field; }, false);        \
  }                                                                      \
  bool SortStaffBy##Name##Desc(const CPersonal* a, const CPersonal* b) { \
    return ByKey(                                                        \
        a, b, [](const CPersonal& s) { return s.field; }, true);         \
  }

// The column name and the member can differ: OffensivePreference sorts by tactic. Equal values
// fall to the last name in both members of a pair.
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
  // Sorts by the rank, not by the role number, so ascending gives the roles in the order 3, 0, 1,
  // 2, 5, 4.
  return ByKey(
      a, b, [](const CPersonal& s) { return GetStaffJobRank(s.role); }, false);
}
bool SortStaffByJobRankDesc(const CPersonal* a, const CPersonal* b) {
  // Descending puts roles without a rank of their own first, as they count 99.
  return ByKey(
      a, b, [](const CPersonal& s) { return GetStaffJobRank(s.role); }, true);
}
bool SortStaffByAssignmentDurationAsc(const CPersonal* a, const CPersonal* b) {
  // People without an assignment count 0 days, which puts them ahead of those with days left on
  // ascending.
  return ByKey(a, b, GetAssignmentDaysLeft, false);
}
bool SortStaffByAssignmentDurationDesc(const CPersonal* a, const CPersonal* b) {
  return ByKey(a, b, GetAssignmentDaysLeft, true);
}

bool SortStaffByHiringScoreDesc(const CPersonal* a, const CPersonal* b) {
  // Best score first; equal scores still go by last name ascending.
  return ByKey(
      a, b, [](const CPersonal& s) { return s.hiringScore; }, true);
}

// Maps a role number to its place in the job order, lower being earlier. Only the order of the
// results matters to the sort; a new role needs a case here, or it ties with the other unlisted
// ones at the end.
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
  // The count is checked first, so values remaining in the list don't matter once there is no
  // assignment. The size check protects at(), which needs an index inside the list: with 13 values
  // the last index is 12 and the result is 0, with 14 the value at 13 is read.
  if (staff.assignmentCount == 0 || staff.assignmentValues.size() <= kDaysLeftValue) return 0;
  return static_cast<int>(staff.assignmentValues.at(kDaysLeftValue));
}

// The two flags are potentialFirst and descending. Here abilities lead and potential breaks ties
// between equal words.
bool SortStaffByScoutingAbilityAsc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, false, false);
}
bool SortStaffByScoutingAbilityDesc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, false, true);
}
// The same two skills with the roles swapped: potential leads, abilities break the tie.
bool SortStaffByScoutingPotentialAsc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, true, false);
}
bool SortStaffByScoutingPotentialDesc(const CPersonal* a, const CPersonal* b) {
  return ByScoutingWords(a, b, true, true);
}

// The text is fetched for both persons at each comparison; people with the same text are ordered
// by last name.
bool SortStaffByAssignmentTextAsc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return s.GetAssignmentText(); }, false);
}
bool SortStaffByAssignmentTextDesc(const CPersonal* a, const CPersonal* b) {
  return ByKey(
      a, b, [](const CPersonal& s) { return s.GetAssignmentText(); }, true);
}

// City names compare as QString does, by character code and not by the rules of the user's
// language, so an accented capital sorts after Z.
bool SortStaffByBirthCityAsc(const CPersonal* a, const CPersonal* b) { return ByKey(a, b, BirthCityName, false); }
bool SortStaffByBirthCityDesc(const CPersonal* a, const CPersonal* b) { return ByKey(a, b, BirthCityName, true); }

// Unlike the city pair, regions and nations go through ByOptionalName and have no last name
// tie-break.
bool SortStaffByRegionAsc(const CPersonal* a, const CPersonal* b) { return ByRegion(a, b, false); }
bool SortStaffByRegionDesc(const CPersonal* a, const CPersonal* b) { return ByRegion(a, b, true); }
bool SortStaffByNationAsc(const CPersonal* a, const CPersonal* b) { return ByNation(a, b, false); }
bool SortStaffByNationDesc(const CPersonal* a, const CPersonal* b) { return ByNation(a, b, true); }

// Adds up a person's record lines for the given league; the career comparators pass -1 as the
// league. Without lines the summary keeps its initial values.
StaffRecordSummary SummariseStaffRecords(const CPersonal& staff, int league) {
  StaffRecordSummary sum;
  QList<CoachRecordLine*> lines;
  staff.GetSeasonRecords(lines, league, kRegularSeasonRecord, -1);
  // Lets the first line set both season bounds whatever their initial values are; otherwise an
  // initial value below every real season would stay as firstSeason. For seasons 2012, 2010, 2015
  // the bounds go from 2012 and 2012 to 2010 and 2012, then to 2010 and 2015, so the lines need no
  // order.
  bool first = true;
  for (const CoachRecordLine* line : qAsConst(lines)) {
    // Skipped before first is cleared, so a null entry at the front doesn't use up the first-line
    // case.
    if (!line) continue;
    sum.games += line->games;
    sum.wins += line->wins;
    sum.losses += line->losses;
    sum.ties += line->ties;
    sum.overtimeLosses += line->overtimeLosses;
    sum.points += line->points;
    sum.gmScore += line->gmScore;
    sum.coachScore += line->coachScore;
    // The flags become counts per line: two lines with a title add 2, even if they share a season.
    if (line->title) ++sum.champion;
    if (line->award) ++sum.gmOfTheYear;
    if (line->dismissed) ++sum.fired;
    if (first || line->season < sum.firstSeason) sum.firstSeason = line->season;
    if (first || line->season > sum.lastSeason) sum.lastSeason = line->season;
    // Cleared only after both bounds are set, since both conditions above read it.
    first = false;
  }
  return sum;
}

namespace {
// The current league's id; -2 (no line's) when the index names no league.
int CurrentLeagueId() {
  // A missing league must not become -1, because that is what the career comparators pass: the
  // league columns would then be sorted by career totals.
  const CLeague* league = GetLeagueByIndex(g_CurrentLeague);
  return league ? league->id : -2;
}
// One comparator body for all the summed columns: the member to compare is a template argument, so
// each wrapper names a field of StaffRecordSummary and the compiler makes its version.
template <auto Field>
bool ByRecord(const CPersonal* a, const CPersonal* b, int league, bool descending) {
  // The whole summary is built to read a single field, twice per comparison, so the cost grows
  // with the number of record lines.
  return ByKey(
      a, b, [league](const CPersonal& s) { return SummariseStaffRecords(s, league).*Field; }, descending);
}
// Orders by the first season and, where that is equal, by the last; the length of the tenure plays
// no part. Ascending, 2010 to 2015 comes before 2010 to 2018, and both come before 2012 to 2013.
bool ByTenure(const CPersonal* a, const CPersonal* b, int league, bool descending) {
  return ByKey(
      a, b,
      [league](const CPersonal& s) {
        // One summary supplies both ends, so the records are walked once per person. std::pair
        // compares its second member only when the first ones are equal.
        const StaffRecordSummary sum = SummariseStaffRecords(s, league);
        return std::make_pair(sum.firstSeason, sum.lastSeason);
      },
      descending);
}
}  // namespace

// League variants look up the current league at every comparison and count only what
// SummariseStaffRecords returns for it.
bool SortStaffByLeagueGamesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::games>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueGamesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::games>(a, b, CurrentLeagueId(), true);
}
// Career variants pass -1 and don't depend on the current league.
bool SortStaffByCareerGamesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::games>(a, b, -1, false);
}
bool SortStaffByCareerGamesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::games>(a, b, -1, true);
}
bool SortStaffByLeagueWinsAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::wins>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueWinsDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::wins>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerWinsAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::wins>(a, b, -1, false);
}
bool SortStaffByCareerWinsDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::wins>(a, b, -1, true);
}
bool SortStaffByLeagueLossesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::losses>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueLossesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::losses>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerLossesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::losses>(a, b, -1, false);
}
bool SortStaffByCareerLossesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::losses>(a, b, -1, true);
}
bool SortStaffByLeagueTiesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::ties>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueTiesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::ties>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerTiesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::ties>(a, b, -1, false);
}
bool SortStaffByCareerTiesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::ties>(a, b, -1, true);
}
bool SortStaffByLeagueOvertimeLossesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::overtimeLosses>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueOvertimeLossesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::overtimeLosses>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerOvertimeLossesAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::overtimeLosses>(a, b, -1, false);
}
bool SortStaffByCareerOvertimeLossesDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::overtimeLosses>(a, b, -1, true);
}
bool SortStaffByLeaguePointsAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::points>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeaguePointsDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::points>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerPointsAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::points>(a, b, -1, false);
}
bool SortStaffByCareerPointsDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::points>(a, b, -1, true);
}
bool SortStaffByLeagueGmScoreAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmScore>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueGmScoreDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmScore>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerGmScoreAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmScore>(a, b, -1, false);
}
bool SortStaffByCareerGmScoreDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmScore>(a, b, -1, true);
}
bool SortStaffByLeagueCoachScoreAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::coachScore>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueCoachScoreDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::coachScore>(a, b, CurrentLeagueId(), true);
}
// Title counts are small numbers, so ties are common and much of the list is in last name order,
// in both directions.
bool SortStaffByLeagueChampionshipsAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::champion>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueChampionshipsDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::champion>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerChampionshipsAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::champion>(a, b, -1, false);
}
bool SortStaffByCareerChampionshipsDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::champion>(a, b, -1, true);
}
bool SortStaffByLeagueGmoyAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmOfTheYear>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueGmoyDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmOfTheYear>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerGmoyAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmOfTheYear>(a, b, -1, false);
}
bool SortStaffByCareerGmoyDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::gmOfTheYear>(a, b, -1, true);
}
// Counts the record lines marked dismissed, not the seasons.
bool SortStaffByLeagueFiredAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::fired>(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueFiredDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::fired>(a, b, CurrentLeagueId(), true);
}
bool SortStaffByCareerFiredAsc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::fired>(a, b, -1, false);
}
bool SortStaffByCareerFiredDesc(const CPersonal* a, const CPersonal* b) {
  return ByRecord<&StaffRecordSummary::fired>(a, b, -1, true);
}
// The bounds come from this league's lines alone, and years away between the first and last season
// don't show.
bool SortStaffByLeagueTenureAsc(const CPersonal* a, const CPersonal* b) {
  return ByTenure(a, b, CurrentLeagueId(), false);
}
bool SortStaffByLeagueTenureDesc(const CPersonal* a, const CPersonal* b) {
  return ByTenure(a, b, CurrentLeagueId(), true);
}
// Bounds over the career lines: league lines of 2010 and 2016 give the pair 2010, 2016, whatever
// lies between.
bool SortStaffByCareerTenureAsc(const CPersonal* a, const CPersonal* b) { return ByTenure(a, b, -1, false); }
bool SortStaffByCareerTenureDesc(const CPersonal* a, const CPersonal* b) { return ByTenure(a, b, -1, true); }
