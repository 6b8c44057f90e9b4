// The options file reader on arbitrary bytes: every box it sets is 0 or 1,
// and what it read is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "patterns/OptionsFile.h"
#include "platform/Files.h"

using namespace tarvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const OptionsRecord r = ParseOptionsFile(bytes);
  if (r.ExportText.find_first_of("\r\n") != std::string::npos) std::abort();

  // One state for the whole run: it is large, and every field the writer
  // reads is set below.
  static SharedState s;
  PatternOptions& options = s;
  for (int i = 0; i < kOptionBoxes; ++i) {
    if (r.Boxes[i] && *r.Boxes[i] != 0 && *r.Boxes[i] != 1) std::abort();
    options.*kOptionsFileBoxes[i] = r.Boxes[i].value_or(0);
  }
  s.Form3.Text6 = r.ExportText;

  const OptionsRecord back = ParseOptionsFile(JoinCrLf(OptionsFileLines(s)));
  for (int i = 0; i < kOptionBoxes; ++i)
    if (!back.Boxes[i] || *back.Boxes[i] != options.*kOptionsFileBoxes[i]) std::abort();
  if (back.ExportText != r.ExportText) std::abort();
  return 0;
}
