#include "patterns/Strips.h"

namespace tarvel {

std::vector<RunStrip> RunStrips(const SharedState& s) {
  std::vector<RunStrip> strips;
  const int n = s.Chines();
  for (int i = 1; i < n; ++i) strips.push_back({"chine" + std::to_string(i) + ".tri", {i, false}, {i + 1, false}});
  auto mirrorStrip = [&](const char* name, int c) {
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

StripPoints StripLinePoints(const SharedState& s, StripLineRef line) {
  StripPoints out;
  if (line.Chine < 0 || line.Chine > kMaxChines) return out;
  for (int k = 1; k <= kChinePoints; ++k) {
    out.P[k - 1][0] = s.ChinePoints[line.Chine][k][1].Num() * (line.Mirrored ? -1.0 : 1.0);
    out.P[k - 1][1] = s.ChinePoints[line.Chine][k][2].Num();
    out.P[k - 1][2] = s.ChinePoints[line.Chine][k][3].Num();
  }
  return out;
}

void WriteRunStrips(const SharedState& s) {
  for (const RunStrip& strip : RunStrips(s)) {
    (void)strip;
    // The strip-file writer of the development is called here.
  }
}

}  // namespace tarvel
