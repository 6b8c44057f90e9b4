#pragma once
// A mouse event of a drawing area, in the user scale in force.

namespace tarvel {

struct MouseEvent {
  int button = 0;  // 1 left, 2 right, 4 middle; for moves the buttons held
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
  double x = 0, y = 0;  // user units
};

}  // namespace tarvel
