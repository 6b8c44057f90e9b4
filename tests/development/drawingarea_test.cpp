// The panel preview drawn on a real drawing area, pixel by pixel.
#include <gtest/gtest.h>

#include <QColor>

#include <cmath>

#include "development/PanelDevelopment.h"
#include "development/StripFixture.h"
#include "platform/desktop/DrawingArea.h"

namespace tarvel {
namespace {

using namespace tarvel::testing;

TEST(PanelPreviewOnADrawingArea, DrawsDarkGreenPixels) {
  Line13 a, b;
  for (int s = 0; s < 13; ++s) {
    a[s] = {0, 0, 10.0 * s};
    b[s] = {20, 0, 10.0 * s};
  }
  DrawingArea area;
  area.resize(600, 300);
  const DevelopedPanel p = Develop(MeasureStrip(a, b));
  PreviewPanel(area, p, 1);
  const QImage& image = area.Image();
  // The stem rung runs up the y axis: its middle lies on pixel column of x = 0.
  const UserScale& scale = area.Scale();
  const int px = static_cast<int>(std::lround(scale.ToDeviceX(0.0)));
  const int py = static_cast<int>(std::lround(scale.ToDeviceY(10.0)));
  bool green = false;
  for (int dx = -1; dx <= 1; ++dx) green = green || image.pixelColor(px + dx, py) == QColor(0, 128, 0);
  EXPECT_TRUE(green);
  EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 255));
}

}  // namespace
}  // namespace tarvel
