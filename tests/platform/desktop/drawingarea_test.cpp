/*
 * Draws on a DrawingArea in user units and reads its image back pixel by pixel to check where the
 * ink fell. Most tests size the area, set a scale and clear it before drawing, then compare single
 * pixels or the bounding box and count of the inked ones. The pen position is checked too, since
 * LineTo and Text start from wherever the last call left it. The later tests send mouse events
 * straight to the widget and check the hooks' order, buttons and converted coordinates.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <cmath>
#include <limits>
#include <string>

#include "platform/desktop/DrawingArea.h"

using namespace tarvel;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

// Goes through Image() on each call, so it sees whatever has been drawn so far. The coordinates
// must lie inside the image, because QImage::pixel gives no usable colour outside it.
Rgb at(const DrawingArea& a, int x, int y) {
  QRgb p = a.Image().pixel(x, y);
  return {qRed(p), qGreen(p), qBlue(p)};
}

struct Extent {
  // The starting values are inside out, so the first inked pixel replaces all four sides. If
  // nothing is inked they stay that way, and only count, still 0, means anything.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// The box round every pixel that is not the background colour.
Extent inked(const DrawingArea& a, Rgb background = kWhite) {
  Extent e;
  const QImage& img = a.Image();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (at(a, x, y) == background) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      ++e.count;
    }
  return e;
}

// One user unit per pixel with y upward: user (x, y) is pixel (x, h - y).
void pixelScale(DrawingArea& a, int w, int h) {
  a.resize(w, h);
  // The corners are given as left, top, right, bottom, so a top of h over a bottom of 0 turns y
  // upward. With h = 50, user y 40 is pixel row 10.
  a.SetScale(0, h, w, 0);
  a.Clear();
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(DrawingArea, OnePixelLineCoversTheStartButNotTheEnd) {
  DrawingArea a;
  pixelScale(a, 100, 50);
  a.Line(10, 40, 30, 40, kRed);  // pixel row 10, columns 10..29
  for (int x = 10; x < 30; ++x) EXPECT_EQ(at(a, x, 10), kRed) << x;
  EXPECT_EQ(at(a, 9, 10), kWhite);
  EXPECT_EQ(at(a, 30, 10), kWhite);
  Extent e = inked(a);
  EXPECT_EQ(e.top, 10);
  EXPECT_EQ(e.bottom, 10);
  EXPECT_EQ(e.count, 20);
  // The pen stops on the end point although that pixel is not painted, so a LineTo from here would
  // paint it as its own first pixel.
  EXPECT_DOUBLE_EQ(a.PenX(), 30);
  EXPECT_DOUBLE_EQ(a.PenY(), 40);
}

TEST(DrawingArea, LineToStartsAtThePenAndWidthThickens) {
  DrawingArea a;
  pixelScale(a, 100, 50);
  a.Dot(20, 30, kRed);  // pixel (20, 20)
  EXPECT_EQ(at(a, 20, 20), kRed);
  EXPECT_EQ(inked(a).count, 1);
  // Starts at (20, 30), where the dot left the pen. User y 10 is row 50 - 10 = 40, and as the end
  // is left out, row 39 is the last one painted.
  a.LineTo(20, 10, kBlack);  // down the column to pixel row 40
  EXPECT_EQ(at(a, 20, 39), kBlack);
  EXPECT_EQ(at(a, 20, 40), kWhite);

  DrawingArea b;
  pixelScale(b, 100, 50);
  b.SetDrawWidth(3);
  b.Dot(50, 25, kBlack);
  Extent dot = inked(b);
  // A pen of 3 paints a 3 by 3 square centred on pixel (50, 25): columns 49..51, rows 24..26.
  EXPECT_EQ(dot.count, 9);
  EXPECT_EQ(dot.left, 49);
  EXPECT_EQ(dot.top, 24);
  b.Clear();
  b.Line(10, 25, 60, 25, kBlack);
  Extent line = inked(b);
  // The pen thickens the line across its course only; the left end stays at column 10, with no cap
  // before the start.
  EXPECT_EQ(line.bottom - line.top + 1, 3);
  EXPECT_EQ(line.left, 10);
}

TEST(DrawingArea, BoxIsAnUnfilledRectangleThroughBothCorners) {
  DrawingArea a;
  pixelScale(a, 100, 50);
  a.Box(10, 40, 30, 20, kRed);  // pixels (10,10)..(30,30)
  Extent e = inked(a);
  EXPECT_EQ(e.left, 10);
  EXPECT_EQ(e.top, 10);
  EXPECT_EQ(e.right, 30);
  EXPECT_EQ(e.bottom, 30);
  EXPECT_EQ(at(a, 20, 20), kWhite);
  // Each side is 21 pixels long and the four corners are shared: 4 * 21 - 4 = 80.
  EXPECT_EQ(e.count, 4 * 20);
}

TEST(DrawingArea, XorTwiceRestoresTheImage) {
  DrawingArea a;
  pixelScale(a, 120, 80);
  // The line and circle give the XOR shapes something other than plain white to combine with and
  // to restore.
  a.Line(0, 0, 120, 80, StandardColour(1));
  a.Circle(60, 40, 20, StandardColour(12));
  // A deep copy, so the later drawing cannot change the picture it is compared with.
  const QImage before = a.Image().copy();
  a.SetDrawMode(DrawMode::Xor);
  for (int pass = 0; pass < 2; ++pass) {
    a.Box(10, 70, 90, 20, StandardColour(3));
    a.Line(5, 5, 100, 60, StandardColour(3));
    a.Dot(60, 40, StandardColour(3));
    if (pass == 0) {
      // Without this check, XOR shapes that drew nothing at all would pass the test.
      EXPECT_NE(a.Image(), before);
    }
  }
  EXPECT_EQ(a.Image(), before);
  // The XOR pen combines with what is there: colour 3 over white.
  a.Box(10, 70, 90, 20, StandardColour(3));
  // Pixel (50, 10) is on the box's top edge, as user y 70 is row 80 - 70 = 10. White XOR (0, 128,
  // 128) is (255, 127, 127).
  EXPECT_EQ(at(a, 50, 10), (Rgb{255, 127, 127}));
}

TEST(DrawingArea, CircleIsRoundInANonSquareScale) {
  DrawingArea a;
  a.resize(200, 100);
  a.SetScale(0, 10, 100, 0);  // 2 px per unit across, 10 px per unit up
  a.Clear();
  a.Circle(50, 5, 10, kBlack);  // radius 20 px, centre pixel (100, 50)
  Extent e = inked(a);
  // The radius follows the horizontal scale in both directions: 10 units at 2 px is 20 px.
  // Measured by the vertical scale it would be 100 px and the circle would be stretched.
  EXPECT_EQ(e.right - e.left, e.bottom - e.top);
  EXPECT_NEAR(e.right - e.left, 40, 1);
  EXPECT_NEAR((e.left + e.right) / 2.0, 100, 1);
  EXPECT_NEAR((e.top + e.bottom) / 2.0, 50, 1);
  EXPECT_EQ(at(a, 100, 50), kWhite);
  EXPECT_DOUBLE_EQ(a.PenX(), 50);
  EXPECT_DOUBLE_EQ(a.PenY(), 5);
}

TEST(DrawingArea, QuarterArcRunsCounterClockwiseFromTheRight) {
  DrawingArea a;
  a.resize(200, 100);
  a.SetScale(0, 10, 100, 0);
  a.Clear();
  // The angles are in radians, with 0 pointing right. The end is just short of a quarter turn, so
  // the arc climbs from pixel (120, 50) to about (100, 30), and its box is the upper right quarter
  // of the circle's.
  a.Arc(50, 5, 10, 0, 1.57075, kBlack);  // centre pixel (100, 50), radius 20 px
  Extent e = inked(a);
  EXPECT_NEAR(e.left, 100, 1);
  EXPECT_NEAR(e.right, 120, 1);
  EXPECT_NEAR(e.top, 30, 1);
  EXPECT_NEAR(e.bottom, 50, 1);
  EXPECT_EQ(at(a, 80, 50), kWhite);  // nothing on the left half
  EXPECT_DOUBLE_EQ(a.PenX(), 50);
}

TEST(DrawingArea, TextTopLeftLandsAtThePen) {
  DrawingArea a;
  pixelScale(a, 200, 100);
  a.SetForeColor(kRed);
  // White on white moves the pen without leaving ink, so the extent below belongs to the text
  // alone.
  a.Dot(40, 70, kWhite);  // the pen goes to pixel (40, 30)
  a.Text("HH");
  Extent e = inked(a);
  ASSERT_GT(e.count, 0);
  EXPECT_GE(e.left, 40);
  // The glyphs may start a few pixels in from the pen, because a font leaves space beside and
  // above its letters.
  EXPECT_LE(e.left, 43);
  EXPECT_GE(e.top, 30);
  EXPECT_LE(e.top, 30 + 6);
  EXPECT_LE(e.bottom, 30 + 20);
  // Text takes the foreground colour only.
  for (int y = e.top; y <= e.bottom; ++y)
    for (int x = e.left; x <= e.right; ++x) {
      Rgb c = at(a, x, y);
      // Smoothed glyph edges would give shades between red and white and fail here.
      EXPECT_TRUE(c == kRed || c == kWhite);
    }
  EXPECT_NEAR(a.PenX(), 40 + a.TextWidth("HH"), 1e-9);
  EXPECT_DOUBLE_EQ(a.PenY(), 70);
}

TEST(DrawingArea, TextMeasuresInUserUnits) {
  DrawingArea a;
  pixelScale(a, 200, 100);
  const double w = a.TextWidth("Zoom"), h = a.TextHeight("Zoom");
  EXPECT_GT(w, 10);
  EXPECT_GT(h, 8);
  EXPECT_LT(h, 30);
  a.SetScale(0, 10, 20, 0);  // 10 px per unit each way
  // The text keeps its size in pixels, so at 10 px per unit it measures a tenth of what it did at
  // 1 px per unit.
  EXPECT_NEAR(a.TextWidth("Zoom"), w / 10, 1e-9);
  EXPECT_NEAR(a.TextHeight("Zoom"), h / 10, 1e-9);
  EXPECT_GT(a.TextWidth("Zoom"), a.TextWidth("Z"));
}

TEST(DrawingArea, ClearFillsBackgroundAndResetsThePen) {
  DrawingArea a;
  pixelScale(a, 60, 40);
  a.Line(0, 0, 60, 40, kBlack);
  a.SetBackColor(StandardColour(14));
  // Leaves the pen at (5, 5), so the zero position checked below can only come from Clear.
  a.Dot(5, 5, kBlack);
  a.Clear();
  EXPECT_EQ(inked(a, StandardColour(14)).count, 0);
  EXPECT_DOUBLE_EQ(a.PenX(), 0);
  EXPECT_DOUBLE_EQ(a.PenY(), 0);
}

TEST(DrawingArea, DrawingOutsidePaintSurvivesPaintsAndResizes) {
  QWidget window;
  window.resize(300, 200);
  // The window is the Qt parent and deletes the area when it goes out of scope.
  DrawingArea* a = new DrawingArea(&window);
  a->setGeometry(0, 0, 100, 50);
  window.show();
  // Lets the paints caused by showing the window happen before anything is drawn.
  QApplication::processEvents();
  a->SetScale(0, 50, 100, 0);
  a->Clear();
  a->Line(10, 40, 30, 40, kRed);
  a->Refresh();
  QApplication::processEvents();
  a->repaint();
  EXPECT_EQ(at(*a, 15, 10), kRed);
  // What the widget shows is the image.
  QImage shown = a->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(15, 10)), QColor(255, 0, 0));

  int paints = 0;
  // Set only after the earlier paints, so the count covers just those that follow the resize.
  a->onPaint = [&paints] { ++paints; };
  a->resize(200, 100);
  QApplication::processEvents();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(a->Image().size(), QSize(200, 100));
  // The old picture keeps its pixel positions in the larger image and is not stretched; the added
  // part has the background colour.
  EXPECT_EQ(at(*a, 15, 10), kRed);
  EXPECT_EQ(at(*a, 150, 80), kWhite);
  // The corners stay; pixels per unit follow the new size.
  EXPECT_DOUBLE_EQ(a->Scale().Top(), 50);
  // The same 100 by 50 units now span 200 by 100 pixels, so each unit is 2 px instead of 1.
  EXPECT_DOUBLE_EQ(a->Scale().ToDeviceX(100), 200);
  EXPECT_DOUBLE_EQ(a->Scale().ToDeviceY(0), 100);
}

TEST(DrawingArea, HiddenAreaFollowsItsSize) {
  DrawingArea a;
  a.resize(80, 30);
  a.SetScale(0, 30, 80, 0);
  EXPECT_EQ(a.Image().size(), QSize(80, 30));
  EXPECT_EQ(a.Scale().WidthPx(), 80);
  // The area is never shown, yet its image must have the new size already: user (79, 1) is the
  // bottom right pixel, column 79 and row 30 - 1 = 29.
  a.Dot(79, 1, kBlack);
  EXPECT_EQ(at(a, 79, 29), kBlack);
}

TEST(DrawingArea, NothingHappensOnAnAreaOfNoSizeOrAScaleOfNoExtent) {
  DrawingArea a;
  a.resize(0, 0);
  a.SetScale(0, 10, 10, 0);
  a.Clear();
  a.Line(0, 0, 10, 10, kBlack);
  a.Dot(1, 1, kBlack);
  a.Box(0, 0, 5, 5, kBlack);
  a.Circle(5, 5, 2, kBlack);
  a.Text("x");
  // With no pixels per unit there is nothing to divide by, so text measures 0 rather than an
  // infinite or undefined width.
  EXPECT_EQ(a.TextWidth("x"), 0);
  EXPECT_EQ(a.TextHeight("x"), 0);
  EXPECT_FALSE(a.Scale().Usable());

  DrawingArea b;
  pixelScale(b, 50, 50);
  // Left and right are both 5, so the scale has no width. The image itself is 50 by 50 and already
  // white, which lets the ink count below show that nothing was drawn.
  b.SetScale(5, 10, 5, 0);
  b.Line(0, 0, 10, 10, kBlack);
  b.Circle(5, 5, 2, kBlack);
  b.Text("x");
  EXPECT_EQ(b.TextWidth("x"), 0);
  EXPECT_EQ(inked(b).count, 0);
}

TEST(DrawingArea, NonFiniteAndFarCoordinatesAreHandled) {
  DrawingArea a;
  pixelScale(a, 100, 50);
  a.Line(kNaN, 10, 20, 20, kBlack);
  a.Line(0, 10, kInf, 10, kBlack);
  a.Dot(kNaN, 3, kBlack);
  a.Dot(1e30, 3, kBlack);
  a.Circle(50, 25, kInf, kBlack);
  a.Circle(50, 25, 1e12, kBlack);
  a.Box(0, 0, kNaN, 10, kBlack);
  // Text starts at the pen, so a pen that is not a number must stop the text as well.
  a.SetPen(kNaN, 5);
  a.Text("x");
  EXPECT_EQ(inked(a).count, 0);
  // A far end keeps the line's true course inside the area.
  a.Line(-1e300, 25, 50, 25, kRed);
  for (int x = 0; x < 50; ++x) EXPECT_EQ(at(a, x, 25), kRed) << x;
  EXPECT_EQ(at(a, 50, 25), kWhite);
  a.Clear();
  a.Line(0, 0, 1e9, 1e9, kRed);  // the diagonal
  // User (10, 10) is pixel (10, 50 - 10).
  EXPECT_EQ(at(a, 10, 40), kRed);
  EXPECT_EQ(at(a, 40, 10), kRed);
}

namespace {

// `held` is the button state after the event, as Qt reports it: a press includes the button that
// went down, a release leaves out the one that came up. sendEvent delivers at once, so the hooks
// have run when this returns.
void send(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, mods);
  QApplication::sendEvent(&w, &e);
}

}  // namespace

TEST(DrawingArea, MouseEventsArriveInUserUnits) {
  DrawingArea a;
  a.resize(200, 100);
  a.SetScale(-10, 50, 90, 0);  // 2 px per unit, y up
  std::vector<std::pair<std::string, MouseEvent>> got;
  a.onMouseDown = [&](const MouseEvent& m) { got.push_back({"down", m}); };
  a.onMouseMove = [&](const MouseEvent& m) { got.push_back({"move", m}); };
  a.onMouseUp = [&](const MouseEvent& m) { got.push_back({"up", m}); };

  send(a, QEvent::MouseButtonPress, {40, 20}, Qt::RightButton, Qt::RightButton,
       Qt::ShiftModifier | Qt::ControlModifier);
  send(a, QEvent::MouseMove, {60, 30}, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton, Qt::AltModifier);
  send(a, QEvent::MouseButtonRelease, {100, 100}, Qt::RightButton, Qt::NoButton);
  send(a, QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);

  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].first, "down");
  EXPECT_EQ(got[0].second.button, 2);
  // Shift and Control together give 3; Alt alone gives 4 in the move below.
  EXPECT_EQ(got[0].second.shift, 3);
  // Pixel (40, 20) at 2 px per unit is x = -10 + 40 / 2 = 10 and y = 50 - 20 / 2 = 40.
  EXPECT_DOUBLE_EQ(got[0].second.x, 10);
  EXPECT_DOUBLE_EQ(got[0].second.y, 40);
  // A move reports the sum of the buttons held, here left 1 and middle 4, while a press or release
  // reports the one button that changed.
  EXPECT_EQ(got[1].second.button, 5);
  EXPECT_EQ(got[1].second.shift, 4);
  EXPECT_DOUBLE_EQ(got[1].second.x, 20);
  EXPECT_DOUBLE_EQ(got[1].second.y, 35);
  EXPECT_EQ(got[2].first, "up");
  // The button comes from the release itself, since none is held any more.
  EXPECT_EQ(got[2].second.button, 2);
  EXPECT_DOUBLE_EQ(got[2].second.x, 40);
  EXPECT_DOUBLE_EQ(got[2].second.y, 0);
  EXPECT_EQ(got[3].second.button, 0);
  EXPECT_DOUBLE_EQ(got[3].second.x, -10);
  EXPECT_DOUBLE_EQ(got[3].second.y, 50);
}

TEST(DrawingArea, DoubleClickDeliversNoSecondPress) {
  DrawingArea a;
  a.resize(100, 100);
  a.SetScale(0, 100, 100, 0);
  std::string order;
  a.onMouseDown = [&](const MouseEvent&) { order += "D"; };
  a.onMouseUp = [&](const MouseEvent&) { order += "U"; };
  a.onClick = [&] { order += "C"; };
  MouseEvent dbl;
  a.onDblClick = [&](const MouseEvent& m) {
    order += "2";
    dbl = m;
  };
  // The order Qt delivers a double-click in.
  send(a, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  send(a, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  send(a, QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  send(a, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  // Qt sends the double-click event in place of the second press, so there is no second D. The
  // release that ends it gives U but no C.
  EXPECT_EQ(order, "DUC2U");
  EXPECT_EQ(dbl.button, 1);
  EXPECT_DOUBLE_EQ(dbl.y, 90);
  // A single click after it is a click again.
  order.clear();
  send(a, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  send(a, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(order, "DUC");
}

TEST(DrawingArea, MissingHooksAreHarmless) {
  // No hook is set, so the test passes if the three events get through without a crash or an
  // exception.
  DrawingArea a;
  a.resize(10, 10);
  send(a, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  send(a, QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  send(a, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
  SUCCEED();
}
