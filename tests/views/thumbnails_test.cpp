/*
 * Paints the sections, profile and plan thumbnails onto recording surfaces and checks their
 * scales, line counts and coordinates. DrawThumbnails paints all three from one SharedState, and
 * each box starts with a clear, then its scale, then the lines.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "views/MainView.h"

namespace tarvel {
namespace {

using testing::Colour;
using testing::SampleViewState;
using Kind = Primitive::Kind;

// The height over width is 1 for the sections and 0.5 for the other two, which is the factor in
// the expected tops below.
struct Boxes {
  RecordingSurface sections{90, 90}, profile{180, 90}, plan{180, 90};
};

TEST(Thumbnails, ScalesFollowTheBoxProportions) {
  SharedState s = SampleViewState();
  Boxes b;
  DrawThumbnails(s, b.sections, b.profile, b.plan);
  const double m = s.ViewMargin;
  struct Case { const RecordingSurface* box; double left, top, right, bottom; };
  const Case cases[] = {
      {&b.sections, -m, 38 + m, 38 + m, -m},  // r 1: the width follows MaxY, not MaxX
      {&b.profile, -m, (140 + m) * 0.5, 140 + m, -m},
      {&b.plan, -m, (140 + m) * 0.5, 140 + m, -m},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.box->ops.front().kind, Kind::Clear);
    EXPECT_NEAR(c.box->Scale().Left(), c.left, 1e-6);
    EXPECT_NEAR(c.box->Scale().Top(), c.top, 1e-6);
    EXPECT_NEAR(c.box->Scale().Right(), c.right, 1e-6);
    EXPECT_NEAR(c.box->Scale().Bottom(), c.bottom, 1e-6);
  }
}

TEST(Thumbnails, ChineLinesGreyBulkheadsBlueAndCentreLines) {
  struct Case { int chines; size_t grey, blue; };
  // Each chine has 12 grey segments, and each of the five bulkheads has one blue segment fewer
  // than there are chines: 4 * 12 = 48 and 5 * 3 = 15, or 24 and 5 with two chines.
  for (Case c : {Case{4, 48, 15}, Case{2, 24, 5}}) {
    SharedState s = SampleViewState();
    s.ChineCount = c.chines;
    Boxes b;
    DrawThumbnails(s, b.sections, b.profile, b.plan);
    EXPECT_EQ(b.sections.Of(Kind::Line, Colour(7)).size(), c.grey + 1);
    EXPECT_EQ(b.profile.Of(Kind::Line, Colour(7)).size(), c.grey);
    EXPECT_EQ(b.plan.Of(Kind::Line, Colour(7)).size(), c.grey + 1);
    for (const RecordingSurface* box : {&b.sections, &b.profile, &b.plan}) {
      EXPECT_EQ(box->Of(Kind::Line, Colour(1)).size(), c.blue);
      EXPECT_EQ(box->ops.size(), 2 + box->Of(Kind::Line).size());  // nothing but lines after clear and scale
    }
    // The centre line is drawn after the chines, so it is the last grey line. The profile has
    // none.
    const Primitive sectionsCentre = b.sections.Of(Kind::Line, Colour(7)).back();
    EXPECT_EQ(sectionsCentre.y2, 200);
    const Primitive planCentre = b.plan.Of(Kind::Line, Colour(7)).back();
    EXPECT_EQ(planCentre.x2, 300);
  }
}

TEST(Thumbnails, ShowTheUntiltedHullInEachBoxesPlane) {
  SharedState s = SampleViewState();
  Boxes b;
  DrawThumbnails(s, b.sections, b.profile, b.plan);
  // Bulkhead 1's first outline segment: offsets (1, 1) (3.875, 0, 28) to (1, 2) (10.25, 5.2, 28).
  const Primitive sec = b.sections.Of(Kind::Line, Colour(1))[3];
  EXPECT_DOUBLE_EQ(sec.x1, 3.875);
  EXPECT_DOUBLE_EQ(sec.y2, 5.2);
  // Index 3 skips the three segments of the bulkhead before. The profile puts the hull's z across
  // and its y upwards.
  const Primitive pro = b.profile.Of(Kind::Line, Colour(1))[3];
  EXPECT_DOUBLE_EQ(pro.x1, 28);
  EXPECT_DOUBLE_EQ(pro.y2, 5.2);
  // The plan also has z across, but the hull's x upwards.
  const Primitive plan = b.plan.Of(Kind::Line, Colour(1))[3];
  EXPECT_DOUBLE_EQ(plan.x1, 28);
  EXPECT_DOUBLE_EQ(plan.y2, 10.25);
}

// A zero width or a zero height is enough to stop after the clear, and the other boxes are still
// drawn.
TEST(Thumbnails, BoxOfNoSizeIsOnlyCleared) {
  SharedState s = SampleViewState();
  RecordingSurface sections(0, 90), profile(180, 0), plan(180, 90);
  DrawThumbnails(s, sections, profile, plan);
  EXPECT_EQ(sections.ops.size(), 1u);
  EXPECT_EQ(profile.ops.size(), 1u);
  EXPECT_GT(plan.ops.size(), 1u);
}

}  // namespace
}  // namespace tarvel
