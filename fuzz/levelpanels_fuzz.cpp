// The levelling of a whole pen-plot file: every line that is no point line
// is kept as it stands, every point line becomes two whole step counts and
// the rest of its line, turned by the file's own finite angle about the
// origin and held at the range's ends; the file rewritten through "temp"
// holds the same lines.
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"
#include "development/LevelPanels.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Scales scales = DividingScalesFor(size);
  const std::vector<std::string> lines = PenPlotFileLines(data, size, "chine1.vq");
  const double theta = LevellingAngle(lines, scales.x, scales.y);
  Check(std::isfinite(theta) && std::fabs(theta) <= std::acos(-1.0) / 2, "no levelling angle");
  const std::vector<std::string> out = LevelledLines(lines, theta, scales.x, scales.y);
  Check(out.size() == lines.size(), "a line lost or added");

  const long double c = std::cos(static_cast<long double>(theta)), s = std::sin(static_cast<long double>(theta));
  const long double ratio = static_cast<long double>(scales.x) / scales.y;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::optional<PlotPoint> p = LevellingPoint(lines[i]);
    if (!p) {
      Check(out[i] == lines[i], "a line that is no point changed: " + lines[i]);
      continue;
    }
    const std::string& line = out[i];
    const size_t blank = line.find(' ');
    Check(blank != std::string::npos && line.size() >= p->rest.size() &&
              line.compare(line.size() - p->rest.size(), p->rest.size(), p->rest) == 0,
          "the rest of a point line lost: " + lines[i] + " -> " + line);
    const std::optional<long long> x = WholeNumber(std::string_view(line).substr(0, blank));
    const std::optional<long long> y =
        WholeNumber(std::string_view(line).substr(blank + 1, line.size() - p->rest.size() - blank - 1));
    Check(x && y, "a point that is not two whole numbers: " + line);
    // The turn in steps, exact enough in long double; the double rounding of
    // the sine and cosine is felt in proportion to the point's own size.
    const long double px = p->x, py = p->y;
    CheckSteps(*x, px * c - py * ratio * s, 1 + (std::fabs(px) + std::fabs(py) * ratio) * 1e-14L,
               "x off its turned point: " + lines[i] + " -> " + line);
    CheckSteps(*y, px / ratio * s + py * c, 1 + (std::fabs(px) / ratio + std::fabs(py)) * 1e-14L,
               "y off its turned point: " + lines[i] + " -> " + line);
  }

  Check(LevelPanelFile("chine1.vq", scales.x, scales.y), "the file was not levelled");
  Check(ReadLines("chine1.vq") == std::optional<std::vector<std::string>>(out), "the levelled file differs");
  return 0;
}
