/*
 * Checks the mapping between user units and device pixels, and the table of standard colours, by
 * comparing plain values. A scale is set from its left, top, right and bottom corners in user
 * units plus a size in pixels, and is then read in both directions. No window or surface is
 * needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/DrawingSurface.h"

using namespace tarvel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(UserScale, MapsCornersBothWaysWithYUp) {
  UserScale s;
  s.Set(-10, 50, 90, 0, 200, 100);
  EXPECT_TRUE(s.Usable());
  EXPECT_DOUBLE_EQ(s.ToDeviceX(-10), 0);
  EXPECT_DOUBLE_EQ(s.ToDeviceX(90), 200);
  EXPECT_DOUBLE_EQ(s.ToDeviceY(50), 0);
  EXPECT_DOUBLE_EQ(s.ToDeviceY(0), 100);
  // 100 units over 200 px give 2 px per unit, and 50 units over 100 px give -2, since user y falls
  // as device y grows. Device y 25 is therefore 12.5 units below the top: 50 - 12.5 = 37.5.
  EXPECT_DOUBLE_EQ(s.FactorX(), 2);
  EXPECT_DOUBLE_EQ(s.FactorY(), -2);
  EXPECT_DOUBLE_EQ(s.ToUserX(s.ToDeviceX(12.5)), 12.5);
  EXPECT_DOUBLE_EQ(s.ToUserY(s.ToDeviceY(-7.25)), -7.25);
  EXPECT_DOUBLE_EQ(s.ToUserY(25), 37.5);
  // A resize keeps the corners; the pixels per unit follow.
  s.Resize(400, 50);
  EXPECT_DOUBLE_EQ(s.ToDeviceX(90), 400);
  EXPECT_DOUBLE_EQ(s.ToDeviceY(0), 50);
  EXPECT_DOUBLE_EQ(s.Top(), 50);
}

TEST(UserScale, NoSizeOrNoExtentIsUnusableAndNeverDivides) {
  struct Case {
    double l, t, r, b;
    int w, h;
  } cases[] = {
      {0, 10, 10, 0, 0, 100}, {0, 10, 10, 0, 100, 0}, {5, 10, 5, 0, 100, 100},
      {0, 3, 10, 3, 100, 100}, {0, kNaN, 10, 0, 100, 100}, {-kInf, 10, kInf, 0, 100, 100},
  };
  for (const Case& c : cases) {
    UserScale s;
    s.Set(c.l, c.t, c.r, c.b, c.w, c.h);
    EXPECT_FALSE(s.Usable()) << c.l << " " << c.t << " " << c.r << " " << c.b << " " << c.w << "x" << c.h;
    // Even an unusable scale must answer with a finite number.
    EXPECT_TRUE(std::isfinite(s.ToUserX(3)));
    EXPECT_TRUE(std::isfinite(s.ToUserY(3)));
  }
}

TEST(StandardColour, PaletteAndOutOfRange) {
  EXPECT_EQ(StandardColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(StandardColour(1), (Rgb{0, 0, 128}));
  EXPECT_EQ(StandardColour(3), (Rgb{0, 128, 128}));
  EXPECT_EQ(StandardColour(6), (Rgb{128, 128, 0}));
  EXPECT_EQ(StandardColour(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(StandardColour(8), (Rgb{128, 128, 128}));
  EXPECT_EQ(StandardColour(12), (Rgb{255, 0, 0}));
  EXPECT_EQ(StandardColour(15), (Rgb{255, 255, 255}));
  // An index on either side of 0 to 15 gives black.
  EXPECT_EQ(StandardColour(16), (Rgb{0, 0, 0}));
  EXPECT_EQ(StandardColour(-1), (Rgb{0, 0, 0}));
}
