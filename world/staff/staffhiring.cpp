// Staff members hired by teams and leaving them, a human manager taking over a team, and the
// salary a staff member asks.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/hiringchain.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kLeavingReputation = 35;
constexpr quint16 kLeavingReputationLoss = 20;
constexpr quint16 kTakeOverConfidence = 70;
constexpr qint32 kStaffBudgetTopUp = 50000;

void HireGeneralManagers(CTeam* team) {
  RunHiringChain(team, [](CTeam& t) { return t.KiHireGeneralManager(true); });
}

void HireHeadCoaches(CTeam* team) {
  RunHiringChain(team, [](CTeam& t) { return t.KiHireHeadCoach(); });
}

// Each post is emptied only if it names this person, so a successor already entered stays. Someone
// holding both posts loses both.
void ClearPostsOf(CTeam& team, qint32 personId) {
  if (team.headCoach == personId) team.headCoach = kNoIndex;
  if (team.generalManager == personId) team.generalManager = kNoIndex;
}

// Without a world the date is invalid, and QDate then reports year, month and day as 0, which is
// what the entry stores.
void AddJobToday(CPersonal& person, qint32 team, qint32 salary) {
  const QDate today = g_WorldState ? g_WorldState->Date : QDate();
  person.AddJobHistoryEntry(team, salary, today.year(), today.month(), today.day());
}

// The scout's or assistant coach's demand: k x the rate of his reputation band, or, when the
// league pays more, k x (base x share / 100).
qint32 SmallStaffDemand(quint16 reputation, const int (&rates)[10], double share, double base) {
  // With a draw of 0.5, k is 100. A scout of reputation 45 falls in band 4, rate 250, and asks
  // 25000.
  const int k = static_cast<int>(90 + 20 * RandUnit());
  // Ten points make a band, and everything from 90 up shares the last one, which keeps the index
  // inside the table.
  const int rate = rates[std::min<int>(reputation / 10, 9)];
  qint64 demand = static_cast<qint64>(k) * rate;
  // The league's share wins only when it is larger: base 600000 at 0.05 is 30000, above 25000, so
  // a new draw of 0.5 gives 100 x 300 = 30000.
  if (base * share > demand) {
    const int k2 = static_cast<int>(90 + 20 * RandUnit());
    demand = static_cast<qint64>(k2) * (static_cast<qint64>(base * share) / 100);
  }
  // The cap lies just below the 32-bit limit, so the narrowing cast cannot overflow.
  return static_cast<qint32>(std::min<qint64>(demand, 2147480000));
}

}  // namespace

// Places him at a team on a computed salary. Unlike TakeOverTeam it does not release the earlier
// holders of the posts or handle a team he had before.
void CPersonal::HireByTeam(CTeam* hiring, bool postLeagueLetter, bool keepHeadCoach) {
  if (!hiring) {
    if (g_trace_mode) TraceLog(QStringLiteral("HireByTeam - Team -> NULL"));
    return;
  }
  team = hiring->id;
  // keepHeadCoach counts only if the post names an existing person; otherwise he becomes head
  // coach as well as general manager.
  if (!keepHeadCoach || !GetPersonalByIndex(hiring->headCoach)) hiring->headCoach = id;
  hiring->generalManager = id;
  CLeague* league = GetLeagueByIndex(hiring->league);
  // Stored once and reused for the job entry: the demand contains random draws, so a second call
  // could give another figure.
  salary = CalcSalaryDemand(league);
  // A draw of 0.5 gives 3 years; fractions are cut off.
  contractYears = static_cast<quint16>(2 + 2 * RandUnit());
  AddJobToday(*this, hiring->id, salary);
  hiring->humanControlled = true;
  EmitWorldEvent(ManagerHired{hiring->id, id, hiring->league, hiring->GetActiveRosterCount() != 0 && postLeagueLetter});
  ResetTeamRelationTable();
}

// Undoes his employment, then lets the computer refill the team. His posts, team and job entry are
// closed before the hiring chains run, so they find real vacancies. `own` keeps the team at hand
// after the team field is reset.
void CPersonal::LeaveTeam() {
  CTeam* own = GetTeamByIndex(team);
  if (!own) {
    if (g_trace_mode) TraceLog(QStringLiteral("LeaveTeam - Team -> NULL"));
    return;
  }
  EmitWorldEvent(StaffLeftTeam{own->id, id});
  salary = 0;
  contractYears = 0;
  team = kNoIndex;
  ClearPostsOf(*own, id);
  own->humanControlled = false;
  own->RemoveScoutingReports();
  CloseLastJobHistoryEntry();
  HireGeneralManagers(own);
  // Only this role covers the bench too; when a pure general manager leaves, the head coach's post
  // is not refilled here.
  if (role == kRoleManagerAndCoach) HireHeadCoaches(own);
  // Reputation 36 drops to 16, while 35 stays 35. The threshold is above the loss, so the unsigned
  // value cannot wrap below zero.
  if (reputation > kLeavingReputation) reputation = static_cast<quint16>(reputation - kLeavingReputationLoss);
  const CLeague* league = GetLeagueByIndex(own->league);
  // With the season under way, the team must be playable again at once after the change of staff;
  // in the off-season both steps are skipped.
  if (league && league->seasonPhase != kPhaseOffseason) {
    own->KiCheckRoster(true);
    own->KiPrepareNextGame();
  }
  farmControl.clear();
  if (g_WorldState) lastJobChangeDate = g_WorldState->Date;
}

void CPersonal::TakeOverTeam(CTeam* target) { TakeOverTeam(target, TakeOverTerms()); }

// Moves him to the target in a fixed order: release the present manager and coach, vacate and
// refill his old team, then enter him with the agreed terms. Used also for someone without a team,
// in which case the middle part is skipped.
void CPersonal::TakeOverTeam(CTeam* target, const TakeOverTerms& terms) {
  if (!target) {
    if (g_trace_mode) TraceLog(QStringLiteral("TakeOverTeam - Team -> NULL"));
    return;
  }
  CPersonal* owner = GetPersonalByIndex(target->GetOwnerIndex());
  CPersonal* manager = GetPersonalByIndex(target->generalManager);
  // A manager who keeps the head coach lets only the holder of the general manager's post go.
  if (!manager && !terms.keepHeadCoach) manager = GetPersonalByIndex(target->GetGeneralManagerIndex());
  // A null coach makes the loop below pass over the bench, so the head coach keeps his post and
  // contract.
  CPersonal* coach = terms.keepHeadCoach ? nullptr : GetPersonalByIndex(target->headCoach);
  const qint32 season = g_WorldState ? g_WorldState->Season : -1;
  for (CPersonal* leaving : {manager, coach}) {
    // He may already hold a post at the target; dismissing him would close his own job and mark
    // his record.
    if (!leaving || leaving == this) continue;
    ClearPostsOf(*target, leaving->id);
    // A stale post is only emptied; a person already gone (a combined post) is done.
    if (leaving->team != target->id) continue;
    if (terms.announceDismissal && leaving == manager) EmitWorldEvent(StaffDismissed{target->id, leaving->id, true});
    leaving->team = kNoIndex;
    leaving->salary = 0;
    leaving->contractYears = 0;
    // Only an existing regular season record for this team and season is flagged; a manager with
    // none gets no record made for it.
    if (CoachRecordLine* record =
            leaving->FindSeasonRecord(target->league, -1, target->id, kRecordRegularSeason, season))
      record->dismissed = true;
    leaving->CloseLastJobHistoryEntry();
  }

  CTeam* old = GetTeamByIndex(team);
  if (old && old != target) {
    // He leaves his old posts and job before the computer fills them.
    ClearPostsOf(*old, id);
    CloseLastJobHistoryEntry();
    team = target->id;
    HireGeneralManagers(old);
    old->humanControlled = false;
    // A separate head coach at the old team stays. If he held that post himself, it was emptied
    // above and is filled now.
    if (!GetPersonalByIndex(old->headCoach)) HireHeadCoaches(old);
  }
  team = target->id;
  if (!terms.keepHeadCoach) target->headCoach = id;
  target->generalManager = id;
  if (owner) owner->confidence = kTakeOverConfidence;
  target->jobOffered = false;
  target->KiAssignScouts();
  // The salary comes from the terms, not from CalcSalaryDemand as in HireByTeam.
  salary = terms.salary;
  contractYears = terms.contractYears;
  AddJobToday(*this, target->id, terms.salary);
  CloseJobTalks(target);
  EmitWorldEvent(ManagerHired{target->id, id, target->league, true});
  target->humanControlled = true;
  ResetTeamRelationTable();
}

// Wipes both sides of a negotiation, the owner's offer and his own demand, so that no old figures
// carry into later talks. A team without an owner record still has its budget checked.
void CPersonal::CloseJobTalks(CTeam* at) {
  if (!at) return;
  if (CPersonal* owner = GetPersonalByIndex(at->GetOwnerIndex())) {
    owner->offeredSalary = 0;
    owner->offeredLength = 0;
    owner->answersLeft = 0;
    owner->dealAgreed = false;
  }
  demandedSalary = 0;
  demandedLength = 0;
  // Widened to 64 bits before subtracting. Budget 100000, compensation 20000 and payroll 90000
  // leave -10000, so the budget becomes 100000 + 20000 + 50000 = 170000.
  if (static_cast<qint64>(at->staffBudget) - at->staffCompensation - at->GetStaffPayroll() < 0)
    at->staffBudget = ToMoney(static_cast<qint64>(at->staffBudget) + at->staffCompensation + kStaffBudgetTopUp);
}

// For managers and head coaches, reputation is measured against league prestige and the base is
// the floor. With average 1000000, prestige 0.8 and reputation 36 the share is 36 / 72, so 500000;
// a poor-slot value of 600000 and a draw of 0.5 give a base of 540000, which wins. The result is
// rounded at the end.
qint32 CPersonal::CalcSalaryDemand(const CLeague* league) const {
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("CalcSalaryDemand - League -> NULL"));
    return 0;
  }
  const qint32 average = league->financeValues[CLeague::kSalaryAverageSlot];
  double top = 0.0;
  double base = 0.0;
  if (average > 0) {
    top = average;
    base = (0.7 + 0.4 * RandUnit()) * league->financeValues[CLeague::kSalaryPoorSlot];
  } else {
    // Without a salary average the payroll budget stands in: 20000000 gives a top of 1000000 and,
    // with a draw of 0.5, a base of 600000.
    const qint32 budget = league->GetAveragePayrollBudget();
    top = budget / 20.0;
    base = (budget / 20) * (0.5 + 0.2 * RandUnit());
  }
  static const int kScoutRates[10] = {50, 75, 100, 150, 250, 300, 450, 600, 750, 1000};
  static const int kAssistantRates[10] = {100, 150, 200, 300, 500, 750, 1000, 1500, 2000, 2500};
  qint32 demand = 0;
  switch (role) {
    case kRoleManagerAndCoach:
    case kRoleGeneralManager:
    case kRoleHeadCoach: {
      // A league of prestige 0 gives the reputation term nothing: the base salary applies.
      const double byReputation = league->prestige > 0.0 ? reputation / (league->prestige * 90.0) * top : 0.0;
      demand = ToMoney(byReputation);
      if (demand < base) demand = ToMoney(base);
      break;
    }
    case kRoleScout:
      demand = SmallStaffDemand(reputation, kScoutRates, 0.05, base);
      break;
    case kRoleAssistantCoach:
      demand = SmallStaffDemand(reputation, kAssistantRates, 0.1, base);
      break;
    default:
      demand = 0;
  }
  return RoundMoneyAmount(demand, true);
}

bool CPersonal::IsWillingToJoinLeague(const CTeam* joining) const {
  const CLeague* league = joining ? GetLeagueByIndex(joining->league) : nullptr;
  if (!league) return false;
  const double p = league->prestige;
  if (p > 0.9) return true;
  int bar = 19;
  if (p > 0.75)
    bar = 74;
  else if (p > 0.6)
    bar = 49;
  else if (p > 0.5)
    bar = 39;
  else if (p > 0.4)
    bar = 34;
  return reputation <= bar;
}
