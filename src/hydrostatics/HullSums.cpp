/*
 * Turns volumes and waterline lengths into weights, centres and speed figures, with the centres
 * read from the running sums that StationIntegral::Add builds.
 */
#include "hydrostatics/HullSums.h"

#include <cmath>

namespace tarvel {

double PoundsOfWater(double cubicInches, double density) { return density * cubicInches / kCubicInchesPerGallon; }

float DisplacementOf(double cubicInches, double density) {
  return static_cast<float>(PoundsOfWater(cubicInches, density));
}

bool StationIntegral::CentreZ(double& z) const {
  if (volume_ == 0) return false;
  z = momentZ_ / volume_;
  return true;
}

// Divides by the half volume because the moments belong to one side.
bool StationIntegral::CentresXY(double& x, double& y) const {
  if (halfVolume_ == 0) return false;
  x = momentX_ / halfVolume_;
  y = momentY_ / halfVolume_;
  return true;
}

double DLRatioOf(float displacement, float length) {
  // For example, 22400 pounds on 1200 inches give 10 / 1 = 10.
  return (static_cast<double>(displacement) / 2240) / std::pow(static_cast<double>(length) * 0.01 / 12, 3);
}

double SLRatioOf(double dlRatio) { return 8.26 / std::pow(dlRatio, 0.311); }

double HullSpeedOf(double length) { return std::sqrt(length / 12) * 1.34; }

}  // namespace tarvel
