// The strip file: any file reads as 77 finite entries, missing ones as 0;
// and a strip written from any two lines of points within the hull's
// limits reads back with the lengths it was written with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "development/StripFile.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// The largest offset the hull model keeps, in inches.
constexpr double kLimit = 1e6;

// The remainder keeps the sign and stays strictly inside the limit: 2500000.5 becomes 500000.5.
// Infinity has to be caught beforehand, since fmod would turn it into NaN.
double bounded(double v) { return std::isfinite(v) ? std::fmod(v, kLimit) : 0.0; }

void checkFinite(const StripLengths& strip) {
  Check(std::isfinite(strip.StripDivisor), "divisor not finite");
  for (double v : strip.UpperEdges) Check(std::isfinite(v), "upper edge not finite");
  for (double v : strip.CrossEdges) Check(std::isfinite(v), "cross edge not finite");
  for (double v : strip.LowerEdges) Check(std::isfinite(v), "lower edge not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!ReplaceFile("chine1.tri", bytes)) Fail("cannot write the strip");
  // These are raw input bytes, so only finiteness can be asked of the entries; exact lengths are
  // checked on the second strip, whose points are known.
  std::optional<StripLengths> read = ReadStripFile("chine1.tri");
  Check(read.has_value(), "a written strip does not open");
  checkFinite(*read);

  InputCursor in(data, size);
  StripLine lower, upper;
  for (StripPoint& p : lower) p = {bounded(in.Double()), bounded(in.Double()), bounded(in.Double())};
  // This byte follows the 39 doubles of the lower line. When its low bit is set, the upper line is
  // derived from the lower one and takes nothing from the input.
  const bool mirror = in.Byte() & 1;
  if (mirror) {
    upper = MirrorLine(lower);
  } else {
    for (StripPoint& p : upper) p = {bounded(in.Double()), bounded(in.Double()), bounded(in.Double())};
  }
  if (!WriteStripFile("chine2.tri", lower, upper)) Fail("cannot write the strip");
  std::optional<std::vector<std::string>> lines = ReadLines("chine2.tri");
  // The divisor plus the 25 upper, 26 cross and 25 lower entries checked below make 77.
  Check(lines && lines->size() == 77, "a written strip is not 77 lines");
  std::optional<StripLengths> back = ReadStripFile("chine2.tri");
  Check(back.has_value(), "a written strip does not read back");
  checkFinite(*back);
  Check(back->StripDivisor == 1.0, "the divisor is not 1");
  auto d = [](const StripPoint& p, const StripPoint& q) {
    return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) + (p.Z - q.Z) * (p.Z - q.Z));
  };
  // Fifteen digits, and lengths below the smallest normal number read as 0.
  auto same = [](double read, double length) { return std::fabs(read - length) <= 1e-14 * length + 1e-300; };
  // Each step covers one panel between neighbouring points, split by its diagonal into two
  // triangles, and fills two slots per list. For j = 3, slot 6 holds the lower edge from point 3
  // to 4 and the rung at 3, slot 7 the upper edge and the diagonal from lower 4 to upper 3. A
  // triangle has an edge on one side only, so the other side's slot is 0.
  for (int j = 0; j < 12; ++j) {
    Check(back->UpperEdges[2 * j] == 0 && same(back->UpperEdges[2 * j + 1], d(upper[j], upper[j + 1])),
          "upper edge changed");
    Check(same(back->LowerEdges[2 * j], d(lower[j], lower[j + 1])) && back->LowerEdges[2 * j + 1] == 0,
          "lower edge changed");
    Check(same(back->CrossEdges[2 * j], d(lower[j], upper[j])), "rung changed");
    Check(same(back->CrossEdges[2 * j + 1], d(lower[j + 1], upper[j])), "diagonal changed");
    // Compared exactly, without the tolerance: mirrored edges must come back as the very same
    // number.
    if (mirror) Check(back->UpperEdges[2 * j + 1] == back->LowerEdges[2 * j], "mirror edges differ");
  }
  // The loop ends at slot 23, so the rung at the thirteenth point, index 12, is checked on its
  // own.
  Check(same(back->CrossEdges[24], d(lower[12], upper[12])), "last rung changed");
  Check(back->UpperEdges[24] == 0 && back->LowerEdges[24] == 0 && back->CrossEdges[25] == 0, "the strip is not closed");
  return 0;
}
