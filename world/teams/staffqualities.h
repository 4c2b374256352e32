#pragma once
#include <QtGlobal>
#include <vector>

class CPersonal;
class CTeam;

// A club's five coaching ratings, as CTeam's Get...StaffQuality give them one by one, with the
// roster's average age found once for all five.
struct TeamStaffQualities {
  quint16 mental = 0;
  quint16 physical = 0;
  quint16 offensive = 0;
  quint16 defensive = 0;
  quint16 goalie = 0;
};

TeamStaffQualities GetTeamStaffQualities(const CTeam& team);
// The same from the team's assistant coaches (staff of the team in the assistant's role) in the
// order VisitTeamStaff gives them, for a caller that walks the team's staff anyway.
TeamStaffQualities GetTeamStaffQualities(const CTeam& team, const std::vector<const CPersonal*>& assistants);
