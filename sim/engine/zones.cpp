// Rink zones, puck movement, pass receivers and the challenger draw.
#include "sim/engine/zones.h"

#include "sim/sim.h"

bool AreZonesAdjacent(int a, int b) { return false; }
int GetZoneDistance(int a, int b) { return a == b ? 0 : -1; }

void CSim::FlipPuckZone() {}
void CSim::MovePuckSideways(bool towardsThirdLane) {}
void CSim::MovePuckBack() {}
void CSim::MovePuckForward() {}
void CSim::MovePuckStraightBack() {}
void CSim::MovePuckStraightForward() {}
SlotList CSim::GetSlotsInZone(int side, int zone) const { return {}; }
CPlayer* CSim::GetNearestPlayer(int side, int zone) const { return nullptr; }
void CSim::GetPlayersAround(int side, int zone, OnIceList& inZone, OnIceList& around) const {}
void CSim::BuildPassTargets(PassTickets& list, int side, bool useDistance) const {}
int CSim::ChoosePassZone(const CPlayer* receiver, int side, int previousPuckZone) const { return previousPuckZone; }
CPlayer* CSim::ChooseDefender(int side) { return nullptr; }
