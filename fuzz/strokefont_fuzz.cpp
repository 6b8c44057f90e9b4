// The stroke font "rundle.fnt": whatever the file holds, reading ends at its
// end, nothing is sized by a count it states, every point is finite, and a
// label drawn with it is a sequence of whole marking-pen strokes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "development/PenPlot.h"
#include "development/StrokeFont.h"
#include "platform/Files.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputCursor in(data, size);
  const std::string label = in.Text(6);
  const double angle = in.Byte() * 15.0;
  const std::string font = in.Rest();

  const std::vector<FontStroke> strokes = ParseStrokeFont(font);
  size_t points = 0;
  for (const FontStroke& st : strokes) {
    points += st.points.size();
    for (auto [x, y] : st.points) Check(std::isfinite(x) && std::isfinite(y), "a glyph point is not finite");
  }
  // Every record holds at least a character and a count field, every point
  // two fields, and every field at least one byte.
  Check(strokes.size() <= font.size() / 2 + 1, "more records than the file can hold");
  Check(points <= font.size() / 2, "more points than the file can hold");
  for (size_t i = 0; i + 1 < strokes.size(); ++i) Check(strokes[i].complete, "a cut record before the last");

  if (!ReplaceFile(StrokeFontFile, font)) Fail("cannot write the font");
  SharedState s;
  s.PlotterScaleX = 500.0;
  s.PlotterScaleY = 500.0;
  std::vector<std::string> out;
  WriteStrokeText(s, out, label, 0.375, angle, 0.25, 0.25);
  // "1 penup", first point, "1 pendown", further points, "1 penup".
  size_t i = 0;
  while (i < out.size()) {
    Check(out[i] == "1 penup", "a stroke does not start with the pen raised");
    Check(i + 1 < out.size() && ParsePointLine(out[i + 1]).has_value(), "no first point");
    Check(i + 2 < out.size() && out[i + 2] == "1 pendown", "no pen-down after the first point");
    i += 3;
    while (i < out.size() && out[i] != "1 penup") {
      Check(ParsePointLine(out[i]).has_value() && out[i].find(" acut") != std::string::npos, "not a point line");
      ++i;
    }
    Check(i < out.size(), "a stroke ends with the pen down");
    ++i;
  }
  return 0;
}
