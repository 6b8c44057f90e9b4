// The repaint's model part and the pitch rotation on arbitrary offsets (and,
// with Auto-Spline off, arbitrary chine points): numbers of any size, NaN,
// infinities, texts and empty values, at any chine count and selection. No
// NaN or infinity may be left in the chine points, the 3-D point sets or the
// extents, and the hull settles: a third repaint changes nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "model/ChinePoints.h"
#include "model/Pitch.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// One value: empty, a number of the input's bits, a small whole number or
// a text, chosen by a byte.
Variant value(InputCursor& in) {
  switch (in.Byte() % 4) {
    case 0: return Variant();
    case 1: return in.Double();
    case 2: return static_cast<double>(static_cast<int8_t>(in.Byte()));
    default: return in.Text(24);
  }
}

// The state a repaint derives, extents included, as bits: kind and number
// of every offset and chine point, the 3-D point sets and the extents.
std::vector<uint64_t> derived(const SharedState& s) {
  std::vector<uint64_t> out;
  auto add = [&out](double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out.push_back(bits);
  };
  auto addVariant = [&](const Variant& v) {
    out.push_back(static_cast<uint64_t>(v.kind()));
    add(v.Num());
  };
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c) {
      addVariant(s.OffsetX[b][c]);
      addVariant(s.OffsetY[b][c]);
      addVariant(s.OffsetZ[b][c]);
    }
  for (int c = 0; c <= kMaxChines; ++c)
    for (int k = 0; k <= kChinePoints; ++k)
      for (int a = 0; a < 4; ++a) {
        addVariant(s.ChinePoints[c][k][a]);
        add(s.View3DPoints[c][k][a]);
        add(s.View3DMirror[c][k][a]);
      }
  for (const Variant* v : {&s.MaxX, &s.MaxY, &s.MaxZ, &s.MaxHalfBeam}) addVariant(*v);
  add(s.ViewMargin);
  return out;
}

// Names the value at index i of derived(): which table, at which indexes.
std::string derivedName(size_t i) {
  const size_t offsets = kBulkheads * (kMaxChines + 1) * 3 * 2;
  if (i < offsets) {
    const size_t v = i / 2;
    return std::string("Offset") + "XYZ"[v % 3] + "(" + std::to_string(v / 3 / (kMaxChines + 1)) + "," +
           std::to_string(v / 3 % (kMaxChines + 1)) + ")";
  }
  i -= offsets;
  const size_t points = (kMaxChines + 1) * (kChinePoints + 1) * 4 * 4;
  if (i < points) {
    const size_t v = i / 4;
    static const char* const parts[] = {"ChinePoints kind", "ChinePoints", "View3DPoints", "View3DMirror"};
    return std::string(parts[i % 4]) + "(" + std::to_string(v / 4 / (kChinePoints + 1)) + "," +
           std::to_string(v / 4 % (kChinePoints + 1)) + "," + std::to_string(v % 4) + ")";
  }
  return "extents";
}

void checkSettled(const std::vector<uint64_t>& before, const std::vector<uint64_t>& after) {
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) {
      double a, b;
      std::memcpy(&a, &before[i], sizeof a);
      std::memcpy(&b, &after[i], sizeof b);
      Fail("a third repaint changed " + derivedName(i) + " from " + std::to_string(a) + " to " + std::to_string(b));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputCursor in(data, size);
  SharedState s;
  const uint8_t control = in.Byte();
  s.ChineCount = 2 + in.Byte() % (kMaxChines - 1);
  // Chine points as a repaint derives them from the sample hull, so that
  // with Auto-Spline off there are points to take the offsets from.
  RunModelRepaint(s);
  s.Form1.AutoSpline = (control & 1) == 0;
  s.SelChine = (control & 2) ? -1 : 1 + in.Byte() % s.Chines();
  // A whole angle as typed mostly, any number of the input's bits at times.
  const double pitchAngle = (control & 8) ? in.Double() : static_cast<int8_t>(in.Byte());

  // Only as many values as the input holds; the sample hull stays behind them.
  for (int b = 0; b < kBulkheads && !in.Empty(); ++b)
    for (int c = 1; c <= s.Chines() && !in.Empty(); ++c) {
      s.OffsetX[b][c] = value(in);
      s.OffsetY[b][c] = value(in);
      s.OffsetZ[b][c] = value(in);
    }
  if (!s.Form1.AutoSpline)
    for (int c = 1; c <= s.Chines() && !in.Empty(); ++c)
      for (int k = 1; k <= kChinePoints && !in.Empty(); ++k)
        for (int a = 1; a <= 3; ++a) s.ChinePoints[c][k][a] = value(in);

  RunModelRepaint(s);
  CheckFiniteGeometry(s, "after the repaint");
  // A text offset reads with all its digits at the first repaint and keeps
  // the 15 of its plain form from the second on; after that a repaint
  // changes nothing.
  RunModelRepaint(s);
  const std::vector<uint64_t> settled = derived(s);
  RunModelRepaint(s);
  checkSettled(settled, derived(s));
  s.PitchAngle = pitchAngle;
  PitchHull(s);
  CheckFiniteGeometry(s, "after the pitch");
  s.PitchAngle = 0;
  PitchHull(s);
  CheckFiniteGeometry(s, "after levelling");
  return 0;
}
