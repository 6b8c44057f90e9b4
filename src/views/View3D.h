#pragma once
// The 3-D wire-frame perspective of the main view, projected from the two
// view-space point sets with the eye 5000 inches before the picture plane.
#include "model/SharedState.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

struct Projected {
  double u = 0, v = 0;
  bool ok = false;  // false at or behind the eye (depth -5000 or less) or when not finite
};

Projected ProjectPoint(double x, double y, double z);

// The smallest projected u and v over all drawn points, each starting at 500.
struct PerspectiveShift {
  double su = 500, sv = 500;
};
PerspectiveShift ComputeShift(const SharedState& s);

// Chine lines, stations, keel lines, deck beams and transom lines, in the
// scale already set on the area. Segments with an end that cannot be
// projected are left out.
void DrawPerspective(const SharedState& s, DrawingSurface& area);

}  // namespace tarvel
