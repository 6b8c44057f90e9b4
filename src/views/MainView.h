#pragma once
// Drawing of the hull views: the three thumbnails of the main window and the
// main drawing area (profile, sections, plan or 3-D perspective, with the
// overlays).
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

// Clears and redraws the sections, profile and plan thumbnails, leaving each
// in its user scale.
void DrawThumbnails(SharedState& s, DrawingSurface& sections, DrawingSurface& profile, DrawingSurface& plan);

// The main drawing area's paint: clears it and draws the shown view, leaving
// that view's user scale in force. With a waterline the plan view's
// waterplane edge is drawn on the plan thumbnail too, when one is given.
void PaintMainView(SharedState& s, DrawingSurface& picture2, DrawingSurface* planThumbnail = nullptr);

}  // namespace tarvel
