#pragma once
// The upright hydrostatics over the shared state: one run at
// WaterlineHeight computes the results, draws and writes the waterplane
// outline, writes the summary into status panel 1 and fills the results
// list; and the two water items that switch the density.
#include "hydrostatics/HydroSurfaces.h"
#include "hydrostatics/Upright.h"
#include "model/SharedState.h"

namespace tarvel {

inline constexpr double kFreshWaterDensity = 8.3305;  // pounds per US gallon, 20 C
inline constexpr double kSeaWaterDensity = 8.5556;

// One run over the shared chine points, or over the grid given (a heeled
// copy of them). A waterline above the sheer of some station leaves the
// status panel and the list as they were and lowers the slider's maximum
// to one step below that sheer, which moves the slider there and so runs
// the whole computation again at once, at the lower waterline. Returns
// whether this run was complete.
bool WaterlineHydrostatics(SharedState& s, const HydroSurfaces& views);
bool WaterlineHydrostatics(SharedState& s, const HydroSurfaces& views, const ChinePointGrid& grid);

// Shows a run's outcome: draws and writes the waterplane outline and
// stores the figures; a complete run also writes the status line and fills
// the results list.
void ShowUprightRun(SharedState& s, const HydroSurfaces& views, const UprightOutcome& out);

// The water items of the Calculations menu. Each choice switches to the
// other water, also a choice of the item already checked, and recomputes at
// the current waterline without a repaint.
void FreshwaterClick(SharedState& s, const HydroSurfaces& views);
void SeawaterClick(SharedState& s, const HydroSurfaces& views);

}  // namespace tarvel
