/*
 * Tests editing in the main window through its real widgets: picking and dragging points in the
 * main view, the offsets table, the VRML button and the bulkhead lock. SetUp loads a Form1 on a
 * fresh state with scripted dialogs. Mouse events are then sent to Picture2 at pixels worked out
 * from the view's own scale, and menu items are triggered directly. Each test compares the shared
 * state with what the widgets show; a test that changes the state itself calls SyncFromState to
 * bring the widgets into step.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <memory>

#include "mainwindow/Form1.h"
#include "mainwindow/Form5.h"
#include "platform/Files.h"

namespace tarvel {
namespace {

class Form1EditingTest : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(s, dialogs);
    form->Form_Load();
    // Loading puts up the start-up message; it is cleared so that the tests count only their own.
    dialogs->messages.clear();
  }

  // A mouse event at the pixel of a point given in the main view's units.
  void mouse(QEvent::Type type, Qt::MouseButton button, double x, double y) {
    // The scale is read anew for each event, so the pixel is right after a change of view too.
    const UserScale& scale = form->Picture2->Scale();
    const QPointF at(scale.ToDeviceX(x), scale.ToDeviceY(y));
    // Qt lists the buttons still down after the event, so a release no longer includes its own
    // button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, form->Picture2->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(form->Picture2, &e);
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  // Declared last so that it is destroyed first, while the state it works on still exists.
  std::unique_ptr<Form1> form;
};

TEST_F(Form1EditingTest, DoubleClickEntersThePointItsFirstPressPicked) {
  form->Profile->trigger();
  ASSERT_TRUE(s.Form1.Profile);
  s.Form1.EnterWaterline = true;
  s.Form1.HScroll1Visible = true;
  form->SyncFromState();
  ASSERT_TRUE(form->EnterWaterline->isChecked());

  // The width is answered with 12 and the prompt after it is cancelled, which leaves the new width
  // in place.
  dialogs->inputs = {std::string("12"), std::nullopt};
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, 28, 5.2);  // BH 1, chine 2
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, 28, 5.2);
  EXPECT_EQ(s.SelChine, 2);
  EXPECT_EQ(s.SelPoint, 1);
  // The pick alone, before any entry, takes the waterline display off.
  EXPECT_FALSE(form->EnterWaterline->isChecked());
  EXPECT_FALSE(form->HScroll1->isVisible());
  // The double-click lands elsewhere; it picks nothing anew.
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, 96, 4.5);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, 96, 4.5);
  ASSERT_EQ(dialogs->prompts.size(), 2u);
  EXPECT_EQ(dialogs->prompts[0].title, "New Bulkhead Width");
  EXPECT_EQ(dialogs->prompts[0].defaultText, "10.25");
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 12);
  EXPECT_EQ(s.SelPoint, 1);
}

TEST_F(Form1EditingTest, DragInTheWidgetMovesTheStationAndItsBox) {
  form->Profile->trigger();
  s.SelChine = 2;
  s.SelPoint = 2;
  const UserScale& scale = form->Picture2->Scale();
  const QPointF at(scale.ToDeviceX(58), scale.ToDeviceY(4.5));
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, 58, 4.5);
  const QPointF to = at + QPointF(20, 0);
  // A move carries no button of its own, only the one held, which mouse() cannot express. It goes
  // 20 pixels to the right, so the station must grow from 58.
  QMouseEvent moveEvent(QEvent::MouseMove, to, form->Picture2->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(form->Picture2, &moveEvent);
  const double z = s.OffsetZ[2][1].Num();
  EXPECT_GT(z, 58);
  // Chine 2 was picked, yet chine 4 has the same station: the drag moves the whole bulkhead.
  EXPECT_DOUBLE_EQ(s.OffsetZ[2][4].Num(), z);
  EXPECT_EQ(form->Text1[2]->text().toStdString(), s.Form1.Text1[2]);
  EXPECT_NE(s.Form1.Text1[2], "58''");
}

TEST_F(Form1EditingTest, OffsetsTableShowsItsHelpOnceAndRebuildsForANewChineCount) {
  form->dummy8->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].title, "Offsets Table");
  EXPECT_EQ(dialogs->messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::None);
  ASSERT_NE(form->OffsetsWindow, nullptr);
  EXPECT_TRUE(form->OffsetsWindow->isVisible());
  EXPECT_FALSE(form->OffsetsWindow->isModal());
  // Five rows to a chine and one more: 4 x 5 + 1 = 21, and 6 x 5 + 1 = 31 after the count changes.
  EXPECT_EQ(form->OffsetsWindow->Grid1->rowCount(), 21);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_NEAR(form->OffsetsWindow->frameGeometry().center().x(), screen.center().x(), 2);

  form->dummy8->trigger();
  EXPECT_EQ(dialogs->messages.size(), 1u);
  s.ChineCount = 6;
  form->dummy8->trigger();
  EXPECT_EQ(form->OffsetsWindow->Grid1->rowCount(), 31);
  // The close box discards the grid; the next opening builds it anew.
  form->OffsetsWindow->close();
  // Closing unloads the window's contents but leaves the object, so the pointer can still be used.
  EXPECT_FALSE(form->OffsetsWindow->Loaded());
  form->dummy8->trigger();
  EXPECT_TRUE(form->OffsetsWindow->Loaded());
}

TEST_F(Form1EditingTest, VrmlButtonAndLockItem) {
  s.DesignFileName = "skiff.tvl";
  form->Command2->click();
  EXPECT_TRUE(FileExists("skiff.wrl"));
  // The export is written twice with the same bytes, once under the design's name with its
  // extension replaced and once as default.wrl.
  EXPECT_EQ(ReadFileBytes("default.wrl"), ReadFileBytes("skiff.wrl"));
  form->LockBulkheads->trigger();
  EXPECT_TRUE(s.Form1.LockBulkheads);
  EXPECT_TRUE(form->LockBulkheads->isChecked());
}

}  // namespace
}  // namespace tarvel
