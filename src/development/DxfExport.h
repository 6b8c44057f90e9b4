#pragma once
// Two-dimensional DXF copies of the pattern files (ASCII, CR LF), in inches,
// holding an ENTITIES section only, every entity on layer "0":
//     0 SECTION   2 ENTITIES
//     0 LINE      8 0  10 x1  20 y1  11 x2  21 y2     a point drawn with the pen down
//     0 POLYLINE  8 0  66 "     1"  10 0.0  20 0.0    a "start_spline" block,
//     0 VERTEX    8 0  10 x  20 y                     one per point of the block,
//     0 SEQEND
//     0 ENDSEC    0 EOF
// one item a line, the group codes right-aligned in three characters. The
// cutter and the marking pen are not told apart.
#include <string>
#include <vector>

#include "development/Progress.h"
#include "model/SharedState.h"

namespace tarvel {

// The DXF lines of one pen-plot file's lines (coordinates in steps of the
// given scales). The pen is up at the start.
std::vector<std::string> DxfLines(const std::vector<std::string>& penPlot, double scaleX, double scaleY);

// Converts every pattern file of the run, "4x8.vq" included, into a ".dxf"
// file in the export folder, after deleting the chine exports of earlier
// runs; a missing pattern file gives a file with an empty ENTITIES section.
// Returns the exports it could not write.
UnwrittenFiles ExportDxf(SharedState& s);

}  // namespace tarvel
