#pragma once
// The mouse on the sheet view: picking the nearest centre, dragging the
// selected instance, measuring to the nearest outline point, and the
// release that pulls every instance back inside the strip. The pointer
// arrives in strip coordinates (NestingData.h).
#include <string>

#include "nesting/NestingData.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

// A press: selects the instance whose centre lies nearest (x, y) when it is
// less than 12 inches away; otherwise the selection stays. Every part and
// every copy is a candidate, placed or not, a copy never made at (0, 0);
// ties go to the lower part number, a part before its own copy.
void PickInstance(NestingData& d, double x, double y);

// A move with a button held: the selected instance's centre goes to (x, y).
// Nothing moves while nothing is selected.
void DragSelected(NestingData& d, double x, double y);

// A move with no button held, in measure mode: snaps CurX, CurY to the
// nearest outline point on the sheets. Returns false when that is the point
// marked last (PrevSnapX, PrevSnapY), so nothing is to be drawn.
bool SnapToNearestPoint(NestingData& d, double x, double y);

// The caption of a measurement, the inch mark two apostrophes:
// "chine1.vq: 12.94'' 3.31'' (12-8'' 3-2'')".
std::string MeasureCaption(const std::string& selectedName, double x, double y);

// The marks of the snapped point, drawn onto the (just refreshed) view: the
// crosshair and, when the point lies on one of five sheets, the dimension
// lines from its sheet's left edge and from the bottom edge with their
// labels. Marks PrevSnapX, PrevSnapY as drawn.
void DrawMeasureMarks(DrawingSurface& view, NestingData& d);

// The release: every part, placed or not, and every copy on the sheets is
// pushed back inside the strip by the least amount; a centre within half an
// inch of the bottom edge, or below it, goes onto that edge, and one near
// the top edge (between 0.9 and 1.1 sheet widths) onto the top edge.
void PullBackInstances(NestingData& d);

// The three handlers' work on the view. A move with a button held drags
// and repaints; one without, with the measure box not 0, measures: snap,
// and for a new point a repaint, the marks and the caption. The release
// pulls back and repaints once.
void SheetMouseMove(DrawingSurface& view, NestingData& d, NestingControls& c, int button, double x, double y);
void SheetMouseUp(DrawingSurface& view, NestingData& d, const NestingControls& c);

}  // namespace tarvel
