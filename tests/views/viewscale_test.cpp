/*
 * Checks the rectangle of hull coordinates that a view is fitted into, first as MainViewScale
 * returns it and then as PaintMainView leaves it on the surface. The result depends on the view,
 * the true view switch, the hull's extents and the height over width of the area, unless a zoom
 * box with both width and height replaces it. An area of no size has aspect 0 and gets no scale.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "views/MainView.h"
#include "views/ViewScale.h"

namespace tarvel {
namespace {

using testing::SampleViewState;

constexpr float kAspect = 317.0f / 673.0f;  // the recording surface's default size

struct ScaleCase {
  const char* name;
  ShownView view;
  bool trueView;
  double maxY;  // MaxX 37, MaxZ 140, margin 1.48 throughout
  ViewRect expected;
};

TEST(MainViewScale, ByViewAndTrueViewWithoutZoom) {
  // The aspect is widened from the float that MainViewScale receives; a quotient worked out afresh
  // in double could miss the 1e-9 tolerance.
  const double m = 37.0f / 25, a = kAspect;
  // The rectangles read left, top, right, bottom. With aspect 0.471, a profile of 38 / 140 = 0.271
  // is limited by its length, so the top becomes 141.48 x 0.471 = 66.64. Limited by height, the
  // profile adds the margin after dividing (100 / a + m = 213.78), while sections add it before
  // ((10 + m) / a = 24.37).
  const ScaleCase cases[] = {
      {"profile stretched", ShownView::Profile, false, 38, {-m, 38 + m, 140 + m, -m}},
      {"profile fitted to length", ShownView::Profile, true, 38, {-m, (140 + m) * a, 140 + m, -m}},
      // 100 / 140 is more than the aspect: the height limits.
      {"profile fitted to height", ShownView::Profile, true, 100, {-m, 100 + m, 100 / a + m, -m}},
      {"sections stretched", ShownView::Sections, false, 38, {-m, 38 + m, 37 + m, -m}},
      // The right edge follows the height, even though MaxX would need more room.
      {"sections true", ShownView::Sections, true, 10, {-m, 10 + m, (10 + m) / a, -m}},
      {"plan stretched", ShownView::Plan, false, 38, {-m, 37 + m, 140 + m, -m}},
      {"plan true", ShownView::Plan, true, 38, {-m, (140 + m) * a, 140 + m, -m}},
      {"perspective", ShownView::Perspective, false, 38, {-m, (140 + m) * a, 140 + m, -m}},
      {"perspective ignores true view", ShownView::Perspective, true, 100, {-m, (140 + m) * a, 140 + m, -m}},
  };
  for (const ScaleCase& c : cases) {
    SharedState s = SampleViewState();
    s.MaxY = c.maxY;
    s.Form1.TrueView = c.trueView;
    const ViewRect r = MainViewScale(s, c.view, kAspect);
    EXPECT_NEAR(r.left, c.expected.left, 1e-9) << c.name;
    EXPECT_NEAR(r.top, c.expected.top, 1e-9) << c.name;
    EXPECT_NEAR(r.right, c.expected.right, 1e-9) << c.name;
    EXPECT_NEAR(r.bottom, c.expected.bottom, 1e-9) << c.name;
  }
}

TEST(MainViewScale, ZoomBoxIsTheScaleOfEveryView) {
  for (bool trueView : {false, true})
    for (ShownView v : {ShownView::Profile, ShownView::Sections, ShownView::Plan, ShownView::Perspective}) {
      SharedState s = SampleViewState();
      s.Form1.TrueView = trueView;
      // This box has a ratio of 18 / 40 = 0.45, not the area's 0.471, and must still come back
      // unchanged, even in true view.
      s.ZoomLeft = 10, s.ZoomRight = 50, s.ZoomBottom = 2, s.ZoomTop = 20;
      const ViewRect r = MainViewScale(s, v, kAspect);
      EXPECT_EQ(r.left, 10);
      EXPECT_EQ(r.top, 20);
      EXPECT_EQ(r.right, 50);
      EXPECT_EQ(r.bottom, 2);
    }
}

TEST(MainViewScale, ZoomBoxWithoutWidthOrHeightCountsAsNoZoom) {
  SharedState s = SampleViewState();
  const ViewRect unzoomed = MainViewScale(s, ShownView::Plan, kAspect);
  // The order here is left, right, bottom, top, unlike ViewRect. The cases lack both width and
  // height, then width alone, then height alone.
  struct Box { float l, r, b, t; };
  for (Box z : {Box{20, 20, 5, 5}, Box{20, 20, 5, 9}, Box{20, 30, 5, 5}}) {
    s.ZoomLeft = z.l, s.ZoomRight = z.r, s.ZoomBottom = z.b, s.ZoomTop = z.t;
    EXPECT_FALSE(ZoomInForce(s));
    const ViewRect r = MainViewScale(s, ShownView::Plan, kAspect);
    EXPECT_EQ(r.right, unzoomed.right);
    EXPECT_EQ(r.top, unzoomed.top);
  }
}

TEST(MainViewScale, ProfileOfNoLengthUsesTheHeightRule) {
  SharedState s = SampleViewState();
  // Height over length has no finite value here, so the height must decide: 38 / 0.471 + 1.48 =
  // 82.15 for the right edge.
  s.MaxZ = 0.0;
  const double m = s.ViewMargin;
  const ViewRect r = MainViewScale(s, ShownView::Profile, kAspect);
  EXPECT_NEAR(r.right, 38.0 / double(kAspect) + m, 1e-9);
  EXPECT_NEAR(r.top, 38 + m, 1e-9);
}

TEST(MainViewScale, AspectIsHeightOverWidthAndZeroForAnAreaOfNoSize) {
  EXPECT_FLOAT_EQ(AreaAspect(RecordingSurface(400, 200)), 0.5f);
  EXPECT_EQ(AreaAspect(RecordingSurface(0, 200)), 0.0f);
  EXPECT_EQ(AreaAspect(RecordingSurface(400, 0)), 0.0f);
}

TEST(PaintMainView, AreaOfNoSizeIsClearedAndNothingElse) {
  for (auto [w, h] : {std::pair{0, 300}, std::pair{400, 0}}) {
    for (ShownView v : {ShownView::Profile, ShownView::Perspective}) {
      SharedState s = SampleViewState();
      // With Profile unchecked the state shows the perspective view, so both kinds of painting
      // meet the empty area.
      s.Form1.Profile = v == ShownView::Profile;
      RecordingSurface area(w, h);
      PaintMainView(s, area, nullptr);
      ASSERT_EQ(area.ops.size(), 1u);
      EXPECT_EQ(area.ops[0].kind, Primitive::Kind::Clear);
    }
  }
}

TEST(PaintMainView, LeavesTheViewsScaleInForce) {
  SharedState s = SampleViewState();
  s.Form1.Plan = true;
  RecordingSurface area;
  PaintMainView(s, area, nullptr);
  const double m = s.ViewMargin;
  // The sample state is in true view, so the top is 66.64 and not the stretched 38.48.
  EXPECT_NEAR(area.Scale().Left(), -m, 1e-6);
  EXPECT_NEAR(area.Scale().Top(), (140 + m) * kAspect, 1e-6);
  EXPECT_NEAR(area.Scale().Right(), 140 + m, 1e-6);
  EXPECT_NEAR(area.Scale().Bottom(), -m, 1e-6);
  EXPECT_EQ(area.ops[0].kind, Primitive::Kind::Clear);
  // A single scale operation shows that nothing drawn later switched to another scale.
  EXPECT_EQ(area.Of(Primitive::Kind::Scale).size(), 1u);
}

}  // namespace
}  // namespace tarvel
