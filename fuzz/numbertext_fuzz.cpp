// Number text: whatever a text holds, Val gives a finite number, every
// number the program writes (plain form or pattern) reads back as itself to
// the digits the form keeps, and a value that is no number is not written
// as one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/NumberText.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

struct Pattern {
  const char* text;
  int decimals;
};
const Pattern kPatterns[] = {{"0", 0},    {"0.0", 1},      {"0.00", 2}, {"0.000", 3},
                             {"0.##", 2}, {"0.00 ft3", 2}, {"#0.0#", 2}};

// Relative difference, taken on the larger magnitude.
bool near(double a, double b, double relative, double absolute) {
  return std::fabs(a - b) <= absolute + relative * std::fmax(std::fabs(a), std::fabs(b));
}

void checkWritten(double x) {
  if (!std::isfinite(x)) {
    // Written as a word, never as digits that read as a figure.
    Check(!IsNumeric(PlainNumber(x)) && Val(PlainNumber(x)) == 0, "a value that is no number is written as one");
    for (const Pattern& p : kPatterns) {
      const std::string text = FormatNumber(x, p.text);
      Check(!IsNumeric(text) && Val(text) == 0, std::string("pattern ") + p.text + " writes no number as one: " + text);
    }
    return;
  }
  const std::string plain = PlainNumber(x);
  const double back = Val(plain);
  Check(IsNumeric(plain), "plain form is no number: " + plain);
  Check(near(back, x, 1e-14, 0), "plain form does not read back: " + plain);
  Check(PlainNumber(back) == plain, "plain form changes when written again: " + plain);
  Check(PlainNumberValue(x) == back, "the plain value differs from the plain form read back: " + plain);
  for (const Pattern& p : kPatterns) {
    const std::string text = FormatNumber(x, p.text);
    const double v = Val(text);
    // The pattern rounds to its decimals (halves away from zero) on the
    // 15-digit value, and holds at the top of the range.
    Check(std::isfinite(v) && near(v, x, 1e-14, 0.5000001 * std::pow(10.0, -p.decimals)),
          std::string("pattern ") + p.text + " does not read back: " + text);
  }
  Check(std::isfinite(RoundDecimals(x, 2)), "RoundDecimals is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double v = Val(text);
  Check(std::isfinite(v), "Val gives a non-finite number for " + text);
  Check(!(v == 0 && std::signbit(v)), "Val gives a negative zero");
  Check(IsNumeric(text) || v == 0, "a text that is no number reads as nonzero");
  checkWritten(v);

  InputCursor in(data, size);
  while (!in.Empty()) checkWritten(in.Double());
  return 0;
}
