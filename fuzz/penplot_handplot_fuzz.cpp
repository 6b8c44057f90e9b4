// The hand-plotting table over any pen-plot files: the table keeps what the
// nesting window relies on (no empty line, "vq" only on name lines, two
// decimal inch items first on every row), whatever the files hold; point
// lines written from numbers in the input read back as those numbers.
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"
#include "development/HandPlotTable.h"
#include "platform/NumberText.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

bool twoDecimals(const std::string& item) {
  const size_t point = item.find('.');
  if (point == std::string::npos || point == 0 || item.size() != point + 3) return false;
  for (size_t i = item[0] == '-' ? 1 : 0; i < item.size(); ++i)
    if (i != point && (item[i] < '0' || item[i] > '9')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t half = size / 2;
  const std::vector<std::string> transom = PenPlotFileLines(data, half, "transom.vq");
  PenPlotFileLines(data + half, size - half, "chine1.vq");
  SharedState s;
  s.ChineCount = 2;
  s.PlotterScaleX = 500.0;
  s.PlotterScaleY = 497.0;
  const std::vector<std::string> table = HandPlotTableLines(s, "12:00:00", "01-01-2027");
  Check(table.size() >= 2 + 5, "lines missing");
  int names = 0;
  size_t transomRows = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    const std::string& line = table[i];
    Check(!line.empty() && line.back() != ' ', "an empty line or trailing blanks");
    if (i == 1) continue;
    if (contains(line, "vq")) {
      ++names;
      continue;
    }
    if (names == 1) ++transomRows;
    const size_t blank = line.find(' ');
    Check(blank != std::string::npos, "a row of one item");
    const size_t y = line.find_first_not_of(' ', blank);
    Check(y != std::string::npos, "a row without its Y");
    Check(twoDecimals(line.substr(0, blank)) && twoDecimals(line.substr(y, line.find(' ', y) - y)),
          "a row's inches are not two-decimal numbers: " + line);
  }
  Check(names == 5, "a name line missing or a row taken for one");
  // A file without any marker gives no rows.
  bool marked = false;
  for (const std::string& line : transom) marked = marked || contains(line, "hand plot");
  Check(marked || transomRows == 0, "a row without a marker");
  CheckKnownPoints(data, size, {"acut"}, [](std::string_view line) { return HandPlotLine(line).point; });
  return 0;
}
