#pragma once
// The model half of the main window's repaint: offsets made numbers and
// clamped, extents, chine points from the offsets (or offsets from the chine
// points), the maximum-beam text and the two tilted 3-D point sets.
#include "model/SharedState.h"

namespace tarvel {

// Normalises and clamps the offsets of the used chine lines, recomputes
// MaxX/MaxY/MaxZ/ViewMargin/MaxHalfBeam, derives the chine points (spline fit
// with Auto-Spline on, reverse copy with it off) and writes "MBm:" into
// status panel 2.
void DeriveChinePoints(SharedState& s);

// Rebuilds View3DPoints and View3DMirror from the chine points in the start
// orientation of the 3-D view.
void Build3DPointSets(SharedState& s);

// Both of the above, in order: what a repaint of the main window computes
// before it draws.
void RunModelRepaint(SharedState& s);

}  // namespace tarvel
