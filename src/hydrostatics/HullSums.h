#pragma once
// The sums that the upright run and the heel run both make of a hull: the
// water's weight, the integration of the stations' sections along the
// length, the crossing of a profile line with the waterline, and the
// figures that follow from a displacement and a waterline length.
//
// Units: inches, square and cubic inches, pounds; densities in pounds per
// US gallon.

#include <cmath>

namespace tarvel {

inline constexpr double kCubicInchesPerGallon = 231;
inline constexpr double kCubicInchesPerFoot = 1728;

// The weight of `cubicInches` of water.
double PoundsOfWater(double cubicInches, double density);
// The same as the shared state keeps a displacement: single precision.
float DisplacementOf(double cubicInches, double density);

// One station's immersed section: twice its area (both sides), and the
// first moments of the modelled half about the centre line (x) and the
// base line (y).
struct StationSection {
  double area2 = 0;
  double momentX = 0, momentY = 0;
};

// A point of a section in its own plane: x across, y up.
struct SectionPoint {
  double x = 0, y = 0;
};

// The modelled half of a station's section as a closed polygon cut at the
// waterline: its edges are given in order, each starting where the one
// before ended and the last ending where the first began, and what lies at
// or below `wl` is measured as an immersed section. Cutting the polygon
// rather than fanning out over the chines up to the waterline takes any
// shape whole: a keel chine above a lower chine, a sheer under water (the
// section then counts as decked at its sheer), a section turned by a heel.
class ClippedSection {
 public:
  explicit ClippedSection(double wl) : wl_(wl) {}

  // The part of the edge a -> b at or below the waterline, as a signed
  // triangle from W = (0, wl). The stretches of waterline that close the
  // cut polygon add nothing, since W lies on them, so the sum is the cut
  // polygon's. The terms of W's zero x are left out.
  void Edge(SectionPoint a, SectionPoint b) {
    const bool wetA = a.y <= wl_, wetB = b.y <= wl_;
    if (wetA && wetB) {
      fan(a, b);
    } else if (wetA != wetB) {
      const double t = (wl_ - a.y) / (b.y - a.y);
      const SectionPoint c{a.x + (b.x - a.x) * t, wl_};
      if (wetA)
        fan(a, c);
      else
        fan(c, b);
    }
  }

  const StationSection& Section() const { return sec_; }

 private:
  void fan(SectionPoint p2, SectionPoint p3) {
    const double d = -(p2.x * wl_) + (p2.x * p3.y - p3.x * p2.y) + p3.x * wl_;
    sec_.area2 += d;
    const double half = d / 2;
    sec_.momentX += half * (p2.x + p3.x) / 3;
    sec_.momentY += half * (wl_ + p2.y + p3.y) / 3;
  }

  double wl_;
  StationSection sec_;
};

// Sections added station by station, stem to transom, each at its keel
// line's Z, the area taken as linear between two stations. Nothing is
// counted ahead of the first station.
class StationIntegral {
 public:
  void Add(double z, const StationSection& section) {
    if (started_) {
      const double z1 = lastZ_, span = z - z1;
      const double a1 = last_.area2, a2 = section.area2;
      volume_ += (a1 + a2) / 2 * span;
      // The exact moment of an area linear in z over the span.
      momentZ_ += span * (a1 * (2 * z1 + z) + a2 * (z1 + 2 * z)) / 6;
      halfVolume_ += (a1 + a2) / 4 * span;
      momentX_ += (last_.momentX + section.momentX) / 2 * span;
      momentY_ += (last_.momentY + section.momentY) / 2 * span;
    }
    if (section.area2 > largest_) largest_ = section.area2;
    started_ = true;
    lastZ_ = z;
    last_ = section;
  }

  double Volume() const { return volume_; }            // both sides
  double LargestSection() const { return largest_; }   // twice the half area
  // The centres of the volume; false (and nothing written) for no volume.
  bool CentreZ(double& z) const;
  bool CentresXY(double& x, double& y) const;  // x of the modelled half

 private:
  bool started_ = false;
  double lastZ_ = 0;
  StationSection last_;
  double volume_ = 0, momentZ_ = 0;                 // both sides
  double halfVolume_ = 0, momentX_ = 0, momentY_ = 0;  // the modelled half
  double largest_ = 0;
};

// Z where the profile line from a = (za, ya) to b = (zb, yb) meets the
// waterline. The small addend keeps a level pair from dividing by zero; a
// pair that still would gives za.
inline double CrossingZ(double wl, double za, double ya, double zb, double yb) {
  const double z = za + (wl - ya) * (zb - za) / ((yb - ya) + 1e-14);
  return std::isfinite(z) ? z : za;
}

// A figure takes a quotient only when it is a number: one whose divisor is
// 0, or so small that it overflows, keeps its value.
inline void KeepFinite(double& figure, double quotient) {
  if (std::isfinite(quotient)) figure = quotient;
}

// Displacement/length ratio: long tons over the cube of one hundredth of
// the waterline length in feet, from the single-precision values. The
// caller makes sure that the length is not 0.
double DLRatioOf(float displacement, float length);
// Speed/length ratio from a D/L ratio above 0.
double SLRatioOf(double dlRatio);
// Hull speed in knots from a waterline length of 0 or more.
double HullSpeedOf(double length);

}  // namespace tarvel
