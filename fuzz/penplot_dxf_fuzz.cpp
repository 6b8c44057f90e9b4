// The DXF export's line tests over any pen-plot file: only the first test
// that matches counts, and a point needs its blank; point lines written from
// numbers in the input read back as those numbers.
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const std::string& line : PenPlotFileLines(data, size, "chine1.vq")) {
    const DxfLineTest t = DxfLine(line);
    const bool up = contains(line, "penup");
    const bool down = !up && contains(line, "pendown");
    const bool keyword = !up && !down && (contains(line, "acut") || contains(line, "aline"));
    const bool spline = !up && !down && !keyword && contains(line, "start_spline");
    Check((t.kind == DxfLineKind::PenUp) == up, "pen-up: " + line);
    Check((t.kind == DxfLineKind::PenDown) == down, "pen-down: " + line);
    Check((t.kind == DxfLineKind::StartSpline) == spline, "polyline block: " + line);
    CheckPoint(line, keyword, t.point);
    Check((t.kind == DxfLineKind::Point) == t.point.has_value(), "a point without its kind: " + line);
    // Inside a block every line is parsed as a point, whatever its keyword.
    CheckPoint(line, true, ParsePointLine(line));
  }
  CheckKnownPoints(data, size, {"acut", "aline"}, [](std::string_view line) { return DxfLine(line).point; });
  return 0;
}
