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
// that view's user scale in force. The plan view's waterplane edge is drawn
// also on the plan thumbnail registered with SetThumbnailSurfaces.
void PaintMainView(SharedState& s, DrawingSurface& picture2);
// The same with the plan thumbnail given (nullptr: none).
void PaintMainView(SharedState& s, DrawingSurface& picture2, DrawingSurface* planThumbnail);

// The thumbnail boxes that drawing outside the thumbnails' own repaint uses
// (the waterplane edge, the waterline slider's marks). The main window
// registers its three boxes when it builds them and registers none ({}) when
// it goes; nullptr entries mean none.
struct ThumbnailSurfaces {
  DrawingSurface* sections = nullptr;
  DrawingSurface* profile = nullptr;
  DrawingSurface* plan = nullptr;
};
void SetThumbnailSurfaces(const ThumbnailSurfaces& surfaces);
const ThumbnailSurfaces& RegisteredThumbnails();

}  // namespace tarvel
