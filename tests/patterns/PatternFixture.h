#pragma once
// Small hulls and helpers that the pattern tests share.
#include <string>
#include <vector>

#include "model/SharedState.h"
#include "platform/Files.h"

namespace tarvel::testing {

struct Offset {
  double x, y, z;
};

// Sets the offsets of bulkhead b for chine lines 1, 2, ... and the chine count.
inline void SetBulkhead(SharedState& s, int b, const std::vector<Offset>& offsets) {
  s.ChineCount = static_cast<int>(offsets.size());
  for (size_t i = 0; i < offsets.size(); ++i) {
    const int c = static_cast<int>(i) + 1;
    s.OffsetX[b][c] = offsets[i].x;
    s.OffsetY[b][c] = offsets[i].y;
    s.OffsetZ[b][c] = offsets[i].z;
  }
}

// A state at the given plotter steps per inch, unlettered, with its own status bar.
inline SharedState PatternState(double scale = 100) {
  SharedState s;
  s.PlotterScaleX = scale;
  s.PlotterScaleY = scale;
  s.Text = 0;
  return s;
}

// The point lines of a pattern's lines, in order.
inline std::vector<std::string> PointLines(const std::vector<std::string>& lines) {
  std::vector<std::string> points;
  for (const std::string& l : lines)
    if (l.size() > 5 && l.compare(l.size() - 5, 5, " acut") == 0) points.push_back(l);
  return points;
}

// The lines from the first one equal to `from` (excluded) on.
inline std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& from) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == from) return {lines.begin() + static_cast<long>(i) + 1, lines.end()};
  return {};
}

inline void WriteFont(const std::string& text) { ReplaceFile("rundle.fnt", text); }

}  // namespace tarvel::testing
