#pragma once
// The frame patterns "frame1.vq" to "frame8.vq": frame box i (0..7) with a
// station F = FramePositions(i) > 0 gives the hull's section at F, each chine
// line's point interpolated along its chine points. Same outline and notch
// as a bulkhead, but the cutter is lifted before the label and the first
// outline point follows the hand-plot line directly:
//   0 penup
//   [label "FRM<i+1>" at (0.25, keel height + 0.25), "Text" ticked]
//   /* hand plot all points */
//   outline, ending "0 penup"
//   [spar notch, "2x4 Spar" ticked]
#include <string>
#include <vector>

#include "model/SharedState.h"
#include "patterns/PatternLettering.h"

namespace tarvel {

constexpr int kFrameBoxes = 8;

// Brings the frame boxes' stations within the hull: for each box, a number
// beyond a chine line's transom end comes down to it, then a positive number
// ahead of a chine line's stem end goes up to it (this pass decides when the
// two ranges do not overlap). A changed box takes the end's Z as plain
// number text through the box's change step, which sets FramePositions.
// Boxes of 0 or less stay as typed.
void ClampFramePositions(SharedState& s);

// The point of chine line c at station F: interpolated on the first rising
// segment from the stem that spans F; a station that no segment spans takes
// the chine line's end point nearer to it in Z (the stem end on a tie).
PatternPoint FrameSectionPoint(const SharedState& s, double F, int c);

std::string FrameFileName(int i);

std::vector<std::string> FramePatternLines(const SharedState& s, int i, double sparHeight);
// Writes frame box i's pattern; false when not written (no station, or the
// file could not be written).
bool WriteFramePattern(const SharedState& s, int i, double sparHeight);

}  // namespace tarvel
