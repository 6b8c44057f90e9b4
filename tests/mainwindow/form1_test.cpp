#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "mainwindow/Form1.h"
#include "mainwindow/LayoutChecks.h"
#include "mainwindow/Form4.h"
#include "model/DesignFile.h"
#include "model/Pitch.h"
#include "model/Shell.h"
#include "platform/Files.h"
#include "platform/desktop/StatusBarWidget.h"
#include "platform/desktop/Twips.h"

namespace tarvel {
namespace {

// Types a text over the box's whole text, key by key, as the user does.
void typeOver(QLineEdit* box, const char* text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

class Form1Test : public testing::Test {
 protected:
  void load() {
    form = std::make_unique<Form1>(s, dialogs);
    form->Form_Load();
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::unique_ptr<Form1> form;
};

// Menu captions in order, "-" for a separator, a submenu as "title>" followed
// by its items and "<".
void listMenu(const QMenu* menu, std::vector<std::string>& out) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) out.push_back("-");
    else if (a->menu()) {
      out.push_back(a->text().toStdString() + ">");
      listMenu(a->menu(), out);
      out.push_back("<");
    } else out.push_back(a->text().toStdString());
  }
}

TEST_F(Form1Test, CaptionAndMenuTree) {
  load();
  EXPECT_EQ(form->windowTitle(), "Tarvel 1.91");
  std::vector<std::string> menus;
  for (QAction* a : form->menuBar()->actions()) {
    menus.push_back(a->text().toStdString());
    listMenu(a->menu(), menus);
  }
  const std::vector<std::string> expected = {
      "&File", "&Open", "-", "&Save, Create", "-", "&Clear old patterns", "-", "&Exit",
      "&Data", "&Offsets Table", "-", "&Auto-Spline chines", "&Lock Bulkheads in 'Z'",
      "&Calculations", "&Displacement", "&Waterline", "&Contours", "&Pitch", "&Heel", "-",
      "&Water>", "&Freshwater (20 C.)", "&Seawater", "<", "-",
      "&Rescale>", "Length &Overall (change all)", "-", "Maximum &Beam Only", "Maximum &Height Only",
      "Maximum &Length Only", "<",
      "&View", "&Sections", "&Profile", "P&lan", "-", "&True View",
      "&Patterns", "&Nesting"};
  EXPECT_EQ(menus, expected);
}

TEST_F(Form1Test, StartStatesOfTheItemsAndControls) {
  load();
  for (QAction* a : {form->AutoSpline, form->Freshwater, form->TrueView}) EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
  for (QAction* a : {form->EnterWaterline, form->LockBulkheads, form->Seawater, form->Sections, form->Profile, form->Plan})
    EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
  EXPECT_FALSE(form->EnterHeel->isEnabled());
  EXPECT_TRUE(form->dummy2->isEnabled());
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->HScroll1->isVisibleTo(form->Picture2));
  EXPECT_FALSE(form->Combo1->isVisibleTo(form->Picture2));
  EXPECT_EQ(form->Combo1->currentText(), "Results");
  ASSERT_NE(form->OpenDialog(), nullptr);
  EXPECT_FALSE(form->OpenDialog()->isVisible());
  EXPECT_EQ(form->Picture1[0]->toolTip(), "Click to edit Section view;");
  EXPECT_EQ(form->Picture1[1]->toolTip(), "Click to edit Profile view;");
  EXPECT_EQ(form->Picture1[2]->toolTip(), "Click to edit plan view;");
  EXPECT_EQ(form->Text3->text(), "4");
  EXPECT_EQ(s.Chines(), 4);
  EXPECT_DOUBLE_EQ(s.SpinStep.Num(), 3.1415927 / 40);
}

// Every control, and every caption's text, can be seen whole and none hides
// another; the first station box is meant to sit on the sections thumbnail,
// in front of it.
TEST_F(Form1Test, ControlsLieInsideTheWindowWithoutOverlapping) {
  load();
  const QWidget* client = form->centralWidget();
  ASSERT_GE(client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 20);
  ExpectClearLayout(client, {{form->Text1[0], form->Picture1[0]}});
  EXPECT_TRUE(form->Picture1[0]->geometry().contains(form->Text1[0]->geometry()));
  EXPECT_LT(client->children().indexOf(form->Picture1[0]), client->children().indexOf(form->Text1[0]));

  // The slider and the results list lie inside the main view, one above the other.
  for (const QWidget* w : {static_cast<QWidget*>(form->HScroll1), static_cast<QWidget*>(form->Combo1)})
    EXPECT_TRUE(form->Picture2->rect().contains(w->geometry())) << w->objectName().toStdString();
  EXPECT_FALSE(form->HScroll1->geometry().intersects(form->Combo1->geometry()));
  EXPECT_LE(form->HScroll1->geometry().bottom(), form->Combo1->geometry().top());
  EXPECT_LE(client->mapTo(form.get(), client->rect().bottomLeft()).y(), form->StatusBar1->y());
}

// Right and bottom margins of the main view in the window, in pixels.
QSize viewMargins(const Form1& form) {
  const QRect view = form.Picture2->geometry();
  const QWidget* client = form.centralWidget();
  return {client->width() - view.right(), client->height() - view.bottom()};
}

TEST_F(Form1Test, TheMainViewFollowsTheWindowSize) {
  load();
  const QRect before = form->Picture2->geometry();
  const QSize margins = viewMargins(*form);
  form->resize(form->width() + 300, form->height() + 200);
  const QRect grown = form->Picture2->geometry();
  EXPECT_EQ(grown.topLeft(), before.topLeft());
  // The rule works in twips: a pixel either way is its rounding.
  EXPECT_NEAR(grown.width(), before.width() + 300, 1);
  EXPECT_NEAR(grown.height(), before.height() + 200, 1);
  EXPECT_NEAR(viewMargins(*form).width(), margins.width(), 1);
  EXPECT_NEAR(viewMargins(*form).height(), margins.height(), 1);

  // Too low for the view: its height stays, its width still follows.
  form->resize(form->width() - 100, form->Picture2->y() / 2);
  EXPECT_EQ(form->Picture2->height(), grown.height());
  EXPECT_NEAR(form->Picture2->width(), grown.width() - 100, 1);
}

TEST_F(Form1Test, StartsCentredAtItsLaidOutSize) {
  load();
  const QRect screen = form->screen()->geometry();
  const QRect frame = form->frameGeometry();
  EXPECT_EQ(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
}

TEST_F(Form1Test, LabelTextsFitTheirDesignWidths) {
  load();
  const QList<QLabel*> labels = form->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(labels.size(), 5);
  for (const QLabel* label : labels)
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
}

TEST_F(Form1Test, StartUpWithoutDefaultTvl) {
  load();
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].text, StartUpMessage());
  EXPECT_EQ(dialogs->messages[0].title, "Tarvel");
  EXPECT_EQ(dialogs->messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::None);
  const char* stations[] = {"0", "28''", "58''", "96''", "140''"};
  for (int b = 0; b < kBulkheads; ++b) EXPECT_EQ(form->Text1[b]->text().toStdString(), stations[b]);
  EXPECT_EQ(s.Status().Text(1), "");
  EXPECT_EQ(s.Status().Text(2).rfind("MBm:", 0), 0u);  // the first repaint ran
  EXPECT_DOUBLE_EQ(s.MaxZ.Num(), 140);
}

// A trial on a copy of the window's state (a pitch here) repaints the copy
// only: the window's cascade does not run, so the window's state keeps even
// its spun 3-D view, and its status bar keeps its texts.
TEST_F(Form1Test, ARepaintOnACopyNeverReachesTheWindow) {
  load();
  s.View3DPoints[2][7][1] += 5;  // as a spin leaves it
  const double spun = s.View3DPoints[2][7][1];
  s.Status().SetText(2, "MBm:window");
  SharedState trial = s;
  trial.OffsetX[2][2] = 40.0;
  trial.PitchAngle = 3;
  PitchHull(trial);
  trial.RepaintMainView();
  EXPECT_EQ(trial.AppliedPitch.Num(), 3);
  EXPECT_EQ(s.View3DPoints[2][7][1], spun);
  EXPECT_EQ(s.Status().Text(2), "MBm:window");
  EXPECT_EQ(form->StatusBar1->Text(2), "MBm:window");
  EXPECT_EQ(s.OffsetX[2][2].Num(), 20.75);
  EXPECT_EQ(dialogs->messages.size(), 1u);  // the start-up message only
}

// The load step sets the start values whatever the state held before it.
TEST_F(Form1Test, TheLoadStepSetsTheStartValues) {
  s.HeelAngle = 3;
  s.WaterlineHeight = 12;
  s.SelChine = 3;
  s.SelPoint = 2;
  s.SelectedFigure = 4;
  s.WaterDensity = 8.5556;
  s.ResultsIndex = 2;
  s.SpinStep = -1;
  s.OffsetX[2][3] = 99.0;
  s.ChineCount = 7;
  s.DesignFileName = "other.tvl";
  load();
  const SharedState start;
  EXPECT_EQ(s.HeelAngle.Num(), start.HeelAngle.Num());
  EXPECT_EQ(s.WaterlineHeight.Num(), 0);
  EXPECT_EQ(s.SelChine, 1);
  EXPECT_EQ(s.SelPoint, 1);
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_EQ(s.WaterDensity.Num(), 8.3305);
  EXPECT_EQ(s.ResultsIndex, -1);
  EXPECT_EQ(s.SpinStep.Num(), start.SpinStep.Num());
  EXPECT_EQ(s.OffsetX[2][3].Num(), 30);
  EXPECT_EQ(s.Chines(), 4);
  EXPECT_EQ(form->Text3->text(), "4");
  EXPECT_EQ(s.DesignFileName, "default.tvl");
}

TEST_F(Form1Test, StartUpReadsDefaultTvl) {
  {
    SharedState saved;
    saved.ChineCount = 5;
    for (int c = 1; c <= 5; ++c) saved.OffsetZ[4][c] = 150;
    ASSERT_TRUE(WriteDesignFile(saved, "default.tvl"));
  }
  load();
  EXPECT_EQ(s.Status().Text(1), "Working on...default.tvl");
  EXPECT_EQ(s.Chines(), 5);
  EXPECT_EQ(form->VScroll1->value(), -5);
  EXPECT_EQ(form->Text1[4]->text(), "150");
  EXPECT_DOUBLE_EQ(s.MaxZ.Num(), 150);
}

// Notes what the screen shows each time a message box comes up.
class WatchingDialogs : public ScriptedDialogs {
 public:
  MsgAnswer Message(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
    if (onMessage) onMessage();
    return ScriptedDialogs::Message(text, title, buttons, icon);
  }
  std::function<void()> onMessage;
};

TEST_F(Form1Test, TheStartUpMessageComesOverTheShownWindowWithTheOpenDialogHidden) {
  auto watching = std::make_shared<WatchingDialogs>();
  form = std::make_unique<Form1>(s, watching);
  bool mainShown = false, dialogHidden = false;
  watching->onMessage = [&] {
    mainShown = form->isVisible();
    dialogHidden = form->OpenDialog() && !form->OpenDialog()->isVisible();
  };
  form->Form_Load();
  ASSERT_EQ(watching->messages.size(), 1u);
  EXPECT_TRUE(mainShown);
  EXPECT_TRUE(dialogHidden);
}

TEST_F(Form1Test, DesignInformationReadAtStartUpStaysOutOfTheOpenDialog) {
  {
    SharedState saved;
    saved.DesignerName = "J. Doe";
    saved.HullInfo = "Skiff";
    ASSERT_TRUE(WriteDesignFile(saved, "default.tvl"));
  }
  load();
  ASSERT_EQ(s.DesignerName, "J. Doe");
  form->dummy2->trigger();
  EXPECT_EQ(form->OpenDialog()->Label4->text(), "");
  EXPECT_EQ(form->OpenDialog()->Label11->text(), "");
}

TEST_F(Form1Test, MenuTogglesAndBoxesStayInStepWithTheModel) {
  load();
  form->AutoSpline->trigger();
  EXPECT_FALSE(s.Form1.AutoSpline);
  EXPECT_FALSE(form->AutoSpline->isChecked());
  EXPECT_EQ(s.MaxHalfBeam.Num(), 0);  // repainted in the reverse-copy mode

  // A water item switches the water and shows both marks.
  form->Seawater->trigger();
  EXPECT_TRUE(s.Form1.Seawater);
  EXPECT_TRUE(form->Seawater->isChecked());
  EXPECT_FALSE(form->Freshwater->isChecked());

  typeOver(form->Text3, "40");
  EXPECT_EQ(form->Text3->text(), "30");
  EXPECT_EQ(s.Chines(), 30);

  form->VScroll1->setValue(-6);  // one notch below the top end... the count 6
  EXPECT_EQ(s.Chines(), 6);
  EXPECT_EQ(form->Text3->text(), "6");
  form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
  EXPECT_EQ(s.Chines(), 7);
}

// Showing the state's values moves the boxes and bars but runs none of
// their handlers: the chine count, the stations and the waterline stay.
TEST_F(Form1Test, ShowingTheStateRunsNoHandler) {
  load();
  const double station = s.OffsetZ[2][1].Num();
  s.Form1.Text3 = "6";
  s.Form1.VScroll1 = 9;
  s.Form1.Text1[2] = "70";
  s.Form1.AutoSpline = false;
  s.Form1.HScroll1Value = 50;
  form->SyncFromState();
  EXPECT_EQ(form->Text3->text(), "6");
  EXPECT_EQ(form->VScroll1->value(), -9);
  EXPECT_EQ(form->Text1[2]->text(), "70");
  EXPECT_EQ(form->HScroll1->value(), 50);
  EXPECT_EQ(s.Chines(), 4);
  EXPECT_EQ(s.OffsetZ[2][1].Num(), station);
  EXPECT_FALSE(s.Form1.AutoSpline);
  EXPECT_EQ(s.WaterlineHeight.Num(), 0);
}

TEST_F(Form1Test, OpeningADesignShowsItsCountInTheChineCountBoxAfterACountWasTyped) {
  SharedState four;
  ASSERT_TRUE(WriteDesignFile(four, "four.tvl"));
  load();
  typeOver(form->Text3, "6");  // the spinner stays at 4
  ASSERT_EQ(form->VScroll1->value(), -4);
  s.Form4.Folder = CurrentDirectory();
  s.Form4.SelectedFile = "four.tvl";
  ASSERT_TRUE(ReadDesignFile(s, DesignReadForm::OpenDialog));
  EXPECT_EQ(form->Text3->text(), "4");
  EXPECT_EQ(form->VScroll1->value(), -4);
  EXPECT_EQ(s.Chines(), 4);
}

TEST_F(Form1Test, EnterInAStationBoxMovesTheBulkhead) {
  load();
  typeOver(form->Text1[2], "60");
  form->AutoSpline->trigger();
  ASSERT_FALSE(s.Form1.AutoSpline);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(form->Text1[2], &press);
  EXPECT_TRUE(s.Form1.AutoSpline);
  EXPECT_TRUE(form->AutoSpline->isChecked());
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.OffsetZ[2][c].Num(), 60);
  EXPECT_DOUBLE_EQ(s.OffsetZ[2][5].Num(), 58);
}

TEST_F(Form1Test, RescaleThroughTheMenuRewritesTheStationBoxes) {
  load();
  dialogs->inputs.push_back("280");
  form->dummy12->trigger();
  EXPECT_EQ(form->Text1[4]->text(), "280");
  EXPECT_EQ(form->Text1[1]->text(), "56");
  EXPECT_DOUBLE_EQ(s.MaxZ.Num(), 280);

  // A station longer than its box is read from its first digit: 58 * 200 / 140.
  dialogs->inputs.push_back("200");
  form->dummy12->trigger();
  ASSERT_EQ(form->Text1[2]->text(), "82.8571428571429");
  ASSERT_GT(form->Text1[2]->fontMetrics().horizontalAdvance(form->Text1[2]->text()), form->Text1[2]->width());
  EXPECT_TRUE(ShowsTextFromItsStart(form->Text1[2]));
  EXPECT_TRUE(ShowsTextFromItsStart(form->Text1[3]));
}

// A count the box corrects as the user types leaves the caret where the
// user put it; a count the spinner writes is shown from its start.
TEST_F(Form1Test, TheChineCountBoxKeepsTheCaretOfWhatIsTyped) {
  load();
  form->Text3->setFocus();
  form->Text3->setCursorPosition(0);
  QTest::keyClicks(form->Text3, "5");  // "54"
  EXPECT_EQ(form->Text3->text(), "30");
  EXPECT_EQ(form->Text3->cursorPosition(), 1);

  form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow: 3
  EXPECT_EQ(form->Text3->text(), "3");
  EXPECT_EQ(form->Text3->cursorPosition(), 0);
}

TEST_F(Form1Test, FileOpenMovesTheWindowAndShowsTheOpenDialog) {
  load();
  s.Form1.HScroll1Visible = true;
  s.Form1.EnterWaterline = true;
  form->SyncFromState();
  form->dummy2->trigger();
  EXPECT_EQ(form->frameGeometry().topLeft(), form->screen()->geometry().topLeft());
  EXPECT_FALSE(form->EnterWaterline->isChecked());
  EXPECT_FALSE(form->HScroll1->isVisibleTo(form->Picture2));
  EXPECT_TRUE(form->OpenDialog()->isVisible());
}

TEST_F(Form1Test, CloseAsksAndCancelKeepsTheWindow) {
  load();
  bool unloaded = false;
  QObject::connect(form.get(), &Form1::Unloaded, [&] { unloaded = true; });

  dialogs->answers.push_back(MsgAnswer::Cancel);
  form->dummy6->trigger();  // "&Exit" asks as the close box does
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(unloaded);
  EXPECT_EQ(dialogs->messages.back().text, "Do you want to save to default.tvl?");

  QDir().mkdir("default.tvl");  // Yes cannot write: said so, still open
  dialogs->answers.push_back(MsgAnswer::Yes);
  EXPECT_FALSE(form->close());
  EXPECT_EQ(dialogs->messages.back().text, "The design could not be saved to default.tvl.");
  EXPECT_FALSE(unloaded);
  QDir().rmdir("default.tvl");

  dialogs->answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(unloaded);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(FileExists("default.tvl"));
}

TEST_F(Form1Test, AutosaveTickShowsItsTextAndRestoresThePanel) {
  load();
  s.Status().SetText(1, "Working on...boat.tvl");
  form->Timer1_Timer();
  EXPECT_EQ(s.Status().Text(1), "Working on...boat.tvl");
  EXPECT_TRUE(FileExists("default.tvl"));
  EXPECT_EQ(form->Timer1->interval(), 30000);
  EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(Form1Test, TheWindowSeesArrowKeysBeforeAStationBox) {
  load();
  form->Text1[3]->setFocus();
  form->Text1[3]->setCursorPosition(1);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(form->Text1[3], &right);
  EXPECT_EQ(form->Text1[3]->cursorPosition(), 1);  // the key went no further
  EXPECT_DOUBLE_EQ(s.SpinStep.Num(), -3.1415927 / 40);

  // Other keys reach the box and check Auto-Spline without moving anything.
  form->AutoSpline->trigger();
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(form->Text1[3], &digit);
  EXPECT_TRUE(form->AutoSpline->isChecked());
  EXPECT_EQ(s.Form1.Text1[3], "956''");
  EXPECT_DOUBLE_EQ(s.OffsetZ[3][1].Num(), 96);
}

TEST_F(Form1Test, AResultsLineClickSelectsIt) {
  load();
  s.Form1.Combo1Items = {"Disp 100 lbs", "Cb 50"};
  s.Form1.Combo1Visible = true;
  form->SyncFromState();
  EXPECT_EQ(form->Combo1->count(), 2);
  emit form->Combo1->activated(1);
  EXPECT_EQ(s.ResultsIndex, 1);
}

// A status bar that asks for a whole-window repaint from inside the cascade
// the first time the beam is written.
class ReentrantStatusBar : public MemoryStatusBar {
 public:
  explicit ReentrantStatusBar(SharedState& s) : s_(s) {}
  void SetText(int panel, const std::string& text) override {
    MemoryStatusBar::SetText(panel, text);
    if (panel != 2) return;
    ++beamWrites;
    if (beamWrites == 1) s_.RepaintMainWindow();
  }
  int beamWrites = 0;

 private:
  SharedState& s_;
};

TEST_F(Form1Test, ARepaintAskedForDuringTheCascadeRunsOnceMoreAfterIt) {
  load();
  auto bar = std::make_shared<ReentrantStatusBar>(s);
  s.SetStatusBar(bar);
  s.OffsetZ[4][1] = 150;
  s.RepaintMainWindow();
  EXPECT_EQ(bar->beamWrites, 2);
  EXPECT_DOUBLE_EQ(s.MaxZ.Num(), 150);
}

}  // namespace
}  // namespace tarvel
