#pragma once
// The main window without a window for the Calculations commands: the model
// repaint, the thumbnails and the main view drawn on recording surfaces.
#include "hydrostatics/HydroSurfaces.h"
#include "model/ChinePoints.h"
#include "model/SharedState.h"
#include "platform/RecordingSurface.h"
#include "views/MainView.h"

namespace tarvel {

struct CalcHarness {
  explicit CalcHarness(SharedState& state) : s(state) {
    s.Hooks.MainWindow = [this] {
      ++repaints;
      RunModelRepaint(s);
      DrawThumbnails(s, sections, profile, plan);
      PaintMainView(s, picture2, &plan);
    };
    s.Hooks.MainView = [this] {
      ++viewRepaints;
      PaintMainView(s, picture2, &plan);
      afterView = picture2.ops.size();
    };
  }
  HydroSurfaces views() { return HydroSurfaces{&picture2, {&sections, &profile, &plan}}; }

  SharedState& s;
  RecordingSurface picture2{673, 317};
  RecordingSurface sections{91, 91}, profile{181, 91}, plan{181, 91};
  int repaints = 0, viewRepaints = 0;
  size_t afterView = 0;  // ops drawn by the last repaint of the main view alone
};

// A box from offsets, Auto-Spline on: half-breadth `x`, sides from 0 to
// `depth`, bulkheads every 36 inches (144 long).
inline void SetBox(SharedState& s, double x, double depth = 20, double bottom = 0) {
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  s.ChineCount = 2;
  for (int b = 0; b < kBulkheads; ++b) {
    s.OffsetX[b][1] = x, s.OffsetY[b][1] = bottom, s.OffsetZ[b][1] = 36.0 * b;
    s.OffsetX[b][2] = x, s.OffsetY[b][2] = bottom + depth, s.OffsetZ[b][2] = 36.0 * b;
  }
  RunModelRepaint(s);
}

}  // namespace tarvel
