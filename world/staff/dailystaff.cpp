// Daily and yearly staff steps: salary, job offers, season scores and points, attribute raises
// and retirement.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/base/wordtables.h"
#include "world/records/salarydays.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Offsets inside one job-history entry; the history is a flat list of numbers, kJobHistoryFields
// per entry.
constexpr int kJobTeam = 0, kJobSalary = 1, kJobStartYear = 2, kJobEndYear = 5;
constexpr quint16 kTopAttribute = 20;
constexpr double kRoleZeroPriceFactor = 1.25;
constexpr double kMinLeagueWeight = 0.2;
// The largest value a quint16 holds, used to cap points and scores before they are narrowed.
constexpr int kMaxPoints = 65535;

// The stored field of an attribute code; null for an unknown code.
quint16* AttributeField(CPersonal& s, int code) {
  // The pointer leads into `s` itself, so TryRaise changes the person directly through it.
  switch (code) {
    case kAttrNegotiating:
      return &s.negotiatingSkill;
    case kAttrPlayerManagement:
      return &s.playerManagement;
    case kAttrScoutingAbilities:
      return &s.scoutAbilities;
    case kAttrScoutingPotentials:
      return &s.scoutPotential;
    case kAttrCoachingForwards:
      return &s.coachOffence;
    case kAttrCoachingDefence:
      return &s.coachDefence;
    case kAttrCoachingGoalies:
      return &s.coachGoalies;
    case kAttrCoachingProspects:
      return &s.coachProspects;
    case kAttrDefenseTraining:
      return &s.defensiveSkills;
    case kAttrOffenseTraining:
      return &s.offensiveSkills;
    case kAttrPhysicalTraining:
      return &s.physicalTraining;
    default:
      return nullptr;
  }
}

// The higher-priced attributes: management and scouting, and coaching goalies.
int ExpensivePrice(quint16 value) {
  // The price depends on the value before the raise: going from 13 to 14 costs 200, from 14 to 15
  // costs 250.
  if (value <= 13) return 200;
  if (value <= 15) return 250;
  if (value <= 17) return 300;
  return 400;
}

int CoachingPrice(quint16 value) {
  // Three quarters of ExpensivePrice in each band, rounded down: 250 becomes 187.
  if (value <= 13) return 150;
  if (value <= 15) return 187;
  if (value <= 17) return 225;
  return 300;
}

// The candidate codes followed once more by the highest and the second highest of them (the
// earlier code wins a tie).
QVector<int> WithTwoBest(const CPersonal& s, QVector<int> codes) {
  // The repeats weight the random draw in TryRaise: four codes become six entries, so the best has
  // two chances in six. At least two codes are needed for both places to be filled.
  int best = -1, second = -1;
  for (int code : codes) {
    const quint16 value = s.GetAttributeValue(code);
    if (best == -1 || value > s.GetAttributeValue(best)) {
      // The former best moves down to second. For values 12, 15, 15 the first 15 becomes best and
      // the other 15 then displaces the 12 as second.
      second = best;
      best = code;
    } else if (second == -1 || value > s.GetAttributeValue(second)) {
      second = code;
    }
  }
  codes << best << second;
  return codes;
}

// Up to two random tries to raise one attribute of `codes` with `points`; the code raised
// (-1 none) and the price paid in `spent`.
int TryRaise(CPersonal& s, const QVector<int>& codes, quint16& points, bool coachingSide, int& spent) {
  // A draw that hits a full or unaffordable attribute uses up its try, and the second draw may
  // pick the same code again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int code = codes.at(RandIndex(codes.size()));
    quint16* field = AttributeField(s, code);
    if (!field || *field >= kTopAttribute) continue;
    // The management side pays the higher table throughout. On the coaching side player management
    // is cheaper: at value 12 it costs 150 instead of 200.
    const bool expensive = !coachingSide || code == kAttrScoutingAbilities || code == kAttrScoutingPotentials ||
                           code == kAttrCoachingGoalies;
    int price = expensive ? ExpensivePrice(*field) : CoachingPrice(*field);
    // The combined role pays a quarter more, cut to a whole number: 187 becomes 233.
    if (s.role == kRoleManagerAndCoach) price = static_cast<int>(price * kRoleZeroPriceFactor);
    // The points must exceed the price, so 200 points do not buy a raise costing 200. This also
    // keeps the unsigned subtraction below from wrapping.
    if (points <= price) continue;
    ++*field;
    points = static_cast<quint16>(points - price);
    spent += price;
    return code;
  }
  return -1;
}

quint16 AddPoints(quint16 points, double value) {
  // The fraction is dropped after adding, and the cap stops the narrowing cast from wrapping: 100
  // plus 12.8 gives 112, 65530 plus 10 gives 65535.
  return static_cast<quint16>(std::min<double>(kMaxPoints, std::floor(points + value)));
}

// The first job-history entry of the person with a team of the league that covers the season:
// its salary, or 0 when he has none.
qint32 SeasonSalaryInLeague(const CPersonal& person, qint32 league, int season) {
  const QList<qint32>& jobs = person.jobHistory;
  // An incomplete entry at the end of the list is not read.
  for (int base = 0; base + kJobHistoryFields <= jobs.size(); base += kJobHistoryFields) {
    const CTeam* team = GetTeamByIndex(jobs.at(base + kJobTeam));
    // The team's present league is compared, not the one it played in during that season.
    if (!team || team->league != league) continue;
    const qint32 endYear = jobs.at(base + kJobEndYear);
    // Both years are inclusive, and an end year of -1 marks a job still running.
    if (jobs.at(base + kJobStartYear) > season || (endYear != -1 && endYear < season)) continue;
    return jobs.at(base + kJobSalary);
  }
  return 0;
}

// The teams a job offer may come from in one pass; each team's sort value is its owner's
// confidence. Teams without an owner are left out.
QList<CTeam*> JobOfferCandidates(double lowest, double highest, bool belowHighest, bool hotSeatOnly) {
  QList<CTeam*> candidates;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague || !league->isPlayable) continue;
    // With `belowHighest` the lower bound is ignored and the upper one is exclusive; otherwise
    // both bounds are inclusive.
    if (belowHighest ? league->prestige >= highest : (league->prestige < lowest || league->prestige > highest))
      continue;
    for (CTeam* team : qAsConst(g_TeamList)) {
      if (!team || team->league != league->id || !team->active || team->humanControlled) continue;
      if (hotSeatOnly && !team->gmHotSeat) continue;
      const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
      if (!owner) continue;
      // This overwrites a field shared by all users of the team, so the list must be sorted before
      // anything else sets sortValue.
      team->sortValue = owner->confidence;
      candidates << team;
    }
  }
  return candidates;
}

}  // namespace

namespace {
// The days of the date's year. Every staff member is paid each day: the last answer is kept for
// the day it was asked for.
int DaysInYearOf(const QDate& date) {
  static qint64 lastDay = std::numeric_limits<qint64>::min();
  static int lastCount = 0;
  // Qt gives an invalid date the smallest qint64 as its Julian day, which equals the start value
  // of lastDay, so it must not reach the cache.
  if (!date.isValid()) return date.daysInYear();
  if (date.toJulianDay() != lastDay) {
    lastDay = date.toJulianDay();
    lastCount = date.daysInYear();
  }
  return lastCount;
}
}  // namespace

// Reads g_WorldState unchecked; both callers here test it first.
int StaffSalaryDays() { return DaysInYearOf(g_WorldState->Date); }

void CPersonal::PayDailySalary() {
  CTeam* own = GetTeamByIndex(team);
  if (!own || !g_WorldState) return;
  PayDailySalary(*own, StaffSalaryDays());
}

void CPersonal::PayDailySalary(CTeam& own, int salaryDays) {
  // The team's accumulator keeps the fraction while the person's total is cut to whole money
  // daily. A salary of 100000 over 365 days adds about 273.97 to the team and 273 to salaryEarned.
  const double daily = static_cast<double>(salary) / salaryDays;
  own.staffExpensesAccumulator += daily;
  salaryEarned = ToMoney(salaryEarned + daily);
}

// Pays several days at once with the salaryEarned that day-by-day payment would give. All the days
// use the rate of the current date's year.
void PaySalaryForDays(CPersonal& staff, int days) {
  CTeam* own = GetTeamByIndex(staff.team);
  if (!own || !g_WorldState || days <= 0) return;
  const int salaryDays = StaffSalaryDays();
  // With a negative total the cut goes the other way, so one multiplication would not match: from
  // -100 at 2.5 a day the total becomes -97, then -94, a step of 3 rather than 2.
  if (staff.salaryEarned < 0 || staff.salary < 0) {
    for (int day = 0; day < days; ++day) staff.PayDailySalary(*own, salaryDays);
    return;
  }
  // Each day's cut toward zero of a non-negative sum drops only the day's fraction.
  const double daily = static_cast<double>(staff.salary) / salaryDays;
  own->staffExpensesAccumulator += daily * days;
  staff.salaryEarned = ToMoney(staff.salaryEarned + std::trunc(daily) * days);
}

// Forms a band with GetMaxJobLeaguePrestige: reputation 49 looks at prestige 0.5 to 0.8,
// reputation 50 at 0.71 to 0.85.
double CPersonal::GetMinJobLeaguePrestige() const {
  if (reputation < 30) return 0.0;
  if (reputation < 50) return 0.5;
  if (reputation < 70) return 0.71;
  return 0.85;
}

double CPersonal::GetMaxJobLeaguePrestige() const {
  if (reputation < 30) return 0.7;
  if (reputation < 50) return 0.8;
  if (reputation < 70) return 0.85;
  return 1.0;
}

// Widens the search step by step and stops at the first pass that finds a team: hot-seat teams in
// his band, other teams in the band, then weaker leagues too. Nobody is hired here; the offer is
// an event, a flag on the team and a date on the person.
void CPersonal::CreateJobOffer() {
  if (!g_WorldState) return;
  const double lowest = GetMinJobLeaguePrestige();
  const double highest = GetMaxJobLeaguePrestige();
  QList<CTeam*> candidates = JobOfferCandidates(lowest, highest, false, true);
  if (candidates.isEmpty()) candidates = JobOfferCandidates(lowest, highest, false, false);
  if (candidates.isEmpty()) candidates = JobOfferCandidates(0.0, highest, false, false);
  // The last pass also admits leagues above his band, provided their prestige is under 1.0.
  if (candidates.isEmpty()) candidates = JobOfferCandidates(0.0, 1.0, true, false);
  if (candidates.isEmpty()) return;
  // A stable sort keeps teams of equal rank in league and team list order, so the pick is
  // repeatable.
  std::stable_sort(candidates.begin(), candidates.end(), SortTeamsBySortValueAsc);
  CTeam* chosen = candidates.first();

  CPersonal* dismissed = GetPersonalByIndex(chosen->generalManager);
  if (!dismissed) dismissed = GetPersonalByIndex(chosen->GetGeneralManagerIndex());
  // If he already manages the chosen team, nobody is dismissed and no compensation falls due.
  if (dismissed && dismissed != this) {
    // A quarter of the salary is owed, so this must run before the salary is zeroed. The sum is
    // formed in 64 bits and cannot overflow before ToMoney.
    chosen->staffCompensation =
        ToMoney(static_cast<qint64>(chosen->staffCompensation) + static_cast<qint32>(dismissed->salary / 4.0));
    dismissed->contractYears = 0;
    dismissed->salary = 0;
    dismissed->team = kNoIndex;
    // One person can hold both posts, so both are checked.
    if (chosen->headCoach == dismissed->id) chosen->headCoach = kNoIndex;
    if (chosen->generalManager == dismissed->id) chosen->generalManager = kNoIndex;
    if (CoachRecordLine* record =
            dismissed->FindSeasonRecord(chosen->league, -1, chosen->id, kRecordRegularSeason, g_WorldState->Season))
      record->dismissed = true;
    dismissed->CloseLastJobHistoryEntry();
  }
  EmitWorldEvent(JobOffered{chosen->id, id});
  chosen->jobOffered = true;
  lastJobChangeDate = g_WorldState->Date;
}

// Scores regular-season records in two modes. With `allSeasons` it recomputes the scores of all
// seasons and leaves the points alone; without it, it scores last season and also adds to the
// spendable points, so a second run in the same season would credit them twice.
void CPersonal::UpdateLeagueSeasonRecords(bool allSeasons) {
  if (!g_WorldState) return;
  const int currentSeason = g_WorldState->Season;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    // Squaring favours strong leagues and the floor keeps weak ones from counting for almost
    // nothing: prestige 0.9 weighs 0.81, while 0.3 would give 0.09 and is lifted to 0.2.
    const double weight = std::max(league->prestige * league->prestige, kMinLeagueWeight);
    for (CoachRecordLine* record : qAsConst(seasonRecords)) {
      if (!record || record->recordType != kRecordRegularSeason || record->league != league->id) continue;
      // The world's season must already have moved on, since last season is the one just before
      // it.
      if (!allSeasons && record->season + 1 != currentSeason) continue;
      qint64 gmSum = 0, coachSum = 0;
      qint64 gmCount = 0, coachCount = 0;
      qint32 ownSalary = 0;
      for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person) continue;
        const qint32 paid = SeasonSalaryInLeague(*person, league->id, record->season);
        // People with no paid job in that league and season must not pull the average down.
        if (paid <= 0) continue;
        // The role is today's, even for old seasons. The combined role enters both averages.
        if (person->role == kRoleGeneralManager || person->role == kRoleManagerAndCoach) {
          gmSum += paid;
          ++gmCount;
        }
        if (person->role == kRoleHeadCoach || person->role == kRoleManagerAndCoach) {
          coachSum += paid;
          ++coachCount;
        }
        if (person == this) ownSalary = paid;
      }
      // Stays 0 for assistants and scouts, who therefore get the flat 45 below.
      qint64 reference = 0;
      if (role == kRoleGeneralManager || role == kRoleManagerAndCoach)
        reference = gmCount ? gmSum / gmCount : 0;
      else if (role == kRoleHeadCoach)
        reference = coachCount ? coachSum / coachCount : 0;
      // Both are cleared because the role decides which is written; a score from an earlier role
      // would otherwise remain.
      record->gmScore = 0;
      record->coachScore = 0;
      // With 40 wins, 10 ties and overtime losses together, and weight 0.81, this is 145.8. The
      // flat 45 adds 36.45, for 182.25: stored as 182 in full, 91 for an assistant and 45 for a
      // scout.
      double value = 4.0 * record->wins * weight + 2.0 * (record->ties + record->overtimeLosses) * weight;
      if (record->title) value += 200.0 * weight;
      if (ownSalary > 0 && reference > 0)
        value += 50.0 * static_cast<double>(ownSalary / reference) * weight;
      else
        value += 45.0 * weight;
      if (record->award) value += 250.0 * weight;
      // Capped before the cast, as converting a double beyond the quint16 range is undefined in
      // C++.
      const auto score = [](double v) { return static_cast<quint16>(std::min<double>(kMaxPoints, v)); };
      if (role == kRoleGeneralManager || role == kRoleManagerAndCoach) {
        record->gmScore = score(value);
        if (!allSeasons) gmPoints = AddPoints(gmPoints, value);
      }
      if (role == kRoleHeadCoach || role == kRoleManagerAndCoach) {
        record->coachScore = score(value);
        if (!allSeasons) coachPoints = AddPoints(coachPoints, value);
      }
      if (role == kRoleAssistantCoach) {
        record->coachScore = score(value / 2.0);
        if (!allSeasons) coachPoints = AddPoints(coachPoints, value / 2.0);
      }
      if (role == kRoleScout) {
        record->gmScore = score(value / 4.0);
        if (!allSeasons) gmPoints = AddPoints(gmPoints, value / 4.0);
      }
    }
  }
}

// Spends the points that UpdateLeagueSeasonRecords credited, at most one raise per side, so the
// combined role can gain two.
void CPersonal::ImproveAttributes() {
  int spent = 0;
  int managementCode = -1;
  int coachingCode = -1;
  if (role == kRoleGeneralManager || role == kRoleManagerAndCoach || role == kRoleScout) {
    const QVector<int> codes =
        WithTwoBest(*this, {kAttrNegotiating, kAttrPlayerManagement, kAttrScoutingAbilities, kAttrScoutingPotentials});
    managementCode = TryRaise(*this, codes, gmPoints, false, spent);
  }
  if (role == kRoleHeadCoach || role == kRoleManagerAndCoach || role == kRoleAssistantCoach) {
    // Built after the management raise, so an attribute just raised there already counts with its
    // new value when the two best are chosen.
    const QVector<int> codes =
        WithTwoBest(*this, {kAttrPlayerManagement, kAttrScoutingAbilities, kAttrScoutingPotentials,
                            kAttrCoachingForwards, kAttrCoachingDefence, kAttrCoachingGoalies, kAttrCoachingProspects,
                            kAttrOffenseTraining, kAttrDefenseTraining, kAttrPhysicalTraining});
    coachingCode = TryRaise(*this, codes, coachPoints, true, spent);
  }
  const QString oldWord = ConvertExperienceToString(reputation);
  // Both prices are summed before dividing: 200 and 150 add 3 to the reputation, and a single
  // raise at 187 adds 1.
  reputation = static_cast<quint16>(reputation + spent / 100);
  const bool wordChanged = ConvertExperienceToString(reputation) != oldWord;
  if (humanManager && (managementCode != -1 || coachingCode != -1))
    EmitWorldEvent(StaffAttributesImproved{id, managementCode, coachingCode, wordChanged});
}

bool CPersonal::CheckRetirement() {
  int baseAge = 59;
  int step = 10;
  if (role == kRoleGeneralManager || role == kRoleManagerAndCoach) {
    baseAge = 64;
  } else if (role == kRoleScout) {
    baseAge = 64;
    step = 5;
  }
  const int age = GetAge();
  const int r = RandRange1(100);
  if (age <= 75 && r <= (age - baseAge) * step) return false;
  CloseLastJobHistoryEntry();
  retired = true;
  // The posts he held are vacant now, for the computer to fill.
  if (CTeam* own = GetTeamByIndex(team)) {
    if (own->generalManager == id) own->generalManager = kNoIndex;
    if (own->headCoach == id) own->headCoach = kNoIndex;
  }
  team = kNoIndex;
  return true;
}

// Sums the stored record scores, not gmPoints, so spending points in ImproveAttributes does not
// lower it.
quint16 CPersonal::GetGmScore() const {
  quint16 sum = 0;
  for (const CoachRecordLine* record : seasonRecords)
    if (record && record->recordType == kRecordRegularSeason) sum = static_cast<quint16>(sum + record->gmScore);
  return sum;
}

// Assistant coaches count here through their halved scores, whereas a scout's quarter scores go to
// GetGmScore.
quint16 CPersonal::GetCoachScore() const {
  quint16 sum = 0;
  for (const CoachRecordLine* record : seasonRecords)
    if (record && record->recordType == kRecordRegularSeason) sum = static_cast<quint16>(sum + record->coachScore);
  return sum;
}
