/*
 * Turns mouse events on the sheet view into changes of NestingData and repaints. A press stores
 * the selection that later moves drag, and the release corrects the positions those moves left.
 * Measuring runs as a chain: SnapToNearestPoint puts the point into CurX, CurY and compares it
 * with PrevSnapX, PrevSnapY, and DrawMeasureMarks draws it and then records it there, which keeps
 * the next move over the same point from repainting.
 */
#include "nesting/Dragging.h"

#include <algorithm>
#include <cmath>

#include "nesting/SheetMeasure.h"
#include "nesting/SheetView.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr double kPickRadius = 12;      // inches
constexpr double kFarthestSnap = 1000;  // inches, the nearest point's start distance
constexpr double kCrossGap = 0.5, kCrossArm = 2;
constexpr double kDimensionOffset = 1;  // the dimension lines stand an inch off the point
constexpr double kEdgeSnap = 0.5;       // a centre this near a long edge goes onto it

// Holds the count to the table size, so that loops over 1..count stay inside the arrays.
int partCount(const NestingData& d) { return std::clamp(d.PartCount, 0, kMaxParts); }

// One instance: the centre it moves by and the outline it carries.
struct Instance {
  // The centre is held by reference, so pullBack writes straight into NestingData; the outlines
  // are only read, from index 1.
  double& cx;
  double& cy;
  const double* xs;
  const double* ys;
};

Instance partOf(NestingData& d, int k) { return {d.PartPosX[k], d.PartPosY[k], d.PartX[k], d.PartY[k]}; }
Instance copyOf(NestingData& d, int k) { return {d.CopyPosX[k], d.CopyPosY[k], d.CopyX[k], d.CopyY[k]}; }

// Finds the overshoot of the outline at its present centre, then shifts the centre once by it.
// With a strip of 288, a centre at x = 285 and a point 10 to its right, the point lies at 295, dX
// becomes 7 and the centre moves to 278.
void pullBack(Instance in, int n, double stripLength, double sheetWidth) {
  double cx = in.cx, cy = in.cy;
  double dX = 0, dY = 0;
  // The rules run in point order, so for an instance longer than the strip
  // or taller than a sheet the order decides which overshoot wins.
  for (int j = 1; j <= n; ++j) {
    const double x = cx + in.xs[j], y = cy + in.ys[j];
    if (x < 0 && x < dX) dX = x;
    if (y < 0 && y < dY) dY = y;
    if (x > stripLength && x - stripLength > dX) dX = x - stripLength;
    if (y > sheetWidth && y - sheetWidth > dY) dY = y - sheetWidth;
  }
  if (dX != 0) cx -= dX;
  // The vertical overshoot counts only while the centre is at least half an inch inside both long
  // edges. Otherwise the centre itself goes onto the edge and the outline may reach across it: on
  // a 48 inch sheet a centre at 47.7 goes to 48.
  if (cy >= kEdgeSnap && cy <= sheetWidth - kEdgeSnap) {
    if (dY != 0) cy -= dY;
  } else {
    if (cy < kEdgeSnap) cy = 0;
    if (cy > 0.9 * sheetWidth && cy < 1.1 * sheetWidth) cy = sheetWidth;
  }
  in.cx = cx;
  in.cy = cy;
}

}  // namespace

void PickInstance(NestingData& d, double x, double y) {
  int best = 0;
  bool bestIsCopy = false;
  double bestDistance = 0;
  for (int k = 1; k <= partCount(d); ++k) {
    for (const bool copy : {false, true}) {
      const double cx = copy ? d.CopyPosX[k] : d.PartPosX[k];
      const double cy = copy ? d.CopyPosY[k] : d.PartPosY[k];
      const double distance = std::hypot(x - cx, y - cy);
      // The first candidate is taken whatever its distance, so the starting 0 in bestDistance is
      // never compared. The strict less-than keeps the earlier candidate on a tie.
      if (best == 0 || distance < bestDistance) {
        best = k;
        bestIsCopy = copy;
        bestDistance = distance;
      }
    }
  }
  // Written as a negated less-than, so a distance that is not a number also leaves the selection
  // alone.
  if (best == 0 || !(bestDistance < kPickRadius)) return;
  d.SelectedPart = best;
  d.SelectedIsCopy = bestIsCopy ? 1 : 0;
}

void DragSelected(NestingData& d, double x, double y) {
  const int k = d.SelectedPart;
  if (!IsPartNumber(k)) return;
  // The position is stored unchecked, so an instance may hang outside the strip until the release
  // pulls it back.
  if (d.SelectedIsCopy == 1) {
    d.CopyPosX[k] = x;
    d.CopyPosY[k] = y;
  } else {
    d.PartPosX[k] = x;
    d.PartPosY[k] = y;
  }
}

bool SnapToNearestPoint(NestingData& d, double x, double y) {
  double nearest = kFarthestSnap;
  for (int k = 1; k <= partCount(d); ++k) {
    // A part off the sheets is skipped together with its copy; ClickPartList takes both off at
    // once, so no placed copy is missed.
    if (d.PartPlaced[k] != 1) continue;
    const bool copy = d.CopyPlaced[k] == 1;
    for (int j = 1; j <= PointCount(d, k); ++j) {
      const double px = d.PartPosX[k] + d.PartX[k][j], py = d.PartPosY[k] + d.PartY[k][j];
      double distance = std::hypot(x - px, y - py);
      if (distance < nearest) {
        nearest = distance;
        d.CurX = px;
        d.CurY = py;
      }
      if (!copy) continue;
      const double qx = d.CopyPosX[k] + d.CopyX[k][j], qy = d.CopyPosY[k] + d.CopyY[k][j];
      distance = std::hypot(x - qx, y - qy);
      if (distance < nearest) {
        nearest = distance;
        d.CurX = qx;
        d.CurY = qy;
      }
    }
  }
  // Exact comparison works because an unmoved point is computed from the same numbers each time.
  // When no point is nearer than the start distance, CurX and CurY keep their earlier values and
  // those are compared.
  return !(d.CurX == d.PrevSnapX && d.CurY == d.PrevSnapY);
}

std::string MeasureCaption(const std::string& selectedName, double x, double y) {
  return selectedName + ": " + FormatNumber(x, "0.00") + "'' " + FormatNumber(y, "0.00") + "'' (" +
         InchEighthsText(x) + "'' " + InchEighthsText(y) + "'')";
}

void DrawMeasureMarks(DrawingSurface& view, NestingData& d) {
  const double x = d.CurX, y = d.CurY;
  const Rgb magenta = StandardColour(13), red = StandardColour(12);
  view.Line(x + kCrossGap, y, x + kCrossArm, y, magenta);
  view.Line(x - kCrossGap, y, x - kCrossArm, y, magenta);
  view.Line(x, y + kCrossGap, x, y + kCrossArm, red);
  view.Line(x, y - kCrossGap, x, y - kCrossArm, red);

  if (const auto at = SheetOfPosition(x, d.SheetLength)) {
    const double left = (at->sheet - 1) * d.SheetLength;
    view.Line(left, y + kDimensionOffset, x, y + kDimensionOffset, red);
    view.Dot(left + at->dx / 2, y + kDimensionOffset);
    view.Text(InchEighthsText(at->dx) + "''");
    view.Line(x + kDimensionOffset, 0, x + kDimensionOffset, y, red);
    view.Dot(x + kDimensionOffset, y / 2);
    view.Text(InchEighthsText(y) + "''");
  }
  // Recorded even when the point lies on no sheet and got only the crosshair, so that it too
  // counts as drawn.
  d.PrevSnapX = x;
  d.PrevSnapY = y;
}

void PullBackInstances(NestingData& d) {
  for (int k = 1; k <= partCount(d); ++k) {
    const int n = PointCount(d, k);
    pullBack(partOf(d, k), n, d.StripLength, d.SheetWidth);
    if (d.CopyPlaced[k] == 1) pullBack(copyOf(d, k), n, d.StripLength, d.SheetWidth);
  }
}

void SheetMouseMove(DrawingSurface& view, NestingData& d, NestingControls& c, int button, double x, double y) {
  if (button != 0) {
    DragSelected(d, x, y);
    RefreshSheetView(view, d, c);
    return;
  }
  if (c.Check1 == 0) return;
  // Returning here leaves the marks already on the view standing. For a new point the repaint has
  // to come first, since the marks are drawn on top of it.
  if (!SnapToNearestPoint(d, x, y)) return;
  RefreshSheetView(view, d, c);
  // The caption names the selected part, whichever part the point is on.
  c.Caption = MeasureCaption(PartName(c, d.SelectedPart), d.CurX, d.CurY);
  DrawMeasureMarks(view, d);
  view.Refresh();
}

void SheetMouseUp(DrawingSurface& view, NestingData& d, const NestingControls& c) {
  PullBackInstances(d);
  RefreshSheetView(view, d, c);
}

}  // namespace tarvel
