#include "model/ChinePoints.h"

#include <cmath>

#include "platform/NumberText.h"

namespace tarvel {

namespace {

// Offsets beyond this many inches are held at it. No boat comes near it, and
// it keeps every product and quotient of the spline fit far from overflow,
// whatever number a text or a file held. Chine points edited with Auto-Spline
// off are held to it too, on either side of 0.
constexpr double kOffsetLimit = 1.0e6;

// One offset made a number and clamped; returns the value it keeps.
double normaliseOffset(Variant& v, bool stemHalfBreadth) {
  const double read = v.MakePlainNumber();
  double x = read;
  if (stemHalfBreadth && x <= 0) x = 0.01;
  if (x < 0) x = 0.0;
  if (x > kOffsetLimit) x = kOffsetLimit;
  if (x != read) v = x;
  return x;
}

// The offset rules without the store: what the extents take from an offset
// that the reverse copy has just written.
double clampedOffset(double x, bool stemHalfBreadth) {
  if (stemHalfBreadth && x <= 0) x = 0.01;
  if (x < 0) x = 0.0;
  return x > kOffsetLimit ? kOffsetLimit : x;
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

// The two curves of a chine line: the profile (Y) and the plan (X).
constexpr int kCurves = 2;

// Natural cubic splines through the knots, one over each run of regular
// intervals; irregular intervals split the runs and are drawn straight, which
// keeps coincident or decreasing stations from dividing by zero and very
// short ones from throwing the curve far off. With all four intervals regular
// this is one natural spline through the five knots, solved by the
// tridiagonal elimination without pivoting. Both curves share the stations,
// so the eliminated diagonal serves both.
void fitSplines(const double z[5], const bool regular[4], const double (&v)[kCurves][5],
                Cubic (&out)[kCurves][4]) {
  double h[4], g[kCurves][4], M[kCurves][5] = {};
  for (int i = 0; i < 4; ++i) {
    if (!regular[i]) continue;
    h[i] = z[i + 1] - z[i];
    for (int u = 0; u < kCurves; ++u) g[u][i] = ((v[u][i + 1] - v[u][i]) / h[i]) * 6;
  }
  int i0 = 0;
  while (i0 < 4) {
    if (!regular[i0]) { ++i0; continue; }
    int i1 = i0;
    while (i1 < 4 && regular[i1]) ++i1;
    // Knots i0..i1; one row for each inner knot.
    const int m = i1 - i0 - 1;
    double sub[3], diag[3], sup[3], rhs[kCurves][3];
    for (int r = 0; r < m; ++r) {
      const int i = i0 + r;
      sub[r] = h[i];
      diag[r] = 2 * (h[i] + h[i + 1]);
      sup[r] = h[i + 1];
      for (int u = 0; u < kCurves; ++u) rhs[u][r] = g[u][i + 1] - g[u][i];
    }
    for (int r = 1; r < m; ++r) {
      const double f = sub[r] / diag[r - 1];
      diag[r] = diag[r] - f * sup[r - 1];
      for (int u = 0; u < kCurves; ++u) rhs[u][r] = rhs[u][r] - f * rhs[u][r - 1];
    }
    for (int u = 0; u < kCurves && m > 0; ++u) {
      double* x = rhs[u];
      x[m - 1] = x[m - 1] / diag[m - 1];
      for (int r = m - 2; r >= 0; --r) x[r] = (x[r] - sup[r] * x[r + 1]) / diag[r];
      for (int r = 0; r < m; ++r) M[u][i0 + r + 1] = x[r];
    }
    for (int u = 0; u < kCurves; ++u)
      for (int i = i0; i < i1; ++i) {
        const double* mu = M[u];
        out[u][i].a = (mu[i + 1] - mu[i]) / (6 * h[i]);
        out[u][i].b = mu[i] / 2;
        out[u][i].c = (v[u][i + 1] - v[u][i]) / h[i] - (2 * mu[i] * h[i] + mu[i + 1] * h[i]) / 6;
        out[u][i].d = v[u][i];
      }
    i0 = i1;
  }
}

void fitChineLine(SharedState& s, int c, double& maxHalfBeam) {
  double z[5], v[kCurves][5];
  double(&y)[5] = v[0];
  double(&x)[5] = v[1];
  for (int b = 0; b < kBulkheads; ++b) {
    z[b] = s.OffsetZ[b][c].Num();
    x[b] = s.OffsetX[b][c].Num();
    y[b] = s.OffsetY[b][c].Num();
  }
  const Sampling smp = sampleStations(z);
  Cubic curve[kCurves][4];
  fitSplines(z, smp.regular, v, curve);

  auto& points = s.ChinePoints[c];
  int k = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) {
      ++k;
      double py, px;
      if (smp.regular[i]) {
        const double t = smp.s[i][j] - z[i];
        py = curve[0][i].at(t);
        px = curve[1][i].at(t);
      } else {
        py = y[i] + j * (y[i + 1] - y[i]) / 3;
        px = x[i] + j * (x[i + 1] - x[i]) / 3;
      }
      points[k][3] = smp.s[i][j];
      points[k][2] = py;
      points[k][1] = px;
      if (px > maxHalfBeam) maxHalfBeam = px;
    }
  ++k;
  points[k][3] = z[4];
  points[k][2] = y[4];
  points[k][1] = x[4];
}

// A chine point as the reverse copy takes it: held to the offsets' limit,
// non-finite ones 0, so neither the offsets nor the tilt of the 3-D sets
// can overflow.
void holdChinePoint(Variant& v) {
  const double x = v.Num();
  if (!std::isfinite(x)) v = 0.0;
  else if (x > kOffsetLimit) v = kOffsetLimit;
  else if (x < -kOffsetLimit) v = -kOffsetLimit;
}

// With Auto-Spline off the chine points are the master: the offsets follow
// the points on the bulkheads, and the middle bulkheads take the stations of
// the selected chine line (chine line 1 when none in use is selected) so
// they stay planar.
void reverseCopy(SharedState& s, int n) {
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      for (int i = 1; i <= 3; ++i) holdChinePoint(s.ChinePoints[c][k][i]);
  const int sel = (s.SelChine >= 1 && s.SelChine <= n) ? s.SelChine : 1;
  for (int c = 1; c <= n; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      const int k = 3 * b + 1;
      s.OffsetX[b][c] = s.ChinePoints[c][k][1];
      s.OffsetY[b][c] = s.ChinePoints[c][k][2];
      if (b == 0 || b == 4) {
        s.OffsetZ[b][c] = s.ChinePoints[c][k][3];
      } else {
        const Variant station = s.ChinePoints[sel][k][3];
        s.OffsetZ[b][c] = station;
        for (int j = 1; j <= n; ++j) s.ChinePoints[j][k][3] = station;
      }
    }
}

struct Extents {
  double x = -5000, y = -5000, z = -5000;
  void take(double ox, double oy, double oz) {
    if (ox > x) x = ox;
    if (oy > y) y = oy;
    if (oz > z) z = oz;
  }
};

}  // namespace

void DeriveChinePoints(SharedState& s) {
  const int n = s.Chines();
  Extents max;
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n; ++c) {
      const double x = normaliseOffset(s.OffsetX[b][c], b == 0);
      const double y = normaliseOffset(s.OffsetY[b][c], false);
      const double z = normaliseOffset(s.OffsetZ[b][c], false);
      max.take(x, y, z);
    }

  double maxHalfBeam = 0;
  if (s.Form1.AutoSpline) {
    for (int c = 1; c <= n; ++c) fitChineLine(s, c, maxHalfBeam);
  } else {
    reverseCopy(s, n);
    // The extents follow the offsets the copy has just written, so the
    // views match them at once and the next repaint finds nothing to change.
    max = Extents();
    for (int b = 0; b < kBulkheads; ++b)
      for (int c = 1; c <= n; ++c)
        max.take(clampedOffset(s.OffsetX[b][c].Num(), b == 0), clampedOffset(s.OffsetY[b][c].Num(), false),
                 clampedOffset(s.OffsetZ[b][c].Num(), false));
  }
  s.MaxX = max.x;
  s.MaxY = max.y;
  s.MaxZ = max.z;
  s.ViewMargin = static_cast<float>(max.x / 25);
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
      const double x = s.ChinePoints[c][k][1].FiniteNum();
      const double y = s.ChinePoints[c][k][2].FiniteNum();
      const double z = s.ChinePoints[c][k][3].FiniteNum();
      tilt(x, y, z, s.View3DPoints[c][k]);
      tilt(-x, y, z, s.View3DMirror[c][k]);
    }
}

void RunModelRepaint(SharedState& s) {
  DeriveChinePoints(s);
  Build3DPointSets(s);
}

}  // namespace tarvel
