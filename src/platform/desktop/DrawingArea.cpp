/*
 * Keeps the drawing in an image that paintEvent copies to the widget, so a repaint needs no
 * redrawing by the caller. Access goes through sync, which matches the image to the widget's size
 * before the surface draws on it. Mouse events are converted to user units and passed to the
 * callbacks that are set.
 */
#include "platform/desktop/DrawingArea.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/InputCodes.h"

namespace tarvel {

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
  // Qt skips clearing the background, because paintEvent covers the widget with the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves are reported even with no button held.
  setMouseTracking(true);
  setFont(surface_.Font());
  sync();
  surface_.SetScale(0, 0, width(), height());
}

PaintSurface& DrawingArea::sync() const {
  const QSize want(width(), height());
  if (image_.size() == want && surface_.Device() == &image_) return surface_;
  // Painting on the old image has to end before image_ is replaced.
  surface_.End();
  if (want.isEmpty()) {
    image_ = QImage();
  } else if (image_.size() != want) {
    QImage grown(want, QImage::Format_RGB32);
    const Rgb back = surface_.BackColor();
    // New space gets the background colour, and the old drawing keeps its pixels at the top left.
    grown.fill(QColor(back.r, back.g, back.b));
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = grown;
  }
  surface_.SetDevice(&image_);
  return surface_;
}

void DrawingArea::SetScale(double left, double top, double right, double bottom) {
  sync().SetScale(left, top, right, bottom);
}

void DrawingArea::SetBackColor(Rgb c) {
  // Setting the background erases the area, as the picture boxes of the
  // program always did.
  sync().SetBackColor(c);
  surface_.Erase();
}

void DrawingArea::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) surface_.SetFont(font());
  QWidget::changeEvent(e);
}

void DrawingArea::paintEvent(QPaintEvent*) {
  const QImage& shown = Image();
  QPainter p(this);
  p.drawImage(0, 0, shown);
}

void DrawingArea::resizeEvent(QResizeEvent*) {
  // The image has its new size before onPaint draws.
  sync();
  if (onPaint) onPaint();
}

MouseEvent DrawingArea::toMouseEvent(const QMouseEvent* e, int button) const {
  const UserScale& scale = Scale();
  MouseEvent m;
  m.button = button;
  m.shift = ShiftState(e->modifiers());
  m.x = scale.ToUserX(e->position().x());
  m.y = scale.ToUserY(e->position().y());
  return m;
}

void DrawingArea::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown) onMouseDown(toMouseEvent(e, ButtonMask(e->button())));
}

void DrawingArea::mouseMoveEvent(QMouseEvent* e) {
  // A move reports the buttons held down, while a press or release reports the one that changed.
  if (onMouseMove) onMouseMove(toMouseEvent(e, ButtonMask(e->buttons())));
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* e) {
  // Qt sends press, release, double-click, release; the flag keeps that last release from counting
  // as another click.
  const bool endsDouble = doubleClicked_;
  doubleClicked_ = false;
  if (onMouseUp) onMouseUp(toMouseEvent(e, ButtonMask(e->button())));
  if (!endsDouble && onClick) onClick();
}

// Qt's default turns a double-click into a second press; here the second
// press is the double-click alone.
void DrawingArea::mouseDoubleClickEvent(QMouseEvent* e) {
  doubleClicked_ = true;
  if (onDblClick) onDblClick(toMouseEvent(e, ButtonMask(e->button())));
}

}  // namespace tarvel
