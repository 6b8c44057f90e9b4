/*
 * Drives the main window's waterline, displacement and heel commands through their menu actions
 * and checks what they leave in the shared state, the status line, the results list and the drawn
 * image. Answers to input prompts are queued in the scripted dialogs first, since a triggered
 * action takes them while it runs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QScrollBar>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1Fixture.h"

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

}  // namespace
}  // namespace tarvel
