/*
 * Computes a distance on a sphere from two points in degrees, without any shared state.
 */
#include "world/records/base/distance.h"

#include <cmath>

double GetDistanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  constexpr double kRadians = 0.017453292519943295;
  constexpr double kEarthRadiusKm = 6372.797;
  const double lat1 = latitude1 * kRadians;
  const double lat2 = latitude2 * kRadians;
  const double halfLat = std::sin((lat2 - lat1) / 2.0);
  // No wrap at the date line is needed: longitudes 179 and -179 give the same squared sine as 2
  // degrees apart.
  const double halfLon = std::sin((longitude2 - longitude1) * kRadians / 2.0);
  const double a = halfLat * halfLat + std::cos(lat1) * std::cos(lat2) * halfLon * halfLon;
  return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a)) * kEarthRadiusKm;
}
