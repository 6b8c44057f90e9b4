#pragma once
// The drawing areas that the hydrostatics draw on outside the paint steps:
// the waterplane outline on the main view, the waterline marks on the
// thumbnails. A null area is not drawn on (a run without a window).
#include "platform/DrawingSurface.h"

namespace tarvel {

struct HydroSurfaces {
  DrawingSurface* Picture2 = nullptr;    // main drawing area
  DrawingSurface* Picture1[3] = {};      // thumbnails: 0 sections, 1 profile, 2 plan
};

}  // namespace tarvel
