#include "hydrostatics/HullSums.h"

#include <cmath>

namespace tarvel {

double PoundsOfWater(double cubicInches, double density) { return density * cubicInches / kCubicInchesPerGallon; }

float DisplacementOf(double cubicInches, double density) {
  return static_cast<float>(PoundsOfWater(cubicInches, density));
}

StationSection ClippedSection(const SectionPoint* points, int count, double wl) {
  // The cut polygon's corners come out in order and are measured as they
  // come, each edge by the shoelace terms, the last joined to the first.
  double area = 0, momentX = 0, momentY = 0;
  SectionPoint first, previous;
  bool started = false;
  auto corner = [&](SectionPoint p) {
    if (started) {
      const double cross = previous.x * p.y - p.x * previous.y;
      area += cross / 2;
      momentX += (previous.x + p.x) * cross / 6;
      momentY += (previous.y + p.y) * cross / 6;
    } else {
      first = p;
      started = true;
    }
    previous = p;
  };
  for (int i = 0; i < count; ++i) {
    const SectionPoint a = points[i], b = points[i + 1 < count ? i + 1 : 0];
    const bool wetA = a.y <= wl, wetB = b.y <= wl;
    if (wetA) corner(a);
    if (wetA != wetB) {
      const double t = (wl - a.y) / (b.y - a.y);
      corner({a.x + (b.x - a.x) * t, wl});
    }
  }
  if (started) corner(first);
  return {2 * area, momentX, momentY};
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

double DLRatioOf(float displacement, float length) {
  return (static_cast<double>(displacement) / 2240) / std::pow(static_cast<double>(length) * 0.01 / 12, 3);
}

double SLRatioOf(double dlRatio) { return 8.26 / std::pow(dlRatio, 0.311); }

double HullSpeedOf(double length) { return std::sqrt(length / 12) * 1.34; }

}  // namespace tarvel
