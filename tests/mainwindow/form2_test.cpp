#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "mainwindow/Application.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Form3.h"
#include "mainwindow/LayoutChecks.h"
#include "development/HandPlotTable.h"
#include "platform/Files.h"
#include "platform/PagePrinter.h"
#include "platform/Programs.h"
#include "platform/desktop/Twips.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

class Form2Test : public testing::Test {
 protected:
  void SetUp() override {
    // The window looks for the table in the working directory, so each test starts with a fresh
    // copy there.
    ASSERT_TRUE(CopyFile(SourcePath("tests/nesting/fixtures/handplot.txt"), "handplot.txt"));
    s.SetDialogs(dialogs);
  }
  // Patterns > Nesting of a loaded main window.
  Form2* openFromMenu() {
    // The main window is made once and kept, so a second call in the same test meets the same
    // nesting data. The result is null when no window is loaded.
    if (!main) {
      main = std::make_unique<Form1>(s, dialogs);
      main->Form_Load();
    }
    main->dummy15->trigger();
    return main->NestingWindows().Loaded();
  }
  NestingData& data() { return main->NestingWindows().Data(); }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::unique_ptr<Form1> main;
};

// sendEvent delivers at once, so the effect can be checked on return. The event goes straight to
// the widget and needs no keyboard focus.
void press(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &up);
}

void clickImage(QWidget* image) {
  const QPointF at(5, 5);
  QMouseEvent down(QEvent::MouseButtonPress, at, image->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(image, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, image->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(image, &up);
}

TEST_F(Form2Test, LoadsWithItsDefaultsAndTheTable) {
  Form2* f = openFromMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "default.tvl        14:03:27      12-18-2026");
  ASSERT_EQ(f->List1->count(), 4);
  EXPECT_EQ(f->List1->item(3)->text(), "chine1.vq");
  EXPECT_TRUE(f->Option1->isChecked());
  EXPECT_EQ(f->Text1->text(), "48");
  EXPECT_EQ(f->Text2->text(), "96");
  EXPECT_TRUE(f->Check2->isChecked());
  EXPECT_EQ(f->Command7->text(), "Wide View");
  EXPECT_EQ(f->Picture1->x(), TwipsToPixelsX(120));
  EXPECT_EQ(f->Picture1->width(), TwipsToPixelsX(32767));
  // Three sheet lengths of 96: 3 x 96 = 288.
  EXPECT_EQ(data().StripLength, 288);
  // Sizes are kept in twips, 1440 to the inch, so 15 twips are one pixel at 96 dpi; the tolerance
  // covers whole-pixel rounding.
  EXPECT_NEAR(f->c.WindowWidth, 9720, 15);
  EXPECT_NEAR(f->c.ViewHeight, 5561, 15);
  EXPECT_EQ(f->Picture1->height(), TwipsToPixelsY(f->c.ViewHeight));
  // The design's measure setting is empty: the box is unticked and stores 0.
  EXPECT_EQ(f->Check1->checkState(), Qt::Unchecked);
  EXPECT_TRUE(s.NestMeasureMode.IsNumber());
  EXPECT_EQ(s.NestMeasureMode.Num(), 0);
}

TEST_F(Form2Test, MeasureBoxFromTheDesignSetting) {
  struct Case {
    Variant setting;
    Qt::CheckState shown;
    std::string stored;
  };
  // The box starts ticked at each loading.
  const Case cases[] = {
      {Variant(2), Qt::PartiallyChecked, "2"},
      {Variant(""), Qt::Checked, ""},  // an empty line read from a design file
      {Variant(7), Qt::Checked, "7"},
      {Variant("0"), Qt::Unchecked, "0"},
  };
  for (const Case& t : cases) {
    s.NestMeasureMode = t.setting;
    Form2* f = openFromMenu();
    EXPECT_EQ(f->Check1->checkState(), t.shown) << t.setting.Str();
    EXPECT_EQ(s.NestMeasureMode.Str(), t.stored);
    // Without the unload the next opening would just bring the loaded window forward and skip the
    // new setting.
    main->NestingWindows().Unload();
  }
  // A click stores the box's new value; a greyed box unticks.
  s.NestMeasureMode = 2;
  Form2* f = openFromMenu();
  f->Check1->click();
  // The stored values are 0 for unticked, 1 for ticked and 2 for greyed, so the two clicks go 2,
  // 0, 1.
  EXPECT_EQ(f->Check1->checkState(), Qt::Unchecked);
  EXPECT_EQ(s.NestMeasureMode.Str(), "0");
  f->Check1->click();
  EXPECT_EQ(f->Check1->checkState(), Qt::Checked);
  EXPECT_EQ(s.NestMeasureMode.Str(), "1");
}

TEST_F(Form2Test, ArrowKeysScrollFromEveryControl) {
  Form2* f = openFromMenu();
  f->activateWindow();
  f->Text1->setFocus();
  f->Text1->setCursorPosition(1);
  const int left = f->Picture1->x();

  press(f->Text1, Qt::Key_Left);  // the right arrow's click: the view moves left
  // 120 is the start position and one step is 3000 twips, which gives -2880 here; two steps right
  // then lead over 120 to 3120.
  EXPECT_EQ(f->c.ScrollLeft, 120 - 3000);
  EXPECT_EQ(f->Picture1->x(), TwipsToPixelsX(120 - 3000));
  EXPECT_EQ(f->Text1->cursorPosition(), 1);
  press(f->Text1, Qt::Key_Right);
  press(f->Text1, Qt::Key_Right);
  EXPECT_EQ(f->c.ScrollLeft, 3120);
  EXPECT_EQ(f->Text1->cursorPosition(), 1);
  press(f->List1, Qt::Key_Right);  // beyond the start: a beep
  EXPECT_EQ(dialogs->beeps, 1);
  EXPECT_EQ(f->c.ScrollLeft, 3120);

  // Other keys reach the box; a new sheet width scrolls back to the start.
  press(f->Text1, Qt::Key_5, "5");
  EXPECT_EQ(f->Text1->text(), "458");
  EXPECT_EQ(f->c.ScrollLeft, 120);
  EXPECT_EQ(f->Picture1->x(), left);
  EXPECT_EQ(data().SheetWidth, 458);
}

TEST_F(Form2Test, ArrowImagesAndViewModes) {
  Form2* f = openFromMenu();
  const QPointF at(5, 5);
  QMouseEvent down(QEvent::MouseButtonPress, at, f->Image4->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(f->Image4, &down);
  EXPECT_EQ(f->Image4->frameStyle(), QFrame::Box | QFrame::Plain);  // pressed
  EXPECT_EQ(f->c.ScrollLeft, 120);                                 // the click comes with the release
  QMouseEvent up(QEvent::MouseButtonRelease, at, f->Image4->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(f->Image4, &up);
  EXPECT_EQ(f->Image4->frameStyle(), QFrame::NoFrame);
  EXPECT_EQ(f->c.ScrollLeft, 120 - 3000);
  f->Option1->click();  // the same sheets again: no change, no scroll
  EXPECT_EQ(f->c.ScrollLeft, 120 - 3000);
  f->Text2->setText("96");
  EXPECT_EQ(f->c.ScrollLeft, 120 - 3000);
  f->Text2->setFocus();
  f->Text2->selectAll();
  // The typed digits replace the selection and pass through 1 and 12 before 120; the strip is then
  // 3 x 120 = 360.
  QTest::keyClicks(f->Text2, "120");  // a new sheet length: back to the start
  EXPECT_EQ(f->c.ScrollLeft, 120);
  EXPECT_EQ(data().StripLength, 360);

  clickImage(f->Image3);
  EXPECT_EQ(f->c.ScrollLeft, 3120);
  EXPECT_EQ(f->Image3->frameStyle(), QFrame::NoFrame);
  clickImage(f->Image4);
  EXPECT_EQ(f->c.ScrollLeft, 120);

  f->Command7->click();
  EXPECT_EQ(f->Command7->text(), "Full View");
  // With the left edge at 120, a width 240 less than the window leaves 120 on either side.
  EXPECT_EQ(f->c.ViewWidth, f->c.WindowWidth - 240);
  f->Command7->click();
  EXPECT_EQ(f->Command7->text(), "False View");
  // The stretched view: the strip and its margins fill the view.
  EXPECT_DOUBLE_EQ(f->Picture1->Scale().Top(), 49.5);
  EXPECT_DOUBLE_EQ(f->Picture1->Scale().Right(), 361.5);
  f->Command7->click();
  EXPECT_EQ(f->Command7->text(), "Wide View");
  EXPECT_EQ(f->Picture1->width(), TwipsToPixelsX(32767));

  f->Option3->click();
  // The sheet length is still 120, so this option makes five lengths: 5 x 120 = 600.
  EXPECT_EQ(data().StripLength, 600);
}

TEST_F(Form2Test, PartsAndCommandsThroughTheWindow) {
  Form2* f = openFromMenu();
  emit f->List1->itemClicked(f->List1->item(0));  // transom on the sheets
  // Parts are numbered from 1 and list rows from 0, so row 0 is part 1.
  EXPECT_EQ(data().PartPlaced[1], 1);
  EXPECT_EQ(data().SelectedPart, 1);
  f->Command3->click();  // "90"
  // The turn maps (x, y) to (-y, x), which takes (-4, -3) to (3, -4); the flip further down
  // negates y to 4.
  EXPECT_NEAR(data().PartX[1][1], 3, 1e-3);  // (-4, -3) turned a quarter
  EXPECT_NEAR(data().PartY[1][1], -4, 1e-3);
  f->Command5->click();  // "Copy"
  EXPECT_EQ(data().CopyPlaced[1], 1);
  EXPECT_EQ(data().CopyPosX[1], 7);
  f->Command1->click();  // "Flip"
  EXPECT_NEAR(data().PartY[1][1], 4, 1e-3);
  const QImage& image = f->Picture1->Image();
  const UserScale& scale = f->Picture1->Scale();
  EXPECT_EQ(image.pixelColor(std::lround(scale.ToDeviceX(4)), std::lround(scale.ToDeviceY(3))), QColor(0, 255, 0));
}

TEST_F(Form2Test, UnloadingKeepsTheDataAndReopeningReadsTheTableAgain) {
  Form2* f = openFromMenu();
  emit f->List1->itemClicked(f->List1->item(2));
  emit f->List1->itemClicked(f->List1->item(3));
  f->Command2->click();  // "180" on chine1
  data().PartPosX[4] = 150;
  data().PartPosY[4] = 20;
  f->Option2->click();
  f->Command7->click();

  f->close();  // the close box
  EXPECT_EQ(main->NestingWindows().Loaded(), nullptr);
  EXPECT_EQ(data().PartPlaced[4], 1);

  // A new pattern run left a table without the second bulkhead.
  std::vector<std::string> lines = *ReadLines("handplot.txt");
  lines.erase(lines.begin() + 14);
  ASSERT_TRUE(WriteLines("handplot.txt", lines));
  f = openFromMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->List1->count(), 3);
  EXPECT_TRUE(f->Option1->isChecked());
  EXPECT_EQ(f->Command7->text(), "Wide View");
  EXPECT_EQ(data().PartCount, 3);
  EXPECT_EQ(data().PartPlaced[4], 1);  // kept, beyond the new count
  EXPECT_EQ(data().PartPlaced[3], 1);  // now chine1, at bhead2's old place
  EXPECT_EQ(data().PartPointCount[3], 14);
  EXPECT_EQ(data().SelectedPart, 4);

  // Showing it again only brings it forward.
  f->c.Caption = "kept";
  EXPECT_EQ(openFromMenu(), f);
  EXPECT_EQ(f->c.Caption, "kept");

  main->NestingWindows().Unload();
  EXPECT_EQ(main->NestingWindows().Loaded(), nullptr);
  // f is read after Unload, so the unload may hide the window but must not destroy it on the spot.
  EXPECT_FALSE(f->isVisible());
  main->NestingWindows().Unload();  // not loaded: nothing
}

// A pattern run with "Expansions" ticked unloads the window; the next
// opening reads the table written from the run's pattern files.
TEST_F(Form2Test, APatternRunUnloadsItAndTheNextOpeningReadsTheRunsTable) {
  Form2* f = openFromMenu();
  emit f->List1->itemClicked(f->List1->item(0));
  // The menu action blocks in the dialog's modal loop, so the work inside the dialog is queued
  // first and runs once that loop turns.
  QTimer::singleShot(0, [&] {
    Form3* d = main->PatternDialog();
    ASSERT_NE(d, nullptr);
    if (!d->Check1->isChecked()) d->Check1->click();  // "Expansions"
    d->Command1->click();                               // "Save"
    // A dialog left visible would keep the modal loop, and with it the test, from ending.
    if (d->isVisible()) d->hide();
  });
  main->Dummy4->trigger();
  EXPECT_EQ(main->NestingWindows().Loaded(), nullptr);
  EXPECT_EQ(data().PartPlaced[1], 1);

  WriteHandPlotTable(s);
  // Works out the expected parts from the file itself: the first two lines are skipped, a line
  // with vq opens a part, and the lines after it count as that part's points.
  std::vector<std::string> names;
  std::vector<int> rows;
  const std::vector<std::string> table = ReadLines("handplot.txt").value();
  for (size_t i = 2; i < table.size(); ++i) {
    if (table[i].find("vq") != std::string::npos) {
      names.push_back(table[i].substr(0, table[i].find(' ')));
      rows.push_back(0);
    } else if (!rows.empty()) {
      ++rows.back();
    }
  }
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0], "transom.vq");

  f = openFromMenu();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->List1->count(), static_cast<int>(names.size()));
  for (size_t k = 1; k <= names.size() && k <= 30; ++k) {
    EXPECT_EQ(f->List1->item(static_cast<int>(k) - 1)->text().toStdString(), names[k - 1]);
    // The window keeps at most 50 points of a part, so a part with 60 rows is expected to show 50.
    // names and rows count from 0, parts from 1.
    EXPECT_EQ(data().PartPointCount[k], std::min(rows[k - 1], 50)) << names[k - 1];
  }
  EXPECT_EQ(data().PartPlaced[1], 1);
}

TEST_F(Form2Test, ClosePromptUnloadsItOnlyWhenTheProgramEnds) {
  Form2* f = openFromMenu();
  // Cancel stops the close and leaves the nesting window loaded and visible; No lets the close go
  // through.
  dialogs->answers.push_back(MsgAnswer::Cancel);
  EXPECT_FALSE(main->close());
  EXPECT_EQ(main->NestingWindows().Loaded(), f);
  EXPECT_TRUE(f->isVisible());
  dialogs->answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(main->close());
  EXPECT_EQ(main->NestingWindows().Loaded(), nullptr);
  // Deletions put off with deleteLater wait for an event loop, so they are delivered here while
  // the fixture's objects still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In "Full View" the sheets fill the window's width; every control, and
// every caption's text, shows whole below them and none covers another: the
// "X" stands between the two sheet-size boxes.
TEST_F(Form2Test, ControlsLieInsideTheWindowWithoutOverlapping) {
  Form2* f = openFromMenu();
  f->Command7->click();
  ASSERT_EQ(f->Command7->text(), "Full View");
  ExpectClearLayout(f);
  EXPECT_LE(f->Label1->fontMetrics().horizontalAdvance(f->Label1->text()), f->Label1->width());
  EXPECT_LT(f->Text1->geometry().right(), ShownArea(f->Label1).left());
  EXPECT_LT(ShownArea(f->Label1).right(), f->Text2->geometry().left());
}

TEST_F(Form2Test, TheLayoutRefusesAControlItDoesNotKnow) {
  const NestingControls c;
  EXPECT_THROW(NestingControlBox(c, "Command9"), std::out_of_range);
  EXPECT_THROW(NestingControlBox(c, ""), std::out_of_range);
  // Every control the window builds has its place.
  Form2* f = openFromMenu();
  for (const QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isWindow()) {
      EXPECT_NO_THROW(NestingControlBox(c, w->objectName().toStdString())) << ControlName(w);
    }
  }
}

TEST_F(Form2Test, MissingTable) {
  DeleteFile("handplot.txt");
  Form2* f = openFromMenu();
  EXPECT_EQ(f->windowTitle(), "No handplot.txt");
  EXPECT_EQ(f->List1->count(), 0);
}

// button is the one that changed and held those still down, so a drag is a move with NoButton and
// LeftButton held.
void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A press on a part's centre picks it, a move with the button held drags it
// and repaints, the release pulls it back inside the strip; a move with no
// button measures into the caption.
TEST_F(Form2Test, DraggingAndMeasuringThroughTheView) {
  Form2* f = openFromMenu();
  emit f->List1->itemClicked(f->List1->item(0));
  NestingData& d = data();
  // Placing the part selected it, so the selection is cleared to show that the press itself picks
  // the part.
  d.SelectedPart = 0;
  const UserScale& scale = f->Picture1->Scale();
  // Turns strip coordinates into view pixels. scale is a reference, so a changed view scale is
  // used at the next call.
  auto at = [&](double x, double y) { return QPointF(scale.ToDeviceX(x), scale.ToDeviceY(y)); };
  const double cx = d.PartPosX[1], cy = d.PartPosY[1];
  mouse(f->Picture1, QEvent::MouseButtonPress, at(cx, cy), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(d.SelectedPart, 1);
  mouse(f->Picture1, QEvent::MouseMove, at(-20, cy), Qt::NoButton, Qt::LeftButton);
  EXPECT_LT(d.PartPosX[1], -10);
  mouse(f->Picture1, QEvent::MouseButtonRelease, at(-20, cy), Qt::LeftButton, Qt::NoButton);
  double least = 1e9;
  // A point's place on the strip is the part's position plus the point's own offset; the leftmost
  // point must end at 0.
  for (int j = 1; j <= d.PartPointCount[1]; ++j) least = std::min(least, d.PartPosX[1] + d.PartX[1][j]);
  EXPECT_NEAR(least, 0, 1e-9);

  f->SetCheck1(1);
  const double px = d.PartPosX[1] + d.PartX[1][2], py = d.PartPosY[1] + d.PartY[1][2];
  mouse(f->Picture1, QEvent::MouseMove, at(px, py), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(d.CurX, px);
  EXPECT_EQ(d.CurY, py);
  EXPECT_EQ(f->windowTitle().toStdString().rfind("transom.vq: ", 0), 0u) << f->windowTitle().toStdString();
}

TEST_F(Form2Test, SaveAndPrintButtons) {
  Form2* f = openFromMenu();
  emit f->List1->itemClicked(f->List1->item(0));
  auto starter = std::make_shared<RecordingProgramStarter>();
  auto printer = std::make_shared<RecordingPagePrinter>();
  f->starter = starter;
  f->printer = printer;
  // A fixed clock makes the heading predictable; single digits come out padded, as in 04:05:06.
  f->clock = [] { return ClockTime{2026, 12, 19, 4, 5, 6}; };
  f->Command8->click();
  const std::vector<std::string> lines = ReadLines("nest.txt").value();
  EXPECT_EQ(lines[0], "Nested hand plotting file for default.tvl / 04:05:06 / 12-19-2026");
  EXPECT_EQ(lines[4], "transom.vq  (extend lines to panel edges)");
  ASSERT_EQ(starter->opened.size(), 1u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  f->Command10->click();
  EXPECT_EQ(printer->jobs.size(), 3u);
  EXPECT_EQ(dialogs->beeps, 3);
}

}  // namespace
}  // namespace tarvel
