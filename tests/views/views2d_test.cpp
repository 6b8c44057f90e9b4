#include <gtest/gtest.h>

#include <algorithm>

#include "ViewFixture.h"
#include "views/MainView.h"
#include "views/Views2D.h"

namespace tarvel {
namespace {

using testing::Colour;
using testing::SampleViewState;
using Kind = Primitive::Kind;

RecordingSurface Paint(SharedState& s) {
  RecordingSurface area;
  PaintMainView(s, area, nullptr);
  return area;
}

bool HasLine(const std::vector<Primitive>& ops, double x1, double y1, double x2, double y2) {
  return std::any_of(ops.begin(), ops.end(), [&](const Primitive& p) {
    return p.kind == Kind::Line && testing::Near(p.x1, x1) && testing::Near(p.y1, y1) && testing::Near(p.x2, x2) &&
           testing::Near(p.y2, y2);
  });
}

TEST(TwoDViews, CountsAndColoursOfEachView) {
  struct Case {
    const char* name;
    bool profile, sections, plan;
    size_t greyLines, redDots, blueLines, texts;
  };
  // Four chine lines: 4 x 12 chine segments and dots, 5 x 3 bulkhead
  // segments; the selection of bulkhead 1 adds 3 red segments, 4 grey boxes
  // and 1 red box; sections and plan add a centre line, sections the sheer
  // dots with their numbers.
  const Case cases[] = {
      {"profile", true, false, false, 48, 48, 15, 0},
      {"sections", false, true, false, 49, 53, 15, 5},
      {"plan", false, false, true, 49, 48, 15, 0},
  };
  for (const Case& c : cases) {
    SharedState s = SampleViewState();
    s.Form1.Profile = c.profile, s.Form1.Sections = c.sections, s.Form1.Plan = c.plan;
    RecordingSurface area = Paint(s);
    EXPECT_EQ(area.Of(Kind::Line, Colour(7)).size(), c.greyLines) << c.name;
    EXPECT_EQ(area.Of(Kind::Dot, Colour(12)).size(), c.redDots) << c.name;
    EXPECT_EQ(area.Of(Kind::Line, Colour(1)).size(), c.blueLines) << c.name;
    EXPECT_EQ(area.Of(Kind::Line, Colour(12)).size(), 3u) << c.name;
    EXPECT_EQ(area.Of(Kind::Box, Colour(8)).size(), 4u) << c.name;
    EXPECT_EQ(area.Of(Kind::Box, Colour(12)).size(), 1u) << c.name;
    EXPECT_EQ(area.Of(Kind::Text).size(), c.texts) << c.name;
    EXPECT_TRUE(area.Of(Kind::Circle).empty()) << c.name;
  }
}

TEST(TwoDViews, ProfileDrawsChineThenDotThenBulkheadsInTheZYPlane) {
  SharedState s = SampleViewState();
  s.Form1.Profile = true;
  RecordingSurface area = Paint(s);
  // Clear, scale, then chine 1 point 1 (stem keel, Z 1.3 Y 1.3) to point 2.
  ASSERT_GT(area.ops.size(), 4u);
  const Primitive& first = area.ops[2];
  EXPECT_EQ(first.kind, Kind::Line);
  EXPECT_EQ(first.colour, Colour(7));
  EXPECT_DOUBLE_EQ(first.x1, 1.3);
  EXPECT_DOUBLE_EQ(first.y1, 1.3);
  EXPECT_EQ(area.ops[3].kind, Kind::Dot);
  EXPECT_DOUBLE_EQ(area.ops[3].x1, 1.3);
  // No dot on the transom end (point 13, Z 140) of any chine.
  for (const Primitive& d : area.Of(Kind::Dot, Colour(12))) EXPECT_NE(d.x1, 140);
  // Bulkhead 3, chines 1 to 2: (96, 0) to (96, 4.5).
  EXPECT_TRUE(HasLine(area.Of(Kind::Line, Colour(1)), 96, 0, 96, 4.5));
}

TEST(TwoDViews, SectionsLabelEachSheerAndDrawTheFixedCentreLine) {
  SharedState s = SampleViewState();
  s.Form1.Sections = true;
  RecordingSurface area = Paint(s);
  std::vector<Primitive> texts = area.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  // Bulkhead 2's sheer (chine 4): X 34.25, Y 29.5.
  EXPECT_EQ(texts[2].text, " 2");
  EXPECT_DOUBLE_EQ(texts[2].x1, 34.25);
  EXPECT_DOUBLE_EQ(texts[2].y1, 29.5);
  EXPECT_EQ(texts[0].text, " 0");
  EXPECT_TRUE(HasLine(area.Of(Kind::Line, Colour(7)), 0, 0, 0, 200));
}

TEST(TwoDViews, PlanCentreLineIsAlways300Inches) {
  SharedState s = SampleViewState();
  s.Form1.Plan = true;
  s.MaxZ = 20.0;
  RecordingSurface area = Paint(s);
  EXPECT_TRUE(HasLine(area.Of(Kind::Line, Colour(7)), 0, 0, 300, 0));
}

TEST(SelectionMarks, AutoSplineMarksTheSelectedBulkhead) {
  SharedState s = SampleViewState();
  s.SelPoint = 1, s.SelChine = 3;
  RecordingSurface area;
  DrawSelectionMarks(s, area, PlaneOf(ShownView::Profile));
  const double h = 1.48f * 0.25;
  // Red outline segment, grey box per chine, then the sheer's grey box and the red box.
  const double ys[] = {0, 5.2, 16, 33};
  ASSERT_EQ(area.ops.size(), 8u);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(area.ops[2 * c].kind, Kind::Line);
    EXPECT_EQ(area.ops[2 * c].colour, Colour(12));
    EXPECT_DOUBLE_EQ(area.ops[2 * c].y1, ys[c]);
    EXPECT_DOUBLE_EQ(area.ops[2 * c].y2, ys[c + 1]);
    EXPECT_EQ(area.ops[2 * c + 1].kind, Kind::Box);
    EXPECT_EQ(area.ops[2 * c + 1].colour, Colour(8));
  }
  const Primitive& sheer = area.ops[6];
  EXPECT_EQ(sheer.colour, Colour(8));
  EXPECT_NEAR(sheer.x1, 28 + h, 1e-6);
  EXPECT_NEAR(sheer.y1, 33 + h, 1e-6);
  EXPECT_NEAR(sheer.x2, 28 - h, 1e-6);
  EXPECT_NEAR(sheer.y2, 33 - h, 1e-6);
  const Primitive& selected = area.ops[7];
  EXPECT_EQ(selected.colour, Colour(12));
  EXPECT_NEAR(selected.y1, 16 + h, 1e-6);
}

TEST(SelectionMarks, WithoutAutoSplineOnlyAGreyBoxAtTheChinePoint) {
  SharedState s = SampleViewState();
  s.Form1.AutoSpline = false;
  s.SelChine = 2, s.SelPoint = 7;  // on bulkhead 2: Z 58, X 20.75
  RecordingSurface area;
  DrawSelectionMarks(s, area, PlaneOf(ShownView::Plan));
  ASSERT_EQ(area.ops.size(), 1u);
  EXPECT_EQ(area.ops[0].kind, Kind::Box);
  EXPECT_EQ(area.ops[0].colour, Colour(8));
  EXPECT_NEAR(area.ops[0].x1, 58 + 0.37, 1e-6);
  EXPECT_NEAR(area.ops[0].y1, 20.75 + 0.37, 1e-6);
}

TEST(SelectionMarks, NothingDrawnWithoutAUsableSelection) {
  struct Case { bool autoSpline; int chine, point; };
  // None selected; a chine point number left over after Auto-Spline came back on.
  for (Case c : {Case{true, -1, -1}, Case{false, -1, -1}, Case{true, 2, 7}, Case{false, 2, 14}}) {
    SharedState s = SampleViewState();
    s.Form1.AutoSpline = c.autoSpline;
    s.SelChine = c.chine, s.SelPoint = c.point;
    RecordingSurface area;
    DrawSelectionMarks(s, area, PlaneOf(ShownView::Profile));
    EXPECT_TRUE(area.ops.empty()) << c.chine << " " << c.point;
  }
}

}  // namespace
}  // namespace tarvel
