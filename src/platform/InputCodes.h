#pragma once
// The codes the windows' handlers take for keys, mouse buttons and the
// shift state, as the program's handlers were written for them.
#include <Qt>

class QObject;
class QWidget;

namespace tarvel {

// Windows virtual-key code of a Qt key (37..40 the arrows, 65..90 the
// letters); 0 for a key the handlers never look at.
int WindowsKeyCode(int qtKey);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle.
int ButtonMask(Qt::MouseButtons buttons);

// The widget of `window` a key press seen by an application-wide event
// filter is for, or null. The filter sees the event again for each parent
// it travels on to; only its first receiver counts, so a parent of the
// window's focus widget gives null too.
QWidget* KeyPressReceiver(const QWidget& window, QObject* watched);

}  // namespace tarvel
