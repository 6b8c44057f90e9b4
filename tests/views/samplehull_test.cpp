/*
 * Runs the sample hull through the real model repaint and then through the views, so it checks
 * that the extents, margin and points left by RunModelRepaint suit the drawing code.
 * RunModelRepaint has to come before any drawing, since the views take these values from the
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/ChinePoints.h"
#include "platform/RecordingSurface.h"
#include "views/MainView.h"

namespace tarvel {
namespace {

using Kind = Primitive::Kind;

// The built-in sample hull through the real model repaint, as the program
// starts: four chine lines, the 3-D view.
SharedState StartState() {
  SharedState s;
  RunModelRepaint(s);
  return s;
}

TEST(SampleHullViews, ThumbnailScalesFromTheRepaintsExtents) {
  SharedState s = StartState();
  ASSERT_DOUBLE_EQ(s.MaxY.Num(), 38);
  ASSERT_DOUBLE_EQ(s.MaxZ.Num(), 140);
  const double m = s.ViewMargin;
  EXPECT_NEAR(m, 37.0 / 25, 1e-6);
  RecordingSurface sections(91, 91), profile(181, 91), plan(181, 91);
  DrawThumbnails(s, sections, profile, plan);
  EXPECT_NEAR(sections.Scale().Right(), 38 + m, 1e-6);
  // The top follows from the width by the box's height over width: (140 + 1.48) * 91 / 181 is
  // about 71.13.
  EXPECT_NEAR(profile.Scale().Top(), (140 + m) * (91.0f / 181.0f), 1e-4);
  // Four chines of 12 segments each and the centre line make 49.
  EXPECT_EQ(plan.Of(Kind::Line, StandardColour(7)).size(), 49u);
}

TEST(SampleHullViews, PerspectiveTouchesTheBottomLeftMarginAndStaysFinite) {
  SharedState s = StartState();
  RecordingSurface area;
  PaintMainView(s, area, nullptr);
  double minU = 1e9, minV = 1e9;
  for (const Primitive& p : area.ops) {
    if (p.kind != Kind::Line && p.kind != Kind::Dot) continue;
    ASSERT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
    // A dot has one point only, so its x2 and y2 stay out of the minimum.
    minU = std::min({minU, p.x1, p.kind == Kind::Line ? p.x2 : p.x1});
    minV = std::min({minV, p.y1, p.kind == Kind::Line ? p.y2 : p.y1});
  }
  EXPECT_NEAR(minU, 0, 1e-9);
  EXPECT_NEAR(minV, 0, 1e-9);
  // Each of 13 stations has three segments on either side and one keel line, so 13 * 7 = 91.
  EXPECT_EQ(area.Of(Kind::Line, StandardColour(1)).size(), 91u);
}

}  // namespace
}  // namespace tarvel
