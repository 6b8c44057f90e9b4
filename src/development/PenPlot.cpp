/*
 * Builds the text lines of a pen-plot file and takes such lines apart again. When writing, a
 * position runs through PointLine and PlotSteps to StepsPointLine, and the caller gathers the
 * results for WritePenPlotFile. The overloads that take a PlotterScale use its values at the
 * moment of the call, so the scales must be settled first. The line tests keep nothing between
 * calls, so a reader has to carry the current tool, pen state and hand-plot flags from line to
 * line itself.
 */
#include "development/PenPlot.h"

#include <cmath>
#include <limits>

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

bool has(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// The scale as the pattern header writes it: a blank stands where the sign
// of a negative number would be.
std::string signedScale(double scale) {
  std::string text = PlainNumber(scale);
  return text[0] == '-' ? text : " " + text;
}

// Empty both for a line without the keyword and for one that has it but holds no blank; callers
// see no difference.
std::optional<PlotPoint> pointIf(bool isPoint, std::string_view line) {
  if (!isPoint) return std::nullopt;
  return ParsePointLine(line);
}

}  // namespace

std::string PlotDate(const std::string& isoDate) {
  if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-') return isoDate;
  return isoDate.substr(5, 2) + "-" + isoDate.substr(8, 2) + "-" + isoDate.substr(0, 4);
}

std::string PlotDate() { return PlotDate(DateText()); }

std::string PatternHeader(double scaleX, double scaleY, const std::string& date) {
  return "/* TARVEL: " + date + " Xscale:" + signedScale(scaleX) + " Yscale:" + signedScale(scaleY) + " */";
}

std::string PatternHeader(const PlotterScale& scale) {
  return PatternHeader(scale.PlotterScaleX.Num(), scale.PlotterScaleY.Num(), PlotDate());
}

std::string PanelHeader(double scaleX, double scaleY, const std::string& date) {
  return "/* Hull Xscale: " + PlainNumber(scaleX) + " Yscale: " + PlainNumber(scaleY) + " " + date + " */";
}

std::string PanelHeader(const PlotterScale& scale) {
  return PanelHeader(scale.PlotterScaleX.Num(), scale.PlotterScaleY.Num(), PlotDate());
}

std::string PenUp(int tool) { return std::to_string(tool) + " penup"; }
std::string PenDown(int tool) { return std::to_string(tool) + " pendown"; }

long long PlotSteps(double value) {
  if (!std::isfinite(value)) return 0;
  // A cast alone cuts toward zero and would put both 0.7 and -0.7 on step 0; floor gives 0 and -1,
  // so steps are equally wide on both sides of the origin.
  const double down = std::floor(value);
  // 2^63 is exact as a double; anything at or beyond it does not fit.
  constexpr double limit = 9223372036854775808.0;
  if (down >= limit) return std::numeric_limits<long long>::max();
  // -2^63 itself fits the result, so this test is strict where the upper one is not. Without the
  // two tests the cast could be undefined.
  if (down < -limit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(down);
}

std::string StepsPointLine(long long xSteps, long long ySteps) {
  return std::to_string(xSteps) + " " + std::to_string(ySteps) + " acut";
}

std::string PointLine(double x, double y, double scaleX, double scaleY) {
  // Scaling comes before rounding: at 500 steps a unit, 2.5 gives 1250 and -0.7501 gives
  // floor(-375.05) = -376.
  return StepsPointLine(PlotSteps(x * scaleX), PlotSteps(y * scaleY));
}

std::string PointLine(double x, double y, const PlotterScale& scale) {
  return PointLine(x, y, scale.PlotterScaleX.Num(), scale.PlotterScaleY.Num());
}

bool WritePenPlotFile(const std::string& fileName, const std::vector<std::string>& lines) {
  return WriteLines(fileName, lines);
}

std::vector<std::string> PatternFileList(const SharedState& s, bool withSheet) {
  std::vector<std::string> files;
  if (s.Stem == 1) files.push_back("stem.vq");
  files.push_back("transom.vq");
  for (int b = 1; b <= 3; ++b) files.push_back("bhead" + std::to_string(b) + ".vq");
  if (s.Deck == 1) files.push_back("deck.vq");
  if (s.Keel == 1) files.push_back("keel.vq");
  if (s.Soles == 1) {
    files.push_back("sole1.vq");
    files.push_back("sole2.vq");
  }
  for (int k = 1; k <= 8; ++k)
    if (s.FramePositions[k - 1].Num() > 0) files.push_back("frame" + std::to_string(k) + ".vq");
  if (withSheet) files.push_back("4x8.vq");
  // Stops one short of Chines(): 5 lists chine1 to chine4, and 1 or less lists none.
  for (int i = 1; i < s.Chines(); ++i) files.push_back("chine" + std::to_string(i) + ".vq");
  return files;
}

std::optional<PlotPoint> ParsePointLine(std::string_view line) {
  const size_t first = line.find(' ');
  if (first == std::string_view::npos) return std::nullopt;
  PlotPoint p;
  p.x = Val(line.substr(0, first));
  const size_t second = line.find(' ', first + 1);
  if (second == std::string_view::npos) {
    p.y = Val(line.substr(first + 1));
  } else {
    // In "1250 -375 acut" the blanks are at 4 and 9, which gives x 1250, y -375 and rest " acut".
    // A second blank right after the first would leave y without text, read as 0.
    p.y = Val(line.substr(first + 1, second - first - 1));
    p.rest = std::string(line.substr(second));
  }
  return p;
}

HpglLineTest HpglLine(std::string_view line) {
  struct Command { const char* text; int tool; bool down; bool bare; };
  // The numbered forms must stand before the bare ones: "0 pendown" also contains "pendown" and
  // would otherwise be taken as tool 1.
  static constexpr Command commands[] = {
      {"0 penup", 0, false, false}, {"0 pendown", 0, true, false}, {"1 penup", 1, false, false},
      {"1 pendown", 1, true, false}, {"pendown", 1, true, true},   {"penup", 1, false, true},
  };
  HpglLineTest t;
  for (const Command& c : commands)
    if (has(line, c.text)) {
      t.tool = c.tool;
      t.penDown = c.down;
      t.bare = c.bare;
      break;
    }
  t.point = pointIf(has(line, "acut"), line);
  return t;
}

HandPlotLineTest HandPlotLine(std::string_view line) {
  HandPlotLineTest t;
  t.handPlot = has(line, "hand plot");
  // This text contains "hand plot", so handPlot is set as well whenever this flag is.
  t.handPlotAll = has(line, "hand plot all");
  t.point = pointIf(has(line, "acut"), line);
  return t;
}

DxfLineTest DxfLine(std::string_view line) {
  DxfLineTest t;
  if (has(line, "penup")) {
    t.kind = DxfLineKind::PenUp;
  } else if (has(line, "pendown")) {
    t.kind = DxfLineKind::PenDown;
  } else if (has(line, "acut") || has(line, "aline")) {
    t.point = ParsePointLine(line);
    if (t.point) t.kind = DxfLineKind::Point;
  } else if (has(line, "start_spline")) {
    t.kind = DxfLineKind::StartSpline;
  }
  return t;
}

// DxfLine reports a plain "end_spline" line as Other, so a reader inside a spline block needs this
// separate test.
bool IsEndSpline(std::string_view line) { return has(line, "end_spline"); }

std::optional<PlotPoint> LevellingPoint(std::string_view line) {
  return pointIf(has(line, "acut") || has(line, "aline") || has(line, "spline_pt"), line);
}

}  // namespace tarvel
