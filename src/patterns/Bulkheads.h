#pragma once
// The patterns of the inner bulkheads "bhead1.vq" to "bhead3.vq": each the
// closed cross-section of its offsets, keel point up the modelled side to the
// sheer, across the centre line and down the mirror side, in the hull's own
// heights (x the half-breadth, negative on the mirror side). Layout between
// the header and "end_plot":
//   [label "BH<b>" at (0.25, keel height + 0.25), "Text" ticked]
//   /* hand plot all points */
//   0 penup
//   outline (see AppendSectionOutline), ending "0 penup"
//   [spar notch, "2x4 Spar" ticked]
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// The mean height of every offset of bulkheads 1 to 3 over the chine lines
// in use: where a run cuts the spar notch into every bulkhead and frame.
double MeanSparHeight(const SharedState& s);

// The notch for a 2 x 4 spar, 1.5 wide and 3.5 tall, centred on the centre
// line at height h, cut with the cutter: written whole also on half frames.
std::vector<std::string> SparNotch(const SharedState& s, double h);

// "Half Frames" at exactly 1: only the modelled half is drawn.
bool HalfFramesSet(const SharedState& s);

std::string BulkheadFileName(int b);

// The lines of bulkhead b's pattern (b 1..3), notched at `sparHeight`.
std::vector<std::string> BulkheadPatternLines(const SharedState& s, int b, double sparHeight);
// Writes them to "bhead<b>.vq"; false when the file could not be written.
bool WriteBulkheadPattern(const SharedState& s, int b, double sparHeight);

}  // namespace tarvel
