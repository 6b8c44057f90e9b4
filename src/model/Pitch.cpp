#include "model/Pitch.h"

#include <cmath>
#include <limits>

namespace tarvel {

namespace {

// ShortPi, not PiConst: the hull turns slightly less than d degrees, and a
// pitch and its return still cancel.
double pitchRadians(double d) { return (-d * SharedState::ShortPi) / 180; }

void turn(double cosPhi, double sinPhi, double& z, double& y) {
  const double z1 = z * cosPhi - y * sinPhi;
  const double y1 = z * sinPhi + y * cosPhi;
  z = z1;
  y = y1;
}

}  // namespace

void PitchTurn(double d, double& z, double& y) {
  const double phi = pitchRadians(d);
  turn(std::cos(phi), std::sin(phi), z, y);
}

void PitchHull(SharedState& s) {
  const double d = s.PitchAngle.Num() - s.AppliedPitch.Num();
  // Turned and shifted copies are committed only when every value came out
  // finite, so a failed pitch leaves the geometry as it was, not half turned.
  if (d == 0 || !std::isfinite(d)) {
    s.RepaintMainWindow();
    return;
  }
  const double phi = pitchRadians(d);
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const int n = s.Chines();

  double offZ[kBulkheads][kMaxChines + 1], offY[kBulkheads][kMaxChines + 1];
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n; ++c) {
      offZ[b][c] = s.OffsetZ[b][c].FiniteNum();
      offY[b][c] = s.OffsetY[b][c].FiniteNum();
      turn(cosPhi, sinPhi, offZ[b][c], offY[b][c]);
    }

  // The hull is shifted by the true minima of the turned chine points, so
  // their smallest Z and Y end at 0 wherever the hull lay.
  double ptZ[kMaxChines + 1][kChinePoints + 1], ptY[kMaxChines + 1][kChinePoints + 1];
  double zMin = std::numeric_limits<double>::infinity();
  double yMin = std::numeric_limits<double>::infinity();
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      ptZ[c][k] = s.ChinePoints[c][k][3].FiniteNum();
      ptY[c][k] = s.ChinePoints[c][k][2].FiniteNum();
      turn(cosPhi, sinPhi, ptZ[c][k], ptY[c][k]);
      if (ptZ[c][k] < zMin) zMin = ptZ[c][k];
      if (ptY[c][k] < yMin) yMin = ptY[c][k];
    }
  if (n < 1) zMin = yMin = 0;

  bool finite = std::isfinite(zMin) && std::isfinite(yMin);
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n; ++c) {
      offZ[b][c] -= zMin;
      offY[b][c] -= yMin;
      finite = finite && std::isfinite(offZ[b][c]) && std::isfinite(offY[b][c]);
    }
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      ptZ[c][k] -= zMin;
      ptY[c][k] -= yMin;
      finite = finite && std::isfinite(ptZ[c][k]) && std::isfinite(ptY[c][k]);
    }
  if (!finite) {
    s.RepaintMainWindow();
    return;
  }

  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n; ++c) {
      s.OffsetZ[b][c] = offZ[b][c];
      s.OffsetY[b][c] = offY[b][c];
    }
  for (int c = 1; c <= n; ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      s.ChinePoints[c][k][3] = ptZ[c][k];
      s.ChinePoints[c][k][2] = ptY[c][k];
    }
  s.RepaintMainWindow();
  s.AppliedPitch = s.PitchAngle.Num();
}

}  // namespace tarvel
