/*
 * Runs the whole pattern run, and its saving, deleting and soles steps, against real files in the
 * current directory. A run saves the design and copies it to "default.tvl"; with the expansions
 * ticked it also hides the dialog, clears old patterns, develops the hull and writes the exports.
 * It ends by refreshing the file list, and files that could not be written are gathered into one
 * message. Several tests compare the complete directory listing, so each has to start in an empty
 * directory.
 */
#include "patterns/PatternRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <string>

#include "development/ProgressRecorder.h"
#include "model/DesignFile.h"
#include "patterns/PatternDialog.h"
#include "platform/Files.h"
#include "support/Repaints.h"

namespace tarvel {
namespace {

// Gives files only, so a folder such as "x.vq" is missing from the expected lists, and sorts
// capitals before small letters: "CHINE2.TRI" comes before "boat.tvl".
std::vector<std::string> filesHere() { return ListMatching(".", "*"); }

// What the run asks of the windows, in order.
struct RunLog {
  std::vector<std::string> steps;
  // The callbacks hold a pointer to this log, so the log must outlive the run and must not be
  // moved while they are in use.
  PatternRunWindows windows() {
    PatternRunWindows w;
    w.HideDialog = [this] { steps.push_back("hide"); };
    w.UnloadNestingWindow = [this] { steps.push_back("unload nesting"); };
    w.RefreshFileList = [this] { steps.push_back("refresh"); };
    return w;
  }
};

TEST(PatternRun, WithoutExpansionsOnlyTheDesignIsSaved) {
  SharedState s;
  Repaints repaints(s);
  s.Expansions = 0;
  s.ChineCount = 2;
  s.Soles = 1;
  SetDesignNameText(s, "boat");
  // These are names that DeleteOldPatterns removes, so finding them afterwards shows that a run
  // without expansions skips the deletion.
  for (const char* old : {"chine9.tri", "watrplne.vq", "handplot.txt"}) ASSERT_TRUE(WriteLines(old, {"old"}));
  RunLog log;
  PatternRun(s, log.windows());

  EXPECT_EQ(filesHere(), (std::vector<std::string>{"boat.tvl", "chine9.tri", "default.tvl", "handplot.txt",
                                                   "watrplne.vq"}));
  EXPECT_EQ(ReadFileBytes("boat.tvl"), ReadFileBytes("default.tvl"));
  EXPECT_EQ(s.Status().Text(1), "Working on...boat.tvl");
  EXPECT_EQ(log.steps, (std::vector<std::string>{"refresh"}));  // the dialog stays shown
  EXPECT_EQ(repaints.window, 1);
  EXPECT_EQ(s.Soles, 1);  // the soles rule belongs to the expansions
}

// Expansions is left at its default, which is ticked. The dialog is hidden and the nesting window
// unloaded before the file list is refreshed.
TEST(PatternRun, WithExpansionsTheStepsRunInOrder) {
  SharedState s;
  Repaints repaints(s);
  s.ChineCount = 2;
  s.Soles = 1;
  RunLog log;
  PatternRun(s, log.windows());
  EXPECT_EQ(log.steps, (std::vector<std::string>{"hide", "unload nesting", "refresh"}));
  EXPECT_EQ(s.Soles, 0);  // two chine lines untick it for good
  EXPECT_EQ(s.Status().Text(1), "Working on...default.tvl");
  EXPECT_EQ(repaints.window, 1);
  EXPECT_TRUE(FileExists("default.tvl"));
}

// Keeps every text panel 1 is given, in order.
using StatusLog = tarvel::testing::ProgressRecorder;

TEST(PatternRun, WithExpansionsOnTheSampleHull) {
  SharedState s;
  // The repaint fits the chine points from which the strips are built. It comes before the status
  // log is attached, so the log holds the run's texts alone and its first entry is the run's first
  // step.
  s.RepaintMainWindow();
  auto status = std::make_shared<StatusLog>();
  s.SetStatusBar(status);
  s.Keel = 1;
  SetDesignNameText(s, "sample");
  // Each old file has its own fate: "chine9.tri" and "watrplne.vq" are deleted, "handplot.txt" is
  // written anew and "deck.tri" stays as it is.
  for (const char* old : {"chine9.tri", "watrplne.vq", "handplot.txt", "deck.tri"})
    ASSERT_TRUE(WriteLines(old, {"old"}));
  ASSERT_TRUE(QDir().mkdir("x.vq"));
  RunLog log;
  PatternRun(s, log.windows());

  // "temp" is the levelling's scratch.
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"4x8.vq", "bhead1.vq", "bhead2.vq", "bhead3.vq", "chine1.tri",
                                                   "chine1.vq", "chine2.tri", "chine2.vq", "chine3.tri", "chine3.vq",
                                                   "deck.tri", "default.tvl", "handplot.txt", "keel.tri", "keel.vq",
                                                   "sample.DXF", "sample.tvl", "temp", "transom.vq"}));
  EXPECT_EQ(ReadLines("deck.tri"), (std::vector<std::string>{"old"}));  // "Deck" unticked: not read, not deleted
  EXPECT_TRUE(QFileInfo("x.vq").isDir());
  EXPECT_EQ(ReadFileBytes("sample.tvl"), ReadFileBytes("default.tvl"));
  // Guards front() and back() below, which are undefined on an empty vector.
  ASSERT_GE(status->texts.size(), 2u);
  EXPECT_EQ(status->texts.front(), "Setting up solutions...");
  EXPECT_EQ(status->texts.back(), "Working on...sample.tvl");
}

// The distinct kinds of progress text, in the order they first appear.
std::vector<std::string> stepsOf(const std::vector<std::string>& texts) {
  std::vector<std::string> kinds;
  for (const std::string& t : texts) {
    // Progress on single items changes the text behind "Adding ", so all of those count as one
    // kind. Other texts are cut at "...", which makes "Working on...default.tvl" into "Working
    // on"; a text without the dots is kept whole, as substr then runs to the end.
    const std::string kind = t.rfind("Adding ", 0) == 0 ? "Adding" : t.substr(0, t.find("..."));
    // Only neighbouring repeats are dropped, so "Done" shows up again after each stage.
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
  }
  return kinds;
}

TEST(PatternRun, TheDevelopmentRunsInOrderAndTheExportsByTheirBoxes) {
  SharedState s;
  s.RepaintMainWindow();
  auto status = std::make_shared<StatusLog>();
  s.SetStatusBar(status);
  // With the lettering off, the status text about a missing font cannot get into the compared log.
  s.Text = 0;
  s.HPGL = 1;
  s.DXF = 1;
  ASSERT_TRUE(QDir().mkdir("exports"));
  // Set directly and not through the box, so the closing slash has to be given here: the run puts
  // the path in front of the file name as it stands.
  s.ExportPath = "exports/";
  RunLog log;
  PatternRun(s, log.windows());
  EXPECT_EQ(stepsOf(status->texts),
            (std::vector<std::string>{"Setting up solutions", "Saving hull drawing default.DXF", "Expanding", "Done",
                                      "Leveling", "Done", "Adding", "Done", "Exporting to HPGL", "Done",
                                      "Exporting to DXF", "Done", "Working on"}));
  EXPECT_TRUE(FileExists("exports/chine1.plt"));
  EXPECT_TRUE(FileExists("exports/chine3.dxf"));
  EXPECT_EQ(ReadLines("handplot.txt")->at(0).rfind("Hand plotting file for default.tvl", 0), 0u);

  // Unticked, the export folder is not touched.
  s.HPGL = 0;
  s.DXF = 0;
  // Replaces the first run's export with a marker. If the second run exported or cleared anything
  // under this name, the marker would be gone.
  ASSERT_TRUE(WriteLines("exports/chine1.plt", {"old"}));
  PatternRun(s, log.windows());
  EXPECT_EQ(ReadLines("exports/chine1.plt"), (std::vector<std::string>{"old"}));
}

// The development's steps in their order, the exports where ticked, each
// into the export folder.
TEST(PatternRun, DevelopmentStepsAndExportsByTheirBoxes) {
  struct Case { int hpgl, dxf; };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.hpgl) + " " + std::to_string(c.dxf));
    SharedState s;
    s.RepaintMainWindow();
    auto status = std::make_shared<StatusLog>();
    s.SetStatusBar(status);
    s.Text = 0;
    s.HPGL = c.hpgl;
    s.DXF = c.dxf;
    // Each case gets a folder of its own, such as "out10" for HPGL alone, so that exports from an
    // earlier case cannot pass for this one's.
    const std::string out = "out" + std::to_string(c.hpgl) + std::to_string(c.dxf);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(out)));
    s.ExportPath = out + "/";
    RunLog log;
    PatternRun(s, log.windows());
    std::vector<std::string> firsts;
    for (const std::string& t : status->texts)
      for (const char* step : {"Expanding...", "Leveling...", "Adding ", "Exporting to HPGL...", "Exporting to DXF..."})
        if (t.rfind(step, 0) == 0 && (firsts.empty() || firsts.back() != step)) firsts.push_back(step);
    std::vector<std::string> expected = {"Expanding...", "Leveling...", "Adding "};
    if (c.hpgl) expected.push_back("Exporting to HPGL...");
    if (c.dxf) expected.push_back("Exporting to DXF...");
    EXPECT_EQ(firsts, expected);
    // Compared with the box in both directions: the file must be there when ticked and must be
    // absent when not.
    EXPECT_EQ(FileExists(out + "/chine3.plt"), c.hpgl == 1);
    EXPECT_EQ(FileExists(out + "/chine3.dxf"), c.dxf == 1);
    EXPECT_TRUE(FileExists("chine3.vq"));
  }
}

// The second run starts from the state the first one left. Equal bytes show that a run does not
// shift the points its strips are computed from.
TEST(PatternRun, TwoRunsInARowWriteTheSameStrips) {
  SharedState s;
  s.RepaintMainWindow();
  s.Deck = 1;
  RunLog log;
  PatternRun(s, log.windows());
  const auto first = ReadFileBytes("deck.tri");
  const auto chine = ReadFileBytes("chine3.tri");
  PatternRun(s, log.windows());
  EXPECT_EQ(ReadFileBytes("deck.tri"), first);
  EXPECT_EQ(ReadFileBytes("chine3.tri"), chine);
}

TEST(PatternRun, SolesRule) {
  for (int n : {2, 3}) {
    SharedState s;
    s.ChineCount = n;
    s.Soles = 1;
    ApplySolesRule(s);
    EXPECT_EQ(s.Soles, n < 3 ? 0 : 1) << n;
  }
}

// Chine strips, the ".vq" files and the hand plot go. The deck and keel strips stay, and so does
// "CHINE2.TRI", because the match heeds case. Folders with a matching name and files in subfolders
// are not touched.
TEST(PatternRun, DeletionTakesTheRunsOwnFilesOnly) {
  for (const char* f : {"chine9.tri", "chine1.tri", "watrplne.vq", "bhead1.vq", "handplot.txt", "deck.tri",
                        "keel.tri", "boat.tvl", "notes.txt", "CHINE2.TRI"})
    ASSERT_TRUE(WriteLines(f, {"old"}));
  ASSERT_TRUE(QDir().mkdir("x.vq"));
  ASSERT_TRUE(QDir().mkdir("sub"));
  ASSERT_TRUE(WriteLines("sub/frame1.vq", {"old"}));
  DeleteOldPatterns();
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"CHINE2.TRI", "boat.tvl", "deck.tri", "keel.tri", "notes.txt"}));
  EXPECT_TRUE(QFileInfo("x.vq").isDir());
  EXPECT_TRUE(FileExists("sub/frame1.vq"));
}

TEST(PatternRun, DeletionOfAnEmptyDirectoryDoesNothing) {
  DeleteOldPatterns();
  EXPECT_TRUE(filesHere().empty());
}

// Saving writes the design and then copies it to "default.tvl". Copying a file onto itself could
// destroy it, and the three spellings of the same path show that comparing the names as text would
// not be enough to notice.
TEST(PatternRun, TheDesignItselfIsNeverCopiedOntoItself) {
  for (const char* name : {"default.tvl", "./default.tvl", "ABSOLUTE"}) {
    SCOPED_TRACE(name);
    SharedState s;
    // "ABSOLUTE" only marks the case whose full path is not known until the test runs.
    s.DesignFileName = std::string(name) == "ABSOLUTE" ? CurrentDirectory() + "/default.tvl" : name;
    ASSERT_TRUE(SaveDesign(s).empty());
    std::optional<std::string> written = ReadFileBytes("default.tvl");
    ASSERT_TRUE(written);
    // Written once, in full: the file is the design as the writer gives it.
    ASSERT_TRUE(WriteDesignFile(s, "expected.tvl"));
    EXPECT_EQ(written, ReadFileBytes("expected.tvl"));
    EXPECT_EQ(s.Status().Text(1), "Working on..." + s.DesignFileName);
    DeleteFile("expected.tvl");
  }
}

// The design is written first and the copy depends on its success, so a failure leaves the earlier
// autosave byte for byte. The run still refreshes the file list and repaints, and the failure text
// stands in the status panel in place of "Working on...".
TEST(PatternRun, ADesignThatCannotBeWrittenLeavesDefaultTvlAndSaysSo) {
  SharedState s;
  Repaints repaints(s);
  s.Expansions = 0;
  ASSERT_TRUE(WriteLines("default.tvl", {"the autosave"}));
  const auto before = ReadFileBytes("default.tvl");
  // The folder does not exist, and saving does not create it.
  SetDesignNameText(s, "nofolder/boat");
  RunLog log;
  PatternRun(s, log.windows());
  EXPECT_EQ(ReadFileBytes("default.tvl"), before);
  EXPECT_EQ(s.Status().Text(1), "The design could not be saved to nofolder/boat.tvl.");
  EXPECT_EQ(repaints.window, 1);
  EXPECT_EQ(log.steps, (std::vector<std::string>{"refresh"}));
}

// The sample hull with its dialogs scripted, ready for a run.
struct SampleRun {
  // Both members are already built when this body runs. The state and the test share the dialogs
  // object, so its messages can be read once the run is over.
  SampleRun() {
    s.RepaintMainWindow();
    s.SetDialogs(dialogs);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const MessageRecord& m : dialogs->messages) texts.push_back(m.text);
    return texts;
  }
  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
};

// Ticks both exports and the stem and sets a frame, so that an entry wrongly reported as unwritten
// by one of these branches would show up as a message.
TEST(PatternRun, ARunThatWritesEverythingShowsNoMessage) {
  SampleRun run;
  run.s.HPGL = 1;
  run.s.DXF = 1;
  run.s.Stem = 1;
  run.s.FramePositions[0] = 30;
  ASSERT_TRUE(QDir().mkdir("plots"));
  run.s.ExportPath = "plots/";
  RunLog log;
  PatternRun(run.s, log.windows());
  EXPECT_TRUE(run.messages().empty());
  // The frame set at position 30 has come through the whole chain, from its pattern to its export.
  EXPECT_TRUE(FileExists("plots/frame1.dxf"));
}

// A name taken by a folder: that file alone is left out, the run goes on
// to its end and then names it.
TEST(PatternRun, AFileBlockedByAFolderIsNamedWhenTheRunEnds) {
  struct Case {
    const char* blocked;
    std::string message;
  };
  const Case cases[] = {
      {"bhead2.vq", "This file of the pattern run could not be written:\nbhead2.vq"},
      {"chine2.tri", "This file of the pattern run could not be written:\nchine2.tri"},
      {"chine1.vq", "This file of the pattern run could not be written:\nchine1.vq"},
      {"boat.DXF", "This file of the pattern run could not be written:\nboat.DXF"},
      {"handplot.txt", "This file of the pattern run could not be written:\nhandplot.txt"},
      {"default.tvl", "This file of the pattern run could not be written:\ndefault.tvl"},
      // Without its scratch file the levelling can rewrite no panel.
      {"temp", "These 3 files of the pattern run could not be written:\nchine1.vq\nchine2.vq\nchine3.vq"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    DeleteFile(c.blocked);  // as an earlier case's run wrote it
    // mkdir fails when a file already has the name, which is why the earlier case's output is
    // deleted first.
    ASSERT_TRUE(QDir().mkdir(c.blocked));
    SampleRun run;
    SetDesignNameText(run.s, "boat");
    RunLog log;
    PatternRun(run.s, log.windows());
    // One message with one entry: a blocked file must neither hide nor add others. The levelling
    // case lists three because the sample hull has three chine panels.
    EXPECT_EQ(run.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(log.steps, (std::vector<std::string>{"hide", "unload nesting", "refresh"}));
    // Holds for a blocked "default.tvl" too, since the design under its own name has been saved.
    EXPECT_EQ(run.s.Status().Text(1), "Working on...boat.tvl");
    for (const char* written : {"bhead1.vq", "bhead3.vq", "chine3.tri", "boat.tvl", "4x8.vq"})
      EXPECT_TRUE(FileExists(written)) << written;
    // rmdir removes only an empty folder, so this also shows that the run put nothing inside, and
    // it frees the name for the next case.
    ASSERT_TRUE(QDir().rmdir(c.blocked));
  }
}

// An export folder that is a file: every export fails; the message lists
// the first five and counts the rest.
TEST(PatternRun, AnExportFolderThatIsAFileNamesTheFirstExportsAndCountsThem) {
  SampleRun run;
  run.s.HPGL = 1;
  run.s.DXF = 1;
  ASSERT_TRUE(WriteLines("plots", {"a file"}));
  run.s.ExportPath = "plots/";
  RunLog log;
  // Of 16 failures five are named, which leaves the 11 in the message. The HPGL exports come
  // before the DXF ones, so the five names all end in ".plt".
  PatternRun(run.s, log.windows());
  // transom, three bulkheads, the sheet and three chine panels, twice.
  EXPECT_EQ(run.messages(), std::vector<std::string>{"These 16 files of the pattern run could not be written:\n"
                                                     "plots/transom.plt\nplots/bhead1.plt\nplots/bhead2.plt\n"
                                                     "plots/bhead3.plt\nplots/4x8.plt\nand 11 more."});
  // Failed exports do not stop the run's files in the current directory from being written.
  EXPECT_TRUE(FileExists("handplot.txt"));
  EXPECT_TRUE(FileExists("default.tvl"));
}

// The save reports through the same message even when no patterns are made. "default.tvl" is not
// listed, because the copy is not made after a failed write.
TEST(PatternRun, ADesignThatCannotBeWrittenIsNamedToo) {
  SampleRun run;
  run.s.Expansions = 0;
  SetDesignNameText(run.s, "nofolder/boat");
  RunLog log;
  PatternRun(run.s, log.windows());
  EXPECT_EQ(run.messages(),
            std::vector<std::string>{"This file of the pattern run could not be written:\nnofolder/boat.tvl"});
}

TEST(PatternRun, AnOldDesignUnderTheNameIsNotCopiedWhenTheWriteFails) {
  // The design file's place is taken by a folder: nothing is written, and
  // "default.tvl" keeps the last saved design.
  SharedState s;
  ASSERT_TRUE(QDir().mkdir("boat.tvl"));
  ASSERT_TRUE(WriteLines("default.tvl", {"kept"}));
  s.DesignFileName = "boat.tvl";
  EXPECT_EQ(SaveDesign(s), UnwrittenFiles{"boat.tvl"});
  EXPECT_EQ(ReadLines("default.tvl"), (std::vector<std::string>{"kept"}));
}

TEST(PatternRun, ASavedDesignReadsBack) {
  SharedState s;
  s.FramePositions[0] = 30;
  s.DesignerName = "Ann";
  s.Form1.AutoSpline = false;
  s.Form4.Option1 = true;
  s.Form4.Option2 = false;
  SetDesignNameText(s, "dory");
  ASSERT_TRUE(SaveDesign(s).empty());
  SharedState t;
  // Reads the copy and not "dory.tvl", so the test covers both the writing and the copying.
  t.DesignFileName = "default.tvl";
  ASSERT_TRUE(ReadDesignFile(t, DesignReadForm::StartUp));
  EXPECT_EQ(t.FramePositions[0].Num(), 30);
  EXPECT_EQ(t.DesignerName, "Ann");
  EXPECT_FALSE(t.Form1.AutoSpline);
  EXPECT_TRUE(t.Form4.Option1);
  EXPECT_FALSE(t.Form4.Option2);
}

}  // namespace
}  // namespace tarvel
