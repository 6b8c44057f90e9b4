#pragma once
// What the upright hydrostatics show: the one-line summary in status panel 1
// and the 15 lines of the results list Combo1, from the results as the
// shared state holds them.
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// "WL:6.0\"  Displ:1496 lbs @24.00 ft3  CB:72.0\"  LWL:144\"  D/L:386  HS:4.6 kt"
std::string HydroStatusLine(const SharedState& s);

// The 15 lines of the results list, in order.
std::vector<std::string> ResultsLines(const SharedState& s);

// Empties the list, sets its text to "Results", adds the lines and shows it.
void ShowResultsLines(SharedState& s, const std::vector<std::string>& lines);

// A choice of line `index` (-1 none), as the user or the program makes it:
// the line's text stands in the edit field and ResultsIndex remembers it.
void SelectResultsLine(SharedState& s, int index);

// Fills and shows the list with the upright results and selects the line
// chosen last, when one was.
void ReportResults(SharedState& s);

}  // namespace tarvel
