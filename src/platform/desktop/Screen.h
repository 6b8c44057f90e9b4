#pragma once
// The screen the windows are placed on.
#include <QRect>

class QScreen;
class QWidget;

namespace tarvel {

// The screen a widget is on, or the primary screen (null without either,
// and for a null widget the primary screen).
QScreen* ScreenOf(const QWidget* widget);
// That screen's geometry; 1024 by 768 pixels at the origin without a screen.
QRect ScreenRect(const QWidget* widget);

}  // namespace tarvel
