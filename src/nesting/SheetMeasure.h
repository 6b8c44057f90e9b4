#pragma once
// Lengths on the row of sheets as the measuring and the nest file write
// them: whole inches and eighths, and the sheet a position lies on.
#include <optional>
#include <string>

namespace tarvel {

// The floor of v, a hyphen and the eighths above it, rounded half to even.
// Nothing carries into the inches (12.97 gives "12-8"), and a negative value
// counts its eighths up from its floor (-3.25 gives "-4-6"). No inch mark.
std::string InchEighthsText(double v);

// The sheet a position x along the strip lies on, and x's distance from
// that sheet's left edge. Sheet 1 takes every x up to sheetLength, negative
// ones included; sheet n (2..5) takes x in ((n - 1) L, n L]. Five sheets are
// always counted, whatever number is chosen; beyond them lies no sheet.
struct SheetPosition {
  int sheet = 1;
  double dx = 0;
};
std::optional<SheetPosition> SheetOfPosition(double x, double sheetLength);

}  // namespace tarvel
