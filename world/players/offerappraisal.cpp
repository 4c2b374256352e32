// Offer appraisal and the negotiation answers. Not built yet: neutral answers.
#include "world/players/player.h"

double CPlayer::CalcOfferValue(int /*index*/) { return 0.0; }

quint16 CPlayer::CalcResponseLevel(int /*index*/) { return 99; }

bool CPlayer::HasOpenContractOffer() const {
  for (const CContract& contract : contracts)
    if (contract.status == 3) return true;
  return false;
}
