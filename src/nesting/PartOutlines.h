#pragma once
// Reads the part outlines of the nesting window from the hand-plotting
// table "handplot.txt" of the last pattern run. The reader relies on these
// lines of the table (CR LF line ends):
//   line 1           "Hand plotting file for " + design file name, time, date
//   a name line      the pattern file name ("chine1.vq") followed by a blank;
//                    the only kind of line holding "vq"
//   a point line     X inches, a blank, Y inches, further items
// A part runs from its name line to the next name line; an empty line or the
// end of the table ends the reading.
//
// Each reading renumbers the parts from 1 in table order and puts the names
// in the part list; part k takes the place of part k of the earlier reading:
// its centre, whether it and its copy are on the sheets, and the copy's
// centre stay. Outlines are stored relative to the centre of their bounding
// box, and a part placed for the first time stands with that box on the
// lower-left corner of sheet 1.
#include <string>
#include <vector>

#include "nesting/NestingData.h"

namespace tarvel {

inline constexpr const char* kHandPlotTable = "handplot.txt";

// Outline coordinates are held to this many inches either way: the running
// extents of a part start there, and a point line beyond them is not a point.
inline constexpr double kMaxOutlineInches = 50000;

// Reads the parts from the lines of a table: sets the caption from line 1,
// appends every part name to c.List1 (also beyond the 30th part) and fills
// the outlines of parts 1..30 (at most 50 points each; further point lines
// are dropped). A name line without point lines is an empty part: no
// points, no size, and no new centre.
void ReadPartOutlines(NestingData& d, NestingControls& c, const std::vector<std::string>& lines);

// The window's reading of the table in the current directory. A missing
// table sets the caption "No handplot.txt", one that cannot be read
// "Cannot read handplot.txt"; either changes no part data.
void LoadPartOutlines(NestingData& d, NestingControls& c, const std::string& path = kHandPlotTable);

}  // namespace tarvel
