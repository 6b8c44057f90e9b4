#pragma once
#include <gtest/gtest.h>

// The main window without a window for the Calculations commands: the model
// repaint, the thumbnails and the main view drawn on recording surfaces.
#include <optional>
#include <string>
#include <vector>

#include "hydrostatics/HydroSurfaces.h"
#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterplaneFile.h"
#include "model/ChinePoints.h"
#include "platform/Files.h"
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

// What the window shows of the upright hull, as the user and the files see
// it: the waterline, the slider, every figure (those kept for want of a
// divisor too), the results list, the status line and the waterplane file.
struct UprightShown {
  double waterline = 0;
  int value = 0, minimum = 0, maximum = 0;
  std::vector<double> figures;
  std::vector<std::string> list;
  std::string listText, status;
  bool listVisible = false;
  std::optional<std::string> file;

  explicit UprightShown(const SharedState& s)
      : waterline(s.WaterlineHeight.Num()),
        value(s.Form1.HScroll1Value),
        minimum(s.Form1.HScroll1Min),
        maximum(s.Form1.HScroll1Max),
        list(s.Form1.Combo1Items),
        listText(s.Form1.Combo1Text),
        status(s.Status().Text(1)),
        listVisible(s.Form1.Combo1Visible),
        file(ReadFileBytes(kWaterplaneFile)) {
    const UprightFigures f = FiguresOf(s);
    figures = {f.DisplacedVolume, f.Displacement, f.CbX, f.CbY, f.CbZ, f.LateralArea, f.ClaY, f.ClaZ,
               f.WaterlineFwdZ, f.WaterlineAftZ, f.WaterlineLength, f.DLRatio, f.SLRatio,
               f.DisplacementSpeed, f.ButtockAngle, f.PrismaticCoeff};
  }
};

// All but the status line, which a heel run's ending writes.
inline void ExpectSameUpright(const UprightShown& got, const UprightShown& expected) {
  EXPECT_EQ(got.waterline, expected.waterline);
  EXPECT_EQ(got.value, expected.value);
  EXPECT_EQ(got.minimum, expected.minimum);
  EXPECT_EQ(got.maximum, expected.maximum);
  EXPECT_EQ(got.figures, expected.figures);
  EXPECT_EQ(got.list, expected.list);
  EXPECT_EQ(got.listText, expected.listText);
  EXPECT_EQ(got.listVisible, expected.listVisible);
  EXPECT_EQ(got.file, expected.file);
}

}  // namespace tarvel
