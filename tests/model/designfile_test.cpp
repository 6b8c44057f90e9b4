/*
 * Tests writing a design to a text file and reading it back, with one value per line: chine count,
 * offsets, a flag, chine points and then the remaining settings. The writer takes its values from
 * a SharedState and its boxes. The reader works in two forms, one for start-up and one for the
 * open dialog, which differ in where the file name comes from and in what is cleared, shown and
 * repainted. Before parsing it turns commas into periods by way of a scratch file. A refused file
 * must leave the state as it was, which is checked by comparing text snapshots.
 */
#include "model/DesignFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sstream>

#include "model/Controls.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

// Line indexes (0-based) of the 4-chine fixture.
constexpr int N4 = 4;
int offsetLine(int b, int c, int a) { return 1 + (b * N4 + (c - 1)) * 3 + a; }
// Five bulkheads with three coordinates make 15 lines for a chine line, so with four of them the
// flag is at index 61.
constexpr int kFlagLine = 1 + 15 * N4;
constexpr int kChinePointLine = kFlagLine + 1;
// A chine line takes 15 offset lines and 39 chine point lines, 54 together. With the count and the
// flag that gives 2 + 54 × 4 = 218.
constexpr int kFrameLine = 2 + 54 * N4;
// The constants from here on add the size of the block before them: 8 frame positions, 7 rig
// values, 2 step options, 4 texts and 1 measure mode. The 4 ballast values come last, which makes
// 244 lines for four chine lines.
constexpr int kRigLine = kFrameLine + 8;
constexpr int kOptionLine = kRigLine + 7;
constexpr int kInfoLine = kOptionLine + 2;
constexpr int kMeasureLine = kInfoLine + 4;
constexpr int kBallastLine = kMeasureLine + 1;

// A state whose repaints are counted instead of run, so these tests depend
// on nothing but the file format.
struct Harness {
  SharedState s;
  int windowRepaints = 0;
  int viewRepaints = 0;
  Harness() {
    // The hooks keep a pointer to this object, so they are valid only as long as the Harness stays
    // where it was built.
    s.Hooks.MainWindow = [this] { ++windowRepaints; };
    s.Hooks.MainView = [this] { ++viewRepaints; };
  }
};

// The start state as one model repaint leaves it: the stem half-breadth of
// chine 1 raised to 0.01, and chine points on straight lines between the
// bulkheads (the fixture was made the same way).
void setRepaintedSample(SharedState& s) {
  s.OffsetX[0][1] = 0.01;
  for (int c = 1; c <= s.Chines(); ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      // Splits a point number into the bulkhead before it and the thirds beyond it: k = 6 gives b
      // = 1 and j = 2. For k = 13, b is 4 and j is 0.
      int b = (k - 1) / 3, j = (k - 1) % 3;
      for (int a = 0; a < 3; ++a) {
        auto at = [&](int bh) {
          const Variant* t[3] = {&s.OffsetX[bh][c], &s.OffsetY[bh][c], &s.OffsetZ[bh][c]};
          return t[a]->Num();
        };
        double v = at(b);
        // Skipped at the bulkheads themselves, which also keeps point 13 from asking for a
        // bulkhead after the last one.
        if (j != 0) v = v + (at(b + 1) - v) * j / 3.0;
        s.ChinePoints[c][k][a + 1] = v;
      }
    }
}

std::string describe(const Variant& v) {
  // The kind goes in front of the value so that an empty cell, the number 0 and the text "0" look
  // different in a snapshot.
  const char* kind = v.IsEmpty() ? "e" : v.IsNumber() ? "n" : "t";
  return std::string(kind) + ":" + v.Str();
}

// Everything a design read may touch, as text, so a comparison shows what changed.
std::string snapshot(const SharedState& s) {
  // Takes in the full tables, row and column 0 included, so a write to an unused chine line or a
  // wrong index shows up as well.
  std::ostringstream o;
  o << "count " << describe(s.ChineCount) << "\n";
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c)
      o << "off " << b << "," << c << " " << describe(s.OffsetX[b][c]) << " " << describe(s.OffsetY[b][c])
        << " " << describe(s.OffsetZ[b][c]) << "\n";
  for (int c = 0; c <= kMaxChines; ++c)
    for (int k = 0; k <= kChinePoints; ++k)
      for (int a = 0; a < 4; ++a) o << describe(s.ChinePoints[c][k][a]) << (a == 3 ? "\n" : " ");
  for (const Variant& f : s.FramePositions) o << describe(f) << " ";
  o << "\nrig " << describe(s.MastLength) << describe(s.BoomHeight) << describe(s.MastStepPosition)
    << describe(s.LuffLength) << describe(s.HeadLength) << describe(s.HeadAngle) << describe(s.FootLength);
  o << "\ninfo " << s.DesignerName << "|" << s.HullInfo << "|" << s.ContactInfo << "|" << s.DesignDate;
  o << "\nmeasure " << describe(s.NestMeasureMode) << "\nballast " << describe(s.BallastWeight)
    << describe(s.BallastStation) << describe(s.BallastHeight) << describe(s.BallastReserved);
  o << "\nname " << s.DesignFileName << " figure " << s.SelectedFigure << " status " << s.Status().Text(1);
  o << "\nform1 " << s.Form1.AutoSpline << " " << s.Form1.Text3 << " " << s.Form1.VScroll1;
  for (const std::string& t : s.Form1.Text1) o << " " << t;
  o << "\nform4 " << s.Form4.Text1 << " " << s.Form4.Option1 << s.Form4.Option2 << " " << s.Form4.Text11
    << "|" << s.Form4.Text12 << "|" << s.Form4.Text13 << " " << s.Form4.Label4 << "|" << s.Form4.Label11
    << " " << s.Form4.Shape2Visible;
  for (const std::string& t : s.Form4.RigText) o << "|" << t;
  return o.str();
}

std::vector<std::string> fixtureLines() {
  auto lines = ReadLines(FixturePath("sample4.tvl"));
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns one. The fallback below then avoids reading an empty result.
  EXPECT_TRUE(lines.has_value());
  return lines.value_or(std::vector<std::string>{});
}

void writeRaw(const std::string& name, const std::string& bytes) { ASSERT_TRUE(ReplaceFile(name, bytes)); }
// A missing file turns into text that no design has, so a comparison with real contents fails
// instead of throwing.
std::string bytesOf(const std::string& name) { return ReadFileBytes(name).value_or("<missing>"); }

bool readStartUp(SharedState& s, const std::string& name) {
  // The start-up form finds its file through DesignFileName.
  s.DesignFileName = name;
  return ReadDesignFile(s, DesignReadForm::StartUp);
}
bool readOpenDialog(SharedState& s, const std::string& name) {
  // The dialog form builds the name from the folder and the selected file, and stores the joined
  // path in DesignFileName.
  s.Form4.Folder = CurrentDirectory();
  s.Form4.SelectedFile = name;
  return ReadDesignFile(s, DesignReadForm::OpenDialog);
}

TEST(DesignFileTest, SampleHullAtFourChinesMatchesGoldenFileByteForByte) {
  Harness h;
  setRepaintedSample(h.s);
  ASSERT_TRUE(WriteDesignFile(h.s, "out.tvl"));
  EXPECT_EQ(bytesOf("out.tvl"), bytesOf(FixturePath("sample4.tvl")));
}

TEST(DesignFileTest, WriteReplacesAnExistingFile) {
  Harness h;
  setRepaintedSample(h.s);
  // Much longer than the design that replaces it, so any bytes left over from the old file would
  // show at the end.
  writeRaw("out.tvl", std::string(20000, 'x'));
  ASSERT_TRUE(WriteDesignFile(h.s, "out.tvl"));
  EXPECT_EQ(bytesOf("out.tvl"), bytesOf(FixturePath("sample4.tvl")));
}

TEST(DesignFileTest, WriteToAnUnwritablePathReportsFailure) {
  Harness h;
  // A folder with this name means that no file can be written there; the second path fails because
  // its parent folder does not exist.
  ASSERT_TRUE(QDir().mkdir("taken.tvl"));
  EXPECT_FALSE(WriteDesignFile(h.s, "taken.tvl"));
  EXPECT_FALSE(WriteDesignFile(h.s, "no/such/folder/x.tvl"));
}

TEST(DesignFileTest, RoundTripThroughTheOpenDialogKeepsTheWholeDesign) {
  Harness a;
  SharedState& s = a.s;
  s.ChineCount = 5;
  // Must come after the count is set, since the helper fills points only for the chine lines in
  // use.
  setRepaintedSample(s);
  s.OffsetY[2][5] = 1.5E-07;  // a pitch rotation leaves such values
  s.Form1.AutoSpline = false;
  // Three positions, 10.25, 20.5 and 30.75, and five zeros.
  for (int f = 0; f < 8; ++f) s.FramePositions[f] = f < 3 ? 10.25 * (f + 1) : 0.0;
  const char* rig[7] = {"120", "14.5", "30", "100", "60", "25", "90"};
  // Only the boxes are filled, not MastLength and its neighbours. The values read back below
  // therefore show that the writer takes the rig from the box texts.
  for (int r = 0; r < 7; ++r) s.Form4.RigText[r] = rig[r];
  s.Form4.Option1 = true;
  s.Form4.Option2 = false;
  s.DesignerName = "  Jo Doe";
  s.HullInfo = "Skiff 12";
  s.ContactInfo = "jo@example.org";
  s.DesignDate = "2024-05-01";
  s.NestMeasureMode = 1;
  s.BallastWeight = 150;
  s.BallastStation = 62.5;
  s.BallastHeight = 3;
  s.BallastReserved = 0;
  ASSERT_TRUE(WriteDesignFile(s, "boat.tvl"));
  auto first = ReadLines("boat.tvl");
  ASSERT_TRUE(first);
  // 54 lines for each of the five chine lines and 28 others: the count, the flag, 8 frame
  // positions, 7 rig values, 2 options, 4 texts, the measure mode and 4 ballast values.
  EXPECT_EQ(first->size(), 28u + 54u * 5u);

  Harness b;
  // A selected figure and a visible shape are set beforehand so that the dialog form has something
  // to reset.
  b.s.SelectedFigure = 2;
  b.s.Form4.Shape2Visible = true;
  ASSERT_TRUE(readOpenDialog(b.s, "boat.tvl"));
  const SharedState& r = b.s;
  EXPECT_EQ(r.Chines(), 5);
  for (int bh = 0; bh < kBulkheads; ++bh)
    for (int c = 1; c <= 5; ++c) {
      EXPECT_EQ(r.OffsetX[bh][c].Num(), s.OffsetX[bh][c].Num());
      EXPECT_EQ(r.OffsetY[bh][c].Num(), s.OffsetY[bh][c].Num());
      EXPECT_EQ(r.OffsetZ[bh][c].Num(), s.OffsetZ[bh][c].Num());
    }
  for (int c = 1; c <= 5; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      for (int ax = 1; ax <= 3; ++ax)  // to the 15 digits of the plain form
        EXPECT_EQ(r.ChinePoints[c][k][ax].Str(), PlainNumber(s.ChinePoints[c][k][ax].Num()));
  EXPECT_FALSE(r.Form1.AutoSpline);
  EXPECT_EQ(r.FramePositions[2].Num(), 30.75);
  EXPECT_EQ(r.MastLength.Num(), 120);
  EXPECT_EQ(r.HeadAngle.Num(), 25);
  EXPECT_EQ(r.FootLength.Num(), 90);
  EXPECT_TRUE(r.Form4.Option1);
  EXPECT_FALSE(r.Form4.Option2);
  EXPECT_EQ(r.DesignerName, "  Jo Doe");
  EXPECT_EQ(r.Form4.Label4, "  Jo Doe");
  EXPECT_EQ(r.Form4.Label11, "Skiff 12");
  EXPECT_EQ(r.DesignDate, "2024-05-01");
  // The measure mode was written as a number but comes back as text, so it is compared as text.
  EXPECT_EQ(r.NestMeasureMode.Str(), "1");
  EXPECT_EQ(r.BallastStation.Num(), 62.5);
  EXPECT_EQ(r.Form4.Text12, "62.5");
  // The station boxes show plain numbers, the transom without inch marks.
  EXPECT_EQ(r.Form1.Text1[4], "140");
  EXPECT_EQ(r.Form1.Text1[0], "1.3");
  EXPECT_EQ(r.DesignFileName, JoinPath(CurrentDirectory(), "boat.tvl"));
  EXPECT_EQ(r.Form4.Text1, "boat.tvl");
  EXPECT_EQ(r.SelectedFigure, -1);
  EXPECT_FALSE(r.Form4.Shape2Visible);
  EXPECT_EQ(r.Form1.VScroll1, 5);
  EXPECT_EQ(r.Form1.Text3, "5");
  EXPECT_EQ(r.Status().Text(1), "Working on..." + r.DesignFileName);
  EXPECT_GE(b.windowRepaints, 1);

  // Written again, the read design gives the same file.
  ASSERT_TRUE(WriteDesignFile(r, "again.tvl"));
  // Equal bytes mean that the plain number form settles after one write, so repeated saving and
  // opening does not change a design.
  EXPECT_EQ(bytesOf("again.tvl"), bytesOf("boat.tvl"));
}

TEST(DesignFileTest, OpenDialogNameGetsOneSeparatorBetweenFolderAndFile) {
  ASSERT_TRUE(QDir().mkdir("designs"));
  writeRaw("designs/a.tvl", bytesOf(FixturePath("sample4.tvl")));
  // The folder may or may not end in a slash, and both must lead to the same stored path.
  for (std::string folder : {CurrentDirectory() + "/designs", CurrentDirectory() + "/designs/"}) {
    Harness h;
    h.s.Form4.Folder = folder;
    h.s.Form4.SelectedFile = "a.tvl";
    ASSERT_TRUE(ReadDesignFile(h.s, DesignReadForm::OpenDialog)) << folder;
    EXPECT_EQ(h.s.DesignFileName, CurrentDirectory() + "/designs/a.tvl");
  }
}

TEST(DesignFileTest, OpenDialogWithoutASelectedFileDoesNothing) {
  Harness h;
  // A readable design lies in the folder, so a reader that fell back on a default name would load
  // it and change the snapshot.
  writeRaw("default.tvl", bytesOf(FixturePath("sample4.tvl")));
  h.s.Form4.Folder = CurrentDirectory();
  std::string before = snapshot(h.s);
  EXPECT_FALSE(ReadDesignFile(h.s, DesignReadForm::OpenDialog));
  EXPECT_EQ(snapshot(h.s), before);
  EXPECT_EQ(h.windowRepaints, 0);
}

TEST(DesignFileTest, OpenDialogClearsHigherChinesAndStartUpKeepsTheSamples) {
  writeRaw("four.tvl", bytesOf(FixturePath("sample4.tvl")));
  Harness open;
  ASSERT_TRUE(readOpenDialog(open.s, "four.tvl"));
  // The dialog form empties the chine lines above the design's count. Otherwise raising the count
  // later would bring up offsets of the previous hull.
  for (int c = 5; c <= kMaxChines; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_TRUE(open.s.OffsetX[b][c].IsEmpty()) << b << "," << c;
      EXPECT_TRUE(open.s.OffsetZ[b][c].IsEmpty()) << b << "," << c;
    }
  open.s.ChinePoints[5][1][1] = 9;  // would survive if the clear skipped point sets
  ASSERT_TRUE(readOpenDialog(open.s, "four.tvl"));
  EXPECT_TRUE(open.s.ChinePoints[5][1][1].IsEmpty());
  EXPECT_EQ(open.windowRepaints, 2);

  Harness start;
  start.s.ChinePoints[5][1][1] = 9;
  ASSERT_TRUE(readStartUp(start.s, "four.tvl"));
  EXPECT_EQ(start.s.OffsetX[1][5].Num(), 25);
  EXPECT_EQ(start.s.OffsetY[4][6].Num(), 39);
  EXPECT_EQ(start.s.ChinePoints[5][1][1].Num(), 9);
  EXPECT_EQ(start.s.OffsetX[0][1].Num(), 0.01);
  // The start-up form leaves the dialog's labels and the figure alone and
  // does not repaint (the window is shown next).
  EXPECT_EQ(start.s.Form4.Text1, "default.tvl");
  EXPECT_EQ(start.windowRepaints, 0);
  EXPECT_EQ(start.s.Status().Text(1), "Working on...four.tvl");
}

TEST(DesignFileTest, StartUpFormLeavesTheDialogLabelsAlone) {
  auto lines = fixtureLines();
  // Names for the first two text lines. The state must take them over while the two labels of the
  // dialog stay empty.
  lines[kInfoLine] = "A. Builder";
  lines[kInfoLine + 1] = "Dory";
  ASSERT_TRUE(WriteLines("default.tvl", lines));
  Harness h;
  ASSERT_TRUE(readStartUp(h.s, "default.tvl"));
  EXPECT_EQ(h.s.DesignerName, "A. Builder");
  EXPECT_EQ(h.s.HullInfo, "Dory");
  EXPECT_EQ(h.s.Form4.Label4, "");
  EXPECT_EQ(h.s.Form4.Label11, "");
}

TEST(DesignFileTest, NumberFormsAndDecimalCommaRead) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12,5", 12.5}, {" 12.5 ", 12.5}, {"1.5E-07", 1.5e-7}, {"2,5E+01", 25}, {"58''", 58}, {"", 0}, {"x", 0},
  };
  for (const Case& c : cases) {
    auto lines = fixtureLines();
    lines[offsetLine(2, 3, 0)] = c.text;
    ASSERT_TRUE(WriteLines("n.tvl", lines));
    Harness h;
    ASSERT_TRUE(readStartUp(h.s, "n.tvl")) << c.text;
    EXPECT_DOUBLE_EQ(h.s.OffsetX[2][3].Num(), c.value) << c.text;
  }
}

TEST(DesignFileTest, CommasInTextsComeBackAsPeriodsAndStayOnDisk) {
  auto lines = fixtureLines();
  lines[kInfoLine] = "Doe, Jo";
  lines[kInfoLine + 2] = "Main St. 1, Springfield";
  // The comma rewrite covers the complete file before any line is parsed, so decimal commas and
  // commas in names are treated alike.
  lines[offsetLine(1, 1, 0)] = "3,875";
  ASSERT_TRUE(WriteLines("c.tvl", lines));
  Harness h;
  ASSERT_TRUE(readStartUp(h.s, "c.tvl"));
  EXPECT_EQ(h.s.DesignerName, "Doe. Jo");
  EXPECT_EQ(h.s.ContactInfo, "Main St. 1. Springfield");
  EXPECT_EQ(h.s.OffsetX[1][1].Num(), 3.875);
  std::string onDisk = bytesOf("c.tvl");
  EXPECT_EQ(onDisk.find(','), std::string::npos);
  EXPECT_NE(onDisk.find("Doe. Jo\r\n"), std::string::npos);
  // The scratch file holds the rewritten text too and is left in place afterwards.
  EXPECT_EQ(bytesOf("temp.txt"), onDisk);
}

TEST(DesignFileTest, CommaRewriteCopiesCharacterForCharacter) {
  // Line ends of any kind and a missing last line end are kept as they are.
  writeRaw("r.tvl", "1,5\n2,,\r\nend,");
  EXPECT_EQ(CommaRewrite("r.tvl"), "1.5\n2..\r\nend.");
  EXPECT_EQ(bytesOf("r.tvl"), "1.5\n2..\r\nend.");
  EXPECT_EQ(bytesOf("temp.txt"), "1.5\n2..\r\nend.");
  EXPECT_FALSE(CommaRewrite("missing.tvl"));
  // Failing on a missing file must not create it.
  EXPECT_FALSE(FileExists("missing.tvl"));
}

TEST(DesignFileTest, CommaRewriteWithAnUnwritableScratchLeavesTheFileUntouched) {
  auto lines = fixtureLines();
  lines[offsetLine(1, 1, 0)] = "12,5";
  ASSERT_TRUE(WriteLines("c.tvl", lines));
  const std::string before = bytesOf("c.tvl");
  ASSERT_TRUE(QDir().mkdir("temp.txt"));  // the scratch name is taken by a folder
  // Without the scratch file the rewrite does not go ahead, and the caller gets the original text
  // with its commas.
  EXPECT_EQ(CommaRewrite("c.tvl"), before);
  EXPECT_EQ(bytesOf("c.tvl"), before);
  // The reader then reads the file unchanged: the comma ends the number.
  Harness h;
  ASSERT_TRUE(readStartUp(h.s, "c.tvl"));
  EXPECT_EQ(h.s.OffsetX[1][1].Num(), 12);
  EXPECT_EQ(bytesOf("c.tvl"), before);
}

// A design file in a place where it can be read but not replaced: a
// read-only folder, or (for root, whom no folder stops) a name too long for
// the temporary that a replacement writes beside it. Empty when neither
// works here.
std::string unreplaceableDesign(const std::string& bytes) {
  if (QDir().mkdir("ro")) {
    writeRaw("ro/c.tvl", bytes);
    QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries the replacement and does not rely on the permissions. The bytes are the same as
    // before, so an attempt that succeeds changes nothing.
    if (!ReplaceFile("ro/c.tvl", bytes)) return "ro/c.tvl";
  }
  // With the four characters of ".tvl" the name is 255 long, a common limit for one file name, so
  // a longer temporary name beside it cannot be created.
  const std::string longName(255 - 4, 'd');
  writeRaw(longName + ".tvl", bytes);
  if (!ReplaceFile(longName + ".tvl", bytes)) return longName + ".tvl";
  return "";
}

TEST(DesignFileTest, CommaRewriteOfAFileThatCannotBeReplacedStillReadsTheRewrittenText) {
  auto lines = fixtureLines();
  lines[offsetLine(1, 1, 0)] = "12,5";
  lines[kInfoLine] = "Doe, Jo";
  const std::string bytes = JoinCrLf(lines);
  const std::string name = unreplaceableDesign(bytes);
  if (name.empty()) GTEST_SKIP() << "no way to make a file unreplaceable here";
  for (DesignReadForm form : {DesignReadForm::StartUp, DesignReadForm::OpenDialog}) {
    Harness h;
    // The start-up form reads this name and the dialog form the two fields below; setting all
    // three lets one body serve both.
    h.s.DesignFileName = name;
    h.s.Form4.Folder = CurrentDirectory();
    h.s.Form4.SelectedFile = name;
    ASSERT_TRUE(ReadDesignFile(h.s, form));
    // 12.5, and not 12, shows that the rewritten text was parsed although the file on disk still
    // has its commas.
    EXPECT_EQ(h.s.OffsetX[1][1].Num(), 12.5);
    EXPECT_EQ(h.s.DesignerName, "Doe. Jo");
    EXPECT_EQ(bytesOf(name), bytes);
    EXPECT_EQ(bytesOf("temp.txt").find(','), std::string::npos);
  }
  // Gives the folder its write permission back; without it the file inside could not be deleted.
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(DesignFileTest, StepOptionsRoundTrip) {
  for (bool keel : {true, false}) {
    Harness a;
    a.s.Form4.Option1 = !keel;
    a.s.Form4.Option2 = keel;
    ASSERT_TRUE(WriteDesignFile(a.s, "step.tvl"));
    Harness b;
    // Starts from the opposite choice, so the expected options can come only from the file.
    b.s.Form4.Option1 = keel;
    b.s.Form4.Option2 = !keel;
    ASSERT_TRUE(readOpenDialog(b.s, "step.tvl"));
    EXPECT_EQ(b.s.Form4.Option2, keel);
    EXPECT_EQ(b.s.Form4.Option1, !keel);
  }
}

TEST(DesignFileTest, StepOptionLinesAcceptTrueOrANonZeroNumber) {
  struct Case { const char* deck; const char* keel; bool option1, option2; };
  const Case cases[] = {
      {"True", "False", true, false}, {"False", "True", false, true}, {"-1", "0", true, false},
      {"0", "1", false, true},        {"False", "False", false, false}, {"", "", false, false},
      {"True", "True", false, true},  // one group: the later selection wins
  };
  for (const Case& c : cases) {
    auto lines = fixtureLines();
    lines[kOptionLine] = c.deck;
    lines[kOptionLine + 1] = c.keel;
    ASSERT_TRUE(WriteLines("o.tvl", lines));
    Harness h;
    ASSERT_TRUE(readStartUp(h.s, "o.tvl"));
    EXPECT_EQ(h.s.Form4.Option1, c.option1) << c.deck << "/" << c.keel;
    EXPECT_EQ(h.s.Form4.Option2, c.option2) << c.deck << "/" << c.keel;
  }
}

TEST(DesignFileTest, RigBoxesGetPlainNumbersAndRunTheirChangeHandling) {
  auto lines = fixtureLines();
  // Leading numbers are kept and the rest dropped, so "12 in." becomes 12. Empty text and text
  // without a number become 0, and 2.50 loses its last zero because the boxes get the plain form.
  const char* rig[7] = {"12 in.", " 14", "", "x", "1,5", "30", "2.50"};
  for (int r = 0; r < 7; ++r) lines[kRigLine + r] = rig[r];
  ASSERT_TRUE(WriteLines("rig.tvl", lines));
  Harness h;
  ASSERT_TRUE(readStartUp(h.s, "rig.tvl"));
  const char* boxes[7] = {"12", "14", "0", "0", "1.5", "30", "2.5"};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(h.s.Form4.RigText[r], boxes[r]) << r;
  EXPECT_EQ(h.s.MastLength.Num(), 12);
  EXPECT_EQ(h.s.HeadLength.Num(), 1.5);
  EXPECT_EQ(h.s.FootLength.Num(), 2.5);
  // Filling a box runs its change handling, which repaints the view, so seven boxes cause at least
  // seven repaints.
  EXPECT_GE(h.viewRepaints, 7);
}

TEST(DesignFileTest, NeverSetValuesReadBackAsZeroAndMeasureModeAsEmptyText) {
  writeRaw("g.tvl", bytesOf(FixturePath("sample4.tvl")));
  Harness h;
  // A value set beforehand shows that the empty line really replaces it, with empty text and not
  // with 0.
  h.s.NestMeasureMode = 1;
  ASSERT_TRUE(readStartUp(h.s, "g.tvl"));
  for (int f = 0; f < 8; ++f) EXPECT_EQ(describe(h.s.FramePositions[f]), "n:0") << f;
  EXPECT_EQ(describe(h.s.BallastWeight), "n:0");
  EXPECT_EQ(describe(h.s.BallastReserved), "n:0");
  EXPECT_EQ(describe(h.s.NestMeasureMode), "t:");
  EXPECT_EQ(h.s.Form4.Text11, "0");
  EXPECT_EQ(h.s.Form4.RigText[kMastLength], "0");
  EXPECT_TRUE(h.s.Form1.AutoSpline);
}

TEST(DesignFileTest, MeasureModeTextIsKeptAndWrittenBack) {
  auto lines = fixtureLines();
  lines[kMeasureLine] = " on";
  ASSERT_TRUE(WriteLines("m.tvl", lines));
  Harness h;
  ASSERT_TRUE(readStartUp(h.s, "m.tvl"));
  // The leading blank survives because this line is taken as text and not turned into a number.
  EXPECT_EQ(describe(h.s.NestMeasureMode), "t: on");
  ASSERT_TRUE(WriteDesignFile(h.s, "m2.tvl"));
  EXPECT_EQ((*ReadLines("m2.tvl"))[kMeasureLine], " on");
}

TEST(DesignFileTest, FlagZeroUnchecksAutoSplineAndKeepsTheStoredChinePoints) {
  auto lines = fixtureLines();
  lines[kFlagLine] = "0";
  lines[kChinePointLine + 3 * 5 + 1] = "7.25";  // point 2, chine 2, Y
  ASSERT_TRUE(WriteLines("f.tvl", lines));
  Harness h;
  ASSERT_TRUE(readOpenDialog(h.s, "f.tvl"));
  EXPECT_FALSE(h.s.Form1.AutoSpline);
  EXPECT_EQ(h.s.ChinePoints[2][2][2].Num(), 7.25);
  EXPECT_EQ(h.s.ChinePoints[1][1][1].Num(), 0.01);
  EXPECT_EQ(h.s.ChinePoints[4][13][3].Num(), 140);
}

TEST(DesignFileTest, OlderDesignFileSwitchesAutoSplineOnAndKeepsEverythingAfterTheOffsets) {
  // Three chines, so the spinner moves from its start value.
  Harness w;
  w.s.ChineCount = 3;
  ASSERT_TRUE(WriteDesignFile(w.s, "full.tvl"));
  auto lines = *ReadLines("full.tvl");
  // Keeps the count, the 45 offsets of three chine lines and one line after them, 47 in total.
  lines.resize(2 + 15 * 3);
  lines.back() = "whatever";  // the line after the offsets is not used
  ASSERT_TRUE(WriteLines("old.tvl", lines));

  Harness h;
  SharedState& s = h.s;
  s.Form1.AutoSpline = false;
  s.FramePositions[0] = 33;
  // SetRigText fills the box and the value behind it, so both can be checked after the read.
  SetRigText(s, kMastLength, "140");
  s.Form4.Option1 = true;
  s.Form4.Option2 = false;
  s.DesignerName = "Kept";
  s.NestMeasureMode = 1;
  SetBallastText(s, 0, "200");
  s.ChinePoints[2][5][1] = 4.5;
  ASSERT_TRUE(readStartUp(s, "old.tvl"));
  EXPECT_TRUE(s.Form1.AutoSpline);
  EXPECT_EQ(s.Chines(), 3);
  EXPECT_EQ(s.OffsetX[3][3].Num(), 33);
  EXPECT_EQ(s.FramePositions[0].Num(), 33);
  EXPECT_EQ(s.Form4.RigText[kMastLength], "140");
  EXPECT_EQ(s.MastLength.Num(), 140);
  EXPECT_TRUE(s.Form4.Option1);
  EXPECT_EQ(s.DesignerName, "Kept");
  EXPECT_EQ(s.NestMeasureMode.Num(), 1);
  EXPECT_EQ(s.BallastWeight.Num(), 200);
  // An older file holds no chine points, so the ones in memory are left for the next repaint to
  // derive.
  EXPECT_EQ(s.ChinePoints[2][5][1].Num(), 4.5);
  EXPECT_EQ(s.Form1.VScroll1, 3);
  EXPECT_EQ(s.Form1.Text3, "3");
  EXPECT_EQ(s.Status().Text(1), "Working on...old.tvl");

  // A file that ends right after the offsets, without the flag line, reads the same way.
  lines.pop_back();
  ASSERT_TRUE(WriteLines("older.tvl", lines));
  Harness o;
  o.s.Form1.AutoSpline = false;
  ASSERT_TRUE(readStartUp(o.s, "older.tvl"));
  EXPECT_TRUE(o.s.Form1.AutoSpline);
  EXPECT_EQ(o.s.Chines(), 3);
}

TEST(DesignFileTest, BlankLinesAfterAnOlderFileStillMeanTheOlderForm) {
  // An editor's blank line at the end used to turn an older file into a
  // newer one whose chine points all read 0, which the next repaint copied
  // into the offsets.
  auto lines = fixtureLines();
  // Cuts directly after the flag line, the last one an older file has.
  lines.resize(kFlagLine + 1);
  const std::string older = JoinCrLf(lines);
  const char* tails[] = {"", "\r\n", "   \r\n", "\r\n\t \r\n\r\n", "  "};
  for (const char* tail : tails) {
    writeRaw("old.tvl", older + tail);
    Harness h;
    h.s.Form1.AutoSpline = false;
    // These values would be overwritten if blank lines were taken for chine points and frame
    // positions.
    h.s.ChinePoints[2][4][1] = 6.5;
    h.s.FramePositions[0] = 33;
    ASSERT_TRUE(readOpenDialog(h.s, "old.tvl")) << "tail [" << tail << "]";
    EXPECT_TRUE(h.s.Form1.AutoSpline) << "tail [" << tail << "]";
    EXPECT_EQ(h.s.FramePositions[0].Num(), 33) << "tail [" << tail << "]";
    EXPECT_EQ(h.s.OffsetX[2][3].Num(), 30) << "tail [" << tail << "]";
  }
  // Something other than blanks after the flag line is the newer form.
  writeRaw("new.tvl", older + "5\r\n");
  Harness h;
  h.s.Form1.AutoSpline = false;
  // The extra line makes this the newer form, whose chine points are then nearly all missing, so
  // the file is refused and not read as an older one.
  EXPECT_FALSE(readOpenDialog(h.s, "new.tvl"));
}

TEST(DesignFileTest, AFileCutInsideItsChinePointsIsRefused) {
  // Cut inside the chine points with flag 0, the hull used to read as
  // zeros there: the X offsets of the sample summed to a few inches.
  auto lines = fixtureLines();
  lines[kFlagLine] = "0";
  // Cuts after the first chine point value, halfway through the 156 of them, and one line before
  // their end.
  for (size_t keep : {size_t(kChinePointLine + 1), size_t(kChinePointLine + 39 * N4 / 2), size_t(kFrameLine - 1)}) {
    auto cut = lines;
    cut.resize(keep);
    writeRaw("cut.tvl", JoinCrLf(cut) + "\r\n");  // a blank line after the cut changes nothing
    for (DesignReadForm form : {DesignReadForm::StartUp, DesignReadForm::OpenDialog}) {
      Harness h;
      h.s.DesignFileName = "cut.tvl";
      h.s.Form4.Folder = CurrentDirectory();
      h.s.Form4.SelectedFile = "cut.tvl";
      const std::string before = snapshot(h.s);
      EXPECT_FALSE(ReadDesignFile(h.s, form)) << keep;
      // Compared inside EXPECT_TRUE, so a failure does not print two long snapshots.
      EXPECT_TRUE(snapshot(h.s) == before) << keep;
      EXPECT_EQ(h.windowRepaints, 0) << keep;
    }
  }
  // With all its chine points the file reads, and the state holds the hull.
  auto whole = lines;
  // Ends right after the chine points. That is enough, since missing lines beyond them read as
  // empty text.
  whole.resize(kFrameLine);
  ASSERT_TRUE(WriteLines("whole.tvl", whole));
  Harness h;
  ASSERT_TRUE(readOpenDialog(h.s, "whole.tvl"));
  double sumX = 0;
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= N4; ++c) sumX += h.s.OffsetX[b][c].Num();
  // The tolerance allows for rounding while the 20 offsets are added up.
  EXPECT_NEAR(sumX, 326.385, 1e-9);
  EXPECT_EQ(h.s.ChinePoints[4][13][1].Num(), 28);
}

TEST(DesignFileTest, AfterEveryReadTheChineCountBoxShowsTheDesignsCount) {
  // A count typed into the box does not move the spinner; a read that left
  // the spinner's value used to leave the typed count in the box.
  writeRaw("four.tvl", bytesOf(FixturePath("sample4.tvl")));
  for (DesignReadForm form : {DesignReadForm::StartUp, DesignReadForm::OpenDialog}) {
    for (const char* typed : {"6", "2", "4.5", "x"}) {
      Harness h;
      // The typed count changes the box and the chine count but leaves the spinner at 4, the count
      // of the design. The read must therefore set the box even though the spinner does not move.
      SetChineCountText(h.s, typed);
      ASSERT_EQ(h.s.Form1.VScroll1, 4);
      h.s.DesignFileName = "four.tvl";
      h.s.Form4.Folder = CurrentDirectory();
      h.s.Form4.SelectedFile = "four.tvl";
      ASSERT_TRUE(ReadDesignFile(h.s, form)) << typed;
      EXPECT_EQ(h.s.Form1.Text3, "4") << typed;
      EXPECT_EQ(h.s.Form1.VScroll1, 4) << typed;
      EXPECT_EQ(h.s.Chines(), 4) << typed;
      // Only the sample's chines 5 and 6 are behind the design: nothing was made up.
      EXPECT_TRUE(h.s.OffsetX[0][7].IsEmpty()) << typed;
    }
  }
}

TEST(DesignFileTest, TheLargestNumbersWrittenReadBackAsThemselves) {
  // From 1.797693134862315e308 up the plain form used to round past the
  // largest double, and the saved value read back as 0.
  auto lines = fixtureLines();
  lines[kFrameLine] = "1.797693134862315e308";
  lines[kBallastLine] = "-1.7976931348623157E+308";
  ASSERT_TRUE(WriteLines("big.tvl", lines));
  Harness a;
  ASSERT_TRUE(readOpenDialog(a.s, "big.tvl"));
  ASSERT_TRUE(WriteDesignFile(a.s, "w1.tvl"));
  // Rounded to 15 digits this number would end in 232 and exceed the largest double,
  // 1.7976931348623157E+308. The written form ends in 231, which can be read back.
  EXPECT_EQ((*ReadLines("w1.tvl"))[kFrameLine], "1.79769313486231E+308");
  EXPECT_EQ((*ReadLines("w1.tvl"))[kBallastLine], "-1.79769313486231E+308");
  Harness b;
  ASSERT_TRUE(readOpenDialog(b.s, "w1.tvl"));
  EXPECT_DOUBLE_EQ(b.s.FramePositions[0].Num(), 1.79769313486231e308);
  EXPECT_DOUBLE_EQ(b.s.BallastWeight.Num(), -1.79769313486231e308);
  ASSERT_TRUE(WriteDesignFile(b.s, "w2.tvl"));
  // The shortened number is stable: writing it a second time gives the same bytes.
  EXPECT_EQ(bytesOf("w2.tvl"), bytesOf("w1.tvl"));
}

TEST(DesignFileTest, MissingLinesAfterTheChinePointsReadAsEmptyText) {
  auto lines = fixtureLines();
  lines.resize(kFrameLine + 2);  // two frame positions, nothing after them
  lines[kFrameLine] = "20";
  ASSERT_TRUE(WriteLines("short.tvl", lines));
  Harness h;
  SharedState& s = h.s;
  s.DesignerName = "gone";
  // This option and the texts set around it have no line in the shortened file, so the read has to
  // reset them and not keep them.
  s.Form4.Option2 = true;
  SetRigText(s, kBoomHeight, "18");
  SetBallastText(s, 1, "44");
  ASSERT_TRUE(readStartUp(s, "short.tvl"));
  EXPECT_EQ(s.FramePositions[0].Num(), 20);
  EXPECT_EQ(describe(s.FramePositions[5]), "n:0");
  for (int r = 0; r < 7; ++r) EXPECT_EQ(s.Form4.RigText[r], "0") << r;
  EXPECT_EQ(s.BoomHeight.Num(), 0);
  EXPECT_FALSE(s.Form4.Option1);
  EXPECT_FALSE(s.Form4.Option2);
  EXPECT_EQ(s.DesignerName, "");
  EXPECT_EQ(s.Form4.Text12, "0");
  EXPECT_EQ(s.BallastStation.Num(), 0);
  // The chine points lie before the cut and must have been read in full.
  EXPECT_EQ(s.ChinePoints[4][13][3].Num(), 140);
}

TEST(DesignFileTest, RefusedFilesLeaveStateAndControlsUnchanged) {
  struct Case { const char* name; std::string bytes; };
  auto lines = fixtureLines();
  // Exchanges the first line, the chine count, in an otherwise complete file, so the count alone
  // causes the refusal.
  auto withFirst = [&](const char* first) {
    auto l = lines;
    l[0] = first;
    return JoinCrLf(l);
  };
  auto truncated = lines;
  // Leaves 60 lines: the count and 59 of the 60 offsets. In the last case a blank line follows,
  // which must not pass for the missing one.
  truncated.resize(1 + 15 * N4 - 1);  // the last offset is missing
  const Case cases[] = {
      {"count 1", withFirst("1")},     {"count 31", withFirst("31")}, {"count 4.5", withFirst("4.5")},
      {"count abc", withFirst("abc")}, {"count empty", withFirst("")}, {"count 0", withFirst("0")},
      {"count -4", withFirst("-4")},   {"truncated offsets", JoinCrLf(truncated)},
      {"only the count", "4\r\n"},     {"empty file", ""},
      {"truncated offsets and a blank line", JoinCrLf(truncated) + "  \r\n"},
  };
  for (DesignReadForm form : {DesignReadForm::StartUp, DesignReadForm::OpenDialog}) {
    for (const Case& c : cases) {
      writeRaw("bad.tvl", c.bytes);
      Harness h;
      SharedState& s = h.s;
      s.DesignFileName = "bad.tvl";
      s.Form4.Folder = CurrentDirectory();
      s.Form4.SelectedFile = "bad.tvl";
      // The values from here on differ from the start state, so a reader that cleared or reset
      // something before finding the fault would change the snapshot.
      s.SelectedFigure = 1;
      s.Form4.Shape2Visible = true;
      s.Form1.AutoSpline = false;
      s.ChinePoints[3][4][2] = 8;
      s.FramePositions[1] = 12;
      s.Status().SetText(1, "before");
      const std::string before = snapshot(s);
      EXPECT_FALSE(ReadDesignFile(s, form)) << c.name;
      // The snapshot includes the file name and the status text, so a refused design must not be
      // announced as the one being worked on.
      EXPECT_EQ(snapshot(s), before) << c.name;
      EXPECT_EQ(h.windowRepaints, 0) << c.name;
      EXPECT_EQ(h.viewRepaints, 0) << c.name;
    }
  }
}

TEST(DesignFileTest, ChineCountLimitsAreAccepted) {
  for (int n : {2, 30}) {
    Harness w;
    w.s.ChineCount = n;
    ASSERT_TRUE(WriteDesignFile(w.s, "lim.tvl"));
    // Two chine lines give 28 + 108 = 136 lines and thirty give 28 + 1620 = 1648.
    EXPECT_EQ(ReadLines("lim.tvl")->size(), static_cast<size_t>(28 + 54 * n));
    Harness h;
    ASSERT_TRUE(readOpenDialog(h.s, "lim.tvl")) << n;
    EXPECT_EQ(h.s.Chines(), n);
    EXPECT_EQ(h.s.Form1.VScroll1, n);
  }
}

TEST(DesignFileTest, MissingFileIsNotRead) {
  Harness h;
  h.s.DesignFileName = "nothere.tvl";
  h.s.Form4.Folder = CurrentDirectory();
  h.s.Form4.SelectedFile = "nothere.tvl";
  const std::string before = snapshot(h.s);
  EXPECT_FALSE(ReadDesignFile(h.s, DesignReadForm::StartUp));
  EXPECT_FALSE(ReadDesignFile(h.s, DesignReadForm::OpenDialog));
  EXPECT_EQ(snapshot(h.s), before);
  // The scratch file must not appear either, so a missing design ends the read before anything is
  // written.
  EXPECT_FALSE(FileExists("temp.txt"));
}

}  // namespace
}  // namespace tarvel
