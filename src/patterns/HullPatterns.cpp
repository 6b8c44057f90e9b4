/*
 * Runs the hull's pattern writers one after another and collects the name of each file that
 * failed, so one failure does not stop the rest. The spar height is worked out once and shared by
 * bulkheads and frames.
 */
#include "patterns/HullPatterns.h"

#include "patterns/Bulkheads.h"
#include "patterns/Frames.h"
#include "patterns/HullDrawing.h"
#include "patterns/TransomStem.h"

namespace tarvel {

UnwrittenFiles WriteHullPatterns(SharedState& s) {
  UnwrittenFiles unwritten;
  const double sparHeight = MeanSparHeight(s);
  for (int b = 1; b <= 3; ++b) NoteWrite(unwritten, WriteBulkheadPattern(s, b, sparHeight), BulkheadFileName(b));
  // Clamped first, so the station test in the loop sees the clamped positions.
  ClampFramePositions(s);
  for (int i = 0; i < kFrameBoxes; ++i)
    if (s.FramePositions[i].Num() > 0) NoteWrite(unwritten, WriteFramePattern(s, i, sparHeight), FrameFileName(i));
  NoteWrite(unwritten, WriteTransomPattern(s), kTransomPattern);
  if (s.Stem == 1) NoteWrite(unwritten, WriteStemPattern(s), kStemPattern);
  NoteWrite(unwritten, WriteSheetPattern(s), kSheetPattern);
  NoteWrite(unwritten, WriteHullDrawing(s), HullDrawingName(s.DesignFileName));
  return unwritten;
}

}  // namespace tarvel
