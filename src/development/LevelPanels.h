#pragma once
// The levelling of the developed panels: each panel's pen-plot file is
// turned about its plot origin so that the least-squares line through all
// its point lines runs parallel to the x axis. The rewrite goes through the
// scratch file "temp" in the current directory, which is left behind.
#include <string>
#include <vector>

#include "development/Progress.h"
#include "model/SharedState.h"

namespace tarvel {

// The levelling angle, -arctangent of the fitted slope, in radians, over
// every line holding "acut", "aline" or "spline_pt" (inches: steps divided
// by the scales). Points of fewer than two distinct x values have no slope
// and give 0.
double LevellingAngle(const std::vector<std::string>& lines, double scaleX, double scaleY);

// The lines with every point turned by `theta` about the origin and written
// in steps rounded to the nearest whole one (halves away from zero), the
// rest of the line after y kept (a step beyond the range of a long long is
// held at its end); every other line unchanged.
std::vector<std::string> LevelledLines(const std::vector<std::string>& lines, double theta, double scaleX,
                                       double scaleY);

// Levels one file through "temp": the file is replaced only once "temp" is
// written whole. False when the file cannot be read or either write fails.
bool LevelPanelFile(const std::string& fileName, double scaleX, double scaleY);

// "Leveling..." and each file name in status panel 1, then "Done...": the
// developed panels of the run in the order the development writes them.
// Returns the panels that are there but could not be written levelled.
UnwrittenFiles LevelPanels(SharedState& s);

}  // namespace tarvel
