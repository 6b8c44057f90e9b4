#include "hydrostatics/Upright.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tarvel {
namespace {

struct Point2 {
  double a = 0, b = 0;
};

// The immersed profile, points taken as (Z, Y), as a fan of signed
// triangles from V on the waterline over the part below the waterline of
// each edge of its boundary, walked down the stem, aft along the keel line
// and up the transom. The stretches of waterline that close the profile
// add nothing, since V lies on them, so the sum is the profile's area for
// any shape, also one with several wet stretches. The same walk finds the
// ends of the waterline: the outermost points at which the outline meets
// the waterline, whichever way it crosses (a transom that runs down from a
// keel chine rising aft into the water ends the waterline there); a point
// on the waterline counts as out of the water.
class ProfileWalk {
 public:
  ProfileWalk(double wl, double maxZ) : v_{maxZ / 2, wl} {}

  void add(Point2 a, Point2 b) {
    const double wl = v_.b;
    const bool wetA = a.b < wl, wetB = b.b < wl;
    if (wetA && wetB) {
      triangle(a, b);
      return;
    }
    if (wetA == wetB) return;
    const Point2 c{CrossingZ(wl, a.a, a.b, b.a, b.b), wl};
    if (wetB)
      triangle(c, b);
    else
      triangle(a, c);
    if (!found_ || c.a < fwd_) fwd_ = c.a;
    if (!found_ || c.a > aft_) aft_ = c.a;
    found_ = true;
  }

  void store(UprightFigures& f, double maxZ) const {
    f.WaterlineFwdZ = found_ ? fwd_ : 0;
    f.WaterlineAftZ = found_ ? aft_ : maxZ;
    f.LateralArea = area_;
    KeepFinite(f.ClaY, ly_ / area_);
    KeepFinite(f.ClaZ, lz_ / area_);
  }

 private:
  void triangle(Point2 b, Point2 c) {
    const Point2 v = v_;
    const double a = 0.5 * ((v.a * b.b - b.a * v.b) + (b.a * c.b - c.a * b.b) + (c.a * v.b - v.a * c.b));
    area_ += a;
    ly_ += a * (v.b + b.b + c.b) / 3;
    lz_ += a * (v.a + b.a + c.a) / 3;
  }

  Point2 v_;
  double area_ = 0, ly_ = 0, lz_ = 0;
  double fwd_ = 0, aft_ = 0;
  bool found_ = false;
};

}  // namespace

HullGeometry GeometryOf(const ChinePointGrid& grid, int chines) {
  HullGeometry h;
  h.chines = chines < 0 ? 0 : (chines > kMaxChines ? kMaxChines : chines);
  for (int c = 1; c <= h.chines; ++c)
    for (int j = 1; j <= kChinePoints; ++j) {
      h.X[c][j] = grid.ChinePoints[c][j][1].Num();
      h.Y[c][j] = grid.ChinePoints[c][j][2].Num();
      h.Z[c][j] = grid.ChinePoints[c][j][3].Num();
    }
  return h;
}

UprightFigures FiguresOf(const HydroResults& r) {
  UprightFigures f;
  f.DisplacedVolume = r.DisplacedVolume.Num();
  f.Displacement = r.Displacement;
  f.CbX = r.CbX.Num();
  f.CbY = r.CbY.Num();
  f.CbZ = r.CbZ.Num();
  f.LateralArea = r.LateralArea.Num();
  f.ClaY = r.ClaY.Num();
  f.ClaZ = r.ClaZ.Num();
  f.WaterlineFwdZ = r.WaterlineFwdZ.Num();
  f.WaterlineAftZ = r.WaterlineAftZ.Num();
  f.WaterlineLength = r.WaterlineLength;
  f.DLRatio = r.DLRatio.Num();
  f.SLRatio = r.SLRatio.Num();
  f.DisplacementSpeed = r.DisplacementSpeed.Num();
  f.ButtockAngle = r.ButtockAngle.Num();
  f.PrismaticCoeff = r.PrismaticCoeff.Num();
  return f;
}

void StoreFigures(HydroResults& r, const UprightFigures& f) {
  r.DisplacedVolume = f.DisplacedVolume;
  r.Displacement = f.Displacement;
  r.CbX = f.CbX;
  r.CbY = f.CbY;
  r.CbZ = f.CbZ;
  r.LateralArea = f.LateralArea;
  r.ClaY = f.ClaY;
  r.ClaZ = f.ClaZ;
  r.WaterlineFwdZ = f.WaterlineFwdZ;
  r.WaterlineAftZ = f.WaterlineAftZ;
  r.WaterlineLength = f.WaterlineLength;
  r.DLRatio = f.DLRatio;
  r.SLRatio = f.SLRatio;
  r.DisplacementSpeed = f.DisplacementSpeed;
  r.ButtockAngle = f.ButtockAngle;
  r.PrismaticCoeff = f.PrismaticCoeff;
}

UprightOutcome ComputeUpright(const HullGeometry& h, double wl, double density, double maxZ,
                              const UprightFigures& previous) {
  UprightOutcome out;
  out.figures = previous;
  const StationIntegral sums = UprightSections(h, UprightCentreLine(h), wl, out);
  FinishUpright(h, wl, density, maxZ, sums, out);
  return out;
}

CentreLine UprightCentreLine(const HullGeometry& h) {
  CentreLine centre;
  const int n = h.chines;
  if (n < 1) return centre;
  for (int j = 1; j <= kChinePoints; ++j) {
    centre.keel[j] = {0, h.Y[1][j]};
    centre.sheer[j] = {0, h.Y[n][j]};
  }
  return centre;
}

StationIntegral UprightSections(const HullGeometry& h, const CentreLine& centre, double wl, UprightOutcome& out) {
  const int n = h.chines;
  StationIntegral sums;
  // Filled here and copied out at the end: written through `out` the
  // points would have to be read again after every store.
  WaterplaneStation waterplane[kChinePoints + 1];
  double area[kChinePoints + 1] = {};
  bool aboveSheer = false;
  for (int j = 1; j <= kChinePoints; ++j) {
    auto P = [&](int c) { return SectionPoint{h.X[c][j], h.Y[c][j]}; };
    // The section runs from the centre line at the keel chine's height
    // (the keel panel) up the chines to the sheer and back along the centre
    // line.
    ClippedSection sec(wl);
    if (n >= 1) sec.Edge(centre.keel[j], P(1));
    // The waterplane point: the first crossing up the chines from the
    // keel, or the last chine under water.
    WaterplaneStation& p = waterplane[j];
    p.Xw = h.X[1][j];
    p.Zw = h.Z[1][j];
    int i = 1;
    for (; i <= n - 1; ++i) {
      sec.Edge(P(i), P(i + 1));
      const double y0 = h.Y[i][j], y1 = h.Y[i + 1][j];
      if (y1 < wl) {
        p.Xw = h.X[i + 1][j];
        continue;
      }
      if (y0 > wl) continue;
      if (y0 == wl && y1 == wl) {
        p.Xw = h.X[i + 1][j];
        p.Zw = h.Z[i + 1][j];
      } else {
        // y0 <= wl <= y1 and not both equal, so y1 > y0.
        const double t = (wl - y0) / (y1 - y0);
        p.Xw = h.X[i][j] + (h.X[i + 1][j] - h.X[i][j]) * t;
        p.Zw = h.Z[i][j] + (h.Z[i + 1][j] - h.Z[i][j]) * t;
      }
      break;
    }
    // A chine above the crossing that dips under the waterline again still
    // counts; the dry edges add nothing.
    for (++i; i <= n - 1; ++i) sec.Edge(P(i), P(i + 1));
    if (n >= 1) {
      sec.Edge(P(n), centre.sheer[j]);
      // Along the upright centre line the fan's triangles have no area.
      if (centre.sheer[j].x != 0 || centre.keel[j].x != 0) sec.Edge(centre.sheer[j], centre.keel[j]);
    }
    area[j] = sec.Section().area2;
    sums.Add(h.Z[1][j], sec.Section());
    if (wl > h.Y[n][j]) aboveSheer = true;
  }
  std::copy(std::begin(waterplane), std::end(waterplane), std::begin(out.waterplane));
  std::copy(std::begin(area), std::end(area), std::begin(out.sectionArea));
  out.aboveSheer = aboveSheer;
  return sums;
}

void UprightProfile(const HullGeometry& h, double wl, double maxZ, UprightFigures& f) {
  const int n = h.chines;
  auto P = [&](int c, int j) { return Point2{h.Z[c][j], h.Y[c][j]}; };
  ProfileWalk walk(wl, maxZ);
  for (int i = n; i >= 2; --i) walk.add(P(i, 1), P(i - 1, 1));
  for (int j = 1; j <= kChinePoints - 1; ++j) walk.add(P(1, j), P(1, j + 1));
  for (int i = 1; i <= n - 1; ++i) walk.add(P(i, 13), P(i + 1, 13));
  walk.store(f, maxZ);

  const double dz = h.Z[2][13] - h.Z[2][10];
  if (dz != 0) KeepFinite(f.ButtockAngle, std::fabs(std::atan((h.Y[2][13] - h.Y[2][10]) / dz)) * 180 / SharedState::PiConst);
}

void UprightBuoyancy(const StationIntegral& sums, double density, UprightFigures& f) {
  f.DisplacedVolume = sums.Volume();
  f.Displacement = DisplacementOf(f.DisplacedVolume, density);
  double z = f.CbZ, x = f.CbX, y = f.CbY;
  if (sums.CentreZ(z)) KeepFinite(f.CbZ, z);
  if (sums.CentresXY(x, y)) {
    KeepFinite(f.CbX, x);
    KeepFinite(f.CbY, y);
  }
}

void UprightLengthFigures(const StationIntegral& sums, UprightFigures& f) {
  f.WaterlineLength = static_cast<float>(f.WaterlineAftZ - f.WaterlineFwdZ);
  // A quotient whose divisor is 0 keeps the earlier value, and so do the
  // speeds of a negative waterline length, which have no root.
  const double length = f.WaterlineLength;
  if (length != 0) KeepFinite(f.DLRatio, DLRatioOf(f.Displacement, f.WaterlineLength));
  if (length >= 0 && f.DLRatio > 0) KeepFinite(f.SLRatio, SLRatioOf(f.DLRatio));
  if (length >= 0) KeepFinite(f.DisplacementSpeed, HullSpeedOf(length));
  // The coefficient starts each run at 0, which it keeps when its divisor
  // is 0 or so small (subnormal points) that the quotient overflows.
  f.PrismaticCoeff = 0;
  KeepFinite(f.PrismaticCoeff, f.DisplacedVolume / (length * sums.LargestSection()));
}

void FinishUpright(const HullGeometry& hull, double wl, double density, double maxZ, const StationIntegral& sums,
                   UprightOutcome& out) {
  UprightFigures& f = out.figures;
  if (out.aboveSheer) {
    // Incomplete: the volume over the earlier figures.
    f.DisplacedVolume = sums.Volume();
    f.WaterlineLength = 0;
    f.PrismaticCoeff = 0;
    return;
  }
  UprightProfile(hull, wl, maxZ, f);
  UprightBuoyancy(sums, density, f);
  UprightLengthFigures(sums, f);
}

}  // namespace tarvel
