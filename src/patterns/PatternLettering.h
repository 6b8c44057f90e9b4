#pragma once
// The labels of the bulkhead, frame, transom, stem and sheet patterns, and
// the lines those pattern files share.
#include <string>
#include <utility>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// The size of every pattern label, inches per character cell.
constexpr double kPatternLabelSize = 0.375;

// Letters a label into the pattern file's lines with the marking pen, which
// it leaves lifted: `LabelX`, `LabelY` the origin in inches, `LabelSize` the
// cell width, `LabelAngle` degrees counter-clockwise. Without "rundle.fnt" in
// the current directory panel 1 says so and nothing is written. The callers
// decide whether "Text" asks for a label.
void LetterPatternText(const SharedState& s, std::vector<std::string>& out, const std::string& LabelText,
                       double LabelX, double LabelY, double LabelSize, double LabelAngle);

// "start_plot" and the pattern header with today's date and the plotter scales.
std::vector<std::string> PatternFileStart(const SharedState& s);

// A point (x, y) in inches of a pattern; `points[c]` is chine line c, entry
// 0 unused.
using PatternPoint = std::pair<double, double>;

// The closed section outline shared by the bulkheads, frames and transom,
// from the keel point up to the sheer, to the centre line, down the mirror
// side unless `half`, to the centre line at the bottom and back to the keel
// point: the keel point, "0 pendown", the rest, "0 penup".
void AppendSectionOutline(const SharedState& s, std::vector<std::string>& out, const std::vector<PatternPoint>& points,
                          int chines, bool half);

}  // namespace tarvel
