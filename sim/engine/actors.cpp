// Who acts in an event: the choosers over a side's players on the ice.
#include "sim/sim.h"

CPlayer* CSim::ChoosePenaltyServer(int side, const CPlayer* excluded) { return nullptr; }
CPlayer* CSim::ChooseOffenderByChance(int side) { return nullptr; }
CPlayer* CSim::ChooseOffenderByTemperament(int side) { return nullptr; }
CPlayer* CSim::ChooseDefendingOffender(int side, CPlayer* given) { return nullptr; }
CPlayer* CSim::ChooseExtraAssist(int side) { return nullptr; }
CPlayer* CSim::ChooseShotBlocker(int side, const CPlayer* given) { return nullptr; }
CPlayer* CSim::ChooseTakeawayPlayer(int side, const CPlayer* given) { return nullptr; }
CPlayer* CSim::ChooseHitter(int side, const CPlayer* given) { return nullptr; }
CPlayer* CSim::ChooseDeflector(int side) { return nullptr; }
CPlayer* CSim::ChoosePasser(int side) { return nullptr; }
int CSim::GetBestAcceleration(int side) { return 0; }
bool CSim::IsNotOnDefence(const CPlayer* player) const { return true; }
CPlayer* CSim::ChooseByReadTickets(const OnIceList& first, const OnIceList& second, bool useOffensiveRead) const {
  return nullptr;
}
