/*
 * Draws shapes and text given in user units into an image the size of the widget, which paint
 * events copy to the screen. The shape and text methods convert through scale_ and paint through
 * beginPaint, which first has syncSize fit the image and scale to the widget. They change only the
 * image, so Refresh or Repaint is needed to ask for it to be shown. The pen, kept in user units,
 * links successive LineTo and Text calls. Mouse positions go the other way, from pixels to user
 * units, and on to the owner's hooks.
 */
#include "platform/DrawingArea.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

// Qt's rasteriser misbehaves far outside its fixed-point range; anything
// beyond this many pixels is off the area anyway.
constexpr double kFarPx = 1e7;

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

bool finite(double v) { return std::isfinite(v); }
bool near(double v) { return std::isfinite(v) && std::fabs(v) <= kFarPx; }

// Halves round up, so -0.5 gives 0 and 0.5 gives 1, and pixels stay evenly spaced across zero.
// Callers bound the value first, because converting a double outside the int range is undefined.
int toPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Clips the segment to the rectangle (Cohen-Sutherland); false when nothing
// of it is inside. Each cut point is put on the edge itself, so an end a
// long way off loses no precision at the visible end.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
  enum { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  auto code = [&](double x, double y) {
    int c = 0;
    if (x < left) c |= kLeft;
    else if (x > right) c |= kRight;
    if (y < top) c |= kTop;
    else if (y > bottom) c |= kBottom;
    return c;
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  for (int guard = 0; guard < 8; ++guard) {
    if (!(c1 | c2)) return true;
    // Both ends lie beyond the same edge, so nothing is visible. Past this test only one end can
    // be beyond the edge being cut, which keeps the divisions below from dividing by zero.
    if (c1 & c2) return false;
    const int out = c1 ? c1 : c2;
    double x, y;
    if (out & kLeft) {
      x = left;
      // With ends (0, 0) and (100, 50) and left at 20, y becomes 0 + 50 * (20 / 100) = 10.
      y = y1 + (y2 - y1) * ((left - x1) / (x2 - x1));
    } else if (out & kRight) {
      x = right;
      y = y1 + (y2 - y1) * ((right - x1) / (x2 - x1));
    } else if (out & kTop) {
      y = top;
      x = x1 + (x2 - x1) * ((top - y1) / (y2 - y1));
    } else {
      y = bottom;
      x = x1 + (x2 - x1) * ((bottom - y1) / (y2 - y1));
    }
    // Differences between huge ends can overflow to infinity and make the cut point NaN; the
    // segment is then dropped.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (out == c1) {
      x1 = x;
      y1 = y;
      c1 = code(x1, y1);
    } else {
      x2 = x;
      y2 = y;
      c2 = code(x2, y2);
    }
  }
  return !(c1 | c2);
}

QFont areaFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setStyleHint(QFont::SansSerif);
  // Text in the foreground colour only, so XOR text erases cleanly.
  font.setStyleStrategy(QFont::NoAntialias);
  if (!QFontInfo(font).exactMatch()) {
    font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  }
  return font;
}

int buttonMask(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

int shiftMask(Qt::KeyboardModifiers mods) {
  int mask = 0;
  if (mods & Qt::ShiftModifier) mask |= 1;
  if (mods & Qt::ControlModifier) mask |= 2;
  if (mods & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
  // This promises Qt that paintEvent covers the whole widget, which holds because syncSize keeps
  // the image at the widget's size.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFont(areaFont());
  syncSize();
  scale_.Set(0, 0, width(), height(), width(), height());
}

// Const because the getters call it too; the image and scale are mutable for that. The scale keeps
// its user corners and only its pixel size changes, while pixels already drawn stay put at the top
// left. Growth is filled with the background, and shrinking loses what falls outside.
void DrawingArea::syncSize() const {
  const QSize want(width(), height());
  if (scale_.WidthPx() != want.width() || scale_.HeightPx() != want.height())
    scale_.Resize(want.width(), want.height());
  if (image_.size() == want) return;
  if (want.isEmpty()) {
    image_ = QImage();
    return;
  }
  QImage grown(want, QImage::Format_RGB32);
  grown.fill(toQColor(back_));
  QPainter p(&grown);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = grown;
}

// Must run before a caller converts coordinates, since syncSize may change the factors. On false
// the painter was never begun and the caller must draw nothing. On true it stays open on image_
// until the caller's local painter is destroyed.
bool DrawingArea::beginPaint(QPainter& p, Rgb colour, bool fill) {
  syncSize();
  if (!scale_.Usable() || image_.isNull() || width() <= 0 || height() <= 0) return false;
  p.begin(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  // Drawing the same shape twice in one colour restores the pixels beneath, which needs the
  // unblended edges set above.
  if (mode_ == DrawMode::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  if (fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(colour));
  } else {
    QPen pen(toQColor(colour));
    pen.setWidth(width_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
  }
  return true;
}

void DrawingArea::SetScale(double left, double top, double right, double bottom) {
  syncSize();
  scale_.Set(left, top, right, bottom, width(), height());
}

void DrawingArea::Clear() {
  syncSize();
  image_.fill(toQColor(back_));
  penX_ = 0;
  penY_ = 0;
}

void DrawingArea::SetBackColor(Rgb c) {
  // Setting the background erases the area, as the picture boxes of the
  // program always did.
  back_ = c;
  syncSize();
  image_.fill(toQColor(back_));
}

void DrawingArea::Dot(double x, double y, Rgb c) {
  // The pen moves before beginPaint can refuse, here and in the other shapes, so a chain of LineTo
  // calls keeps its place even when a piece is not drawn.
  penX_ = x;
  penY_ = y;
  QPainter p;
  if (!beginPaint(p, c, true)) return;
  const double dx = scale_.ToDeviceX(x), dy = scale_.ToDeviceY(y);
  if (!near(dx) || !near(dy)) return;
  // Centres the square on the pixel: width 3 starts one pixel before it, while width 4 also starts
  // one before and reaches two past it.
  const int left = toPixel(dx) - (width_ - 1) / 2;
  const int top = toPixel(dy) - (width_ - 1) / 2;
  p.fillRect(QRect(left, top, width_, width_), toQColor(c));
}

void DrawingArea::Line(double x1, double y1, double x2, double y2, Rgb c) {
  penX_ = x2;
  penY_ = y2;
  QPainter p;
  if (!beginPaint(p, c, false)) return;
  double ax = scale_.ToDeviceX(x1), ay = scale_.ToDeviceY(y1);
  double bx = scale_.ToDeviceX(x2), by = scale_.ToDeviceY(y2);
  if (!finite(ax) || !finite(ay) || !finite(bx) || !finite(by)) return;
  // Clamping keeps the conversion to int defined; the clamped points are used only when no end
  // needed clamping.
  const QPoint a(toPixel(std::clamp(ax, -kFarPx, kFarPx)), toPixel(std::clamp(ay, -kFarPx, kFarPx)));
  const QPoint b(toPixel(std::clamp(bx, -kFarPx, kFarPx)), toPixel(std::clamp(by, -kFarPx, kFarPx)));
  if (near(ax) && near(ay) && near(bx) && near(by)) {
    p.drawLine(a, b);
    return;
  }
  // A far end: draw only the visible piece so the slope stays true.
  const double margin = width_ + 2;
  if (!clipSegment(ax, ay, bx, by, -margin, -margin, width() + margin, height() + margin)) return;
  p.drawLine(QPoint(toPixel(ax), toPixel(ay)), QPoint(toPixel(bx), toPixel(by)));
}

void DrawingArea::Box(double x1, double y1, double x2, double y2, Rgb c) {
  penX_ = x2;
  penY_ = y2;
  QPainter p;
  if (!beginPaint(p, c, false)) return;
  const double ax = scale_.ToDeviceX(x1), ay = scale_.ToDeviceY(y1);
  const double bx = scale_.ToDeviceX(x2), by = scale_.ToDeviceY(y2);
  if (!near(ax) || !near(ay) || !near(bx) || !near(by)) return;
  const QRect r = QRect(QPoint(toPixel(ax), toPixel(ay)), QPoint(toPixel(bx), toPixel(by))).normalized();
  // QRect counts both corner pixels but the pen strokes one past the size given: corners at 10 and
  // 20 make a width of 11, and passing 10 strokes columns 10 to 20.
  p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void DrawingArea::Circle(double x, double y, double r, Rgb c) {
  penX_ = x;
  penY_ = y;
  QPainter p;
  if (!beginPaint(p, c, false)) return;
  const double cx = scale_.ToDeviceX(x), cy = scale_.ToDeviceY(y);
  const double rp = r * std::fabs(scale_.FactorX());
  if (!near(cx) || !near(cy) || !near(rp)) return;
  const int radius = toPixel(std::fabs(rp));
  const QPoint centre(toPixel(cx), toPixel(cy));
  // A radius below half a pixel rounds to 0 and is drawn as a single point.
  if (radius == 0) {
    p.drawPoint(centre);
    return;
  }
  p.drawEllipse(centre, radius, radius);
}

void DrawingArea::Arc(double x, double y, double r, double startAngle, double endAngle, Rgb c) {
  penX_ = x;
  penY_ = y;
  QPainter p;
  if (!beginPaint(p, c, false)) return;
  // Neither factor is 0 once beginPaint succeeds, so the division for ry is sound. With fx 10, fy
  // 20 and r 4, ry is 2, and both radii come to 40 pixels.
  const double fx = std::fabs(scale_.FactorX()), fy = std::fabs(scale_.FactorY());
  const double rp = std::fabs(r) * fx;
  if (!near(scale_.ToDeviceX(x)) || !near(scale_.ToDeviceY(y)) || !near(rp)) return;
  if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
  constexpr double kTwoPi = 6.283185307179586;
  // fmod keeps the sign, so from 5 to 1 it gives -4, and adding a full turn makes a sweep of about
  // 2.28.
  double sweep = std::fmod(endAngle - startAngle, kTwoPi);
  if (sweep < 0) sweep += kTwoPi;
  // Round on screen: the vertical radius in user units follows the pixels.
  const double ry = std::fabs(r) * fx / fy;
  // About one step per two pixels of arc: a radius of 100 pixels over a sweep of 1.57 gives 79
  // steps.
  const int steps = std::clamp(static_cast<int>(rp * sweep / 2) + 1, 2, 720);
  QPolygon points;
  for (int i = 0; i <= steps; ++i) {
    const double t = startAngle + sweep * i / steps;
    const QPoint q(toPixel(scale_.ToDeviceX(x + std::fabs(r) * std::cos(t))),
                   toPixel(scale_.ToDeviceY(y + ry * std::sin(t))));
    if (points.isEmpty() || points.back() != q) points << q;
  }
  p.drawPolyline(points);
}

void DrawingArea::Text(const std::string& text) {
  QPainter p;
  const double startX = penX_, startY = penY_;
  if (!beginPaint(p, fore_, false)) return;
  const double dx = scale_.ToDeviceX(startX), dy = scale_.ToDeviceY(startY);
  const QString s = QString::fromStdString(text);
  const QFontMetrics fm(font(), &image_);
  const int advance = fm.horizontalAdvance(s);
  // The pen advances even when the text is too far off to draw, but stays put if beginPaint
  // refused.
  penX_ = scale_.ToUserX(dx + advance);
  if (!near(dx) || !near(dy)) return;
  p.setFont(font());
  // drawText takes the baseline, so the ascent is added to put the top of the text at the pen.
  p.drawText(QPoint(toPixel(dx), toPixel(dy) + fm.ascent()), s);
}

double DrawingArea::TextWidth(const std::string& text) const {
  syncSize();
  const double f = std::fabs(scale_.FactorX());
  if (f == 0) return 0;
  const QFontMetrics fm(font(), &image_);
  return fm.horizontalAdvance(QString::fromStdString(text)) / f;
}

double DrawingArea::TextHeight(const std::string&) const {
  syncSize();
  const double f = std::fabs(scale_.FactorY());
  if (f == 0) return 0;
  const QFontMetrics fm(font(), &image_);
  return fm.height() / f;
}

void DrawingArea::paintEvent(QPaintEvent*) {
  syncSize();
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void DrawingArea::resizeEvent(QResizeEvent*) {
  syncSize();
  if (onPaint) onPaint();
}

MouseEvent DrawingArea::toMouseEvent(const QMouseEvent* e, int button) const {
  syncSize();
  MouseEvent m;
  m.button = button;
  m.shift = shiftMask(e->modifiers());
  m.x = scale_.ToUserX(e->position().x());
  m.y = scale_.ToUserY(e->position().y());
  return m;
}

void DrawingArea::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown) onMouseDown(toMouseEvent(e, buttonMask(e->button())));
}

void DrawingArea::mouseMoveEvent(QMouseEvent* e) {
  if (onMouseMove) onMouseMove(toMouseEvent(e, buttonMask(e->buttons())));
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* e) {
  const bool endsDouble = doubleClicked_;
  // Cleared before the hooks run, so a hook that runs a nested event loop does not leave the mark
  // for a later release.
  doubleClicked_ = false;
  if (onMouseUp) onMouseUp(toMouseEvent(e, buttonMask(e->button())));
  if (!endsDouble && onClick) onClick();
}

// Qt's default turns a double-click into a second press; here the second
// press is the double-click alone.
void DrawingArea::mouseDoubleClickEvent(QMouseEvent* e) {
  // The release that follows still calls onMouseUp, but this flag keeps it from calling onClick
  // again.
  doubleClicked_ = true;
  if (onDblClick) onDblClick(toMouseEvent(e, buttonMask(e->button())));
}

}  // namespace tarvel
