// The computer hires staff for a team: a scout or other staff member from the unemployed, and
// an assistant coach from anywhere below the league's standing, with the chain of hires that
// a poached staff member leaves behind.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/addstaff.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/hiringchain.h"
#include "world/teams/team.h"

namespace {

constexpr qint32 kNoChoiceSum = 9999;
constexpr qint32 kNoLowestDemand = 9999999;
constexpr qint32 kCheapestHireSalary = 3000;
constexpr double kReputationPerPrestige = 90.0;
constexpr double kLeastReputationCeiling = 11.0;
constexpr double kScoutReputationShare = 0.8;
constexpr int kAgeWithoutPenalty = 50;
constexpr int kLocalBonusPerStep = 5;
constexpr double kOtherNationShare = 0.95;
constexpr double kOtherContinentShare = 0.8;

bool IsOnTheMarket(const CPersonal& staff) { return !staff.retired && !staff.removed; }

// A candidate already with a team: a head coach comes only from a league of lower prestige, a
// scout or assistant coach only from one of at least the same prestige in its off-season.
bool MayLeaveForLeague(const CPersonal& staff, const CLeague& hiring) {
  // Staff without a team, or whose team has no league, are free to come.
  const CTeam* current = GetTeamByIndex(staff.team);
  const CLeague* there = current ? GetLeagueByIndex(current->league) : nullptr;
  if (!there) return true;
  if (staff.role == kRoleHeadCoach) return there->prestige < hiring.prestige;
  return there->prestige >= hiring.prestige && there->seasonPhase == kPhaseOffseason;
}

// The reputation is adjusted step by step and cut to a whole number after each share, so the order
// counts. A scout of reputation 60 starts at 48; at age 55 outside a professional league he loses
// 10, for 38; another nation makes it 36, and another continent 28.
qint32 AssistantHiringScore(const CPersonal& staff, const CTeam& team, const CLeague& league) {
  qint32 score = staff.reputation;
  if (staff.role == kRoleScout) score = static_cast<qint32>(score * kScoutReputationShare);
  const int age = staff.GetAge();
  if (age > kAgeWithoutPenalty)
    score -= (league.juniorType == kProfessionalLeague ? 1 : 2) * (age - kAgeWithoutPenalty);
  // With a discount of 3 a domestic candidate gains 15 points. They are added before the nation
  // shares, which can still reduce them.
  if (team.foreignPlayerDiscount > 0 && team.IsDomesticStaff(&staff))
    score += kLocalBonusPerStep * team.foreignPlayerDiscount;
  const CNation* own = team.GetNation();
  const CNation* theirs = GetNationByIndex(staff.GetNationIndex());
  // If either nation is unknown the score stays as it is.
  if (own && theirs && own != theirs) {
    score = static_cast<qint32>(score * kOtherNationShare);
    if (own->continentIndex != theirs->continentIndex) score = static_cast<qint32>(score * kOtherContinentShare);
  }
  return score;
}

}  // namespace

// Fills one post from the unemployed in three stages: the affordable candidate with the lowest sum
// of the two scout values, else the one with the lowest demand, else a newly made staff member.
// The list is gone through once for the first two.
void CTeam::KiHireStaffMember(quint16 role) {
  const CLeague* own = GetLeagueByIndex(league);
  const qint64 room = static_cast<qint64>(staffBudget) - staffCompensation - GetStaffPayroll();
  CPersonal* choice = nullptr;
  qint32 choiceDemand = 0;
  qint32 choiceSum = kNoChoiceSum;
  CPersonal* cheapest = nullptr;
  qint32 lowestDemand = kNoLowestDemand;
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || staff->team != kNoIndex || staff->role != role || !IsOnTheMarket(*staff)) continue;
    const qint32 demand = staff->CalcSalaryDemand(own);
    // The demand must be strictly below the room; a demand that would use up the money exactly
    // does not count as affordable.
    if (room > demand) {
      const qint32 sum = staff->scoutAbilities + staff->scoutPotential;
      if (!choice || sum < choiceSum) {
        choice = staff;
        choiceDemand = demand;
        choiceSum = sum;
      }
    }
    // The cheapest candidate matters only while nobody affordable has been found, so the search
    // for him stops at the first choice.
    if (!choice && demand < lowestDemand) {
      cheapest = staff;
      lowestDemand = demand;
    }
  }
  if (choice) {
    choice->team = id;
    choice->salary = choiceDemand;
  } else if (cheapest) {
    // He gets the fixed lowest salary whatever he demands, because his demand did not fit the
    // room.
    cheapest->team = id;
    cheapest->salary = kCheapestHireSalary;
  } else {
    AddFictionalStaff(role, id, GetLeagueByIndex(league));
  }
}

// Returns the team that lost its assistant coach to this hire and now needs one, for the caller to
// carry on with. It returns null when nobody was taken from another team, and also when a head
// coach or scout was, since their replacement is started here.
CTeam* CTeam::KiHireAssistantCoach(bool unattachedOnly, const QList<qint32>& passOver) {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) {
    if (g_trace_mode) TraceLog(QStringLiteral("KiHireAssistantCoach - League -> NULL"));
    return nullptr;
  }
  // Candidates must stay below this ceiling: prestige 0.8 gives 72, while prestige 0.1 would give
  // 9 and is raised to 11, so that weak leagues still find somebody.
  const double ceiling = std::max(own->prestige * kReputationPerPrestige, kLeastReputationCeiling);
  QList<CPersonal*> candidates;
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || !IsOnTheMarket(*staff)) continue;
    if (staff->role != kRoleHeadCoach && staff->role != kRoleAssistantCoach && staff->role != kRoleScout) continue;
    if (unattachedOnly && staff->team != kNoIndex) continue;
    if (staff->reputation >= ceiling || !MayLeaveForLeague(*staff, *own)) continue;
    // Nobody who left the club in the last five years, as for its head coach.
    if (staff->LeftTeamRecently(id) || passOver.contains(staff->id)) continue;
    // The score is kept on the staff record for the sort below and is overwritten by the next team
    // that considers him.
    staff->hiringScore = AssistantHiringScore(*staff, *this, *own);
    candidates.append(staff);
  }
  if (candidates.isEmpty()) {
    AddFictionalStaff(kRoleAssistantCoach, id, GetLeagueByIndex(league));
    if (g_trace_mode) TraceLog(QStringLiteral("New Assistant Coach"));
    return nullptr;
  }
  // Equal scores keep the order of the staff list, so the earlier candidate is hired.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CPersonal* a, const CPersonal* b) { return a->hiringScore > b->hiringScore; });

  CPersonal* hired = candidates.first();
  // His old team and role are noted before they are overwritten, because they decide who has to be
  // replaced and where.
  CTeam* previous = GetTeamByIndex(hired->team);
  const qint32 previousRole = hired->role;
  // A head coach taken away leaves his post empty for the old team's own hire.
  if (previous && previous->headCoach == hired->id) previous->headCoach = kNoIndex;
  hired->team = id;
  hired->salary = hired->CalcSalaryDemand(own);
  hired->role = kRoleAssistantCoach;
  const qint32 payroll = GetStaffPayroll();
  // The payroll already includes him, as his team and salary are set. With a budget of 100,
  // compensations of 20 and a payroll of 90, the budget rises to 110, just enough to cover both.
  if (static_cast<qint64>(staffBudget) - staffCompensation - payroll < 0)
    staffBudget = ToMoney(static_cast<qint64>(payroll) + staffCompensation);

  if (!previous) return nullptr;
  switch (previousRole) {
    case kRoleAssistantCoach:
      return previous;
    case kRoleHeadCoach:
      // The old team's search for a head coach, and the gaps it opens in turn, are worked off
      // here, so the caller gets null.
      RunHiringChain(previous, [](CTeam& t) { return t.KiHireHeadCoach(); });
      return nullptr;
    case kRoleScout:
      // A human manager has to replace his lost scout himself.
      if (!previous->IsHumanControlled()) previous->KiHireStaffMember(kRoleScout);
      return nullptr;
    default:
      return nullptr;
  }
}

// Only teams run by the computer are served. Owners, general managers and head coaches are passed
// over here; an assistant coach starts a chain, and other roles are filled from the unemployed.
void KiReplaceRetiredStaff(CTeam* team, qint32 role) {
  if (!team || team->IsHumanControlled()) return;
  switch (role) {
    case kRoleManagerAndCoach:
    case kRoleGeneralManager:
    case kRoleHeadCoach:
    case kRoleOwner:
      return;
    case kRoleAssistantCoach: {
      CTeam* next = team->KiHireAssistantCoach(false);
      // The first hire may take somebody from another team, but the team robbed by it looks only
      // among staff without a team, which opens no further gap. A human team ends the chain.
      RunHiringChain(next, [](CTeam& t) { return t.IsHumanControlled() ? nullptr : t.KiHireAssistantCoach(true); });
      return;
    }
    default:
      // Negative roles are dropped before the cast, which would turn -1 into 65535.
      if (role >= 0) team->KiHireStaffMember(static_cast<quint16>(role));
  }
}
