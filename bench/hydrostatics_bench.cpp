// The upright hydrostatics at the largest chine count: a run follows every
// step of the waterline slider, also every position of a dragged thumb, so
// it has to stay well below the repaint that comes after it.
#include <benchmark/benchmark.h>

#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterlineHydrostatics.h"
#include "model/ChinePoints.h"

namespace {

using tarvel::SharedState;

// Thirty chine lines, each a little wider, higher and shorter than the one
// below, on increasing stations; the chine points by the spline fit.
void MakeThirtyChines(SharedState& s) {
  const double stations[tarvel::kBulkheads] = {0, 28, 58, 96, 140};
  const double breadth[tarvel::kBulkheads] = {0.75, 10.25, 20.75, 23, 15};
  for (int c = 1; c <= tarvel::kMaxChines; ++c)
    for (int b = 0; b < tarvel::kBulkheads; ++b) {
      s.OffsetX[b][c] = breadth[b] * (1 + c * 0.037);
      s.OffsetY[b][c] = 1.3 + c * 1.41 - b * 0.17;
      s.OffsetZ[b][c] = stations[b] + (b == 0 ? c * 0.33 : -c * 0.07 * b);
    }
  s.ChineCount = tarvel::kMaxChines;
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  tarvel::RunModelRepaint(s);
  s.WaterlineHeight = 20.0;  // about half the sheer's height
}

// The computation alone, on the points as numbers.
void BM_ComputeUpright(benchmark::State& state) {
  SharedState s;
  MakeThirtyChines(s);
  const tarvel::HullGeometry hull = tarvel::GeometryOf(s, s.Chines());
  const tarvel::UprightFigures before;
  for (auto _ : state) {
    auto out = tarvel::ComputeUpright(hull, 20.0, 8.3305, s.MaxZ.Num(), before);
    benchmark::DoNotOptimize(out.figures.CbY);
  }
}
BENCHMARK(BM_ComputeUpright)->Unit(benchmark::kMicrosecond);

// A whole run over the shared state without a window: the points read from
// the shared grid, the waterplane file written, the status line and the
// results list.
void BM_WaterlineHydrostatics(benchmark::State& state) {
  SharedState s;
  MakeThirtyChines(s);
  for (auto _ : state) {
    tarvel::WaterlineHydrostatics(s, {});
    benchmark::DoNotOptimize(s.CbY.Num());
  }
}
BENCHMARK(BM_WaterlineHydrostatics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
