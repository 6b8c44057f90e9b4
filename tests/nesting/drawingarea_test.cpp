// The sheet view painted on a real drawing area, pixel by pixel.
#include <gtest/gtest.h>

#include <QColor>

#include <cmath>

#include "nesting/PartOutlines.h"
#include "nesting/SheetView.h"
#include "platform/Files.h"
#include "platform/desktop/DrawingArea.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

TEST(SheetViewOnADrawingArea, PaintsTheMarkThePartsAndTheSheets) {
  NestingData d;
  NestingControls c;
  ASSERT_TRUE(CopyFile(FixturePath("handplot.txt"), "handplot.txt"));
  LoadPartOutlines(d, c);
  d.PartPlaced[4] = 1;  // chine1, 140 x 17.5, centre (70, 8.75)
  d.SelectedPart = 4;
  c.Check2 = 0;
  c.Command7 = kFalseView;
  c.ViewWidth = 9480;
  DrawingArea area;
  area.resize(632, 371);
  RefreshSheetView(area, d, c);
  const QImage& image = area.Image();
  const UserScale& s = area.Scale();
  auto pixel = [&](double x, double y) {
    return image.pixelColor(static_cast<int>(std::lround(s.ToDeviceX(x))),
                            static_cast<int>(std::lround(s.ToDeviceY(y))));
  };
  EXPECT_EQ(pixel(70, 8.75), QColor(0, 255, 0));           // the selection mark
  EXPECT_EQ(pixel(0, 4), QColor(0, 0, 0));                 // the panel's end
  EXPECT_EQ(pixel(96, 48), QColor(192, 192, 192));         // a sheet corner
  EXPECT_EQ(pixel(200, 30), QColor(255, 255, 255));        // empty sheet
}

}  // namespace
}  // namespace tarvel
