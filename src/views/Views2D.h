#pragma once
// The three 2-D views of the main drawing area: chine lines with their dots,
// bulkhead outlines, selection marks and centre lines, in the scale already
// set on the area.
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"
#include "views/ShownView.h"

namespace tarvel {

// What the main view and the thumbnails share: the chine lines in light
// grey (each segment followed by a red dot at its start when `dots` is set),
// the bulkhead outlines in dark blue, and the fixed centre line of the
// sections (200 inches up) or plan (300 inches along) in light grey.
void DrawChineLines(const SharedState& s, DrawingSurface& area, ViewPlane plane, bool dots);
void DrawBulkheadOutlines(const SharedState& s, DrawingSurface& area, ViewPlane plane);
void DrawCentreLine(DrawingSurface& area, ShownView view);

void DrawProfile(const SharedState& s, DrawingSurface& area);
void DrawSections(const SharedState& s, DrawingSurface& area);
void DrawPlan(const SharedState& s, DrawingSurface& area);

// The selected bulkhead (Auto-Spline on) or chine point (off), in the plane.
void DrawSelectionMarks(const SharedState& s, DrawingSurface& area, ViewPlane plane);

}  // namespace tarvel
