#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/Form1.h"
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
  form->SyncFromModel();
  QLineEdit* box = form->Text1[2];
  box->setFocus();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  if (QApplication::focusWidget() != box) GTEST_SKIP() << "no keyboard focus on this platform";
  box->setCursorPosition(1);
  const double before = s.View3DPoints[1][1][1];

  QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(box, &press);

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

  const double start = s.View3DPoints[2][5][2];
  form->Command1->click();
  EXPECT_FALSE(s.Form1.Plan);
  EXPECT_FALSE(form->Plan->isChecked());
  EXPECT_NE(s.View3DPoints[2][5][2], start);

  // The thumbnail's whole-window repaint puts the 3-D sets back.
  s.ZoomLeft = 1, s.ZoomRight = 9, s.ZoomBottom = 1, s.ZoomTop = 5;
  form->Picture1_Click(0);
  form->SyncFromModel();
  EXPECT_DOUBLE_EQ(s.View3DPoints[2][5][2], start);
  EXPECT_EQ(s.ZoomRight, 0);
  EXPECT_TRUE(form->Sections->isChecked());

  form->Picture3_Click();
  form->SyncFromModel();
  EXPECT_EQ(CurrentView(s), ShownView::Perspective);
  EXPECT_FALSE(form->Sections->isChecked());
}

}  // namespace
}  // namespace tarvel
