/*
 * Exercises the ways to change the main window's view: arrow keys, menu items, thumbnails, the
 * logo and the spin buttons. Input goes through the widgets or their handlers, and the results are
 * read from the shared 3-D points, the menu check marks and the pixels drawn. Where a handler is
 * called directly, SyncFromState follows before widget states are read. The form must be loaded,
 * shown and active before keys are sent, because the key test depends on focus.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/Form1.h"
#include "views/Overlays.h"
#include "views/ShownView.h"

namespace tarvel {
namespace {

class Form1ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(s, dialogs);
    form->Form_Load();
    form->show();
    QApplication::setActiveWindow(form.get());
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::unique_ptr<Form1> form;
};

TEST_F(Form1ViewsTest, ArrowKeyInAStationBoxSpinsAndLeavesTheCursor) {
  form->Picture1_Click(1);  // a 2-D view first: the key brings the 3-D view back
  form->SyncFromState();
  QLineEdit* box = form->Text1[2];
  box->setFocus();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  // Some platforms grant no keyboard focus, and the focus check at the end would mean nothing
  // there.
  if (QApplication::focusWidget() != box) GTEST_SKIP() << "no keyboard focus on this platform";
  box->setCursorPosition(1);
  const double before = s.View3DPoints[1][1][1];

  QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(box, &press);

  // The form takes the arrow before the line edit does; otherwise the cursor would have moved on
  // from 1.
  EXPECT_EQ(box->cursorPosition(), 1);
  EXPECT_LT(s.SpinStep.Num(), 0);
  EXPECT_NE(s.View3DPoints[1][1][1], before);
  EXPECT_EQ(CurrentView(s), ShownView::Perspective);
  EXPECT_FALSE(form->Profile->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), form->Text1[0]);
}

TEST_F(Form1ViewsTest, MenuThumbnailLogoAndButtonsDriveTheView) {
  form->Plan->trigger();
  EXPECT_TRUE(s.Form1.Plan);
  EXPECT_TRUE(form->Plan->isChecked());
  EXPECT_FALSE(form->Sections->isChecked());

  form->TrueView->trigger();
  EXPECT_FALSE(s.Form1.TrueView);
  EXPECT_EQ(s.Status().Text(1), "false view");
  EXPECT_FALSE(form->TrueView->isChecked());

  // Keeps one coordinate of the unspun view to tell a spun view from a restored one.
  const double start = s.View3DPoints[2][5][2];
  form->Command1->click();
  EXPECT_FALSE(s.Form1.Plan);
  EXPECT_FALSE(form->Plan->isChecked());
  EXPECT_NE(s.View3DPoints[2][5][2], start);

  // The thumbnail's whole-window repaint puts the 3-D sets back.
  s.ZoomLeft = 1, s.ZoomRight = 9, s.ZoomBottom = 1, s.ZoomTop = 5;
  form->Picture1_Click(0);
  form->SyncFromState();
  EXPECT_DOUBLE_EQ(s.View3DPoints[2][5][2], start);
  // The zoom window set above is dropped by the same click: ZoomRight falls from 9 to 0.
  EXPECT_EQ(s.ZoomRight, 0);
  EXPECT_TRUE(form->Sections->isChecked());

  // The logo's whole-window repaint also puts a spun view back.
  form->Command6->click();
  EXPECT_NE(s.View3DPoints[2][5][2], start);
  form->Picture3_Click();
  form->SyncFromState();
  EXPECT_EQ(CurrentView(s), ShownView::Perspective);
  EXPECT_FALSE(form->Sections->isChecked());
  EXPECT_DOUBLE_EQ(s.View3DPoints[2][5][2], start);
}

TEST_F(Form1ViewsTest, SpinButtonsStackedRightOfTheThumbnailsWithTheirTip) {
  EXPECT_EQ(form->Command1->text(), "X");
  EXPECT_EQ(form->Command5->text(), "Y");
  EXPECT_EQ(form->Command6->text(), "Z");
  EXPECT_EQ(form->Command1->toolTip(), "Spin view (or use keyboard)");
  EXPECT_LT(form->Command1->y(), form->Command5->y());
  EXPECT_LT(form->Command5->y(), form->Command6->y());
  EXPECT_GE(form->Command1->x(), form->Picture1[2]->geometry().right());
}

// Searches the 3 by 3 pixels around a point, since the truncated position may be one pixel off the
// drawn line. Pixels outside the image are skipped, so a point well off the image gives false.
bool IsBlue(const QImage& image, double px, double py) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const QPoint p(static_cast<int>(px) + dx, static_cast<int>(py) + dy);
      if (image.rect().contains(p) && image.pixelColor(p) == QColor(0, 0, 255)) return true;
    }
  return false;
}

TEST_F(Form1ViewsTest, PlanWithAWaterlineDrawsTheWaterplaneEdgeOnThePlanThumbnail) {
  s.WaterlineHeight = 10.0;
  s.CbZ = 70.0, s.CbY = 5.0;
  form->Plan_Click();
  const DrawingArea& thumb = *form->Picture1[2];
  // Bulkhead 2 of the sample hull, in the thumbnail's own plan scale.
  const WaterplanePoint p = WaterplaneCrossing(s, 7, 10);
  // Without a crossing the coordinates in p mean nothing, so the test stops here.
  ASSERT_TRUE(p.found);
  EXPECT_TRUE(IsBlue(thumb.Image(), thumb.Scale().ToDeviceX(p.z), thumb.Scale().ToDeviceY(p.x)));
  EXPECT_TRUE(IsBlue(form->Picture2->Image(), form->Picture2->Scale().ToDeviceX(p.z),
                     form->Picture2->Scale().ToDeviceY(p.x)));

  // The whole-window repaint clears the thumbnail; the profile draws no edge there.
  form->Profile_Click();
  // thumb still refers to the same DrawingArea, so its Image() is read afresh after the repaint.
  form->RepaintMainWindow();
  EXPECT_FALSE(IsBlue(thumb.Image(), thumb.Scale().ToDeviceX(p.z), thumb.Scale().ToDeviceY(p.x)));
}

}  // namespace
}  // namespace tarvel
