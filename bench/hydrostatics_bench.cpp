// The upright hydrostatics at the largest chine count: a run follows every
// step of the waterline slider, also every position of a dragged thumb, so
// it has to stay well below the repaint that comes after it.
#include <benchmark/benchmark.h>

#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineHydrostatics.h"
#include "hydrostatics/WaterlineSlider.h"
#include "model/ChinePoints.h"
#include "model/Rescale.h"
#include "platform/NumberText.h"
#include "platform/RecordingSurface.h"
#include "views/MainView.h"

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

// The main window without a window: the repaint cascade and the drawing of
// the hydrostatics on recording surfaces, emptied before each search.
struct Window {
  tarvel::RecordingSurface picture2{673, 317}, sections{91, 91}, profile{181, 91}, plan{181, 91};
  tarvel::HydroSurfaces views() { return {&picture2, {&sections, &profile, &plan}}; }
  void attach(SharedState& s) {
    s.Hooks.MainWindow = [this, &s] {
      tarvel::RunModelRepaint(s);
      tarvel::DrawThumbnails(s, sections, profile, plan);
      tarvel::PaintMainView(s, picture2, &plan);
    };
    s.Hooks.MainView = [this, &s] { tarvel::PaintMainView(s, picture2, &plan); };
    for (tarvel::RecordingSurface* r : {&picture2, &sections, &profile, &plan}) r->ops.clear();
  }
};

// "&Displacement" answered with `target` on a copy of `start`, the window
// drawn or not.
void Search(benchmark::State& state, const SharedState& start, const std::string& target, bool drawn) {
  Window w;
  for (auto _ : state) {
    state.PauseTiming();
    SharedState s = start;
    if (drawn) w.attach(s);
    static_cast<tarvel::ScriptedDialogs&>(s.Dialog()).inputs.push_back(target);
    state.ResumeTiming();
    tarvel::DisplacementClick(s, drawn ? w.views() : tarvel::HydroSurfaces{});
    benchmark::DoNotOptimize(s.WaterlineHeight.Num());
    state.counters["slider"] = s.Form1.HScroll1Value;
  }
}

// The sample hull searched for what it weighs at four tenths of its
// height, as "&Contours" would float it: a dozen one-inch steps.
void BM_SearchSampleHull(benchmark::State& state) {
  SharedState s;
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  tarvel::RunModelRepaint(s);
  tarvel::EnterWaterlineClick(s, {});
  tarvel::SetSliderValue(s, {}, tarvel::SliderTenths(0.04 * s.Form1.HScroll1Max));
  Search(state, s, tarvel::PlainNumber(tarvel::TargetOf(s.Displacement)), state.range(0) != 0);
}
BENCHMARK(BM_SearchSampleHull)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sample hull rescaled to 100000 inches high and searched for a weight
// it cannot carry: the search climbs to its lowest sheer, some 76,000 inches.
void BM_SearchTallHull(benchmark::State& state) {
  SharedState s;
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  tarvel::RunModelRepaint(s);
  static_cast<tarvel::ScriptedDialogs&>(s.Dialog()).inputs.push_back("100000");
  tarvel::RescaleCommand(s, tarvel::RescaleKind::HeightOnly);
  Search(state, s, "1e20", state.range(0) != 0);
}
BENCHMARK(BM_SearchTallHull)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
