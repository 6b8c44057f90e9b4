#pragma once

class QObject;
class QWidget;

namespace tarvel {

// The widget of `window` a key press seen by an application-wide event
// filter is for, or null. The filter sees the event again for each parent
// it travels on to; only its first receiver counts, so a parent of the
// window's focus widget gives null too.
QWidget* KeyPressReceiver(const QWidget& window, QObject* watched);

}  // namespace tarvel
