/*
 * Builds the hand-plotting table by scanning each pattern file for marked points and formatting
 * them as text rows. WriteHandPlotTable loads the plotter scale first, because HandPlotTableLines
 * divides steps by it to get inches. HandPlotRow rounds those inches to two-decimal text and
 * derives the eighths and millimetres from that text, so the columns of a row agree.
 */
#include "development/HandPlotTable.h"

#include <cmath>

#include "development/PenPlot.h"
#include "development/Progress.h"
#include "model/PlotterScale.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr const char* kHandPlotFile = "handplot.txt";
constexpr size_t kZone = 14;
constexpr double kMillimetresPerInch = 25.4;

std::string millimetres(const std::string& inchText) {
  return FormatNumber(Val(inchText) * kMillimetresPerInch, "0.0");
}

}  // namespace

std::string PrintZones(const std::vector<std::string>& items) {
  std::string line;
  for (size_t i = 0; i < items.size(); ++i) {
    // Pads to the next multiple of 14 beyond the current length: 13 characters go to 14, but 14 go
    // to 28, so items never touch.
    if (i > 0) line.resize(kZone * (line.size() / kZone + 1), ' ');
    line += items[i];
  }
  return line;
}

std::string HandPlotEighths(const std::string& inchText) {
  const size_t point = inchText.find('.');
  // Without a point, npos takes the whole text. The sign stays in this part: -0.33 gives -0, and
  // 0.33 / 0.125 = 2.64 rounds to 3, so the result is -0-3/8.
  const std::string whole = inchText.substr(0, point);
  const double fraction = point == std::string::npos ? 0.0 : Val(inchText.substr(point));
  const long eighths = std::lround(std::fabs(fraction) / 0.125);
  return whole + "-" + std::to_string(eighths) + "/8";
}

std::string HandPlotRow(double xSteps, double ySteps, double scaleX, double scaleY) {
  const std::string x = FormatNumber(xSteps / scaleX, "0.00");
  const std::string y = FormatNumber(ySteps / scaleY, "0.00");
  return PrintZones({x, y, HandPlotEighths(x), HandPlotEighths(y), millimetres(x), millimetres(y)});
}

std::vector<std::string> HandPlotTableLines(const SharedState& s, const std::string& time,
                                            const std::string& date) {
  const double scaleX = s.PlotterScaleX.Num(), scaleY = s.PlotterScaleY.Num();
  const std::string rule(10, '_');
  std::vector<std::string> out;
  out.push_back(PrintZones({"Hand plotting file for " + s.DesignFileName, time, date}));
  out.push_back(PrintZones({"X in.", "Y in.", "X in-eights", "Y in-eights", "X mm", "Y mm"}));
  for (const std::string& file : PatternFileList(s, false)) {
    ShowProgress(s, "Adding " + file + " to HANDPLOT.TXT...");
    out.push_back(PrintZones({file, rule, rule, rule, rule, rule}));
    std::optional<std::vector<std::string>> lines = ReadLines(file);
    if (!lines) continue;
    // Both flags start afresh for each file, so a marker cannot reach into the next one.
    bool takeNext = false, takeAll = false;
    for (const std::string& line : *lines) {
      const HandPlotLineTest t = HandPlotLine(line);
      if (t.handPlot) takeNext = true;
      if (t.handPlotAll) takeAll = true;
      if (t.point && takeNext) {
        out.push_back(HandPlotRow(t.point->x, t.point->y, scaleX, scaleY));
        // A point needs takeNext to be taken; takeAll only keeps that flag from being cleared, so
        // later points follow without a new marker.
        if (!takeAll) takeNext = false;
      }
    }
  }
  return out;
}

UnwrittenFiles WriteHandPlotTable(SharedState& s) {
  UnwrittenFiles unwritten;
  LoadPlotterScale(s);
  NoteWrite(unwritten, WriteLines(kHandPlotFile, HandPlotTableLines(s, TimeText(), PlotDate())), kHandPlotFile);
  ShowProgress(s, "Done...");
  return unwritten;
}

}  // namespace tarvel
