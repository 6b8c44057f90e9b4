/*
 * Draws the nest on the screen and keeps the window's geometry. PaintSheetView turns the size
 * boxes into SheetWidth, SheetLength and StripLength, which printing reads from the same
 * NestingData, then sets the scale from SheetViewScale and draws sheets, instances and the
 * selection mark. The button, arrow and layout functions only change the mode, sizes and scroll
 * position in NestingControls. Such a change shows once the controls are placed from
 * NestingControlPlaces and the view is repainted.
 */
#include "nesting/SheetView.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/Services.h"

namespace tarvel {

namespace {

constexpr double kMargin = 1.5;       // inches round the strip
constexpr double kHandle = 1;         // half the side of the centre handle, inches
constexpr double kScrollStart = 120;  // twips
constexpr double kScrollStep = 3000;  // twips
constexpr double kWideWidth = 32767;  // twips, the wide view's width
// NestingControlPlaces uses this as the view's top edge; the left edge is ScrollLeft, which the
// arrows move.
constexpr double kViewLeft = 120;     // twips
constexpr double kWidthMargin = 240;  // the fitted view is the window less this
constexpr double kHeightMargin = 1859;

int sheetCount(const NestingControls& c) { return std::clamp(c.Sheets, 3, 5); }

void drawInstance(DrawingSurface& view, double cx, double cy, const double* xs, const double* ys, int n,
                  Rgb outline, double circleRadius, bool names, const std::string& name) {
  if (n > 0) {
    view.Circle(cx + xs[1], cy + ys[1], circleRadius, StandardColour(5));
    for (int j = 1; j < n; ++j) view.Line(cx + xs[j], cy + ys[j], cx + xs[j + 1], cy + ys[j + 1], outline);
    view.Line(cx + xs[n], cy + ys[n], cx + xs[1], cy + ys[1], outline);
  }
  view.Box(cx - kHandle, cy - kHandle, cx + kHandle, cy + kHandle, StandardColour(13));
  if (names) {
    view.Dot(cx, cy);
    view.Text(name);
  }
}

}  // namespace

SheetViewRect SheetViewScale(const std::string& mode, double viewWidth, double viewHeight, double stripLength,
                             double sheetWidth) {
  SheetViewRect r;
  r.left = -kMargin;
  r.bottom = -kMargin;
  if (mode == kFalseView) {
    r.right = stripLength + kMargin;
    r.top = sheetWidth + kMargin;
  } else if (viewWidth / viewHeight < stripLength / sheetWidth) {
    r.right = stripLength + kMargin;
    // The strip meets the view's width first. A 288 x 48 strip in a 12000 x 6000 view (2 against
    // 6) gets right 289.5 and top 288 * 6000 / 12000 + 1.5 = 145.5.
    r.top = stripLength * viewHeight / viewWidth + kMargin;
  } else {
    // The strip meets the height first. The same strip in a 32767 x 4000 view (about 8.2 against
    // 6) gets top 49.5 and right about 394.7.
    r.right = sheetWidth * viewWidth / viewHeight + kMargin;
    r.top = sheetWidth + kMargin;
  }
  return r;
}

void PaintSheetView(DrawingSurface& view, NestingData& d, const NestingControls& c) {
  d.SheetWidth = std::fabs(Val(c.Text1));
  if (d.SheetWidth == 0) return;
  d.SheetLength = std::fabs(Val(c.Text2));
  if (d.SheetLength == 0) return;
  const int sheets = sheetCount(c);
  const double strip = d.SheetLength * sheets;
  // A length too large to multiply leaves the last strip and draws nothing.
  if (!std::isfinite(strip)) return;
  // Stored before the view's size is tested, so printing gets the new strip length even when the
  // view has no area to draw on.
  d.StripLength = strip;
  if (!(c.ViewWidth > 0) || !(c.ViewHeight > 0)) return;
  const SheetViewRect r = SheetViewScale(c.Command7, c.ViewWidth, c.ViewHeight, d.StripLength, d.SheetWidth);
  if (!std::isfinite(r.right) || !std::isfinite(r.top)) return;
  view.SetScale(r.left, r.top, r.right, r.bottom);

  const Rgb grey = StandardColour(7);
  view.SetForeColor(grey);
  for (int n = 1; n <= sheets; ++n) {
    const double x0 = (n - 1) * d.SheetLength;
    view.Box(x0, d.SheetWidth, x0 + d.SheetLength, 0, grey);
    view.Dot(x0, d.SheetWidth);
    view.Text(" " + std::to_string(n));
  }
  // This has to come before the parts, whose outlines take the view's ForeColor; copies are given
  // a colour of their own.
  view.SetForeColor(StandardColour(0));

  const double radius = d.SheetWidth / 100;
  const bool names = c.Check2 != 0;
  const int parts = std::min(d.PartCount, kMaxParts);
  for (int k = 1; k <= parts; ++k) {
    const int n = PointCount(d, k);
    if (d.PartPlaced[k] == 1)
      drawInstance(view, d.PartPosX[k], d.PartPosY[k], d.PartX[k], d.PartY[k], n, view.ForeColor(), radius, names,
                   PartName(c, k));
    if (d.CopyPlaced[k] == 1)
      drawInstance(view, d.CopyPosX[k], d.CopyPosY[k], d.CopyX[k], d.CopyY[k], n, StandardColour(8), radius, names,
                   "Copy of " + PartName(c, k));
  }

  // The selected instance's mark comes last, over everything, also when the
  // instance is off the sheets.
  const int k = d.SelectedPart;
  if (IsPartNumber(k)) {
    const bool copy = d.SelectedIsCopy == 1;
    const double cx = copy ? d.CopyPosX[k] : d.PartPosX[k];
    const double cy = copy ? d.CopyPosY[k] : d.PartPosY[k];
    FillBox(view, cx - kHandle, cy - kHandle, cx + kHandle, cy + kHandle, StandardColour(10));
  }
}

void RefreshSheetView(DrawingSurface& view, NestingData& d, const NestingControls& c) {
  // With the clearing first, a repaint that stops early, as for a size box reading 0, leaves an
  // empty view and not the old picture.
  view.Clear();
  PaintSheetView(view, d, c);
  view.Refresh();
}

void NextViewMode(NestingControls& c) {
  c.ScrollLeft = kScrollStart;
  if (c.Command7 == kWideView) {
    c.Command7 = kFullView;
  } else if (c.Command7 == kFullView) {
    c.Command7 = kFalseView;
  } else {
    c.Command7 = kWideView;
  }
  // This tests the mode just chosen. Outside the wide view the width follows the window, 12000
  // giving 11760; a window of 240 twips or less leaves the width as it was.
  if (c.Command7 == kWideView) {
    c.ViewWidth = kWideWidth;
  } else if (c.WindowWidth - kWidthMargin > 0) {
    c.ViewWidth = c.WindowWidth - kWidthMargin;
  }
}

void ScrollLeftArrow(NestingControls& c, Dialogs& dialogs) {
  // At the start itself (120) the test lets one more click through, to 3120; the next one beeps.
  if (c.ScrollLeft > kScrollStart) {
    dialogs.Beep();
    return;
  }
  c.ScrollLeft += kScrollStep;
}

void ScrollRightArrow(NestingControls& c, Dialogs& dialogs) {
  // The wide view's width counts here in every mode. In a window of 12000, seven clicks from the
  // start reach -20880, which puts the end at 11887, inside the window, so the eighth beeps.
  if (c.ScrollLeft + kWideWidth < c.WindowWidth) {
    dialogs.Beep();
    return;
  }
  c.ScrollLeft -= kScrollStep;
}

void ResetScroll(NestingControls& c) { c.ScrollLeft = kScrollStart; }

void LayOutNestingWindow(NestingControls& c, double windowWidth, double windowHeight) {
  c.WindowWidth = windowWidth;
  c.WindowHeight = windowHeight;
  // A height of exactly 1859 gives a view of 0, on which PaintSheetView draws nothing.
  if (windowHeight - kHeightMargin >= 0) c.ViewHeight = windowHeight - kHeightMargin;
  if (c.Command7 == kWideView) {
    c.ViewWidth = kWideWidth;
  } else if (windowWidth - kWidthMargin > 0) {
    c.ViewWidth = windowWidth - kWidthMargin;
  }
}

std::vector<ControlPlace> NestingControlPlaces(const NestingControls& c) {
  const double ww = c.WindowWidth, wh = c.WindowHeight;
  // The rows hang from the window's bottom edge, as the view does: at a height of 8000 the view
  // ends at 120 + 6141 = 6261 and row1 starts at 6340. A change to kHeightMargin or kViewLeft
  // shifts that gap.
  const double row1 = wh - 1660, row2 = wh - 1060, bottom = wh - 880;
  return {
      {"Picture1", c.ScrollLeft, kViewLeft, c.ViewWidth, c.ViewHeight},
      {"Image3", 120, row1, 495, 495},
      {"Command1", 720, row1, 975, 495},
      {"Command2", 720, row2, 975, 495},
      {"Command4", 1800, row1, 975, 495},
      {"Command6", 1800, row2, 975, 495},
      {"Command3", 2880, row1, 975, 495},
      {"Command5", 2880, row2, 975, 495},
      {"Command7", 3960, row1, 1095, 315},
      {"Command10", 3960, row1 + 390, 1095, 315},
      {"Command8", 3960, bottom, 1095, 315},
      {"List1", 5160, row1, 1695, 1005},
      {"Option1", 6960, row1, 1095, 195},
      {"Option2", 6960, wh - 1420, 1095, 195},
      {"Option3", 6960, wh - 1180, 1095, 195},
      {"Label2", 6960, bottom, 735, 255},
      {"Text1", 7800, bottom, 735, 285},
      {"Label1", 8400, wh - 820, 495, 255},
      {"Text2", 8760, bottom, 735, 285},
      {"Check2", 8220, wh - 1420, 675, 255},
      {"Check1", 8280, row1, 615, 255},
      {"Image4", ww - 720, row1, 495, 495},
  };
}

void FillBox(DrawingSurface& view, double x1, double y1, double x2, double y2, Rgb colour) {
  view.Box(x1, y1, x2, y2, colour);
  const double perUnit = std::fabs(view.Scale().FactorY());
  if (!std::isfinite(perUnit) || perUnit <= 0) return;
  const double low = std::min(y1, y2), high = std::max(y1, y2);
  const double rows = std::min(std::ceil((high - low) * perUnit), 2048.0);
  for (int i = 1; i < rows; ++i) {
    const double y = low + i / perUnit;
    view.Line(x1, y, x2, y, colour);
  }
}

}  // namespace tarvel
