#pragma once
// Which strip files a pattern run writes, and from which lines: one strip
// between each pair of neighbouring chine lines, then, as their boxes are
// ticked, the keel, the deck and the two soles, each spanning a chine line
// and its mirror image across the centre line.
#include <string>
#include <vector>

#include "development/Progress.h"
#include "development/StripFile.h"
#include "model/SharedState.h"

namespace tarvel {

// A line of a strip: chine line `Chine`, its X negated when `Mirrored`.
struct StripLineRef {
  int Chine = 0;
  bool Mirrored = false;
};

struct RunStrip {
  std::string FileName;
  StripLineRef Lower, Upper;
};

// The strips of a run in the order they are written: chine1.tri to
// chine(N-1).tri, then "keel.tri" ("Keel"), "deck.tri" ("Deck"), "sole1.tri"
// and "sole2.tri" ("Soles"). The mirror image is the lower line; since every
// length of a mirror strip is symmetric in its two lines, the bytes are the
// same with the lines the other way round.
std::vector<RunStrip> RunStrips(const SharedState& s);

// The points of a strip line from ChinePoints as they stand.
StripLine StripLinePoints(const SharedState& s, StripLineRef line);

// Step 6 of the run: writes every strip of RunStrips in the current
// directory; a strip that cannot be written is left out and returned.
UnwrittenFiles WriteRunStrips(const SharedState& s);

}  // namespace tarvel
