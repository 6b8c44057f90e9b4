#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "views/MainView.h"
#include "views/View3D.h"

namespace tarvel {
namespace {

using testing::Colour;
using testing::SampleViewState;
using Kind = Primitive::Kind;

// A flat ladder of view-space points: x = 10 j on the modelled side and
// -10 j on the mirror, y = 10 c, depth z.
SharedState LadderState(int chines, double z = 0) {
  SharedState s = SampleViewState();
  s.ChineCount = chines;
  for (int c = 1; c <= chines; ++c)
    for (int j = 1; j <= kChinePoints; ++j) {
      s.View3DPoints[c][j][1] = 10 * j, s.View3DPoints[c][j][2] = 10 * c, s.View3DPoints[c][j][3] = z;
      s.View3DMirror[c][j][1] = -10 * j, s.View3DMirror[c][j][2] = 10 * c, s.View3DMirror[c][j][3] = z;
    }
  return s;
}

TEST(Perspective, ProjectsWithTheEye5000InchesAway) {
  struct Case { double x, y, z, u, v; };
  for (Case c : {Case{100, 50, 0, 100, 50}, Case{100, 50, 5000, 50, 25}, Case{100, 50, -2500, 200, 100},
                 Case{-30, 12, 1000, -25, 10}}) {
    const Projected p = ProjectPoint(c.x, c.y, c.z);
    EXPECT_TRUE(p.ok);
    EXPECT_DOUBLE_EQ(p.u, c.u);
    EXPECT_DOUBLE_EQ(p.v, c.v);
  }
}

TEST(Perspective, PointsAtOrBehindTheEyeCannotBeProjected) {
  for (double z : {-5000.0, -5000.5, -12000.0, std::nan("")}) EXPECT_FALSE(ProjectPoint(1, 1, z).ok) << z;
}

TEST(Perspective, ShiftIsTheSmallestProjectedUAndVFrom500) {
  SharedState s = LadderState(2);
  const PerspectiveShift shift = ComputeShift(s);
  EXPECT_DOUBLE_EQ(shift.su, -130);  // the mirror's point 13
  EXPECT_DOUBLE_EQ(shift.sv, 10);    // chine 1

  // Points all beyond 500 in u and v: the shift stays at 500.
  for (int c = 1; c <= 2; ++c)
    for (int j = 1; j <= kChinePoints; ++j)
      for (auto* set : {&s.View3DPoints, &s.View3DMirror}) (*set)[c][j][1] = (*set)[c][j][2] = 600 + j;
  const PerspectiveShift high = ComputeShift(s);
  EXPECT_DOUBLE_EQ(high.su, 500);
  EXPECT_DOUBLE_EQ(high.sv, 500);
}

TEST(Perspective, DrawsShiftedPointsStartingAtTheFirstChine) {
  SharedState s = LadderState(2);
  RecordingSurface area;
  DrawPerspective(s, area);
  // Chine 1 of the modelled side: a dot at point 1, shifted by (-130, 10).
  ASSERT_FALSE(area.ops.empty());
  EXPECT_EQ(area.ops[0].kind, Kind::Dot);
  EXPECT_DOUBLE_EQ(area.ops[0].x1, 140);
  EXPECT_DOUBLE_EQ(area.ops[0].y1, 0);
  EXPECT_EQ(area.ops[1].kind, Kind::Line);
  EXPECT_DOUBLE_EQ(area.ops[1].x2, 150);
}

TEST(Perspective, CountsAndColours) {
  struct Case { int chines; size_t fore, blue, grey, dots; };
  // Per side 12 segments a chine; per station and side chines-1 blue
  // segments and a keel line; 5 deck beams; transom lines for chines 2..n-1.
  for (Case c : {Case{4, 96, 91, 7, 34}, Case{2, 48, 39, 5, 30}}) {
    SharedState s = LadderState(c.chines);
    RecordingSurface area;
    DrawPerspective(s, area);
    EXPECT_EQ(area.Of(Kind::Line, Colour(0)).size(), c.fore) << c.chines;
    EXPECT_EQ(area.Of(Kind::Line, Colour(1)).size(), c.blue) << c.chines;
    EXPECT_EQ(area.Of(Kind::Line, Colour(7)).size(), c.grey) << c.chines;
    EXPECT_EQ(area.Of(Kind::Dot, Colour(0)).size(), c.dots) << c.chines;
  }
}

TEST(Perspective, SkipsSegmentsWithAPointAtTheEyesDepth) {
  for (double z : {-5000.0, -8000.0}) {
    SharedState s = LadderState(4);
    s.View3DPoints[1][5][3] = z;
    RecordingSurface area;
    DrawPerspective(s, area);
    // Chine 1's segments 4-5 and 5-6, station 5's first segment and its keel
    // line, and the station's starting dot are left out.
    EXPECT_EQ(area.Of(Kind::Line, Colour(0)).size(), 94u);
    EXPECT_EQ(area.Of(Kind::Line, Colour(1)).size(), 89u);
    EXPECT_EQ(area.Of(Kind::Dot, Colour(0)).size(), 33u);
    for (const Primitive& p : area.ops)
      EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
  }
}

TEST(Perspective, IsTheViewWithNoItemCheckedAndUsesTheLengthScale) {
  SharedState s = LadderState(4);
  RecordingSurface area;
  PaintMainView(s, area, nullptr);
  const double m = s.ViewMargin, a = 317.0f / 673.0f;
  EXPECT_NEAR(area.Scale().Top(), (140 + m) * a, 1e-6);
  EXPECT_NEAR(area.Scale().Right(), 140 + m, 1e-6);
  EXPECT_EQ(area.Of(Kind::Line, Colour(1)).size(), 91u);
  EXPECT_TRUE(area.Of(Kind::Box).empty());  // no selection marks in 3-D
}

}  // namespace
}  // namespace tarvel
