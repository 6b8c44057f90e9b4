#pragma once
// HP-GL copies of the pattern files, for standard plotters and cutters: one
// instruction a line, CR LF, in plotter units of 1016 to the inch.
//   SP 1;              select pen 1, the marking pen: always the first line
//   SP 3;              select pen 3, the cutter
//   PD  1016, -508;    move with the pen down (PU: up) to (X, Y)
// X and Y are written with a blank in place of the sign when not negative.
// The move command keeps a trailing blank after a tool-numbered pen command
// ("0 penup") and has none after a bare "penup" or "pendown". A pen command
// writes nothing by itself: the pen selection reaches the output with the
// next point.
#include <string>
#include <vector>

#include "development/Progress.h"
#include "model/SharedState.h"

namespace tarvel {

// The HP-GL lines of one pen-plot file's lines (coordinates in steps of the
// given scales). A coordinate beyond the range of a long long is held at
// its end.
std::vector<std::string> HpglLines(const std::vector<std::string>& penPlot, double scaleX, double scaleY);

// `ExportPath` followed by the pattern file's name without ".vq" and `ext`.
std::string ExportFileName(const std::string& exportPath, const std::string& patternFile, const std::string& ext);

// Deletes the files of the export folder (`ExportPath`; empty is the current
// directory) whose names match `pattern`; folders and the folder's
// subfolders are left alone.
void DeleteOldExports(const std::string& exportPath, const std::string& pattern);

// One plot format's conversion of a pen-plot file's lines.
using PlotConversion = std::vector<std::string> (*)(const std::vector<std::string>& penPlot, double scaleX,
                                                    double scaleY);
// The export run of a plot format: deletes the old exports matching
// `oldExports`, then writes each pattern file of the run, converted, to the
// export folder with the ending `ext`, telling `progress` and the file's name;
// returns the exports it could not write.
UnwrittenFiles ExportPatternFiles(SharedState& s, const std::string& oldExports, const std::string& ext,
                                  const std::string& progress, PlotConversion convert);

// Converts every pattern file of the run, "4x8.vq" included, into a ".plt"
// file in the export folder, after deleting the chine exports of earlier
// runs; a missing pattern file gives a file holding only "SP 1;". Returns
// the exports it could not write.
UnwrittenFiles ExportHpgl(SharedState& s);

}  // namespace tarvel
