#include "mainwindow/Form3.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "mainwindow/Application.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Form2.h"
#include "mainwindow/LayoutChecks.h"
#include "patterns/OptionsFile.h"
#include "platform/Files.h"
#include "platform/desktop/Twips.h"
#include "support/Repaints.h"

namespace tarvel {
namespace {

void key(QWidget* w, int k, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// Pastes a text over the box's whole text, as one edit.
void pasteOver(QLineEdit* box, const std::string& text) {
  box->selectAll();
  box->insert(QString::fromStdString(text));
}

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Gives one character per box in the order of the first ten lines of the options file, which
// differs from the boxes' numbers: Check2 comes sixth.
std::string boxes(const Form3& f) {
  std::string out;
  for (QCheckBox* c : {f.Check1, f.Check3, f.Check4, f.Check5, f.Check6, f.Check2, f.Check7, f.Check8, f.Check9,
                       f.Check10})
    out += c->isChecked() ? '1' : '0';
  return out;
}

TEST(Form3, LoadsHiddenAsAFixedDialogInItsFirstStates) {
  SharedState s;
  Form3 f(s);
  f.Form_Load();

  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), "Save and Create Patterns");
  EXPECT_EQ(f.size(), QSize(TwipsToPixelsX(8280), TwipsToPixelsY(6180)));
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(f.font().bold());

  EXPECT_EQ(boxes(f), "1001000000");  // "Expansions" and "Text"
  EXPECT_EQ(f.Check1->text(), "Expansions");
  EXPECT_EQ(f.Check10->text(), "Keel");
  EXPECT_EQ(f.Text1->text(), "default.tvl");
  EXPECT_EQ(f.FrameText[7]->text(), "0");
  EXPECT_EQ(f.FrameLabel[7]->text(), "8.");
  EXPECT_EQ(f.Frame1->title(), "Information");
  // Every control and caption shows whole, the information rows below the
  // frame's line.
  ExpectClearLayout(&f);
  EXPECT_EQ(f.Label3->text().toStdString(), CurrentDirectory());
  EXPECT_EQ(f.Text6->text().toStdString(), CurrentDirectory());
  EXPECT_EQ(s.ExportPath, CurrentDirectory() + "/");

  EXPECT_EQ(f.focusWidget(), f.Command1);
  f.show();
  const QRect screen = f.screen()->geometry();
  const QRect frame = f.frameGeometry();
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
}

TEST(Form3, LoadReadsTheOptionsFileAndUnloadWritesIt) {
  // Ten tick values followed by the export path, whose comma and space must survive in one piece.
  ASSERT_TRUE(WriteLines(kOptionsFile, {"0", "1", "0", "0", "1", "2", "0", "0", "1", "1", "/srv/plots, boat 2"}));
  SharedState s;
  auto f = std::make_unique<Form3>(s);
  f->Form_Load();
  EXPECT_EQ(boxes(*f), "0100100011");  // the 2 leaves "2x4 Spar" clear
  EXPECT_EQ(f->Text6->text(), "/srv/plots, boat 2");
  EXPECT_EQ(s.ExportPath, "/srv/plots, boat 2/");

  f->Check3->click();  // "HPGL" off
  EXPECT_EQ(s.HPGL, 0);
  f->Check2->click();  // "2x4 Spar" on, stored as 1
  EXPECT_EQ(s.Spar2x4, 1);
  f->close();          // the close box unloads
  EXPECT_FALSE(f->Loaded());
  EXPECT_EQ(ReadLines(kOptionsFile),
            (std::vector<std::string>{"0", "0", "0", "0", "1", "1", "0", "0", "1", "1", "/srv/plots, boat 2"}));
}

TEST(Form3, TenLinesGiveTheProgramsFolderAsExportPath) {
  ASSERT_TRUE(WriteLines(kOptionsFile, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  EXPECT_EQ(boxes(f), "1111111111");
  EXPECT_EQ(f.Text6->text().toStdString(), CurrentDirectory());
}

TEST(Form3, NameBoxNormalisesAsTheUserTypes) {
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  f.show();
  f.Text1->setFocus();

  pasteOver(f.Text1, "skiff");
  EXPECT_EQ(f.Text1->text(), "skiff.tvl");
  EXPECT_EQ(s.DesignFileName, "skiff.tvl");

  f.Text1->selectAll();
  f.Text1->del();
  // The extension is put back even on an empty name, and the caret goes before it so that typing
  // continues in the name.
  EXPECT_EQ(f.Text1->text(), ".tvl");
  EXPECT_EQ(f.Text1->cursorPosition(), 0);
  // Typed letter by letter, the insertion point stays before ".tvl"; the
  // name then holds a period all along, so the eight-letter cut does not
  // apply (it does to a name put in whole).
  QTest::keyClicks(f.Text1, "dinghyskiffs");
  EXPECT_EQ(f.Text1->text(), "dinghyskiffs.tvl");
  EXPECT_EQ(f.Text1->cursorPosition(), 12);
  pasteOver(f.Text1, "dinghyskiffs");
  // Pasted whole, the twelve letters carry no period yet, so the cut to eight applies before .tvl
  // is added.
  EXPECT_EQ(f.Text1->text(), "dinghysk.tvl");
  EXPECT_EQ(s.DesignFileName, "dinghysk.tvl");
}

// Typed key by key over the whole name, the caret never enters ".tvl": a
// typed period is the one character the rule drops, every other key lands
// in the name. A pasted path keeps the period of its folder.
TEST(Form3, NameBoxKeepsWhatIsTyped) {
  struct Case {
    const char* keys;
    bool paste;
    const char* shown;
  };
  // Typed, the period after my makes my..tvl, which is cut at its first period and gets .tvl
  // again, and the next keys go on from there. Pasted, the period before the slash belongs to the
  // folder and stays.
  for (const Case& c : {Case{"my.boats/boat", false, "myboats/boat.tvl"}, Case{"boat.x", false, "boatx.tvl"},
                        Case{"boat.x.y", false, "boatxy.tvl"}, Case{"my.boats/boat", true, "my.boats/boat.tvl"}}) {
    SCOPED_TRACE(c.keys);
    SharedState s;
    Form3 f(s);
    f.Form_Load();
    f.show();
    f.Text1->setFocus();
    f.Text1->selectAll();
    if (c.paste) {
      QApplication::clipboard()->setText(c.keys);
      QTest::keySequence(f.Text1, QKeySequence::Paste);
    } else {
      QTest::keyClicks(f.Text1, c.keys);
    }
    EXPECT_EQ(f.Text1->text().toStdString(), c.shown);
    EXPECT_EQ(f.Text1->cursorPosition(), static_cast<int>(std::string(c.shown).size()) - 4);
    EXPECT_EQ(s.DesignFileName, c.shown);
  }
}

TEST(Form3, TypingBeforeTheNameKeepsTheCaretInPlace) {
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  f.show();
  f.Text1->setFocus();
  f.Text1->setCursorPosition(0);
  QTest::keyClicks(f.Text1, "new");
  EXPECT_EQ(f.Text1->text(), "newdefault.tvl");
  EXPECT_EQ(f.Text1->cursorPosition(), 3);
  // The text becomes new.default.tvl for a moment; the rule keeps what stands before the first
  // period and adds .tvl.
  QTest::keyClick(f.Text1, Qt::Key_Period);  // dropped with all behind it
  EXPECT_EQ(f.Text1->text(), "new.tvl");
  EXPECT_EQ(f.Text1->cursorPosition(), 3);
}

TEST(Form3, FieldsWriteThroughToTheState) {
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  pasteOver(f.FrameText[0], "-30");
  // The sign is dropped, so -30 is stored as 30, and text that is no number is stored as 0.
  EXPECT_EQ(s.FramePositions[0].Num(), 30);
  pasteOver(f.FrameText[1], "aft");
  EXPECT_EQ(s.FramePositions[1].Num(), 0);
  pasteOver(f.Text2, "Ann Lee");
  pasteOver(f.Text3, "Punt");
  pasteOver(f.Text4, "ann@example.invalid");
  pasteOver(f.Text6, "/srv/plots");
  EXPECT_EQ(s.DesignerName, "Ann Lee");
  EXPECT_EQ(s.HullInfo, "Punt");
  EXPECT_EQ(s.ContactInfo, "ann@example.invalid");
  EXPECT_EQ(s.ExportPath, "/srv/plots/");
  pasteOver(f.Text6, "");
  // An empty box stays empty: no slash is added, which would otherwise name the root folder.
  EXPECT_EQ(s.ExportPath, "");
  f.Command3->click();  // "Now"
  EXPECT_EQ(f.Text5->text().size(), 10);
  EXPECT_EQ(s.DesignDate, f.Text5->text().toStdString());
}

TEST(Form3, EscAnywhereCancelsAndEnterSavesFromTheNameBoxOnly) {
  SharedState s;
  Repaints repaints(s);
  Form3 f(s);
  f.Form_Load();
  // Loading ticks Expansions when no options file exists, and a save with it hides the dialog, so
  // it is cleared in the state and synced to the box first.
  s.Expansions = 0;
  f.SyncFromState();
  f.show();

  pasteOver(f.Text1, "dory");
  key(f.FrameText[2], Qt::Key_Return);  // nothing
  key(f.Text6, Qt::Key_Return);
  EXPECT_FALSE(FileExists("dory.tvl"));
  EXPECT_TRUE(f.isVisible());

  key(f.Text1, Qt::Key_Return);  // Save, without "Expansions": the dialog stays
  EXPECT_TRUE(FileExists("dory.tvl"));
  EXPECT_TRUE(FileExists("default.tvl"));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(items(f.File1), (QStringList{"default.tvl", "dory.tvl"}));

  pasteOver(f.Text1, "punt");
  key(f.FrameText[4], Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Loaded());
  // The new name is already in the state and on the status line, though no file was written for
  // it.
  EXPECT_EQ(s.Status().Text(1), "Working on...punt.tvl");
  EXPECT_EQ(repaints.window, 2);
  EXPECT_FALSE(FileExists("punt.tvl"));
}

TEST(Form3, EnterOnAButtonPressesIt) {
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  f.show();
  key(f.Command3, Qt::Key_Return);  // "Now"
  EXPECT_FALSE(s.DesignDate.empty());
  key(f.Command2, Qt::Key_Enter);   // "Cancel"
  EXPECT_FALSE(f.isVisible());
}

TEST(Form3, SaveWithExpansionsHidesTheDialogAndUnticksSolesOnTwoChines) {
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  int nestingUnloads = 0;
  // The dialog has the nesting window closed through this hook; the counter shows that a save
  // calls it once.
  f.UnloadNestingWindow = [&] { ++nestingUnloads; };
  // With two chines the save clears Soles again, although the click has just set it to 1.
  s.ChineCount = 2;
  f.show();
  f.Check8->click();  // "Soles"
  ASSERT_EQ(s.Soles, 1);
  f.Command1->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Check8->isChecked());
  EXPECT_EQ(nestingUnloads, 1);
  f.Form_Unload();
  // Index 7 is the eighth line, the one for Soles.
  EXPECT_EQ(ReadLines(kOptionsFile).value().at(7), "0");
}

// The browser itself is tested on its own; here what the dialog adds: the
// folder in its path line and a clicked file as the design's name.
TEST(Form3, TheBrowserShowsItsFolderAndAClickedFileBecomesTheName) {
  ASSERT_TRUE(QDir().mkpath("my.boats"));
  ASSERT_TRUE(WriteLines("my.boats/dory.tvl", {"x"}));
  ASSERT_TRUE(WriteLines("skiff.tvl", {"x"}));
  SharedState s;
  Form3 f(s);
  f.Form_Load();
  EXPECT_EQ(items(f.File1), QStringList{"skiff.tvl"});

  emit f.Dir1->itemActivated(f.Dir1->item(1));
  const std::string boats = CurrentDirectory() + "/my.boats";
  EXPECT_EQ(f.Label3->text().toStdString(), boats);
  EXPECT_EQ(items(f.File1), QStringList{"dory.tvl"});

  f.File1->setCurrentRow(0);
  emit f.File1->itemClicked(f.File1->item(0));
  EXPECT_EQ(s.DesignFileName, boats + "/dory.tvl");
  EXPECT_EQ(f.Text1->text().toStdString(), boats + "/dory.tvl");
  ASSERT_GT(f.Text1->fontMetrics().horizontalAdvance(f.Text1->text()), f.Text1->width());
  EXPECT_TRUE(ShowsTextFromItsStart(f.Text1));

  f.Drive1->setCurrentIndex(0);
  emit f.Drive1->activated(0);
  EXPECT_EQ(f.Label3->text(), "/");
}

// --- the opener and the close prompt

class PatternDialogFromMainWindow : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(s, dialogs);
    form->Form_Load();
  }
  // Runs `inside` while the dialog is shown modally by File > Save, Create.
  void saveCreate(std::function<void(Form3&)> inside) {
    // This must be queued before the trigger below, which does not return until the dialog is
    // hidden. The lambda runs inside that modal loop, so the references it captures are still
    // valid.
    QTimer::singleShot(0, [&] {
      Form3* d = form->PatternDialog();
      ASSERT_NE(d, nullptr);
      // Recorded here and checked by the test afterwards, since the dialog is hidden again when
      // the action returns.
      shownModal = d->isVisible() && QApplication::activeModalWidget() == d;
      inside(*d);
      if (d->isVisible()) d->hide();  // never leave the test hanging
    });
    form->Dummy4->trigger();
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::unique_ptr<Form1> form;
  bool shownModal = false;
};

TEST_F(PatternDialogFromMainWindow, SaveCreateFillsTheDialogAndShowsItModal) {
  EXPECT_EQ(form->PatternDialog(), nullptr);
  s.FramePositions[0] = 30;
  s.DesignerName = "Ann";
  s.DesignFileName = "boat.dat";
  s.PitchAngle = 4;
  // Copied out while the dialog is open, because the name box changes before the checks run.
  std::string shownFrame, shownName, shownDesigner;
  saveCreate([&](Form3& d) {
    shownFrame = d.FrameText[0]->text().toStdString();
    shownName = d.Text1->text().toStdString();
    shownDesigner = d.Text2->text().toStdString();
    d.Text1->selectAll();
    d.Text1->insert("dory");
    d.Command2->click();  // Cancel
  });
  EXPECT_TRUE(shownModal);
  EXPECT_EQ(shownFrame, "30");
  EXPECT_EQ(shownName, "boat.tvl");
  EXPECT_EQ(shownDesigner, "Ann");
  EXPECT_EQ(s.PitchAngle.Num(), 0);  // levelled first
  EXPECT_EQ(s.DesignFileName, "dory.tvl");
  EXPECT_EQ(s.Status().Text(1), "Working on...dory.tvl");
  ASSERT_NE(form->PatternDialog(), nullptr);
  EXPECT_FALSE(form->PatternDialog()->isVisible());
  EXPECT_EQ(form->PatternDialog()->Text1->text(), "dory.tvl");

  // The next opening shows the same dialog again, without a new load.
  Form3* first = form->PatternDialog();
  // No options file has been written yet, so a new load would clear this tick and the second
  // opening would notice.
  first->Check9->click();
  saveCreate([&](Form3& d) {
    EXPECT_EQ(&d, first);
    EXPECT_TRUE(d.Check9->isChecked());
    key(d.Text3, Qt::Key_Escape);
  });
  EXPECT_TRUE(shownModal);
}

TEST_F(PatternDialogFromMainWindow, TheCloseBoxUnloadsAndTheRefreshLoadsItAgainHidden) {
  saveCreate([&](Form3& d) {
    d.Check4->click();  // "DXF"
    d.close();
  });
  EXPECT_EQ(ReadLines(kOptionsFile).value().at(2), "1");
  Form3* d = form->PatternDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Loaded());
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(d->Check4->isChecked());  // read back from the options file
}

TEST_F(PatternDialogFromMainWindow, TheClosePromptUnloadsTheDialogAndWritesItsOptions) {
  saveCreate([&](Form3& d) {
    d.Check7->click();  // "Stem (BH 0)"
    d.Command2->click();
  });
  // Cancel merely hid the dialog, so nothing is written until the main window really closes.
  ASSERT_FALSE(FileExists(kOptionsFile));
  dialogs->answers.push_back(MsgAnswer::Cancel);
  EXPECT_FALSE(form->close());
  EXPECT_NE(form->PatternDialog(), nullptr);
  EXPECT_FALSE(FileExists(kOptionsFile));

  dialogs->answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(form->PatternDialog(), nullptr);
  EXPECT_EQ(ReadLines(kOptionsFile).value().at(6), "1");
}

TEST_F(PatternDialogFromMainWindow, ADialogNeverLoadedLeavesTheOptionsFile) {
  // The line old is no valid set of options, so a write by the closing window would show.
  ASSERT_TRUE(WriteLines(kOptionsFile, {"old"}));
  dialogs->answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadLines(kOptionsFile), (std::vector<std::string>{"old"}));
}

TEST_F(PatternDialogFromMainWindow, ARunClosesAnOpenNestingWindow) {
  form->dummy15->trigger();
  ASSERT_NE(form->NestingWindows().Loaded(), nullptr);
  saveCreate([&](Form3& d) {
    EXPECT_NE(form->NestingWindows().Loaded(), nullptr);
    // Expansions is ticked by default, so this save is a pattern run, which unloads the nesting
    // window.
    d.Command1->click();
  });
  EXPECT_EQ(form->NestingWindows().Loaded(), nullptr);
}

TEST_F(PatternDialogFromMainWindow, SaveWithExpansionsEndsTheModalShow) {
  saveCreate([&](Form3& d) {
    d.Text1->selectAll();
    d.Text1->insert("skiff");
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(FileExists("skiff.tvl"));
  EXPECT_EQ(s.Status().Text(1), "Working on...skiff.tvl");
  // The file list is refreshed although the dialog is hidden, so the next opening already shows
  // the new file.
  EXPECT_TRUE(items(form->PatternDialog()->File1).contains("skiff.tvl"));
}

// The export folder an options file without a path gives is the folder the
// program works in, beside every other pattern file, and not the folder of
// its executable.
TEST_F(PatternDialogFromMainWindow, ARunWithoutAnExportPathExportsIntoTheWorkingFolder) {
  // "Expansions", "HPGL" and "DXF" ticked, no line 11.
  ASSERT_TRUE(WriteLines(kOptionsFile, {"1", "1", "1", "1", "0", "0", "0", "0", "0", "0"}));
  const std::string executableFolder = QCoreApplication::applicationDirPath().toStdString();
  const auto exports = [](const std::string& folder) {
    std::vector<std::string> names = ListMatching(folder, "*.plt");
    for (const std::string& dxf : ListMatching(folder, "*.dxf")) names.push_back(dxf);
    return names;
  };
  const std::vector<std::string> besideTheExecutable = exports(executableFolder);
  saveCreate([&](Form3& d) { d.Command1->click(); });

  const std::vector<std::string> plt = ListMatching(".", "*.plt"), dxf = ListMatching(".", "*.dxf");
  EXPECT_FALSE(plt.empty());
  EXPECT_EQ(plt.size(), dxf.size());
  EXPECT_TRUE(std::find(plt.begin(), plt.end(), "transom.plt") != plt.end());
  EXPECT_TRUE(std::find(dxf.begin(), dxf.end(), "transom.dxf") != dxf.end());
  EXPECT_EQ(exports(executableFolder), besideTheExecutable);
  // The folder the box took is what the options file keeps.
  dialogs->answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadLines(kOptionsFile).value().at(10), CurrentDirectory());
}

}  // namespace
}  // namespace tarvel
