#pragma once
// Progress texts of the pattern-output steps, which run to their end without
// yielding: each text is shown in status panel 1 at once.
#include <string>

#include "model/SharedState.h"

namespace tarvel {

inline void ShowProgress(const SharedState& s, const std::string& text) {
  s.Status().SetText(1, text);
  s.Status().Repaint();
}

}  // namespace tarvel
