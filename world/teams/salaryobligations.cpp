/*
 * Lays contract years out on a list of seasons that starts with the current one and adds them up
 * for a team. GetPlayerObligations fills one player's list; GetSalaryObligations runs it for each
 * listed member and for the franchise players elsewhere, and sums the results into groups, roster
 * and team. A season without a contract is -1 in a player's list but counts as nothing in the
 * totals, which start from zero. The two franchise lookups leave their results in global lists,
 * g_PlayerWorkList without a filter and g_PlayerBrowseList with one, and each is read straight
 * after its call.
 */
#include "world/teams/salaryobligations.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QVector<qint64> Zeros() { return QVector<qint64>(kObligationSeasons, 0); }

// The contract's years from its current one on, placed from season `first`.
void PlaceContract(const CPlayer& player, const CContract& contract, bool capHits, int first,
                   QVector<qint64>& amounts) {
  // The cap hit is one figure for the whole contract, so it is worked out once and repeated in
  // each year.
  const qint64 capHit = capHits ? static_cast<qint64>(contract.GetCapHit(&player, true, true)) : 0;
  const int length = contract.GetLength();
  for (int year = contract.currentYear; year < length; ++year) {
    // A contract of length 5 in year 2 fills seasons 0, 1 and 2 when `first` is 0, and seasons 1,
    // 2 and 3 when it is 1.
    const int season = first + year - contract.currentYear;
    if (season >= kObligationSeasons) break;
    const qint32 salary = contract.GetSalary(year, CContract::kMajor);
    // A year with a negative salary keeps its -1, even when cap hits are asked for.
    if (salary < 0) continue;
    amounts[season] = capHits ? capHit : salary;
  }
}

// Only positive amounts are added, so the -1 of an uncovered season does not lower the total.
void AddInto(QVector<qint64>& total, const QVector<qint64>& amounts) {
  for (int k = 0; k < kObligationSeasons; ++k)
    if (amounts.at(k) > 0) total[k] += amounts.at(k);
}

// Goalies and defencemen are tested first; of the rest, positions numbered above the right defence
// are forwards. The -1 for anything else keeps the player out of the groups and so out of the
// totals.
int GroupOf(const CPlayer& player) {
  if (player.position == kPositionGoalie) return SalaryObligations::kGoaltenders;
  if (player.IsDefenceman()) return SalaryObligations::kDefencemen;
  return player.position > kPositionRightDefence ? SalaryObligations::kForwards : -1;
}

bool IsListedMember(const CPlayer& player, int team) {
  return !player.removed && !player.retired && player.team == team && !player.onWaivers &&
         (player.rosterStatus == kRosterActive || player.rosterStatus == kRosterInjuryReserve) &&
         !player.GetTryoutContract();
}

void SortBySalary(QList<CPlayer*>& players) {
  std::stable_sort(players.begin(), players.end(), SortPlayersBySalaryDesc);
}

// Cap room by season: the team's current room this season, later seasons the rules' cap less
// what is committed and charged.
QVector<qint64> CapRoom(const CTeam& team, qint64 cap, const QVector<qint64>& committed,
                        const QVector<qint64>& charges) {
  QVector<qint64> room(kObligationSeasons, 0);
  // This season uses the team's own cap and payroll figures instead of `committed`. For a later
  // season, a cap of 80 with 60 committed and 5 charged leaves 15; the result may be negative.
  room[0] = static_cast<qint64>(team.GetSalaryCap(false, true)) - charges.at(0) - team.GetPayroll(true, true);
  for (int k = 1; k < kObligationSeasons; ++k) room[k] = cap - committed.at(k) - charges.at(k);
  return room;
}

}  // namespace

QVector<qint64> GetPlayerObligations(const CPlayer& player, bool capHits) {
  QVector<qint64> amounts(kObligationSeasons, -1);
  const CContract* current = player.GetContract(false, false);
  if (!current) return amounts;
  PlaceContract(player, *current, capHits, 0, amounts);
  const CContract* next = player.GetContract(true, false);
  // The next contract starts at season 1, which is free only when the current one ends with this
  // season. With more years left the two would overlap, so the next one is left out.
  if (next && current->GetYearsRemaining() == 1) PlaceContract(player, *next, capHits, 1, amounts);
  return amounts;
}

SalaryObligations GetSalaryObligations(const CTeam& team, bool capHits, bool capRows, const CPlayerFilter& filter) {
  SalaryObligations o;
  o.roster = Zeros();
  o.charges = Zeros();
  // The schedule may be shorter or longer than the list: missing seasons stay 0 and later ones are
  // ignored.
  for (int k = 0; k < kObligationSeasons && k < team.compensationSchedule.size(); ++k)
    o.charges[k] = team.compensationSchedule.at(k);

  QList<CPlayer*> members[SalaryObligations::kGroups];
  for (CPlayer* p : g_PlayerList) {
    if (!p || !IsListedMember(*p, team.id)) continue;
    const int group = GroupOf(*p);
    if (group >= 0) members[group].append(p);
  }
  for (int g = 0; g < SalaryObligations::kGroups; ++g) {
    o.groupTotals[g] = Zeros();
    SortBySalary(members[g]);
    for (CPlayer* p : qAsConst(members[g])) {
      const ObligationRow row{p, GetPlayerObligations(*p, capHits)};
      AddInto(o.groupTotals[g], row.amounts);
      o.groups[g].append(row);
    }
    AddInto(o.roster, o.groupTotals[g]);
  }

  // The totals count every franchise player elsewhere; the filter only picks the rows shown.
  o.team = o.roster;
  GetPlayerListByKind(kListFranchise, team.id, 0, nullptr);
  // Players on this team are skipped because the roster sum has already dealt with them; adding
  // them again would count their salaries twice.
  for (const CPlayer* p : qAsConst(g_PlayerWorkList))
    if (p->team != team.id && !p->GetTryoutContract()) AddInto(o.team, GetPlayerObligations(*p, capHits));
  GetPlayerListByKind(kListFranchise, team.id, 0, &filter);
  SortBySalary(g_PlayerBrowseList);
  for (CPlayer* p : qAsConst(g_PlayerBrowseList))
    if (p->team != team.id && !p->GetTryoutContract()) o.elsewhere.append({p, GetPlayerObligations(*p, capHits)});

  if (capRows) {
    const qint64 cap = SeasonSalaryCap(RulesOf(GetLeagueByIndex(team.league)));
    o.capSpace = CapRoom(team, cap, o.roster, o.charges);
    o.capDifference = CapRoom(team, cap, o.team, o.charges);
  }
  return o;
}
