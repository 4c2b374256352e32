// Texts and figures of a team that the news and the text templates ask for. Not built yet:
// each gives the neutral answer.
#include "world/teams/team.h"

QString CTeam::GetHtmlLink(int) const { return {}; }
CPlayer* CTeam::GetBestPlayer() const { return nullptr; }
CPlayer* CTeam::GetBestProspect() const { return nullptr; }
qint32 CTeam::GetPayroll(bool, bool) const { return 0; }
QString CTeam::GetOwnerGoalText() const { return {}; }
