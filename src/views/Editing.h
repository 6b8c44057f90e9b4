#pragma once
// Mouse editing of the hull in the main drawing area, in its user units.
// A left press picks the nearest offset (Auto-Spline on) or chine point
// (Auto-Spline off) in the plane of the shown view; a left drag moves it; the
// release snaps it onto an offset closer than 0.25 inch. The right button
// draws the zoom box with the XOR pen. A double-click asks for the picked
// point's coordinates. Every release switches the hydrostatic display off
// and repaints the main window.
#include "model/SharedState.h"
#include "platform/MouseEvent.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

// Handlers of the main drawing area. `picture2` is the area itself (the zoom
// band is drawn on it and takes its proportions).
void MainViewMouseDown(SharedState& s, const MouseEvent& e);
void MainViewMouseMove(SharedState& s, DrawingSurface& picture2, const MouseEvent& e);
void MainViewMouseUp(SharedState& s, const MouseEvent& e);
// Works on the point that the double-click's first press picked; it picks
// nothing itself.
void MainViewDoubleClick(SharedState& s);
// "&Lock Bulkheads in 'Z'": toggles the check and repaints the main window.
void LockBulkheadsToggle(SharedState& s);

// The steps of the handlers.
void PickNearestPoint(SharedState& s, double x, double y);
void DrawZoomBand(SharedState& s, DrawingSurface& picture2, double y);
void FinishZoomBox(SharedState& s);
void DragSelectedPoint(SharedState& s, double x, double y);
void ShowMousePosition(SharedState& s, double x, double y);
void SnapSelectedOffset(SharedState& s);
void SwitchOffHydrostatics(SharedState& s);
void EnterPointNumerically(SharedState& s);

}  // namespace tarvel
