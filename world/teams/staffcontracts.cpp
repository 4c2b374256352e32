/*
 * Hires, releases and signs staff for a human manager's team and keeps salaries, posts, job
 * history and control areas in step. The moves build on each other: signing a head coach goes
 * through HandOverToHeadCoach, which may release the coach before him, while other staff are
 * simply hired. Conditions are tested before anything is written, so a refused move leaves no
 * half-done change. DrawStaffContractOptions changes neither the team nor the staff member; its
 * chosen contract is handed to SignStaffContract afterwards. A change of team has to be followed
 * by InvalidateStaffIndex, which hiring and releasing do themselves.
 */
#include "world/teams/staffcontracts.h"

#include <QCoreApplication>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/staffmarket.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

// Roster moves, transactions and trades stay with the manager in both directions of the hand-over;
// only the three areas passed in change hands.
void SetAreas(CPersonal& manager, bool lineup, bool tactics, bool training) {
  manager.controlFlags[kAreaLineup] = lineup;
  manager.controlFlags[kAreaRosterMoves] = true;
  manager.controlFlags[kAreaTransactions] = true;
  manager.controlFlags[kAreaTrades] = true;
  manager.controlFlags[kAreaTactics] = tactics;
  manager.controlFlags[kAreaTraining] = training;
}

// He can join the team: no human manager, free or already on it, and a salary.
bool CanHire(const CTeam& team, const CPersonal& staff, qint32 salary) {
  // Staff already on the team pass as well, which lets a renewal or a move into the head-coach
  // slot use the same path as a new hire.
  return !staff.humanManager && salary >= 0 && (staff.team == kNoIndex || staff.team == team.id);
}

bool CanRelease(const CTeam& team, const CPersonal& staff) { return !staff.humanManager && staff.team == team.id; }

constexpr int kJobTeamField = 0;
constexpr int kJobEndYearField = 5;

// His running job at the team ends today; an entry of another team or one already closed stays.
void CloseJobAt(CPersonal& staff, const CTeam& team) {
  // The history is one flat list with a fixed number of fields per job, so the last job starts
  // that many entries before the end. An empty history makes the base negative.
  const int base = staff.jobHistory.size() - kJobHistoryFields;
  if (base < 0 || staff.jobHistory.at(base + kJobTeamField) != team.id) return;
  // A negative end year marks a job that is still running.
  if (staff.jobHistory.at(base + kJobEndYearField) < 0) staff.CloseLastJobHistoryEntry();
}

QString Tr(const char* text) { return QCoreApplication::translate("StaffContracts", text); }

// The reputation draw and the staff refusal compare against the league's prestige as a
// reputation; the margin keeps 0.7 x 100 at 70.
constexpr double kReputationMargin = 1e-9;
double PrestigeReputation(const CLeague& league) { return league.prestige * 100.0; }

int CountContractBonus(const CPersonal& staff, const CTeam& team, const CLeague& league) {
  int bonus = 0;
  // The draw is scaled by the largest 32-bit value. At prestige 0.7 a draw of 0.5 asks for a
  // reputation of 35, and a reputation of 70 passes whatever is drawn.
  const double draw = RandInt() / 4294967295.0;
  if (draw * PrestigeReputation(league) <= staff.reputation + kReputationMargin) ++bonus;
  const CTournament* playoffs = league.GetPlayoffTournament(false);
  if (playoffs && playoffs->GetFinalTeamId(false) == team.id) ++bonus;
  return bonus;
}

bool CanSign(const CPersonal& staff) { return !staff.humanManager && !staff.retired; }

}  // namespace

qint64 GetStaffMoneyLeft(const CTeam& team) {
  // The first operand is widened so that the whole subtraction runs in 64 bits. The result is
  // negative when the team has overspent.
  return static_cast<qint64>(team.staffBudget) - team.staffCompensation - team.GetStaffPayroll();
}

bool HireStaffMember(CTeam& team, CPersonal& staff, qint32 salary) {
  if (!CanHire(team, staff, salary)) return false;
  staff.team = team.id;
  staff.salary = salary;
  InvalidateStaffIndex();
  return true;
}

bool ReleaseStaffMember(CTeam& team, CPersonal& staff) {
  if (!CanRelease(team, staff)) return false;
  // The compensation is looked up by his id, so it is booked while his record still shows his team
  // and salary.
  team.staffCompensation = ToMoney(static_cast<qint64>(team.staffCompensation) + GetStaffReleaseCompensation(staff.id));
  CloseJobAt(staff, team);
  staff.team = kNoIndex;
  staff.salary = 0;
  if (team.headCoach == staff.id) team.headCoach = kNoIndex;
  if (team.generalManager == staff.id) team.generalManager = kNoIndex;
  InvalidateStaffIndex();
  return true;
}

bool HandOverToHeadCoach(CTeam& team, CPersonal& manager, CPersonal& coach, qint32 salary) {
  // Whether the new coach can be hired is settled first; otherwise a failed hand-over could
  // already have cost the team its old coach.
  if (manager.team != team.id || &manager == &coach || !CanHire(team, coach, salary)) return false;
  if (manager.role == kRoleManagerAndCoach) {
    manager.role = kRoleGeneralManager;
  } else {
    CPersonal* previous = GetPersonalByIndex(team.headCoach);
    // A coach who already holds the slot is not released, or the team would pay him compensation
    // just before hiring him again.
    if (previous && previous != &manager && previous != &coach) ReleaseStaffMember(team, *previous);
  }
  SetAreas(manager, false, false, false);
  HireStaffMember(team, coach, salary);
  team.headCoach = coach.id;
  return true;
}

bool TakeOverHeadCoaching(CTeam& team, CPersonal& manager, CPersonal& coach) {
  // The release is both the last test and the first change, so it must stay behind the check of
  // the manager's team.
  if (manager.team != team.id || !ReleaseStaffMember(team, coach)) return false;
  if (manager.role == kRoleGeneralManager) manager.role = kRoleManagerAndCoach;
  team.headCoach = manager.id;
  SetAreas(manager, true, true, true);
  return true;
}

StaffContractOptions DrawStaffContractOptions(const CPersonal* staff, const CTeam* team) {
  StaffContractOptions offer;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!team || !league) return offer;
  if (!staff || !CanSign(*staff)) {
    offer.refusal = StaffContractRefusal::kNoStaff;
    return offer;
  }
  offer.demand = staff->CalcSalaryDemand(league);
  offer.bonus = CountContractBonus(*staff, *team, *league);
  const double shares[StaffContractOptions::kCount] = {1.0, 0.95, 0.9};
  for (int i = 0; i < StaffContractOptions::kCount; ++i) {
    // With a demand of 100000 and a bonus of 1 the offers are 100000 for 2 seasons, 95000 for 3
    // and 90000 for 4, the last two before rounding. They are filled in even when a refusal
    // follows.
    const qint32 salary = static_cast<qint32>(offer.demand * shares[i]);
    offer.options[i].salary = i == 0 ? offer.demand : RoundMoneyAmount(salary, true);
    offer.options[i].length = static_cast<quint16>(i + 1 + offer.bonus);
  }
  // Lack of interest is reported before lack of money. At prestige 0.7 a reputation of 71 refuses
  // and 70 does not; at prestige 1.0 or more nobody refuses on this ground. The money must cover
  // the full demand, even if a cheaper option would fit.
  if (league->prestige < 1.0 && staff->reputation > PrestigeReputation(*league) + kReputationMargin)
    offer.refusal = StaffContractRefusal::kNotInterested;
  else if (GetStaffMoneyLeft(*team) < offer.demand)
    offer.refusal = StaffContractRefusal::kCannotAfford;
  else
    offer.refusal = StaffContractRefusal::kNone;
  return offer;
}

QString StaffContractRefusalText(StaffContractRefusal refusal, const QString& name) {
  switch (refusal) {
    case StaffContractRefusal::kNone:
      return QString();
    case StaffContractRefusal::kNoTeam:
      return Tr("You need a team of your own to sign %1.").arg(name);
    case StaffContractRefusal::kNoStaff:
      return Tr("There is nobody to sign.");
    case StaffContractRefusal::kNotInterested:
      return Tr("%1 is not interested.").arg(name);
    case StaffContractRefusal::kCannotAfford:
      return Tr("You can't afford to sign %1. His demand is too high.").arg(name);
  }
  return QString();
}

bool SignStaffContract(CTeam& team, CPersonal& staff, CPersonal& manager, const JobContract& contract) {
  if (manager.team != team.id || &manager == &staff || !CanSign(staff) || contract.length == 0 || contract.salary < 0 ||
      !MayJoinTeam(staff, team))
    return false;
  // Noted before the team changes below, because the contract length and the job history both
  // depend on it.
  const bool renewal = staff.team == team.id;
  if (CTeam* employer = renewal ? nullptr : GetTeamByIndex(staff.team)) {
    // He leaves a club of a lesser league: its posts and his job there end, without pay.
    CloseJobAt(staff, *employer);
    if (employer->headCoach == staff.id) employer->headCoach = kNoIndex;
    if (employer->generalManager == staff.id) employer->generalManager = kNoIndex;
    // He must be without a team here, or the hiring check below would turn him down. That hiring
    // also invalidates the staff index for this change.
    staff.team = kNoIndex;
    staff.salary = 0;
  }
  if (staff.role == kRoleHeadCoach) {
    if (!HandOverToHeadCoach(team, manager, staff, contract.salary)) return false;
  } else {
    HireStaffMember(team, staff, contract.salary);
  }
  // A contract of 2 seasons is stored as 3 for a renewal and as 2 for a new hire.
  staff.contractYears = static_cast<quint16>(contract.length + (renewal ? 1 : 0));
  if (!renewal) {
    // Without a world state the date is invalid, and its year, month and day are all 0. A renewal
    // adds no entry, since his job at the team simply goes on.
    const QDate today = g_WorldState ? g_WorldState->Date : QDate();
    staff.AddJobHistoryEntry(team.id, contract.salary, today.year(), today.month(), today.day());
  }
  return true;
}
