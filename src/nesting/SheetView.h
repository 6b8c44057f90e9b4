#pragma once
// The sheet view of the nesting window: its user scale, its repaint, the
// view-mode button, the arrows that scroll it and the window's layout.
// Positions and sizes of the window are twips; the view draws in strip
// coordinates (NestingData.h) with a margin of 1.5 inches on every side.
#include <string>
#include <vector>

#include "nesting/NestingData.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

class Dialogs;

// Left, top, right and bottom of the view's user scale (top the larger y).
struct SheetViewRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The scale of a view W x H twips showing a strip of the given length and
// width. "False View" stretches the strip over the whole view; the other
// modes fill its width or its height, whichever the strip meets first.
SheetViewRect SheetViewScale(const std::string& mode, double viewWidth, double viewHeight, double stripLength,
                             double sheetWidth);

// The view's repaint: reads the sheet size boxes and the number of sheets
// into SheetWidth, SheetLength and StripLength, then draws the sheets, every
// part and copy on them, and last the selection mark. A size box that reads
// as 0 stops it before anything is drawn. It does not clear the view.
void PaintSheetView(DrawingSurface& view, NestingData& d, const NestingControls& c);

// What every handler does to show a change: clear the view, then repaint it.
// Marks drawn onto the view between refreshes go with the clearing.
void RefreshSheetView(DrawingSurface& view, NestingData& d, const NestingControls& c);

// The view-mode button: "Wide View", "Full View", "False View" in turn, the
// view's width set for the new mode and the scroll position back to the
// start. The caller repaints.
void NextViewMode(NestingControls& c);

// The arrows. The left arrow moves the view 3000 twips right (towards the
// start of the strip) unless it is already beyond the start; the right
// arrow moves it 3000 twips left unless the end of a 32767-twip view is
// already inside the window. A refused click beeps. Neither repaints.
void ScrollLeftArrow(NestingControls& c, Dialogs& dialogs);
void ScrollRightArrow(NestingControls& c, Dialogs& dialogs);

// Back to the start, as a new number of sheets or sheet size asks.
void ResetScroll(NestingControls& c);

// The layout for the window's outer size: the view's size (its height left
// as it was when the window is shorter than 1859 twips) and every control's
// place. The scroll position is not changed.
struct ControlPlace {
  std::string name;
  double left, top, width, height;
};
void LayOutNestingWindow(NestingControls& c, double windowWidth, double windowHeight);
std::vector<ControlPlace> NestingControlPlaces(const NestingControls& c);

// Fills the rectangle between two corners with lines one pixel apart, over
// its outline, as the surfaces have no filled rectangle of their own.
void FillBox(DrawingSurface& view, double x1, double y1, double x2, double y2, Rgb colour);

}  // namespace tarvel
