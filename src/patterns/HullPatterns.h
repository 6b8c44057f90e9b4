#pragma once
// The pattern files a run writes of the hull itself, in the run's order.
#include "development/Progress.h"
#include "model/SharedState.h"

namespace tarvel {

// The three bulkheads at one spar height, the frame clamp and the frames
// that have a station, the transom, the stem ("Stem (BH 0)" ticked), the
// sheet and the three-view hull drawing. Returns the files it could not
// write.
UnwrittenFiles WriteHullPatterns(SharedState& s);

}  // namespace tarvel
