#pragma once
// The waterline items of the Calculations menu: "&Waterline" shows or hides
// the slider, "&Displacement" finds the waterline of a typed weight,
// "&Pitch" pitches the hull and finds that waterline again, "&Contours"
// draws waterline contours in the plan view. None computes hydrostatics
// itself: each sets the waterline through the slider, whose change steps
// compute and repaint.
#include "hydrostatics/HydroSurfaces.h"
#include "model/SharedState.h"

namespace tarvel {

// 10 x a height in inches as a slider value, rounded half to even and held
// to the range of an int (a slider's maximum of 10 x MaxY, for one).
int SliderTenths(double height);

// A single-precision displacement as a target: the value its plain decimal
// form shows, seven significant digits (298.170532... is 298.1705), so
// that the Displacement prompt offers that form.
double TargetOf(float displacement);

void EnterWaterlineClick(SharedState& s, const HydroSurfaces& views);
void DisplacementClick(SharedState& s, const HydroSurfaces& views);
void EnterPitchClick(SharedState& s, const HydroSurfaces& views);
void ContoursClick(SharedState& s, const HydroSurfaces& views);

// Steps the waterline up an inch at a time from WaterlineHeight until the
// hull displaces more than TargetDisplacement, then interpolates between
// the last two steps and puts the result on the slider. Every step lies
// above the one before it. A target the hull cannot reach below the
// slider's maximum ends at the last step taken, with WaterlineHeight at
// that step; a target lighter than the hull at the start height, or one it
// exceeds at the slider's minimum, ends at the minimum, its hydrostatics
// shown.
//
// The steps are worked out on the computation alone, lowering a copy of
// the slider's maximum below the sheer as the window's slider would, and
// the slider is then set once: one run, one repaint, one waterplane file,
// however tall the hull.
void SearchTargetWaterline(SharedState& s, const HydroSurfaces& views);

// The same search with the window's slider at every step: a hydrostatic
// run, a repaint and a waterplane file per inch. It ends in the same state
// as SearchTargetWaterline, which it is the measure of.
void SearchTargetWaterlineByInches(SharedState& s, const HydroSurfaces& views);

// The half-breadth of station k (1..13) at height h, walking up the chines:
// false when every chine of the station lies below h. `z` is the lower
// chine's length position, not interpolated.
bool ContourPoint(const SharedState& s, int k, double h, double& x, double& z);

}  // namespace tarvel
