// The levelling's line test over any pen-plot file: "acut", "aline" and
// "spline_pt" lines with a blank are points whose rest of line is kept;
// every other line is copied as it stands. Point lines written from numbers
// in the input read back as those numbers.
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const std::string& line : PenPlotFileLines(data, size, "chine2.vq")) {
    const bool keyword = contains(line, "acut") || contains(line, "aline") || contains(line, "spline_pt");
    CheckPoint(line, keyword, LevellingPoint(line));
  }
  CheckKnownPoints(data, size, {"acut", "aline", "spline_pt"}, LevellingPoint);
  return 0;
}
