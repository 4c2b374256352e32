// Texts and figures of a team that the news and the text templates ask for.
#include "world/teams/team.h"

QString CTeam::GetHtmlLink(int nicknameMode) const {
  if (nicknameMode == 2) return GetHtmlLink(false, true, false);
  return GetHtmlLink(nicknameMode == 1, false, false);
}
CPlayer* CTeam::GetBestPlayer() const { return GetBestPlayerAtPosition(-1); }
CPlayer* CTeam::GetBestProspect() const { return GetTopProspect(); }
