/*
 * Cuts the hull at a frame's station and writes that section as a pen-plot pattern.
 * ClampFramePositions works on the box texts and so sets FramePositions, from which
 * FramePatternLines takes its station; it therefore has to run before the patterns are written.
 * Box indices count from 0, while file names and labels count from 1.
 */
#include "patterns/Frames.h"

#include <cmath>

#include "development/PenPlot.h"
#include "patterns/Bulkheads.h"
#include "patterns/PatternDialog.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

double chineZ(const SharedState& s, int c, int k) { return s.ChinePoints[c][k][3].Num(); }

PatternPoint chineXY(const SharedState& s, int c, int k) {
  return {s.ChinePoints[c][k][1].Num(), s.ChinePoints[c][k][2].Num()};
}

}  // namespace

void ClampFramePositions(SharedState& s) {
  const int n = s.Chines();
  for (int i = 0; i < kFrameBoxes; ++i) {
    for (int c = 1; c <= n; ++c) {
      const double aft = chineZ(s, c, kChinePoints);
      // The text is read again for each chine line, so the lowest transom end wins: with ends at
      // 200 and 190, a box of 205 goes to 200 and then to 190.
      if (Val(s.Form3.FrameText[i]) > aft) SetFrameText(s, i, PlainNumber(aft));
    }
    for (int c = 1; c <= n; ++c) {
      const double fore = chineZ(s, c, 1);
      const double v = Val(s.Form3.FrameText[i]);
      if (v > 0 && v < fore) SetFrameText(s, i, PlainNumber(fore));
    }
  }
}

PatternPoint FrameSectionPoint(const SharedState& s, double F, int c) {
  if (F == chineZ(s, c, 1)) return chineXY(s, c, 1);
  for (int k = 1; k < kChinePoints; ++k) {
    const double z0 = chineZ(s, c, k), z1 = chineZ(s, c, k + 1);
    // The open lower end leaves out segments of no length, so the division below is never by 0; it
    // is also why the stem point is tested on its own. For z from 20 to 30, F = 25 gives t = 0.5.
    if (z0 < F && F <= z1) {
      const double t = (F - z0) / (z1 - z0);
      const PatternPoint p0 = chineXY(s, c, k), p1 = chineXY(s, c, k + 1);
      return {p0.first + (p1.first - p0.first) * t, p0.second + (p1.second - p0.second) * t};
    }
  }
  // Off this chine line's length (a negative box, ranges that do not
  // overlap, a clamped text reading back a last digit beyond the end).
  const bool aftEnd = std::fabs(F - chineZ(s, c, kChinePoints)) < std::fabs(F - chineZ(s, c, 1));
  return chineXY(s, c, aftEnd ? kChinePoints : 1);
}

std::string FrameFileName(int i) { return "frame" + std::to_string(i + 1) + ".vq"; }

std::vector<std::string> FramePatternLines(const SharedState& s, int i, double sparHeight) {
  const int n = s.Chines();
  const double F = s.FramePositions[i].Num();
  std::vector<PatternPoint> points(kMaxChines + 1);
  for (int c = 1; c <= n; ++c) points[c] = FrameSectionPoint(s, F, c);

  std::vector<std::string> out = PatternFileStart(s);
  out.push_back(PenUp(CutterTool));
  if (s.Text == 1)
    LetterPatternText(s, out, "FRM" + std::to_string(i + 1), 0.25, points[1].second + 0.25, kPatternLabelSize, 0);
  out.push_back(HandPlotAllMarker);
  AppendSectionOutline(s, out, points, n, HalfFramesSet(s));
  if (s.Spar2x4 == 1)
    for (std::string& line : SparNotch(s, sparHeight)) out.push_back(std::move(line));
  out.push_back(EndPlot);
  return out;
}

bool WriteFramePattern(const SharedState& s, int i, double sparHeight) {
  // The index is checked before it is used, and the negated test also turns away a station that is
  // not a number.
  if (i < 0 || i >= kFrameBoxes || !(s.FramePositions[i].Num() > 0)) return false;
  return WritePenPlotFile(FrameFileName(i), FramePatternLines(s, i, sparHeight));
}

}  // namespace tarvel
