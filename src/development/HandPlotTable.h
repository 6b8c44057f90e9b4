#pragma once
// The hand-plotting table "handplot.txt": every marked point of a run's
// patterns in decimal inches, inches and eighths, and millimetres, for
// plotting the patterns by hand. CR LF; items in print zones of 14 columns
// (an item starts at the next zone after the previous one and at least one
// blank after it; no blanks after the last). Lines:
//   Hand plotting file for <design file>   hh:mm:ss   mm-dd-yyyy
//   X in.   Y in.   X in-eights   Y in-eights   X mm   Y mm
// then for every file of the pattern file list without "4x8.vq":
//   <file>.vq   __________ (five times)
//   one row per point taken from the file, in file order:
//   2.97   -0.33   2-8/8   -0-3/8   75.4   -8.4
// A point is taken after "/* hand plot */" (the next "acut" point) and after
// "/* hand plot all points */" (every later one of the file). The nesting
// window reads this table back; no line of it is empty.
#include <string>
#include <vector>

#include "development/Progress.h"
#include "model/SharedState.h"

namespace tarvel {

// The items laid out in print zones.
std::string PrintZones(const std::vector<std::string>& items);

// "12.56" gives "12-4/8": the text before the point (sign included), "-",
// the fraction in eighths rounded to the nearest (0 to 8, nothing carried
// into the inches), "/8".
std::string HandPlotEighths(const std::string& inchText);

// The row of a point in steps: the inches to two decimals, their eighths,
// and the millimetres of the two-decimal inches to one decimal.
std::string HandPlotRow(double xSteps, double ySteps, double scaleX, double scaleY);

// The table's lines from the pattern files in the current directory, with
// the plotter scales as they stand; panel 1 shows "Adding <file> to
// HANDPLOT.TXT..." for each file. A missing file keeps its name line.
std::vector<std::string> HandPlotTableLines(const SharedState& s, const std::string& time,
                                            const std::string& date);

// The step of a pattern run: loads the plotter scale, writes the table to
// "handplot.txt" (replacing it) and ends with "Done..." in panel 1, written
// or not. Returns the table's name when it could not be written.
UnwrittenFiles WriteHandPlotTable(SharedState& s);

}  // namespace tarvel
