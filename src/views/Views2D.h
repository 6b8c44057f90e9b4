#pragma once
// The three 2-D views of the main drawing area: chine lines with their dots,
// bulkhead outlines, selection marks and centre lines, in the scale already
// set on the area.
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"
#include "views/ShownView.h"

namespace tarvel {

// Model coordinate numbers (1 X, 2 Y, 3 Z) drawn across and up in a 2-D view.
struct ViewPlane {
  int across, up;
};
ViewPlane PlaneOf(ShownView view);

double OffsetCoord(const SharedState& s, int bulkhead, int chine, int coord);

void DrawProfile(const SharedState& s, DrawingSurface& area);
void DrawSections(const SharedState& s, DrawingSurface& area);
void DrawPlan(const SharedState& s, DrawingSurface& area);

// The selected bulkhead (Auto-Spline on) or chine point (off), in the plane.
void DrawSelectionMarks(const SharedState& s, DrawingSurface& area, ViewPlane plane);

}  // namespace tarvel
