/*
 * Draws the waterline, centre markers, waterplane edge, person figure and gaff rig in the scale
 * already set on the area. Profile drawing puts length across and height up, while the plan puts
 * length across and half-breadth up. RigPrePass alone changes the shared state: it has to run
 * before DrawGaffRig, which stands the mast on the height found there.
 */
#include "views/Overlays.h"

#include <algorithm>
#include <cmath>

#include "views/ViewScale.h"

namespace tarvel {
namespace {

Rgb Blue() { return StandardColour(9); }
Rgb Red() { return StandardColour(12); }
Rgb Magenta() { return StandardColour(13); }

// Text is given no position, so the dot at the centre comes directly before it.
void DrawLabelledMarker(DrawingSurface& area, double x, double y, double r, Rgb colour, const char* label) {
  DrawCentreMarker(area, x, y, r, colour);
  area.Dot(x, y);
  area.Text(label);
}

void DrawFullWaterline(const SharedState& s, DrawingSurface& area) {
  const double w = s.WaterlineHeight;
  area.Line(area.Scale().Left(), w, area.Scale().Right(), w, Blue());
}

}  // namespace

void RigPrePass(SharedState& s) {
  const int n = s.Chines();
  // The step chine is the sheer with Option1 set, otherwise the keel.
  const int c = s.Form4.Option1 ? n : 1;
  const double step = s.MastStepPosition;
  for (int j = 1; j <= kChinePoints - 1 && c >= 1; ++j) {
    const double z0 = s.ChinePoints[c][j][3], z1 = s.ChinePoints[c][j + 1][3];
    // The strict lower bound rules out a segment of no length, so the division is defined. From Z
    // 40 to 60 and Y 10 to 14, a step at 45 gives height 11. If no segment holds the step, the
    // earlier height stays.
    if (z0 < step && step <= z1) {
      const double y0 = s.ChinePoints[c][j][2], y1 = s.ChinePoints[c][j + 1][2];
      s.MastStepHeight = y0 + (y1 - y0) * (step - z0) / (z1 - z0);
      break;
    }
  }
  const double h = s.MastStepHeight;
  const double peak =
      h + s.BoomHeight.Num() + s.LuffLength.Num() + std::sin(s.HeadAngle.Num() * SharedState::ShortPi / 180) * s.HeadLength.Num();
  // MaxY is only ever raised here, never lowered.
  if (peak > s.MaxY.Num()) s.MaxY = peak;
  const double masthead = h + s.MastLength.Num();
  if (masthead > s.MaxY.Num()) s.MaxY = masthead;
}

void DrawCentreMarker(DrawingSurface& area, double x, double y, double r, Rgb colour) {
  area.Circle(x, y, r, colour);
  area.Line(x, y + r, x, y - r, colour);
  area.Line(x - r, y, x + r, y, colour);
}

void DrawProfileOverlays(const SharedState& s, DrawingSurface& area) {
  const double r = s.MaxZ.Num() / 75;
  DrawLabelledMarker(area, s.CbZ, s.CbY, r, Blue(), "cb");
  DrawLabelledMarker(area, s.ClaZ, s.ClaY, r, Magenta(), "cla");
  DrawFullWaterline(s, area);
  const double w = s.WaterlineHeight;
  area.SetDrawWidth(2);
  area.Line(s.WaterlineFwdZ, w, s.WaterlineAftZ, w, Blue());
  // Back to single width, so that later lines are not drawn thick.
  area.SetDrawWidth(1);
}

void DrawSectionsOverlays(const SharedState& s, DrawingSurface& area) {
  DrawFullWaterline(s, area);
  DrawLabelledMarker(area, 0, s.CbY, s.MaxY.Num() / 35, Blue(), "cb");
}

WaterplanePoint WaterplaneCrossing(const SharedState& s, int j, double w) {
  const int n = s.Chines();
  WaterplanePoint p;
  for (int c = 1; c <= n - 1; ++c) {
    const double y0 = s.ChinePoints[c][j][2], y1 = s.ChinePoints[c + 1][j][2];
    // Segments are tried from the keel up, and the first whose upper end reaches the waterline is
    // used.
    if (y1 < w) continue;
    const double x0 = s.ChinePoints[c][j][1], z0 = s.ChinePoints[c][j][3];
    p.x = x0;
    p.z = z0;
    // A level segment has no slope to divide by, so its lower chine's point is taken. Otherwise,
    // heights 2 and 8 with the waterline at 5 give t 0.5, and half-breadths 10 and 16 give 13.
    if (y1 != y0) {
      const double t = (w - y0) / (y1 - y0);
      p.x = x0 + (s.ChinePoints[c + 1][j][1].Num() - x0) * t;
      p.z = z0 + (s.ChinePoints[c + 1][j][3].Num() - z0) * t;
    }
    p.found = true;
    break;
  }
  return p;
}

void DrawPlanOverlays(const SharedState& s, DrawingSurface& area, DrawingSurface* planThumbnail) {
  DrawCentreMarker(area, s.CbZ, 0, s.MaxZ.Num() / 75, Blue());
  const double w = s.WaterlineHeight;
  // The edge begins at the first station that reaches the waterline; a
  // station below it is left out and the edge goes on from the last point.
  WaterplanePoint last;
  for (int j = 1; j <= kChinePoints; ++j) {
    const WaterplanePoint p = WaterplaneCrossing(s, j, w);
    if (!p.found) continue;
    for (DrawingSurface* target : {&area, planThumbnail}) {
      if (!target) continue;
      // The first station found has no point before it, so it only sets a dot.
      if (last.found) target->Line(last.z, last.x, p.z, p.x, Blue());
      else target->Dot(p.z, p.x, Blue());
    }
    last = p;
  }
}

void DrawPersonFigure(const SharedState& s, DrawingSurface& area) {
  if (s.SelectedFigure <= -1) return;
  // The clamp keeps the indices inside the 100 figure points; fewer than two points draw nothing.
  const int count = std::clamp(static_cast<int>(s.FigurePointCount.Num()), 0, 100);
  // The points are stored about the figure's centre, and the offsets move them to their place in
  // the view.
  const double ox = s.FigureOffsetX, oy = s.FigureOffsetY;
  for (int i = 1; i <= count - 1; ++i)
    area.Line(s.FigureX[i] + ox, s.FigureY[i] + oy, s.FigureX[i + 1] + ox, s.FigureY[i + 1] + oy, Red());
}

void DrawGaffRig(const SharedState& s, DrawingSurface& area) {
  const double p = s.MastStepPosition, h = s.MastStepHeight;
  const double b = h + s.BoomHeight.Num();
  const double t = b + s.LuffLength.Num();
  const double g = s.HeadAngle.Num() * SharedState::ShortPi / 180;
  const double foot = s.FootLength, head = s.HeadLength;
  // This is the peak height that RigPrePass compares with MaxY, so both sums must change together.
  // With step 30, boom 12, luff 90 and a 60 inch head at 30 degrees, it is about 162.
  const double peakZ = p + std::cos(g) * head, peakY = t + std::sin(g) * head;
  area.Line(p, h, p, h + s.MastLength.Num(), Magenta());
  area.Line(p, b, p + foot, b, Magenta());
  area.Line(p, t, peakZ, peakY, Magenta());
  // Closes the sail from the gaff's peak to the boom's outer end.
  area.Line(peakZ, peakY, p + foot, b, Magenta());
}

}  // namespace tarvel
