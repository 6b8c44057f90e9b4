#pragma once
// What the main view lays over the hull: the waterline with the "cb" and
// "cla" markers and the waterplane edge (while WaterlineHeight is not 0), the
// person figure and the gaff rig. The values come from the shared state as
// the hydrostatics and the Open dialog left them; nothing is recomputed here
// except the mast-step height.
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

// While the rig is shown: finds MastStepHeight on the step chine and raises
// MaxY to the masthead or the gaff's peak, whichever is higher.
void RigPrePass(SharedState& s);

// A circle of radius r with a cross through its centre.
void DrawCentreMarker(DrawingSurface& area, double x, double y, double r, Rgb colour);

void DrawProfileOverlays(const SharedState& s, DrawingSurface& area);
void DrawSectionsOverlays(const SharedState& s, DrawingSurface& area);
// The "cb" marker and the waterplane edge, the edge also on the plan
// thumbnail (in its own scale) when one is given.
void DrawPlanOverlays(const SharedState& s, DrawingSurface& area, DrawingSurface* planThumbnail);

// One point of the waterplane edge per station: the half-breadth and length
// where the station first reaches the waterline height.
struct WaterplanePoint {
  double x = 0, z = 0;
  bool found = false;
};
WaterplanePoint WaterplaneCrossing(const SharedState& s, int point, double waterline);

void DrawPersonFigure(const SharedState& s, DrawingSurface& area);
void DrawGaffRig(const SharedState& s, DrawingSurface& area);

}  // namespace tarvel
