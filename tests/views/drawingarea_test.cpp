#include <gtest/gtest.h>

#include <QColor>

#include "ViewFixture.h"
#include "platform/desktop/DrawingArea.h"
#include "views/Editing.h"
#include "views/MainView.h"

namespace tarvel {
namespace {

using testing::SampleViewState;

// True when a pixel within one of the device point of (x, y) has the colour.
bool ColourNear(const DrawingArea& area, double x, double y, Rgb colour) {
  const QImage& image = area.Image();
  const int px = static_cast<int>(area.Scale().ToDeviceX(x)), py = static_cast<int>(area.Scale().ToDeviceY(y));
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (!image.rect().contains(px + dx, py + dy)) continue;
      const QColor c = image.pixelColor(px + dx, py + dy);
      if (c.red() == colour.r && c.green() == colour.g && c.blue() == colour.b) return true;
    }
  return false;
}

TEST(DrawingAreaViews, ProfileAndPlanPixels) {
  DrawingArea area;
  area.resize(400, 200);
  SharedState s = SampleViewState();
  s.Form1.Profile = true;
  PaintMainView(s, area, nullptr);
  // Chine 2, point 5: between bulkheads 1 and 2, off every outline: a red dot.
  EXPECT_TRUE(ColourNear(area, s.ChinePoints[2][5][3], s.ChinePoints[2][5][2], StandardColour(12)));
  // Bulkhead 3's outline between chines 2 and 3 (Z 96, Y 4.5 to 14.5): dark blue.
  EXPECT_TRUE(ColourNear(area, 96, 9.5, StandardColour(1)));
  EXPECT_TRUE(ColourNear(area, 130, 60, StandardColour(15)));  // above the hull: background

  s.Form1.Profile = false;
  s.Form1.Plan = true;
  PaintMainView(s, area, nullptr);
  EXPECT_TRUE(ColourNear(area, 70, 0, StandardColour(7)));  // centre line inside the hull
  EXPECT_TRUE(ColourNear(area, 96, 15, StandardColour(1)));  // bulkhead 3 from X 8 to 23
  EXPECT_TRUE(ColourNear(area, 20, 30, StandardColour(15)));  // outside the plan
}

TEST(DrawingAreaViews, TheZoomBandsLabelShows) {
  DrawingArea area;
  area.resize(400, 200);
  SharedState s = SampleViewState();
  s.Form1.Profile = true;
  PaintMainView(s, area, nullptr);
  s.ZoomLeft = 100, s.ZoomBottom = 20, s.ZoomTop = 20;
  DrawZoomBand(s, area, 30);
  DrawZoomBand(s, area, 35);
  // The label hangs below the band's lower-left corner, in the foreground
  // colour, although the band itself is drawn with the XOR pen.
  const QImage& image = area.Image();
  const int x0 = static_cast<int>(area.Scale().ToDeviceX(100)), y0 = static_cast<int>(area.Scale().ToDeviceY(20));
  int black = 0;
  for (int y = y0 + 1; y < y0 + 16; ++y)
    for (int x = x0 + 2; x < x0 + 40; ++x)
      if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(0, 0, 0)) ++black;
  EXPECT_GT(black, 10);
}

}  // namespace
}  // namespace tarvel
