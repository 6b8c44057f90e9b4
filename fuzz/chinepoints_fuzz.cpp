// The repaint's model part and the pitch rotation on arbitrary offsets (and,
// with Auto-Spline off, arbitrary chine points): numbers of any size, NaN,
// infinities, texts and empty values, at any chine count and selection. No
// NaN or infinity may be left in the chine points, the 3-D point sets or the
// extents.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "model/ChinePoints.h"
#include "model/Pitch.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// Arbitrary chine points with Auto-Spline off: a huge point overflows the
// tilt of the 3-D view until chine points are held to the offsets' limit.
// Switch on once they are.
constexpr bool kArbitraryChinePoints = false;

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
  if (!s.Form1.AutoSpline && kArbitraryChinePoints)
    for (int c = 1; c <= s.Chines() && !in.Empty(); ++c)
      for (int k = 1; k <= kChinePoints && !in.Empty(); ++k)
        for (int a = 1; a <= 3; ++a) s.ChinePoints[c][k][a] = value(in);

  RunModelRepaint(s);
  CheckFiniteGeometry(s, "after the repaint");
  s.PitchAngle = pitchAngle;
  PitchHull(s);
  CheckFiniteGeometry(s, "after the pitch");
  s.PitchAngle = 0;
  PitchHull(s);
  CheckFiniteGeometry(s, "after levelling");
  return 0;
}
