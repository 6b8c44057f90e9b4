#pragma once
// A small hull for the view tests: the sample offsets with four chine lines,
// chine points laid straight between the bulkheads (so every number below
// can be worked by hand), and the extents of those offsets.
#include "model/SharedState.h"
#include "platform/RecordingSurface.h"

namespace tarvel::testing {

inline void SetStraightChinePoints(SharedState& s) {
  for (int c = 1; c <= s.Chines(); ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      const int b = (k - 1) / 3, r = (k - 1) % 3;
      const int b2 = r == 0 ? b : b + 1;
      const double t = r / 3.0;
      s.ChinePoints[c][k][1] = s.OffsetX[b][c].Num() + (s.OffsetX[b2][c].Num() - s.OffsetX[b][c].Num()) * t;
      s.ChinePoints[c][k][2] = s.OffsetY[b][c].Num() + (s.OffsetY[b2][c].Num() - s.OffsetY[b][c].Num()) * t;
      s.ChinePoints[c][k][3] = s.OffsetZ[b][c].Num() + (s.OffsetZ[b2][c].Num() - s.OffsetZ[b][c].Num()) * t;
    }
}

inline SharedState SampleViewState() {
  SharedState s;
  SetStraightChinePoints(s);
  s.MaxX = 37.0;
  s.MaxY = 38.0;
  s.MaxZ = 140.0;
  s.ViewMargin = 37.0f / 25;
  return s;
}

inline Rgb Colour(int index) { return StandardColour(index); }

inline bool Near(double a, double b, double tol = 1e-6) { return a - b < tol && b - a < tol; }

}  // namespace tarvel::testing
