// The team's contract tasks of the day.
#include "world/teams/team.h"

QDate CTeam::GetExtensionWindowStart() const { return QDate(); }
void CTeam::RenewExpiringPlayerOffers() {}
void CTeam::RenewRejectedFreeAgentOffers() {}
void CTeam::BuildExpiringContractsList() {}
void CTeam::KiTryExtension() {}
bool CTeam::HasOpenContractOffers() const { return false; }
void CTeam::KiSignFreeAgents() {}
void CTeam::KiCheckOfferAnswers() {}
