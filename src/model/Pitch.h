#pragma once
// Pitch rotation: turns the hull in its side view (the Z-Y plane) so that the
// angle applied to the geometry becomes the requested PitchAngle.
#include "model/SharedState.h"

namespace tarvel {

// Turns offsets and chine points by PitchAngle - AppliedPitch degrees, moves
// the hull so that its smallest chine-point Z and Y are 0, repaints the main
// window and sets AppliedPitch. With no difference it only repaints.
void PitchHull(SharedState& s);

// The turn of one side-view point (z, y) by d degrees as PitchHull turns it:
// by -d * 3.1415 / 180 radians, so a positive d lowers the points aft.
void PitchTurn(double d, double& z, double& y);

}  // namespace tarvel
