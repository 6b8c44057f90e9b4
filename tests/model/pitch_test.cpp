/*
 * Checks that PitchHull turns a hull in the Z-Y plane by PitchAngle minus AppliedPitch, shifts its
 * smallest chine-point Z and Y to 0 and then repaints. SampleHull supplies a painted hull and
 * counts repaints; the tests set an angle, call PitchHull and compare the geometry with a copy or
 * known figures. AppliedPitch carries over between calls, so each new angle acts as a difference.
 */
#include "model/Pitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/ChinePoints.h"

namespace tarvel {
namespace {

// The sample hull repainted through the model, its repaints counted.
struct SampleHull {
  SampleHull() {
    // The hook captures this, so a copied SampleHull would still count and repaint on the
    // original. The first repaint is cleared from the count so that tests start at 0.
    s.Hooks.MainWindow = [this] {
      ++repaints;
      RunModelRepaint(s);
    };
    s.RepaintMainWindow();
    repaints = 0;
  }

  // coord is 1 for X, 2 for Y and 3 for Z. With no chines the result stays infinity.
  double minChinePoint(int coord) const {
    double m = std::numeric_limits<double>::infinity();
    for (int c = 1; c <= s.Chines(); ++c)
      for (int k = 1; k <= kChinePoints; ++k) m = std::min(m, s.ChinePoints[c][k][coord].Num());
    return m;
  }

  void expectAllFinite() const {
    for (int c = 1; c <= s.Chines(); ++c) {
      for (int b = 0; b < kBulkheads; ++b) {
        EXPECT_TRUE(std::isfinite(s.OffsetX[b][c].Num()));
        EXPECT_TRUE(std::isfinite(s.OffsetY[b][c].Num()));
        EXPECT_TRUE(std::isfinite(s.OffsetZ[b][c].Num()));
      }
      for (int k = 1; k <= kChinePoints; ++k)
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(s.ChinePoints[c][k][i].Num()));
    }
    EXPECT_TRUE(std::isfinite(s.MaxHalfBeam.Num()));
  }

  SharedState s;
  int repaints = 0;
};

struct PitchFixture : testing::Test, SampleHull {};

TEST(PitchTurn, NinetyDegreesBeforeTheShift) {
  double z = 100, y = 0;
  // 100 * cos(90 * 3.1415 / 180) is about 0.0046, while y misses -100 by only about 1e-7.
  PitchTurn(90, z, y);
  // 3.1415 instead of pi leaves the turn a little short of a quarter.
  EXPECT_NEAR(z, 0.005, 0.001);
  EXPECT_GT(z, 0);
  EXPECT_NEAR(y, -100, 1e-6);
}

TEST_F(PitchFixture, NoDifferenceRepaintsAndMovesNothing) {
  // Raising the hull by 3 keeps its lowest chine point clear of 0, so an unwanted shift would show
  // in the comparisons below.
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 4; ++c) s.OffsetY[b][c] = s.OffsetY[b][c].Num() + 3;
  s.RepaintMainWindow();
  const double lowest = minChinePoint(2);
  ASSERT_GT(lowest, 2);
  const SharedState before = s;
  repaints = 0;
  s.PitchAngle = "5";
  s.AppliedPitch = "5";
  PitchHull(s);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(minChinePoint(2), lowest);
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(s.OffsetY[b][c].Num(), before.OffsetY[b][c].Num());
      EXPECT_EQ(s.OffsetZ[b][c].Num(), before.OffsetZ[b][c].Num());
    }
  EXPECT_TRUE(s.AppliedPitch.IsText());
}

// The shift takes the true minima, so a hull lying wholly beyond 5000 inches
// also ends with its smallest chine-point Z and Y at 0, and it is done before
// the repaint refits the chine points.
TEST(PitchTest, PitchBringsTheSmallestChinePointsToZeroBeforeTheRefit) {
  struct Case {
    const char* hull;
    double shiftY, shiftZ, angle, tolerance;
  };
  const Case cases[] = {
      {"sample hull", 0, 0, 3, 1e-12},
      {"beyond 5000 inches", 6000, 7000, 1, 1e-9},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.hull);
    SampleHull f;
    for (int b = 0; b < kBulkheads; ++b)
      for (int c = 1; c <= 4; ++c) {
        f.s.OffsetY[b][c] = f.s.OffsetY[b][c].Num() + t.shiftY;
        f.s.OffsetZ[b][c] = f.s.OffsetZ[b][c].Num() + t.shiftZ;
      }
    f.s.RepaintMainWindow();
    // The whole hull moved with its offsets (the fit dips a little below them).
    ASSERT_GT(f.minChinePoint(2), t.shiftY - 1);
    ASSERT_GT(f.minChinePoint(3), t.shiftZ - 1);
    // -1 lies outside both tolerances, so a repaint that is not reached fails the test. The new
    // hook reads the minima before RunModelRepaint, because the refit can move them off 0.
    double zAtRepaint = -1, yAtRepaint = -1;
    f.s.Hooks.MainWindow = [&] {
      zAtRepaint = f.minChinePoint(3);
      yAtRepaint = f.minChinePoint(2);
      RunModelRepaint(f.s);
    };
    f.s.PitchAngle = t.angle;
    PitchHull(f.s);
    EXPECT_NEAR(zAtRepaint, 0, t.tolerance);
    EXPECT_NEAR(yAtRepaint, 0, t.tolerance);
    EXPECT_EQ(f.s.AppliedPitch.Num(), t.angle);
  }
}

TEST_F(PitchFixture, TwoDegreesAndBackRestoresTheShape) {
  const SharedState before = s;
  s.PitchAngle = 2;
  PitchHull(s);
  EXPECT_EQ(s.AppliedPitch.Num(), 2);
  // The bow rises: the keel's transom point drops relative to its stem.
  EXPECT_LT(s.OffsetY[4][1].Num() - s.OffsetY[0][1].Num(),
            before.OffsetY[4][1].Num() - before.OffsetY[0][1].Num());
  s.PitchAngle = 0;
  PitchHull(s);
  EXPECT_EQ(s.AppliedPitch.Num(), 0);
  // Each call shifts the hull as well as turning it, so +2 then -2 degrees restores the shape but
  // not necessarily the position. One point gives the leftover shift, which is taken off before
  // comparing.
  const double dz = s.OffsetZ[0][2].Num() - before.OffsetZ[0][2].Num();
  const double dy = s.OffsetY[0][2].Num() - before.OffsetY[0][2].Num();
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 4; ++c) {
      EXPECT_NEAR(s.OffsetZ[b][c].Num() - dz, before.OffsetZ[b][c].Num(), 1e-9) << b << "," << c;
      EXPECT_NEAR(s.OffsetY[b][c].Num() - dy, before.OffsetY[b][c].Num(), 1e-9) << b << "," << c;
      EXPECT_EQ(s.OffsetX[b][c].Num(), before.OffsetX[b][c].Num());
    }
}

TEST_F(PitchFixture, HalfBreadthsNeverChange) {
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 4; ++c) s.OffsetX[b][c] = 10;
  s.RepaintMainWindow();
  // The turns are 7, -19 and 102 degrees, each measured from the angle applied before.
  for (double angle : {7.0, -12.0, 90.0}) {
    s.PitchAngle = angle;
    PitchHull(s);
    for (int b = 0; b < kBulkheads; ++b)
      for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.OffsetX[b][c].Num(), 10) << angle;
  }
}

TEST_F(PitchFixture, NinetyDegreesOnAKnownHull) {
  // Chine points in the box Z 0..100, Y 0..10 with corners (0, 0) and
  // (100, 0): the turn leaves the smallest Z at (0, 0), so only Y shifts.
  s.Form1.AutoSpline = false;
  s.ChineCount = 2;
  for (int c = 1; c <= 2; ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      s.ChinePoints[c][k][1] = 5;
      s.ChinePoints[c][k][2] = (c - 1) * 10.0;
      s.ChinePoints[c][k][3] = (k - 1) * 100.0 / 12;
    }
  s.RepaintMainWindow();
  s.PitchAngle = 90;
  PitchHull(s);
  // Point 13 of chine 1 turns from Z 100, Y 0 to about Z 0.0046, Y -100, the lowest Y of the hull.
  // The shift adds 100 to Y, which brings it to 0 and lifts corner (0, 0) to Y 100.
  double z = 100, y = 0;
  PitchTurn(90, z, y);
  EXPECT_DOUBLE_EQ(s.ChinePoints[1][13][3].Num(), z);
  EXPECT_NEAR(s.ChinePoints[1][13][3].Num(), 0.005, 0.001);
  EXPECT_EQ(s.ChinePoints[1][13][2].Num(), 0);
  EXPECT_EQ(s.ChinePoints[1][1][3].Num(), 0);
  EXPECT_NEAR(s.ChinePoints[1][1][2].Num(), 100, 1e-6);
}

TEST_F(PitchFixture, SteepPitchesKeepTheStateFinite) {
  for (double angle : {90.0, 180.0, 270.0, 45.0, 0.0}) {
    SCOPED_TRACE(angle);
    s.PitchAngle = angle;
    PitchHull(s);
    expectAllFinite();
    EXPECT_EQ(s.AppliedPitch.Num(), angle);
  }
}

TEST_F(PitchFixture, OverflowingTurnLeavesTheGeometryAndAppliedPitch) {
  // Not yet normalised by a repaint: the turn of these overflows.
  s.OffsetZ[2][3] = 1.7e308;
  s.OffsetY[2][3] = 1.7e308;
  const SharedState before = s;
  s.PitchAngle = 45;
  PitchHull(s);
  EXPECT_EQ(repaints, 1);
  EXPECT_TRUE(s.AppliedPitch.IsEmpty());
  EXPECT_EQ(s.OffsetZ[0][2].Num(), before.OffsetZ[0][2].Num());
  expectAllFinite();
}

TEST_F(PitchFixture, InfiniteDifferenceOnlyRepaints) {
  // Both angles are finite, but 1e308 - (-1e308) overflows to infinity.
  s.PitchAngle = 1e308;
  s.AppliedPitch = -1e308;
  const SharedState before = s;
  PitchHull(s);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(s.AppliedPitch.Num(), -1e308);
  EXPECT_EQ(s.OffsetY[4][1].Num(), before.OffsetY[4][1].Num());
  expectAllFinite();
}

}  // namespace
}  // namespace tarvel
