#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "development/OutlineSpline.h"
#include "development/PenPlot.h"

namespace tarvel {
namespace {

PlotterScale Scale(double x, double y) {
  PlotterScale s;
  s.PlotterScaleX = x;
  s.PlotterScaleY = y;
  return s;
}

std::vector<std::string> Spline(const std::vector<OutlinePoint>& points, const PlotterScale& scale) {
  std::vector<std::string> out;
  WriteOutlineSpline(out, points, scale);
  return out;
}

TEST(OutlineSplineTest, NoPointsWriteNothingAndOnePointOnlyItsMarkerAndItself) {
  EXPECT_TRUE(Spline({}, Scale(500, 500)).empty());
  EXPECT_EQ(Spline({{1.5, -2.0}}, Scale(500, 500)), (std::vector<std::string>{"/* hand plot */", "750 -1000 acut"}));
}

TEST(OutlineSplineTest, TwoPointsGiveElevenEvenSamplesOnTheirSegment) {
  const auto out = Spline({{0, 0}, {10, 5}}, Scale(100, 100));
  ASSERT_EQ(out.size(), 15u);
  EXPECT_EQ(out[0], "/* hand plot */");
  EXPECT_EQ(out[1], "0 0 acut");
  for (int u = 0; u <= 10; ++u) EXPECT_EQ(out[2 + u], StepsPointLine(100 * u, 50 * u)) << u;
  EXPECT_EQ(out[13], "/* hand plot */");
  EXPECT_EQ(out[14], "1000 500 acut");
}

TEST(OutlineSplineTest, ThreePointsBendByTheOneInnerSecondDerivative) {
  // x = 0, 10, 30: S(2) = 6((30-10)-(10-0))/400 = 0.15, so interval 1 is
  // 0.0025u^3 + 0.75u and interval 2 -0.0025u^3 + 0.075u^2 + 1.5u + 10;
  // y = 0, 1, 2 lies on a line and stays straight.
  const auto out = Spline({{0, 0}, {10, 1}, {30, 2}}, Scale(1000, 1000));
  ASSERT_EQ(out.size(), 2u + 13u * 2u);
  EXPECT_EQ(out[2 + 5], "4062 500 acut");     // (4.0625, 0.5)
  EXPECT_EQ(out[15 + 5], "19062 1500 acut");  // (19.0625, 1.5)
  EXPECT_EQ(out[13], "/* hand plot */");
  EXPECT_EQ(out[14], "10000 1000 acut");
  EXPECT_EQ(out[26], "/* hand plot */");
  EXPECT_EQ(out[27], "30000 2000 acut");
  // The first sample of an interval is its start point exactly.
  EXPECT_EQ(out[2], out[1]);
  EXPECT_EQ(out[15], out[14]);
}

TEST(OutlineSplineTest, ThirteenPointsWrite158LinesWithAMarkerBeforeEveryListPoint) {
  std::vector<OutlinePoint> points;
  for (int i = 0; i < 13; ++i) points.push_back({7.3 * i, 2.0 + std::sin(0.4 * i)});
  const auto out = Spline(points, Scale(500, 500));
  ASSERT_EQ(out.size(), 158u);
  EXPECT_EQ(std::count(out.begin(), out.end(), std::string("/* hand plot */")), 13);
  for (size_t line = 0, i = 0; line < out.size(); ++line)
    if (out[line] == "/* hand plot */") {
      ASSERT_LT(line + 1, out.size());
      EXPECT_EQ(out[line + 1], PointLine(points[i].x, points[i].y, 500, 500)) << i;
      ++i;
    } else {
      EXPECT_TRUE(ParsePointLine(out[line])) << out[line];
    }
  // The samples of an interval stay near it: a smooth curve, no overshoot
  // by whole inches.
  for (int i = 0; i < 12; ++i)
    for (int u = 0; u <= 10; ++u) {
      auto p = ParsePointLine(out[2 + 13 * i + u]);
      EXPECT_GE(p->x, 500 * points[i].x - 1);
      EXPECT_LE(p->x, 500 * points[i + 1].x + 1);
    }
}

TEST(OutlineSplineTest, StepsGoDownAndEachAxisHasItsOwnScale) {
  EXPECT_EQ(Spline({{-0.0246, 0.0246}}, Scale(500, 500))[1], "-13 12 acut");  // -12.3 and 12.3 steps
  // Unequal distances between the points give unequal sample spacing but
  // the same samples in drawing units whatever the scale.
  const std::vector<OutlinePoint> points = {{0, 0}, {1, 4}, {9, 5}, {10, 2}};
  const auto a = Spline(points, Scale(1000, 1000));
  const auto b = Spline(points, Scale(2000, 1000));
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    auto p = ParsePointLine(a[i]), q = ParsePointLine(b[i]);
    if (!p) continue;
    EXPECT_EQ(p->y, q->y) << i;
    EXPECT_NEAR(q->x, 2 * p->x, 2) << i;
  }
}

}  // namespace
}  // namespace tarvel
