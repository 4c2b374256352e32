#pragma once

// Great-circle distance in kilometres between two points given in degrees (haversine formula
// on a sphere of radius 6372.797 km).
double GetDistanceKm(double latitude1, double longitude1, double latitude2, double longitude2);
