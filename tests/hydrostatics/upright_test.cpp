#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "hydrostatics/ResultsList.h"
#include "hydrostatics/Upright.h"
#include "model/ChinePoints.h"

namespace tarvel {
namespace {

// Two chine lines, each a straight line along the length at stations
// z = 0, 12, .. 144, with the given half-breadths and heights.
HullGeometry Prism(double x1, double y1, double x2, double y2, double z0 = 0, double step = 12) {
  HullGeometry h;
  h.chines = 2;
  for (int j = 1; j <= kChinePoints; ++j) {
    const double z = z0 + step * (j - 1);
    h.X[1][j] = x1, h.Y[1][j] = y1, h.Z[1][j] = z;
    h.X[2][j] = x2, h.Y[2][j] = y2, h.Z[2][j] = z;
  }
  return h;
}

constexpr double kFresh = 8.3305;
constexpr double kSea = 8.5556;

TEST(UprightTest, WorkedExamples) {
  struct Case {
    const char* name;
    HullGeometry hull;
    double wl, density, maxZ;
    double volume, displacement, length, lateral, prismatic, cbz, cby, cbx, dl, hullSpeed, section;
  };
  const Case cases[] = {
      // Box of half-breadth 24, depth 20, length 144 floating at 6 inches.
      {"box", Prism(24, 0, 24, 20), 6, kFresh, 144,
       41472, 1495.60, 144, 864, 1, 72, 3, 12, 386.4, 4.64, 288},
      // The same box in sea water displaces more by the ratio of densities.
      {"box in sea water", Prism(24, 0, 24, 20), 6, kSea, 144,
       41472, 1536.01, 144, 864, 1, 72, 3, 12, 396.8, 4.64, 288},
      // A V prism whose keel lies on the centre line.
      {"V prism", Prism(0, 0, 12, 12), 6, kFresh, 144,
       36 * 144, 36 * 144 * kFresh / 231, 144, 864, 1, 72, 4, 2, 0, 4.64, 36},
      // A keel panel of half-breadth 4: each half section is the trapezoid
      // (0, 0), (4, 0), (10, 6), (0, 6).
      {"keel panel", Prism(4, 0, 16, 12), 6, kFresh, 144,
       84 * 144, 84 * 144 * kFresh / 231, 144, 864, 1, 72, 144.0 / 42, 936.0 / 252, 0, 4.64, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UprightOutcome out = ComputeUpright(c.hull, c.wl, c.density, c.maxZ, {});
    const UprightFigures& f = out.figures;
    EXPECT_FALSE(out.aboveSheer);
    for (int j = 1; j <= kChinePoints; ++j) EXPECT_NEAR(out.sectionArea[j], c.section, 1e-9);
    EXPECT_NEAR(f.DisplacedVolume, c.volume, 1e-6);
    EXPECT_NEAR(f.Displacement, c.displacement, 0.005);
    EXPECT_EQ(f.WaterlineLength, c.length);
    EXPECT_NEAR(f.LateralArea, c.lateral, 1e-9);
    EXPECT_NEAR(f.PrismaticCoeff, c.prismatic, 1e-12);
    EXPECT_NEAR(f.CbZ, c.cbz, 1e-9);
    EXPECT_NEAR(f.CbY, c.cby, 1e-9);
    EXPECT_NEAR(f.CbX, c.cbx, 1e-9);
    EXPECT_NEAR(f.ClaZ, 72, 1e-9);
    EXPECT_NEAR(f.ClaY, 3, 1e-9);
    if (c.dl != 0) {
      EXPECT_NEAR(f.DLRatio, c.dl, 0.05);
    }
    EXPECT_NEAR(f.DisplacementSpeed, c.hullSpeed, 0.005);
    EXPECT_EQ(f.WaterlineFwdZ, 0);
    EXPECT_EQ(f.WaterlineAftZ, 144);
  }
}

TEST(UprightTest, DisplacementAndLengthAreSinglePrecision) {
  const UprightFigures f = ComputeUpright(Prism(24, 0, 24, 20), 6, kFresh, 144, {}).figures;
  EXPECT_EQ(f.Displacement, static_cast<float>(kFresh * 41472 / 231));
  EXPECT_NE(static_cast<double>(f.Displacement), kFresh * 41472 / 231);
  // D/L from the single-precision values.
  EXPECT_DOUBLE_EQ(f.DLRatio, (static_cast<double>(f.Displacement) / 2240) / std::pow(144 * 0.01 / 12, 3));
  EXPECT_DOUBLE_EQ(f.SLRatio, 8.26 / std::pow(f.DLRatio, 0.311));
}

// The centre of buoyancy along the length is the volume's centroid, also
// when the box starts behind Z = 0 (nothing is added ahead of the stem) and
// when the stations are spaced unevenly.
TEST(UprightTest, LongitudinalCentreIsTheVolumesCentroid) {
  const UprightFigures shifted = ComputeUpright(Prism(24, 0, 24, 20, 10, 134.0 / 12), 6, kFresh, 144, {}).figures;
  EXPECT_NEAR(shifted.DisplacedVolume, 288 * 134, 1e-6);
  EXPECT_NEAR(shifted.CbZ, 10 + 67, 1e-9);

  HullGeometry uneven = Prism(24, 0, 24, 20);
  const double z[14] = {0, 0, 12.1, 24.2, 36, 40, 55, 72, 90, 100, 108, 120, 131, 144};
  for (int j = 1; j <= kChinePoints; ++j) uneven.Z[1][j] = uneven.Z[2][j] = z[j];
  EXPECT_NEAR(ComputeUpright(uneven, 6, kFresh, 144, {}).figures.CbZ, 72, 1e-9);

  // A section area growing linearly along the length: a wedge whose
  // breadth grows from 0 at the bow, centroid at two thirds of its length.
  HullGeometry wedge = Prism(0, 0, 0, 20);
  for (int j = 1; j <= kChinePoints; ++j) wedge.X[1][j] = wedge.X[2][j] = 2.0 * (j - 1);
  const UprightFigures w = ComputeUpright(wedge, 6, kFresh, 144, {}).figures;
  EXPECT_NEAR(w.CbZ, 96, 1e-9);
  EXPECT_NEAR(w.DisplacedVolume, 0.5 * 144 * (2 * 24 * 6), 1e-6);
}

TEST(UprightTest, WaterplanePoints) {
  // Chine 1 rises above the waterline at the bow: those stations keep the
  // keel point and have no area.
  HullGeometry h = Prism(10, 0, 20, 20);
  h.Y[1][1] = 8, h.Y[1][2] = 7;
  const UprightOutcome out = ComputeUpright(h, 5, kFresh, 144, {});
  EXPECT_EQ(out.sectionArea[1], 0);
  EXPECT_EQ(out.sectionArea[2], 0);
  EXPECT_EQ(out.waterplane[1].Xw, 10);
  EXPECT_EQ(out.waterplane[1].Zw, 0);
  EXPECT_EQ(out.waterplane[2].Zw, 12);
  // Elsewhere the crossing between the chines: a quarter of the way up.
  EXPECT_DOUBLE_EQ(out.waterplane[5].Xw, 12.5);
  EXPECT_DOUBLE_EQ(out.waterplane[5].Zw, 48);
  // A keel line rising above the waterline forward puts the forward end
  // of the waterline on the keel line, behind the stem.
  EXPECT_NEAR(out.figures.WaterlineFwdZ, 12 + 12 * (5 - 7) / (0 - 7.0), 1e-9);

  // Both chines exactly at the waterline: the upper point.
  HullGeometry level = Prism(10, 5, 20, 5);
  EXPECT_EQ(ComputeUpright(level, 5, kFresh, 144, {}).waterplane[3].Xw, 20);
}

TEST(UprightTest, StemPointOnTheWaterlineIsTheForwardEnd) {
  HullGeometry h;
  h.chines = 3;
  for (int j = 1; j <= kChinePoints; ++j)
    for (int c = 1; c <= 3; ++c) {
      h.X[c][j] = 10.0 * c;
      h.Y[c][j] = 6.0 * (c - 1);
      h.Z[c][j] = 12.0 * (j - 1);
    }
  h.Z[2][1] = 3;  // the stem rakes: chine 2 lies at Z 3 on the stem
  h.Z[3][1] = -4;
  const UprightFigures f = ComputeUpright(h, 6, kFresh, 144, {}).figures;
  EXPECT_EQ(f.WaterlineFwdZ, 3);
}

// The keel chine rises aft above chine 2, so the transom runs down from
// the keel chine into the water: the waterline ends where the water meets
// the transom's edge between chines 1 and 2, aft of where it leaves the
// keel line (242.207).
TEST(UprightTest, TheAftEndIsOnATransomRunningDownIntoTheWater) {
  SharedState s;
  s.ChineCount = 3;
  const double offsets[kBulkheads][3][3] = {
      {{0.026785, 0.244952, 16.910687}, {0.364440, 12.352138, 8.455343}, {0.989666, 48.372600, 0}},
      {{0.255807, 1.699783, 65.361939}, {3.480544, 12.787638, 65.361939}, {9.451691, 45.775458, 65.361939}},
      {{0.337040, 3.447237, 132.938601}, {4.585820, 13.748538, 132.938601}, {12.453157, 44.396253, 132.938601}},
      {{0.328930, 8.051435, 169.913785}, {4.475467, 5.009197, 169.913785}, {12.153484, 44.987617, 169.913785}},
      {{0.297571, 11.150418, 247.760604}, {4.048801, 2.331823, 243.082198}, {10.994840, 48.231211, 238.403792}},
  };
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= 3; ++c) {
      s.OffsetX[b][c] = offsets[b][c - 1][0];
      s.OffsetY[b][c] = offsets[b][c - 1][1];
      s.OffsetZ[b][c] = offsets[b][c - 1][2];
    }
  RunModelRepaint(s);
  const UprightOutcome out = ComputeUpright(GeometryOf(s, s.Chines()), 10.9163, kFresh, s.MaxZ.Num(), {});
  ASSERT_FALSE(out.aboveSheer);
  EXPECT_NEAR(out.figures.WaterlineAftZ, 247.636, 0.0005);
  EXPECT_NEAR(out.figures.WaterlineLength, 238.178, 0.0005);
}

// An ordinary hull meets the waterline once on the stem and once on the
// transom; a keel line with a hump under water adds two crossings between
// them, which leave the ends where they are.
TEST(UprightTest, CrossingsBetweenTheEndsLeaveTheEnds) {
  HullGeometry h = Prism(10, 0, 20, 10);
  for (int j = 5; j <= 7; ++j) h.Y[1][j] = 8;  // the keel line rises out of the water amidships
  h.Z[2][1] = -6;                               // the stem rakes forward
  h.Z[2][13] = 150;                             // and the transom aft
  const UprightFigures f = ComputeUpright(h, 6, kFresh, 150, {}).figures;
  EXPECT_NEAR(f.WaterlineFwdZ, -6 * 0.6, 1e-12);
  EXPECT_NEAR(f.WaterlineAftZ, 144 + 6 * 0.6, 1e-12);
}

TEST(UprightTest, WaterlineAboveTheSheerIsFlaggedAndIncomplete) {
  UprightFigures before;
  before.CbZ = 1, before.CbY = 2, before.LateralArea = 3, before.WaterlineLength = 4, before.PrismaticCoeff = 5;
  HullGeometry h = Prism(24, 0, 24, 20);
  h.Y[2][7] = 5;
  const UprightOutcome out = ComputeUpright(h, 6, kFresh, 144, before);
  EXPECT_TRUE(out.aboveSheer);
  EXPECT_EQ(out.figures.CbZ, 1);
  EXPECT_EQ(out.figures.LateralArea, 3);
  EXPECT_EQ(out.figures.WaterlineLength, 0);
  EXPECT_EQ(out.figures.PrismaticCoeff, 0);
  // The station whose sheer lies under the water gives its sheer point.
  EXPECT_EQ(out.waterplane[7].Xw, 24);
  EXPECT_FALSE(ComputeUpright(h, 5, kFresh, 144, before).aboveSheer);
}

// Every quotient whose divisor is 0 keeps its value, and nothing comes out
// NaN or infinite.
TEST(UprightTest, DivisionsByZeroKeepTheirValues) {
  UprightFigures before;
  before.CbX = 11, before.CbY = 12, before.CbZ = 13, before.ClaY = 14, before.ClaZ = 15;
  before.DLRatio = 16, before.SLRatio = 17, before.DisplacementSpeed = 18, before.ButtockAngle = 19;

  // No water: every station above the waterline at 0.
  const UprightFigures dry = ComputeUpright(Prism(24, 1, 24, 20), 0, kFresh, 144, before).figures;
  EXPECT_EQ(dry.DisplacedVolume, 0);
  EXPECT_EQ(dry.Displacement, 0);
  EXPECT_EQ(dry.CbZ, 13);
  EXPECT_EQ(dry.CbY, 12);
  EXPECT_EQ(dry.CbX, 11);
  EXPECT_EQ(dry.LateralArea, 0);
  EXPECT_EQ(dry.ClaY, 14);
  EXPECT_EQ(dry.ClaZ, 15);
  EXPECT_EQ(dry.WaterlineFwdZ, 0);
  EXPECT_EQ(dry.WaterlineAftZ, 144);
  EXPECT_EQ(dry.WaterlineLength, 144);
  EXPECT_EQ(dry.DLRatio, 0);     // no displacement over a length
  EXPECT_EQ(dry.SLRatio, 17);    // D/L of 0
  EXPECT_EQ(dry.PrismaticCoeff, 0);

  // MaxZ 0 and no crossing: a waterline length of 0.
  const UprightFigures noLength = ComputeUpright(Prism(24, 1, 24, 20), 0, kFresh, 0, before).figures;
  EXPECT_EQ(noLength.WaterlineLength, 0);
  EXPECT_EQ(noLength.DLRatio, 16);
  EXPECT_EQ(noLength.DisplacementSpeed, 0);
  EXPECT_EQ(noLength.PrismaticCoeff, 0);

  // A negative length (MaxZ negative, no crossing) keeps S/L and hull speed.
  const UprightFigures negative = ComputeUpright(Prism(24, 1, 24, 20), 0, kFresh, -10, before).figures;
  EXPECT_EQ(negative.WaterlineLength, -10);
  EXPECT_EQ(negative.SLRatio, 17);
  EXPECT_EQ(negative.DisplacementSpeed, 18);
  EXPECT_TRUE(std::isfinite(negative.DLRatio));

  // Chine 2 at the same Z on bulkhead 3 and the transom: the buttock angle stays.
  HullGeometry flat = Prism(24, 0, 24, 20);
  flat.Z[2][13] = flat.Z[2][10];
  EXPECT_EQ(ComputeUpright(flat, 6, kFresh, 144, before).figures.ButtockAngle, 19);
}

// The profile (stem from the sheer down, keel line, transom up) cut at the
// waterline as a polygon, and its area by the shoelace formula: a reference
// worked out apart from the run's fan of triangles.
double ClippedProfileArea(const HullGeometry& h, double wl) {
  std::vector<std::pair<double, double>> outline;  // (Z, Y)
  for (int c = h.chines; c >= 1; --c) outline.push_back({h.Z[c][1], h.Y[c][1]});
  for (int j = 2; j <= kChinePoints; ++j) outline.push_back({h.Z[1][j], h.Y[1][j]});
  for (int c = 2; c <= h.chines; ++c) outline.push_back({h.Z[c][13], h.Y[c][13]});
  std::vector<std::pair<double, double>> wet;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto [za, ya] = outline[i];
    const auto [zb, yb] = outline[(i + 1) % outline.size()];
    if (ya <= wl) wet.push_back({za, ya});
    if ((ya <= wl) != (yb <= wl)) wet.push_back({za + (wl - ya) * (zb - za) / (yb - ya), wl});
  }
  double twice = 0;
  for (size_t i = 0; i < wet.size(); ++i) {
    const auto [za, ya] = wet[i];
    const auto [zb, yb] = wet[(i + 1) % wet.size()];
    twice += za * yb - zb * ya;
  }
  return twice / 2;
}

// The sample hull's keel line sags below its bulkheads' keel points, so at
// a light draft it is wet in two stretches, which the stem's fan point
// does not see whole.
TEST(UprightTest, TheSampleHullAtLightDrafts) {
  SharedState s;
  RunModelRepaint(s);
  const HullGeometry h = GeometryOf(s, s.Chines());
  const UprightFigures light = ComputeUpright(h, 0.05, kFresh, s.MaxZ.Num(), {}).figures;
  EXPECT_NEAR(light.LateralArea, ClippedProfileArea(h, 0.05), 1e-9);

  // At WL 0 the keel is wet from bulkhead 1 to bulkhead 3, but for its
  // point on bulkhead 2: the waterline runs over both stretches.
  const UprightFigures dry = ComputeUpright(h, 0, kFresh, s.MaxZ.Num(), {}).figures;
  EXPECT_NEAR(dry.WaterlineFwdZ, 28, 1e-9);
  EXPECT_NEAR(dry.WaterlineAftZ, 96, 1e-9);
  EXPECT_NEAR(dry.WaterlineLength, 68, 1e-5);
  EXPECT_NEAR(dry.LateralArea, ClippedProfileArea(h, 0), 1e-9);
}

// Sections cut as closed polygons give the sample hull, whose chines rise
// from the keel, the figures of the fan of triangles that measured them
// before (pinned from it) to rounding, and so the same texts.
TEST(UprightTest, TheSampleHullKeepsItsFiguresAndTexts) {
  struct Row {
    double wl;
    double volume, cbx, cby, cbz, prismatic, dl, sl;
    float displacement;
    const char* status;
    const char* cbyLine;
    const char* prismaticLine;
  };
  const Row rows[] = {
      {0.5, 737.35016274211841, 4.0812906873834569, 0.25637627102919186, 70.233445292104932, 0.69137425101756911,
       16.666842659682437, 3.4433697507176406, 26.590889f,
       "WL:0.5\"  Displ:27 lbs @0.43 ft3  CB:70.2\"  LWL:107\"  D/L:17  HS:4.0 kt",
       "Center of buoyancy, Y: 0.3 in.\"", "Prismatic Coeff: 0.69"},
      {3, 7540.1835025851196, 5.8660443319555426, 1.7258613004587138, 78.904067789118358, 0.65421738047430544,
       77.82119261958735, 2.1323014683493366, 271.919922f,
       "WL:3.0\"  Displ:272 lbs @4.36 ft3  CB:78.9\"  LWL:139\"  D/L:78  HS:4.6 kt",
       "Center of buoyancy, Y: 1.7 in.\"", "Prismatic Coeff: 0.65"},
      {6, 20832.045428415298, 8.1361770467305021, 3.5471276636770814, 80.53032559023751, 0.67542264759289505,
       211.20423647027761, 1.563138755502635, 751.261292f,
       "WL:6.0\"  Displ:751 lbs @12.06 ft3  CB:80.5\"  LWL:140\"  D/L:211  HS:4.6 kt",
       "Center of buoyancy, Y: 3.5 in.\"", "Prismatic Coeff: 0.68"},
      {9.3, 38517.706731503902, 9.4914282939045673, 5.4491475969946261, 80.65341440329, 0.69259905950523148,
       390.50905608177573, 1.2911680538333181, 1389.05518f,
       "WL:9.3\"  Displ:1389 lbs @22.29 ft3  CB:80.7\"  LWL:140\"  D/L:391  HS:4.6 kt",
       "Center of buoyancy, Y: 5.4 in.\"", "Prismatic Coeff: 0.69"},
      {12, 54879.579671694868, 10.349379523982392, 7.006717342607911, 80.481681523785568, 0.70267923235518082,
       556.39278438874737, 1.1565553027965667, 1979.10974f,
       "WL:12.0\"  Displ:1979 lbs @31.76 ft3  CB:80.5\"  LWL:140\"  D/L:556  HS:4.6 kt",
       "Center of buoyancy, Y: 7.0 in.\"", "Prismatic Coeff: 0.70"},
  };
  SharedState s;
  RunModelRepaint(s);
  const HullGeometry h = GeometryOf(s, s.Chines());
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.wl);
    const UprightOutcome out = ComputeUpright(h, r.wl, kFresh, s.MaxZ.Num(), {});
    const UprightFigures& f = out.figures;
    ASSERT_FALSE(out.aboveSheer);
    EXPECT_PRED2(near, f.DisplacedVolume, r.volume);
    EXPECT_PRED2(near, f.CbX, r.cbx);
    EXPECT_PRED2(near, f.CbY, r.cby);
    EXPECT_PRED2(near, f.CbZ, r.cbz);
    EXPECT_PRED2(near, f.PrismaticCoeff, r.prismatic);
    EXPECT_PRED2(near, f.DLRatio, r.dl);
    EXPECT_PRED2(near, f.SLRatio, r.sl);
    EXPECT_EQ(f.Displacement, r.displacement);
    StoreFigures(s, f);
    s.WaterlineHeight = r.wl;
    EXPECT_EQ(HydroStatusLine(s), r.status);
    const std::vector<std::string> lines = ResultsLines(s);
    EXPECT_EQ(lines.at(4), r.cbyLine);
    EXPECT_EQ(lines.at(9), r.prismaticLine);
  }
}

// A section whose keel chine lies above the next chine: each half-section
// under WL 2 is the triangle (9, 2), (12, 0), (12, 2), area 3, its centre
// at x 11 and y 4/3, so the prism 144 long displaces 864 cubic inches.
TEST(UprightTest, AHollowSectionIsMeasuredWhole) {
  HullGeometry h;
  h.chines = 3;
  for (int j = 1; j <= kChinePoints; ++j) {
    const double z = 12.0 * (j - 1);
    h.X[1][j] = 6, h.Y[1][j] = 4, h.Z[1][j] = z;
    h.X[2][j] = 12, h.Y[2][j] = 0, h.Z[2][j] = z;
    h.X[3][j] = 12, h.Y[3][j] = 20, h.Z[3][j] = z;
  }
  const UprightOutcome out = ComputeUpright(h, 2, kFresh, 144, {});
  EXPECT_FALSE(out.aboveSheer);
  for (int j = 1; j <= kChinePoints; ++j) EXPECT_NEAR(out.sectionArea[j], 6, 1e-12);
  const UprightFigures& f = out.figures;
  EXPECT_NEAR(f.DisplacedVolume, 864, 1e-9);
  EXPECT_EQ(f.Displacement, static_cast<float>(864 * kFresh / 231));
  EXPECT_NEAR(f.Displacement, 31.16, 0.005);
  EXPECT_NEAR(f.CbZ, 72, 1e-9);
  EXPECT_NEAR(f.CbX, 11, 1e-9);
  EXPECT_NEAR(f.CbY, 4.0 / 3, 1e-9);
  EXPECT_NEAR(f.PrismaticCoeff, 1, 1e-12);
}

// A largest section of subnormal size: the volume over it overflows. The
// prismatic coefficient keeps the 0 it starts each run with, and the line
// shows that, not an infinite value written as a number.
TEST(UprightTest, ASubnormalLargestSectionGivesNoInfiniteCoefficient) {
  // Drawn on the other side of the centre line (with Auto-Spline off), the
  // sections count negative but for station 7's, whose half-breadth is
  // 1e-310.
  HullGeometry h = Prism(-12, -1, -12, 20);
  h.X[1][7] = h.X[2][7] = 1e-310;
  const UprightOutcome out = ComputeUpright(h, 0, kFresh, 144, {});
  ASSERT_GT(out.sectionArea[7], 0);
  ASSERT_LT(out.sectionArea[7], 1e-300);
  ASSERT_LT(out.figures.DisplacedVolume, -1000);
  EXPECT_EQ(out.figures.PrismaticCoeff, 0);

  StationIntegral sums;
  sums.Add(0, {5e-324, 0, 0});
  UprightFigures f;
  f.DisplacedVolume = 100, f.WaterlineAftZ = 144, f.DLRatio = 16, f.SLRatio = 17, f.PrismaticCoeff = 5;
  UprightLengthFigures(sums, f);
  EXPECT_EQ(f.PrismaticCoeff, 0);
  SharedState s;
  StoreFigures(s, f);
  EXPECT_EQ(ResultsLines(s).at(9), "Prismatic Coeff: 0.00");
}

TEST(UprightTest, ButtockAngleUsesChineTwoAft) {
  HullGeometry h = Prism(24, 0, 24, 20);
  h.Y[2][13] = 20 + 36 * std::tan(10 * SharedState::PiConst / 180);
  const UprightFigures f = ComputeUpright(h, 6, kFresh, 144, {}).figures;
  EXPECT_NEAR(f.ButtockAngle, 10, 1e-9);
}

TEST(UprightTest, GeometryOfReadsTheGridAsNumbers) {
  ChinePointGrid g;
  g.ChinePoints[2][5][1] = "12.5";
  g.ChinePoints[2][5][2] = 3.0;
  g.ChinePoints[3][5][3] = 9.0;
  const HullGeometry h = GeometryOf(g, 2);
  EXPECT_EQ(h.chines, 2);
  EXPECT_EQ(h.X[2][5], 12.5);
  EXPECT_EQ(h.Y[2][5], 3);
  EXPECT_EQ(h.Z[3][5], 0);  // beyond the chine count
  EXPECT_EQ(GeometryOf(g, 99).chines, kMaxChines);
}

}  // namespace
}  // namespace tarvel
