/*
 * Turns drawing calls in user units into a Primitive that holds both the request and its
 * whole-pixel DeviceShape, and hands it to the derived surface through Draw. A drawing call places
 * the pen, stamps the record with the colour, width and mode through start, and asks a shape
 * function for the pixels when the scale is usable. A shape that cannot be placed stays
 * Kind::None, yet the record still goes to Draw. The shape functions keep no state; the pen,
 * colours, width, mode and scale stay in force from call to call.
 */
#include "platform/PenSurface.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

// Qt's rasteriser misbehaves far outside its fixed-point range; anything
// beyond this many pixels is off the area anyway.
constexpr double kFarPx = 1e7;

bool finite(double v) { return std::isfinite(v); }
bool near(double v) { return std::isfinite(v) && std::fabs(v) <= kFarPx; }

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. The cast needs a value that
// fits an int, so callers test with near or clip first.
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
  // A round moves one end onto one edge and works out its code again. The limit stops the loop
  // should rounding leave an end just outside.
  for (int guard = 0; guard < 8; ++guard) {
    if (!(c1 | c2)) return true;
    // Both ends lie beyond the same edge, so nothing between them can be inside.
    if (c1 & c2) return false;
    const int out = c1 ? c1 : c2;
    double x, y;
    if (out & kLeft) {
      x = left;
      // The other end is not left of the edge, so x2 - x1 cannot be zero. From (-100, 0) to (100,
      // 50) with left at 0, y becomes 0 + 50 * (100 / 200) = 25.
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
    // Differences between huge finite coordinates can overflow; such a segment is dropped.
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

DeviceShape dotShape(const UserScale& s, double x, double y, int width) {
  DeviceShape d;
  const double dx = s.ToDeviceX(x), dy = s.ToDeviceY(y);
  if (!near(dx) || !near(dy)) return d;
  d.kind = DeviceShape::Kind::Fill;
  // Integer division centres odd widths on the pixel: width 3 starts one pixel up and left. Width
  // 2 starts at the pixel itself and grows right and down.
  d.rect = QRect(toPixel(dx) - (width - 1) / 2, toPixel(dy) - (width - 1) / 2, width, width);
  return d;
}

DeviceShape lineShape(const UserScale& s, double x1, double y1, double x2, double y2, int width) {
  DeviceShape d;
  double ax = s.ToDeviceX(x1), ay = s.ToDeviceY(y1);
  double bx = s.ToDeviceX(x2), by = s.ToDeviceY(y2);
  if (!finite(ax) || !finite(ay) || !finite(bx) || !finite(by)) return d;
  if (!(near(ax) && near(ay) && near(bx) && near(by))) {
    // A far end: keep only the visible piece so the slope stays true.
    const double margin = width + 2;
    if (!clipSegment(ax, ay, bx, by, -margin, -margin, s.WidthPx() + margin, s.HeightPx() + margin)) return d;
  }
  d.kind = DeviceShape::Kind::Line;
  d.a = QPoint(toPixel(ax), toPixel(ay));
  d.b = QPoint(toPixel(bx), toPixel(by));
  return d;
}

DeviceShape boxShape(const UserScale& s, double x1, double y1, double x2, double y2) {
  DeviceShape d;
  const double ax = s.ToDeviceX(x1), ay = s.ToDeviceY(y1);
  const double bx = s.ToDeviceX(x2), by = s.ToDeviceY(y2);
  if (!near(ax) || !near(ay) || !near(bx) || !near(by)) return d;
  const QRect r = QRect(QPoint(toPixel(ax), toPixel(ay)), QPoint(toPixel(bx), toPixel(by))).normalized();
  d.kind = DeviceShape::Kind::Rect;
  // A QRect built from two corners includes both, while drawRect paints one pixel more than the
  // width it is given. Corners at 10 and 20 make a width of 11, so 10 is passed and the outline
  // runs from 10 to 20.
  d.rect = QRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
  return d;
}

DeviceShape circleShape(const UserScale& s, double x, double y, double r) {
  DeviceShape d;
  const double cx = s.ToDeviceX(x), cy = s.ToDeviceY(y);
  // The horizontal factor alone sets the radius, so the circle stays round when the two axes have
  // different scales.
  const double rp = r * std::fabs(s.FactorX());
  if (!near(cx) || !near(cy) || !near(rp)) return d;
  d.a = QPoint(toPixel(cx), toPixel(cy));
  d.radius = toPixel(std::fabs(rp));
  d.kind = d.radius == 0 ? DeviceShape::Kind::Point : DeviceShape::Kind::Ellipse;
  return d;
}

DeviceShape arcShape(const UserScale& s, double x, double y, double r, double startAngle, double endAngle) {
  DeviceShape d;
  const double fx = std::fabs(s.FactorX()), fy = std::fabs(s.FactorY());
  const double rp = std::fabs(r) * fx;
  if (!near(s.ToDeviceX(x)) || !near(s.ToDeviceY(y)) || !near(rp)) return d;
  if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return d;
  constexpr double kTwoPi = 6.283185307179586;
  // fmod keeps the sign, so an end angle before the start wraps forward: from 3 to 1 gives -2,
  // then about 4.283.
  double sweep = std::fmod(endAngle - startAngle, kTwoPi);
  if (sweep < 0) sweep += kTwoPi;
  // Round on screen: the vertical radius in user units follows the pixels.
  const double ry = std::fabs(r) * fx / fy;
  // About one step for two pixels of arc: radius 100 over a quarter turn gives 78 + 1 = 79 steps.
  const int steps = std::clamp(static_cast<int>(rp * sweep / 2) + 1, 2, 720);
  for (int i = 0; i <= steps; ++i) {
    const double t = startAngle + sweep * i / steps;
    const QPoint q(toPixel(s.ToDeviceX(x + std::fabs(r) * std::cos(t))), toPixel(s.ToDeviceY(y + ry * std::sin(t))));
    // Neighbouring steps that round to the same pixel are stored once, so a tiny arc may hold a
    // single point.
    if (d.points.isEmpty() || d.points.back() != q) d.points << q;
  }
  d.kind = DeviceShape::Kind::Polyline;
  return d;
}

}  // namespace

Primitive PenSurface::start(Primitive::Kind kind, Rgb colour) const {
  Primitive p{};
  p.kind = kind;
  p.colour = colour;
  p.width = width_;
  p.mode = mode_;
  return p;
}

void PenSurface::SetScale(double left, double top, double right, double bottom) {
  // The corners change and the pixel size stays. The pen keeps its user coordinates, which now
  // mean another place on the device.
  scale_.Set(left, top, right, bottom, scale_.WidthPx(), scale_.HeightPx());
  Primitive p = start(Primitive::Kind::Scale, Rgb{0, 0, 0});
  p.x1 = left;
  p.y1 = top;
  p.x2 = right;
  p.y2 = bottom;
  Draw(p);
}

void PenSurface::Clear() {
  Primitive p = start(Primitive::Kind::Clear, back_);
  // Clearing erases even where the scale cannot place anything.
  p.device.kind = DeviceShape::Kind::Erase;
  // The pen returns to the user origin, which need not be the top-left corner of the area.
  SetPen(0, 0);
  Draw(p);
}

void PenSurface::Dot(double x, double y, Rgb c) {
  SetPen(x, y);
  Primitive p = start(Primitive::Kind::Dot, c);
  p.x1 = x;
  p.y1 = y;
  if (scale_.Usable()) p.device = dotShape(scale_, x, y, width_);
  Draw(p);
}

void PenSurface::Line(double x1, double y1, double x2, double y2, Rgb c) {
  // LineTo passes the old pen position by value, so moving the pen first does not lose the start.
  // A chain of LineTo calls also carries on past a piece that could not be placed.
  SetPen(x2, y2);
  Primitive p = start(Primitive::Kind::Line, c);
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  if (scale_.Usable()) p.device = lineShape(scale_, x1, y1, x2, y2, width_);
  Draw(p);
}

void PenSurface::Box(double x1, double y1, double x2, double y2, Rgb c) {
  SetPen(x2, y2);
  Primitive p = start(Primitive::Kind::Box, c);
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  if (scale_.Usable()) p.device = boxShape(scale_, x1, y1, x2, y2);
  Draw(p);
}

void PenSurface::Circle(double x, double y, double r, Rgb c) {
  SetPen(x, y);
  Primitive p = start(Primitive::Kind::Circle, c);
  p.x1 = x;
  p.y1 = y;
  p.x2 = r;
  if (scale_.Usable()) p.device = circleShape(scale_, x, y, r);
  Draw(p);
}

void PenSurface::Arc(double x, double y, double r, double startAngle, double endAngle, Rgb c) {
  SetPen(x, y);
  Primitive p = start(Primitive::Kind::Arc, c);
  p.x1 = x;
  p.y1 = y;
  p.x2 = r;
  p.a1 = startAngle;
  p.a2 = endAngle;
  if (scale_.Usable()) p.device = arcShape(scale_, x, y, r, startAngle, endAngle);
  Draw(p);
}

void PenSurface::Text(const std::string& text) {
  Primitive p = start(Primitive::Kind::Text, fore_);
  // The draw mode governs lines, dots, boxes and circles; a label drawn
  // while the XOR pen is in force must still show.
  p.mode = DrawMode::Copy;
  p.x1 = penX_;
  p.y1 = penY_;
  p.text = text;
  if (scale_.Usable()) {
    const double dx = scale_.ToDeviceX(penX_), dy = scale_.ToDeviceY(penY_);
    if (near(dx) && near(dy)) {
      p.device.kind = DeviceShape::Kind::Text;
      p.device.a = QPoint(toPixel(dx), toPixel(dy));
    }
  }
  // Kept signed so that the pen follows the text on screen: 12 pixels at 2 pixels per unit move it
  // 6 units, and at -2 they move it -6.
  const double f = scale_.FactorX();
  if (f != 0) penX_ += TextAdvancePx(text) / f;
  Draw(p);
}

double PenSurface::TextWidth(const std::string& text) const {
  // A width is a size, so the sign that Text needs for its pen step is dropped here.
  const double f = std::fabs(scale_.FactorX());
  return f == 0 ? 0 : TextAdvancePx(text) / f;
}

double PenSurface::TextHeight(const std::string&) const {
  const double f = std::fabs(scale_.FactorY());
  return f == 0 ? 0 : TextHeightPx() / f;
}

}  // namespace tarvel
