#pragma once
// The status bar, message boxes and input boxes, behind interfaces that the
// subsystems call and that tests replace with scripted ones.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

class StatusBar {
 public:
  virtual ~StatusBar() = default;
  static constexpr int kPanels = 7;
  // Panels are numbered 1..7.
  virtual void SetText(int panel, const std::string& text) = 0;
  virtual std::string Text(int panel) const = 0;
  // Shows the texts at once, without processing events: for progress texts
  // of a long step that does not yield.
  virtual void Repaint() {}
};

class MemoryStatusBar : public StatusBar {
 public:
  void SetText(int panel, const std::string& text) override;
  std::string Text(int panel) const override;

 private:
  std::string panels_[kPanels + 1];
};

enum class MsgButtons { Ok, YesNoCancel, YesNo, OkCancel };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel, Closed };

struct MessageRecord {
  std::string text, title;
  MsgButtons buttons;
  MsgIcon icon;
};
struct InputRecord {
  std::string prompt, title, defaultText;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer Message(const std::string& text, const std::string& title, MsgButtons buttons,
                            MsgIcon icon) = 0;
  // nullopt for Cancel (callers treat it as an empty answer where the
  // program does).
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) = 0;
  virtual void Beep() {}
};

// Answers from a script, and remembers what was asked. Without a scripted
// answer a message box is answered Ok (or Cancel where there is no Ok), and
// an input box with its default text.
class ScriptedDialogs : public Dialogs {
 public:
  MsgAnswer Message(const std::string& text, const std::string& title, MsgButtons buttons,
                    MsgIcon icon) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override { ++beeps; }

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::vector<MessageRecord> messages;
  std::vector<InputRecord> prompts;
  int beeps = 0;
};

}  // namespace tarvel
