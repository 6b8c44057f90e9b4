#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QScrollBar>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1Fixture.h"
#include "model/SharedState.h"

namespace tarvel {
namespace {

class Form1CalculationsTest : public ShownForm1Test {};

TEST_F(Form1CalculationsTest, TheWaterlineItemShowsTheSliderAndEnablesHeel) {
  form->EnterWaterline->trigger();
  EXPECT_TRUE(form->EnterWaterline->isChecked());
  EXPECT_TRUE(form->HScroll1->isVisible());
  EXPECT_TRUE(form->EnterHeel->isEnabled());
  EXPECT_TRUE(form->Plan->isChecked());
  EXPECT_EQ(form->HScroll1->minimum(), 10);
}

TEST_F(Form1CalculationsTest, DisplacementThenHeelLeaveTheHeelLinesInTheList) {
  dialogs->inputs.push_back("250");
  form->displacement->trigger();
  EXPECT_GT(s.WaterlineHeight.Num(), 0);
  EXPECT_EQ(form->HScroll1->value(), s.Form1.HScroll1Value);
  dialogs->inputs.push_back("10");
  form->EnterHeel->trigger();
  // rfind with start 0 can match at the front alone, so 0 means the text begins this way; the
  // displacement after it stays free.
  EXPECT_EQ(s.Status().Text(1).rfind("Heeled WL at:10.0 degrees, displ:", 0), 0u) << s.Status().Text(1);
  EXPECT_EQ(form->Combo1->count(), 15);
  EXPECT_EQ(form->Combo1->currentText(), "Results, Heeled 10.0 degrees");
  // The heeled drawing stays: the plan view's light blue waterplane is on the image.
  const QImage& image = form->Picture2->Image();
  const QColor blue(StandardColour(9).r, StandardColour(9).g, StandardColour(9).b);
  bool found = false;
  for (int y = 0; y < image.height() && !found; ++y)
    for (int x = 0; x < image.width() && !found; ++x) found = image.pixelColor(x, y) == blue;
  EXPECT_TRUE(found);
}

// The box of half-breadth 12, sides 0 to 20, 144 long, 124.6 pounds at
// 1 inch in fresh water. On a fresh window the slider already holds 10:
// "&Waterline" floats the box there, and "&Heel" aims at what the list
// shows.
TEST_F(Form1CalculationsTest, WaterlineThenHeelOnAFreshWindowAimsAtTheBoxShown) {
  s.ChineCount = 2;
  for (int b = 0; b < kBulkheads; ++b) {
    s.OffsetX[b][1] = 12.0, s.OffsetY[b][1] = 0.0, s.OffsetZ[b][1] = 36.0 * b;
    s.OffsetX[b][2] = 12.0, s.OffsetY[b][2] = 20.0, s.OffsetZ[b][2] = 36.0 * b;
  }
  s.RepaintMainWindow();
  ASSERT_EQ(s.Chines(), 2);
  form->EnterWaterline->trigger();
  EXPECT_EQ(form->HScroll1->value(), 10);
  EXPECT_EQ(form->Combo1->itemText(1), "Displacement: 125 lbs");
  dialogs->inputs.push_back("45");
  form->EnterHeel->trigger();
  const std::string status = s.Status().Text(1);
  EXPECT_EQ(status.rfind("Heeled WL at:45.0 degrees, displ:1", 0), 0u) << status;
  EXPECT_NEAR(s.WaterlineHeight.Num(), -3.59, 0.3);
  EXPECT_EQ(form->Combo1->currentText(), "Results, Heeled 45.0 degrees");
}

}  // namespace
}  // namespace tarvel
