#pragma once
// The waterplane outline of an upright run: drawn on the main drawing area
// for the modelled side, and written for both sides as the pen-plot file
// "watrplne.vq" in the current directory, always 31 lines:
//   start_plot
//   /* TARVEL: mm-dd-yyyy Xscale: 500 Yscale: 500 */
//   point line of station 1            x = floor(Zw * PlotterScaleX),
//   0 pendown                          y = floor(Xw * PlotterScaleY)
//   point lines of stations 2 .. 13
//   mirror point lines of stations 13 .. 1   y = floor(-Xw * PlotterScaleY)
//   0 penup
//   end_plot
// The cutter runs aft along the modelled side, across the transom and
// forward along the mirrored side; the outline stays open at the bow.
#include <string>
#include <vector>

#include "hydrostatics/Upright.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

inline constexpr const char* kWaterplaneFile = "watrplne.vq";

// The file's lines under the given header line.
std::vector<std::string> WaterplaneLines(const WaterplaneStation (&points)[kChinePoints + 1],
                                         const PlotterScale& scale, const std::string& header);

// Writes "watrplne.vq" with today's header; true when written.
bool WriteWaterplaneFile(const WaterplaneStation (&points)[kChinePoints + 1], const PlotterScale& scale);

// Draws the outline in the area's current user scale, Zw across and Xw
// upward: a dot at station 1 in the area's foreground colour, then lines in
// colour 6 from station to station.
void DrawWaterplaneOutline(DrawingSurface& area, const WaterplaneStation (&points)[kChinePoints + 1]);

}  // namespace tarvel
