#include "model/ChinePoints.h"

#include <charconv>
#include <cmath>

#include "platform/NumberText.h"

namespace tarvel {

namespace {

// Offsets beyond this many inches are held at it. No boat comes near it, and
// it keeps every product and quotient of the spline fit far from overflow,
// whatever number a text or a file held.
constexpr double kOffsetLimit = 1.0e6;

// What Val(PlainNumber(x)) gives: x rounded to the 15 significant digits of
// its plain form, non-finite values 0. Done on the stack, since a repaint runs
// it for every offset at every mouse move of a drag.
double plainValue(double x) {
  if (!std::isfinite(x) || x == 0.0) return 0.0;
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) return x;
  char buf[40];
  auto printed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  double v = 0.0;
  auto read = std::from_chars(buf, printed.ptr, v);
  if (read.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return v == 0.0 ? 0.0 : v;
}

double offsetNumber(const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Number: return plainValue(v.Num());
    case Variant::Kind::Text: return Val(v.RawText());
    case Variant::Kind::Empty: break;
  }
  return 0.0;
}

double clampOffset(double v) {
  if (v < 0) return 0.0;
  if (v > kOffsetLimit) return kOffsetLimit;
  return v;
}

double finiteNum(const Variant& v) {
  double x = v.Num();
  return std::isfinite(x) ? x : 0.0;
}

Variant finiteCopy(const Variant& v) {
  if (v.IsNumber() && !std::isfinite(v.Num())) return Variant(0.0);
  return v;
}

struct Cubic {
  double a = 0, b = 0, c = 0, d = 0;
  double at(double t) const { return a * t * t * t + b * t * t + c * t + d; }
};

// The sample positions of one chine line's four intervals. An interval is
// regular when the sampling rule (step h/3 + 0.1, s accumulated while it does
// not pass the next knot) gives it exactly three samples, which holds for
// increasing stations 0.6 inch or more apart. An irregular interval (closer,
// coincident or decreasing stations) is sampled at its exact thirds instead,
// so every chine line keeps 13 points with bulkhead b at point 3b+1.
struct Sampling {
  double s[4][3];
  bool regular[4];
};

Sampling sampleStations(const double z[5]) {
  Sampling out;
  for (int i = 0; i < 4; ++i) {
    const double h = z[i + 1] - z[i];
    const double step = h / 3 + 0.1;
    int count = 0;
    double s = z[i];
    while (s <= z[i + 1] && count <= 3) {
      if (count < 3) out.s[i][count] = s;
      ++count;
      s = s + step;
    }
    out.regular[i] = count == 3;
    if (!out.regular[i]) {
      out.s[i][0] = z[i];
      out.s[i][1] = z[i] + h / 3;
      out.s[i][2] = z[i] + 2 * h / 3;
    }
  }
  return out;
}

// Natural cubic splines through the knots, one over each run of regular
// intervals; irregular intervals split the runs and are drawn straight, which
// keeps coincident or decreasing stations from dividing by zero and very
// short ones from throwing the curve far off. With all four intervals regular
// this is one natural spline through the five knots, solved by the
// tridiagonal elimination without pivoting.
void fitSpline(const double z[5], const double v[5], const bool regular[4], Cubic out[4]) {
  double h[4], g[4], M[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    if (!regular[i]) continue;
    h[i] = z[i + 1] - z[i];
    g[i] = ((v[i + 1] - v[i]) / h[i]) * 6;
  }
  int i0 = 0;
  while (i0 < 4) {
    if (!regular[i0]) { ++i0; continue; }
    int i1 = i0;
    while (i1 < 4 && regular[i1]) ++i1;
    // Knots i0..i1; one row for each inner knot.
    const int m = i1 - i0 - 1;
    double sub[3], diag[3], sup[3], rhs[3];
    for (int r = 0; r < m; ++r) {
      const int i = i0 + r;
      sub[r] = h[i];
      diag[r] = 2 * (h[i] + h[i + 1]);
      sup[r] = h[i + 1];
      rhs[r] = g[i + 1] - g[i];
    }
    for (int r = 1; r < m; ++r) {
      const double f = sub[r] / diag[r - 1];
      diag[r] = diag[r] - f * sup[r - 1];
      rhs[r] = rhs[r] - f * rhs[r - 1];
    }
    if (m > 0) {
      rhs[m - 1] = rhs[m - 1] / diag[m - 1];
      for (int r = m - 2; r >= 0; --r) rhs[r] = (rhs[r] - sup[r] * rhs[r + 1]) / diag[r];
    }
    for (int r = 0; r < m; ++r) M[i0 + r + 1] = rhs[r];
    for (int i = i0; i < i1; ++i) {
      out[i].a = (M[i + 1] - M[i]) / (6 * h[i]);
      out[i].b = M[i] / 2;
      out[i].c = (v[i + 1] - v[i]) / h[i] - (2 * M[i] * h[i] + M[i + 1] * h[i]) / 6;
      out[i].d = v[i];
    }
    i0 = i1;
  }
}

double curveValue(const Cubic curve[4], const double z[5], const double v[5], const Sampling& smp, int i,
                  int j) {
  if (smp.regular[i]) return curve[i].at(smp.s[i][j] - z[i]);
  return v[i] + j * (v[i + 1] - v[i]) / 3;
}

void fitChineLine(SharedState& s, int c, double& maxHalfBeam) {
  double z[5], x[5], y[5];
  for (int b = 0; b < kBulkheads; ++b) {
    z[b] = s.OffsetZ[b][c].Num();
    x[b] = s.OffsetX[b][c].Num();
    y[b] = s.OffsetY[b][c].Num();
  }
  const Sampling smp = sampleStations(z);
  Cubic profile[4], plan[4];
  fitSpline(z, y, smp.regular, profile);
  fitSpline(z, x, smp.regular, plan);

  auto& points = s.ChinePoints[c];
  int k = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) {
      ++k;
      const double px = curveValue(plan, z, x, smp, i, j);
      points[k][3] = smp.s[i][j];
      points[k][2] = curveValue(profile, z, y, smp, i, j);
      points[k][1] = px;
      if (px > maxHalfBeam) maxHalfBeam = px;
    }
  ++k;
  points[k][3] = z[4];
  points[k][2] = y[4];
  points[k][1] = x[4];
}

// With Auto-Spline off the chine points are the master: the offsets follow
// the points on the bulkheads, and the middle bulkheads take the stations of
// the selected chine line (chine line 1 when none in use is selected) so
// they stay planar.
void reverseCopy(SharedState& s, int n) {
  const int sel = (s.SelChine >= 1 && s.SelChine <= n) ? s.SelChine : 1;
  for (int c = 1; c <= n; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      const int k = 3 * b + 1;
      s.OffsetX[b][c] = finiteCopy(s.ChinePoints[c][k][1]);
      s.OffsetY[b][c] = finiteCopy(s.ChinePoints[c][k][2]);
      if (b == 0 || b == 4) {
        s.OffsetZ[b][c] = finiteCopy(s.ChinePoints[c][k][3]);
      } else {
        const Variant station = finiteCopy(s.ChinePoints[sel][k][3]);
        s.OffsetZ[b][c] = station;
        for (int j = 1; j <= n; ++j) s.ChinePoints[j][k][3] = station;
      }
    }
}

}  // namespace

void DeriveChinePoints(SharedState& s) {
  const int n = s.Chines();
  double maxX = -5000, maxY = -5000, maxZ = -5000;
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n; ++c) {
      double x = offsetNumber(s.OffsetX[b][c]);
      double y = offsetNumber(s.OffsetY[b][c]);
      double z = offsetNumber(s.OffsetZ[b][c]);
      if (b == 0 && x <= 0) x = 0.01;
      x = clampOffset(x);
      y = clampOffset(y);
      z = clampOffset(z);
      s.OffsetX[b][c] = x;
      s.OffsetY[b][c] = y;
      s.OffsetZ[b][c] = z;
      if (x > maxX) maxX = x;
      if (y > maxY) maxY = y;
      if (z > maxZ) maxZ = z;
    }
  s.MaxX = maxX;
  s.MaxY = maxY;
  s.MaxZ = maxZ;
  s.ViewMargin = static_cast<float>(maxX / 25);

  double maxHalfBeam = 0;
  if (s.Form1.AutoSpline) {
    for (int c = 1; c <= n; ++c) fitChineLine(s, c, maxHalfBeam);
  } else {
    reverseCopy(s, n);
  }
  s.MaxHalfBeam = maxHalfBeam;
  s.Status().SetText(2, "MBm:" + FormatNumber(2 * maxHalfBeam, "0.00"));
}

void Build3DPointSets(SharedState& s) {
  const int n = s.Chines();
  const double theta = SharedState::PiConst / 10;
  const double phi = -SharedState::PiConst / 10;
  const double ct = std::cos(theta), st = std::sin(theta);
  const double cp = std::cos(phi), sp = std::sin(phi);
  // The tilt about X, then the tilt about Y, into the start orientation.
  auto tilt = [&](double x, double y, double z, double* out) {
    const double y1 = y * ct + z * st;
    const double z1 = z * ct - y * st;
    out[1] = x * cp + z1 * sp;
    out[2] = y1;
    out[3] = z1 * cp - x * sp;
  };
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      const double x = finiteNum(s.ChinePoints[c][k][1]);
      const double y = finiteNum(s.ChinePoints[c][k][2]);
      const double z = finiteNum(s.ChinePoints[c][k][3]);
      tilt(x, y, z, s.View3DPoints[c][k]);
      tilt(-x, y, z, s.View3DMirror[c][k]);
    }
}

void RunModelRepaint(SharedState& s) {
  DeriveChinePoints(s);
  Build3DPointSets(s);
}

}  // namespace tarvel
