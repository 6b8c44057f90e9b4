#pragma once
// Progress texts of the pattern-output steps, which run to their end without
// yielding: each text is shown in status panel 1 at once. A step goes on past
// a file it cannot write and returns the names of those files, so the run
// can name them when it ends.
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

inline void ShowProgress(const SharedState& s, const std::string& text) {
  s.Status().SetText(1, text);
  s.Status().Repaint();
}

// The files a step could not write, in the order it tried them.
using UnwrittenFiles = std::vector<std::string>;

// Adds `name` to `unwritten` when `written` is false.
inline void NoteWrite(UnwrittenFiles& unwritten, bool written, const std::string& name) {
  if (!written) unwritten.push_back(name);
}

inline void Append(UnwrittenFiles& to, const UnwrittenFiles& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace tarvel
