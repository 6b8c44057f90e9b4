/*
 * Draws the hull's 2-D views by picking two model coordinates per view, given as a ViewPlane, and
 * passing them as across and up to the drawing area. The three view functions work from back to
 * front: chine lines, bulkhead outlines, then selection marks, so later strokes cover earlier
 * ones. Chines and chine points count from 1, bulkheads from 0.
 */
#include "views/Views2D.h"

#include "platform/NumberText.h"

namespace tarvel {
namespace {

Rgb DarkBlue() { return StandardColour(1); }
Rgb LightGrey() { return StandardColour(7); }
Rgb DarkGrey() { return StandardColour(8); }
Rgb Red() { return StandardColour(12); }

double ChineCoord(const SharedState& s, int c, int j, int coord) { return s.ChinePoints[c][j][coord]; }

// A square centred on the point, with h as half its side.
void MarkBox(DrawingSurface& area, double x, double y, double h, Rgb colour) {
  area.Box(x + h, y + h, x - h, y - h, colour);
}

void DrawBulkheadOutline(const SharedState& s, DrawingSurface& area, ViewPlane p, int b, Rgb colour) {
  const int n = s.Chines();
  // n chines give n - 1 lines, so fewer than two chines draw nothing.
  for (int c = 1; c <= n - 1; ++c)
    area.Line(s.Offset(p.across, b, c), s.Offset(p.up, b, c), s.Offset(p.across, b, c + 1),
              s.Offset(p.up, b, c + 1), colour);
}

}  // namespace

void DrawChineLines(const SharedState& s, DrawingSurface& area, ViewPlane p, bool dots) {
  const int n = s.Chines();
  for (int c = 1; c <= n; ++c)
    for (int j = 1; j <= kChinePoints - 1; ++j) {
      const double x = ChineCoord(s, c, j, p.across), y = ChineCoord(s, c, j, p.up);
      area.Line(x, y, ChineCoord(s, c, j + 1, p.across), ChineCoord(s, c, j + 1, p.up), LightGrey());
      // Comes after the line so that the dot stays on top; the last point starts no segment and
      // gets no dot.
      if (dots) area.Dot(x, y, Red());
    }
}

void DrawBulkheadOutlines(const SharedState& s, DrawingSurface& area, ViewPlane p) {
  for (int b = 0; b < kBulkheads; ++b) DrawBulkheadOutline(s, area, p, b, DarkBlue());
}

void DrawCentreLine(DrawingSurface& area, ShownView view) {
  if (view == ShownView::Sections) area.Line(0, 0, 0, 200, LightGrey());
  if (view == ShownView::Plan) area.Line(0, 0, 300, 0, LightGrey());
}

void DrawSelectionMarks(const SharedState& s, DrawingSurface& area, ViewPlane p) {
  const double h = s.ViewMargin * 0.25;
  const int n = s.Chines();
  const int sc = s.SelChine, sp = s.SelPoint;
  if (s.Form1.AutoSpline) {
    // With AutoSpline on, SelPoint is a bulkhead number and 0 is valid; in the other branch it is
    // a chine point counted from 1.
    if (sp < 0 || sp >= kBulkheads) return;
    for (int c = 1; c <= n - 1; ++c) {
      area.Line(s.Offset(p.across, sp, c), s.Offset(p.up, sp, c), s.Offset(p.across, sp, c + 1),
                s.Offset(p.up, sp, c + 1), Red());
      MarkBox(area, s.Offset(p.across, sp, c), s.Offset(p.up, sp, c), h, DarkGrey());
    }
    // The loop boxes only the start of each line, so the last chine's point is boxed here.
    if (n >= 1) MarkBox(area, s.Offset(p.across, sp, n), s.Offset(p.up, sp, n), h, DarkGrey());
    if (sc >= 1 && sc <= kMaxChines)
      MarkBox(area, s.Offset(p.across, sp, sc), s.Offset(p.up, sp, sc), h, Red());
  } else {
    if (sc < 1 || sc > kMaxChines || sp < 1 || sp > kChinePoints) return;
    MarkBox(area, ChineCoord(s, sc, sp, p.across), ChineCoord(s, sc, sp, p.up), h, DarkGrey());
  }
}

void DrawProfile(const SharedState& s, DrawingSurface& area) {
  const ViewPlane p = PlaneOf(ShownView::Profile);
  DrawChineLines(s, area, p, true);
  DrawBulkheadOutlines(s, area, p);
  DrawSelectionMarks(s, area, p);
}

void DrawSections(const SharedState& s, DrawingSurface& area) {
  const ViewPlane p = PlaneOf(ShownView::Sections);
  DrawChineLines(s, area, p, true);
  const int n = s.Chines();
  for (int b = 0; b < kBulkheads; ++b) {
    DrawBulkheadOutline(s, area, p, b, DarkBlue());
    // Without chines there is no last chine point to carry the dot and the number.
    if (n < 1) continue;
    area.Dot(s.OffsetX[b][n], s.OffsetY[b][n], Red());
    // A positive number's plain form has a blank where a sign would stand.
    area.Text(" " + PlainNumber(b));
  }
  // Has to follow the outlines, or their dark blue would cover the red of the selected bulkhead.
  DrawSelectionMarks(s, area, p);
  DrawCentreLine(area, ShownView::Sections);
}

void DrawPlan(const SharedState& s, DrawingSurface& area) {
  const ViewPlane p = PlaneOf(ShownView::Plan);
  DrawChineLines(s, area, p, true);
  DrawBulkheadOutlines(s, area, p);
  DrawSelectionMarks(s, area, p);
  DrawCentreLine(area, ShownView::Plan);
}

}  // namespace tarvel
