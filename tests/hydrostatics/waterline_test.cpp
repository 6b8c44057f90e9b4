#include <gtest/gtest.h>

#include <QDir>

#include <string>
#include <vector>

#include "development/PenPlot.h"
#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterlineHydrostatics.h"
#include "hydrostatics/WaterlineSlider.h"
#include "hydrostatics/WaterplaneFile.h"
#include "model/ChinePoints.h"
#include "platform/Files.h"
#include "platform/RecordingSurface.h"
#include "support/Repaints.h"
#include "support/TestPaths.h"
#include "views/MainView.h"

namespace tarvel {
namespace {

// A recording surface that also notes, in one log shared by several, each
// line drawn in colour 9 (the waterline marks).
class LoggedSurface : public RecordingSurface {
 public:
  LoggedSurface(int w, int h, std::string name, std::vector<std::string>* log)
      : RecordingSurface(w, h), name_(std::move(name)), log_(log) {}
  using RecordingSurface::Line;
  void Line(double x1, double y1, double x2, double y2, Rgb c) override {
    if (c == StandardColour(9)) log_->push_back(name_);
    RecordingSurface::Line(x1, y1, x2, y2, c);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// The main window without a window: the model repaint, the thumbnails and
// the main view drawn on recording surfaces, and a count of the repaints.
struct Harness {
  explicit Harness(SharedState& state) : s(state) {
    s.Hooks.MainWindow = [this] {
      ++repaints;
      RunModelRepaint(s);
      DrawThumbnails(s, sections, profile, plan);
      PaintMainView(s, picture2, &plan);
    };
    s.Hooks.MainView = [this] { PaintMainView(s, picture2, &plan); };
  }
  HydroSurfaces views() { return HydroSurfaces{&picture2, {&sections, &profile, &plan}}; }
  std::vector<Primitive> marks(const RecordingSurface& r) const { return r.Of(Primitive::Kind::Line, StandardColour(9)); }

  SharedState& s;
  std::vector<std::string> log;
  RecordingSurface picture2{673, 317};
  LoggedSurface sections{91, 91, "sections", &log};
  LoggedSurface profile{181, 91, "profile", &log};
  RecordingSurface plan{181, 91};
  int repaints = 0;
};

// The box of the worked example as offsets: half-breadth 24, depth 20,
// bulkheads every 36 inches, Auto-Spline on.
void SetBoxOffsets(SharedState& s) {
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  s.ChineCount = 2;
  for (int b = 0; b < kBulkheads; ++b) {
    s.OffsetX[b][1] = 24.0, s.OffsetY[b][1] = 0.0, s.OffsetZ[b][1] = 36.0 * b;
    s.OffsetX[b][2] = 24.0, s.OffsetY[b][2] = 20.0, s.OffsetZ[b][2] = 36.0 * b;
  }
  RunModelRepaint(s);
}

// The box laid straight on the chine points, Auto-Spline off, so that the
// points stay as set.
void SetBoxPoints(SharedState& s) {
  SetBoxOffsets(s);
  s.Form1.AutoSpline = false;
  for (int j = 1; j <= kChinePoints; ++j) {
    const double z = 12.0 * (j - 1);
    s.ChinePoints[1][j][1] = 24.0, s.ChinePoints[1][j][2] = 0.0, s.ChinePoints[1][j][3] = z;
    s.ChinePoints[2][j][1] = 24.0, s.ChinePoints[2][j][2] = 20.0, s.ChinePoints[2][j][3] = z;
  }
}

const std::vector<std::string> kBoxLines = {
    "Waterline heighth: 6.0 in.\"",
    "Displacement: 1496 lbs",
    "Displaced volume: 24.00 ft3",
    "Center of buoyancy, Z: 72.0 in.\"",
    "Center of buoyancy, Y: 3.0 in.\"",
    "Center of Lateral Area, Z: 72.0 in.\"",
    "Center of Lateral Area, Y: 3.0 in.\"",
    "Lateral Area: 6.00 ft2\"",
    "Length of Waterline: 144\"",
    "Prismatic Coeff: 1.00",
    "Buttock angle: 0.0 deg.",
    "Disp. Hull Speed: 4.64 kt",
    "D/L ratio: 386",
    "S/L ratio: 1.30",
    "D/L limited speed: 4.49 kt.",
};

TEST(WaterlineTest, BoxFromOffsetsThroughTheSlider) {
  SharedState s;
  SetBoxOffsets(s);
  ASSERT_NE(s.ChinePoints[1][2][3].Num(), 12);  // the spline's stations are not evenly spaced
  Harness h(s);

  ASSERT_TRUE(SetSliderValue(s, h.views(), 60));
  EXPECT_EQ(s.Form1.HScroll1Value, 60);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 6);
  EXPECT_NEAR(s.DisplacedVolume.Num(), 41472, 1e-6);
  EXPECT_NEAR(s.Displacement, 1495.60, 0.005);
  EXPECT_EQ(s.WaterlineLength, 144);
  EXPECT_NEAR(s.LateralArea.Num(), 864, 1e-9);
  EXPECT_NEAR(s.PrismaticCoeff.Num(), 1, 1e-12);
  EXPECT_NEAR(s.CbZ.Num(), 72, 1e-9);
  EXPECT_NEAR(s.CbY.Num(), 3, 1e-9);
  EXPECT_NEAR(s.CbX.Num(), 12, 1e-9);
  EXPECT_NEAR(s.DLRatio.Num(), 386.4, 0.05);
  EXPECT_NEAR(s.DisplacementSpeed.Num(), 4.64, 0.005);

  EXPECT_EQ(s.Status().Text(1), "WL:6.0\"  Displ:1496 lbs @24.00 ft3  CB:72.0\"  LWL:144\"  D/L:386  HS:4.6 kt");
  EXPECT_EQ(s.Form1.Combo1Items, kBoxLines);
  EXPECT_EQ(s.Form1.Combo1Text, "Results");
  EXPECT_TRUE(s.Form1.Combo1Visible);

  const auto file = ReadLines(kWaterplaneFile);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->size(), 31u);
  EXPECT_EQ((*file)[2], "0 12000 acut");
  EXPECT_EQ((*file)[15], "72000 12000 acut");
  EXPECT_EQ((*file)[16], "72000 -12000 acut");
  EXPECT_EQ((*file)[28], "0 -12000 acut");

  // One repaint, then the waterline across the profile thumbnail and then
  // across the sections thumbnail, edge to edge in their own scales.
  EXPECT_EQ(h.repaints, 1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"profile", "sections"}));
  for (RecordingSurface* thumb : {static_cast<RecordingSurface*>(&h.profile), static_cast<RecordingSurface*>(&h.sections)}) {
    const Primitive& last = thumb->ops.back();
    EXPECT_EQ(last.kind, Primitive::Kind::Line);
    EXPECT_EQ(last.colour, StandardColour(9));
    EXPECT_EQ(last.x1, thumb->Scale().Left());
    EXPECT_EQ(last.x2, thumb->Scale().Right());
    EXPECT_EQ(last.y1, 6);
    EXPECT_EQ(last.y2, 6);
  }
  EXPECT_LT(h.sections.Scale().Left(), 0);  // the thumbnail's margin
}

TEST(WaterlineTest, TheOutlineIsDrawnBeforeTheRepaintClearsIt) {
  SharedState s;
  SetBoxOffsets(s);
  Harness h(s);
  SetSliderValue(s, h.views(), 60);
  const auto& ops = h.picture2.ops;
  size_t clear = ops.size();
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == Primitive::Kind::Clear) {
      clear = i;
      break;
    }
  ASSERT_LT(clear, ops.size());
  ASSERT_GE(clear, 13u);
  EXPECT_EQ(ops[0].kind, Primitive::Kind::Dot);
  EXPECT_EQ(ops[0].x1, 0);
  EXPECT_EQ(ops[0].y1, 24);
  for (size_t i = 1; i < 13; ++i) {
    EXPECT_EQ(ops[i].kind, Primitive::Kind::Line);
    EXPECT_EQ(ops[i].colour, StandardColour(6));
    EXPECT_EQ(ops[i].x1, ops[i - 1].kind == Primitive::Kind::Dot ? ops[i - 1].x1 : ops[i - 1].x2);
  }
}

TEST(WaterlineTest, OutlineInTheAreasCurrentScaleWithoutARepaint) {
  SharedState s;
  SetBoxPoints(s);
  s.WaterlineHeight = 6.0;
  ::Repaints none(s);
  RecordingSurface area;
  area.SetScale(-10, 40, 150, -40);
  area.SetForeColor(StandardColour(4));
  EXPECT_TRUE(WaterlineHydrostatics(s, HydroSurfaces{&area, {}}));
  EXPECT_EQ(none.window, 0);
  ASSERT_EQ(area.ops.size(), 14u);  // the scale, then the outline
  EXPECT_EQ(area.ops[1].kind, Primitive::Kind::Dot);
  EXPECT_EQ(area.ops[1].colour, StandardColour(4));
  EXPECT_EQ(area.ops[13].x2, 144);
  EXPECT_EQ(area.ops[13].y2, 24);
  EXPECT_EQ(area.Scale().Left(), -10);
}

TEST(WaterlineTest, SliderValueRules) {
  SharedState s;
  SetBoxPoints(s);
  Harness h(s);
  const HydroSurfaces v = h.views();

  EXPECT_TRUE(SetSliderValue(s, v, 10));  // the value held: nothing runs
  EXPECT_EQ(h.repaints, 0);
  EXPECT_EQ(s.WaterlineHeight.Num(), 0);

  EXPECT_FALSE(SetSliderValue(s, v, 0));    // below the minimum 1
  EXPECT_FALSE(SetSliderValue(s, v, 501));  // above the maximum 500
  EXPECT_EQ(s.Form1.HScroll1Value, 10);
  EXPECT_EQ(h.repaints, 0);

  EXPECT_TRUE(SetSliderValue(s, v, 100));
  EXPECT_EQ(h.repaints, 1);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 10);

  // A lower maximum pulls the value down and runs at once.
  SetSliderMaximum(s, v, 50);
  EXPECT_EQ(s.Form1.HScroll1Value, 50);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 5);
  EXPECT_EQ(h.repaints, 2);
  SetSliderMaximum(s, v, 80);  // the value inside: nothing runs
  EXPECT_EQ(h.repaints, 2);

  // A higher minimum pulls it up; the minimum 0 of the displacement
  // search allows a waterline of 0, a complete run.
  SetSliderMinimum(s, v, 60);
  EXPECT_EQ(s.Form1.HScroll1Value, 60);
  EXPECT_EQ(h.repaints, 3);
  SetSliderMinimum(s, v, 0);
  EXPECT_TRUE(SetSliderValue(s, v, 0));
  EXPECT_EQ(s.WaterlineHeight.Num(), 0);
  EXPECT_EQ(s.Status().Text(1).substr(0, 7), "WL:0.0\"");

  // An end set beyond the other drags it along.
  SetSliderMinimum(s, v, 90);
  EXPECT_EQ(s.Form1.HScroll1Max, 90);
  EXPECT_EQ(s.Form1.HScroll1Value, 90);
}

TEST(WaterlineTest, OneStepBelowASheerRoundsHalfToEven) {
  struct Case { double sheer; int value; };
  const Case cases[] = {{20, 199}, {18.75, 186}, {18.25, 182}, {0.05, 0}, {0.25, 2}, {-1.25, -14}};
  for (const Case& c : cases) EXPECT_EQ(SliderStepBelow(c.sheer), c.value) << c.sheer;
}

TEST(WaterlineTest, AboveTheSheerAtOneStationLowersTheSlider) {
  SharedState s;
  SetBoxPoints(s);
  s.ChinePoints[2][5][2] = 18.75;
  Harness h(s);
  ASSERT_TRUE(SetSliderValue(s, h.views(), 195));  // under every other sheer
  EXPECT_EQ(s.Form1.HScroll1Max, 186);
  EXPECT_EQ(s.Form1.HScroll1Value, 186);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 18.6);
  EXPECT_EQ(s.Status().Text(1).substr(0, 8), "WL:18.6\"");
  EXPECT_EQ(s.Form1.Combo1Items[0], "Waterline heighth: 18.6 in.\"");
  // Both runs' repaints, and every mark at the lowered waterline.
  EXPECT_EQ(h.repaints, 2);
  const auto marks = h.marks(h.profile);
  ASSERT_EQ(marks.size(), 2u);
  for (const Primitive& m : marks) EXPECT_DOUBLE_EQ(m.y1, 18.6);
}

// Two sheers under the waterline: the run lowers below the first, whose
// nested run lowers below the second; every result, the status line, the
// list, the file and the marks belong to the lowest waterline.
TEST(WaterlineTest, NestedLoweringsEndBelowTheLowestSheer) {
  SharedState s;
  SetBoxPoints(s);
  s.ChinePoints[2][5][2] = 18.75;
  s.ChinePoints[2][9][2] = 15.25;
  Harness h(s);
  ASSERT_TRUE(SetSliderValue(s, h.views(), 195));
  EXPECT_EQ(s.Form1.HScroll1Max, 152);
  EXPECT_EQ(s.Form1.HScroll1Value, 152);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 15.2);
  EXPECT_EQ(h.repaints, 3);

  // Every section still the full rectangle 2 x 24 x 15.2 over 144 inches,
  // and the waterline meets each wall at its own station.
  EXPECT_NEAR(s.DisplacedVolume.Num(), 729.6 * 144, 1e-6);
  EXPECT_NEAR(s.CbY.Num(), 7.6, 1e-9);
  EXPECT_NEAR(s.CbZ.Num(), 72, 1e-9);
  EXPECT_EQ(s.WaterlineLength, 144);
  EXPECT_EQ(s.Status().Text(1), "WL:15.2\"  Displ:3789 lbs @60.80 ft3  CB:72.0\"  LWL:144\"  D/L:979  HS:4.6 kt");
  std::vector<std::string> outline{"start_plot", PatternHeader(s)};
  for (int j = 1; j <= kChinePoints; ++j) {
    outline.push_back(std::to_string(6000 * (j - 1)) + " 12000 acut");
    if (j == 1) outline.push_back("0 pendown");
  }
  for (int j = kChinePoints; j >= 1; --j) outline.push_back(std::to_string(6000 * (j - 1)) + " -12000 acut");
  outline.push_back("0 penup");
  outline.push_back("end_plot");
  const auto file = ReadLines(kWaterplaneFile);
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, outline);
  for (const auto* thumb : {&h.profile, &h.sections}) {
    const auto marks = h.marks(*thumb);
    ASSERT_EQ(marks.size(), 3u);
    for (const Primitive& m : marks) EXPECT_DOUBLE_EQ(m.y1, 15.2);
  }
}

// Above every sheer: the stations are taken in order, so the first one
// lowers first and each nested run finds the next sheer under its waterline.
TEST(WaterlineTest, AboveEverySheerLowersStationByStation) {
  SharedState s;
  SetBoxPoints(s);
  s.ChinePoints[2][5][2] = 18.75;
  Harness h(s);
  ASSERT_TRUE(SetSliderValue(s, h.views(), 250));
  EXPECT_EQ(s.Form1.HScroll1Max, 186);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 18.6);
  EXPECT_EQ(h.repaints, 3);  // at 25 lowered below 20, at 19.9 below 18.75
}

TEST(WaterlineTest, AnIncompleteRunLeavesStatusAndList) {
  SharedState s;
  SetBoxPoints(s);
  s.ChinePoints[2][7][2] = 5.0;
  s.Status().SetText(1, "before");
  s.WaterlineHeight = 6.0;  // not from the slider, which already lies below
  s.Form1.HScroll1Value = 10;
  ::Repaints r(s);
  EXPECT_FALSE(WaterlineHydrostatics(s, {}));
  EXPECT_EQ(s.Status().Text(1), "before");
  EXPECT_TRUE(s.Form1.Combo1Items.empty());
  EXPECT_EQ(s.Form1.HScroll1Max, 49);
  EXPECT_EQ(r.window, 0);
}

TEST(WaterlineTest, WaterItemsSwitchTheDensityWithoutARepaint) {
  SharedState s;
  SetBoxPoints(s);
  Harness h(s);
  SetSliderValue(s, h.views(), 60);
  const float fresh = s.Displacement;
  const int repaints = h.repaints;

  FreshwaterClick(s, h.views());
  EXPECT_FALSE(s.Form1.Freshwater);
  EXPECT_TRUE(s.Form1.Seawater);
  EXPECT_EQ(s.WaterDensity.Num(), 8.5556);
  EXPECT_NEAR(s.Displacement / fresh, 8.5556 / 8.3305, 1e-6);
  FreshwaterClick(s, h.views());
  EXPECT_TRUE(s.Form1.Freshwater);
  EXPECT_FALSE(s.Form1.Seawater);
  EXPECT_EQ(s.WaterDensity.Num(), 8.3305);
  EXPECT_EQ(s.Displacement, fresh);

  SeawaterClick(s, h.views());
  EXPECT_TRUE(s.Form1.Seawater);
  EXPECT_EQ(s.WaterDensity.Num(), 8.5556);
  SeawaterClick(s, h.views());
  EXPECT_TRUE(s.Form1.Freshwater);
  EXPECT_EQ(s.WaterDensity.Num(), 8.3305);

  EXPECT_EQ(h.repaints, repaints);
  // The outline of each run stays on the main view.
  EXPECT_EQ(h.picture2.ops.back().colour, StandardColour(6));
}

TEST(WaterlineTest, AWaterItemAtStartComputesAtWaterlineZero) {
  SharedState s;
  SetBoxPoints(s);
  for (int j = 1; j <= kChinePoints; ++j) s.ChinePoints[1][j][2] = 1.0;
  s.CbZ = 55.0;  // from an earlier run; no volume keeps it
  SeawaterClick(s, {});
  EXPECT_EQ(s.Displacement, 0);
  EXPECT_EQ(s.WaterlineLength, 144);
  EXPECT_EQ(s.DLRatio.Num(), 0);
  EXPECT_EQ(s.Status().Text(1), "WL:0.0\"  Displ:0 lbs @0.00 ft3  CB:55.0\"  LWL:144\"  D/L:0  HS:4.6 kt");
  EXPECT_TRUE(s.Form1.Combo1Visible);
  ASSERT_EQ(s.Form1.Combo1Items.size(), 15u);
  EXPECT_EQ(s.Form1.Combo1Items[3], "Center of buoyancy, Z: 55.0 in.\"");
}

TEST(WaterlineTest, TheRememberedLineIsSelectedAgainAfterEachFill) {
  SharedState s;
  SetBoxPoints(s);
  Harness h(s);
  SetSliderValue(s, h.views(), 60);
  EXPECT_EQ(s.Form1.Combo1Text, "Results");
  SelectResultsLine(s, 2);
  EXPECT_EQ(s.Form1.Combo1Text, "Displaced volume: 24.00 ft3");
  SetSliderValue(s, h.views(), 120);
  EXPECT_EQ(s.ResultsIndex, 2);
  EXPECT_EQ(s.Form1.Combo1Text, "Displaced volume: 48.00 ft3");
}

TEST(WaterlineTest, ResultsLinesRoundHalfAwayAndKeepKeptValues) {
  SharedState s;
  s.Displacement = 249.5f;
  s.WaterlineHeight = 12.0;
  s.SLRatio = 1.5;
  s.WaterlineLength = 108;
  std::vector<std::string> lines = ResultsLines(s);
  EXPECT_EQ(lines[0], "Waterline heighth: 12.0 in.\"");
  EXPECT_EQ(lines[1], "Displacement: 250 lbs");
  EXPECT_EQ(lines[14], "D/L limited speed: 4.50 kt.");
  s.WaterlineLength = -10;
  EXPECT_EQ(ResultsLines(s)[14], "D/L limited speed: 0.00 kt.");
}

TEST(WaterlineTest, ARunOverAGivenGridLeavesTheSharedPoints) {
  SharedState s;
  SetBoxPoints(s);
  ChinePointGrid prism;
  for (int j = 1; j <= kChinePoints; ++j) {
    prism.ChinePoints[1][j][1] = 0.0, prism.ChinePoints[1][j][2] = 0.0, prism.ChinePoints[1][j][3] = 12.0 * (j - 1);
    prism.ChinePoints[2][j][1] = 12.0, prism.ChinePoints[2][j][2] = 12.0, prism.ChinePoints[2][j][3] = 12.0 * (j - 1);
  }
  s.WaterlineHeight = 6.0;
  EXPECT_TRUE(WaterlineHydrostatics(s, {}, prism));
  EXPECT_NEAR(s.DisplacedVolume.Num(), 36 * 144, 1e-9);
  EXPECT_NEAR(s.CbY.Num(), 4, 1e-9);
  EXPECT_NEAR(s.CbX.Num(), 2, 1e-9);
  EXPECT_EQ(s.ChinePoints[1][5][1].Num(), 24);
}

TEST(WaterplaneFileTest, MatchesTheGoldenFileByteForByte) {
  // Half-breadths whose products with 100 steps per inch end in a half on
  // odd stations and are whole on even ones.
  WaterplaneStation points[kChinePoints + 1];
  for (int j = 1; j <= kChinePoints; ++j) points[j] = {0.125 * j, 12.0 * (j - 1) + 0.5};
  PlotterScale scale;
  scale.PlotterScaleX = 500;
  scale.PlotterScaleY = 100;
  const auto lines = WaterplaneLines(points, scale, PatternHeader(500, 100, "12-19-2026"));
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[2], "250 12 acut");
  EXPECT_EQ(lines[28], "250 -13 acut");
  const auto golden = ReadFileBytes(FixturePath("waterplane.vq"));
  ASSERT_TRUE(golden);
  EXPECT_EQ(JoinCrLf(lines), *golden);
}

TEST(WaterplaneFileTest, AFileThatCannotBeWrittenLosesOnlyTheFile) {
  ASSERT_TRUE(QDir().mkdir(kWaterplaneFile));
  SharedState s;
  SetBoxPoints(s);
  s.WaterlineHeight = 6.0;
  RecordingSurface area;
  EXPECT_TRUE(WaterlineHydrostatics(s, HydroSurfaces{&area, {}}));
  EXPECT_EQ(area.ops.size(), 13u);
  EXPECT_NEAR(s.DisplacedVolume.Num(), 41472, 1e-6);
  EXPECT_EQ(s.Status().Text(1).substr(0, 7), "WL:6.0\"");
}

TEST(WaterplaneFileTest, TheHeaderCarriesTheScales) {
  SharedState s;
  SetBoxPoints(s);
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  s.WaterlineHeight = 6.0;
  WaterlineHydrostatics(s, {});
  const auto file = ReadLines(kWaterplaneFile);
  ASSERT_TRUE(file);
  EXPECT_EQ((*file)[0], "start_plot");
  EXPECT_EQ((*file)[1], "/* TARVEL: " + PlotDate() + " Xscale: 500 Yscale: 500 */");
  EXPECT_EQ((*file)[3], "0 pendown");
  EXPECT_EQ((*file)[29], "0 penup");
  EXPECT_EQ((*file)[30], "end_plot");
  EXPECT_EQ((*file)[2], "0 12000 acut");
}

}  // namespace
}  // namespace tarvel
