#pragma once

// The rink's 24 zones, counted from the side with the puck: zone z lies in band (z - 1) / 3
// (0 at that side's own goal, 7 at the far end) and lane (z - 1) % 3; 0 means no zone.
constexpr int kFirstLane = 0, kMiddleLane = 1, kThirdLane = 2;

constexpr bool IsRinkZone(int zone) { return zone >= 1 && zone <= 24; }
constexpr int ZoneBand(int zone) { return (zone - 1) / 3; }
constexpr int ZoneLane(int zone) { return (zone - 1) % 3; }

// The eight king-move neighbours; false for equal zones or a zone outside 1..24.
bool AreZonesAdjacent(int a, int b);
// 0 for equal values, -1 when either is outside 1..24, else the larger of the band and lane
// differences.
int GetZoneDistance(int a, int b);
