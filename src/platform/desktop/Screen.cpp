/*
 * Falls back from the widget's screen to the primary screen and then to a fixed rectangle, so
 * ScreenRect answers even without an application object.
 */
#include "platform/desktop/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvel {

QScreen* ScreenOf(const QWidget* widget) {
  if (!qGuiApp) return nullptr;
  if (widget && widget->screen()) return widget->screen();
  return QGuiApplication::primaryScreen();
}

QRect ScreenRect(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace tarvel
