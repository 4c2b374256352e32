#pragma once
#include "sim/engine/fixedlist.h"

class CPlayer;
class CSim;

// The rink's 24 zones, counted from the side with the puck: zone z lies in band (z - 1) / 3
// (0 at that side's own goal, 7 at the far end) and lane (z - 1) % 3; 0 means no zone.
constexpr int kFirstLane = 0, kMiddleLane = 1, kThirdLane = 2;

constexpr bool IsRinkZone(int zone) { return zone >= 1 && zone <= 24; }
constexpr int RinkBand(int zone) { return (zone - 1) / 3; }
constexpr int RinkLane(int zone) { return (zone - 1) % 3; }

// The eight king-move neighbours; false for equal zones or a zone outside 1..24.
bool AreZonesAdjacent(int a, int b);
// 0 for equal values, -1 when either is outside 1..24, else the larger of the band and lane
// differences.
int GetZoneDistance(int a, int b);

// Tickets of a pass's arrival zone: the receiver's zone twice and one per touching zone; while
// the puck was below zone 15 the zone straight ahead gets 4 and the one ahead towards the third
// lane 2. At most 2 + 4 + 2 + 6 entries.
constexpr int kPassZoneTicketRoom = 16;
using PassZoneTickets = FixedList<int, kPassZoneTicketRoom>;
// Clears `tickets` and fills it in zone order.
void BuildPassZoneTickets(int receiverZone, int previousPuckZone, PassZoneTickets& tickets);

// The faceoff spot for a stoppage in `zone`: the nearest circle of its end, or of the neutral
// zone. Where two circles are as near, `towardLaneTwo` is asked which one.
template <typename Draw>
int StoppageFaceoffSpot(int zone, Draw towardLaneTwo) {
  switch (zone) {
    case 1:
    case 4:
    case 7:
      return 4;
    case 3:
    case 6:
    case 9:
      return 6;
    case 2:
    case 5:
    case 8:
      return towardLaneTwo() ? 6 : 4;
    case 11:
      return towardLaneTwo() ? 12 : 10;
    case 14:
      return towardLaneTwo() ? 15 : 13;
    case 16:
    case 19:
    case 22:
      return 19;
    case 18:
    case 21:
    case 24:
      return 21;
    case 17:
    case 20:
    case 23:
      return towardLaneTwo() ? 21 : 19;
    default:
      return zone;  // 10, 12, 13, 15 are spots already; anything else stays
  }
}

// The quickest skater (Acceleration + Speed, then the second sort value) of a side for a race to
// `zone`: of those whose target is the zone, else of those next to it (GetPlayersAround's lists,
// the earlier in list order on a tie); each skater of the list he is taken from gets his key as
// sortValue. Without either, the side's nearest player (GetNearestPlayer).
struct RaceCandidate {
  enum Reach { kInZone, kNextZone, kNearest };
  CPlayer* player = nullptr;
  Reach reach = kNearest;
};
RaceCandidate FindRaceCandidate(const CSim& sim, int side, int zone);
