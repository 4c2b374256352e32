// The daily staff and player passes.
#include "sim/calendar/playerpass.h"

#include <QVector>
#include <algorithm>
#include <optional>
#include <utility>

#include "news/staffnews.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr int kManagerNoticeDays = 25;
constexpr int kStaffNoticeDays = 20;
constexpr int kJobSearchPauseDays = 20;
constexpr double kJobOfferChance = 0.15;
constexpr int kEvaluationDelayDays = 15;
constexpr int kWeakPotential = 400;
constexpr int kLongInjuryDays = 180;
constexpr int kCareerEndingInjuryDays = 270;
// Slots of the league's stored min and average levels (four per group) of the physical and
// the goalie rating groups.
constexpr int kPhysicalMinLevel = 4;
constexpr int kGoalieMinLevel = 16;

std::function<void(PlayerStep, const CPlayer&)> g_stepObserver;

void Note(PlayerStep step, const CPlayer& player) { NotePlayerStep(step, player); }

void ReportProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

// The progress display is throttled by time: a walk of every person reports at every 64th.
constexpr int kProgressStride = 64;
void ReportProgressAt(const DayState& day, int position) {
  if (position % kProgressStride == 0) ReportProgress(day);
}

bool IsLastDayOfMonth(const QDate& date) { return date.isValid() && date.day() == date.daysInMonth(); }

// The daily passes read fields from the first lines of every record (CPlayer keeps them there),
// and the player pass his first contract too: records are fetched some persons ahead and
// contracts, whose place the record holds, half as far, so that the waits overlap. The fetches
// are forced inline: a call of a function that only fetches is taken for one without effect and
// dropped.
constexpr int kFetchRecordAhead = 8;
constexpr int kFetchContractAhead = 4;

[[gnu::always_inline]] inline void FetchForDailyPass(const CPlayer* player) {
  if (!player) return;
  FetchFields(&player->retired, &player->team, &player->contracts, &player->playingHurt, &player->rosterMoveMark,
              &player->transferQuoteDate, &player->condition, &player->franchiseTeamId, &player->injuryDaysLeft,
              &player->position);
}

[[gnu::always_inline]] inline void FetchContractForDailyPass(const CPlayer* player) {
  if (!player || player->contracts.isEmpty()) return;
  const CContract* first = player->contracts.constData();
  FetchFields(&first->status, &first->currentYear);
}

[[gnu::always_inline]] inline void FetchForStaffPass(const CPersonal* staff) {
  if (!staff) return;
  FetchFields(&staff->team, &staff->lastJobChangeDate, &staff->salaryEarned, &staff->humanManager, &staff->salary);
}

// The month-end reset reads and writes a few fields of every record, and his birth day.
[[gnu::always_inline]] inline void FetchForMonthEndReset(const CPlayer* player) {
  if (!player) return;
  FetchFields(&player->removed, &player->retired, &player->team, &player->trainingFocusFlags,
              &player->developedThisMonth, &player->improvedPosition, &player->improvedAttribute,
              &player->franchiseTeamId, &player->birthDate);
}

[[gnu::always_inline]] inline void FetchAhead(int i, int count) {
  if (i + kFetchRecordAhead < count) FetchForDailyPass(g_PlayerList.at(i + kFetchRecordAhead));
  if (i + kFetchContractAhead < count) FetchContractForDailyPass(g_PlayerList.at(i + kFetchContractAhead));
}

// On a month end the pass also takes each player's declines: their progress and onsets, his
// ratings, and what his overall rating and ability update reads and writes, the position ratings'
// block among them (its place is in the record, so it is fetched half as far ahead).
[[gnu::always_inline]] inline void FetchDeclinesAhead(int i, int count) {
  if (i + kFetchRecordAhead < count)
    if (const CPlayer* p = g_PlayerList.at(i + kFetchRecordAhead))
      FetchFields(&p->mentalDeclineProgress, &p->skillDeclineOnset, &p->screening, &p->acceleration,
                  &p->injuryProneness, &p->archetype, &p->ability, &p->positionRatings, &p->overallRating,
                  &p->improvedAttribute);
  if (i + kFetchContractAhead < count)
    if (const CPlayer* p = g_PlayerList.at(i + kFetchContractAhead)) FetchBlockOf(p->positionRatings);
}

bool IsMonthlyDevelopmentOn() {
  if (!g_WorldState) return false;
  if (g_WorldState->GameMode == kHistoricalWorld) return g_WorldState->HistoricalDevelopment == 1;
  return g_WorldState->DevelopmentEnabled;
}

// r = 1 + trunc(100 x u): 1..100, and 101 when the draw is exactly 1.
int RetirementDraw() { return 1 + static_cast<int>(100.0 * RandUnit()); }

bool HasWeakPotential(const CPlayer& player) {
  if (player.IsSkater()) return (player.defensivePotential + player.offensivePotential) / 2.0 < kWeakPotential;
  return player.goaliePotential < kWeakPotential;
}

bool IsInjured(const CPlayer& player) { return player.injury != kNoInjury; }

// 1 January: a free player who is too old, too weak or long injured may end his career.
bool RetiresAsFreePlayer(const CPlayer& player, int age) {
  const int aging = player.aging;
  const bool covered =
      age > aging + 20 || HasWeakPotential(player) || (IsInjured(player) && player.injuryDaysLeft > kLongInjuryDays);
  if (!covered) return false;
  return RetirementDraw() < age - aging + 30;
}

// 30 June: a veteran's season-end decision, from what is left of his contract, his age, his
// status and his level against his main league.
bool RetiresAtSeasonEnd(CPlayer& player, int age, bool hasFranchiseTeam) {
  const CContract* contract = player.GetContract(false, false);
  const int yearsLeft = contract ? contract->GetYearsRemaining() : 0;
  int score = 0;
  if (!hasFranchiseTeam || yearsLeft == 1) ++score;
  if (age >= 40) ++score;
  if (age >= 45) ++score;
  if (player.rosterStatus == kRosterCapNotCounted) ++score;
  if (IsInjured(player) && player.injuryDaysLeft >= kCareerEndingInjuryDays) ++score;
  if (score < 2) {
    const bool skater = player.IsSkater();
    const int rating = skater ? player.GetPhysicalRating(false) : player.GetGoalieRating();
    if (const CLeague* main = player.GetMainCareerLeague()) {
      const int slot = skater ? kPhysicalMinLevel : kGoalieMinLevel;
      const int level = (main->ratingLevels[slot] + main->ratingLevels[slot + 1]) / 2;
      if (rating < level) ++score;
    }
    if (score < 2) return false;
  }
  return RetirementDraw() < age + 5 * (10 - yearsLeft);
}

// The notices of the last contract year, on their day before the league's next season.
void PostContractNotices(CPersonal& staff, CTeam& team, const CLeague* league, const QDate& today) {
  if (!league || staff.contractYears != 1 || staff.role == kRoleOwner) return;
  const qint64 daysToNextSeason = today.daysTo(league->seasonDate);
  if (staff.humanManager) {
    if (daysToNextSeason == kManagerNoticeDays) PostManagerContractExpiringNews(&team, &staff);
  } else if (team.humanControlled) {
    if (daysToNextSeason == kStaffNoticeDays) PostStaffContractExpiringMessage(&team, &staff);
  }
}

// The calendar facts of the day that the player steps test, worked out once for the pass.
struct PassDay {
  explicit PassDay(const QDate& today)
      : dayOfMonth(today.day()),
        draftRightsExpire(today.month() == 8 && dayOfMonth == 15),
        quarterStart(dayOfMonth == 1 && (today.month() - 1) % 3 == 0),
        monthEnd(IsLastDayOfMonth(today)) {
    // The salaries are shares of the world date's year, as CPlayer::PayDailySalary() books them.
    const QDate date = WorldDate();
    daysInYear = date.isValid() ? date.daysInYear() : 365;
  }
  int dayOfMonth;
  bool draftRightsExpire;
  bool quarterStart;
  bool monthEnd;
  int daysInYear;
  WorldDateAges ages;
};

// A transfer quote lapses 30 days on: quoted.addDays(30) < today. A quote whose day number is more
// than 30 before today's is decided on the day numbers alone (30 days on is then a valid, earlier
// date); the few others, recent or at the calendar's end, ask QDate as before.
bool TransferQuoteLapsed(const QDate& quoted, const QDate& today) {
  if (!quoted.isValid()) return false;
  if (quoted.toJulianDay() + 30 < today.toJulianDay()) return true;
  return quoted.addDays(30) < today;
}

// The daily steps of a player who is still active.
void RunActivePlayerDay(DayState& day, const PassDay& pass, CPlayer& player, CTeam* team, CLeague* league) {
  const QDate& today = day.today;
  const bool playable = league && league->isPlayable;
  if (player.rosterMoveMark == kPendingRosterMove) player.rosterMoveMark = kNoRosterMove;
  if (pass.draftRightsExpire) {
    Note(PlayerStep::ExpireDraftRights, player);
    player.ExpireDraftRights(true);
  }
  if (pass.quarterStart) {
    Note(PlayerStep::CalcStayHomeValue, player);
    player.CalcStayHomeValue();
  }
  if (TransferQuoteLapsed(player.transferQuoteDate, today)) player.transferValue = 0;
  if (playable) {
    Note(PlayerStep::RecoverCondition, player);
    player.RecoverConditionDaily();
    Note(PlayerStep::AgeMoodEvents, player);
    // Most players hold no mood event (a kind and its days): the ageing is called for the others.
    if (player.moodEvents.size() >= 2) player.AgeMoodEventsDaily();
    const int reviewDay = player.id % 2 == 0 ? 7 : 14;
    if (league->seasonPhase == kPhaseRegularSeason && player.rosterStatus != kRosterInjuryReserve &&
        pass.dayOfMonth == reviewDay) {
      Note(PlayerStep::CheckIceTime, player);
      player.CheckIceTime();
    }
  }
  if (pass.monthEnd && IsMonthlyDevelopmentOn() && (IsHistoricalWorld() || league)) {
    Note(PlayerStep::DevelopmentReport, player);
    AddDevelopmentReportLines(day, player, pass.ages);
  }
  if (player.injuryDaysLeft > 0 && !player.careerEndingInjury) {
    Note(PlayerStep::AdvanceInjury, player);
    player.AdvanceInjuryDay();
  }
  if (player.irlDaysLeft > 0) --player.irlDaysLeft;
  const bool readyToReturn =
      player.irlDaysLeft == 0 && player.injury == kNoInjury && player.rosterStatus == kRosterInjuryReserve;
  if (readyToReturn && playable && team && !team->rosterMovesPending && team->IsAreaHandledByAi(kRosterMovesArea))
    team->rosterMovesPending = true;
  if (readyToReturn && day.managerTeam && player.team == day.managerTeam->id)
    day.managerTeam->injuryReturnPlayer = player.id;
  if (CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    Note(PlayerStep::PaySalary, player);
    player.PayDailySalary(*franchise, pass.daysInYear);
  }
  if (!player.IsSkater()) {
    Note(PlayerStep::RestGoalie, player);
    player.RecoverGoalieConditionDaily();
  }
}

}  // namespace

void SetPlayerStepObserver(std::function<void(PlayerStep, const CPlayer&)> observer) {
  g_stepObserver = std::move(observer);
}

void NotePlayerStep(PlayerStep step, const CPlayer& player) {
  if (g_stepObserver) g_stepObserver(step, player);
}

void RunDailyStaffPass(DayState& day) {
  const QDate& today = day.today;
  const bool firstOfMonth = today.day() == 1;
  // The owners' monthly reviews read the standings of their leagues' teams.
  std::optional<LeagueTeamsScope> leagueTeams;
  if (firstOfMonth) leagueTeams.emplace();
  // The salaries are shares of the world date's year, found once for the pass.
  const int salaryDays = g_WorldState ? StaffSalaryDays() : 0;
  const int count = g_PersonalList.size();
  for (int i = 0; i < count && i < g_PersonalList.size(); ++i) {
    ReportProgressAt(day, i);
    if (i + kFetchRecordAhead < std::min(count, static_cast<int>(g_PersonalList.size())))
      FetchForStaffPass(g_PersonalList.at(i + kFetchRecordAhead));
    CPersonal* staff = g_PersonalList.at(i);
    if (!staff) continue;
    CTeam* team = GetTeamByIndex(staff->team);
    CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (team) {
      PostContractNotices(*staff, *team, league, today);
      if (g_WorldState) staff->PayDailySalary(*team, salaryDays);
    }
    if (league && league->isPlayable && staff != day.manager && league->seasonPhase == kPhaseRegularSeason &&
        firstOfMonth && staff->role == kRoleOwner) {
      const QDate firstGame = league->GetFirstRegularSeasonGameDate();
      if (firstGame.isValid() && firstGame.daysTo(today) >= kEvaluationDelayDays)
        staff->EvaluateSeasonPerformance(false);
    }
    // A manager who never lost a job has waited long enough.
    const bool waited =
        !staff->lastJobChangeDate.isValid() || staff->lastJobChangeDate.daysTo(today) > kJobSearchPauseDays;
    if (staff->humanManager && !team && waited && RandUnit() <= kJobOfferChance) staff->CreateJobOffer();
  }
}

namespace {

// GetAge() <= `years` told by the birth day: a person born on or before the day `years` + 1 years
// before the world date (28 February for 29 February in a common year) is older. Without a world
// date, a birth date or that day, GetAge() itself.
class AgeAtMost {
 public:
  explicit AgeAtMost(int years) : m_years(years) {
    if (!g_WorldState || !g_WorldState->Date.isValid()) return;
    const QDate& today = g_WorldState->Date;
    const int year = today.year() - years - 1;
    if (year < 1) return;
    const int day = today.month() == 2 && today.day() == 29 && !QDate::isLeapYear(year) ? 28 : today.day();
    const QDate cut(year, today.month(), day);
    if (!cut.isValid()) return;
    m_lastOlder = cut.toJulianDay();
    m_known = true;
  }
  bool operator()(const CPerson& person) const {
    if (!m_known || !person.GetBirthDate().isValid()) return person.GetAge() <= m_years;
    return person.GetBirthDate().toJulianDay() > m_lastOlder;
  }

 private:
  int m_years;
  bool m_known = false;
  qint64 m_lastOlder = 0;
};

}  // namespace

void RunMonthEndPlayerReset(DayState& day) {
  const bool listUnattached = IsHistoricalWorld() && g_WorldState->HistoricalDevelopment == 1;
  const AgeAtMost twentyOrYounger(20);
  // Who trains each team is asked once per team: -1 not yet known, 0 the manager, 1 the computer.
  QVector<qint8> computerTrains(g_TeamList.size(), -1);
  const int count = g_PlayerList.size();
  for (int i = 0; i < count && i < g_PlayerList.size(); ++i) {
    if (i + kFetchRecordAhead < std::min(count, static_cast<int>(g_PlayerList.size())))
      FetchForMonthEndReset(g_PlayerList.at(i + kFetchRecordAhead));
    CPlayer* player = g_PlayerList.at(i);
    if (!player || player->removed || player->retired) continue;
    ReportProgressAt(day, i);
    const CTeam* team = GetTeamByIndex(player->team);
    bool clearFocus = !team;
    if (team && player->team < computerTrains.size()) {
      qint8& known = computerTrains[player->team];
      if (known < 0) known = team->IsAreaHandledByAi(kTrainingArea) ? 1 : 0;
      clearFocus = known == 1;
    } else if (team) {
      clearFocus = team->IsAreaHandledByAi(kTrainingArea);
    }
    if (clearFocus)
      for (bool& focus : player->trainingFocusFlags) focus = false;
    player->developedThisMonth = false;
    player->improvedPosition = -1;
    player->improvedAttribute = -1;
    if (listUnattached && !GetTeamByIndex(player->franchiseTeamId)) day.monthEndDevelopment.append(player);
    if (twentyOrYounger(*player)) player->RollHeightGrowth();
  }
}

void RunDailyPlayerPass(DayState& day) {
  const QDate& today = day.today;
  const PassDay pass(today);
  const bool tuesday = today.dayOfWeek() == Qt::Tuesday;
  const bool newYearsDay = today.month() == 1 && today.day() == 1;
  const bool seasonEndDay = today.month() == 6 && today.day() == 30;
  const bool followsRealCareers = IsHistoricalWorld() && g_WorldState->HistoricalDevelopment == 0;
  const int count = g_PlayerList.size();
  const bool declines = pass.monthEnd && IsMonthlyDevelopmentOn();
  for (int i = 0; i < count && i < g_PlayerList.size(); ++i) {
    ReportProgressAt(day, i);
    FetchAhead(i, std::min(count, static_cast<int>(g_PlayerList.size())));
    if (declines) FetchDeclinesAhead(i, std::min(count, static_cast<int>(g_PlayerList.size())));
    CPlayer* player = g_PlayerList.at(i);
    if (!player || player->removed) continue;
    CTeam* team = GetTeamByIndex(player->team);
    CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!player->retired) RunActivePlayerDay(day, pass, *player, team, league);
    if (player->removed || player->retired) continue;
    if (tuesday) {
      Note(PlayerStep::AgeOtherTeamsReports, *player);
      player->AgeOtherTeamsReports();
    }
    if (followsRealCareers) continue;
    if (!newYearsDay && !seasonEndDay) continue;
    const int age = player->GetAge();
    const bool hasFranchiseTeam = GetTeamByIndex(player->franchiseTeamId) != nullptr;
    if (newYearsDay && !hasFranchiseTeam && RetiresAsFreePlayer(*player, age)) {
      Note(PlayerStep::Retire, *player);
      player->Retire();
      continue;
    }
    if (seasonEndDay && age >= player->aging + 20 && RetiresAtSeasonEnd(*player, age, hasFranchiseTeam)) {
      Note(PlayerStep::Retire, *player);
      player->Retire();
    }
  }
}
