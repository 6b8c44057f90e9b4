#pragma once
// Shared by the pen-plot reader and conversion targets: the input as a
// pen-plot file, read back line by line as every reader reads it, the
// point-line checks and the checks of what a conversion writes.
#include <charconv>
#include <cmath>
#include <cstdio>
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

inline void CheckNoNonNumber(const std::vector<std::string>& out) {
  for (const std::string& line : out)
    Check(!contains(line, "nan") && !contains(line, "inf") && !contains(line, "NaN") && !contains(line, "Inf"),
          "a value that is no number written: " + line);
}

}  // namespace tarvel::fuzz
