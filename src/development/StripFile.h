#pragma once
// The strip file (".tri"): one hull panel as the side lengths of 24
// triangles that zig-zag between a lower line A and an upper line B of 13
// points each. Triangle 2j has the corners A(j+1), B(j+1), A(j+2); triangle
// 2j+1 the corners A(j+2), B(j+1), B(j+2). 77 lines, one entry a line, CR LF:
//   1        StripDivisor     " 1" (the lengths are in inches)
//   2..26    UpperEdges 0..24 for s = 1..12: " 0", d(Bs, Bs+1); then " 0"
//   27..52   CrossEdges 0..25 for s = 1..12: d(As, Bs), d(As+1, Bs); then d(A13, B13), " 0"
//   53..77   LowerEdges 0..24 for s = 1..12: d(As, As+1), " 0"; then " 0"
// Lengths are written in plain form to full precision, the divisor and the
// zero entries as a blank and the digit. Entry k of every block belongs to
// triangle k; the pair of zeros at entry 24 closes the strip.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

struct StripPoint {
  double X = 0.0, Y = 0.0, Z = 0.0;  // inches
};
// Points 1..13 of a line at indexes 0..12, from the stem to the transom.
using StripLine = std::array<StripPoint, kChinePoints>;

// Chine line c's 13 chine points as they stand.
StripLine ChineLine(const SharedState& s, int chine);
// The same line with X negated: the other side of the hull.
StripLine MirrorLine(const StripLine& line);

// The 77 lines of the strip between the lower and the upper line.
std::vector<std::string> StripFileLines(const StripLine& lower, const StripLine& upper);
// Writes them to the file, replacing an old one. True when written.
bool WriteStripFile(const std::string& fileName, const StripLine& lower, const StripLine& upper);

// The entries as the development reads them back.
struct StripLengths {
  double StripDivisor = 0.0;
  double UpperEdges[25] = {};
  double CrossEdges[26] = {};
  double LowerEdges[25] = {};
};
// Each line read as number text (no digits give 0); entries that a short
// file lacks read as 0, lines beyond the 77th are not read.
StripLengths ParseStripLines(const std::vector<std::string>& lines);
// nullopt when the file cannot be opened.
std::optional<StripLengths> ReadStripFile(const std::string& fileName);

}  // namespace tarvel
