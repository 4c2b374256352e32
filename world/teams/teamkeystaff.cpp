/*
 * Picks out a club's leading staff in a single pass over its people, and works out the calendar
 * year in which a staff contract ends. That year depends on the month in which the league's season
 * ends, with a fixed month standing in when the league has no season to measure by.
 */
#include "world/teams/teamkeystaff.h"

#include <QDate>

#include "world/leagues/league.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {
constexpr int kDefaultSeasonEndMonth = 6;

// The league's season end; none for a league without playoffs or regular-season games.
QDate SeasonEndOf(const CLeague* league) {
  if (!league) return QDate();
  const bool scheduled = league->GetFirstRegularSeasonGameDate() <= league->GetLastRegularSeasonGameDate();
  if (!scheduled && !league->GetPlayoffTournament(false)) return QDate();
  return league->GetSeasonEndDate();
}
}  // namespace

TeamKeyStaff FindTeamKeyStaff(const CTeam& team) {
  TeamKeyStaff found;
  CPersonal* managerAndCoach = nullptr;
  CPersonal* firstManager = nullptr;
  CPersonal* firstCoach = nullptr;
  VisitTeamStaff(team.id, [&](qint32, CPersonal& person) {
    // Someone whose team field names another club is skipped, so neither the list nor the three
    // posts can hold an outsider.
    if (person.team != team.id) return true;
    found.staff.append(&person);
    switch (person.role) {
      case kRoleOwner:
        found.owner = &person;
        break;
      case kRoleManagerAndCoach:
        managerAndCoach = &person;
        break;
      case kRoleGeneralManager:
        if (!firstManager) firstManager = &person;
        break;
      case kRoleHeadCoach:
        if (!firstCoach) firstCoach = &person;
        break;
      default:
        break;
    }
    return true;
  });
  found.generalManager = managerAndCoach ? managerAndCoach : firstManager;
  found.headCoach = managerAndCoach ? managerAndCoach : firstCoach;
  return found;
}

int StaffContractExpiry(const CPersonal& staff, const CLeague* league) {
  if (staff.team == kNoIndex || staff.contractYears == 0) return -1;
  const QDate today = WorldDate();
  const QDate seasonEnd = SeasonEndOf(league);
  const int endMonth = seasonEnd.isValid() ? seasonEnd.month() : kDefaultSeasonEndMonth;
  const int seasons = staff.contractYears;
  // With a June season end, two seasons left and a world date in March 2015, 6 < 3 fails and the
  // result is 2015 + 2 - 1 = 2016; in July 2015 it is 2017. June itself still counts as before the
  // end.
  return endMonth < today.month() ? today.year() + seasons : today.year() + seasons - 1;
}
