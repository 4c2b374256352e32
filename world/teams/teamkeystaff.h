#pragma once
#include <QList>
#include <QtGlobal>

class CLeague;
class CPersonal;
class CTeam;

// The people at the top of a club's staff page and everyone the club employs, found in one walk
// of the staff list. The owner is the last owner of the team; the general manager the last
// general manager who also coaches, else the first pure general manager; the head coach the same
// manager who coaches, else the first head coach. A manager who coaches himself is both.
struct TeamKeyStaff {
  CPersonal* owner = nullptr;
  CPersonal* generalManager = nullptr;
  CPersonal* headCoach = nullptr;
  QList<CPersonal*> staff;  // every person whose team is the club, in staff-list order
};
TeamKeyStaff FindTeamKeyStaff(const CTeam& team);

// The year a staff member's contract runs out: the world year plus the seasons he has left, one
// fewer while the season-end month of his league (June for a league without a season on its
// schedule) has not passed yet. -1 for someone without a team or without seasons left.
int StaffContractExpiry(const CPersonal& staff, const CLeague* league);
