#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/NumberText.h"

namespace tarvel {
namespace {

TEST(NumberTextTest, ValReadsTheNumberPrefix) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12.5", 12.5},   {"  58''", 58},    {"140''", 140},  {"abc", 0},       {"", 0},
      {"-3.25x", -3.25}, {".5", 0.5},      {"5-4+", 5},     {"1.5E-07", 1.5e-7}, {"2e3", 2000},
      {"7E", 7},        {"7E+", 7},        {"+4", 4},       {"12 in.", 12},   {"-", 0},
      {"\t9", 9},       {"1.2.3", 1.2},    {"-0", 0},
  };
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number: "5-4+" gives 5. An exponent without digits is dropped, so "7E+" gives 7.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(NumberTextTest, PlainNumberHasNoTrailingZerosOrPoint) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {5.5, "5.5"},       {140, "140"},        {0, "0"},          {-0.0, "0"},   {-2.25, "-2.25"},
      {0.1 + 0.2, "0.3"}, {1.5e-7, "1.5E-07"}, {0.0001, "0.0001"}, {1e20, "1E+20"},
      {4.9375, "4.9375"}, {123456789012345, "123456789012345"},
  };
  // Values carry at most 15 significant digits, which turns 0.30000000000000004 into "0.3".
  // Negative zero loses its sign.
  for (const Case& c : cases) EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
}

TEST(NumberTextTest, PatternsRoundHalvesAwayFromZeroOnTheDecimalValue) {
  struct Case { double value; const char* pattern; const char* text; };
  const Case cases[] = {
      {3.25 * 25.4, "0.0", "82.6"}, {0.125, "0.00", "0.13"},   {-0.125, "0.00", "-0.13"},
      {47.28, "0.00", "47.28"},     {140, "0.000", "140.000"}, {1.3, "0.##", "1.3"},
      {0.754, "0.##", "0.75"},      {38, "0.##", "38."},       {0, "0.00", "0.00"},
      {-0.001, "0.00", "0.00"},     {2.5, "0", "3"},           {-2.5, "0", "-3"},
      {9.995, "0.00", "10.00"},     {12.3, "0.00 ft3", "12.30 ft3"}, {0.05, "0.0", "0.1"},
      {1.005, "0.00", "1.01"},
  };
  // Rounding works on the decimal digits, not the stored binary value: 1.005 is held slightly
  // below that, yet gives "1.01". A # drops a zero digit but keeps the point, hence "38.". A
  // negative value that rounds to zero has no minus sign.
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

TEST(NumberTextTest, IsNumericMatchesWhatValReads) {
  struct Case { const char* text; bool numeric; };
  const Case cases[] = {
      {"12", true},  {"  58''", true}, {"-.5", true}, {"1E-05", true}, {"", false},
      {"abc", false}, {"-", false},     {".", false},  {"E5", false},  {"  ", false},
  };
  // At least one digit is needed before any exponent, so "." and "E5" fail, while text after the
  // number does no harm.
  for (const Case& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
}

TEST(NumberTextTest, ExtremeValuesStayFinite) {
  EXPECT_EQ(Val("1E999"), 0);
  EXPECT_EQ(Val("-1E999"), 0);
  EXPECT_DOUBLE_EQ(Val("1E-300"), 1e-300);
  EXPECT_EQ(PlainNumber(-1.5e-7), "-1.5E-07");
  EXPECT_EQ(PlainNumber(1e15), "1E+15");
  EXPECT_EQ(PlainNumber(1e-100), "1E-100");
  EXPECT_EQ(FormatNumber(1e20, "0"), "100000000000000000000");
  EXPECT_EQ(FormatNumber(1e-20, "0.00"), "0.00");
}

// A value that is no number is written as a word in the number's place,
// never as digits, and reads back as 0 like any text without them.
TEST(NumberTextTest, AValueThatIsNoNumberIsWrittenAsAWord) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } rows[] = {
      {inf, "0.00", "Infinity"},          {-inf, "0", "-Infinity"},
      {nan, "0.00", "NaN"},               {-nan, "0.0", "NaN"},
      {inf, "0.00 ft3  CB:", "Infinity ft3  CB:"}, {-inf, "0 lbs @", "-Infinity lbs @"},
      {inf, "0.##", "Infinity"},          {nan, "0.", "NaN"},
      {inf, "x = 0.0 in.", "x = Infinity in."},   {inf, "none", "none"},
  };
  for (const auto& r : rows) {
    const std::string text = FormatNumber(r.value, r.pattern);
    EXPECT_EQ(text, r.text) << r.pattern;
    EXPECT_EQ(Val(text), 0) << text;
  }
  EXPECT_EQ(PlainNumber(inf), "Infinity");
  EXPECT_EQ(PlainNumber(-inf), "-Infinity");
  EXPECT_EQ(PlainNumber(nan), "NaN");
  for (double v : {inf, -inf, nan}) {
    EXPECT_FALSE(IsNumeric(PlainNumber(v))) << PlainNumber(v);
    EXPECT_EQ(PlainNumberValue(v), Val(PlainNumber(v)));
    EXPECT_EQ(RoundDecimals(v, 2), 0);
  }
}

TEST(NumberTextTest, EveryWrittenNumberReadsBackAtTheTopOfTheRange) {
  // From 1.797693134862315e308 up, 15 digits round past the largest double;
  // such values are written rounded toward zero.
  const double max = std::numeric_limits<double>::max();
  // Rounded to nearest, this would become 1.79769313486232E+308, which is above the largest double
  // and would read back as 0.
  EXPECT_EQ(PlainNumber(1.797693134862315e308), "1.79769313486231E+308");
  EXPECT_EQ(PlainNumber(-max), "-1.79769313486231E+308");
  EXPECT_EQ(PlainNumber(1.79769313486231e308), "1.79769313486231E+308");
  EXPECT_EQ(PlainNumber(1.7e308), "1.7E+308");
  const double values[] = {max, -max, 1.797693134862315e308, 1.7976931348623149e308, 1.79769313486231e308,
                           1.7e308, 9.99999999999999e307, std::numeric_limits<double>::denorm_min()};
  const char* patterns[] = {"0", "0.00", "0.##", "0.000"};
  for (double v : values) {
    const double plain = Val(PlainNumber(v));
    EXPECT_NE(plain, 0) << PlainNumber(v);
    // The ratio is compared because cutting to 15 digits loses a relative amount; at this size an
    // absolute tolerance would mean nothing.
    EXPECT_NEAR(plain / v, 1, 1e-14) << PlainNumber(v);
    EXPECT_EQ(PlainNumber(plain), PlainNumber(v));
    EXPECT_EQ(PlainNumberValue(v), plain) << PlainNumber(v);
    // The smallest denormal rounds to zero under these patterns, so its ratio could not be near 1.
    if (std::fabs(v) < 1) continue;
    for (const char* p : patterns) {
      const double back = Val(FormatNumber(v, p));
      EXPECT_NEAR(back / v, 1, 1e-14) << v << " " << p;
    }
    EXPECT_NEAR(RoundDecimals(v, 2) / v, 1, 1e-14) << v;
  }
}

TEST(NumberTextTest, RoundDecimalsRoundsLikeThePatterns) {
  EXPECT_DOUBLE_EQ(RoundDecimals(82.55, 1), 82.6);
  // -2.675 is stored slightly nearer zero, but its decimal digits still round away from zero to
  // -2.68.
  EXPECT_DOUBLE_EQ(RoundDecimals(-2.675, 2), -2.68);
  EXPECT_DOUBLE_EQ(RoundDecimals(12.3456, 2), 12.35);
  EXPECT_DOUBLE_EQ(RoundDecimals(2.5, 0), 3);
  EXPECT_DOUBLE_EQ(RoundDecimals(1e-9, 2), 0);
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

TEST(ValTooLargeTest, OnlyNumbersPastTheLargestDoubleAreTooLarge) {
  const struct {
    const char* text;
    bool tooLarge;
  } rows[] = {
      {"1E999", true}, {"-2e400", true}, {" 12345e305", true}, {"0.001E312", true},
      {"1E-999", false}, {"0.0001e-320", false}, {"1E308", false}, {"15", false},
      {"abc", false}, {"", false}, {"0E999", false},
  };
  // The value decides, not the exponent alone: "0.001E312" is 1e309 and too large, while "0E999"
  // is simply zero. Numbers too small for a double do not count.
  for (const auto& r : rows) EXPECT_EQ(ValTooLarge(r.text), r.tooLarge) << r.text;
}

}  // namespace
}  // namespace tarvel
