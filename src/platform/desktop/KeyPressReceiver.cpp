/*
 * Filters a watched object by type, window and focus; with no focus widget, any widget of the
 * window passes.
 */
#include "platform/desktop/KeyPressReceiver.h"

#include <QWidget>

namespace tarvel {

QWidget* KeyPressReceiver(const QWidget& window, QObject* watched) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != &window) return nullptr;
  QWidget* focus = window.focusWidget();
  if (focus && focus != w && w->isAncestorOf(focus)) return nullptr;
  return w;
}

}  // namespace tarvel
