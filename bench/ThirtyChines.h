#pragma once
// The hull the benchmarks repaint: thirty chine lines, each a little wider,
// higher and shorter than the one below, on increasing stations; values
// with decimals, as drags leave them.
#include "model/SharedState.h"

namespace tarvel::bench {

inline void MakeThirtyChines(SharedState& s) {
  const double stations[kBulkheads] = {0, 28, 58, 96, 140};
  const double breadth[kBulkheads] = {0.75, 10.25, 20.75, 23, 15};
  for (int c = 1; c <= kMaxChines; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      s.OffsetX[b][c] = breadth[b] * (1 + c * 0.037);
      s.OffsetY[b][c] = 1.3 + c * 1.41 - b * 0.17;
      s.OffsetZ[b][c] = stations[b] + (b == 0 ? c * 0.33 : -c * 0.07 * b);
    }
  s.ChineCount = kMaxChines;
}

}  // namespace tarvel::bench
