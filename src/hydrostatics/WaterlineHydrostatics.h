#pragma once
// The upright hydrostatics over the shared state: one run at
// WaterlineHeight computes the results, draws and writes the waterplane
// outline, writes the summary into status panel 1 and fills the results
// list; and the two water items that switch the density.
#include "hydrostatics/HydroSurfaces.h"
#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterlineSlider.h"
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

// What a run above the sheer of some station does to the slider: for each
// station in order whose sheer lies under the waterline and below the
// slider's maximum, the maximum drops one arrow step below that sheer,
// which moves the slider there and so runs the computation again at once,
// at the lower waterline, read afresh for the next station. `Slider` gives
// Waterline(), Maximum() and SetMaximum(int), which runs the change steps
// when the value moves; the shown slider and a search worked out aside
// both lower by this one rule.
template <class Slider>
void LowerBelowSheer(Slider& slider, const HullGeometry& hull) {
  const int n = hull.chines;
  for (int k = 1; k <= kChinePoints; ++k) {
    const double sheer = hull.Y[n][k];
    if (slider.Waterline() > sheer && sheer < slider.Maximum() / 10.0) slider.SetMaximum(SliderStepBelow(sheer));
  }
}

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
