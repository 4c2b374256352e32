// Team contract offers, rights and offer sheets. Not built yet: neutral answers.
#include "world/teams/team.h"

qint32 GetPlayerCompensationValue(const CPlayer* /*player*/) { return 0; }

int CTeam::GetContractOffer(int /*playerIndex*/) const { return -1; }

bool CTeam::CheckPlayerRights(const CPlayer* /*player*/) const { return true; }

bool CTeam::CanAffordOffer(const CPlayer* /*player*/, const CContract* /*offer*/) const { return true; }

void CTeam::match_offer_sheet(CPlayer* /*player*/, CContract* /*offer*/) {}

void CTeam::PayOfferSheetCompensation(int /*playerIndex*/) {}
