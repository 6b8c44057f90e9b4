// The HPGL export's line tests over any pen-plot file: the first tool
// command that the line holds, in the fixed order, and its point; point
// lines written from numbers in the input read back as those numbers.
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const std::string& line : PenPlotFileLines(data, size, "bhead1.vq")) {
    const HpglLineTest t = HpglLine(line);
    const bool command = contains(line, "penup") || contains(line, "pendown");
    Check(command == (t.tool != -1), "a tool command found or missed: " + line);
    if (command) {
      Check(t.tool == 0 || t.tool == 1, "a tool other than 0 and 1");
      const bool tool0 = contains(line, "0 penup") || contains(line, "0 pendown");
      Check((t.tool == 0) == tool0, "tool 0 not taken first: " + line);
      Check(!t.bare || (t.tool == 1 && !tool0 && !contains(line, "1 penup") && !contains(line, "1 pendown")),
            "a numbered command taken as bare: " + line);
    }
    CheckPoint(line, contains(line, "acut"), t.point);
  }
  CheckKnownPoints(data, size, {"acut"}, [](std::string_view line) { return HpglLine(line).point; });
  return 0;
}
