#include "mainwindow/Form4.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

#include "mainwindow/Application.h"
#include "mainwindow/LayoutChecks.h"
#include "model/DesignFile.h"
#include "platform/Files.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/Twips.h"
#include "support/Repaints.h"
#include "support/TestPaths.h"

using namespace tarvel;

namespace {


// Types into a box as the keyboard does, so the box's edit handling runs.
void type(QLineEdit* box, const std::string& text) {
  // The key code is 0 because the box inserts the event's text. Each character is an edit of its
  // own, so handlers also see unfinished input such as "12." on the way to "12.5". Text already in
  // the box stays, so call clearBox first to replace it.
  for (char c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(box, &press);
  }
}

// With everything selected, one Backspace empties the box in a single edit. QLineEdit::clear()
// would not do, as it emits no textEdited signal.
void clearBox(QLineEdit* box) {
  box->selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
}

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

TEST(Form4, LoadsAsAFixedOpenToolWindowAndRefusesItsCloseBox) {
  SharedState s;
  s.DesignerName = "J. Doe";
  s.HullInfo = "Skiff";
  Form4 f(s);
  f.Form_Load();

  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), "Open");
  EXPECT_EQ(f.size(), QSize(TwipsToPixelsX(9600), TwipsToPixelsY(6915)));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f.font().bold());
  EXPECT_FALSE(f.Label4->font().bold());
  EXPECT_EQ(f.Label4->text(), "J. Doe");
  EXPECT_EQ(f.Label11->text(), "Skiff");
  EXPECT_EQ(f.Label3->text().toStdString(), QDir::currentPath().toStdString());
  EXPECT_EQ(f.Frame1->title(), "Figures");
  EXPECT_TRUE(f.Option2->isChecked());
  EXPECT_FALSE(f.Option1->isChecked());
  EXPECT_FALSE(f.Rig->isChecked());
  EXPECT_EQ(f.Text11->text(), "0");
  EXPECT_EQ(f.Text3->text(), "67\"");
  EXPECT_EQ(f.Text8->text(), "165 #");
  EXPECT_FALSE(f.Shape2->isVisible());
  EXPECT_EQ(s.SelectedFigure, -1);

  // Placed at the bottom-right corner of the screen.
  QRect screen = f.screen()->geometry();
  // The frame geometry counts the title bar and borders, so the whole window, not just its
  // contents, must end at the corner.
  EXPECT_EQ(f.frameGeometry().right(), screen.right());
  EXPECT_EQ(f.frameGeometry().bottom(), screen.bottom());

  // close() returns false when the close event is ignored.
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
}

TEST(Form4, CaptionsFitTheirDesignWidths) {
  SharedState s;
  Form4 f(s);
  // The bold design texts fit only in a font as narrow as the one they were
  // laid out for.
  const QStringList narrow = DesignFont(true).families();
  if (std::none_of(narrow.begin(), narrow.end(), [](const QString& family) { return QFontDatabase::hasFamily(family); }))
    GTEST_SKIP() << "no narrow sans serif installed";
  const QList<QLabel*> labels = f.findChildren<QLabel*>();
  // Pins the number of labels, so the loop below cannot pass by finding none.
  ASSERT_EQ(labels.size(), 17);
  for (const QLabel* label : labels) {
    if (label == f.Label3) continue;  // the folder's path, as long as it is
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
  }
}

// Every control and caption shows whole, inside its panel and below the
// panel's line, and none covers another but the red frame round a
// thumbnail it was clicked on.
TEST(Form4, ControlsLieInsideTheirPanelsWithoutOverlapping) {
  ASSERT_TRUE(CopyFile(SourcePath("tests/views/fixtures/ten_figures.fig"), kFigureFileName));
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  MeantOverlaps highlight;
  for (const DrawingArea* thumbnail : f.Picture2) highlight.emplace_back(f.Shape2, thumbnail);
  ExpectClearLayout(&f);
  for (int k : {0, 8}) {
    SCOPED_TRACE(k);
    f.Picture2_Click(k);
    ASSERT_TRUE(f.Shape2->isVisible());
    ExpectClearLayout(&f, highlight);
    f.Picture2_Click(k);
  }
}

TEST(Form4, EndsWithTheApplicationInsteadOfHoldingItsQuitUp) {
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  // The dialog refuses an ordinary close, but must not refuse this one, or the application could
  // not end. sendEvent delivers at once, so the result can be checked without an event loop.
  QEvent quit(QEvent::Quit);
  QApplication::sendEvent(qApp, &quit);
  EXPECT_FALSE(f.isVisible());
}

TEST(Form4, DoneCentresTheMainWindowReportsTheDesignAndHides) {
  SharedState s;
  Repaints repaints(s);
  QWidget main;
  main.resize(600, 400);
  main.move(0, 0);
  main.show();
  Form4 f(s, &main);
  f.Form_Load();
  s.DesignFileName = "skiff.tvl";

  f.ShowFromFileOpen();
  EXPECT_TRUE(f.isVisible());
  f.Command1->click();

  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(s.Status().Text(1), "Working on...skiff.tvl");
  EXPECT_EQ(repaints.window, 1);
  QRect screen = main.screen()->geometry();
  // Half of what the frame leaves free, in whole pixels: a frame 600 wide on a screen 1920 wide
  // starts at 660.
  EXPECT_EQ(main.frameGeometry().left(), (screen.width() - main.frameGeometry().width()) / 2);
  EXPECT_EQ(main.frameGeometry().top(), (screen.height() - main.frameGeometry().height()) / 2);
}

TEST(Form4, RigBoxesSetTheirRigValuesAndRepaintTheMainView) {
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  // Attached after Form_Load, so that repaints during loading are not counted.
  Repaints repaints(s);

  // The number is taken from the front of the text, while the state keeps the text whole, unit
  // included.
  type(f.Text2, "12.5 in.");
  EXPECT_DOUBLE_EQ(s.MastLength.Num(), 12.5);
  EXPECT_EQ(s.Form4.RigText[kMastLength], "12.5 in.");
  EXPECT_GT(repaints.view, 0);
  EXPECT_EQ(repaints.window, 0);
  clearBox(f.Text2);
  // An emptied box gives the number 0, not an empty Variant.
  EXPECT_DOUBLE_EQ(s.MastLength.Num(), 0);
  EXPECT_TRUE(s.MastLength.IsNumber());

  struct Case {
    QLineEdit* box;
    Variant* value;
    int index;
  } cases[] = {
      {f.Text4, &s.BoomHeight, kBoomHeight},   {f.Text10, &s.MastStepPosition, kStepPosition},
      {f.Text5, &s.LuffLength, kLuffLength},   {f.Text9, &s.FootLength, kFootLength},
      {f.Text6, &s.HeadLength, kHeadLength},   {f.Text7, &s.HeadAngle, kHeadAngle},
  };
  // Counts up before use, so the six boxes get 2 to 7. As the values differ, a box wired to the
  // wrong variable shows up.
  int n = 1;
  for (const Case& c : cases) {
    type(c.box, std::to_string(++n));
    EXPECT_DOUBLE_EQ(c.value->Num(), n) << c.index;
    EXPECT_EQ(s.Form4.RigText[c.index], std::to_string(n));
  }

  f.Option1->click();
  EXPECT_TRUE(s.Form4.Option1);
  EXPECT_FALSE(s.Form4.Option2);
  f.Rig->click();
  EXPECT_EQ(s.Form4.Rig, 1);
  EXPECT_EQ(repaints.window, 0);
}

TEST(Form4, BallastBoxesSetTheBallastWithoutRepainting) {
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  Repaints repaints(s);
  // The box starts with "0". Without clearing, the text would become "0250", which fails the text
  // check below.
  clearBox(f.Text11);
  type(f.Text11, "250");
  clearBox(f.Text12);
  type(f.Text12, "60");
  clearBox(f.Text13);
  type(f.Text13, "-4");
  EXPECT_DOUBLE_EQ(s.BallastWeight.Num(), 250);
  EXPECT_DOUBLE_EQ(s.BallastStation.Num(), 60);
  EXPECT_DOUBLE_EQ(s.BallastHeight.Num(), -4);
  EXPECT_EQ(s.Form4.Text11, "250");
  EXPECT_EQ(repaints.view, 0);
  EXPECT_EQ(repaints.window, 0);
}

TEST(Form4, ShowsModelValuesWithoutRunningTheirHandlers) {
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  Repaints repaints(s);
  // Written straight to the state, as loading a design does. FootLength is left alone on purpose:
  // it would change only if the handler of Text9 ran.
  s.Form4.RigText[kFootLength] = "90";
  s.Form4.Option1 = false;
  s.Form4.Option2 = false;  // a design file may clear both
  s.Form4.Rig = 1;
  s.Form4.Text13 = "7";
  s.Form4.VScroll2 = 70;
  f.SyncFromState();

  EXPECT_EQ(f.Text9->text(), "90");
  EXPECT_FALSE(f.Option1->isChecked());
  EXPECT_FALSE(f.Option2->isChecked());
  EXPECT_TRUE(f.Rig->isChecked());
  EXPECT_EQ(f.Text13->text(), "7");
  // The scroll bar holds the height negated, because its upper arrow lowers the bar's value but
  // must raise the height.
  EXPECT_EQ(f.VScroll2->value(), -70);
  // Still the old height although the scroll bar moved to 70, so the bar's handler did not run.
  EXPECT_EQ(s.Form4.Text3, "67\"");
  EXPECT_TRUE(s.FootLength.IsEmpty());
  EXPECT_EQ(repaints.view, 0);

  f.Option2->click();  // the group still works as one afterwards
  EXPECT_TRUE(f.Option2->isChecked());
  f.Option1->click();
  EXPECT_FALSE(f.Option2->isChecked());
}

// The browser itself is tested on its own; here what the dialog adds: the
// folder kept in the state and its path line, the file list refreshed by
// File > Open with the chosen design still current.
TEST(Form4, TheBrowserKeepsItsFolderInTheStateAndFileOpenRefreshesIt) {
  QDir().mkdir("boats");
  ASSERT_TRUE(WriteLines("a.tvl", {"x"}));
  ASSERT_TRUE(WriteLines("boats/dory.tvl", {"x"}));
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  const std::string here = QDir::currentPath().toStdString();
  EXPECT_EQ(s.Form4.Folder, here);

  emit f.Dir1->itemActivated(f.Dir1->item(1));
  EXPECT_EQ(s.Form4.Folder, here + "/boats");
  EXPECT_EQ(f.Label3->text().toStdString(), here + "/boats");
  EXPECT_EQ(items(f.File1), QStringList({"dory.tvl"}));

  emit f.Dir1->itemActivated(f.Dir1->item(0));
  EXPECT_EQ(s.Form4.Folder, here);
  s.Form4.SelectedFile = "a.tvl";
  ASSERT_TRUE(WriteLines("d.tvl", {"x"}));
  f.ShowFromFileOpen();
  EXPECT_EQ(items(f.File1), QStringList({"a.tvl", "d.tvl"}));
  ASSERT_NE(f.File1->currentItem(), nullptr);
  EXPECT_EQ(f.File1->currentItem()->text(), "a.tvl");

  f.Drive1->setCurrentIndex(0);
  emit f.Drive1->activated(0);
  EXPECT_EQ(s.Form4.Folder, "/");
  EXPECT_EQ(f.Label3->text(), "/");
}

TEST(Form4, FigurePanelSelectsAndTheSpinnerRaisesTheHeight) {
  ASSERT_TRUE(CopyFile(SourcePath("tests/views/fixtures/ten_figures.fig"), kFigureFileName));
  SharedState s;
  Form4 f(s);
  f.Form_Load();
  Repaints repaints(s);

  // Thumbnails are drawn in dark red when the dialog loads.
  bool red = false;
  const QImage& image = f.Picture2[4]->Image();
  for (int y = 0; y < image.height() && !red; ++y)
    for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, y) == QColor(128, 0, 0);
  EXPECT_TRUE(red);

  f.Picture2_Click(4);
  EXPECT_EQ(f.windowTitle(), "Figure 4");
  EXPECT_TRUE(f.Shape2->isVisible());
  // The red frame stands round the clicked thumbnail and no other.
  for (int k = 0; k < kFigureThumbnails; ++k)
    EXPECT_EQ(f.Shape2->geometry().contains(f.Picture2[k]->geometry()), k == 4) << k;
  EXPECT_EQ(repaints.view, 1);

  f.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the upper arrow
  EXPECT_EQ(f.Text3->text(), "68");
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_FALSE(f.Shape2->isVisible());
  EXPECT_EQ(f.windowTitle(), "Figure 4");
  for (int i = 0; i < 20; ++i) f.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(f.Text3->text(), "78");
  f.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the lower arrow
  EXPECT_EQ(f.Text3->text(), "77");

  clearBox(f.Text3);
  type(f.Text3, "72");
  EXPECT_EQ(s.Form4.Text3, "72");
  f.Picture2_Click(4);
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 7 * 72.0 / 67.0);
  f.Picture2_Click(4);
  EXPECT_EQ(f.windowTitle(), "Open");
  EXPECT_FALSE(f.Shape2->isVisible());

  clearBox(f.Text8);
  type(f.Text8, "140");
  EXPECT_DOUBLE_EQ(s.FigureWeight.Num(), 140);
}

TEST(Form4, AClickOnADesignFileLoadsIt) {
  SharedState source;
  source.ChineCount = 4;
  source.Form4.RigText[kMastLength] = "150";
  source.Form4.Option1 = true;
  source.Form4.Option2 = false;
  source.DesignerName = "A. Builder";
  source.HullInfo = "Dory 14";
  source.BallastWeight = 120.0;
  QDir().mkdir("boats");
  ASSERT_TRUE(WriteDesignFile(source, "boats/dory.tvl"));

  ASSERT_TRUE(CopyFile(SourcePath("tests/views/fixtures/ten_figures.fig"), kFigureFileName));
  SharedState s;
  // Set before the dialog is built, so that it opens in boats instead of the current folder.
  s.Form4.Folder = QDir::current().absoluteFilePath("boats").toStdString();
  Form4 f(s);
  f.Form_Load();
  // Selects a figure first, so that the check at the end can show that loading a design clears the
  // selection.
  f.Picture2_Click(2);
  ASSERT_EQ(items(f.File1), QStringList({"dory.tvl"}));

  // A real click makes the row current and then signals; the emitted signal alone would not move
  // the current row.
  f.File1->setCurrentRow(0);
  emit f.File1->itemClicked(f.File1->item(0));

  EXPECT_EQ(s.Form4.SelectedFile, "dory.tvl");
  EXPECT_EQ(s.DesignFileName, JoinPath(s.Form4.Folder, "dory.tvl"));
  EXPECT_EQ(f.Text1->text(), "dory.tvl");
  EXPECT_EQ(f.Text2->text(), "150");
  // The source set only the text "150", so loading must derive the number from it.
  EXPECT_DOUBLE_EQ(s.MastLength.Num(), 150);
  EXPECT_TRUE(f.Option1->isChecked());
  EXPECT_FALSE(f.Option2->isChecked());
  EXPECT_EQ(f.Label4->text(), "A. Builder");
  EXPECT_EQ(f.Label11->text(), "Dory 14");
  EXPECT_EQ(f.Text11->text(), "120");
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_FALSE(f.Shape2->isVisible());
}
