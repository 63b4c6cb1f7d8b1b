#pragma once

#include "calc/extended.h"

namespace calc {

inline constexpr double EarthRadiusKm = 6371;

// Length of the line of sight from a point raised heightM metres to where it grazes the Earth.
// Throws FloatFault(InvalidOperation) for heights strictly between -12742 km and 0.
double TangentDistanceKm(double heightM);

// The height in metres whose tangent distance is distanceKm (the sign of the distance is ignored).
// Throws FloatFault(Overflow) when the height leaves the double range.
double HeightForDistanceM(double distanceKm);

// d1 + d2 at extended precision, not rounded to double. Throws FloatFault(InvalidOperation) for
// infinities of opposite sign.
Extended TotalDistanceKm(double d1, double d2);

// total - known, held as a double. Throws FloatFault(InvalidOperation) for infinity minus
// infinity and FloatFault(Overflow) when the difference leaves the double range.
double RemainderKm(double total, double known);

}  // namespace calc
