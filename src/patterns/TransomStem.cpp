/*
 * Develops the slanted transom and stem into flat shapes and turns them, together with a plain
 * sheet outline, into pen-plot lines. Offsets pass through DevelopTrueShape, then into a closed
 * outline between a shared opening and the end mark. The transom uses the common section outline,
 * while the stem draws its own. The functions that build lines are separate from those that write
 * files.
 */
#include "patterns/TransomStem.h"

#include <cmath>

#include "development/PenPlot.h"
#include "patterns/Bulkheads.h"
#include "patterns/PatternLettering.h"

namespace tarvel {

namespace {

constexpr int kTransom = 4;
constexpr int kStem = 0;

int sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

std::vector<PatternPoint> shapePoints(const TrueShape& t, int n) {
  // Sized for the largest chine count, so the outline code can read entry 1 even when no chine
  // line is in use.
  std::vector<PatternPoint> points(kMaxChines + 1);
  for (int c = 1; c <= n; ++c) points[c] = {t.TrueShapeX[c], t.TrueShapeY[c]};
  return points;
}

// The label, the hand-plot line and the lifted cutter that open the
// transom and the stem.
std::vector<std::string> openPanel(const SharedState& s, const std::string& label, int b) {
  std::vector<std::string> out = PatternFileStart(s);
  if (s.Text == 1) LetterPatternText(s, out, label, -s.OffsetX[b][1].Num() + 0.25, 0.25, kPatternLabelSize, 0);
  out.push_back(HandPlotAllMarker);
  out.push_back(PenUp(CutterTool));
  return out;
}

}  // namespace

TrueShape DevelopTrueShape(const SharedState& s, int b) {
  TrueShape t;
  const int n = s.Chines();
  // All entries are then still zero from their initialisers.
  if (n == 0) return t;
  const auto X = [&](int c) { return s.OffsetX[b][c].Num(); };
  const auto Y = [&](int c) { return s.OffsetY[b][c].Num(); };
  const auto Z = [&](int c) { return s.OffsetZ[b][c].Num(); };
  t.TrueShapeX[1] = X(1);
  t.TrueShapeY[1] = 0;
  for (int c = 2; c <= n; ++c) {
    t.TrueShapeX[c] = X(c);
    const double ddx = X(c - 1) - X(c), ddy = Y(c - 1) - Y(c), ddz = Z(c - 1) - Z(c);
    // The squared distance in space between neighbouring points. Taking away the sideways part
    // leaves the height step: from (3, 0, 0) to (6, 4, 3) it is 34 - 9 = 25, so h is 5.
    const double d2 = ddx * ddx + ddy * ddy + ddz * ddz;
    const double dx = t.TrueShapeX[c] - t.TrueShapeX[c - 1];
    const double rest = d2 - dx * dx;
    // Rounding can push a difference near zero below it, and the square root would then give NaN.
    const double h = rest > 0 ? std::sqrt(rest) : 0.0;
    // On the transom a higher point gives sgn -1, so the double minus adds h; in the example above
    // the height goes from 0 to 5.
    t.TrueShapeY[c] = b == kStem ? t.TrueShapeY[c - 1] + h : t.TrueShapeY[c - 1] - sgn(Y(c - 1) - Y(c)) * h;
  }
  return t;
}

std::vector<std::string> TransomPatternLines(const SharedState& s) {
  const int n = s.Chines();
  std::vector<std::string> out = openPanel(s, "trnsm", kTransom);
  AppendSectionOutline(s, out, shapePoints(DevelopTrueShape(s, kTransom), n), n, HalfFramesSet(s));
  out.push_back(EndPlot);
  return out;
}

std::vector<std::string> StemPatternLines(const SharedState& s) {
  const int n = s.Chines();
  const TrueShape t = DevelopTrueShape(s, kStem);
  std::vector<std::string> out = openPanel(s, "stem", kStem);
  const auto point = [&](double x, double y) { out.push_back(PointLine(x, y, s)); };
  point(t.TrueShapeX[1], t.TrueShapeY[1]);
  out.push_back(PenDown(CutterTool));
  for (int c = 2; c <= n; ++c) point(t.TrueShapeX[c], t.TrueShapeY[c]);
  // Starting again at n draws the top edge straight across from the modelled side to its mirror
  // point.
  for (int c = n; c >= 1; --c) point(-t.TrueShapeX[c], t.TrueShapeY[c]);
  // Closes the outline along the bottom, from the mirrored first point back to the start, before
  // the cutter lifts.
  point(t.TrueShapeX[1], t.TrueShapeY[1]);
  out.push_back(PenUp(CutterTool));
  out.push_back(EndPlot);
  return out;
}

std::vector<std::string> SheetPatternLines(const SharedState& s) {
  std::vector<std::string> out = PatternFileStart(s);
  if (s.Text == 1) LetterPatternText(s, out, "4x8", 0.25, 0.25, kPatternLabelSize, 0);
  out.push_back(PenUp(MarkerPen));
  // The sheet's corner is the plot origin whatever the scale.
  out.push_back("0 0 acut");
  out.push_back(PenDown(MarkerPen));
  // The pen is already down at the origin, so the first point draws the long bottom edge and the
  // last one closes the rectangle there.
  for (const PatternPoint& p : {PatternPoint{96, 0}, PatternPoint{96, 48}, PatternPoint{0, 48}, PatternPoint{0, 0}})
    out.push_back(PointLine(p.first, p.second, s));
  out.push_back(PenUp(MarkerPen));
  out.push_back(EndPlot);
  return out;
}

bool WriteTransomPattern(const SharedState& s) { return WritePenPlotFile(kTransomPattern, TransomPatternLines(s)); }
bool WriteStemPattern(const SharedState& s) { return WritePenPlotFile(kStemPattern, StemPatternLines(s)); }
bool WriteSheetPattern(const SharedState& s) { return WritePenPlotFile(kSheetPattern, SheetPatternLines(s)); }

}  // namespace tarvel
