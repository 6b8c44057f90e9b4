#pragma once
// Counts the repaints the model asks for, in place of the windows.
#include "model/SharedState.h"

struct Repaints {
  int window = 0, view = 0;
  explicit Repaints(tarvel::SharedState& s) {
    s.Hooks.MainWindow = [this] { ++window; };
    s.Hooks.MainView = [this] { ++view; };
  }
};
