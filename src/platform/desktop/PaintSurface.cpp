#include "platform/desktop/PaintSurface.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include "platform/desktop/DesignFont.h"

namespace tarvel {

namespace {
QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

PaintSurface::PaintSurface(QPaintDevice* device) : font_(DesignFont(false)) {
  font_.setStyleStrategy(QFont::NoAntialias);
  SetDevice(device);
  scale_.Set(0, 0, WidthPx(), HeightPx(), WidthPx(), HeightPx());
}

PaintSurface::~PaintSurface() { End(); }

void PaintSurface::SetDevice(QPaintDevice* device) {
  // The painter has to leave the old device before the pointer changes. End() also clears
  // refused_, so the new device gets its own try.
  End();
  device_ = device;
  if (device_) scale_.Resize(device_->width(), device_->height());
  else scale_.Resize(0, 0);
}

void PaintSurface::End() {
  if (painter_.isActive()) painter_.end();
  refused_ = false;
}

void PaintSurface::SetFont(const QFont& font) {
  font_ = font;
  // An open painter keeps its old font until the next text primitive finds this mark cleared;
  // measuring uses the new font at once.
  fontSet_ = false;
}

bool PaintSurface::begin() {
  if (painter_.isActive()) return true;
  // A device without a size is passed over but not marked as refused, so drawing starts once it
  // has one.
  if (refused_ || !device_ || device_->width() <= 0 || device_->height() <= 0) return false;
  if (!painter_.begin(device_)) {
    refused_ = true;
    return false;
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setBrush(Qt::NoBrush);
  // A newly begun painter has default settings, so the marks of the last pass no longer hold.
  modeSet_ = painter_.compositionMode();
  penSet_ = false;
  fontSet_ = false;
  return true;
}

void PaintSurface::useMode(QPainter::CompositionMode mode) {
  if (modeSet_ == mode) return;
  painter_.setCompositionMode(mode);
  modeSet_ = mode;
}

void PaintSurface::useLinePen(Rgb colour, int width) {
  if (penSet_ && penColour_ == colour && penWidth_ == width) return;
  QPen pen(toQColor(colour));
  pen.setWidth(width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  penSet_ = true;
  penColour_ = colour;
  penWidth_ = width;
}

void PaintSurface::Erase() {
  if (!begin()) return;
  // Source replaces the pixels whatever mode the last primitive left; the next Draw sets its own
  // mode again.
  useMode(QPainter::CompositionMode_Source);
  painter_.fillRect(QRect(0, 0, device_->width(), device_->height()), toQColor(BackColor()));
}

void PaintSurface::Draw(const Primitive& p) {
  const DeviceShape& d = p.device;
  if (d.kind == DeviceShape::Kind::Erase) {
    Erase();
    return;
  }
  if (!d.Drawn() || !begin()) return;
  // With Xor, a shape drawn twice gives back the pixels beneath it, which DrawZoomBand needs.
  useMode(p.mode == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
  switch (d.kind) {
    case DeviceShape::Kind::Fill:
      painter_.fillRect(d.rect, toQColor(p.colour));
      break;
    case DeviceShape::Kind::Line:
      useLinePen(p.colour, p.width);
      painter_.drawLine(d.a, d.b);
      break;
    case DeviceShape::Kind::Rect:
      useLinePen(p.colour, p.width);
      painter_.drawRect(d.rect);
      break;
    case DeviceShape::Kind::Ellipse:
      useLinePen(p.colour, p.width);
      painter_.drawEllipse(d.a, d.radius, d.radius);
      break;
    case DeviceShape::Kind::Point:
      useLinePen(p.colour, p.width);
      painter_.drawPoint(d.a);
      break;
    case DeviceShape::Kind::Polyline:
      useLinePen(p.colour, p.width);
      painter_.drawPolyline(QPolygon(d.points));
      break;
    case DeviceShape::Kind::Text: {
      useLinePen(p.colour, p.width);
      if (!fontSet_) {
        painter_.setFont(font_);
        fontSet_ = true;
      }
      const QFontMetrics fm(font_, device_);
      // drawText wants the baseline, so the ascent is added to the given y: 20 with an ascent of
      // 11 draws at 31.
      painter_.drawText(QPoint(d.a.x(), d.a.y() + fm.ascent()), QString::fromStdString(p.text));
      break;
    }
    case DeviceShape::Kind::None:
    case DeviceShape::Kind::Erase:
      break;
  }
}

double PaintSurface::TextAdvancePx(const std::string& text) const {
  const QFontMetrics fm = device_ ? QFontMetrics(font_, device_) : QFontMetrics(font_);
  return fm.horizontalAdvance(QString::fromStdString(text));
}

double PaintSurface::TextHeightPx() const {
  const QFontMetrics fm = device_ ? QFontMetrics(font_, device_) : QFontMetrics(font_);
  return fm.height();
}

}  // namespace tarvel
