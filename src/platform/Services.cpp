/*
 * Stands in for the status bar and dialogs in memory: requests are recorded first, then answered
 * from the front of a queue, or by a default once it is empty.
 */
#include "platform/Services.h"

namespace tarvel {

void MemoryStatusBar::SetText(int panel, const std::string& text) {
  // Other panel numbers are ignored; slot 0 stays unused so that numbers index directly.
  if (panel >= 1 && panel <= kPanels) panels_[panel] = text;
}

std::string MemoryStatusBar::Text(int panel) const {
  if (panel >= 1 && panel <= kPanels) return panels_[panel];
  return {};
}

MsgAnswer ScriptedDialogs::Message(const std::string& text, const std::string& title, MsgButtons buttons,
                                   MsgIcon icon) {
  messages.push_back({text, title, buttons, icon});
  if (!answers.empty()) {
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::YesNo ? MsgAnswer::Cancel : MsgAnswer::Ok;
}

std::optional<std::string> ScriptedDialogs::Input(const std::string& prompt, const std::string& title,
                                                  const std::string& defaultText) {
  prompts.push_back({prompt, title, defaultText});
  if (!inputs.empty()) {
    // A scripted nullopt is passed on as Cancel, unlike an empty queue.
    auto a = inputs.front();
    inputs.pop_front();
    return a;
  }
  return defaultText;
}

}  // namespace tarvel
