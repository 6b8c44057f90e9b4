// A heel run of the built-in sample hull at 15 degrees: the whole run of
// passes inside one menu event, with the slider's recomputations and the
// repaints it causes, so it has to stay well under the time a user waits
// for a menu command.
#include <benchmark/benchmark.h>

#include "hydrostatics/HeelRun.h"
#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineSlider.h"
#include "model/ChinePoints.h"
#include "platform/RecordingSurface.h"
#include "views/MainView.h"

namespace {

using namespace tarvel;

// The sample hull floating at four tenths of its height, as "&Contours"
// would put it, with the display on.
void FloatSample(SharedState& s, const HydroSurfaces& views) {
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  RunModelRepaint(s);
  EnterWaterlineClick(s, views);
  SetSliderValue(s, views, SliderTenths(0.04 * s.Form1.HScroll1Max));
  s.HeelAngle = 15.0;
  s.TargetDisplacement = static_cast<double>(s.Displacement);
}

// Without a window: the repaints run the model part of the cascade only.
void BM_HeelSampleHull(benchmark::State& state) {
  SharedState start;
  FloatSample(start, {});
  for (auto _ : state) {
    state.PauseTiming();
    SharedState s = start;
    state.ResumeTiming();
    HeelRunValues v;
    benchmark::DoNotOptimize(HeelHull(s, {}, &v));
  }
  state.counters["converged"] = HeelHull(start, {}) ? 1 : 0;
}
BENCHMARK(BM_HeelSampleHull)->Unit(benchmark::kMillisecond);

// With the drawing of every pass and the main view's repaints on recording
// surfaces.
void BM_HeelSampleHullDrawn(benchmark::State& state) {
  RecordingSurface picture2(673, 317), sections(91, 91), profile(181, 91), plan(181, 91);
  const HydroSurfaces views{&picture2, {&sections, &profile, &plan}};
  SharedState start;
  FloatSample(start, views);
  for (auto _ : state) {
    state.PauseTiming();
    SharedState s = start;
    s.Hooks.MainWindow = [&] {
      RunModelRepaint(s);
      DrawThumbnails(s, sections, profile, plan);
      PaintMainView(s, picture2, &plan);
    };
    for (RecordingSurface* r : {&picture2, &sections, &profile, &plan}) r->ops.clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(HeelHull(s, views));
  }
}
BENCHMARK(BM_HeelSampleHullDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
