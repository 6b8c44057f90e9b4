/*
 * Checks how pen-plot patterns turn into HPGL commands, first line by line through HpglLines and
 * then for whole runs through ExportHpgl. Steps become plotter units of 1016 to the inch, so at
 * 500 steps per inch one step is 2.032 units. The converter has to remember the tool and whether
 * the pen is up or down, because a pen command writes nothing until a point follows. The run tests
 * write the patterns first and compare the files that the export leaves in its folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <string>
#include <vector>

#include "development/ExportFixture.h"
#include "development/HpglExport.h"

namespace tarvel {
namespace {

using namespace tarvel::testing;
using Lines = std::vector<std::string>;

TEST(HpglExportTest, SmallPatternMatchesTheGoldenFile) {
  ASSERT_TRUE(CopyFile(FixturePath("bulkhead.vq"), "bulkhead.vq"));
  ASSERT_TRUE(WriteLines("bulkhead.plt", HpglLines(FileLines("bulkhead.vq"), 500, 500)));
  EXPECT_EQ(ReadFileBytes("bulkhead.plt"), ReadFileBytes(FixturePath("bulkhead.plt")));
}

TEST(HpglExportTest, PenSelectionReachesTheOutputWithTheNextPoint) {
  struct Case {
    const char* what;
    Lines in, out;
  };
  // Output always opens with "SP 1;". Another SP appears only when a point is drawn with a
  // different tool from the one last selected: tool 0 gives SP 3 and tool 1 gives SP 1. Before any
  // tool command a point counts as tool 0, hence the SP 3 at the start of a panel. Coordinates
  // round towards minus infinity, so -1 step, -2.032 units, becomes -3. A number keeps a place for
  // its sign, which is why positive ones have one more blank in front than negative ones.
  const Case cases[] = {
      {"a panel's first point, before any tool command, and its first rung",
       {"start_plot", "0 0 acut", "1 pendown", "0 5000 acut", "1 penup", "250 0 acut"},
       {"SP 1;", "SP 3;", "PU  0,  0;", "SP 1;", "PD  0,  10160;", "PU  508,  0;"}},
      {"an unlettered bulkhead",
       {"0 penup", "500 0 acut", "0 pendown", "500 500 acut"},
       {"SP 1;", "SP 3;", "PU  1016,  0;", "PD  1016,  1016;"}},
      {"rounding down: one step to the left",
       {"1 penup", "-1 -1 acut"},
       {"SP 1;", "PU -3, -3;"}},
      {"bare pen commands count as the marking pen and have no blank",
       {"0 penup", "0 0 acut", "pendown", "500 0 acut", "penup", "0 0 acut"},
       {"SP 1;", "SP 3;", "PU  0,  0;", "SP 1;", "PD 1016,  0;", "PU 0,  0;"}},
      {"\"10 penup\" holds \"0 penup\"",
       {"1 pendown", "10 penup", "0 0 acut"},
       {"SP 1;", "SP 3;", "PU  0,  0;"}},
      {"\"aline\" and \"spline_pt\" points and comments write nothing",
       {"1 penup", "5 5 aline", "5 5 spline_pt", "/* hand plot */", "nonsense"},
       {"SP 1;"}},
      {"a pen command alone writes nothing", {"0 pendown", "0 penup", "end_plot"}, {"SP 1;"}},
  };
  for (const Case& c : cases) EXPECT_EQ(HpglLines(c.in, 500, 500), c.out) << c.what;
}

TEST(HpglExportTest, ACoordinateBeyondTheRangeIsHeldAtItsEnd) {
  struct Case {
    const char* in;
    const char* out;
  };
  // 1e308 steps overflow a double on the way to plotter units.
  const Case cases[] = {
      {"99999999999999999999 5 acut", "PU  9223372036854775807,  10;"},
      {"1e308 1e308 acut", "PU  9223372036854775807,  9223372036854775807;"},
      {"-1e308 1e308 acut", "PU -9223372036854775808,  9223372036854775807;"},
      {"5 -1.7E308 acut", "PU  10, -9223372036854775808;"},
  };
  // Naming tool 1 first keeps the output to two lines, since pen 1 is already selected.
  for (const Case& c : cases) EXPECT_EQ(HpglLines({"1 penup", c.in}, 500, 500), (Lines{"SP 1;", c.out})) << c.in;
}

TEST(HpglExportTest, FullPanelAndSheetCounts) {
  SharedState s;
  s.ChineCount = 2;
  ASSERT_TRUE(WriteSampleRun(s));
  const Lines panel = HpglLines(FileLines("chine1.vq"), 500, 500);
  int sp = 0, moves = 0;
  for (const std::string& l : panel) {
    sp += l.rfind("SP ", 0) == 0;
    moves += l.rfind("PU", 0) == 0 || l.rfind("PD", 0) == 0;
  }
  // The opening SP 1, SP 3 for the point before any tool command, SP 1 for the rungs and SP 3 for
  // the outline.
  EXPECT_EQ(sp, 4);
  // Every point gives one move, pen up or down, so this is larger than the 302 lines the DXF
  // export draws from the same panel.
  EXPECT_EQ(moves, 315);
  EXPECT_EQ(panel.size(), 4u + 315);

  const Lines sheet = HpglLines(FileLines("4x8.vq"), 500, 500);
  EXPECT_EQ(CountOf(sheet, "SP 3;"), 0);
  EXPECT_EQ(CountOf(sheet, "SP 1;"), 1);
  EXPECT_EQ(sheet.back(), "PD  0,  0;");
  // The 96 inch side: 48000 steps * 2.032 = 97536 units.
  EXPECT_EQ(sheet[2], "PD  97536,  0;");
}

TEST(HpglExportTest, RunWritesEveryPatternIntoTheExportFolderAndShowsEach) {
  SharedState s;
  ASSERT_TRUE(WriteSampleRun(s));
  auto progress = std::make_shared<ProgressRecorder>();
  s.SetStatusBar(progress);
  ASSERT_TRUE(QDir().mkdir("out"));
  s.ExportPath = "out/";
  // A run with more chine lines left chine4 to chine6 behind; a folder of
  // that name is not a file of the run and stays.
  for (const char* stale : {"out/chine4.plt", "out/chine6.plt", "out/keep.plt"}) ASSERT_TRUE(WriteLines(stale, {"x"}));
  ASSERT_TRUE(QDir().mkdir("out/chine5.plt"));
  ExportHpgl(s);
  const Lines expected = {"Exporting to HPGL...out/transom.plt", "Exporting to HPGL...out/bhead1.plt",
                          "Exporting to HPGL...out/bhead2.plt",  "Exporting to HPGL...out/bhead3.plt",
                          "Exporting to HPGL...out/4x8.plt",     "Exporting to HPGL...out/chine1.plt",
                          "Exporting to HPGL...out/chine2.plt",  "Exporting to HPGL...out/chine3.plt",
                          "Done..."};
  EXPECT_EQ(progress->texts, expected);
  EXPECT_TRUE(progress->AllPainted());
  EXPECT_FALSE(FileExists("out/chine4.plt"));
  EXPECT_FALSE(FileExists("out/chine6.plt"));
  EXPECT_TRUE(QFileInfo("out/chine5.plt").isDir());
  EXPECT_TRUE(FileExists("out/keep.plt"));
  // A pattern file that is missing gives only the pen selection.
  EXPECT_EQ(ReadFileBytes("out/bhead2.plt"), std::optional<std::string>("SP 1;\r\n"));
  EXPECT_EQ(FileLines("out/chine1.plt"), HpglLines(FileLines("chine1.vq"), 500, 500));
}

TEST(HpglExportTest, AnEmptyExportPathIsTheCurrentDirectory) {
  SharedState s;
  s.ChineCount = 2;
  ASSERT_TRUE(WriteSampleRun(s));
  s.ExportPath = "";
  // Two chine lines make a single panel, so chine7.plt is a leftover here and must be removed from
  // this folder too.
  ASSERT_TRUE(WriteLines("chine7.plt", {"x"}));
  ExportHpgl(s);
  EXPECT_TRUE(FileExists("chine1.plt"));
  EXPECT_TRUE(FileExists("4x8.plt"));
  EXPECT_FALSE(FileExists("chine7.plt"));
  EXPECT_EQ(s.Status().Text(1), "Done...");
}

// hp2xx exits 0 even on commands it does not know, so its report is read.
TEST(HpglExportTest, AnHpglReaderTakesEveryCommandOfARun) {
  SharedState s;
  ASSERT_TRUE(WriteSampleRun(s, true));
  s.ExportPath = "";
  ExportHpgl(s);
  for (const std::string& name : ListMatching(".", "*.plt")) {
    // Converting to EPS makes hp2xx read the whole file. The result goes to a name ending in .eps,
    // so the .plt file stays as exported.
    auto run = RunTool("hp2xx", {"-m", "eps", "-f", QString::fromStdString(name + ".eps"), QString::fromStdString(name)});
    if (!run) GTEST_SKIP() << "hp2xx is not installed";
    EXPECT_EQ(run->exitCode, 0) << name;
    // Both forms of the report are checked: the total of ignored commands must be 0 and no single
    // command may be listed as ignored.
    EXPECT_NE(run->output.find("HPGL command(s) ignored: 0"), std::string::npos) << name << "\n" << run->output;
    EXPECT_EQ(run->output.find(": ignored"), std::string::npos) << name << "\n" << run->output;
  }
}

}  // namespace
}  // namespace tarvel
