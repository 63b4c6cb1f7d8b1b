#include "calc/tangent_distance.h"

#include <cmath>

#include "calc/float_fault.h"
#include "calc/held_value.h"

namespace calc {

namespace {

constexpr long double kEarthDiameterKm = 2.0L * EarthRadiusKm;
constexpr long double kEarthRadiusSquaredKm2 =
    static_cast<long double>(EarthRadiusKm) * EarthRadiusKm;
constexpr long double kMetresPerKm = 1000;

// A sum or difference of two non-NaN operands is NaN only for infinities that cancel.
long double CheckCancellation(long double result, double left, double right) {
  if (std::isnan(result) && !std::isnan(left) && !std::isnan(right)) {
    throw FloatFault(FaultKind::InvalidOperation);
  }
  return result;
}

}  // namespace

double TangentDistanceKm(double heightM) {
  const double heightKm = Hold(heightM / kMetresPerKm);
  // The sum first, then the product: h * (h + 2R), without squaring h on its own.
  const long double radicand = (heightKm + kEarthDiameterKm) * heightKm;
  if (radicand < 0) throw FloatFault(FaultKind::InvalidOperation);
  return Hold(std::sqrt(radicand));
}

double HeightForDistanceM(double distanceKm) {
  const long double radicand =
      static_cast<long double>(distanceKm) * distanceKm + kEarthRadiusSquaredKm2;
  const double heightKm = Hold(std::sqrt(radicand) - EarthRadiusKm);
  return Hold(heightKm * kMetresPerKm);
}

long double TotalDistanceKm(double d1, double d2) {
  return CheckCancellation(static_cast<long double>(d1) + d2, d1, d2);
}

double RemainderKm(double total, double known) {
  return Hold(CheckCancellation(static_cast<long double>(total) - known, total, known));
}

}  // namespace calc
