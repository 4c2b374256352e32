// A human manager takes a general manager's post or renews his own: the three contracts of an
// application, the owner's single offer, and the take-over both lead to.
#include "world/staff/managerpost.h"

#include <QCoreApplication>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ManagerPost", text); }

constexpr quint16 kTenureYears = 3;
constexpr qint32 kLeastStaffRoom = 2000;
constexpr double kStaffRoomShare = 0.8;

// The next RandInt word as a fraction of 2^32, in [0, 1).
double RandFraction() { return RandInt() / 4294967296.0; }

// Drops the fraction; callers round to a presentable amount afterwards.
qint32 Truncated(double amount) { return static_cast<qint32>(amount); }

// The team won the final of its league's last playoffs.
bool WonLeaguePlayoffs(const CTeam& team, const CLeague& league) {
  // A league without a playoff tournament counts as not won.
  const CTournament* playoffs = league.GetPlayoffTournament(false);
  return playoffs && playoffs->GetFinalTeamId(false) == team.id;
}

// Three independent tests add one each. The sum lengthens all three contracts of
// DrawJobContractOptions.
int CountBonus(const CPersonal& manager, const CTeam& team, const CLeague& league) {
  int bonus = 0;
  // The draw is scaled by prestige, so a grander league is harder to impress. If prestige x 100 is
  // 80 and the reputation 60, draws up to 0.75 pass; a reputation of 80 passes with any draw.
  if (RandFraction() * league.prestige * 100.0 <= manager.reputation) ++bonus;
  if (WonLeaguePlayoffs(team, league)) ++bonus;
  // Without a hire he counts as hired in year 0.
  const QDate hired = manager.GetLastHireDate();
  const int today = g_WorldState ? g_WorldState->Date.year() : 0;
  // Only calendar years count: a hire in December 2021 reaches three years in January 2024.
  if (today - (hired.isValid() ? hired.year() : 0) >= kTenureYears) ++bonus;
  return bonus;
}

// He renews at his own team: the new contract, its news, and the owner's talks closed.
void RenewContract(CPersonal& manager, CTeam& team, qint32 salary, quint16 length) {
  manager.salary = salary;
  // An agreed length of 3 is stored as 4.
  manager.contractYears = static_cast<quint16>(length + 1);
  EmitWorldEvent(ManagerContractExtended{team.id, manager.id});
  manager.CloseJobTalks(&team);
}

// He takes the team over on the terms: the hot seats of the staff he replaces are cleared (the
// coach's only when he takes the coach's post), and the scouting reports are composed.
void TakeNewPost(CPersonal& manager, CTeam& team, const TakeOverTerms& terms, const ManagerMoveCallbacks& progress,
                 bool reportsNeedScout) {
  // The move comes first, so the reports below are composed for a team he already runs.
  manager.TakeOverTeam(&team, terms);
  team.gmHotSeat = false;
  if (!terms.keepHeadCoach) team.coachHotSeat = false;
  ComposeNewManagerReports(team, progress, reportsNeedScout);
  // The callback is optional; callers may pass an empty set.
  if (progress.closeProgress) progress.closeProgress();
}

// What the staff budget has left after compensation and payroll, computed in 64 bits. A budget of
// 5,000,000 with 1,000,000 compensation and 3,500,000 payroll leaves 500,000; an overdrawn one
// counts as 2,000.
qint32 StaffRoom(const CTeam& team) {
  const qint64 room = static_cast<qint64>(team.staffBudget) - team.staffCompensation - team.GetStaffPayroll();
  return static_cast<qint32>(std::max<qint64>(room, kLeastStaffRoom));
}

}  // namespace

// Each call draws afresh and may give another bonus, so the result has to be kept for as long as
// the manager is choosing.
JobContractOptions DrawJobContractOptions(const CPersonal& manager, const CTeam& team) {
  JobContractOptions offer;
  const CLeague* league = GetLeagueByIndex(team.league);
  if (!league) return offer;
  const qint32 demand = manager.CalcSalaryDemand(league);
  offer.bonus = CountBonus(manager, team, *league);
  const double shares[JobContractOptions::kCount] = {1.0, 0.95, 0.9};
  for (int i = 0; i < JobContractOptions::kCount; ++i) {
    // With a demand of 1,000,000 and a bonus of 1 the offers are 1,000,000 for 2 seasons, 950,000
    // for 3 and 900,000 for 4, before rounding. The full demand is passed on without rounding
    // here.
    offer.options[i].salary = i == 0 ? demand : RoundMoneyAmount(Truncated(demand * shares[i]), true);
    offer.options[i].length = static_cast<quint16>(i + 1 + offer.bonus);
  }
  return offer;
}

QString JobContractText(const JobContract& contract) {
  const QString money = ConvertMoneyToString(contract.salary);
  if (contract.length == 1) return Tr("%1 for 1 season").arg(money);
  return Tr("%1 for %2 seasons").arg(money).arg(contract.length);
}

ManagerPostRefusal CheckManagerPost(const CPersonal& manager, const CTeam* team) {
  // The record must be the very one listed under its id, so a copy is refused. The pointer is read
  // for this, so it still has to point to a live team.
  if (!team || GetTeamByIndex(team->id) != team) return ManagerPostRefusal::kNoTeam;
  const CLeague* league = GetLeagueByIndex(team->league);
  if (!league || !league->isPlayable) return ManagerPostRefusal::kNoPlayableLeague;
  // Stands before the commissioner exemption: not even a commissioner can push out another human
  // manager.
  if (IsTeamHeldByHuman(team->id, &manager)) return ManagerPostRefusal::kHeldByHuman;
  const bool renewal = manager.team == team->id;
  // A renewal needs neither a vacancy nor the reputation, so a manager whose reputation has
  // dropped can still extend.
  if (!manager.commissioner && !renewal) {
    if (!team->jobOffered) return ManagerPostRefusal::kNotVacant;
    if (manager.reputation < league->GetRequiredManagerReputation()) return ManagerPostRefusal::kReputation;
  }
  return ManagerPostRefusal::kNone;
}

ManagerPostRefusal CheckOwnerOffer(const CPersonal& manager, const CTeam* team) {
  const ManagerPostRefusal refusal = CheckManagerPost(manager, team);
  if (refusal != ManagerPostRefusal::kNone) return refusal;
  // The team is known to be non-null here, since CheckManagerPost refuses null.
  const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
  if (!owner) return ManagerPostRefusal::kNoOwner;
  // A salary of 0 marks an offer not yet made; MakeOwnerOffer relies on the same convention.
  if (owner->offeredSalary <= 0) return ManagerPostRefusal::kNoOffer;
  return ManagerPostRefusal::kNone;
}

QString ManagerPostRefusalText(ManagerPostRefusal refusal) {
  switch (refusal) {
    case ManagerPostRefusal::kNone:
      return QString();
    case ManagerPostRefusal::kNoTeam:
      return Tr("This team does not exist.");
    case ManagerPostRefusal::kNoPlayableLeague:
      return Tr("This team does not play in a playable league.");
    case ManagerPostRefusal::kNotVacant:
      return Tr("This job is not available.");
    case ManagerPostRefusal::kReputation:
      return Tr("Your reputation is too low for this league.");
    case ManagerPostRefusal::kHeldByHuman:
      return Tr("This team is run by another manager.");
    case ManagerPostRefusal::kNoOwner:
      return Tr("This team has no owner.");
    case ManagerPostRefusal::kNoOffer:
      return Tr("The owner has not made an offer.");
  }
  // Reached only by a value outside the enumeration.
  return QString();
}

bool TakeManagerPost(CPersonal& manager, CTeam* team, qint32 salary, quint16 length,
                     const ManagerMoveCallbacks& progress) {
  // Checked again here, so a choice that has become invalid since it was shown changes nothing.
  if (CheckManagerPost(manager, team) != ManagerPostRefusal::kNone) return false;
  if (manager.team == team->id) {
    RenewContract(manager, *team, salary, length);
    manager.ResetTeamRelationTable();
  } else {
    // Read before the take-over, so the terms rest on the role he comes with.
    const bool coaches = manager.role == kRoleManagerAndCoach;
    TakeNewPost(manager, *team, {salary, length, !coaches, true}, progress, true);
  }
  manager.UpdateScoutFeedbackFlags();
  g_SelectedTeam = manager.team;
  return true;
}

bool MakeOwnerOffer(const CPersonal& manager, CTeam* team) {
  CPersonal* owner = team ? GetPersonalByIndex(team->GetOwnerIndex()) : nullptr;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!owner || !league) return false;
  // Returning before any draw keeps the terms and the remaining patience, so asking again cannot
  // fish for a better offer.
  if (owner->offeredSalary != 0) return true;

  const int reputation = manager.reputation;
  const int required = league->GetRequiredManagerReputation();
  qint32 salary = 0;
  if (manager.team == team->id) {
    const quint16 c = owner->confidence;
    // The limits are strict: confidence 80 gives 1.09 and so does 85, while 86 gives 1.19. At 50
    // or less the salary stays level.
    const double factor = c > 85 ? 1.19 : c > 75 ? 1.09 : c > 65 ? 1.05 : c > 50 ? 1.03 : 1.0;
    salary = Truncated(manager.salary * factor);
  } else {
    // A demand of 1,000,000 starts at 950,000; a reputation 45 above the requirement lifts that by
    // 7 % to about 1,016,500.
    salary = Truncated(manager.CalcSalaryDemand(league) * 0.95);
    if (reputation > required + 60)
      salary = Truncated(salary * 1.1);
    else if (reputation > required + 40)
      salary = Truncated(salary * 1.07);
    else if (reputation > required + 20)
      salary = Truncated(salary * 1.04);
    // Applied after the reputation bonus, so the bonus cannot break the limit: with 1,000,000 of
    // staff money left, the salary is held to 800,000 before rounding.
    const double cap = StaffRoom(*team) * kStaffRoomShare;
    if (salary > cap) salary = Truncated(cap);
  }
  owner->offeredSalary = RoundMoneyAmount(salary, true);

  // An even draw from 0 to 9: half the time the owner offers the longer contract.
  const int draw = static_cast<int>(RandFraction() * 10.0);
  if (draw < 5)
    owner->offeredLength = reputation > required + 50 ? 4 : 3;
  else
    owner->offeredLength = reputation > required + 40 ? 3 : 2;

  // A base of 3 to 5 answers, plus one for each step exceeded: a reputation 45 above the
  // requirement passes 20 and 40, giving 5 to 7.
  int patience = static_cast<int>(RandFraction() * 3.0 + 3.0);
  for (int step : {20, 40, 60})
    if (reputation > required + step) ++patience;
  owner->answersLeft = static_cast<quint16>(patience);
  // A leftover agreement would make GetJobNegotiationAnswer close the new talks at once.
  owner->dealAgreed = false;
  return true;
}

bool AcceptOwnerOffer(CPersonal& manager, CTeam* team, const ManagerMoveCallbacks& progress) {
  if (CheckOwnerOffer(manager, team) != ManagerPostRefusal::kNone) return false;
  const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
  // Copied out first, so nothing the take-over does to the owner's record can alter the terms.
  const qint32 salary = owner->offeredSalary;
  const quint16 length = owner->offeredLength;
  if (manager.team == team->id) {
    RenewContract(manager, *team, salary, length);
  } else {
    TakeNewPost(manager, *team, {salary, length, false, true}, progress, false);
  }
  manager.UpdateScoutFeedbackFlags();
  return true;
}
