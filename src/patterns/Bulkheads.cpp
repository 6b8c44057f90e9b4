/*
 * Builds the pen-plot lines of one inner bulkhead from its offsets and writes them to its file.
 * The caller gets the notch height from MeanSparHeight once and passes it to every pattern, so
 * that the spar runs at one height through them all. SparNotch and HalfFramesSet also serve the
 * frame patterns.
 */
#include "patterns/Bulkheads.h"

#include "development/PenPlot.h"
#include "patterns/PatternLettering.h"

namespace tarvel {

double MeanSparHeight(const SharedState& s) {
  const int n = s.Chines();
  // Without chine lines the mean would be 0 / 0.
  if (n == 0) return 0.0;
  double sum = 0.0;
  for (int b = 1; b <= 3; ++b)
    for (int c = 1; c <= n; ++c) sum += s.OffsetY[b][c].Num();
  return sum / (3.0 * n);
}

std::vector<std::string> SparNotch(const SharedState& s, double h) {
  const auto point = [&](double x, double y) { return PointLine(x, y, s); };
  // The pen goes down only after the move to the first corner, and that corner is repeated to
  // close the notch. At h = 10 it runs from 8.25 to 11.75.
  return {point(-0.75, h - 1.75), PenDown(CutterTool),     point(-0.75, h + 1.75), point(0.75, h + 1.75),
          point(0.75, h - 1.75),  point(-0.75, h - 1.75), PenUp(CutterTool)};
}

bool HalfFramesSet(const SharedState& s) { return s.HalfFrames == 1; }

std::string BulkheadFileName(int b) { return "bhead" + std::to_string(b) + ".vq"; }

std::vector<std::string> BulkheadPatternLines(const SharedState& s, int b, double sparHeight) {
  const int n = s.Chines();
  std::vector<PatternPoint> points(kMaxChines + 1);
  for (int c = 1; c <= n; ++c) points[c] = {s.OffsetX[b][c].Num(), s.OffsetY[b][c].Num()};

  std::vector<std::string> out = PatternFileStart(s);
  if (s.Text == 1)
    LetterPatternText(s, out, "BH" + std::to_string(b), 0.25, points[1].second + 0.25, kPatternLabelSize, 0);
  out.push_back(HandPlotAllMarker);
  out.push_back(PenUp(CutterTool));
  AppendSectionOutline(s, out, points, n, HalfFramesSet(s));
  if (s.Spar2x4 == 1)
    for (std::string& line : SparNotch(s, sparHeight)) out.push_back(std::move(line));
  out.push_back(EndPlot);
  return out;
}

bool WriteBulkheadPattern(const SharedState& s, int b, double sparHeight) {
  return WritePenPlotFile(BulkheadFileName(b), BulkheadPatternLines(s, b, sparHeight));
}

}  // namespace tarvel
