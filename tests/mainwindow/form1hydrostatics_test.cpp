/*
 * Moves the waterline slider of the shown main window and checks that the model, the results list,
 * the status line and the profile thumbnail follow it. The slider counts tenths of an inch. A move
 * goes from the widget into the shared state, and a limit the model lowers comes back to the
 * widget, so the tests compare both sides.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QScrollBar>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1Fixture.h"
#include "model/ChinePoints.h"
#include "platform/Files.h"

namespace tarvel {
namespace {

class Form1HydrostaticsTest : public ShownForm1Test {};

TEST_F(Form1HydrostaticsTest, AnArrowOnTheScrollBarMovesTheModelsSlider) {
  form->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The step takes the slider from 10 to 11, and 11 tenths are the 1.1 inches below.
  EXPECT_EQ(s.Form1.HScroll1Value, 11);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 1.1);
  EXPECT_EQ(s.Status().Text(1).substr(0, 7), "WL:1.1\"");
  EXPECT_EQ(form->Combo1->count(), 15);
  EXPECT_TRUE(form->Combo1->isVisible());
  EXPECT_EQ(form->Combo1->currentText(), "Results");
  EXPECT_TRUE(FileExists("watrplne.vq"));
}

TEST_F(Form1HydrostaticsTest, TheScrollBarFollowsALoweredMaximum) {
  // The sample hull with four chine lines has its sheer under 30 inches amidships.
  form->HScroll1->setValue(400);
  EXPECT_LT(s.Form1.HScroll1Max, 300);
  EXPECT_EQ(form->HScroll1->maximum(), s.Form1.HScroll1Max);
  EXPECT_EQ(form->HScroll1->value(), s.Form1.HScroll1Value);
  // 400 asks for 40 inches; the value ends at the lowered maximum, and the height is that value
  // times 0.1.
  EXPECT_EQ(s.Form1.HScroll1Value, s.Form1.HScroll1Max);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), s.Form1.HScroll1Value * 0.1);
}

TEST_F(Form1HydrostaticsTest, TheWaterlineMarkShowsOnTheProfileThumbnail) {
  form->HScroll1->setValue(150);
  DrawingArea& profile = *form->Picture1[1];
  const UserScale& scale = profile.Scale();
  const int row = static_cast<int>(scale.ToDeviceY(15.0));
  const QColor blue(StandardColour(9).r, StandardColour(9).g, StandardColour(9).b);
  const QImage& image = profile.Image();
  ASSERT_GT(image.width(), 4);
  // Looks near both ends of the row, so a mark that covers just part of the width fails.
  EXPECT_EQ(image.pixelColor(1, row), blue);
  EXPECT_EQ(image.pixelColor(image.width() - 2, row), blue);
}

TEST_F(Form1HydrostaticsTest, AChosenResultsLineStaysChosen) {
  form->HScroll1->setValue(100);
  // The signal is emitted by hand because Qt sends activated for a user's choice, not for an index
  // set in code.
  emit form->Combo1->activated(3);
  EXPECT_EQ(s.ResultsIndex, 3);
  EXPECT_EQ(form->Combo1->currentText().toStdString(), s.Form1.Combo1Items[3]);
  form->HScroll1->setValue(120);
  EXPECT_EQ(form->Combo1->currentText().toStdString(), s.Form1.Combo1Items[3]);
  EXPECT_EQ(s.Form1.Combo1Items[3].substr(0, 23), "Center of buoyancy, Z: ");
}

TEST_F(Form1HydrostaticsTest, FreshwaterTwiceComesBackToFreshWater) {
  form->Freshwater->trigger();
  EXPECT_TRUE(form->Seawater->isChecked());
  EXPECT_FALSE(form->Freshwater->isChecked());
  EXPECT_EQ(s.WaterDensity.Num(), 8.5556);
  EXPECT_TRUE(form->Combo1->isVisible());  // computed at the waterline 0
  form->Freshwater->trigger();
  EXPECT_TRUE(form->Freshwater->isChecked());
  EXPECT_FALSE(form->Seawater->isChecked());
  EXPECT_EQ(s.WaterDensity.Num(), 8.3305);
}

}  // namespace
}  // namespace tarvel
