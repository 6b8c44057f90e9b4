#pragma once
// The codes the windows' handlers take for keys, mouse buttons and the
// shift state, as the program's handlers were written for them.
#include <Qt>

namespace tarvel {

// Windows virtual-key code of a Qt key (37..40 the arrows, 65..90 the
// letters); 0 for a key the handlers never look at.
int WindowsKeyCode(int qtKey);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle.
int ButtonMask(Qt::MouseButtons buttons);

}  // namespace tarvel
