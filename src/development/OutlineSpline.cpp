/*
 * Writes an outline as sampled points on a smooth curve through its corners. WriteOutlineSpline
 * fits x and y separately over the same parameter and evaluates both at equal steps, so the curve
 * may double back in x. Each corner is also written after a marker, straight from the input.
 */
#include "development/OutlineSpline.h"

#include "development/PenPlot.h"

namespace tarvel {

namespace {

constexpr double kKnotSpacing = 10.0;
// The sampling loop uses this count directly as the parameter range, so it must equal kKnotSpacing
// for the last sample to reach the next corner.
constexpr int kSamplesPerInterval = 10;  // u = 0..10, both ends included

struct Cubic {
  double a = 0, b = 0, c = 0, d = 0;
  double at(double u) const { return a * (u * u * u) + b * (u * u) + c * u + d; }
};

// The natural cubic spline of one coordinate over knots kKnotSpacing apart:
// the tridiagonal system for the inner second derivatives solved by forward
// elimination and back substitution, zero curvature at both ends.
std::vector<Cubic> fit(const std::vector<double>& v) {
  const int n = static_cast<int>(v.size());
  const double h = kKnotSpacing;
  // The end entries stay 0; with two points there are no rows and the cubic is a straight line.
  std::vector<double> S(n, 0.0);
  const int rows = n - 2;
  if (rows > 0) {
    std::vector<double> sub(rows), diag(rows), super(rows), rhs(rows);
    for (int r = 0; r < rows; ++r) {
      sub[r] = h;
      diag[r] = 2 * (h + h);
      super[r] = h;
      // For values 0, 10, 0 this is -6 - 6 = -12, and dividing by the diagonal 40 gives a second
      // derivative of -0.3 at the middle knot.
      rhs[r] = 6 * (v[r + 2] - v[r + 1]) / h - 6 * (v[r + 1] - v[r]) / h;
    }
    // The diagonal starts at 40 beside entries of 10 and stays above 37, so no row swaps are
    // needed.
    for (int r = 1; r < rows; ++r) {
      const double m = sub[r] / diag[r - 1];
      diag[r] -= m * super[r - 1];
      rhs[r] -= m * rhs[r - 1];
    }
    rhs[rows - 1] /= diag[rows - 1];
    for (int r = rows - 2; r >= 0; --r) rhs[r] = (rhs[r] - super[r] * rhs[r + 1]) / diag[r];
    for (int r = 0; r < rows; ++r) S[r + 1] = rhs[r];
  }
  std::vector<Cubic> cubics(n > 1 ? n - 1 : 0);
  for (int i = 0; i + 1 < n; ++i) {
    Cubic& k = cubics[i];
    k.a = (S[i + 1] - S[i]) / (6 * h);
    k.b = S[i] / 2;
    k.c = (v[i + 1] - v[i]) / h - (2 * S[i] * h + S[i + 1] * h) / 6;
    k.d = v[i];
  }
  return cubics;
}

}  // namespace

void WriteOutlineSpline(std::vector<std::string>& out, const std::vector<OutlinePoint>& points,
                        const PlotterScale& scale) {
  if (points.empty()) return;
  out.push_back(HandPlotMarker);
  out.push_back(PointLine(points[0].x, points[0].y, scale));
  std::vector<double> xs, ys;
  for (const OutlinePoint& p : points) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  const std::vector<Cubic> fx = fit(xs), fy = fit(ys);
  for (size_t i = 0; i < fx.size(); ++i) {
    for (int u = 0; u <= kSamplesPerInterval; ++u) out.push_back(PointLine(fx[i].at(u), fy[i].at(u), scale));
    out.push_back(HandPlotMarker);
    out.push_back(PointLine(points[i + 1].x, points[i + 1].y, scale));
  }
}

}  // namespace tarvel
