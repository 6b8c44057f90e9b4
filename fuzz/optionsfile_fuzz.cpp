// The options file "hull.dat": any file leaves every box at 0 or 1 and the
// export path derived from the export box, and what it gave is written and
// read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "patterns/OptionsFile.h"
#include "patterns/PatternDialog.h"
#include "platform/Files.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  EnterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!ReplaceFile(kOptionsFile, bytes)) Fail("cannot write the options file");

  // One state for the whole run: it is large, and every field the reader
  // may set is reset here.
  static SharedState s;
  PatternOptions& options = s;
  options = PatternOptions{};
  s.Form3.Text6.clear();
  Check(ReadOptionsFile(s), "an existing options file was not read");
  for (int PatternOptions::*box : kOptionsFileBoxes) Check(options.*box == 0 || options.*box == 1, "box not 0 or 1");
  Check(s.Form3.Text6.find_first_of("\r\n") == std::string::npos, "line break in the export box");
  Check(s.ExportPath == ExportPathOf(s.Form3.Text6), "export path out of step with its box");

  const OptionsRecord back = ParseOptionsFile(JoinCrLf(OptionsFileLines(s)));
  for (int i = 0; i < kOptionBoxes; ++i)
    Check(back.Boxes[i] && *back.Boxes[i] == options.*kOptionsFileBoxes[i], "box changed by writing");
  Check(back.ExportText == s.Form3.Text6, "export box changed by writing");
  return 0;
}
