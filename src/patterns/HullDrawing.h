#pragma once
// The three-view hull drawing for a CAD program: an ASCII DXF (CR LF) that
// holds the five bulkhead sections and every chine line as polylines, three
// times over: the hull seen from ahead, its profile moved 2M to the right,
// and its plan moved 2M right and 3M up (M the largest chine-point
// half-breadth), each vertex keeping a true third coordinate.
//     0 SECTION   2 ENTITIES
//     0 POLYLINE  8 0  66 "     1"  10 0.0  20 0.0  30 0.0    (no group 70)
//     0 VERTEX    8 0  10 x  20 y  30 z                       per vertex
//     0 SEQEND
//     0 ENDSEC    0 EOF
// A section runs from the mirror side's sheer down and up to the sheer (2N
// vertices, open across the deck); a chine line is a loop of 27 vertices,
// stem to transom on the mirror side, back on the modelled side and to its
// first vertex again. 15 + 3N polylines, coordinates in inches as they stand.
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// The drawing beside the design file: its name up to and including the
// first period of the file-name part, leading blanks removed, then "DXF"
// ("./boat.tvl" gives "./boat.DXF"; a folder may hold periods). A name
// without a period gets ".DXF".
std::string HullDrawingName(const std::string& designFileName);

struct HullDrawing {
  std::vector<std::string> lines;
  double maxHalfBeam = 0.0;  // M: the largest chine-point half-breadth, 0 when none is above 0
};
HullDrawing HullDrawingLines(const SharedState& s);

// Sets MaxHalfBeam to M, shows "Saving hull drawing <name>..." in panel 1
// and writes the drawing; false when it could not be written.
bool WriteHullDrawing(SharedState& s);

}  // namespace tarvel
