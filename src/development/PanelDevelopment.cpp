#include "development/PanelDevelopment.h"

#include <cmath>

#include "development/Progress.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

// The pi of each triangle's shape; the chaining uses PiConst.
constexpr double kShapePi = 3.1415;
constexpr double kTwinInches = 0.01;

// The angle between the first edge and the third side at the corner the
// third side starts from, with `opposite` the side facing that corner.
double cornerAngle(double first, double opposite, double third) {
  if (first == 0.0) return kShapePi / 2;  // any angle closes it: square
  const double s = 0.5 * (first + opposite + third);
  double radicand = s > 0.0 ? (s - first) * (s - opposite) * (s - third) / s : 0.0;
  if (!(radicand > 0.0)) radicand = 0.0;  // flat, or one side too long to close
  const double r = std::sqrt(radicand);
  const double across = s - opposite;
  // At or below 0 the opposite side is at least as long as the other two
  // together: the corner opens fully. Two sides that meet with no room give
  // an angle of 0. Both are the nearest placement of a triangle that cannot
  // close.
  if (!(across > 0.0)) return kShapePi;
  const double t = 2.0 * std::atan(r / across);
  return std::isfinite(t) ? t : 0.0;
}

FlatPoint rotated(const FlatPoint& p, double cosA, double sinA, const FlatPoint& by) {
  return {p.x * cosA - p.y * sinA + by.x, p.x * sinA + p.y * cosA + by.y};
}

// A length that a damaged strip holds as no finite number counts as 0.
double length(double v) { return std::isfinite(v) ? v : 0.0; }

bool isTwin(const FlatPoint& a, const FlatPoint& b, double divisor) {
  if (FormatNumber(a.x, "0.0") == FormatNumber(b.x, "0.0") && FormatNumber(a.y, "0.0") == FormatNumber(b.y, "0.0"))
    return true;
  return std::hypot(a.x - b.x, a.y - b.y) < kTwinInches * std::fabs(divisor);
}

void offer(std::vector<FlatPoint>& list, const FlatPoint& p, double divisor) {
  constexpr size_t kMaxOutline = 50;
  if (!list.empty() && isTwin(list.back(), p, divisor)) return;
  if (list.size() < kMaxOutline) list.push_back(p);
}

}  // namespace

int StopIndex(const double upper[25], const double lower[25]) {
  for (int k = 0; k < 25; ++k)
    if (length(upper[k]) == 0.0 && length(lower[k]) == 0.0) return k;
  return 25;
}

FlatTriangle LayOutTriangle(double first, double end, double third, bool thirdOnLower) {
  constexpr double h = kShapePi / 2;
  FlatTriangle tri;
  tri.Q0 = {0.0, first};
  const double t = cornerAngle(first, end, third);
  if (thirdOnLower) {
    tri.Q1 = tri.Q0;
    tri.P1 = {third * std::cos(h - t), third * std::sin(h - t)};
  } else {
    tri.P1 = tri.P0;
    tri.Q1 = {third * std::cos(t - h), first + third * std::sin(t - h)};
  }
  return tri;
}

DevelopedPanel DevelopStrip(const double upper[25], const double cross[26], const double lower[25]) {
  DevelopedPanel panel;
  panel.count = StopIndex(upper, lower);
  for (int k = 0; k < panel.count; ++k) {
    const bool onLower = length(upper[k]) == 0.0;
    panel.t[k] = LayOutTriangle(length(cross[k]), length(cross[k + 1]), onLower ? length(lower[k]) : length(upper[k]),
                                onLower);
  }
  double a = 0.0;  // triangle 0 stays as laid out
  for (int k = 1; k < panel.count; ++k) {
    const FlatTriangle& prev = panel.t[k - 1];
    const double dx = prev.Q1.x - prev.P1.x;
    const double dy = prev.Q1.y - prev.P1.y;
    // The rotation turns the frame's +y axis onto the previous end edge; an
    // end edge of no length has no direction and keeps the last rotation.
    if (dy != 0.0) {
      a = -std::atan(dx / dy);
      if (dy < 0.0) a -= SharedState::PiConst;
    } else if (dx != 0.0) {
      a = std::atan2(-dx, dy);
    }
    const double cosA = std::cos(a), sinA = std::sin(a);
    const FlatPoint by = prev.P1;
    FlatTriangle& tri = panel.t[k];
    for (FlatPoint* p : {&tri.P0, &tri.Q0, &tri.Q1, &tri.P1}) {
      *p = rotated(*p, cosA, sinA, by);
      if (p->x > panel.maxX) panel.maxX = p->x;
      if (p->y > panel.maxY) panel.maxY = p->y;
      if (p->x < panel.minX) panel.minX = p->x;
      if (p->y < panel.minY) panel.minY = p->y;
    }
  }
  return panel;
}

void PreviewPanel(DrawingSurface& surface, const DevelopedPanel& panel, double divisor) {
  surface.Clear();
  const int width = surface.WidthPx(), height = surface.HeightPx();
  if (panel.count >= 2 && width > 0 && height > 0) {
    const float q = static_cast<float>(height) / static_cast<float>(width);
    const double margin = 10.0 * divisor;
    const double spanX = panel.maxX - panel.minX, spanY = panel.maxY - panel.minY;
    const double left = panel.minX - margin, bottom = panel.minY - margin;
    if (spanY > q * spanX)  // a tall panel
      surface.SetScale(left, panel.maxY + margin, panel.minX + spanY / q + margin, bottom);
    else
      surface.SetScale(left, panel.minY + spanX * q + margin, panel.maxX + margin, bottom);
    const Rgb green = StandardColour(2);
    for (int k = 0; k < panel.count; ++k) {
      const FlatTriangle& t = panel.t[k];
      surface.Line(t.P0.x, t.P0.y, t.Q0.x, t.Q0.y, green);
      surface.Line(t.Q0.x, t.Q0.y, t.Q1.x, t.Q1.y, green);
      surface.Line(t.Q1.x, t.Q1.y, t.P1.x, t.P1.y, green);
      surface.Line(t.P1.x, t.P1.y, t.P0.x, t.P0.y, green);
    }
  }
  surface.Repaint();
}

std::vector<FlatPoint> UpperOutline(const DevelopedPanel& panel, double divisor) {
  std::vector<FlatPoint> list;
  for (int k = 0; k < panel.count; ++k) {
    offer(list, panel.t[k].Q0, divisor);
    offer(list, panel.t[k].Q1, divisor);
  }
  return list;
}

std::vector<FlatPoint> LowerOutline(const DevelopedPanel& panel, double divisor) {
  std::vector<FlatPoint> list;
  for (int k = panel.count - 1; k >= 0; --k) {
    offer(list, panel.t[k].P1, divisor);
    offer(list, panel.t[k].P0, divisor);
  }
  return list;
}

std::string PanelFileName(const std::string& stripName) {
  const size_t start = stripName.find_first_not_of(' ');
  const std::string name = start == std::string::npos ? std::string() : stripName.substr(start);
  const size_t dot = name.find('.');
  return (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "vq";
}

}  // namespace tarvel
