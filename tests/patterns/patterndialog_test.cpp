#include "patterns/PatternDialog.h"

#include <gtest/gtest.h>

#include <QDate>

#include "support/Repaints.h"

namespace tarvel {
namespace {

// The folder part stays as typed. The last part is cut at its period, then to eight characters,
// and gets ".tvl": "longername" becomes "longerna.tvl". The limit counts characters and not bytes,
// so in the last case eight two-byte letters remain, 16 bytes before the ending.
TEST(PatternDialog, NameBoxRule) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {
      {"skiff", "skiff.tvl"},
      {"boat.dat", "boat.tvl"},
      {"boat.tvl", "boat.tvl"},
      {"dinghyskiffs", "dinghysk.tvl"},  // twelve letters keep eight
      {"abcdefgh", "abcdefgh.tvl"},
      {"", ".tvl"},
      {".hidden", ".tvl"},
      {"/home/ann/boats/punt.v2", "/home/ann/boats/punt.tvl"},
      {"/home/ann/boats/longername", "/home/ann/boats/longerna.tvl"},
      {"my.boats/skiff", "my.boats/skiff.tvl"},  // a folder's period is the folder's
      {"my.boats/skiff.tvl", "my.boats/skiff.tvl"},
      {"boats/", "boats/.tvl"},
      {"\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5", "\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5\xc3\xa5.tvl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SharedState s;
    SetDesignNameText(s, c.typed);
    EXPECT_EQ(s.Form3.Text1, c.name);
    EXPECT_EQ(s.DesignFileName, c.name);
    EXPECT_EQ(NormalDesignFileName(c.name), c.name);  // the box's rewrite finds it normal
  }
}

TEST(PatternDialog, AClickedFileJoinsItsFolderWithOneSlash) {
  SharedState s;
  ClickDesignFile(s, "/", "boat.tvl");
  EXPECT_EQ(s.DesignFileName, "/boat.tvl");
  ClickDesignFile(s, "/home/ann/designs", "boat.tvl");
  EXPECT_EQ(s.DesignFileName, "/home/ann/designs/boat.tvl");
  EXPECT_EQ(s.Form3.Text1, "/home/ann/designs/boat.tvl");
  // The ending is rewritten in small letters while "Dory" keeps its capital, and the period in
  // "my.boats" cuts nothing.
  ClickDesignFile(s, "/home/ann/my.boats", "Dory.TVL");
  EXPECT_EQ(s.DesignFileName, "/home/ann/my.boats/Dory.tvl");
}

// The box keeps the text exactly as typed; only the stored position is the leading number without
// its sign. "-30" stores 30, " 12''" stores 12, and text without a number stores 0.
TEST(PatternDialog, FrameBoxes) {
  SharedState s;
  const struct {
    const char* text;
    double position;
  } cases[] = {{"-30", 30}, {"42.5", 42.5}, {"abc", 0}, {"", 0}, {" 12''", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetFrameText(s, 0, c.text);
    EXPECT_EQ(s.FramePositions[0].Num(), c.position);
    EXPECT_EQ(s.Form3.FrameText[0], c.text);
  }
  SetFrameText(s, 8, "5");  // no ninth box
  EXPECT_TRUE(s.FramePositions[8].IsEmpty());
}

// ExportPath is put straight in front of a file name, so it has to end in one "/" or be empty. The
// box itself is not rewritten.
TEST(PatternDialog, ExportBox) {
  const struct {
    const char* text;
    const char* path;
  } cases[] = {
      {"/home/ann/plots", "/home/ann/plots/"},
      {"/home/ann/plots/", "/home/ann/plots/"},
      {"C:\\plots\\", "C:\\plots/"},  // an older file's closing backslash is the separator
      {"plots", "plots/"},
      {"", ""},                       // the current directory
      {"/", "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SharedState s;
    SetExportPathText(s, c.text);
    EXPECT_EQ(s.ExportPath, c.path);
    EXPECT_EQ(s.Form3.Text6, c.text);
  }
}

TEST(PatternDialog, NowIsMonthDayYear) {
  const std::string today = TodayText();
  EXPECT_EQ(QDate::fromString(QString::fromStdString(today), QStringLiteral("MM-dd-yyyy")), QDate::currentDate());
  // Ten characters are two for the month, two for the day, four for the year and two hyphens, so
  // single digits must carry their leading zero.
  EXPECT_EQ(today.size(), 10u);
}

TEST(PatternDialog, FillTakesTheStateAndEmptyFramesGiveEmptyBoxes) {
  SharedState s;
  s.FramePositions[0] = 30;
  s.FramePositions[1] = 12.25;
  s.DesignFileName = "boat.dat";
  FillPatternDialog(s);
  EXPECT_EQ(s.Form3.FrameText[0], "30");
  EXPECT_EQ(s.Form3.FrameText[1], "12.25");
  EXPECT_EQ(s.Form3.FrameText[2], "");
  // An empty position also reads as 0, so the empty box has to come from the position being empty,
  // not from its number.
  EXPECT_EQ(s.FramePositions[2].Num(), 0);
  EXPECT_EQ(s.Form3.Text1, "boat.tvl");
  EXPECT_EQ(s.DesignFileName, "boat.tvl");
}

TEST(PatternDialog, CancelShowsTheNameAndRepaints) {
  SharedState s;
  Repaints repaints(s);
  SetDesignNameText(s, "dory");
  CancelPatternDialog(s);
  EXPECT_EQ(s.Status().Text(1), "Working on...dory.tvl");
  EXPECT_EQ(repaints.window, 1);
}

TEST(PatternDialog, InformationBoxes) {
  SharedState s;
  SetInformationText(s, 2, "Ann Lee");
  SetInformationText(s, 3, "12' skiff, 3 chines");
  SetInformationText(s, 4, "ann@example.invalid");
  // The date is free text here: its outer blanks are stored too.
  SetInformationText(s, 5, " 03-04-2026 ");
  EXPECT_EQ(s.DesignerName, "Ann Lee");
  EXPECT_EQ(s.HullInfo, "12' skiff, 3 chines");
  EXPECT_EQ(s.ContactInfo, "ann@example.invalid");
  EXPECT_EQ(s.DesignDate, " 03-04-2026 ");
}

}  // namespace
}  // namespace tarvel
