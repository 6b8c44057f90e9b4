// The model half of a main-window repaint at the largest chine count: it runs
// at every mouse move of a point drag, so it has to stay far below a
// millisecond.
#include <benchmark/benchmark.h>

#include "ThirtyChines.h"
#include "model/ChinePoints.h"
#include "platform/NumberText.h"

namespace {

using tarvel::SharedState;

void BM_RunModelRepaint(benchmark::State& state) {
  SharedState s;
  tarvel::bench::MakeThirtyChines(s);
  for (auto _ : state) {
    tarvel::RunModelRepaint(s);
    benchmark::DoNotOptimize(s.ChinePoints[tarvel::kMaxChines][13][1]);
  }
}
BENCHMARK(BM_RunModelRepaint)->Unit(benchmark::kMicrosecond);

// The same with every offset held as two-decimal text, as an edit stores it.
void BM_RunModelRepaintFromTexts(benchmark::State& state) {
  SharedState s;
  tarvel::bench::MakeThirtyChines(s);
  SharedState texts = s;
  for (int c = 1; c <= tarvel::kMaxChines; ++c)
    for (int b = 0; b < tarvel::kBulkheads; ++b) {
      texts.OffsetX[b][c] = tarvel::Variant(tarvel::FormatNumber(s.OffsetX[b][c].Num(), "0.00"));
      texts.OffsetY[b][c] = tarvel::Variant(tarvel::FormatNumber(s.OffsetY[b][c].Num(), "0.00"));
      texts.OffsetZ[b][c] = tarvel::Variant(tarvel::FormatNumber(s.OffsetZ[b][c].Num(), "0.00"));
    }
  for (auto _ : state) {
    state.PauseTiming();
    s = texts;
    state.ResumeTiming();
    tarvel::RunModelRepaint(s);
    benchmark::DoNotOptimize(s.ChinePoints[tarvel::kMaxChines][13][1]);
  }
}
BENCHMARK(BM_RunModelRepaintFromTexts)->Unit(benchmark::kMicrosecond);

// A point drag: each repaint finds one offset stored anew as "0.00" text.
void BM_RunModelRepaintDuringADrag(benchmark::State& state) {
  SharedState s;
  tarvel::bench::MakeThirtyChines(s);
  tarvel::RunModelRepaint(s);
  const tarvel::Variant steps[2] = {tarvel::Variant("21.37"), tarvel::Variant("21.38")};
  int step = 0;
  for (auto _ : state) {
    s.OffsetX[2][15] = steps[step ^= 1];
    tarvel::RunModelRepaint(s);
    benchmark::DoNotOptimize(s.ChinePoints[tarvel::kMaxChines][13][1]);
  }
}
BENCHMARK(BM_RunModelRepaintDuringADrag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
