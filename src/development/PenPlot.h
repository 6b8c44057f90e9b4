#pragma once
// The pen-plot file (".vq"): the program's own plotter format, one part per
// file, one command per line, CR LF line ends, coordinates in whole plotter
// steps. The plot starts with the cutter (tool 0) current and up.
//   start_plot                                         first line
//   /* TARVEL: 12-04-2013 Xscale: 500 Yscale: 500 */   header of the patterns
//   /* Hull Xscale: 500 Yscale: 500 12-04-2013 */      header of a developed panel
//   /* hand plot */                 the next point goes into the hand-plotting table
//   /* hand plot all points */      every later point of the file does
//   0 pendown, 0 penup              the cutter current, lowered or raised
//   1 pendown, 1 penup              the marking pen likewise
//   1250 -375 acut                  move the current tool to (x, y) steps
//   end_plot                        last line, right after a tool-up
// Readers take a line by case-sensitive substring tests, each reader in its
// own order (below); "aline" and "spline_pt" points are read by some readers
// and written by none. A point line is x, one blank, y, one blank, keyword:
// a line without any blank is a point for no reader.
//
// Writers collect a file's lines in a vector, append through the functions
// here, and put it on disk with WritePenPlotFile.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

constexpr int CutterTool = 0;
constexpr int MarkerPen = 1;

inline constexpr const char* StartPlot = "start_plot";
inline constexpr const char* EndPlot = "end_plot";
inline constexpr const char* HandPlotMarker = "/* hand plot */";
inline constexpr const char* HandPlotAllMarker = "/* hand plot all points */";

// ---- Writing ----

// Today's date as the headers write it, mm-dd-yyyy.
std::string PlotDate();
// An ISO date "yyyy-mm-dd" as mm-dd-yyyy; any other text is returned unchanged.
std::string PlotDate(const std::string& isoDate);

// "/* TARVEL: <date> Xscale: 500 Yscale: 500 */": each scale in plain form
// after a blank (a negative scale, which the calibration never gives, has
// its "-" in place of the blank).
std::string PatternHeader(double scaleX, double scaleY, const std::string& date);
// The same with the current plotter scales and today's date.
std::string PatternHeader(const PlotterScale& scale);

// "/* Hull Xscale: 500 Yscale: 500 <date> */": scales in plain form.
std::string PanelHeader(double scaleX, double scaleY, const std::string& date);
std::string PanelHeader(const PlotterScale& scale);

// "0 penup" / "1 pendown" for tool 0 or 1.
std::string PenUp(int tool);
std::string PenDown(int tool);

// Whole plotter steps: the largest whole number not greater than the value
// (-0.2 gives -1). A value that is no finite number gives 0; a value beyond
// the range of the result is held at its end.
long long PlotSteps(double value);

// "x y acut" of a position already in steps.
std::string StepsPointLine(long long xSteps, long long ySteps);
// "x y acut" of a position in drawing units (inches, or strip units during a
// development): x times scaleX and y times scaleY, each taken down to whole
// steps.
std::string PointLine(double x, double y, double scaleX, double scaleY);
// The same through PlotterScaleX and PlotterScaleY as they stand.
std::string PointLine(double x, double y, const PlotterScale& scale);

// Writes the lines (CR LF) to the file, replacing it whole. True when written.
bool WritePenPlotFile(const std::string& fileName, const std::vector<std::string>& lines);

// The order in which the converters visit the pattern files of a run:
// "stem.vq" (Stem ticked), "transom.vq", "bhead1.vq".."bhead3.vq", "deck.vq"
// (Deck), "keel.vq" (Keel), "sole1.vq" and "sole2.vq" (Soles), frame<k>.vq
// for each FramePositions(k-1) > 0, "4x8.vq" when `withSheet` (the HPGL and
// DXF exports; the hand-plotting table leaves it out), chine1.vq to
// chine<N-1>.vq. A box counts as ticked at exactly 1.
std::vector<std::string> PatternFileList(const SharedState& s, bool withSheet);

// ---- Reading ----

// A point line as the readers parse it: x is the text before the first
// blank, y the text after it up to the next blank, both read as number text
// (no digits give 0), in plotter steps.
struct PlotPoint {
  double x = 0.0;
  double y = 0.0;
  std::string rest;  // from the blank after y to the end (" acut"); empty when y ends the line
};
// nullopt when the line holds no blank at all.
std::optional<PlotPoint> ParsePointLine(std::string_view line);

// HPGL export: the first match of "0 penup", "0 pendown", "1 penup",
// "1 pendown", "pendown", "penup" sets the tool and the pen (the bare forms
// count as tool 1); then, on every line, "acut" is a point.
struct HpglLineTest {
  int tool = -1;            // 0 or 1 after a tool command; -1 when the line holds none
  bool penDown = false;     // with a tool command: lowered (true) or raised
  bool bare = false;        // the command was a bare "pendown" or "penup"
  std::optional<PlotPoint> point;
};
HpglLineTest HpglLine(std::string_view line);

// Hand-plotting table: "hand plot" takes the next point, then "hand plot
// all" takes every later one, then "acut" is a point (taken while a flag is set).
struct HandPlotLineTest {
  bool handPlot = false;
  bool handPlotAll = false;
  std::optional<PlotPoint> point;
};
HandPlotLineTest HandPlotLine(std::string_view line);

// DXF export: the first match of "penup" (either tool), "pendown", "acut"
// or "aline" (a point), "start_spline" (a polyline block follows).
enum class DxfLineKind { Other, PenUp, PenDown, Point, StartSpline };
struct DxfLineTest {
  DxfLineKind kind = DxfLineKind::Other;
  std::optional<PlotPoint> point;  // with Point
};
DxfLineTest DxfLine(std::string_view line);
// The line that ends a "start_spline" block.
bool IsEndSpline(std::string_view line);

// Levelling: a line holding "acut", "aline" or "spline_pt" is a point, fitted
// and rewritten; nullopt for every other line, which is copied unchanged.
std::optional<PlotPoint> LevellingPoint(std::string_view line);

}  // namespace tarvel
