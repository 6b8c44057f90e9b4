#include "hydrostatics/Upright.h"

#include <cmath>

namespace tarvel {
namespace {

constexpr double kCubicInchesPerGallon = 231;

struct Point2 {
  double a = 0, b = 0;
};

// One station's immersed section, built as a fan of triangles from the
// centre line at the waterline: twice its signed area (both sides) and the
// first moments of the modelled half about the centre line (x) and the base
// line (y).
struct Section {
  double area2 = 0;  // A(j)
  double momentX = 0, momentY = 0;

  void add(Point2 p1, Point2 p2, Point2 p3) {
    const double d = (p1.a * p2.b - p2.a * p1.b) + (p2.a * p3.b - p3.a * p2.b) + (p3.a * p1.b - p1.a * p3.b);
    area2 += d;
    const double half = d / 2;
    momentX += half * (p1.a + p2.a + p3.a) / 3;
    momentY += half * (p1.b + p2.b + p3.b) / 3;
  }
};

// Z where the line through a point (y, z) with the slope dz/dy meets the
// waterline; the small constant keeps a level pair from dividing by zero,
// and a pair that still would falls back to the point itself.
double crossingZ(double wl, double y, double z, double dy, double dz) {
  const double d = dy + 1e-14;
  if (d == 0) return z;
  const double at = (wl - y) * dz / d + z;
  return std::isfinite(at) ? at : z;
}

// Profile triangles with the common corner V, points taken as (Z, Y).
struct Lateral {
  Point2 v;
  double area = 0, ly = 0, lz = 0;

  void add(Point2 b, Point2 c) {
    const double a =
        std::fabs(0.5 * ((v.a * b.b - b.a * v.b) + (b.a * c.b - c.a * b.b) + (c.a * v.b - v.a * c.b)));
    area += a;
    ly += a * (v.b + b.b + c.b) / 3;
    lz += a * (v.a + b.a + c.a) / 3;
  }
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
  UprightFigures& f = out.figures;
  f = previous;
  f.DisplacedVolume = 0;
  f.WaterlineLength = 0;
  f.PrismaticCoeff = 0;
  const int n = h.chines;

  // Sections, and the volume between them with section areas linear along
  // the keel line's Z. The volume starts at station 1: nothing ahead of it.
  double volume = 0, momentZ = 0;                 // both sides
  double halfArea = 0, momentX = 0, momentY = 0;  // the modelled half
  double amax = 0;
  Section before;
  for (int j = 1; j <= kChinePoints; ++j) {
    Section sec;
    const Point2 w{0, wl};
    if (h.Y[1][j] <= wl) sec.add(w, {0, h.Y[1][j]}, {h.X[1][j], h.Y[1][j]});
    WaterplaneStation& p = out.waterplane[j];
    p.Xw = h.X[1][j];
    p.Zw = h.Z[1][j];
    for (int i = 1; i <= n - 1; ++i) {
      const double y0 = h.Y[i][j], y1 = h.Y[i + 1][j];
      if (y1 < wl) {
        sec.add(w, {h.X[i][j], y0}, {h.X[i + 1][j], y1});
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
      sec.add(w, {h.X[i][j], y0}, {p.Xw, wl});
      break;
    }
    out.sectionArea[j] = sec.area2;

    if (j > 1) {
      const double z1 = h.Z[1][j - 1], z2 = h.Z[1][j], span = z2 - z1;
      const double a1 = before.area2, a2 = sec.area2;
      volume += (a1 + a2) / 2 * span;
      momentZ += span * (a1 * (2 * z1 + z2) + a2 * (z1 + 2 * z2)) / 6;
      halfArea += (a1 + a2) / 4 * span;
      momentX += (before.momentX + sec.momentX) / 2 * span;
      momentY += (before.momentY + sec.momentY) / 2 * span;
    }
    if (sec.area2 > amax) amax = sec.area2;
    before = sec;
  }
  f.DisplacedVolume = volume;

  for (int j = 1; j <= kChinePoints; ++j)
    if (wl > h.Y[n][j]) out.aboveSheer = true;
  if (out.aboveSheer) return out;

  // Lateral area and the ends of the waterline, in the profile plane (Z, Y).
  Lateral lat;
  lat.v = {maxZ / 2, wl};
  double fwdZ = 0, aftZ = maxZ;
  auto P = [&](int c, int j) { return Point2{h.Z[c][j], h.Y[c][j]}; };
  for (int i = n; i >= 2; --i) {
    const double yi = h.Y[i][1], yb = h.Y[i - 1][1];
    if (yi >= wl && yb < wl) {
      fwdZ = crossingZ(wl, yi, h.Z[i][1], yi - yb, h.Z[i][1] - h.Z[i - 1][1]);
      lat.add(P(i - 1, 1), {fwdZ, wl});
    } else if (yb < wl) {
      lat.add(P(i - 1, 1), P(i, 1));
    }
  }
  for (int j = 1; j <= kChinePoints - 1; ++j) {
    const double ya = h.Y[1][j], yb = h.Y[1][j + 1];
    if (ya >= wl && yb < wl) {
      fwdZ = crossingZ(wl, ya, h.Z[1][j], yb - ya, h.Z[1][j + 1] - h.Z[1][j]);
      lat.add(P(1, j + 1), {fwdZ, wl});
    } else if (ya < wl && yb < wl) {
      lat.add(P(1, j), P(1, j + 1));
    } else if (ya < wl && yb >= wl) {
      aftZ = crossingZ(wl, ya, h.Z[1][j], yb - ya, h.Z[1][j + 1] - h.Z[1][j]);
      lat.add(P(1, j), {aftZ, wl});
    }
  }
  for (int i = 1; i <= n - 1; ++i) {
    const double ya = h.Y[i][13], yb = h.Y[i + 1][13];
    if (ya < wl && yb >= wl) {
      aftZ = crossingZ(wl, ya, h.Z[i][13], yb - ya, h.Z[i + 1][13] - h.Z[i][13]);
      lat.add(P(i, 13), {aftZ, wl});
    } else if (yb < wl) {
      lat.add(P(i, 13), P(i + 1, 13));
    }
  }
  f.WaterlineFwdZ = fwdZ;
  f.WaterlineAftZ = aftZ;
  f.LateralArea = lat.area;

  // Results. A quotient whose divisor is 0 keeps the earlier value, and so
  // do the speeds of a negative waterline length, which have no root.
  f.WaterlineLength = static_cast<float>(aftZ - fwdZ);
  const double length = f.WaterlineLength;
  if (volume != 0) f.CbZ = momentZ / volume;
  f.Displacement = static_cast<float>(density * volume / kCubicInchesPerGallon);
  if (length != 0) f.DLRatio = (static_cast<double>(f.Displacement) / 2240) / std::pow(length * 0.01 / 12, 3);
  if (length >= 0 && f.DLRatio > 0) f.SLRatio = 8.26 / std::pow(f.DLRatio, 0.311);
  if (length >= 0) f.DisplacementSpeed = std::sqrt(length / 12) * 1.34;
  if (lat.area != 0) {
    f.ClaY = lat.ly / lat.area;
    f.ClaZ = lat.lz / lat.area;
  }
  const double dz = h.Z[2][13] - h.Z[2][10];
  if (dz != 0) f.ButtockAngle = std::fabs(std::atan((h.Y[2][13] - h.Y[2][10]) / dz)) * 180 / SharedState::PiConst;

  // Vertical and transverse centres from the same sections, integrated
  // like the volume.
  if (halfArea != 0) {
    f.CbY = momentY / halfArea;
    f.CbX = momentX / halfArea;
  }
  if (length * amax != 0) f.PrismaticCoeff = volume / (length * amax);

  // A result that overflowed on an absurd hull keeps its earlier value.
  auto finiteOr = [](double& v, double was) {
    if (!std::isfinite(v)) v = was;
  };
  finiteOr(f.CbZ, previous.CbZ);
  finiteOr(f.CbY, previous.CbY);
  finiteOr(f.CbX, previous.CbX);
  finiteOr(f.DLRatio, previous.DLRatio);
  finiteOr(f.SLRatio, previous.SLRatio);
  return out;
}

}  // namespace tarvel
