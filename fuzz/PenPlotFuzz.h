#pragma once
// Shared by the pen-plot reader and conversion targets: the input as a
// pen-plot file, read back line by line as every reader reads it, the
// point-line checks, point lines written from known numbers, and the checks
// of what a conversion writes.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "development/PenPlot.h"
#include "platform/Files.h"

namespace tarvel::fuzz {

inline std::vector<std::string> PenPlotFileLines(const uint8_t* data, size_t size, const std::string& name) {
  if (!ReplaceFile(name, std::string(reinterpret_cast<const char*>(data), size))) Fail("cannot write " + name);
  std::optional<std::vector<std::string>> lines = ReadLines(name);
  Check(lines.has_value(), name + " does not open");
  for (const std::string& line : *lines)
    Check(line.find_first_of("\r\n") == std::string::npos, "a line end inside a line");
  return *lines;
}

inline bool contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// A point is found exactly when the line holds the keyword and a blank; its
// coordinates are finite and what follows y is the line's own end.
inline void CheckPoint(const std::string& line, bool keyword, const std::optional<PlotPoint>& point) {
  const bool expected = keyword && contains(line, " ");
  Check(point.has_value() == expected, "a point found or missed: " + line);
  if (!point) return;
  Check(std::isfinite(point->x) && std::isfinite(point->y), "a point is not finite: " + line);
  Check(point->rest.empty() || (point->rest[0] == ' ' && line.size() >= point->rest.size() &&
                                line.compare(line.size() - point->rest.size(), point->rest.size(), point->rest) == 0),
        "the rest of a point line is not its end: " + line);
}

// The plotter scales of a whole-file run, chosen by the input's length so
// that the file itself stays as it is: the usual ones, unequal ones, and
// very coarse and very fine ones.
struct Scales {
  double x, y;
};
inline Scales ScalesFor(size_t size) {
  static constexpr Scales table[] = {{500, 500}, {500, 497}, {1016, 1016}, {1, 1}, {1, 1e9}, {1e9, 3}};
  return table[size % (sizeof table / sizeof table[0])];
}
// The conversions that divide by the scales (DXF, levelling) also take
// scales below one step per inch, which carry the largest coordinates past
// the largest number on their way to inches.
inline Scales DividingScalesFor(size_t size) { return size % 7 == 6 ? Scales{0.001, 0.25} : ScalesFor(size); }

// A whole number as std::to_string writes a long long: an optional "-",
// then digits without a leading zero, never "-0".
inline std::optional<long long> WholeNumber(std::string_view text) {
  if (text.empty() || text == "-0" || text.find_first_not_of("-0123456789") != std::string_view::npos) return {};
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() == digits || (text[digits] == '0' && text.size() > digits + 1)) return {};
  long long v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return v;
}

// A written step count against the exact value (in long double) within the
// tolerance, held at the ends of the long long range: an exact value far
// beyond the range must be written as the range's end, not as 0.
inline void CheckSteps(long long written, long double exact, long double tolerance, const std::string& what) {
  constexpr long double low = std::numeric_limits<long long>::min();
  constexpr long double high = std::numeric_limits<long long>::max();
  auto held = [&](long double v) { return v < low ? low : v > high ? high : v; };
  const long double w = written;
  char exactText[40];
  std::snprintf(exactText, sizeof exactText, "%.6Lg", exact);
  Check(held(exact - tolerance) <= w && w <= held(exact + tolerance),
        what + ": " + std::to_string(written) + " for " + exactText);
}

// ---- Point lines written from known numbers ----

// A step count of any sign and size the format holds, from the input: eight
// bytes shifted right by 0 to 63 bits (so that short counts come as often as
// long ones), then negated by a flag; unshifted they give the whole range.
inline long long StepsFrom(InputCursor& in) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(in.Byte()) << (8 * i);
  const uint8_t form = in.Byte();
  const int shift = form & 63;
  if (shift == 0) return static_cast<long long>(bits);
  const long long v = static_cast<long long>(bits >> shift);
  return form & 64 ? -v : v;
}

// A point line and the range its coordinates must read back in, in steps.
struct KnownPoint {
  std::string line;
  long double lowX, highX, lowY, highY;
  std::string rest;
};

// The reading of an inch value written at a scale: Int of the product, one
// step below it at most; a product beyond the long long range is held at
// its end, one that is no finite number is written as 0.
inline void inchRange(double inches, double scale, long double& low, long double& high) {
  constexpr long double limit = 9223372036854775808.0L;
  if (!std::isfinite(inches * scale)) {
    low = high = 0;
    return;
  }
  const long double exact = static_cast<long double>(inches) * scale;
  auto held = [&](long double v) { return v < -limit ? -limit : v > limit ? limit : v; };
  low = held(exact - 1);
  high = held(exact);
}

// Point lines in the writers' own forms from numbers taken from the input:
// step counts as written ("x y acut", or the levelling's rewrite keeping
// another keyword), and inch values at a plotter scale.
inline std::vector<KnownPoint> KnownPoints(const uint8_t* data, size_t size,
                                           std::initializer_list<const char*> keywords) {
  static constexpr double scales[] = {500, 497, 1016, 1, 1e9, 3, 0.001, 0.25};
  InputCursor in(data, size);
  std::vector<KnownPoint> points;
  for (int i = 0; i < 4; ++i) {
    const long long x = StepsFrom(in), y = StepsFrom(in);
    const std::string line = StepsPointLine(x, y);
    const std::string numbers = line.substr(0, line.rfind(' '));
    for (const char* keyword : keywords)
      points.push_back({numbers + " " + keyword, static_cast<long double>(x), static_cast<long double>(x),
                        static_cast<long double>(y), static_cast<long double>(y), std::string(" ") + keyword});

    const double inchesX = in.Double(), inchesY = in.Double();
    const uint8_t pick = in.Byte();
    const double scaleX = scales[pick % 8], scaleY = scales[pick / 8 % 8];
    KnownPoint p{PointLine(inchesX, inchesY, scaleX, scaleY), 0, 0, 0, 0, " acut"};
    inchRange(inchesX, scaleX, p.lowX, p.highX);
    inchRange(inchesY, scaleY, p.lowY, p.highY);
    points.push_back(p);
  }
  return points;
}

// Every known point line reads back as the numbers it was written from, to
// the precision of a double (the text itself is exact), with its keyword as
// the rest of the line.
inline void CheckKnownPoints(const uint8_t* data, size_t size, std::initializer_list<const char*> keywords,
                             std::optional<PlotPoint> (*read)(std::string_view)) {
  auto within = [](double v, long double low, long double high) {
    constexpr long double precision = 0x1p-52L;
    return low - std::fabs(low) * precision <= v && v <= high + std::fabs(high) * precision;
  };
  for (const KnownPoint& k : KnownPoints(data, size, keywords)) {
    const std::optional<PlotPoint> p = read(k.line);
    Check(p.has_value(), "a written point line is no point: " + k.line);
    char got[80];
    std::snprintf(got, sizeof got, "%.17g %.17g", p->x, p->y);
    Check(within(p->x, k.lowX, k.highX) && within(p->y, k.lowY, k.highY),
          "a written point line reads back as " + std::string(got) + ": " + k.line);
    Check(p->rest == k.rest, "a written point line reads back with the rest \"" + p->rest + "\": " + k.line);
  }
}

inline void CheckNoNonNumber(const std::vector<std::string>& out) {
  for (const std::string& line : out)
    Check(!contains(line, "nan") && !contains(line, "inf") && !contains(line, "NaN") && !contains(line, "Inf"),
          "a value that is no number written: " + line);
}

}  // namespace tarvel::fuzz
