#include <gtest/gtest.h>

#include <cmath>

#include "development/PanelDevelopment.h"
#include "development/StripFixture.h"
#include "platform/RecordingSurface.h"

namespace tarvel {
namespace {

using namespace tarvel::testing;

constexpr double kSixtyFourth = 1.0 / 64;

// A point of a plane tilted in space, given in the plane's own axes.
struct TiltedPlane {
  Point3 origin{3, -2, 5};
  Point3 u, v;
  TiltedPlane() {
    auto norm = [](Point3 p) {
      const double l = std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z);
      return Point3{p.X / l, p.Y / l, p.Z / l};
    };
    u = norm({0.1, 0.2, 1.0});
    Point3 w{1, 0, 0};
    const double d = w.X * u.X + w.Y * u.Y + w.Z * u.Z;
    v = norm({w.X - d * u.X, w.Y - d * u.Y, w.Z - d * u.Z});
  }
  Point3 At(double a, double b) const {
    return {origin.X + a * u.X + b * v.X, origin.Y + a * u.Y + b * v.Y, origin.Z + a * u.Z + b * v.Z};
  }
};

bool Finite(const FlatPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void ExpectChainedEdgeToEdge(const DevelopedPanel& p) {
  for (int k = 1; k < p.count; ++k) {
    EXPECT_NEAR(p.t[k].P0.x, p.t[k - 1].P1.x, 1e-9) << k;
    EXPECT_NEAR(p.t[k].P0.y, p.t[k - 1].P1.y, 1e-9) << k;
    EXPECT_NEAR(FlatDistance(p.t[k].Q0, p.t[k - 1].Q1), 0.0, 2e-3) << k;
  }
}

TEST(PanelDevelopmentTest, TiltedRectangleComesOutTrueToSize) {
  TiltedPlane plane;
  Line13 a, b;
  for (int s = 0; s < 13; ++s) {
    a[s] = plane.At(s * 140.0 / 12, 0);
    b[s] = plane.At(s * 140.0 / 12, 24);
  }
  const DevelopedPanel p = Develop(MeasureStrip(a, b));
  ASSERT_EQ(p.count, kStripTriangles);
  EXPECT_LT(WorstDistanceError(p, a, b), kSixtyFourth);
  ExpectChainedEdgeToEdge(p);
  // The strip grows towards +x from the stem rung on the y axis.
  EXPECT_NEAR(p.maxX, 140.0, 0.05);
  EXPECT_NEAR(p.minY, 0.0, 0.05);
}

// Rungs of an annulus sector of 270 degrees: the end edges turn through every
// direction, so the chaining meets end edges that point downwards.
TEST(PanelDevelopmentTest, FanPastHalfATurnComesOutTrueToSize) {
  TiltedPlane plane;
  Line13 a, b;
  const double pi = std::acos(-1.0);
  for (int s = 0; s < 13; ++s) {
    const double angle = s * 1.5 * pi / 12;
    a[s] = plane.At(10 * std::cos(angle), 10 * std::sin(angle));
    b[s] = plane.At(34 * std::cos(angle), 34 * std::sin(angle));
  }
  const DevelopedPanel p = Develop(MeasureStrip(a, b));
  ASSERT_EQ(p.count, kStripTriangles);
  bool downwards = false;
  for (int k = 0; k < p.count; ++k) downwards = downwards || p.t[k].Q0.y < p.t[k].P0.y;
  EXPECT_TRUE(downwards);
  EXPECT_LT(WorstDistanceError(p, a, b), kSixtyFourth);
  ExpectChainedEdgeToEdge(p);
}

// A flat keel whose chine line starts on the centre plane: the stem rung has
// no length, and the first end edge lies exactly along the x axis.
TEST(PanelDevelopmentTest, MirrorStripWithAZeroRungComesOutTrueToSize) {
  Line13 a, b;
  for (int s = 0; s < 13; ++s) {
    const double x = s == 0 ? 0.0 : 2.0 + 6.0 * std::sin(s * 0.25);
    a[s] = {x, 0, s * 11.5};
    b[s] = {-x, 0, s * 11.5};
  }
  const StripLengths st = MeasureStrip(a, b);
  ASSERT_EQ(st.CrossEdges[0], 0.0);
  const DevelopedPanel p = Develop(st);
  ASSERT_EQ(p.count, kStripTriangles);
  for (int k = 0; k < p.count; ++k)
    for (const FlatPoint* q : {&p.t[k].P0, &p.t[k].Q0, &p.t[k].Q1, &p.t[k].P1}) ASSERT_TRUE(Finite(*q)) << k;
  EXPECT_LT(WorstDistanceError(p, a, b), kSixtyFourth);
  ExpectChainedEdgeToEdge(p);
}

// A keel pinched to the centre plane at its fifth point: the rung there has
// no length, so the triangle before it ends in an edge of no length and the
// one after it keeps the rotation it had.
TEST(PanelDevelopmentTest, PinchedMirrorStripKeepsEveryTriangleTrueAndFinite) {
  Line13 a;
  for (int s = 0; s < 13; ++s) a[s] = {s == 4 ? 0.0 : 3.0 + 0.5 * s, 0.2 * s, 11.0 * s};
  const StripLengths st = MeasureStrip(a, MirrorLine(a));
  ASSERT_EQ(st.CrossEdges[8], 0.0);
  const DevelopedPanel p = Develop(st);
  ASSERT_EQ(p.count, kStripTriangles);
  for (int k = 0; k < p.count; ++k) {
    const FlatTriangle& t = p.t[k];
    for (const FlatPoint* q : {&t.P0, &t.Q0, &t.Q1, &t.P1}) ASSERT_TRUE(Finite(*q)) << k;
    EXPECT_NEAR(FlatDistance(t.P0, t.Q0), st.CrossEdges[k], kSixtyFourth) << k;
    EXPECT_NEAR(FlatDistance(t.P1, t.Q1), st.CrossEdges[k + 1], kSixtyFourth) << k;
  }
  ExpectChainedEdgeToEdge(p);
  // Triangle 8 stands on the pinch point, turned as triangle 7 was.
  EXPECT_NEAR(FlatDistance(p.t[8].P0, p.t[8].Q0), 0.0, 1e-9);
}

// Lengths that no strip of a real hull holds: every triangle is degenerate
// in one of the ways the layout places by the nearest fit.
TEST(PanelDevelopmentTest, DegenerateStripPreviewsWithoutNonFiniteNumbers) {
  StripLengths st;
  st.StripDivisor = 1;
  for (int k = 0; k < 24; ++k) (k % 2 ? st.UpperEdges : st.LowerEdges)[k] = 1 + k % 5 * 7.0;
  for (int k = 0; k < 25; ++k) st.CrossEdges[k] = k % 3 == 0 ? 0.0 : (k % 3 == 1 ? 50.0 : 2.0);
  const DevelopedPanel p = Develop(st);
  ASSERT_EQ(p.count, kStripTriangles);
  RecordingSurface surface;
  PreviewPanel(surface, p, 1);
  ASSERT_EQ(surface.Of(Primitive::Kind::Line).size(), 96u);
  for (const Primitive& op : surface.ops)
    for (double v : {op.x1, op.y1, op.x2, op.y2}) EXPECT_TRUE(std::isfinite(v));
}

TEST(PanelDevelopmentTest, DegenerateTrianglesKeepTheirNewCornerAtItsDistance) {
  struct Case {
    const char* what;
    double first, end, third;
    bool onLower;
    double angleFromFirstEdge;  // radians, at the corner the third side leaves
  };
  const double half = 3.1415 / 2;
  const Case cases[] = {
      {"no first edge, lower", 0, 5, 5, true, half},
      {"no first edge, upper", 0, 5, 5, false, half},
      {"nothing at all", 0, 0, 0, true, half},
      {"flat, fully open", 3, 8, 5, true, 3.1415},
      {"flat, closed", 3, 2, 5, true, 0},
      {"end edge too long", 3, 10, 5, true, 3.1415},
      {"first edge too long", 10, 3, 2, true, 0},
      {"third side too long", 3, 4, 20, false, 0},
      {"right angle", 3, 4, 5, true, std::acos(0.6)},
  };
  for (const Case& c : cases) {
    const FlatTriangle t = LayOutTriangle(c.first, c.end, c.third, c.onLower);
    for (const FlatPoint* q : {&t.P0, &t.Q0, &t.Q1, &t.P1}) ASSERT_TRUE(Finite(*q)) << c.what;
    const FlatPoint from = c.onLower ? t.P0 : t.Q0;
    const FlatPoint corner = c.onLower ? t.P1 : t.Q1;
    EXPECT_NEAR(FlatDistance(from, corner), c.third, 1e-12) << c.what;
    // The angle from the first edge (pointing away from the corner's start).
    const double ex = 0, ey = c.onLower ? 1 : -1;
    const double cx = corner.x - from.x, cy = corner.y - from.y;
    if (c.third > 0) {
      EXPECT_NEAR(std::atan2(ex * cy - ey * cx, ex * cx + ey * cy), (c.onLower ? -1 : 1) * c.angleFromFirstEdge, 1e-4)
          << c.what;
      EXPECT_GE(corner.x, -1e-12) << c.what;  // the strip grows towards +x
    }
    EXPECT_EQ(c.onLower ? FlatDistance(t.Q1, t.Q0) : FlatDistance(t.P1, t.P0), 0.0) << c.what;
  }
}

TEST(PanelDevelopmentTest, StopIndexIsTheFirstPairOfZeros) {
  Line13 a, b;
  for (int s = 0; s < 13; ++s) {
    a[s] = {0, 0, 3.0 * s};
    b[s] = {4, 0, 3.0 * s};
  }
  EXPECT_EQ(StopIndex(MeasureStrip(a, b)), 24);
  struct Case { int line, s, stop; };  // points s and s+1 of a line coincide
  for (const Case& c : {Case{0, 3, 4}, Case{1, 3, 5}, Case{0, 1, 0}, Case{1, 12, 23}}) {
    Line13 la = a, lb = b;
    Line13& l = c.line == 0 ? la : lb;
    l[c.s] = l[c.s - 1];
    for (int i = c.s + 1; i < 13; ++i) l[i].Z -= 3;
    const StripLengths st = MeasureStrip(la, lb);
    EXPECT_EQ(StopIndex(st), c.stop) << c.line << " " << c.s;
    EXPECT_EQ(Develop(st).count, c.stop);
  }
  // A strip with no stop mark at all keeps its 25th triangle.
  StripLengths st = MeasureStrip(a, b);
  st.LowerEdges[24] = 3;
  st.CrossEdges[25] = 5;
  EXPECT_EQ(StopIndex(st), 25);
  EXPECT_EQ(Develop(st).count, 25);
}

DevelopedPanel PanelOfUpperPoints(const std::vector<FlatPoint>& points) {
  // Odd triangles only carry new upper points: Q0 of triangle k is the
  // point offered before Q1.
  DevelopedPanel p;
  p.count = static_cast<int>(points.size() / 2);
  for (int k = 0; k < p.count; ++k) {
    p.t[k].Q0 = points[2 * k];
    p.t[k].Q1 = points[2 * k + 1];
  }
  return p;
}

TEST(PanelDevelopmentTest, OutlineLeavesOutTwinsOfTheLastPointTaken) {
  struct Case {
    const char* what;
    FlatPoint a, b;
    size_t taken;
  };
  const Case cases[] = {
      {"same one-decimal texts", {12.31, 5}, {12.34, 5}, 1},
      {"straddling a rounding boundary, close", {12.349, 5}, {12.351, 5}, 1},
      {"straddling a rounding boundary, 0.011 apart", {12.344, 5}, {12.355, 5}, 2},
      {"either side of zero", {0.0, 10}, {-0.03, 10}, 1},
      {"a tenth apart", {1.0, 1.0}, {1.1, 1.0}, 2},
  };
  for (const Case& c : cases) {
    const DevelopedPanel p = PanelOfUpperPoints({c.a, c.b});
    EXPECT_EQ(UpperOutline(p, 1).size(), c.taken) << c.what;
  }
  // With two strip units to the inch, 0.01 inch is 0.02 units.
  EXPECT_EQ(UpperOutline(PanelOfUpperPoints({{12.344, 5}, {12.355, 5}}), 2).size(), 1u);
}

TEST(PanelDevelopmentTest, OutlineListsRunAlongTheLinesOnce) {
  Line13 a, b;
  for (int s = 0; s < 13; ++s) {
    a[s] = {0, 0, 10.0 * s};
    b[s] = {20, 0, 10.0 * s + 1};
  }
  const DevelopedPanel p = Develop(MeasureStrip(a, b));
  const FlatLines f = FlatLinesOf(p);
  const std::vector<FlatPoint> upper = UpperOutline(p, 1), lower = LowerOutline(p, 1);
  ASSERT_EQ(upper.size(), 13u);
  ASSERT_EQ(lower.size(), 13u);
  for (int i = 0; i < 13; ++i) {
    EXPECT_NEAR(FlatDistance(upper[i], f.upper[i]), 0, 2e-3) << i;
    EXPECT_NEAR(FlatDistance(lower[i], f.lower[12 - i]), 0, 1e-9) << i;
  }
  EXPECT_EQ(lower.back().x, 0.0);
  EXPECT_EQ(lower.back().y, 0.0);
}

TEST(PanelDevelopmentTest, PreviewFitsThePanelInTheArea) {
  Line13 a, b;
  for (int s = 0; s < 13; ++s) {
    a[s] = {0, 0, 10.0 * s};
    b[s] = {20, 0, 10.0 * s};
  }
  const DevelopedPanel p = Develop(MeasureStrip(a, b));
  RecordingSurface surface(600, 300);
  PreviewPanel(surface, p, 1);
  ASSERT_FALSE(surface.ops.empty());
  EXPECT_EQ(surface.ops.front().kind, Primitive::Kind::Clear);
  const auto scales = surface.Of(Primitive::Kind::Scale);
  ASSERT_EQ(scales.size(), 1u);
  // A long panel: 120 by 20 inches, 10 inches of margin, the area's aspect.
  EXPECT_NEAR(scales[0].x1, p.minX - 10, 1e-9);
  EXPECT_NEAR(scales[0].x2, p.maxX + 10, 1e-9);
  EXPECT_NEAR(scales[0].y2, p.minY - 10, 1e-9);
  EXPECT_NEAR(scales[0].y1, p.minY + (p.maxX - p.minX) * 0.5 + 10, 1e-9);
  const auto lines = surface.Of(Primitive::Kind::Line, StandardColour(2));
  EXPECT_EQ(lines.size(), 4u * 24);
  EXPECT_EQ(surface.Of(Primitive::Kind::Line).size(), lines.size());

  // A tall panel, two units to the inch: the margin is 20 units.
  RecordingSurface flat(1000, 100);
  PreviewPanel(flat, p, 2);
  const auto tall = flat.Of(Primitive::Kind::Scale);
  ASSERT_EQ(tall.size(), 1u);
  EXPECT_NEAR(tall[0].y1, p.maxY + 20, 1e-9);
  EXPECT_NEAR(tall[0].x2, p.minX + (p.maxY - p.minY) / 0.1 + 20, 1e-4);
}

TEST(PanelDevelopmentTest, PanelOfFewerThanTwoTrianglesIsNotPreviewed) {
  for (int count : {0, 1}) {
    DevelopedPanel p;
    p.count = count;
    p.t[0] = LayOutTriangle(3, 4, 5, true);
    RecordingSurface surface;
    PreviewPanel(surface, p, 1);
    ASSERT_EQ(surface.ops.size(), 1u) << count;
    EXPECT_EQ(surface.ops[0].kind, Primitive::Kind::Clear);
  }
}

TEST(PanelDevelopmentTest, PanelFileNameTakesTheStripNameUpToItsFirstPoint) {
  struct Case { const char* strip; const char* panel; };
  for (const Case& c : {Case{"deck.tri", "deck.vq"}, Case{"chine12.tri", "chine12.vq"}, Case{"  sole1.tri", "sole1.vq"},
                        Case{"a.b.tri", "a.vq"}, Case{"keel", "keel.vq"}})
    EXPECT_EQ(PanelFileName(c.strip), c.panel) << c.strip;
}

}  // namespace
}  // namespace tarvel
