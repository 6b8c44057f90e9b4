// The DXF export of a whole pen-plot file: group codes and values in pairs,
// one section of LINE and POLYLINE entities in the format's own forms, a
// LINE for each point drawn with the pen down, joined to the point before,
// a POLYLINE for each spline block with a point, and every number a plain
// number that is the point in inches.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "PenPlotFuzz.h"
#include "development/DxfExport.h"
#include "platform/NumberText.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

struct Inches {
  long double x = 0, y = 0;
};

// The plain form: digits with at most one point inside, an exponent of two
// or three digits.
bool plainNumber(const std::string& t) {
  auto digitsEnd = [&](size_t from) { return std::min(t.find_first_not_of("0123456789", from), t.size()); };
  size_t i = t[0] == '-' ? 1 : 0;
  if (digitsEnd(i) == i) return false;
  i = digitsEnd(i);
  if (i < t.size() && t[i] == '.') {
    if (digitsEnd(i + 1) == i + 1) return false;
    i = digitsEnd(i + 1);
  }
  if (i == t.size()) return true;
  if (t[i] != 'E' || i + 2 >= t.size() || (t[i + 1] != '+' && t[i + 1] != '-')) return false;
  const std::string exponent = t.substr(i + 2);
  return (exponent.size() == 2 || exponent.size() == 3) && exponent.find_first_not_of("0123456789") == std::string::npos;
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& out) : out_(out) {
    Check(out.size() % 2 == 0, "a group code without its value");
  }
  bool atEnd() const { return next_ >= out_.size(); }
  void item(const char* code, const std::string& value) {
    Check(next_ + 1 < out_.size() && out_[next_] == code && out_[next_ + 1] == value,
          std::string("expected ") + code + " " + value + " at item " + std::to_string(next_));
    next_ += 2;
  }
  void number(const char* code, long double inches) {
    Check(next_ + 1 < out_.size() && out_[next_] == code, std::string("expected group ") + code);
    const std::string& text = out_[next_ + 1];
    Check(!text.empty() && plainNumber(text), "not a plain number: " + text);
    // Fifteen significant digits; the largest double stands for anything beyond.
    const long double written = Val(text);
    const long double held = std::fmin(std::fabs(inches), static_cast<long double>(1.79769313486231e308));
    Check(std::fabs(std::fabs(written) - held) <= held * 1e-14L + 1e-300L &&
              (written == 0 || (written < 0) == (inches < 0)),
          "a coordinate off its point: " + text);
    next_ += 2;
  }
  void point(const Inches& p, const char* codeX, const char* codeY) {
    number(codeX, p.x);
    number(codeY, p.y);
  }

 private:
  const std::vector<std::string>& out_;
  size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Scales scales = DividingScalesFor(size);
  const std::vector<std::string> lines = PenPlotFileLines(data, size, "chine1.vq");
  const std::vector<std::string> out = DxfLines(lines, scales.x, scales.y);
  CheckNoNonNumber(out);
  auto inches = [&](const PlotPoint& p) {
    return Inches{static_cast<long double>(p.x) / scales.x, static_cast<long double>(p.y) / scales.y};
  };

  Reader dxf(out);
  dxf.item("  0", "SECTION");
  dxf.item("  2", "ENTITIES");
  Inches current;
  bool penDown = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const DxfLineTest t = DxfLine(lines[i]);
    if (t.kind == DxfLineKind::PenUp || t.kind == DxfLineKind::PenDown) penDown = t.kind == DxfLineKind::PenDown;
    if (t.kind == DxfLineKind::Point) {
      const Inches previous = current;
      current = inches(*t.point);
      if (!penDown) continue;
      dxf.item("  0", "LINE");
      dxf.item("  8", "0");
      dxf.point(previous, " 10", " 20");
      dxf.point(current, " 11", " 21");
    }
    if (t.kind != DxfLineKind::StartSpline) continue;
    std::vector<Inches> block;
    for (++i; i < lines.size() && !contains(lines[i], "end_spline"); ++i)
      if (const std::optional<PlotPoint> p = ParsePointLine(lines[i])) block.push_back(inches(*p));
    if (block.empty()) continue;
    dxf.item("  0", "POLYLINE");
    dxf.item("  8", "0");
    dxf.item(" 66", "     1");
    dxf.item(" 10", "0.0");
    dxf.item(" 20", "0.0");
    for (const Inches& v : block) {
      dxf.item("  0", "VERTEX");
      dxf.item("  8", "0");
      dxf.point(v, " 10", " 20");
    }
    dxf.item("  0", "SEQEND");
    current = block.back();
  }
  dxf.item("  0", "ENDSEC");
  dxf.item("  0", "EOF");
  Check(dxf.atEnd(), "items after the end of the file");
  return 0;
}
