/*
 * Decides which strips a run needs, then fetches each strip's two lines and writes them. The list
 * holds only references to chine lines; the points are looked up at writing time.
 */
#include "patterns/Strips.h"

namespace tarvel {

std::vector<RunStrip> RunStrips(const SharedState& s) {
  std::vector<RunStrip> strips;
  const int n = s.Chines();
  // Four chine lines give chine1.tri to chine3.tri; none or one gives no strip.
  for (int i = 1; i < n; ++i) strips.push_back({"chine" + std::to_string(i) + ".tri", {i, false}, {i + 1, false}});
  auto mirrorStrip = [&](const char* name, int c) {
    // Skips a strip whose chine line does not exist, such as the deck when there are no lines.
    if (c >= 1 && c <= n) strips.push_back({name, {c, true}, {c, false}});
  };
  if (s.Keel == 1) mirrorStrip("keel.tri", 1);
  if (s.Deck == 1) mirrorStrip("deck.tri", n);
  if (s.Soles == 1) {
    mirrorStrip("sole1.tri", 2);
    mirrorStrip("sole2.tri", 3);
  }
  return strips;
}

StripLine StripLinePoints(const SharedState& s, StripLineRef line) {
  const StripLine points = ChineLine(s, line.Chine);
  return line.Mirrored ? MirrorLine(points) : points;
}

UnwrittenFiles WriteRunStrips(const SharedState& s) {
  UnwrittenFiles unwritten;
  for (const RunStrip& strip : RunStrips(s))
    NoteWrite(unwritten,
              WriteStripFile(strip.FileName, StripLinePoints(s, strip.Lower), StripLinePoints(s, strip.Upper)),
              strip.FileName);
  return unwritten;
}

}  // namespace tarvel
