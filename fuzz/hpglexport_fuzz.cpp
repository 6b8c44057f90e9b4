// The HPGL export of a whole pen-plot file: every line written is a pen
// selection or a move, a pen is selected exactly when a point needs another
// one, each move goes up or down as the last pen command said, and each
// coordinate is the point in plotter units, held at the range's ends.
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"
#include "development/HpglExport.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// A coordinate of a move line as written: " 12" or "-12".
long long signedNumber(const std::string& text, const std::string& move) {
  Check(!text.empty() && (text[0] == ' ' || text[0] == '-'), "a coordinate without its sign place: " + move);
  const std::optional<long long> v = WholeNumber(text[0] == ' ' ? text.substr(1) : text);
  Check(v.has_value() && (text[0] == ' ') == (*v >= 0), "a coordinate that is no whole number: " + move);
  return *v;
}

void checkUnits(long long written, double steps, double scale, const std::string& move) {
  const long double exact = std::floor(static_cast<long double>(steps) * 1016 / scale);
  CheckSteps(written, exact, 1 + std::fabs(exact) * 1e-14L, "a coordinate off its point: " + move);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Scales scales = ScalesFor(size);
  const std::vector<std::string> lines = PenPlotFileLines(data, size, "chine1.vq");
  const std::vector<std::string> out = HpglLines(lines, scales.x, scales.y);
  CheckNoNonNumber(out);
  Check(!out.empty() && out[0] == "SP 1;", "the marking pen not selected first");

  // The plot starts with the cutter current and up, the marking pen selected.
  int tool = 0, selected = 1;
  std::string command = "PU ";
  size_t next = 1;
  for (const std::string& line : lines) {
    const HpglLineTest t = HpglLine(line);
    if (t.tool >= 0) {
      tool = t.tool;
      command = std::string(t.penDown ? "PD" : "PU") + (t.bare ? "" : " ");
    }
    if (!t.point) continue;
    if (tool != selected) {
      Check(next < out.size() && out[next] == (tool == 1 ? "SP 1;" : "SP 3;"), "no pen selected for: " + line);
      selected = tool;
      ++next;
    }
    Check(next < out.size(), "no move for: " + line);
    const std::string& move = out[next++];
    Check(move.rfind(command, 0) == 0, "a move with the wrong pen state: " + move + " for " + line);
    const size_t comma = move.find(", ", command.size());
    Check(comma != std::string::npos && move.back() == ';', "not a move line: " + move);
    checkUnits(signedNumber(move.substr(command.size(), comma - command.size()), move), t.point->x, scales.x, move);
    checkUnits(signedNumber(move.substr(comma + 2, move.size() - comma - 3), move), t.point->y, scales.y, move);
  }
  Check(next == out.size(), "a line written for no point: " + (next < out.size() ? out[next] : ""));
  return 0;
}
