#pragma once
// A status bar that keeps every text panel 1 shows, and whether each was
// painted at once (a long step does not yield to let the window paint it).
#include <string>
#include <vector>

#include "platform/Services.h"

namespace tarvel::testing {

class ProgressRecorder : public StatusBar {
 public:
  void SetText(int panel, const std::string& text) override {
    if (panel != 1) return;
    texts.push_back(text);
    painted.push_back(false);
  }
  std::string Text(int) const override { return texts.empty() ? "" : texts.back(); }
  void Repaint() override {
    if (!painted.empty()) painted.back() = true;
  }
  // True when every text was painted before the next replaced it.
  bool AllPainted() const { return painted == std::vector<bool>(texts.size(), true); }

  std::vector<std::string> texts;
  std::vector<bool> painted;
};

}  // namespace tarvel::testing
