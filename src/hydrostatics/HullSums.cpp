#include "hydrostatics/HullSums.h"

#include <cmath>

namespace tarvel {

double PoundsOfWater(double cubicInches, double density) { return density * cubicInches / kCubicInchesPerGallon; }

float DisplacementOf(double cubicInches, double density) {
  return static_cast<float>(PoundsOfWater(cubicInches, density));
}

void StationIntegral::Add(double z, const StationSection& s) {
  if (started_) {
    const double z1 = lastZ_, span = z - z1;
    const double a1 = last_.area2, a2 = s.area2;
    volume_ += (a1 + a2) / 2 * span;
    // The exact moment of an area linear in z over the span.
    momentZ_ += span * (a1 * (2 * z1 + z) + a2 * (z1 + 2 * z)) / 6;
    halfVolume_ += (a1 + a2) / 4 * span;
    momentX_ += (last_.momentX + s.momentX) / 2 * span;
    momentY_ += (last_.momentY + s.momentY) / 2 * span;
  }
  if (s.area2 > largest_) largest_ = s.area2;
  started_ = true;
  lastZ_ = z;
  last_ = s;
}

bool StationIntegral::CentreZ(double& z) const {
  if (volume_ == 0) return false;
  z = momentZ_ / volume_;
  return true;
}

bool StationIntegral::CentresXY(double& x, double& y) const {
  if (halfVolume_ == 0) return false;
  x = momentX_ / halfVolume_;
  y = momentY_ / halfVolume_;
  return true;
}

double CrossingZ(double wl, double za, double ya, double zb, double yb) {
  const double z = za + (wl - ya) * (zb - za) / ((yb - ya) + 1e-14);
  return std::isfinite(z) ? z : za;
}

double DLRatioOf(float displacement, float length) {
  return (static_cast<double>(displacement) / 2240) / std::pow(static_cast<double>(length) * 0.01 / 12, 3);
}

double SLRatioOf(double dlRatio) { return 8.26 / std::pow(dlRatio, 0.311); }

double HullSpeedOf(double length) { return std::sqrt(length / 12) * 1.34; }

}  // namespace tarvel
