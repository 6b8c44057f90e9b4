/*
 * Turns pen-plot lines into DXF, where each item is a group code line followed by a value line.
 * DxfLines makes one pass over the plot, carrying the pen state and the current point in inches
 * from line to line, and DxfWriter appends what is drawn to a single list. ExportDxf passes
 * DxfLines to the shared export run, which reads the pattern files and writes the results.
 */
#include "development/DxfExport.h"

#include <cmath>
#include <limits>

#include "development/HpglExport.h"
#include "development/PenPlot.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

struct Inches {
  double x = 0.0, y = 0.0;
};

class DxfWriter {
 public:
  explicit DxfWriter(std::vector<std::string>& out) : out_(out) {}
  void item(const char* code, const std::string& value) {
    out_.push_back(code);
    out_.push_back(value);
  }
  void entity(const char* type) {
    item("  0", type);
    item("  8", "0");
  }
  void xy(const Inches& p, const char* codeX = " 10", const char* codeY = " 20") {
    item(codeX, PlainNumber(p.x));
    item(codeY, PlainNumber(p.y));
  }

 private:
  // Refers to the caller's list, which must outlive the writer.
  std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> DxfLines(const std::vector<std::string>& penPlot, double scaleX, double scaleY) {
  std::vector<std::string> out;
  DxfWriter dxf(out);
  dxf.item("  0", "SECTION");
  dxf.item("  2", "ENTITIES");
  // A scale below one step per inch can carry a point past the largest
  // number; it is held there rather than written as 0.
  auto held = [](double v) { return std::isinf(v) ? std::copysign(std::numeric_limits<double>::max(), v) : v; };
  auto inches = [&](const PlotPoint& p) { return Inches{held(p.x / scaleX), held(p.y / scaleY)}; };
  Inches current, previous;
  bool penDown = false;
  for (size_t i = 0; i < penPlot.size(); ++i) {
    const DxfLineTest test = DxfLine(penPlot[i]);
    switch (test.kind) {
      case DxfLineKind::PenUp:
        penDown = false;
        break;
      case DxfLineKind::PenDown:
        penDown = true;
        break;
      case DxfLineKind::Point:
        // The point moves with the pen up too, so a drawn line starts where the pen was set down.
        // At scale 500, a point 0 0, a pen-down and a point 500 0 give one LINE from 0, 0 to 1, 0.
        previous = current;
        current = inches(*test.point);
        if (penDown) {
          dxf.entity("LINE");
          dxf.xy(previous);
          dxf.xy(current, " 11", " 21");
        }
        break;
      case DxfLineKind::StartSpline: {
        // Every line up to "end_spline" is a vertex, whatever its keyword.
        // A block with none writes nothing.
        std::vector<Inches> block;
        // Advances the outer index to the end_spline line, which the outer loop then steps past. A
        // block never closed runs to the end of the plot.
        for (++i; i < penPlot.size() && !IsEndSpline(penPlot[i]); ++i)
          if (const std::optional<PlotPoint> p = ParsePointLine(penPlot[i])) block.push_back(inches(*p));
        if (block.empty()) break;
        dxf.entity("POLYLINE");
        dxf.item(" 66", "     1");
        dxf.item(" 10", "0.0");
        dxf.item(" 20", "0.0");
        for (const Inches& v : block) {
          dxf.entity("VERTEX");
          dxf.xy(v);
        }
        dxf.item("  0", "SEQEND");
        // The next pen-down line continues from the last vertex.
        current = block.back();
        break;
      }
      case DxfLineKind::Other:
        break;
    }
  }
  dxf.item("  0", "ENDSEC");
  dxf.item("  0", "EOF");
  return out;
}

UnwrittenFiles ExportDxf(SharedState& s) {
  return ExportPatternFiles(s, "chine*.dxf", ".dxf", "Exporting to DXF...", DxfLines);
}

}  // namespace tarvel
