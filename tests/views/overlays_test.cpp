#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "views/MainView.h"
#include "views/Overlays.h"

namespace tarvel {
namespace {

using testing::Colour;
using testing::SampleViewState;
using Kind = Primitive::Kind;

SharedState WaterlineState() {
  SharedState s = SampleViewState();
  s.WaterlineHeight = 10.0;
  s.CbZ = 70.0, s.CbY = 5.0, s.ClaZ = 65.0, s.ClaY = 8.0;
  s.WaterlineFwdZ = 12.0, s.WaterlineAftZ = 130.0;
  return s;
}

RecordingSurface Paint(SharedState& s, DrawingSurface* plan = nullptr) {
  RecordingSurface area;
  PaintMainView(s, area, plan);
  return area;
}

void ExpectMarker(const RecordingSurface& area, size_t circleIndex, double x, double y, double r, Rgb colour) {
  const auto circles = area.Of(Kind::Circle);
  ASSERT_GT(circles.size(), circleIndex);
  EXPECT_DOUBLE_EQ(circles[circleIndex].x1, x);
  EXPECT_DOUBLE_EQ(circles[circleIndex].y1, y);
  EXPECT_NEAR(circles[circleIndex].x2, r, 1e-9);
  EXPECT_EQ(circles[circleIndex].colour, colour);
}

TEST(Overlays, ProfileShowsMarkersWaterlineAndThickWaterlineLength) {
  SharedState s = WaterlineState();
  s.Form1.Profile = true;
  s.ZoomLeft = 20, s.ZoomRight = 90, s.ZoomBottom = -5, s.ZoomTop = 30;
  RecordingSurface area = Paint(s);
  ExpectMarker(area, 0, 70, 5, 140.0 / 75, Colour(9));
  ExpectMarker(area, 1, 65, 8, 140.0 / 75, Colour(13));
  const auto texts = area.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "cb");
  EXPECT_DOUBLE_EQ(texts[0].x1, 70);
  EXPECT_DOUBLE_EQ(texts[0].y1, 5);
  EXPECT_EQ(texts[1].text, "cla");
  EXPECT_DOUBLE_EQ(texts[1].x1, 65);

  // Blue lines: the marker crosses (2 each), the waterline across the zoomed
  // view and the waterline length two pixels wide.
  const auto blue = area.Of(Kind::Line, Colour(9));
  ASSERT_EQ(blue.size(), 4u);
  EXPECT_DOUBLE_EQ(blue[2].x1, 20);
  EXPECT_DOUBLE_EQ(blue[2].x2, 90);
  EXPECT_DOUBLE_EQ(blue[2].y1, 10);
  EXPECT_EQ(blue[2].width, 1);
  EXPECT_DOUBLE_EQ(blue[3].x1, 12);
  EXPECT_DOUBLE_EQ(blue[3].x2, 130);
  EXPECT_EQ(blue[3].width, 2);
  EXPECT_EQ(area.DrawWidth(), 1);
}

TEST(Overlays, SectionsShowWaterlineAndCbOnTheCentreLineOnly) {
  SharedState s = WaterlineState();
  s.Form1.Sections = true;
  RecordingSurface area = Paint(s);
  ASSERT_EQ(area.Of(Kind::Circle).size(), 1u);
  ExpectMarker(area, 0, 0, 5, 38.0 / 35, Colour(9));
  EXPECT_EQ(area.Of(Kind::Text).back().text, "cb");
  const auto blue = area.Of(Kind::Line, Colour(9));
  ASSERT_EQ(blue.size(), 3u);  // waterline, then the marker's cross
  EXPECT_DOUBLE_EQ(blue[0].x1, area.Scale().Left());
  EXPECT_DOUBLE_EQ(blue[0].x2, area.Scale().Right());
  for (const Primitive& p : area.ops) EXPECT_EQ(p.width, 1);
}

TEST(Overlays, PlanShowsCbWithoutTextAndTheWaterplaneEdgeOnBothAreas) {
  SharedState s = WaterlineState();
  s.Form1.Plan = true;
  RecordingSurface thumb(192, 96);
  RecordingSurface area = Paint(s, &thumb);
  ExpectMarker(area, 0, 70, 0, 140.0 / 75, Colour(9));
  EXPECT_TRUE(area.Of(Kind::Text).empty());
  // Station 1 (stem) first reaches 10 inches between chines 2 (Y 6, X 0.75)
  // and 3 (Y 18, X 1.5): X 1, Z 0. A dot there, then a line per station.
  for (const RecordingSurface* r : {&area, &thumb}) {
    const auto dots = r->Of(Kind::Dot, Colour(9));
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, 0, 1e-9);
    EXPECT_NEAR(dots[0].y1, 1.0, 1e-9);
  }
  EXPECT_EQ(thumb.Of(Kind::Line, Colour(9)).size(), 12u);
  EXPECT_EQ(area.Of(Kind::Line, Colour(9)).size(), 12u + 2u);  // and the marker's cross
  // Bulkhead 2 (point 7): chines 2 (Y 4.5, X 20.75) and 3 (Y 14.5, X 30): t 0.55.
  const auto edge = thumb.Of(Kind::Line, Colour(9));
  EXPECT_NEAR(edge[5].x2, 58, 1e-9);
  EXPECT_NEAR(edge[5].y2, 20.75 + 9.25 * 0.55, 1e-9);
  EXPECT_NEAR(edge[5].x1, edge[4].x2, 1e-12);
}

TEST(Overlays, WaterplaneEdgeStartsWithAMoveWhenTheFirstStationIsUnderWater) {
  SharedState s = WaterlineState();
  s.Form1.Plan = true;
  for (int c = 1; c <= 4; ++c) s.ChinePoints[c][1][2] = 1.0 * c;  // the stem below 10 inches
  RecordingSurface thumb(192, 96);
  thumb.MoveTo(-50, -50);  // where other drawing left the pen
  RecordingSurface area = Paint(s, &thumb);
  for (const RecordingSurface* r : {&area, &thumb}) {
    const auto dots = r->Of(Kind::Dot, Colour(9));
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_GT(dots[0].x1, 1.3);  // on station 2, not the stem
    const auto lines = r->Of(Kind::Line, Colour(9));
    for (const Primitive& l : lines) EXPECT_NE(l.x1, -50);
  }
  EXPECT_EQ(thumb.Of(Kind::Line, Colour(9)).size(), 11u);
}

TEST(Overlays, WaterplaneCrossingEdgeCases) {
  SharedState s = SampleViewState();
  // Chines 1 and 2 at the same height at the waterline: chine 1's point, no division.
  s.ChinePoints[1][1][2] = 10.0, s.ChinePoints[2][1][2] = 10.0;
  WaterplanePoint p = WaterplaneCrossing(s, 1, 10);
  EXPECT_TRUE(p.found);
  EXPECT_DOUBLE_EQ(p.x, s.ChinePoints[1][1][1]);
  EXPECT_DOUBLE_EQ(p.z, s.ChinePoints[1][1][3]);

  // Chine 1 above the waterline: the first segment's extension.
  s = SampleViewState();
  p = WaterplaneCrossing(s, 1, 0.5);
  EXPECT_TRUE(p.found);
  EXPECT_NEAR(p.x, 0.75 * (0.5 - 1.3) / (6 - 1.3), 1e-12);

  // Above the sheer: no point for that station.
  EXPECT_FALSE(WaterplaneCrossing(s, 1, 50).found);
}

TEST(Overlays, NoWaterlineNoOverlaysInAnyView) {
  for (int v = 0; v < 3; ++v) {
    SharedState s = WaterlineState();
    s.WaterlineHeight = 0.0;
    s.Form1.Profile = v == 0, s.Form1.Sections = v == 1, s.Form1.Plan = v == 2;
    RecordingSurface thumb(192, 96);
    RecordingSurface area = Paint(s, &thumb);
    EXPECT_TRUE(area.Of(Kind::Circle).empty());
    EXPECT_TRUE(area.Of(Kind::Line, Colour(9)).empty());
    EXPECT_TRUE(thumb.ops.empty());
  }
}

TEST(Overlays, PersonFigureIsDrawnAtItsOffsetInEveryView) {
  for (int v = 0; v < 4; ++v) {
    SharedState s = SampleViewState();
    s.Form1.Profile = v == 0, s.Form1.Sections = v == 1, s.Form1.Plan = v == 2;
    s.SelectedFigure = 0;
    s.FigurePointCount = 3;
    s.FigureX[1] = 0, s.FigureY[1] = 0, s.FigureX[2] = 1, s.FigureY[2] = 2, s.FigureX[3] = 3, s.FigureY[3] = 4;
    s.FigureOffsetX = 10.0, s.FigureOffsetY = 20.0;
    RecordingSurface area = Paint(s);
    // Red lines: the figure's two, after the selection's three in the 2-D views.
    auto red = area.Of(Kind::Line, Colour(12));
    ASSERT_EQ(red.size(), v < 3 ? 5u : 2u);
    const Primitive& last = red.back();
    EXPECT_DOUBLE_EQ(last.x1, 11);
    EXPECT_DOUBLE_EQ(last.y1, 22);
    EXPECT_DOUBLE_EQ(last.x2, 13);
    EXPECT_DOUBLE_EQ(last.y2, 24);
  }
}

TEST(Overlays, PersonFigureNotDrawnWhenNoneSelectedAndCountKeptInTheTable) {
  SharedState s = SampleViewState();
  s.FigurePointCount = 3;
  RecordingSurface none;
  DrawPersonFigure(s, none);
  EXPECT_TRUE(none.ops.empty());
  s.SelectedFigure = 2;
  s.FigurePointCount = 5000;
  RecordingSurface many;
  DrawPersonFigure(s, many);
  EXPECT_EQ(many.ops.size(), 99u);
}

SharedState RigState(bool deckStep, double step) {
  SharedState s = SampleViewState();
  s.Form4.Rig = 1;
  s.Form4.Option1 = deckStep, s.Form4.Option2 = !deckStep;
  s.MastStepPosition = step;
  s.MastLength = 200.0, s.BoomHeight = 10.0, s.LuffLength = 100.0;
  s.HeadLength = 80.0, s.HeadAngle = 30.0, s.FootLength = 90.0;
  return s;
}

TEST(RigPrePass, FindsTheStepHeightAndRaisesMaxY) {
  // Deck step at 118 on the sheer: between bulkheads 3 (Z 96, Y 29.5) and 4 (Z 140, Y 35).
  SharedState s = RigState(true, 118);
  RigPrePass(s);
  EXPECT_NEAR(s.MastStepHeight.Num(), 32.25, 1e-9);
  EXPECT_NEAR(s.MaxY.Num(), 232.25, 1e-9);  // the masthead

  // A short mast: the gaff's peak is higher, with the angle taken by 3.1415.
  s = RigState(true, 118);
  s.MastLength = 100.0;
  RigPrePass(s);
  EXPECT_NEAR(s.MaxY.Num(), 32.25 + 110 + std::sin(30 * 3.1415 / 180) * 80, 1e-9);

  // Keel step on chine 1: bulkheads 2 to 3 lie at Y 0.
  s = RigState(false, 77);
  RigPrePass(s);
  EXPECT_NEAR(s.MastStepHeight.Num(), 0, 1e-12);
}

TEST(RigPrePass, RunsEvenOnAnAreaOfNoSize) {
  SharedState s = RigState(true, 118);
  RecordingSurface area(0, 200);
  PaintMainView(s, area, nullptr);
  EXPECT_NEAR(s.MastStepHeight.Num(), 32.25, 1e-9);
  EXPECT_NEAR(s.MaxY.Num(), 232.25, 1e-9);
  EXPECT_EQ(area.ops.size(), 1u);  // the clear, nothing drawn
}

TEST(RigPrePass, StepOffTheChineKeepsTheOldHeight) {
  // Exactly at point 1 (the stem, Z 1.3) lies in no segment; so does a step aft of the transom.
  for (double step : {1.3, 150.0}) {
    SharedState s = RigState(false, step);
    s.MastStepHeight = 7.0;
    RigPrePass(s);
    EXPECT_DOUBLE_EQ(s.MastStepHeight.Num(), 7.0) << step;
  }
}

TEST(GaffRig, DrawnInTheProfileWhateverItemIsChecked) {
  SharedState s = RigState(true, 118);
  s.Form1.Sections = true;
  s.HeadAngle = 0.0;
  RecordingSurface area = Paint(s);
  const auto rig = area.Of(Kind::Line, Colour(13));
  ASSERT_EQ(rig.size(), 4u);
  const double h = 32.25, b = h + 10, t = b + 100;
  struct L { double x1, y1, x2, y2; };
  const L expected[] = {{118, h, 118, h + 200}, {118, b, 208, b}, {118, t, 198, t}, {198, t, 208, b}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(rig[i].x1, expected[i].x1, 1e-9) << i;
    EXPECT_NEAR(rig[i].y1, expected[i].y1, 1e-9) << i;
    EXPECT_NEAR(rig[i].x2, expected[i].x2, 1e-9) << i;
    EXPECT_NEAR(rig[i].y2, expected[i].y2, 1e-9) << i;
  }
  // The profile's height rule holds the masthead.
  EXPECT_NEAR(area.Scale().Top(), 232.25 + s.ViewMargin, 1e-6);
  EXPECT_TRUE(area.Of(Kind::Text).empty());  // the profile, not the sections
}

TEST(GaffRig, AngleOf90StandsTheGaffUpTheMast) {
  SharedState s = RigState(false, 77);
  s.HeadAngle = 90.0;
  RecordingSurface area;
  DrawGaffRig(s, area);
  const Primitive gaff = area.Of(Kind::Line, Colour(13))[2];
  EXPECT_NEAR(gaff.x2, 77, 0.01);
  EXPECT_NEAR(gaff.y2, 110 + 80, 1e-6);
}

}  // namespace
}  // namespace tarvel
