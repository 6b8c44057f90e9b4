// The same drawing cases over every drawing surface, so that what a test
// sees on the recording surface is what the windows and printers paint.
#include <gtest/gtest.h>

#include <QImage>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/RecordingSurface.h"
#include "platform/desktop/DrawingArea.h"
#include "platform/desktop/PaintSurface.h"

namespace tarvel {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Pixels that differ from the background, and the box round them.
struct Ink {
  int count = 0;
  int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
  void add(int x1, int y1, int x2, int y2, int pixels) {
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
    count += pixels;
  }
};

Ink inkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) != 0xffffff) ink.add(x, y, x, y, 1);
  return ink;
}

// The pixels of a recorded primitive, cut to the area, as a box.
Ink inkOf(const RecordingSurface& s) {
  Ink ink;
  const int w = s.WidthPx(), h = s.HeightPx();
  for (const Primitive& p : s.ops) {
    if (p.kind == Primitive::Kind::Clear) ink = Ink();
    const DeviceShape& d = p.device;
    // Black XOR anything leaves it as it was.
    if (!d.Drawn() || d.kind == DeviceShape::Kind::Erase) continue;
    if (p.mode == DrawMode::Xor && p.colour == kBlack) continue;
    if (p.mode == DrawMode::Copy && p.colour == kWhite) continue;
    int x1, y1, x2, y2;
    const int lo = (p.width - 1) / 2, hi = p.width / 2;
    switch (d.kind) {
      case DeviceShape::Kind::Fill:
        x1 = d.rect.left(), y1 = d.rect.top(), x2 = d.rect.right(), y2 = d.rect.bottom();
        break;
      case DeviceShape::Kind::Line:
        x1 = std::min(d.a.x(), d.b.x()) - lo, x2 = std::max(d.a.x(), d.b.x()) + hi;
        y1 = std::min(d.a.y(), d.b.y()) - lo, y2 = std::max(d.a.y(), d.b.y()) + hi;
        break;
      case DeviceShape::Kind::Rect:
        x1 = d.rect.x() - lo, y1 = d.rect.y() - lo;
        x2 = d.rect.x() + d.rect.width() + hi, y2 = d.rect.y() + d.rect.height() + hi;
        break;
      case DeviceShape::Kind::Ellipse:
        x1 = d.a.x() - d.radius, x2 = d.a.x() + d.radius, y1 = d.a.y() - d.radius, y2 = d.a.y() + d.radius;
        break;
      case DeviceShape::Kind::Polyline: {
        const QRect r = QPolygon(d.points).boundingRect();
        x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
        break;
      }
      default:  // a point, or the top-left corner of a text
        x1 = x2 = d.a.x(), y1 = y2 = d.a.y();
    }
    x1 = std::max(x1, 0), y1 = std::max(y1, 0), x2 = std::min(x2, w - 1), y2 = std::min(y2, h - 1);
    if (x1 <= x2 && y1 <= y2) ink.add(x1, y1, x2, y2, (x2 - x1 + 1) * (y2 - y1 + 1));
  }
  return ink;
}

// True when a non-background pixel lies within one pixel of (x, y).
bool coversNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.rect().contains(x + dx, y + dy) && (image.pixel(x + dx, y + dy) & 0xffffff) != 0xffffff) return true;
  return false;
}

// True when a recorded line since the last Clear passes within a pixel and
// a half of (x, y).
bool coversNear(const RecordingSurface& s, int x, int y) {
  bool covered = false;
  for (const Primitive& p : s.ops) {
    if (p.kind == Primitive::Kind::Clear) covered = false;
    if (p.device.kind != DeviceShape::Kind::Line) continue;
    const double ax = p.device.a.x(), ay = p.device.a.y(), bx = p.device.b.x(), by = p.device.b.y();
    const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double u = len2 == 0 ? 0 : std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len2, 0.0, 1.0);
    const double cx = ax + u * (bx - ax), cy = ay + u * (by - ay);
    if (std::hypot(x - cx, y - cy) <= 1.5) covered = true;
  }
  return covered;
}

struct RecordingUnderTest {
  RecordingSurface surface;
  RecordingUnderTest(int w, int h) : surface(w, h) {}
  Ink ink() const { return inkOf(surface); }
  bool covers(int x, int y) const { return coversNear(surface, x, y); }
};

struct ImageUnderTest {
  QImage image;
  PaintSurface surface;
  ImageUnderTest(int w, int h) : image(w, h, QImage::Format_RGB32), surface(&image) {}
  Ink ink() {
    surface.End();
    return inkOf(image);
  }
  bool covers(int x, int y) {
    surface.End();
    return coversNear(image, x, y);
  }
};

struct AreaUnderTest {
  DrawingArea surface;
  AreaUnderTest(int w, int h) { surface.resize(w, h); }
  Ink ink() { return inkOf(surface.Image()); }
  bool covers(int x, int y) { return coversNear(surface.Image(), x, y); }
};

template <class T>
class SurfaceContract : public ::testing::Test {
 protected:
  // An area of w by h pixels, cleared to white, at one user unit per pixel
  // with y upward: user (x, y) is pixel (x, h - y).
  T& make(int w, int h) {
    under_ = std::make_unique<T>(w, h);
    under_->surface.SetScale(0, h, w, 0);
    under_->surface.Clear();
    return *under_;
  }
  std::unique_ptr<T> under_;
};

using Surfaces = ::testing::Types<RecordingUnderTest, ImageUnderTest, AreaUnderTest>;
TYPED_TEST_SUITE(SurfaceContract, Surfaces);

TYPED_TEST(SurfaceContract, ScalePlacesUserUnitsOnPixels) {
  auto& t = this->make(200, 100);
  DrawingSurface& s = t.surface;
  s.SetScale(-10, 50, 90, 0);  // 2 px per unit, y up
  EXPECT_EQ(s.WidthPx(), 200);
  EXPECT_EQ(s.HeightPx(), 100);
  EXPECT_DOUBLE_EQ(s.Scale().ToDeviceX(90), 200);
  EXPECT_DOUBLE_EQ(s.Scale().ToDeviceY(0), 100);
  s.Dot(40, 25, kRed);  // pixel (100, 50)
  Ink ink = t.ink();
  EXPECT_EQ(ink.count, 1);
  EXPECT_EQ(ink.left, 100);
  EXPECT_EQ(ink.top, 50);
  // A wider pen makes a square dot round the same pixel.
  s.Clear();
  s.SetDrawWidth(3);
  s.Dot(40, 25, kRed);
  ink = t.ink();
  EXPECT_EQ(ink.count, 9);
  EXPECT_EQ(ink.left, 99);
  EXPECT_EQ(ink.bottom, 51);
  // A box runs through both corners.
  s.Clear();
  s.SetDrawWidth(1);
  s.Box(0, 45, 10, 35, kBlack);  // pixels (20, 10) .. (40, 30)
  ink = t.ink();
  EXPECT_EQ(ink.left, 20);
  EXPECT_EQ(ink.top, 10);
  EXPECT_EQ(ink.right, 40);
  EXPECT_EQ(ink.bottom, 30);
}

TYPED_TEST(SurfaceContract, PenPositionAfterEachPrimitive) {
  auto& t = this->make(200, 100);
  DrawingSurface& s = t.surface;
  struct Step {
    const char* what;
    std::function<void()> draw;
    double x, y;
  };
  const std::vector<Step> steps = {
      {"dot", [&] { s.Dot(3, 4); }, 3, 4},
      {"line", [&] { s.Line(10, 20, 30, 40); }, 30, 40},
      {"line to", [&] { s.LineTo(50, 60, kRed); }, 50, 60},
      {"move to", [&] { s.MoveTo(7, 8); }, 7, 8},
      {"box", [&] { s.Box(1, 2, 11, 12, kRed); }, 11, 12},
      {"circle", [&] { s.Circle(60, 30, 5, kRed); }, 60, 30},
      {"arc", [&] { s.Arc(70, 35, 5, 0, 1, kRed); }, 70, 35},
      {"scale", [&] { s.SetScale(0, 50, 100, 0); }, 70, 35},
      {"set pen", [&] { s.SetPen(20, 25); }, 20, 25},
      {"clear", [&] { s.Clear(); }, 0, 0},
      {"far line", [&] { s.Line(1, 1, 1e300, 2); }, 1e300, 2},
  };
  for (const Step& step : steps) {
    step.draw();
    EXPECT_DOUBLE_EQ(s.PenX(), step.x) << step.what;
    EXPECT_DOUBLE_EQ(s.PenY(), step.y) << step.what;
  }
  // Text moves the pen along its row by its own width.
  s.SetPen(20, 25);
  const double width = s.TextWidth("Zoom");
  EXPECT_GT(width, 0);
  s.Text("Zoom");
  EXPECT_NEAR(s.PenX(), 20 + width, 1e-9);
  EXPECT_DOUBLE_EQ(s.PenY(), 25);
}

TYPED_TEST(SurfaceContract, CirclesAreRoundOnScreen) {
  auto& t = this->make(200, 100);
  DrawingSurface& s = t.surface;
  s.SetScale(0, 10, 100, 0);  // 2 px per unit across, 10 px per unit up
  s.Circle(50, 5, 10, kBlack);  // radius 20 px round pixel (100, 50)
  Ink ink = t.ink();
  EXPECT_EQ(ink.right - ink.left, ink.bottom - ink.top);
  EXPECT_NEAR(ink.right - ink.left, 40, 1);
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 1);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 50, 1);
  // An arc keeps the same radius on screen.
  s.Clear();
  s.Arc(50, 5, 10, 0, 3.14159265 / 2, kBlack);
  ink = t.ink();
  EXPECT_NEAR(ink.right - ink.left, 20, 1);
  EXPECT_NEAR(ink.bottom - ink.top, 20, 1);
}

TYPED_TEST(SurfaceContract, FarEndsAreCutAtTheEdgeOnTheirTrueCourse) {
  auto& t = this->make(100, 50);
  DrawingSurface& s = t.surface;
  s.Line(-1e300, 25, 50, 25, kRed);  // pixel row 25 from the left edge
  Ink ink = t.ink();
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.top, 25);
  EXPECT_EQ(ink.bottom, 25);
  EXPECT_NEAR(ink.right, 50, 1);
  EXPECT_TRUE(t.covers(0, 25));
  EXPECT_FALSE(t.covers(60, 25));
  s.Clear();
  s.Line(0, 0, 1e9, 1e9, kRed);  // the diagonal up from the bottom-left corner
  for (int x : {1, 10, 25, 40, 49}) EXPECT_TRUE(t.covers(x, 50 - x)) << x;
  EXPECT_FALSE(t.covers(10, 10));
  EXPECT_FALSE(t.covers(60, 10));
}

TYPED_TEST(SurfaceContract, NonFiniteCoordinatesDrawNothing) {
  auto& t = this->make(100, 50);
  DrawingSurface& s = t.surface;
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"line from NaN", [&] { s.Line(kNaN, 10, 20, 20, kBlack); }},
      {"line to infinity", [&] { s.Line(0, 10, kInf, 10, kBlack); }},
      {"dot at NaN", [&] { s.Dot(kNaN, 3, kBlack); }},
      {"dot far off", [&] { s.Dot(1e30, 3, kBlack); }},
      {"circle of infinite radius", [&] { s.Circle(50, 25, kInf, kBlack); }},
      {"circle far too big", [&] { s.Circle(50, 25, 1e12, kBlack); }},
      {"box with NaN", [&] { s.Box(0, 0, kNaN, 10, kBlack); }},
      {"arc of NaN angle", [&] { s.Arc(50, 25, 5, kNaN, 1, kBlack); }},
      {"text at NaN", [&] {
         s.SetPen(kNaN, 5);
         s.Text("x");
       }},
  };
  for (const auto& [what, draw] : cases) {
    draw();
    EXPECT_EQ(t.ink().count, 0) << what;
  }
}

TYPED_TEST(SurfaceContract, TextIsNeverXored) {
  auto& t = this->make(200, 100);
  DrawingSurface& s = t.surface;
  s.SetForeColor(kBlack);
  s.SetDrawMode(DrawMode::Xor);
  s.Line(10, 90, 150, 90);  // black XOR white is white: no trace
  EXPECT_EQ(t.ink().count, 0);
  s.SetPen(40, 70);  // pixel (40, 30)
  s.Text("Zoom");
  const Ink ink = t.ink();
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.left, 40);
  EXPECT_LE(ink.left, 44);
  EXPECT_GE(ink.top, 30);
  EXPECT_LE(ink.top, 36);
  EXPECT_EQ(s.Mode(), DrawMode::Xor);
}

}  // namespace
}  // namespace tarvel
