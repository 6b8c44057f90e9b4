#include "model/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "platform/NumberText.h"

namespace tarvel {
namespace {

double FromBits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// The number a repaint makes of a number offset is what its plain text reads
// back as, bit for bit, whether worked out the first time or remembered.
TEST(VariantTest, PlainNumberIsWhatThePlainTextReadsBack) {
  std::mt19937_64 random(7);
  std::vector<double> values = {0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1e-7, 2.5e-5, 96.00000000000001, 123456.789012345678,
                                1e15, 1e15 + 1, 999999999999999.9, 0.01, 1e6, -1e-300, 5e-324,
                                std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min()};
  for (int i = 0; i < 20000; ++i) {
    double v = FromBits(random());
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, i % 30 - 10));
  }
  for (double v : values) {
    Variant a(v);
    const double expected = Val(PlainNumber(v));
    ASSERT_EQ(a.MakePlainNumber(), expected) << PlainNumber(v);
    ASSERT_EQ(a.Num(), expected);
    ASSERT_EQ(a.MakePlainNumber(), expected) << "remembered " << PlainNumber(v);
    ASSERT_EQ(Val(PlainNumber(expected)), expected) << "settled " << PlainNumber(v);
  }
}

TEST(VariantTest, PlainNumberOfOtherKinds) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    Variant in;
    double number;
  };
  const Case cases[] = {
      {"empty", Variant(), 0},
      {"text of two decimals", Variant("12.34"), 12.34},
      // A text gives what it reads as, even beyond the plain form's digits.
      {"long text", Variant("1.23456789012345678"), Val("1.23456789012345678")},
      {"text without digits", Variant("abc"), 0},
      {"infinite", Variant(inf), 0},
      {"not a number", Variant(std::nan("")), 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Variant v = t.in;
    EXPECT_EQ(v.MakePlainNumber(), t.number);
    EXPECT_TRUE(v.IsNumber());
    EXPECT_EQ(v.Num(), t.number);
    EXPECT_EQ(v.RawText(), "");
  }
}

// A number stored over a text leaves no text behind, and a changed number is
// worked out anew.
TEST(VariantTest, StoringANumberReplacesTheWholeValue) {
  Variant v("58''");
  EXPECT_EQ(v.Num(), 58);
  v = 1.0 / 3;
  EXPECT_TRUE(v.IsNumber());
  EXPECT_EQ(v.RawText(), "");
  EXPECT_EQ(v.Str(), PlainNumber(1.0 / 3));
  EXPECT_EQ(v.MakePlainNumber(), Val(PlainNumber(1.0 / 3)));
  v = 2.0 / 3;
  EXPECT_EQ(v.MakePlainNumber(), Val(PlainNumber(2.0 / 3)));
  v = 7;
  EXPECT_EQ(v.Num(), 7);
  v = "x";
  EXPECT_TRUE(v.IsText());
  EXPECT_EQ(v.Num(), 0);
}

TEST(VariantTest, FiniteNumber) {
  EXPECT_EQ(Variant(std::numeric_limits<double>::infinity()).FiniteNum(), 0);
  EXPECT_EQ(Variant(std::nan("")).FiniteNum(), 0);
  EXPECT_EQ(Variant(-2.5).FiniteNum(), -2.5);
  EXPECT_EQ(Variant("3.25").FiniteNum(), 3.25);
  EXPECT_EQ(Variant().FiniteNum(), 0);
}

}  // namespace
}  // namespace tarvel
