#include "development/HpglExport.h"

#include <algorithm>
#include <cfloat>

#include "development/PenPlot.h"
#include "development/Progress.h"
#include "model/PlotterScale.h"
#include "platform/Files.h"

namespace tarvel {

namespace {

constexpr double kUnitsPerInch = 1016;

// A number as the move lines write it: a blank where a "-" would be.
std::string signedText(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// Plotter units of a coordinate in steps. One so large that the product
// overflows a double is held at the end of the range like any other too
// large to hold, not taken for a value that is no number.
long long plotterUnits(double steps, double scale) {
  return PlotSteps(std::clamp(steps * kUnitsPerInch / scale, -DBL_MAX, DBL_MAX));
}

}  // namespace

std::vector<std::string> HpglLines(const std::vector<std::string>& penPlot, double scaleX, double scaleY) {
  std::vector<std::string> out{"SP 1;"};
  int tool = CutterTool;
  int selected = MarkerPen;
  std::string move = "PU ";
  for (const std::string& line : penPlot) {
    const HpglLineTest test = HpglLine(line);
    if (test.tool >= 0) {
      tool = test.tool;
      move = std::string(test.penDown ? "PD" : "PU") + (test.bare ? "" : " ");
    }
    if (!test.point) continue;
    if (tool != selected) {
      out.push_back(tool == MarkerPen ? "SP 1;" : "SP 3;");
      selected = tool;
    }
    out.push_back(move + signedText(plotterUnits(test.point->x, scaleX)) + ", " +
                  signedText(plotterUnits(test.point->y, scaleY)) + ";");
  }
  return out;
}

std::string ExportFileName(const std::string& exportPath, const std::string& patternFile, const std::string& ext) {
  std::string base = patternFile;
  if (base.size() >= 3 && base.compare(base.size() - 3, 3, ".vq") == 0) base.resize(base.size() - 3);
  return JoinPath(exportPath, base + ext);
}

void DeleteOldExports(const std::string& exportPath, const std::string& pattern) {
  for (const std::string& name : ListMatching(exportPath, pattern)) DeleteFile(JoinPath(exportPath, name));
}

UnwrittenFiles ExportPatternFiles(SharedState& s, const std::string& oldExports, const std::string& ext,
                                  const std::string& progress, PlotConversion convert) {
  UnwrittenFiles unwritten;
  DeleteOldExports(s.ExportPath, oldExports);
  LoadPlotterScale(s);
  const double scaleX = s.PlotterScaleX.Num(), scaleY = s.PlotterScaleY.Num();
  for (const std::string& pattern : PatternFileList(s, true)) {
    const std::string out = ExportFileName(s.ExportPath, pattern, ext);
    ShowProgress(s, progress + out);
    const std::vector<std::string> lines = ReadLines(pattern).value_or(std::vector<std::string>{});
    NoteWrite(unwritten, WriteLines(out, convert(lines, scaleX, scaleY)), out);
  }
  ShowProgress(s, "Done...");
  return unwritten;
}

UnwrittenFiles ExportHpgl(SharedState& s) {
  return ExportPatternFiles(s, "chine*.plt", ".plt", "Exporting to HPGL...", HpglLines);
}

}  // namespace tarvel
