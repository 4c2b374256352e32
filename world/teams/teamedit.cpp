#include "world/teams/teamedit.h"

#include "world/players/player.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void SeeTeamNotice(CTeam& team, TeamNotice notice) {
  switch (notice) {
    case TeamNotice::kInjury:
      team.lastInjuredPlayer = kNoIndex;
      break;
    case TeamNotice::kInjuryReturn:
      team.injuryReturnPlayer = kNoIndex;
      break;
    case TeamNotice::kWaiverLoss:
      team.lastWaiverLoss = kNoIndex;
      break;
    case TeamNotice::kWaiverGain:
      team.lastWaiverGain = kNoIndex;
      break;
    case TeamNotice::kExtensionWindow:
      team.extensionWindowNotice = false;
      break;
    case TeamNotice::kRosterChange:
      team.rosterChanged = false;
      break;
    case TeamNotice::kPersonalMessage:
      team.personalMessageStop = false;
      break;
    case TeamNotice::kTradeProposal:
      team.tradeProposalStop = false;
      break;
  }
}

bool AppointTeamCaptain(qint32 team, int office, qint32 player) {
  CTeam* t = GetTeamByIndex(team);
  const CPlayer* p = GetPlayerByIndex(player);
  if (!t || !p || p->team != t->id || office < kCaptainOffice || office > kSecondAlternateOffice) return false;
  t->AppointCaptaincy(office, player);
  EmitWorldEvent(TeamEdited{t->id});
  return true;
}
