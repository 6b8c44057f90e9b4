/*
 * Tables of values for two conversions: a length to whole inches and eighths, and a position along
 * the row of sheets to a sheet number and the distance on that sheet.
 */
#include <gtest/gtest.h>

#include "nesting/SheetMeasure.h"

namespace tarvel {
namespace {

// Whole inches round down even below zero: -3.25 is -4 plus 0.75, which is 6 eighths.
TEST(SheetMeasureTest, InchEighthsText) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {12.9375, "12-8"},  // 12 15/16: 7.5 eighths to the even 8, no carry
      {12.97, "12-8"},     {3.3125, "3-2"},  // 3 5/16: 2.5 to 2
      {5.0625, "5-0"},     {-3.25, "-4-6"},  {96, "96-0"},     {0, "0-0"},
      {-0.0, "0-0"},       {4.25, "4-2"},    {-0.01, "-1-8"},  {100.125, "100-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(InchEighthsText(c.v), c.text) << c.v;
}

// A joint belongs to the sheet before it: 96 is still on sheet 1, while 100.25 lies 100.25 - 96 =
// 4.25 into sheet 2.
TEST(SheetMeasureTest, SheetOfPosition) {
  const struct {
    double x;
    int sheet;  // 0: on no sheet
    double dx;
  } cases[] = {
      {-5, 1, -5}, {0, 1, 0}, {96, 1, 96}, {96.01, 2, 0.01}, {100.25, 2, 4.25},
      {192, 2, 96}, {480, 5, 96}, {480.5, 0, 0},
  };
  for (const auto& c : cases) {
    const auto at = SheetOfPosition(c.x, 96);
    if (c.sheet == 0) {
      EXPECT_FALSE(at) << c.x;
      continue;
    }
    ASSERT_TRUE(at) << c.x;
    EXPECT_EQ(at->sheet, c.sheet) << c.x;
    EXPECT_NEAR(at->dx, c.dx, 1e-9) << c.x;
  }
}

}  // namespace
}  // namespace tarvel
