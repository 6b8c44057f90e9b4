/*
 * Builds the lines that several pattern files have in common: the opening, the labels and the
 * closed section outline. Each function returns or appends lines and writes no file itself.
 */
#include "patterns/PatternLettering.h"

#include "development/PenPlot.h"
#include "development/StrokeFont.h"

namespace tarvel {

void LetterPatternText(const SharedState& s, std::vector<std::string>& out, const std::string& LabelText,
                       double LabelX, double LabelY, double LabelSize, double LabelAngle) {
  WriteStrokeText(s, out, LabelText, LabelSize, LabelAngle, LabelX, LabelY);
}

std::vector<std::string> PatternFileStart(const SharedState& s) { return {StartPlot, PatternHeader(s)}; }

void AppendSectionOutline(const SharedState& s, std::vector<std::string>& out, const std::vector<PatternPoint>& points,
                          int chines, bool half) {
  const auto point = [&](double x, double y) { out.push_back(PointLine(x, y, s)); };
  // Read even when `chines` is 0, so `points` needs at least two entries.
  const PatternPoint keel = points[1];
  point(keel.first, keel.second);
  out.push_back(PenDown(CutterTool));
  for (int c = 2; c <= chines; ++c) point(points[c].first, points[c].second);
  // From here a half outline runs straight down the centre line; a whole one first goes round the
  // mirror side.
  point(0, points[chines].second);
  if (!half)
    for (int c = chines; c >= 1; --c) point(-points[c].first, points[c].second);
  point(0, keel.second);
  point(keel.first, keel.second);
  out.push_back(PenUp(CutterTool));
}

}  // namespace tarvel
