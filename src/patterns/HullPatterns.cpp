#include "patterns/HullPatterns.h"

#include "patterns/Bulkheads.h"
#include "patterns/Frames.h"
#include "patterns/HullDrawing.h"
#include "patterns/TransomStem.h"

namespace tarvel {

void WriteHullPatterns(SharedState& s) {
  const double sparHeight = MeanSparHeight(s);
  for (int b = 1; b <= 3; ++b) WriteBulkheadPattern(s, b, sparHeight);
  ClampFramePositions(s);
  for (int i = 0; i < kFrameBoxes; ++i)
    if (s.FramePositions[i].Num() > 0) WriteFramePattern(s, i, sparHeight);
  WriteTransomPattern(s);
  if (s.Stem == 1) WriteStemPattern(s);
  WriteSheetPattern(s);
  WriteHullDrawing(s);
}

}  // namespace tarvel
