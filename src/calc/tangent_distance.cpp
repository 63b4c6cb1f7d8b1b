#include "calc/tangent_distance.h"

#include <cmath>

#include "calc/float_fault.h"
#include "calc/held_value.h"

namespace calc {

namespace {

// A whole number of kilometres, so that twice the radius and its square are exact doubles.
static_assert(EarthRadiusKm == static_cast<int>(EarthRadiusKm) && EarthRadiusKm < 0x1p26);
const Extended DiameterKm(2 * EarthRadiusKm);
const Extended RadiusKm(EarthRadiusKm);
const Extended RadiusSquaredKm2{EarthRadiusKm * EarthRadiusKm};
const Extended MetresPerKm = FromUint64(1000);

// A sum or difference of two non-NaN operands is NaN only for infinities that cancel.
Extended CheckCancellation(Extended result, double left, double right) {
  if (IsNan(result) && !std::isnan(left) && !std::isnan(right)) {
    throw FloatFault(FaultKind::InvalidOperation);
  }
  return result;
}

}  // namespace

double TangentDistanceKm(double heightM) {
  const Extended heightKm(Hold(Extended(heightM) / MetresPerKm));
  // The sum first, then the product: h * (h + 2R), without squaring h on its own.
  const Extended radicand = (heightKm + DiameterKm) * heightKm;
  if (radicand < Extended()) throw FloatFault(FaultKind::InvalidOperation);
  return Hold(Sqrt(radicand));
}

double HeightForDistanceM(double distanceKm) {
  const Extended distance(distanceKm);
  const Extended radicand = distance * distance + RadiusSquaredKm2;
  const Extended heightKm(Hold(Sqrt(radicand) - RadiusKm));
  return Hold(heightKm * MetresPerKm);
}

Extended TotalDistanceKm(double d1, double d2) {
  return CheckCancellation(Extended(d1) + Extended(d2), d1, d2);
}

double RemainderKm(double total, double known) {
  return Hold(CheckCancellation(Extended(total) - Extended(known), total, known));
}

}  // namespace calc
