// The options file "hull.dat": any file leaves every box at 0 or 1 and the
// export path derived from the export box; a value a box refuses, or a line
// the file lacks, leaves that box as it was, and the read touches nothing
// but the boxes and the export box. What it gave is written and read back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "patterns/OptionsFile.h"
#include "patterns/PatternDialog.h"
#include "platform/Files.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// The boxes' states before the read, drawn from the input so that a kept
// state is told from a value read.
uint32_t priorBoxes(const std::string& bytes) {
  uint32_t h = 2166136261u;
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

// A line of digits alone, blanks around them allowed; nullopt otherwise.
std::optional<unsigned long long> digitsOnly(const std::string& line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const size_t last = line.find_last_not_of(' ');
  const std::string digits = line.substr(first, last - first + 1);
  if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoull(digits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!ReplaceFile(kOptionsFile, bytes)) Fail("cannot write the options file");

  // One state for the whole run: it is large, and every field the reader
  // may set is reset here.
  static SharedState s;
  PatternOptions& options = s;
  options = PatternOptions{};
  const uint32_t prior = priorBoxes(bytes);
  for (int i = 0; i < kOptionBoxes; ++i) options.*kOptionsFileBoxes[i] = (prior >> i) & 1;
  s.Form3.Text6 = "before";
  const std::string untouched = Fingerprint(s);
  Check(ReadOptionsFile(s), "an existing options file was not read");
  Check(Fingerprint(s) == untouched, "the read changed more than the boxes and the export box");

  const std::vector<std::string> lines = SplitLines(bytes);
  const OptionsRecord record = ParseOptionsFile(bytes);
  for (int i = 0; i < kOptionBoxes; ++i) {
    const int box = options.*kOptionsFileBoxes[i];
    const int before = (prior >> i) & 1;
    Check(box == 0 || box == 1, "box not 0 or 1");
    const std::string where = "box " + std::to_string(i + 1) + ": ";
    if (static_cast<size_t>(i) >= lines.size()) {
      Check(!record.Boxes[i] && box == before, where + "a missing line changed the box");
      continue;
    }
    Check(record.Boxes[i] ? box == *record.Boxes[i] : box == before, where + "not as the file gave it");
    if (const std::optional<unsigned long long> n = digitsOnly(lines[i]))
      Check(*n <= 1 ? box == static_cast<int>(*n) : box == before, where + "a whole number read wrongly");
  }
  Check(s.Form3.Text6.find_first_of("\r\n") == std::string::npos, "line break in the export box");
  Check(s.Form3.Text6 == (lines.size() > static_cast<size_t>(kOptionBoxes) ? lines[kOptionBoxes] : ""),
        "the export box is not line 11");
  Check(s.ExportPath == ExportPathOf(s.Form3.Text6), "export path out of step with its box");

  const OptionsRecord back = ParseOptionsFile(JoinCrLf(OptionsFileLines(s)));
  for (int i = 0; i < kOptionBoxes; ++i)
    Check(back.Boxes[i] && *back.Boxes[i] == options.*kOptionsFileBoxes[i], "box changed by writing");
  Check(back.ExportText == s.Form3.Text6, "export box changed by writing");
  return 0;
}
