/*
 * Turns the stations of a waterplane into a closed-off list of pen-plot lines or into an outline
 * on a drawing area. Stations count from 1, so element 0 of the array is not read.
 */
#include "hydrostatics/WaterplaneFile.h"

#include "development/PenPlot.h"

namespace tarvel {

std::vector<std::string> WaterplaneLines(const WaterplaneStation (&points)[kChinePoints + 1],
                                         const PlotterScale& scale, const std::string& header) {
  std::vector<std::string> lines{StartPlot, header};
  // Two opening lines, 13 points, the pen-down, 13 mirrored points and two closing lines make 31.
  lines.reserve(31);
  for (int j = 1; j <= kChinePoints; ++j) {
    lines.push_back(PointLine(points[j].Zw, points[j].Xw, scale));
    // The pen drops only after the first point, so the cutter reaches it lifted.
    if (j == 1) lines.push_back(PenDown(CutterTool));
  }
  for (int j = kChinePoints; j >= 1; --j) lines.push_back(PointLine(points[j].Zw, -points[j].Xw, scale));
  lines.push_back(PenUp(CutterTool));
  lines.push_back(EndPlot);
  return lines;
}

bool WriteWaterplaneFile(const WaterplaneStation (&points)[kChinePoints + 1], const PlotterScale& scale) {
  return WritePenPlotFile(kWaterplaneFile, WaterplaneLines(points, scale, PatternHeader(scale)));
}

void DrawWaterplaneOutline(DrawingSurface& area, const WaterplaneStation (&points)[kChinePoints + 1]) {
  area.Dot(points[1].Zw, points[1].Xw);
  for (int j = 2; j <= kChinePoints; ++j) area.LineTo(points[j].Zw, points[j].Xw, StandardColour(6));
}

}  // namespace tarvel
