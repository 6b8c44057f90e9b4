// The offsets table's inch-and-eighths entry, typed character by character
// into a cell as the user types it: the cell shows the value of the entry,
// and the repaint after it leaves no NaN or infinity behind.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "model/ChinePoints.h"
#include "platform/NumberText.h"
#include "views/OffsetsGrid.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputCursor in(data, size);
  const uint8_t control = in.Byte();
  const std::string typed = in.Rest().substr(0, 32);

  SharedState s;
  s.Form1.AutoSpline = (control & 1) == 0;
  RunModelRepaint(s);
  // One repaint after the whole entry, not one per key as in the window,
  // so that the run tries many more entries.
  s.Hooks.MainWindow = [] {};
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 1 + (control >> 3) % (g.Rows() - 1);
  g.col = 2 + ((control >> 1) & 3) % 3;
  int b = 0, c = 0;
  if (!g.RowOffset(g.row, &b, &c)) Fail("a value cell has no offset");

  for (size_t n = 1; n <= typed.size(); ++n) {
    const std::string text = typed.substr(0, n);
    const double v = ReadEighths(text);
    StoreCellEntry(s, g, text);
    const std::string& cell = g.cells[g.row][g.col];
    if (std::isfinite(v)) Check(Val(cell) == Val(PlainNumber(v)), "the cell does not show the entry: " + text);
  }
  RunModelRepaint(s);
  CheckFiniteGeometry(s, "after typing " + typed);
  return 0;
}
