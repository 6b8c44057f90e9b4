#include "nesting/SheetMeasure.h"

#include <cmath>

#include "platform/NumberText.h"

namespace tarvel {

namespace {
constexpr int kCountedSheets = 5;
}

std::string InchEighthsText(double v) {
  // + 0.0 turns a floor of -0 into 0, which is written without a sign.
  const double whole = std::floor(v) + 0.0;
  // nearbyint rounds halves to even in the default rounding mode.
  const double eighths = std::nearbyint((v - whole) / 0.125) + 0.0;
  return PlainNumber(whole) + "-" + PlainNumber(eighths);
}

std::optional<SheetPosition> SheetOfPosition(double x, double sheetLength) {
  for (int n = 1; n <= kCountedSheets; ++n) {
    if (x <= n * sheetLength) return SheetPosition{n, x - (n - 1) * sheetLength};
  }
  return std::nullopt;
}

}  // namespace tarvel
