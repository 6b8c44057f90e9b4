// The design-file reader in both forms, with its comma rewrite. A refused
// file must leave the state exactly as it was; a read design, written and
// read back, must give the same file again.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "model/DesignFile.h"
#include "platform/Files.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// A state that counts its repaints instead of running them.
struct Harness {
  SharedState s;
  int repaints = 0;
  Harness() {
    s.Hooks.MainWindow = [this] { ++repaints; };
    s.Hooks.MainView = [this] { ++repaints; };
  }
};

// Both forms read `name`: the start-up form the design file name, the Open
// dialog's form its selected file.
void choose(SharedState& s, const std::string& name) {
  s.DesignFileName = name;
  s.Form4.Folder = CurrentDirectory();
  s.Form4.SelectedFile = name;
}

// Writes the design, reads it back into `s` through the Open dialog and
// returns the lines written.
std::vector<std::string> writeAndReadBack(SharedState& s, const std::string& name) {
  if (!WriteDesignFile(s, name)) Fail("cannot write " + name);
  std::vector<std::string> lines = ReadLines(name).value_or(std::vector<std::string>{});
  choose(s, name);
  if (!ReadDesignFile(s, DesignReadForm::OpenDialog)) Fail("a written design is refused");
  return lines;
}

}  // namespace

// The first byte chooses the form and the check mark before the read; the
// rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputCursor in(data, size);
  const uint8_t control = in.Byte();
  const DesignReadForm form = (control & 1) ? DesignReadForm::OpenDialog : DesignReadForm::StartUp;
  const std::string file = in.Rest();
  if (!ReplaceFile("in.tvl", file)) Fail("cannot write the input file");

  Harness h;
  h.s.Form1.AutoSpline = (control & 2) != 0;
  h.s.FramePositions[3] = 7.5;
  h.s.DesignerName = "before";
  h.s.Status().SetText(1, "before");
  choose(h.s, "in.tvl");
  const std::string before = Fingerprint(h.s);
  if (!ReadDesignFile(h.s, form)) {
    Check(Fingerprint(h.s) == before, "a refused read changed the state");
    Check(h.repaints == 0, "a refused read repainted");
    return 0;
  }
  Check(h.s.Chines() >= 2 && h.s.Chines() <= kMaxChines, "chine count outside 2..30");
  CheckFiniteGeometry(h.s, "after the read");

  // A value never set is written as an empty line and reads back as 0, so
  // the first write may differ from the second there; from then on the
  // file stays the same.
  const std::vector<std::string> first = writeAndReadBack(h.s, "w1.tvl");
  const std::vector<std::string> second = writeAndReadBack(h.s, "w2.tvl");
  const std::vector<std::string> third = writeAndReadBack(h.s, "w3.tvl");
  Check(first.size() == second.size(), "a written design reads back with another length");
  for (size_t i = 0; i < first.size(); ++i)
    if (first[i] != second[i] && !(first[i].empty() && second[i] == "0"))
      Fail("a written design reads back differently in line " + std::to_string(i + 1) + ": " + first[i] + " / " +
           second[i]);
  Check(second == third, "a design written twice changes");
  return 0;
}
