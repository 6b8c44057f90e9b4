#pragma once
// The four rescale commands: each asks for a new size, multiplies the
// offsets of the chine lines in use by new size / current size and repaints.
#include "model/SharedState.h"

namespace tarvel {

enum class RescaleKind {
  LengthOverall,  // X, Y and Z by the new length overall
  BeamOnly,       // X by the new maximum half-breadth
  HeightOnly,     // Y by the new maximum height
  LengthOnly,     // Z by the new length
};

// The size the command divides by (and offers as its default answer): MaxZ,
// MaxY or MaxHalfBeam of the last repaint. With Auto-Spline off the chine
// points are the master and MaxHalfBeam is 0, so the beam is then the largest
// chine-point half-breadth (transom points excluded, as for MaxHalfBeam).
double RescaleCurrentSize(const SharedState& s, RescaleKind kind);

// Runs one command through s.Dialog(). Returns true when it scaled the hull
// (and repainted); an empty, cancelled or non-numeric answer, or a current
// size of 0, changes nothing.
bool RescaleCommand(SharedState& s, RescaleKind kind);

}  // namespace tarvel
