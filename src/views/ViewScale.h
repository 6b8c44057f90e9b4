#pragma once
// The user scale of the main view and of the thumbnails, in inches with y up.
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"
#include "views/ShownView.h"

namespace tarvel {

// A user scale by its top-left and bottom-right corners (top > bottom).
struct ViewRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The area's height over its width in single precision; 0 for an area of no
// width or height, which the views then leave blank.
float AreaAspect(const DrawingSurface& area);

// A zoom box is in force when ZoomRight is not 0 and the box has both width
// and height; a box of no width or height (a right click without a drag)
// counts as no zoom.
bool ZoomInForce(const SharedState& s);

// The scale of the main view for the view shown, with the zoom box when in
// force, else by the true-view rule (the perspective ignores true view).
ViewRect MainViewScale(const SharedState& s, ShownView view, float aspect);

// The scale of the sections, profile or plan thumbnail, with r the box's
// height over its width.
ViewRect ThumbnailScale(const SharedState& s, ShownView view, float r);

void ApplyScale(DrawingSurface& area, const ViewRect& r);

}  // namespace tarvel
