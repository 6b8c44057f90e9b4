/*
 * Drives the shell functions against real files in the working directory, with scripted dialogs
 * and a status bar that keeps its past texts. The fixture connects both to the state before its
 * first repaint; a test then prepares the state, calls the function under test and looks at files,
 * messages and panels. File names are relative and some tests count the files they find, so a test
 * needs a working directory that is empty when it starts. Autosaving keeps a pitched hull pitched,
 * whereas the close prompt levels it before saving.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <QDir>

#include "model/ChinePoints.h"
#include "model/Pitch.h"
#include "model/Shell.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

// Remembers every text a panel was given.
class HistoryStatusBar : public MemoryStatusBar {
 public:
  // The base class keeps just the latest text for Text(), so a text that is soon replaced, such as
  // the autosave notice, can be checked only through the history.
  void SetText(int panel, const std::string& text) override {
    MemoryStatusBar::SetText(panel, text);
    history.push_back({panel, text});
  }
  std::vector<std::pair<int, std::string>> history;
};

// Files larger than `bytes` cannot be written while this lives (root
// ignores permissions, not this limit).
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process, so the signal is
  // ignored before the limit drops and the write fails with an error instead. Just the soft limit
  // is lowered: the hard one stays, which lets the destructor raise the soft limit again without
  // special rights. Both settings apply to the whole process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = nullptr;
};

class ShellTest : public testing::Test {
 protected:
  ShellTest() : dialogs(std::make_shared<ScriptedDialogs>()), status(std::make_shared<HistoryStatusBar>()) {
    s.SetDialogs(dialogs);
    s.SetStatusBar(status);
    s.RepaintMainWindow();
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs;
  std::shared_ptr<HistoryStatusBar> status;
};

TEST(StartUpMessage, HasTheLinesInOrder) {
  EXPECT_EQ(StartUpMessage(),
            "Tarvel\n"
            "1 Harbour Lane\n"
            "Anytown, ST 00000\n"
            "\n"
            "User Manual:  Tarvel.PDF\n"
            "\n"
            "Support by email ONLY:\n"
            "   support@example.invalid\n"
            "   www.example.invalid\n"
            "\n"
            "Not for commercial use:\n"
            "   User assumes full responsibility and\n"
            "   liability for safe use of this software.\n"
            "\n"
            "Copyright (C) Tarvel. All rights reserved.\n");
}

TEST_F(ShellTest, AutosaveWritesDefaultTvlAndRestoresThePanel) {
  s.DesignFileName = "boat.tvl";
  s.ChineCount = 5;
  status->SetText(1, "Working on...boat.tvl");
  // Drops the texts from the fixture's repaint and the line above, so that the history holds what
  // AutosaveTick wrote and nothing else.
  status->history.clear();

  EXPECT_TRUE(AutosaveTick(s));

  ASSERT_EQ(status->history.size(), 2u);
  EXPECT_EQ(status->history[0], (std::pair<int, std::string>{1, "Autosaving...default.tvl"}));
  EXPECT_EQ(status->history[1], (std::pair<int, std::string>{1, "Working on...boat.tvl"}));
  EXPECT_EQ(status->Text(1), "Working on...boat.tvl");
  auto lines = ReadLines("default.tvl");
  ASSERT_TRUE(lines);
  // With 5 chines that makes 28 + 270 = 298 lines, the first of which is the chine count.
  EXPECT_EQ(lines->size(), 28u + 54u * 5u);
  EXPECT_EQ(lines->front(), "5");
  EXPECT_FALSE(FileExists("boat.tvl"));
}

TEST_F(ShellTest, AutosaveWritesAPitchedHullAsItIs) {
  s.PitchAngle = 5;
  PitchHull(s);
  // Taken after pitching, so the comparison below fails if autosaving levels the hull first.
  const std::string pitchedStemY = s.OffsetY[0][1].Str();
  ASSERT_TRUE(AutosaveTick(s));
  EXPECT_EQ(s.PitchAngle.Num(), 5);
  auto lines = ReadLines("default.tvl");
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[2], pitchedStemY);  // line 3: Y of bulkhead 0, chine 1
}

TEST_F(ShellTest, AFailedAutosaveLeavesThePreviousFileIntact) {
  ASSERT_TRUE(ReplaceFile("default.tvl", "previous design\r\n"));
  status->SetText(1, "before");
  {
    // With 4 chines the design has 28 + 54 * 4 = 244 lines, far more than 64 bytes, so the write
    // must fail partway. The block ends the limit before the checks run.
    FileSizeLimit limit(64);
    EXPECT_FALSE(AutosaveTick(s));
  }
  EXPECT_EQ(ReadFileBytes("default.tvl").value_or(""), "previous design\r\n");
  EXPECT_EQ(status->Text(1), "before");
  // No temporary is left beside it.
  EXPECT_EQ(QDir::current().entryList(QDir::Files).size(), 1);
}

TEST_F(ShellTest, ClosePromptAnswers) {
  struct Case {
    MsgAnswer answer;
    bool closes;
    bool writes;
  };
  const Case cases[] = {
      {MsgAnswer::Yes, true, true},
      {MsgAnswer::No, true, false},
      {MsgAnswer::Cancel, false, false},
      {MsgAnswer::Closed, false, false},
  };
  for (const Case& c : cases) {
    // The Yes case leaves this file behind; without the deletion the later cases would find it and
    // seem to have written it.
    DeleteFile("boat.tvl");
    dialogs->messages.clear();
    s.DesignFileName = "boat.tvl";
    s.PitchAngle = 4;
    PitchHull(s);
    ASSERT_NE(s.AppliedPitch.Num(), 0);

    dialogs->answers.push_back(c.answer);
    EXPECT_EQ(ClosePrompt(s), c.closes) << static_cast<int>(c.answer);
    EXPECT_EQ(FileExists("boat.tvl"), c.writes);
    EXPECT_EQ(s.PitchAngle.Num(), 0);
    EXPECT_EQ(s.AppliedPitch.Num(), 0);  // levelled whatever the answer
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Do you want to save to boat.tvl?");
    EXPECT_EQ(dialogs->messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Question);
  }
}

TEST_F(ShellTest, ClosePromptWritesALevelHull) {
  SharedState level = s;
  s.PitchAngle = 6;
  PitchHull(s);
  dialogs->answers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(ClosePrompt(s));
  auto lines = ReadLines("default.tvl");
  ASSERT_TRUE(lines);
  EXPECT_NEAR(Val((*lines)[3]), level.OffsetZ[0][1].Num(), 0.01);  // Z of bulkhead 0, chine 1
}

TEST_F(ShellTest, ClosePromptYesWithAnUnwritableFileSaysSoAndKeepsRunning) {
  // A directory of that name cannot be replaced by a file, so saving fails even for root. The
  // failure must turn a Yes into false, or the program would close with the design unsaved.
  ASSERT_TRUE(QDir::current().mkdir("boat.tvl"));
  s.DesignFileName = "boat.tvl";
  dialogs->answers.push_back(MsgAnswer::Yes);
  EXPECT_FALSE(ClosePrompt(s));
  ASSERT_EQ(dialogs->messages.size(), 2u);
  EXPECT_EQ(dialogs->messages[1].text, "The design could not be saved to boat.tvl.");
  EXPECT_EQ(dialogs->messages[1].title, "Tarvel");
  EXPECT_EQ(dialogs->messages[1].buttons, MsgButtons::Ok);
}

TEST_F(ShellTest, ClearOldPatternsDeletesPenPlotsAndTheHandPlotTableOnly) {
  for (const char* name : {"bhead1.vq", "chine1.vq", "handplot.txt", "chine1.tri", "keep.txt", "boat.tvl"})
    ASSERT_TRUE(ReplaceFile(name, "x\r\n"));
  ClearOldPatterns();
  EXPECT_EQ(QDir::current().entryList(QDir::Files, QDir::Name),
            (QStringList{"boat.tvl", "chine1.tri", "keep.txt"}));
  ClearOldPatterns();  // nothing left to delete: no error
  EXPECT_EQ(QDir::current().entryList(QDir::Files).size(), 3);
}

TEST_F(ShellTest, PrepareFileOpenSwitchesTheHydrostaticsOff) {
  // The values start out different from what PrepareFileOpen leaves, so a forgotten reset shows
  // up. EnterHeelEnabled is the exception: it is set to true and has to stay true.
  s.WaterlineHeight = 3;
  s.DisplacedVolume = 100;
  s.WaterlineLength = 90;
  s.WaterlineFwdZ = 10;
  s.WaterlineAftZ = 100;
  s.CgX = 1;
  s.CgY = 2;
  s.CgZ = 3;
  s.Form1.EnterWaterline = true;
  s.Form1.EnterHeelEnabled = true;
  s.Form1.HScroll1Visible = true;
  s.Form1.Combo1Visible = true;
  s.Form1.Combo1Items = {"Disp 100 lbs"};
  s.Form1.Combo1Text = "Disp 100 lbs";
  s.PitchAngle = 3;
  PitchHull(s);

  PrepareFileOpen(s);

  for (const Variant* v : {&s.WaterlineHeight, &s.DisplacedVolume, &s.WaterlineFwdZ, &s.WaterlineAftZ, &s.CgX,
                           &s.CgY, &s.CgZ, &s.PitchAngle, &s.AppliedPitch})
    EXPECT_EQ(v->Num(), 0);
  EXPECT_EQ(s.WaterlineLength, 0);
  EXPECT_FALSE(s.Form1.EnterWaterline);
  EXPECT_TRUE(s.Form1.EnterHeelEnabled);
  EXPECT_FALSE(s.Form1.HScroll1Visible);
  EXPECT_FALSE(s.Form1.Combo1Visible);
  EXPECT_TRUE(s.Form1.Combo1Items.empty());
  EXPECT_EQ(s.Form1.Combo1Text, "Results");
}

}  // namespace
}  // namespace tarvel
