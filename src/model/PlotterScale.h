#pragma once
// The plotter calibration: plotter steps per inch in x and y, read from the
// first calibration file found of "zelxp.dat" at the root of the system
// drive, "zel32.dat" and "zeldrin.dat" in the current directory. The file
// holds the two numbers on two lines or on one line separated by a comma.
#include <string>

#include "model/SharedState.h"

namespace tarvel {

// Sets PlotterScaleX and PlotterScaleY from the calibration file; a value
// that is missing, no number or 0, and both values when no file is found,
// become 500. Both are positive afterwards.
void LoadPlotterScale(SharedState& s);
// The same, looking for "zelxp.dat" in `rootFolder` instead of the root of
// the system drive.
void LoadPlotterScale(SharedState& s, const std::string& rootFolder);

}  // namespace tarvel
