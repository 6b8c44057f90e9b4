#pragma once
// The transom "transom.vq", the stem "stem.vq" and the sheet "4x8.vq". The
// transom and the stem may stand at an angle in the hull, so their patterns
// are their true shapes: bulkhead 4's (or 0's) offsets developed flat, each
// point keeping its half-breadth, its height taken from chine line 1 so that
// neighbouring points lie their true 3-D distance apart. Layouts between the
// header and "end_plot":
//   transom: [label "trnsm"] / hand plot all points / 0 penup / section
//            outline as a bulkhead's (half with "Half Frames"), no notch
//   stem:    [label "stem"] / hand plot all points / 0 penup / chine lines
//            1..N, "0 pendown" after the first, the mirror side N..1, the
//            first point again, 0 penup: always whole, no centre-line points
//   sheet:   [label "4x8"] / 1 penup / 0 0 acut / 1 pendown / the corners
//            of 96 x 48 inches with the marking pen / 1 penup: no hand-plot line
// The transom and stem labels stand 0.25 above and right of the mirrored
// keel point, also on a half transom.
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// The developed panel: entry c of chine line c (1..ChineCount), 0 unused;
// every chine line in use has its entry.
struct TrueShape {
  double TrueShapeX[kMaxChines + 1] = {};
  double TrueShapeY[kMaxChines + 1] = {};
};

// The true shape of bulkhead b, 4 (the transom) or 0 (the stem). On the
// transom the developed height follows the order of the heights (it falls
// where a chine line lies lower than the one below it); on the stem it
// always rises.
TrueShape DevelopTrueShape(const SharedState& s, int b);

std::vector<std::string> TransomPatternLines(const SharedState& s);
std::vector<std::string> StemPatternLines(const SharedState& s);
std::vector<std::string> SheetPatternLines(const SharedState& s);

inline constexpr const char* kTransomPattern = "transom.vq";
inline constexpr const char* kStemPattern = "stem.vq";
inline constexpr const char* kSheetPattern = "4x8.vq";

// Each writes its file in the current directory; false when not written.
bool WriteTransomPattern(const SharedState& s);
bool WriteStemPattern(const SharedState& s);
bool WriteSheetPattern(const SharedState& s);

}  // namespace tarvel
