#include "platform/RecordingSurface.h"

#include <cmath>

namespace tarvel {

namespace {
constexpr double kCharWidthPx = 6;
constexpr double kCharHeightPx = 13;
Primitive primitive(Primitive::Kind kind) {
  Primitive p{};
  p.kind = kind;
  return p;
}
}  // namespace

RecordingSurface::RecordingSurface(int widthPx, int heightPx) {
  scale_.Set(0, 0, widthPx, heightPx, widthPx, heightPx);
}

void RecordingSurface::add(Primitive p) {
  p.width = width_;
  p.mode = mode_;
  ops.push_back(std::move(p));
}

void RecordingSurface::SetScale(double left, double top, double right, double bottom) {
  scale_.Set(left, top, right, bottom, scale_.WidthPx(), scale_.HeightPx());
  Primitive p = primitive(Primitive::Kind::Scale);
  p.x1 = left;
  p.y1 = top;
  p.x2 = right;
  p.y2 = bottom;
  add(p);
}

void RecordingSurface::Clear() {
  Primitive p = primitive(Primitive::Kind::Clear);
  p.colour = back_;
  add(p);
  penX_ = 0;
  penY_ = 0;
}

void RecordingSurface::Dot(double x, double y, Rgb c) {
  Primitive p = primitive(Primitive::Kind::Dot);
  p.x1 = x;
  p.y1 = y;
  p.colour = c;
  add(p);
  penX_ = x;
  penY_ = y;
}

// A line or a box between two corners; the pen ends at the second.
void RecordingSurface::twoCorners(Primitive::Kind kind, double x1, double y1, double x2, double y2, Rgb c) {
  Primitive p = primitive(kind);
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.colour = c;
  add(p);
  penX_ = x2;
  penY_ = y2;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Rgb c) {
  twoCorners(Primitive::Kind::Line, x1, y1, x2, y2, c);
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Rgb c) {
  twoCorners(Primitive::Kind::Box, x1, y1, x2, y2, c);
}

void RecordingSurface::Circle(double x, double y, double r, Rgb c) {
  Primitive p = primitive(Primitive::Kind::Circle);
  p.x1 = x;
  p.y1 = y;
  p.x2 = r;
  p.colour = c;
  add(p);
  penX_ = x;
  penY_ = y;
}

void RecordingSurface::Arc(double x, double y, double r, double startAngle, double endAngle, Rgb c) {
  Primitive p = primitive(Primitive::Kind::Arc);
  p.x1 = x;
  p.y1 = y;
  p.x2 = r;
  p.a1 = startAngle;
  p.a2 = endAngle;
  p.colour = c;
  add(p);
  penX_ = x;
  penY_ = y;
}

void RecordingSurface::Text(const std::string& text) {
  Primitive p = primitive(Primitive::Kind::Text);
  p.x1 = penX_;
  p.y1 = penY_;
  p.colour = fore_;
  p.text = text;
  add(p);
  double f = scale_.FactorX();
  if (f != 0) penX_ += kCharWidthPx * static_cast<double>(text.size()) / f;
}

double RecordingSurface::TextWidth(const std::string& text) const {
  double f = scale_.FactorX();
  return f == 0 ? 0 : kCharWidthPx * static_cast<double>(text.size()) / std::fabs(f);
}

double RecordingSurface::TextHeight(const std::string&) const {
  double f = scale_.FactorY();
  return f == 0 ? 0 : kCharHeightPx / std::fabs(f);
}

std::vector<Primitive> RecordingSurface::Of(Primitive::Kind kind) const {
  std::vector<Primitive> out;
  for (const Primitive& p : ops)
    if (p.kind == kind) out.push_back(p);
  return out;
}

std::vector<Primitive> RecordingSurface::Of(Primitive::Kind kind, Rgb colour) const {
  std::vector<Primitive> out;
  for (const Primitive& p : ops)
    if (p.kind == kind && p.colour == colour) out.push_back(p);
  return out;
}

}  // namespace tarvel
