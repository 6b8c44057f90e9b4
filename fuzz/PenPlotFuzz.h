#pragma once
// Shared by the pen-plot reader targets: the input as a pen-plot file, read
// back line by line as every reader reads it, and the point-line checks.
#include <cmath>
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

}  // namespace tarvel::fuzz
