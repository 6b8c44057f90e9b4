#pragma once
#include <QPointer>

#include <vector>

#include "nesting/NestingData.h"

class QApplication;
class QWidget;

namespace tarvel {

class Form2;
struct SharedState;

// Creates the main window, runs its start-up sequence and the event loop.
int RunTarvel(QApplication& app);

// Centres a window's outer frame on its screen, at the size its layout gives
// it (which may exceed the size set before it was first shown).
void CentreOnScreen(QWidget& window);

// The nesting window of the run. Its part data last from the program's start
// to its end; the window itself is created when it is first shown and
// discarded when it unloads (its close box, the close prompt, a pattern
// run), so that the next showing loads it again and reads the table afresh.
class NestingWindow {
 public:
  explicit NestingWindow(SharedState& s);
  ~NestingWindow();
  NestingWindow(const NestingWindow&) = delete;
  NestingWindow& operator=(const NestingWindow&) = delete;

  // Shows the window modeless, loading it first when it is not loaded;
  // a loaded window is only brought forward.
  Form2& Show();
  // Unloads the window when it is loaded: it hides and is discarded; the
  // part data stay. Nothing happens when it is not loaded.
  void Unload();
  // The loaded window, or null.
  Form2* Loaded() const { return form_; }
  NestingData& Data() { return data_; }

 private:
  void discard();

  SharedState& s_;
  NestingData data_;
  Form2* form_ = nullptr;
  // Windows that unloaded themselves, deleted once their events are done.
  std::vector<QPointer<Form2>> discarded_;
};

}  // namespace tarvel
