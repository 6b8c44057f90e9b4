/*
 * Fills a new state with its start values and passes repaint requests on to the window's hooks.
 * Construction runs SetStartValues, which in turn loads the sample hull.
 */
#include "model/SharedState.h"

#include "model/ChinePoints.h"

namespace tarvel {

SharedState::SharedState() { SetStartValues(*this); }

void SetStartValues(SharedState& s) {
  s.SelectedFigure = -1;
  s.HeelAngle = 15.0;
  s.WaterlineHeight = 0.0;
  SetSampleHull(s);
  s.SelChine = 1;
  s.SelPoint = 1;
  s.WaterDensity = 8.3305;  // pounds per US gallon, fresh water
  s.ResultsIndex = -1;
  s.SpinStep = SharedState::PiConst / 40;
  // The sample hull fills six chines, but this count keeps loops bounded by Chines() to the first
  // four.
  s.ChineCount = kStartChines;
  s.DesignFileName = "default.tvl";
}

void SharedState::RepaintMainWindow() {
  if (Hooks.MainWindow) Hooks.MainWindow();
  else RunModelRepaint(*this);
}

void SharedState::RepaintMainView() {
  // Without a hook this does nothing; there is no model fallback as in RepaintMainWindow.
  if (Hooks.MainView) Hooks.MainView();
}

void SetSampleHull(SharedState& s) {
  struct P { double x, y, z; };
  static const P sample[kBulkheads][6] = {
      {{0, 1.3, 1.3}, {0.75, 6, 0}, {1.5, 18, 0}, {2, 38, 0}, {2, 42, 0}, {2, 46, 0}},
      {{3.875, 0, 28}, {10.25, 5.2, 28}, {20, 16, 28}, {23, 33, 28}, {25, 35, 28}, {27, 37, 28}},
      {{8, 0, 58}, {20.75, 4.5, 58}, {30, 14.5, 58}, {34.25, 29.5, 58}, {37, 32, 58}, {39, 34, 58}},
      {{8, 0, 96}, {23, 4.5, 96}, {33, 14.5, 96}, {37, 29.5, 96}, {39, 31, 96}, {41, 33, 96}},
      {{5, 1, 140}, {15, 5, 140}, {23, 17, 140}, {28, 35, 140}, {30, 37, 140}, {32, 39, 140}},
  };
  // Chines 7 to 30 and the chine points keep what they held.
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 6; ++c) {
      s.OffsetX[b][c] = sample[b][c - 1].x;
      s.OffsetY[b][c] = sample[b][c - 1].y;
      s.OffsetZ[b][c] = sample[b][c - 1].z;
    }
}

}  // namespace tarvel
