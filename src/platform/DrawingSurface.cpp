/*
 * Supplies the colour palette and the linear mapping between user units and pixels. The factors
 * are worked out afresh from the corners and pixel size at each conversion, so a resize takes
 * effect at once. A factor of 0 marks an axis that cannot be mapped, and Usable and the
 * conversions back rely on it.
 */
#include "platform/DrawingSurface.h"

#include <cmath>

namespace tarvel {

Rgb StandardColour(int index) {
  static const Rgb kPalette[16] = {
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
      {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
  // An index outside the palette draws black rather than reading past it.
  if (index < 0 || index > 15) return kPalette[0];
  return kPalette[index];
}

void UserScale::Set(double left, double top, double right, double bottom, int widthPx, int heightPx) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  Resize(widthPx, heightPx);
}

void UserScale::Resize(int widthPx, int heightPx) {
  widthPx_ = widthPx < 0 ? 0 : widthPx;
  heightPx_ = heightPx < 0 ? 0 : heightPx;
}

namespace {
// Pixels per unit over a span, or 0 where the span cannot be divided by.
double factor(double from, double to, int px) {
  double span = to - from;
  if (px <= 0 || span == 0 || !std::isfinite(span)) return 0;
  double f = px / span;
  // A span tiny enough to overflow the quotient also counts as unusable.
  return std::isfinite(f) ? f : 0;
}
}  // namespace

double UserScale::FactorX() const { return factor(left_, right_, widthPx_); }
double UserScale::FactorY() const { return factor(top_, bottom_, heightPx_); }

double UserScale::ToDeviceX(double x) const { return (x - left_) * FactorX(); }
// With top 10, bottom 0 and 200 pixels the factor is -20, so y = 7 lands at (7 - 10) * -20 = 60,
// and larger y is higher up.
double UserScale::ToDeviceY(double y) const { return (y - top_) * FactorY(); }

double UserScale::ToUserX(double px) const {
  double f = FactorX();
  if (f == 0) return std::isfinite(left_) ? left_ : 0;
  return left_ + px / f;
}

double UserScale::ToUserY(double py) const {
  double f = FactorY();
  if (f == 0) return std::isfinite(top_) ? top_ : 0;
  return top_ + py / f;
}

bool UserScale::Usable() const { return FactorX() != 0 && FactorY() != 0; }

}  // namespace tarvel
