/*
 * Runs the model repaint on a sample hull and checks what it derives: thirteen points along each
 * chine line in use, sampled between offsets given at five bulkheads, then the maximum beam text,
 * the extents and the tilted 3-D sets. A test edits a SharedState, repaints it and reads the
 * results from the same object. With Auto-Spline on, the offsets are normalised in place and the
 * chine points follow from them. With it off the copy runs the other way, so those tests repaint
 * once beforehand to have points to copy back. The tilt is also tested alone, through
 * Build3DPointSets.
 */
#include "model/ChinePoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/NumberText.h"

namespace tarvel {
namespace {

// Chine line c and point k count from 1, and i is 1 for X (half-breadth), 2 for Y (height) and 3
// for Z (station).
double pt(const SharedState& s, int c, int k, int i) { return s.ChinePoints[c][k][i].Num(); }

// Chine line 2 of the sample hull, rounded to two decimals: Z, X, Y of points 1..13.
TEST(ChinePoints, WorkedExampleOfChineLine2) {
  const double expected[13][3] = {
      {0, 0.75, 6},         {9.43, 3.81, 5.73},   {18.87, 6.98, 5.46},  {28, 10.25, 5.2},
      {38.1, 14.12, 4.92},  {48.2, 17.82, 4.67},  {58, 20.75, 4.5},     {70.77, 23.01, 4.4},
      {83.53, 23.64, 4.41}, {96, 23, 4.5},        {110.77, 21.04, 4.64}, {125.53, 18.2, 4.82},
      {140, 15, 5},
  };
  SharedState s;
  RunModelRepaint(s);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE("point " + std::to_string(k));
    // The table lists Z first, so the coordinate index runs 3, 1, 2. The computed value is rounded
    // before the comparison: Z of point 2 is 28/3 + 0.1 = 9.4333, which the table holds as 9.43.
    EXPECT_DOUBLE_EQ(RoundDecimals(pt(s, 2, k, 3), 2), expected[k - 1][0]);
    EXPECT_DOUBLE_EQ(RoundDecimals(pt(s, 2, k, 1), 2), expected[k - 1][1]);
    EXPECT_DOUBLE_EQ(RoundDecimals(pt(s, 2, k, 2), 2), expected[k - 1][2]);
  }
}

// The sampling step is a third of the interval plus 0.1, and the third point is the bulkhead
// itself instead of a third step. From 28 to 58 the step is 30/3 + 0.1 = 10.1, which gives 38.1,
// 48.2 and then 58, not 58.3.
TEST(ChinePoints, SampleStationsAreAccumulatedSteps) {
  SharedState s;
  RunModelRepaint(s);
  const double stations[13] = {0,    28.0 / 3 + 0.1, 2 * (28.0 / 3 + 0.1), 28,  38.1,
                               48.2, 58,             58 + 38.0 / 3 + 0.1,  58 + 2 * (38.0 / 3 + 0.1),
                               96,   96 + 44.0 / 3 + 0.1, 96 + 2 * (44.0 / 3 + 0.1), 140};
  for (int c = 2; c <= 4; ++c)
    for (int k = 1; k <= 13; ++k) EXPECT_NEAR(pt(s, c, k, 3), stations[k - 1], 1e-12) << c << "," << k;
}

TEST(ChinePoints, BulkheadPointsEqualTheOffsetsExactly) {
  SharedState s;
  s.ChineCount = 6;
  RunModelRepaint(s);
  for (int c = 1; c <= 6; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      // Bulkhead b lies at point 3b+1, so b = 0..4 gives points 1, 4, 7, 10 and 13. The offsets
      // are read after the repaint, in their normalised form, and must match without any rounding
      // from the spline.
      EXPECT_EQ(pt(s, c, 3 * b + 1, 1), s.OffsetX[b][c].Num()) << c << "," << b;
      EXPECT_EQ(pt(s, c, 3 * b + 1, 2), s.OffsetY[b][c].Num()) << c << "," << b;
      EXPECT_EQ(pt(s, c, 3 * b + 1, 3), s.OffsetZ[b][c].Num()) << c << "," << b;
    }
}

TEST(ChinePoints, MaximumBeamText) {
  SharedState s;
  s.ChineCount = 2;
  RunModelRepaint(s);
  // Chine line 2 is the wider one; its widest sample is point 9.
  EXPECT_EQ(s.Status().Text(2), "MBm:47.28");
  // The beam comes from the curve, not from the offsets. Point 9 lies between bulkheads 2 and 3
  // and reaches 23.64, more than the 23 at bulkhead 3, and the text shows twice that half-breadth,
  // 47.28.
  EXPECT_DOUBLE_EQ(s.MaxHalfBeam.Num(), pt(s, 2, 9, 1));

  s.ChineCount = 4;
  RunModelRepaint(s);
  EXPECT_EQ(s.Status().Text(2), "MBm:" + FormatNumber(2 * pt(s, 4, 9, 1), "0.00"));
  EXPECT_EQ(s.Status().Text(2), "MBm:74.70");
}

TEST(ChinePoints, TransomHalfBreadthDoesNotCountTowardsMaximumBeam) {
  SharedState s;
  s.ChineCount = 2;
  // Row 4 is the transom. Its 60 must arrive at point 13 of the chine line, yet stay out of the
  // maximum, which is why the half beam is expected below 60.
  s.OffsetX[4][2] = 60;
  RunModelRepaint(s);
  EXPECT_LT(s.MaxHalfBeam.Num(), 60);
  EXPECT_EQ(pt(s, 2, 13, 1), 60);
  EXPECT_EQ(s.Status().Text(2), "MBm:" + FormatNumber(2 * s.MaxHalfBeam.Num(), "0.00"));
}

TEST(ChinePoints, NormalisationAndClamps) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // One offset value and what the repaint turns it into. Stem half-breadths have their own column
  // because a value of zero or less becomes 0.01 there and 0 in the other places tested.
  struct Case {
    const char* what;
    Variant in;
    double atStem, elsewhere;
  };
  // The stem floor replaces values that are not positive; it is no minimum of 0.01, so 0.005
  // passes unchanged. Too large a finite number is cut to 1,000,000, while an infinite one counts
  // as unusable and becomes 0.
  const std::vector<Case> cases = {
      {"two-decimal text", Variant("12.34"), 12.34, 12.34},
      {"text with inch marks", Variant("58''"), 58, 58},
      {"text without digits", Variant("abc"), 0.01, 0},
      {"empty", Variant(), 0.01, 0},
      {"zero", Variant(0.0), 0.01, 0},
      {"negative number", Variant(-3.5), 0.01, 0},
      {"negative text", Variant("-1"), 0.01, 0},
      {"small positive", Variant(0.005), 0.005, 0.005},
      {"a third", Variant(1.0 / 3), Val(PlainNumber(1.0 / 3)), Val(PlainNumber(1.0 / 3))},
      {"not a number", Variant(nan), 0.01, 0},
      {"infinite", Variant(inf), 0.01, 0},
      {"absurdly large", Variant(1e300), 1e6, 1e6},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    for (int coord = 0; coord < 3; ++coord) {
      SharedState s;
      // A reference to the whole array lets the same checks run on the X, Y and Z tables in turn.
      Variant(&table)[kBulkheads][kMaxChines + 1] =
          coord == 0 ? s.OffsetX : coord == 1 ? s.OffsetY : s.OffsetZ;
      table[0][3] = t.in;
      table[2][3] = t.in;
      RunModelRepaint(s);
      // The repaint writes the cleaned number back into the table, so text and empty cells must
      // have become numbers.
      ASSERT_TRUE(table[0][3].IsNumber());
      EXPECT_EQ(table[0][3].Num(), coord == 0 ? t.atStem : t.elsewhere) << "coord " << coord;
      EXPECT_EQ(table[2][3].Num(), t.elsewhere) << "coord " << coord;
    }
  }
}

// The normalisation reads a number as its plain text would: rounded to 15
// significant digits.
TEST(ChinePoints, NumberOffsetsReadAsTheirPlainText) {
  // 0.1 + 0.2 is stored as 0.30000000000000004 and must come out as 0.3; 96.00000000000001 has 16
  // digits and must come out as 96.
  const double values[] = {1.0 / 3, 0.1 + 0.2, 1.0e-7, 123456.789012345678, 2.5e-5, 96.00000000000001, 7};
  for (double v : values) {
    SharedState s;
    s.OffsetY[1][2] = v;
    RunModelRepaint(s);
    EXPECT_EQ(s.OffsetY[1][2].Num(), Val(PlainNumber(v))) << PlainNumber(v);
  }
}

TEST(ChinePoints, ExtentsWithTwoChineLines) {
  SharedState s;
  s.ChineCount = 2;
  s.OffsetX[3][3] = -7;   // chine 3 is not in use: neither read nor clamped
  s.OffsetY[1][3] = "x";
  RunModelRepaint(s);
  EXPECT_EQ(s.MaxX.Num(), 23);
  EXPECT_EQ(s.MaxY.Num(), 6);
  EXPECT_EQ(s.MaxZ.Num(), 140);
  // The margin is the largest half-breadth divided by 25, held as a float: 23 / 25 = 0.92.
  EXPECT_EQ(s.ViewMargin, static_cast<float>(23.0 / 25));
  EXPECT_EQ(s.OffsetX[3][3].Num(), -7);
  EXPECT_TRUE(s.OffsetY[1][3].IsText());
  EXPECT_EQ(s.OffsetX[0][1].Num(), 0.01);
}

TEST(ChinePoints, ExtentsNeverStayAtTheirStart) {
  SharedState s;
  s.ChineCount = 2;
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 2; ++c) {
      // Negative, empty and non-numeric offsets together leave no usable value in any of the three
      // tables. The extents must then be those of the cleaned offsets, 0.01 from the stem floor
      // and 0 for the other two, not whatever value the search began with.
      s.OffsetX[b][c] = -1;
      s.OffsetY[b][c].Clear();
      s.OffsetZ[b][c] = "none";
    }
  RunModelRepaint(s);
  EXPECT_EQ(s.MaxX.Num(), 0.01);
  EXPECT_EQ(s.MaxY.Num(), 0);
  EXPECT_EQ(s.MaxZ.Num(), 0);
}

TEST(ChinePoints, ChineCountOutsideTheTablesIsHeldToThem) {
  SharedState s;
  s.ChineCount = 99;
  RunModelRepaint(s);
  EXPECT_EQ(s.OffsetX[0][30].Num(), 0.01);
  s.ChineCount = -4;
  RunModelRepaint(s);
  EXPECT_EQ(s.Status().Text(2), "MBm:0.00");
}

// Stations that are too close, coincident or decreasing (an empty chine line
// brought in by the chine count, a typed station, a steep pitch) still give
// 13 finite points with the bulkheads at points 3b+1.
TEST(ChinePoints, BadStationsGiveThirteenFinitePoints) {
  struct Case {
    const char* what;
    double z[5];
    bool straightSomewhere;  // an irregular interval splits the spline
  };
  const std::vector<Case> cases = {
      {"all coincident at 0", {0, 0, 0, 0, 0}, true},
      {"all coincident at 5", {5, 5, 5, 5, 5}, true},
      {"stem and bulkhead 1 coincide", {0, 0, 58, 96, 140}, true},
      {"middle bulkheads coincide", {0, 28, 28, 96, 140}, true},
      {"transom on bulkhead 3", {0, 28, 58, 96, 96}, true},
      {"half an inch apart", {0, 0.5, 58, 96, 140}, true},
      {"just under 0.6 apart", {0, 0.59, 1.18, 1.77, 2.36}, true},
      {"a tenth apart", {0, 0.1, 0.2, 0.3, 0.4}, true},
      {"one step back", {0, 28, 20, 96, 140}, true},
      {"small step back", {0, 28, 27.9, 96, 140}, true},
      {"all decreasing", {140, 96, 58, 28, 0}, true},
      {"nearly coincident", {0, 1e-12, 58, 96, 140}, true},
      {"tiny exponent station", {0, 1e-300, 58, 96, 140}, true},
      {"absurdly far transom", {0, 28, 58, 96, 1e300}, false},
  };
  SharedState reference;
  RunModelRepaint(reference);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    SharedState s;
    // Only stations are replaced; half-breadths and heights keep their sample values, which the
    // bounds further down rely on.
    for (int b = 0; b < kBulkheads; ++b) s.OffsetZ[b][3] = t.z[b];
    RunModelRepaint(s);
    for (int k = 1; k <= 13; ++k)
      for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(s.ChinePoints[3][k][i].IsNumber()) << k << "," << i;
        ASSERT_TRUE(std::isfinite(pt(s, 3, k, i))) << k << "," << i;
      }
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_EQ(pt(s, 3, 3 * b + 1, 1), s.OffsetX[b][3].Num());
      EXPECT_EQ(pt(s, 3, 3 * b + 1, 2), s.OffsetY[b][3].Num());
      EXPECT_EQ(pt(s, 3, 3 * b + 1, 3), s.OffsetZ[b][3].Num());
    }
    EXPECT_TRUE(std::isfinite(s.MaxHalfBeam.Num()));
    EXPECT_TRUE(std::isfinite(s.MaxX.Num()) && std::isfinite(s.MaxY.Num()) && std::isfinite(s.MaxZ.Num()));
    EXPECT_EQ(s.Status().Text(2), "MBm:" + FormatNumber(2 * s.MaxHalfBeam.Num(), "0.00"));
    // A curve through short or reversed intervals stays within reach of its
    // offsets (chine 3 is at most 33 wide and 18 high) instead of flying off.
    for (int k = 1; k <= 13 && t.straightSomewhere; ++k) {
      EXPECT_LE(std::fabs(pt(s, 3, k, 1)), 60) << k;
      EXPECT_LE(std::fabs(pt(s, 3, k, 2)), 40) << k;
    }
    // The other chine lines keep the regular points.
    for (int c : {1, 2, 4})
      for (int k = 1; k <= 13; ++k)
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(pt(s, c, k, i), pt(reference, c, k, i));
  }
}

TEST(ChinePoints, IrregularIntervalIsSampledAtItsThirds) {
  SharedState s;
  const double z[5] = {0, 0.3, 58, 96, 140};
  for (int b = 0; b < kBulkheads; ++b) s.OffsetZ[b][2] = z[b];
  RunModelRepaint(s);
  // The usual step here would be 0.3/3 + 0.1 = 0.2 and would put point 3 at 0.4, past the bulkhead
  // at 0.3. Plain thirds give 0.1 and 0.2.
  EXPECT_DOUBLE_EQ(pt(s, 2, 2, 3), 0.1);
  EXPECT_DOUBLE_EQ(pt(s, 2, 3, 3), 0.2);
  // Straight across it: a third and two thirds of the way from 0.75 to 10.25.
  EXPECT_DOUBLE_EQ(pt(s, 2, 2, 1), 0.75 + 9.5 / 3);
  EXPECT_DOUBLE_EQ(pt(s, 2, 3, 1), 0.75 + 2 * 9.5 / 3);
  // The regular intervals beyond keep the sampling steps.
  EXPECT_NEAR(pt(s, 2, 5, 3), 0.3 + (57.7 / 3 + 0.1), 1e-12);
  EXPECT_NEAR(pt(s, 2, 8, 3), 58 + 38.0 / 3 + 0.1, 1e-12);
}

TEST(ChinePoints, ReverseCopyTakesTheSelectedChineStations) {
  SharedState s;
  RunModelRepaint(s);
  // From here the chine points are the source. The repaint before it matters: without it there
  // would be no points to copy into the offsets.
  s.Form1.AutoSpline = false;
  s.SelChine = 2;
  // Point 7 is bulkhead 2. At the inner bulkheads the selected chine line sets the station for the
  // others too, so 60 must reach the offsets and the points of all four.
  s.ChinePoints[2][7][3] = 60;
  RunModelRepaint(s);
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(s.OffsetZ[2][c].Num(), 60) << c;
    EXPECT_EQ(pt(s, c, 7, 3), 60) << c;
  }
  // In this direction no beam is worked out, and the text falls back to zero.
  EXPECT_EQ(s.MaxHalfBeam.Num(), 0);
  EXPECT_EQ(s.Status().Text(2), "MBm:0.00");
  // Stem and transom follow each chine line's own point.
  s.ChinePoints[3][13][3] = 150;
  s.ChinePoints[3][1][2] = 19;
  RunModelRepaint(s);
  EXPECT_EQ(s.OffsetZ[4][3].Num(), 150);
  EXPECT_EQ(s.OffsetZ[4][2].Num(), 140);
  EXPECT_EQ(s.OffsetY[0][3].Num(), 19);
}

TEST(ChinePoints, ReverseCopyWithoutASelectedChineTakesChineLine1) {
  // None of these selects a chine line in use: the count is 4, so 5 lies within the table but
  // beyond the count, and 31 lies beyond the table as well.
  for (int sel : {-1, 0, 5, 31}) {
    SCOPED_TRACE(sel);
    SharedState s;
    RunModelRepaint(s);
    s.Form1.AutoSpline = false;
    s.SelChine = sel;
    s.ChinePoints[1][4][3] = 30;
    s.ChinePoints[2][4][3] = 25;
    s.ChinePoints[5][4][3] = 99;  // beyond the count: never a station source
    RunModelRepaint(s);
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(s.OffsetZ[1][c].Num(), 30);
      EXPECT_EQ(pt(s, c, 4, 3), 30);
    }
  }
}

// Everything a repaint derives, compared bit for bit.
void ExpectSameDerivedState(const SharedState& a, const SharedState& b) {
  // Runs over the full tables and not just to the chine count, so a change to an unused chine line
  // is caught too.
  for (int c = 1; c <= kMaxChines; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      for (int i = 1; i <= 3; ++i) {
        // A failed ASSERT leaves this helper but not the calling test, so one difference does not
        // set off a failure for each later point.
        ASSERT_EQ(a.ChinePoints[c][k][i].Num(), b.ChinePoints[c][k][i].Num()) << c << "," << k << "," << i;
        ASSERT_EQ(a.View3DPoints[c][k][i], b.View3DPoints[c][k][i]) << c << "," << k << "," << i;
        ASSERT_EQ(a.View3DMirror[c][k][i], b.View3DMirror[c][k][i]) << c << "," << k << "," << i;
      }
  for (int bh = 0; bh < kBulkheads; ++bh)
    for (int c = 1; c <= kMaxChines; ++c) {
      ASSERT_EQ(a.OffsetX[bh][c].Num(), b.OffsetX[bh][c].Num()) << bh << "," << c;
      ASSERT_EQ(a.OffsetY[bh][c].Num(), b.OffsetY[bh][c].Num()) << bh << "," << c;
      ASSERT_EQ(a.OffsetZ[bh][c].Num(), b.OffsetZ[bh][c].Num()) << bh << "," << c;
    }
  EXPECT_EQ(a.MaxX.Num(), b.MaxX.Num());
  EXPECT_EQ(a.MaxY.Num(), b.MaxY.Num());
  EXPECT_EQ(a.MaxZ.Num(), b.MaxZ.Num());
  EXPECT_EQ(a.ViewMargin, b.ViewMargin);
}

// With Auto-Spline off the extents are taken after the chine points have
// been copied into the offsets: the views fit a moved point at once, and a
// second repaint changes nothing.
TEST(ChinePoints, ReverseCopyExtentsFollowAtOnce) {
  SharedState s;
  RunModelRepaint(s);
  ASSERT_EQ(s.MaxX.Num(), 37);
  s.Form1.AutoSpline = false;
  // Point 10 is bulkhead 3 and point 13 the transom. One value is a number and the other text, and
  // both must reach the offsets as numbers.
  s.ChinePoints[2][10][1] = 100;
  s.ChinePoints[3][13][2] = "52.5";
  RunModelRepaint(s);
  EXPECT_EQ(s.OffsetX[3][2].Num(), 100);
  EXPECT_EQ(s.MaxX.Num(), 100);
  EXPECT_EQ(s.MaxY.Num(), 52.5);
  EXPECT_EQ(s.ViewMargin, static_cast<float>(100.0 / 25));
  // Saves the complete state before the second repaint, which has to reproduce it exactly.
  const SharedState first = s;
  RunModelRepaint(s);
  ExpectSameDerivedState(first, s);
}

// Extents after the copy still follow the offset rules: a chine point below
// the centre line or the base line does not pull them below 0.
TEST(ChinePoints, ReverseCopyExtentsKeepTheOffsetFloor) {
  SharedState s;
  s.ChineCount = 2;
  RunModelRepaint(s);
  s.Form1.AutoSpline = false;
  for (int c = 1; c <= 2; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      for (int i = 1; i <= 3; ++i) s.ChinePoints[c][k][i] = -4.0;
  RunModelRepaint(s);
  EXPECT_EQ(s.OffsetX[0][1].Num(), -4);  // the offsets follow the points
  // The offsets keep -4, but the extents count such a value as the normalisation would: 0.01 for
  // the half-breadth and 0 for height and station.
  EXPECT_EQ(s.MaxX.Num(), 0.01);
  EXPECT_EQ(s.MaxY.Num(), 0);
  EXPECT_EQ(s.MaxZ.Num(), 0);
}

// Huge and non-finite chine points with Auto-Spline off: held to the
// offsets' limit of 1,000,000 inches (either side of 0), non-finite ones 0,
// so the tilted 3-D sets and the extents stay finite.
TEST(ChinePoints, ReverseCopyHoldsChinePointsToTheOffsetLimit) {
  const double inf = std::numeric_limits<double>::infinity();
  // A chine coordinate as entered and the value it is held to. Unlike an offset, it may be
  // negative, so the limit works on both sides of 0.
  struct Case {
    const char* what;
    Variant in;
    double held;
  };
  const std::vector<Case> cases = {
      {"1.7e308", Variant(1.7e308), 1e6},
      {"-1.7e308", Variant(-1.7e308), -1e6},
      {"just over the limit", Variant(1000000.5), 1e6},
      {"the limit itself", Variant(1e6), 1e6},
      {"infinite", Variant(inf), 0},
      {"minus infinite", Variant(-inf), 0},
      {"not a number", Variant(std::numeric_limits<double>::quiet_NaN()), 0},
      {"text of a huge number", Variant("1.7e308"), 1e6},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    SharedState s;
    RunModelRepaint(s);
    s.Form1.AutoSpline = false;
    s.SelChine = 2;
    for (int i = 1; i <= 3; ++i) {
      s.ChinePoints[2][7][i] = t.in;  // on bulkhead 2: a station of every chine
      // Point 8 belongs to no bulkhead and is not copied into an offset, but it still goes into
      // the 3-D sets, so it has to be held in place.
      s.ChinePoints[3][8][i] = t.in;  // between bulkheads
    }
    RunModelRepaint(s);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(pt(s, 2, 7, i), t.held) << i;
      EXPECT_EQ(pt(s, 3, 8, i), t.held) << i;
    }
    EXPECT_EQ(s.OffsetX[2][2].Num(), t.held);
    EXPECT_EQ(s.OffsetY[2][2].Num(), t.held);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.OffsetZ[2][c].Num(), t.held);
    for (int c = 1; c <= 4; ++c)
      for (int k = 1; k <= kChinePoints; ++k)
        for (int i = 1; i <= 3; ++i) {
          ASSERT_TRUE(std::isfinite(s.View3DPoints[c][k][i])) << c << "," << k << "," << i;
          ASSERT_TRUE(std::isfinite(s.View3DMirror[c][k][i])) << c << "," << k << "," << i;
        }
    EXPECT_LE(s.MaxX.Num(), 1e6);
    EXPECT_LE(s.MaxY.Num(), 1e6);
    EXPECT_LE(s.MaxZ.Num(), 1e6);
    EXPECT_TRUE(std::isfinite(s.ViewMargin));
    const SharedState first = s;
    // A held value must pass through unchanged the next time, or the state would drift from one
    // repaint to the next.
    RunModelRepaint(s);
    ExpectSameDerivedState(first, s);
  }
}

TEST(ChinePoints, ReverseCopyNeverTakesNonFiniteNumbers) {
  SharedState s;
  RunModelRepaint(s);
  s.Form1.AutoSpline = false;
  s.ChinePoints[2][4][1] = std::numeric_limits<double>::quiet_NaN();
  // This is a station at bulkhead 2 on the chine line that supplies it to the rest, so one
  // infinite entry would spread to all four if it were not turned into 0.
  s.ChinePoints[1][7][3] = std::numeric_limits<double>::infinity();
  RunModelRepaint(s);
  EXPECT_EQ(s.OffsetX[1][2].Num(), 0);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.OffsetZ[2][c].Num(), 0);
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= 13; ++k)
      for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(s.View3DPoints[c][k][i]));
}

TEST(ChinePoints, TiltIntoTheStartOrientation) {
  SharedState s;
  s.ChineCount = 2;
  auto set = [&](int c, int k, double x, double y, double z) {
    s.ChinePoints[c][k][1] = x;
    s.ChinePoints[c][k][2] = y;
    s.ChinePoints[c][k][3] = z;
  };
  set(1, 1, 10, 0, 0);
  set(2, 13, 0, 10, 0);
  s.View3DPoints[3][1][1] = 42;  // beyond the count: kept
  // Called directly, because a full repaint with Auto-Spline on would replace the two points set
  // above with ones sampled from the offsets.
  Build3DPointSets(s);
  // The expected numbers are those of turns by 18 degrees: 10 cos 18° = 9.511 and 10 sin 18° =
  // 3.090.
  EXPECT_NEAR(s.View3DPoints[1][1][1], 9.511, 5e-4);
  EXPECT_NEAR(s.View3DPoints[1][1][2], 0, 1e-12);
  EXPECT_NEAR(s.View3DPoints[1][1][3], 3.090, 5e-4);
  // The mirror point is (-10, 0, 0) tilted like the other, so Z changes sign along with X.
  // Negating X after the tilt would leave Z at +3.090.
  EXPECT_NEAR(s.View3DMirror[1][1][1], -9.511, 5e-4);
  EXPECT_NEAR(s.View3DMirror[1][1][2], 0, 1e-12);
  EXPECT_NEAR(s.View3DMirror[1][1][3], -3.090, 5e-4);
  // A height is affected by both turns: the first gives 9.511 and 3.090, and the second splits the
  // 3.090 into 3.090 × 0.309 = 0.955 and 3.090 × 0.951 = 2.939.
  EXPECT_NEAR(s.View3DPoints[2][13][1], 0.955, 5e-4);
  EXPECT_NEAR(s.View3DPoints[2][13][2], 9.511, 5e-4);
  EXPECT_NEAR(s.View3DPoints[2][13][3], -2.939, 5e-4);
  EXPECT_EQ(s.View3DPoints[3][1][1], 42);
}

TEST(ChinePoints, RepaintRestoresTheStartOrientation) {
  SharedState s;
  RunModelRepaint(s);
  const double before = s.View3DPoints[3][7][1];
  s.View3DPoints[3][7][1] += 5;  // a spin turns the sets in place
  s.RepaintMainWindow();
  // Exact equality is possible because the repaint builds the set anew from the chine points
  // instead of turning it back.
  EXPECT_EQ(s.View3DPoints[3][7][1], before);
}

}  // namespace
}  // namespace tarvel
