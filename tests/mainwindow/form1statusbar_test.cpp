#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "hydrostatics/CalcFixture.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Form1Fixture.h"
#include "platform/desktop/StatusBarWidget.h"

namespace tarvel {
namespace {

// The status line of the shown window, with a 24 x 144 inch box that floats
// at a 6 inch waterline.
class Form1StatusBarTest : public ShownForm1Test {
 protected:
  void SetUp() override {
    ShownForm1Test::SetUp();
    SetBox(s, 12);
    s.RepaintMainWindow();
  }
  QLabel* panel(int i) const { return form->StatusBar1->Panel(i); }
  // Compares the text's width in the panel's font with the space inside its frame.
  bool showsWhole(int i) const {
    return panel(i)->fontMetrics().horizontalAdvance(panel(i)->text()) <= panel(i)->contentsRect().width();
  }
  void uprightAtSixInches() {
    form->EnterWaterline->trigger();
    form->HScroll1->setValue(60);
  }
  void heel() {
    dialogs->inputs.push_back("15");
    form->EnterHeel->trigger();
  }
  void resizeTo(int width) {
    form->resize(width, form->height());
    // Several rounds, because handling the resize can post further layout events.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
};

TEST_F(Form1StatusBarTest, AtTheSizeItOpensWithPanelOneShowsTheWholeResults) {
  uprightAtSixInches();
  ASSERT_EQ(s.Status().Text(1), "WL:6.0\"  Displ:748 lbs @12.00 ft3  CB:72.0\"  LWL:144\"  D/L:193  HS:4.6 kt");
  EXPECT_TRUE(showsWhole(1));
  EXPECT_TRUE(panel(1)->toolTip().isEmpty());

  heel();
  ASSERT_EQ(s.Status().Text(1).rfind("Heeled WL at:15.0 degrees, displ:", 0), 0u) << s.Status().Text(1);
  EXPECT_TRUE(showsWhole(1)) << s.Status().Text(1);

  // The read-outs at their widest still show whole in their panels.
  s.Status().SetText(2, "MBm:123.45");
  for (int i = 3; i <= 5; ++i) s.Status().SetText(i, "-123.45z");
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(showsWhole(i)) << i;
  EXPECT_FALSE(panel(6)->isVisible());
  EXPECT_FALSE(panel(7)->isVisible());
}

TEST_F(Form1StatusBarTest, ANarrowedWindowShowsTheWholeTextOnHovering) {
  uprightAtSixInches();
  const QString line = panel(1)->text();
  const int opened = form->width();
  resizeTo(opened * 2 / 3);
  ASSERT_FALSE(showsWhole(1));
  EXPECT_EQ(panel(1)->toolTip(), line);

  s.Status().SetText(1, "Done...");
  EXPECT_TRUE(panel(1)->toolTip().isEmpty());
  form->HScroll1->setValue(61);
  EXPECT_EQ(panel(1)->toolTip(), panel(1)->text());

  resizeTo(opened);
  EXPECT_TRUE(showsWhole(1));
  EXPECT_TRUE(panel(1)->toolTip().isEmpty());
}

}  // namespace
}  // namespace tarvel
