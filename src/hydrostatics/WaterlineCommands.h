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
// the last two steps and puts the result on the slider. A target the hull
// cannot reach below the slider's maximum ends at the last step taken, with
// WaterlineHeight at that step.
void SearchTargetWaterline(SharedState& s, const HydroSurfaces& views);

// The half-breadth of station k (1..13) at height h, walking up the chines:
// false when every chine of the station lies below h. `z` is the lower
// chine's length position, not interpolated.
bool ContourPoint(const SharedState& s, int k, double h, double& x, double& z);

}  // namespace tarvel
