#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "hydrostatics/HeelRun.h"
#include "hydrostatics/HullSums.h"
#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterlineCommands.h"

namespace tarvel {
namespace {

constexpr double kFresh = 8.3305;

// Two chine lines at stations z = 0, 12, .. 144: chine 1 at half-breadth
// `keelX` and the height keelY(z), chine 2 straight at (x2, y2).
HullGeometry Hull(double keelX, const std::function<double(double)>& keelY, double x2, double y2) {
  HullGeometry h;
  h.chines = 2;
  for (int j = 1; j <= kChinePoints; ++j) {
    const double z = 12.0 * (j - 1);
    h.X[1][j] = keelX, h.Y[1][j] = keelY(z), h.Z[1][j] = z;
    h.X[2][j] = x2, h.Y[2][j] = y2, h.Z[2][j] = z;
  }
  return h;
}

// A keel at 1 inch under two stretches (stations at z 12, 24 and 96 .. 120)
// and at 3 inches elsewhere.
double TwoDips(double z) { return (z == 12 || z == 24 || (z >= 96 && z <= 120)) ? 1 : 3; }

// The upright run and a heel pass's half at no heel sum the same hull
// alike: section integration, waterline crossings, the water's weight and
// the ratios that follow.
TEST(HullSumsTest, BothRunsSumAHullAlike) {
  struct Case {
    const char* name;
    HullGeometry hull;
    double wl;
    double volume, cbz, cby, cbx;
    double fwd, aft, lateral, claZ, claY;
    double dl, hullSpeed, prismatic;
    // The heel's drawing counts only strict crossings for its waterline
    // ends, so it misses a keel point on the waterline.
    bool pointOnWaterline = false;
  };
  const Case cases[] = {
      {"box", Hull(24, [](double) { return 0.0; }, 24, 20), 6,
       41472, 72, 3, 12, 0, 144, 864, 72, 3, 386.39, 4.6419, 1},
      {"V prism", Hull(0, [](double) { return 0.0; }, 12, 12), 6,
       5184, 72, 4, 2, 0, 144, 864, 72, 3, 48.30, 4.6419, 1},
      // The keel rises toward the bow: wet only aft of z 108, where the
      // immersed profile is the triangle (108, 2), (144, 2), (144, 0),
      // which V = (72, 2) does not see whole.
      {"rising keel", Hull(12, [](double z) { return 8 * (1 - z / 144); }, 12, 20), 2,
       864, 132, 560.0 / 432, 6, 108, 144, 36, 132, 4.0 / 3, 515.18, 2.3209, 0.5, true},
      // Wet from z 6 to 30 and from 90 to 126: the waterline runs from the
      // first wet stretch's forward end to the last one's aft end.
      {"two-dip keel", Hull(12, TwoDips, 12, 20), 2,
       1440, 72, 1.5, 6, 6, 126, 48, 74.25, 74.0 / 48, 23.18, 4.2375, 0.5},
  };
  for (const Case& c : cases) {
    const UprightOutcome upright = ComputeUpright(c.hull, c.wl, kFresh, 144, {});
    const UprightOutcome heeled = HeeledHalfHydrostatics(c.hull, TurnedCentreLine(c.hull, 0), c.wl, kFresh, 144, {});
    for (const auto& [user, out] : {std::pair{"upright", &upright}, std::pair{"heel half", &heeled}}) {
      SCOPED_TRACE(std::string(c.name) + ", " + user);
      const UprightFigures& f = out->figures;
      ASSERT_FALSE(out->aboveSheer);
      EXPECT_NEAR(f.DisplacedVolume, c.volume, 1e-9);
      EXPECT_EQ(f.Displacement, static_cast<float>(kFresh * c.volume / 231));
      EXPECT_NEAR(f.CbZ, c.cbz, 1e-9);
      EXPECT_NEAR(f.CbY, c.cby, 1e-9);
      EXPECT_NEAR(f.CbX, c.cbx, 1e-9);
      EXPECT_NEAR(f.WaterlineFwdZ, c.fwd, 1e-9);
      EXPECT_NEAR(f.WaterlineAftZ, c.aft, 1e-9);
      EXPECT_NEAR(f.WaterlineLength, c.aft - c.fwd, 1e-5);
      EXPECT_NEAR(f.LateralArea, c.lateral, 1e-9);
      EXPECT_NEAR(f.ClaZ, c.claZ, 1e-9);
      EXPECT_NEAR(f.ClaY, c.claY, 1e-9);
      EXPECT_NEAR(f.DLRatio, c.dl, 0.005);
      EXPECT_NEAR(f.SLRatio, 8.26 / std::pow(c.dl, 0.311), 1e-3);
      EXPECT_NEAR(f.DisplacementSpeed, c.hullSpeed, 1e-4);
      EXPECT_NEAR(f.PrismaticCoeff, c.prismatic, 1e-12);
    }
    // The heel's own waterline ends, over every chine line, agree.
    if (c.pointOnWaterline) continue;
    SharedState s;
    s.MaxZ = 144.0;
    s.WaterlineHeight = c.wl;
    HeelRunValues v;
    FindHeeledWaterlineEnds(s, nullptr, c.hull, v);
    EXPECT_NEAR(s.WaterlineFwdZ.Num(), c.fwd, 1e-9) << c.name;
    EXPECT_NEAR(s.WaterlineAftZ.Num(), c.aft, 1e-9) << c.name;
  }
}

TEST(HullSumsTest, WeightOfWaterAndItsSinglePrecision) {
  EXPECT_DOUBLE_EQ(PoundsOfWater(231, kFresh), kFresh);
  EXPECT_EQ(DisplacementOf(41472, kFresh), static_cast<float>(kFresh * 41472 / 231));
  EXPECT_NE(static_cast<double>(DisplacementOf(41472, kFresh)), PoundsOfWater(41472, kFresh));
}

// A displacement becomes a target in the plain form of its single-precision
// value, as the Displacement prompt offers it.
TEST(HullSumsTest, ATargetIsTheSingleValuesPlainForm) {
  struct Case {
    float displacement;
    double target;
  };
  const Case cases[] = {
      {298.170532226562f, 298.1705}, {250.0f, 250}, {0.1f, 0.1},   {1495.5952f, 1495.595},
      {0.0f, 0},                     {-12.5f, -12.5}, {12345678.0f, 12345680}, {1e-6f, 1e-6},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TargetOf(c.displacement), c.target) << c.displacement;
}

}  // namespace
}  // namespace tarvel
