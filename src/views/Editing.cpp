/*
 * Handles mouse editing in the main view: picking, dragging and typing in points, drawing the zoom
 * box and placing a figure. The steps of a drag share their state through SharedState: the press
 * sets the selection or the zoom corner, moves change what it names, and the release snaps the
 * offset or finishes the box. AutoSpline decides whether SelPoint counts bulkheads or chine
 * points, so the selection is read through selectedOffset and selectedChinePoint, which check it.
 */
#include "views/Editing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Controls.h"
#include "platform/NumberText.h"
#include "views/ShownView.h"

namespace tarvel {

namespace {

constexpr int kLeft = 1, kRight = 2;
constexpr double kSnapDistance = 0.25;

// The selected offset; only with Auto-Spline on, where SelPoint is a bulkhead.
bool selectedOffset(const SharedState& s, int* b, int* c) {
  if (!s.Form1.AutoSpline) return false;
  *b = s.SelPoint;
  *c = s.SelChine;
  // The bounds turn away the -1 of an empty pick. Chines count from 1, bulkheads from 0.
  return *b >= 0 && *b < kBulkheads && *c >= 1 && *c <= kMaxChines;
}

// The selected chine point; only with Auto-Spline off.
bool selectedChinePoint(const SharedState& s, int* c, int* p) {
  if (s.Form1.AutoSpline) return false;
  *c = s.SelChine;
  *p = s.SelPoint;
  return *p >= 1 && *p <= kChinePoints && *c >= 1 && *c <= kMaxChines;
}

// A drag stores two decimals as the "0.00" text of the value.
Variant rounded(double v) { return FormatNumber(v, "0.00"); }

// Mouse positions are single-precision numbers; one stored as it stands (a
// middle bulkhead's station, the figure's place) keeps the seven significant
// digits that such a number shows, not the binary tail of the float.
double singlePrecision(double v) {
  const float f = static_cast<float>(v);
  // Zero has no logarithm, and an infinity or NaN has no digits to keep, so these go back
  // unchanged.
  if (f == 0 || !std::isfinite(f)) return f;
  // Digits before the decimal point: 12.3456 has 2, so 5 decimals are kept; 0.05 gives -1, so 8
  // are.
  const int digits = static_cast<int>(std::floor(std::log10(std::fabs(f)))) + 1;
  return RoundDecimals(f, std::clamp(7 - digits, 0, 15));
}

}  // namespace

void PickNearestPoint(SharedState& s, double x, double y) {
  const ShownView view = CurrentView(s);
  // Returning before the reset below leaves the earlier selection in place.
  if (view == ShownView::Perspective) return;
  const ViewPlane plane = PlaneOf(view);
  s.SelChine = -1;
  s.SelPoint = -1;
  // A point 1000 or more away is not taken. Of two equally near points the first stays, since a
  // later one must be strictly nearer.
  double best = 1000;
  auto consider = [&](double h, double v, int c, int point) {
    const double d = std::sqrt((h - x) * (h - x) + (v - y) * (v - y));
    if (d < best) {
      s.SelChine = c;
      s.SelPoint = point;
      best = d;
    }
  };
  const int n = s.Chines();
  for (int c = 1; c <= n; ++c) {
    if (s.Form1.AutoSpline) {
      for (int b = 0; b < kBulkheads; ++b)
        consider(s.Offset(plane.across, b, c).Num(), s.Offset(plane.up, b, c).Num(), c, b);
    } else {
      for (int p = 1; p <= kChinePoints; ++p)
        consider(s.ChinePoints[c][p][plane.across].Num(), s.ChinePoints[c][p][plane.up].Num(), c, p);
    }
  }
  // The pick reaches a fiftieth of MaxZ: with a MaxZ of 20 that is 0.4, so a point 0.3 away is
  // selected and one 0.5 away clears the selection.
  if (best > s.MaxZ.Num() / 50) {
    s.SelChine = -1;
    s.SelPoint = -1;
  }
}

// Runs for each move of a right-button drag. The old box is erased by drawing it again in Xor, so
// the four corners must still be those of the last call when this starts. In an area of 400 by 200
// pixels a band 3 units high becomes 6 wide. Copy mode is put back at the end so that later
// drawing is not combined with the picture.
void DrawZoomBand(SharedState& s, DrawingSurface& picture2, double y) {
  const Rgb colour = StandardColour(3);
  picture2.SetDrawMode(DrawMode::Xor);
  picture2.Box(s.ZoomLeft, s.ZoomBottom, s.ZoomRight, s.ZoomTop, colour);  // erases the last band
  s.ZoomTop = static_cast<float>(y);
  // The box keeps the area's proportions and always extends to the right.
  if (picture2.HeightPx() > 0)
    s.ZoomRight = s.ZoomLeft + static_cast<float>(static_cast<double>(picture2.WidthPx()) / picture2.HeightPx() *
                                                  std::fabs(s.ZoomTop - s.ZoomBottom));
  picture2.Box(s.ZoomLeft, s.ZoomBottom, s.ZoomRight, s.ZoomTop, colour);
  picture2.Dot(s.ZoomLeft, s.ZoomBottom);
  picture2.Text("Zoom");
  picture2.SetDrawMode(DrawMode::Copy);
  picture2.Refresh();
}

void FinishZoomBox(SharedState& s) {
  // A drag can end on either side of its start: from 5 to 2 leaves ZoomTop at 2 and ZoomBottom at
  // 5, and the swap puts them in order.
  if (s.ZoomTop < s.ZoomBottom) std::swap(s.ZoomTop, s.ZoomBottom);
  if (s.ZoomRight < s.ZoomLeft) std::swap(s.ZoomRight, s.ZoomLeft);
  // A click without a move leaves a box of no size, which cannot be a scale.
  if (s.ZoomRight == s.ZoomLeft || s.ZoomTop == s.ZoomBottom) {
    s.ZoomLeft = s.ZoomRight = s.ZoomBottom = s.ZoomTop = 0;
  }
}

void DragSelectedPoint(SharedState& s, double x, double y) {
  const ShownView view = CurrentView(s);
  int b = 0, c = 0, p = 0;
  if (view != ShownView::Perspective && selectedChinePoint(s, &c, &p)) {
    const ViewPlane plane = PlaneOf(view);
    s.ChinePoints[c][p][plane.across] = rounded(x);
    s.ChinePoints[c][p][plane.up] = rounded(y);
  } else if (selectedOffset(s, &b, &c)) {
    // Marks the coordinates that this drag stores as two-decimal text. One that a limit below
    // replaces loses its mark, and the read-out then shows it through PlainNumber.
    bool shownRounded[4] = {};
    auto store = [&](int coord, double v) {
      s.Offset(coord, b, c) = rounded(v);
      shownRounded[coord] = true;
    };
    if (view == ShownView::Profile || view == ShownView::Plan) {
      if (!s.Form1.LockBulkheads) {
        // Any other bulkhead, such as the stem at 0, moves the station of the selected chine
        // alone.
        if (b >= 1 && b <= 3) {
          // A middle bulkhead is one station for every chine line.
          SetStationText(s, b, FormatNumber(x, "0.00"));
          // The offsets keep the mouse value unrounded while the station text has two decimals, so
          // coordinate 3 is left unmarked.
          for (int k = 1; k <= s.Chines(); ++k) s.OffsetZ[b][k] = x;
        } else {
          store(3, x);
        }
      }
      // The upward axis is y in the profile and x in the plan; it follows the mouse even with the
      // bulkheads locked.
      store(view == ShownView::Profile ? 2 : 1, y);
    } else if (view == ShownView::Sections) {
      store(1, x);
      store(2, y);
    }
    if (s.OffsetX[b][c].Num() < 0) {
      s.OffsetX[b][c] = 0.0;
      shownRounded[1] = false;
    }
    // The selected chine's stem, whichever bulkhead is dragged.
    if (s.OffsetX[0][c].Num() <= 0) {
      // Comes after the limit of zero above, so a stem dragged to a negative x ends at 0.1, not 0.
      // A small positive value such as 0.05 stays.
      s.OffsetX[0][c] = 0.1;
      if (b == 0) shownRounded[1] = false;
    }
    if (s.OffsetY[b][c].Num() < 0) {
      s.OffsetY[b][c] = 0.0;
      shownRounded[2] = false;
    }
    if (s.OffsetZ[b][c].Num() < 0) {
      s.OffsetZ[b][c] = 0.0;
      shownRounded[3] = false;
    }
    auto readOut = [&](int coord) {
      const double v = s.Offset(coord, b, c).Num();
      return shownRounded[coord] ? FormatNumber(v, "0.00") : PlainNumber(v);
    };
    s.Status().SetText(5, readOut(1) + "x");
    s.Status().SetText(4, readOut(2) + "y");
    s.Status().SetText(3, readOut(3) + "z");
  }
  s.RepaintMainWindow();
}

void ShowMousePosition(SharedState& s, double x, double y) {
  // Each flat view gives two coordinates. The third panel gets its bare letter, which removes a
  // number left there by a drag.
  const std::string h = FormatNumber(x, "0.00"), v = FormatNumber(y, "0.00");
  switch (CurrentView(s)) {
    case ShownView::Profile:
      s.Status().SetText(3, h + "z");
      s.Status().SetText(4, v + "y");
      s.Status().SetText(5, "x");
      break;
    case ShownView::Sections:
      s.Status().SetText(3, "z");
      s.Status().SetText(4, v + "y");
      s.Status().SetText(5, h + "x");
      break;
    case ShownView::Plan:
      s.Status().SetText(3, h + "z");
      s.Status().SetText(4, "y");
      s.Status().SetText(5, v + "x");
      break;
    case ShownView::Perspective: break;
  }
}

void SnapSelectedOffset(SharedState& s) {
  int sb = 0, sc = 0;
  if (!selectedOffset(s, &sb, &sc)) return;
  const int n = s.Chines();
  for (int c = 1; c <= n; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      if (b == sb && c == sc) continue;
      const double dx = s.OffsetX[b][c].Num() - s.OffsetX[sb][sc].Num();
      const double dy = s.OffsetY[b][c].Num() - s.OffsetY[sb][sc].Num();
      const double dz = s.OffsetZ[b][c].Num() - s.OffsetZ[sb][sc].Num();
      // The distance is taken in all three axes, also the one the view does not show: differences
      // of 0.1, 0.2 and 0.1 give 0.245 and snap. The loop goes on from the new place after a copy,
      // so the last offset within reach decides, not the nearest.
      if (std::sqrt(dx * dx + dy * dy + dz * dz) < kSnapDistance) {
        s.OffsetX[sb][sc] = s.OffsetX[b][c];
        s.OffsetY[sb][sc] = s.OffsetY[b][c];
        s.OffsetZ[sb][sc] = s.OffsetZ[b][c];
      }
    }
}

// Runs on every release in the main view, whichever button it was and whether or not a point
// moved.
void SwitchOffHydrostatics(SharedState& s) {
  s.Form1.EnterWaterline = false;
  s.Form1.HScroll1Visible = false;
  s.Form1.EnterHeelEnabled = false;
  s.Form1.Combo1Visible = false;
  s.CgX = 0.0;
  s.CgY = 0.0;
  s.CgZ = 0.0;
}

void EnterPointNumerically(SharedState& s) {
  if (CurrentView(s) == ShownView::Perspective) return;
  static const char* const kPrompts[3] = {"Enter a new X value:", "Enter a new Y value:", "Enter a new Z value:"};
  static const char* const kBulkheadTitles[3] = {"New Bulkhead Width", "New Bulkhead Height", "New Bulkhead Length"};
  static const char* const kSplineTitles[3] = {"New Spline Width", "New Spline Height", "New Spline Length"};
  int b = 0, c = 0, p = 0;
  const bool onOffset = selectedOffset(s, &b, &c);
  if (!onOffset && !selectedChinePoint(s, &c, &p)) return;
  // Each answer is stored and shown before the next question, so a cancel at the second box keeps
  // the new x and leaves y and z alone.
  for (int coord = 1; coord <= 3; ++coord) {
    Variant& value = onOffset ? s.Offset(coord, b, c) : s.ChinePoints[c][p][coord];
    const auto answer = s.Dialog().Input(kPrompts[coord - 1],
                                         onOffset ? kBulkheadTitles[coord - 1] : kSplineTitles[coord - 1],
                                         FormatNumber(value.Num(), "0.00"));
    // An emptied field ends the entry as a cancel does, so the coordinate keeps its value.
    if (!answer || answer->empty()) return;
    value = Val(*answer);
    s.RepaintMainWindow();
  }
}

void MainViewMouseDown(SharedState& s, const MouseEvent& e) {
  const double x = singlePrecision(e.x), y = singlePrecision(e.y);
  if (e.button == kRight) {
    // Both corners start at the pointer, which gives DrawZoomBand a box of no size as its first
    // one to erase.
    s.ZoomLeft = s.ZoomRight = static_cast<float>(x);
    s.ZoomBottom = s.ZoomTop = static_cast<float>(y);
  } else {
    PickNearestPoint(s, x, y);
  }
}

void MainViewMouseMove(SharedState& s, DrawingSurface& picture2, const MouseEvent& e) {
  const double x = singlePrecision(e.x), y = singlePrecision(e.y);
  // A selected figure comes before both buttons: while there is one, a drag moves it and neither
  // zooms nor changes a point.
  if (s.SelectedFigure > -1 && e.button != 0) {
    s.FigureOffsetX = x;
    s.FigureOffsetY = y;
    s.RepaintMainView();
  } else if (e.button == kRight) {
    DrawZoomBand(s, picture2, y);
  } else if (e.button == kLeft) {
    DragSelectedPoint(s, x, y);
  } else {
    ShowMousePosition(s, x, y);
  }
}

void MainViewMouseUp(SharedState& s, const MouseEvent& e) {
  // Any button but the right one goes to the snap, which does nothing unless an offset is selected
  // with Auto-Spline on.
  if (e.button == kRight) FinishZoomBox(s);
  else SnapSelectedOffset(s);
  SwitchOffHydrostatics(s);
  s.RepaintMainWindow();
}

void MainViewDoubleClick(SharedState& s) { EnterPointNumerically(s); }

// Flips the flag by which DragSelectedPoint holds z fixed in the profile and plan views.
void LockBulkheadsToggle(SharedState& s) {
  s.Form1.LockBulkheads = !s.Form1.LockBulkheads;
  s.RepaintMainWindow();
}

}  // namespace tarvel
