// The computer's contract offers, extensions and direct signings. Not built yet: neutral.
#include "world/teams/team.h"

bool CTeam::KiMakeContractOffer(int /*playerIndex*/, qint32 /*amount*/) { return false; }

void CTeam::KiExtendContract(CPlayer* /*player*/) {}

qint32 CTeam::SignPlayerDirectly(CPlayer* /*player*/, qint32 /*highest*/, qint32 /*lowest*/, bool /*countAsProspect*/,
                                 bool /*useMinimum*/) {
  return 0;
}

quint16 CTeam::CountSignedNextContracts() const { return 0; }

bool CTeam::CanPayOfferSheetCompensation(const CPlayer* /*player*/, qint32 /*salary*/) const { return false; }
