/*
 * Checks how pen-plot patterns turn into DXF, first with short lists of lines passed straight to
 * DxfLines, then with whole runs that ExportDxf reads from and writes to disk. DXF text is pairs
 * of lines, a group code and its value, so the tests either compare complete lists or count
 * entities by pair. Pattern coordinates are plotter steps, and the two numbers passed to DxfLines
 * are steps per inch in x and y. The run tests write the pattern files first, since ExportDxf
 * takes its input from them, and then read the results back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "development/DxfExport.h"
#include "development/ExportFixture.h"

namespace tarvel {
namespace {

using namespace tarvel::testing;
using Lines = std::vector<std::string>;

// Walks in steps of two so that only group codes are compared with "  0". The type counts only as
// the value of that code: "ENTITIES" after "  2" would not be found. The bound i + 1 keeps an
// unpaired last line from being read past the end.
int Entities(const Lines& dxf, const std::string& type) {
  int n = 0;
  for (size_t i = 0; i + 1 < dxf.size(); i += 2) n += dxf[i] == "  0" && dxf[i + 1] == type;
  return n;
}

TEST(DxfExportTest, SmallPatternMatchesTheGoldenFile) {
  ASSERT_TRUE(WriteLines("bulkhead.dxf", DxfLines(FileLines(FixturePath("bulkhead.vq")), 500, 500)));
  EXPECT_EQ(ReadFileBytes("bulkhead.dxf"), ReadFileBytes(FixturePath("bulkhead.dxf")));
}

TEST(DxfExportTest, PointsDrawnWithThePenDownBecomeLines) {
  struct Case {
    const char* what;
    Lines in, entities;  // the lines between the section head and its end
  };
  const Lines line = {"  0", "LINE", "  8", "0"};
  // Codes 10 and 20 hold the start of a line in inches, 11 and 21 its end. The coordinates are
  // texts, so the number format is tested along with the value.
  auto lineOf = [&](const char* x1, const char* y1, const char* x2, const char* y2) {
    Lines l = line;
    for (const char* item : {" 10", x1, " 20", y1, " 11", x2, " 21", y2}) l.push_back(item);
    return l;
  };
  // At 500 steps per inch, "1250 500" is 2.5 by 1 inch. In the first case that point is reached
  // with the pen up, so it only sets where the next line starts. In the second the line starts at
  // 0, 0, the position before any point has been read.
  const Case cases[] = {
      {"a pen-up point only moves", {"0 penup", "1250 500 acut", "0 pendown", "0 0 acut"}, lineOf("2.5", "1", "0", "0")},
      {"either tool lowers the pen; \"aline\" is a point", {"1 pendown", "1250 -500 aline"},
       lineOf("0", "0", "2.5", "-1")},
      {"a station line of a panel", {"0 0 acut", "1 pendown", "0 5000 acut", "1 penup", "500 0 acut"},
       lineOf("0", "0", "0", "10")},
      {"the pen is up at the start", {"500 0 acut", "1000 0 acut"}, {}},
      {"comments and headers write nothing", {"start_plot", "/* hand plot */", "/* TARVEL: x */", "end_plot"}, {}},
  };
  for (const Case& c : cases) {
    Lines expected = {"  0", "SECTION", "  2", "ENTITIES"};
    expected.insert(expected.end(), c.entities.begin(), c.entities.end());
    for (const char* item : {"  0", "ENDSEC", "  0", "EOF"}) expected.push_back(item);
    EXPECT_EQ(DxfLines(c.in, 500, 500), expected) << c.what;
  }
}

TEST(DxfExportTest, APointBeyondTheLargestNumberIsHeldThere) {
  // At a thousandth of a step per inch the largest coordinates overflow.
  const Lines out = DxfLines({"1 pendown", "1e308 -1e308 acut"}, 0.001, 0.001);
  // Four lines open the section, twelve make up one LINE and four close the file. The end point's
  // pairs therefore begin at 4 + 8 = 12, after the layer and the start point.
  ASSERT_EQ(out.size(), 20u);
  EXPECT_EQ(Lines(out.begin() + 12, out.begin() + 16),
            (Lines{" 11", "1.79769313486231E+308", " 21", "-1.79769313486231E+308"}));
}

TEST(DxfExportTest, SplineBlocksBecomePolylines) {
  // Within the block any word after the two numbers makes a vertex, and the pen, still up here,
  // does not matter. The pen is lowered only afterwards, to show where the next line starts.
  const Lines in = {"start_spline", "500 0 spline_pt", "1000 500 whatever", "1500 0 acut", "end_spline",
                    "0 pendown", "0 0 acut"};
  const Lines expected = {"  0", "SECTION", "  2", "ENTITIES",
                          "  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0",
                          "  0", "VERTEX", "  8", "0", " 10", "1", " 20", "0",
                          "  0", "VERTEX", "  8", "0", " 10", "2", " 20", "1",
                          "  0", "VERTEX", "  8", "0", " 10", "3", " 20", "0",
                          "  0", "SEQEND",
                          // the block's last point is the current point
                          "  0", "LINE", "  8", "0", " 10", "3", " 20", "0", " 11", "0", " 21", "0",
                          "  0", "ENDSEC", "  0", "EOF"};
  EXPECT_EQ(DxfLines(in, 500, 500), expected);
}

TEST(DxfExportTest, AnEmptySplineBlockWritesNothingAndSwallowsNothing) {
  // The two points after the block must come out as ordinary lines, 0 to 1 inch and 1 to 2 inches.
  // If the block stayed open they would be taken as vertices and the LINE count would be 0.
  const Lines in = {"start_spline", "end_spline", "0 pendown", "500 0 acut", "1000 0 acut"};
  const Lines out = DxfLines(in, 500, 500);
  EXPECT_EQ(Entities(out, "POLYLINE"), 0);
  EXPECT_EQ(Entities(out, "LINE"), 2);
  // A block that the file ends inside keeps the points it has.
  const Lines open = DxfLines({"start_spline", "500 0 acut", "1000 0 acut"}, 500, 500);
  EXPECT_EQ(Entities(open, "VERTEX"), 2);
  // The end of input has to close the polyline before the section, or the entity list would be cut
  // off inside it.
  EXPECT_EQ(Entities(open, "SEQEND"), 1);
  EXPECT_EQ(open.back(), "EOF");
}

TEST(DxfExportTest, FullPanelAndSheetCounts) {
  SharedState s;
  s.ChineCount = 2;
  ASSERT_TRUE(WriteSampleRun(s));
  // A LINE needs a point reached with the pen down. The HPGL test counts 315 points for this
  // panel; the 13 that give no line fit twelve rung starts and the start of the outline.
  EXPECT_EQ(Entities(DxfLines(FileLines("chine1.vq"), 500, 500), "LINE"), 302);
  const Lines sheet = DxfLines(FileLines("4x8.vq"), 500, 500);
  EXPECT_EQ(Entities(sheet, "LINE"), 4);
  // Skips the 4 header lines, the 8 lines before code 11 and the code itself. 96 inches is the
  // long side of the sheet, 48000 steps.
  EXPECT_EQ(sheet[4 + 8 + 1], "96");  // the first corner, x2 of the first line
}

TEST(DxfExportTest, RunWritesEveryPatternIntoTheExportFolderAndShowsEach) {
  SharedState s;
  s.ChineCount = 3;
  ASSERT_TRUE(WriteSampleRun(s));
  auto progress = std::make_shared<ProgressRecorder>();
  // Attached after the sample run is written, so the recorded texts can only come from the export.
  s.SetStatusBar(progress);
  ASSERT_TRUE(QDir().mkdir("out"));
  s.ExportPath = "out/";
  // Three chine lines give two panels, so chine3.dxf is a leftover that the export must delete.
  // The folder chine4.dxf also has a leftover's name but must survive.
  ASSERT_TRUE(WriteLines("out/chine3.dxf", {"old"}));
  ASSERT_TRUE(QDir().mkdir("out/chine4.dxf"));
  // A file that ends with its pen down does not draw the next file's first move.
  ASSERT_TRUE(WriteLines("transom.vq", {"start_plot", "0 pendown", "0 0 acut"}));
  // Both points come before any pen command. Had the lowered pen of transom.vq carried over, this
  // file would hold lines instead of none.
  ASSERT_TRUE(WriteLines("bhead1.vq", {"start_plot", "500 500 acut", "1000 500 acut"}));
  ExportDxf(s);
  const Lines expected = {"Exporting to DXF...out/transom.dxf", "Exporting to DXF...out/bhead1.dxf",
                          "Exporting to DXF...out/bhead2.dxf",  "Exporting to DXF...out/bhead3.dxf",
                          "Exporting to DXF...out/4x8.dxf",     "Exporting to DXF...out/chine1.dxf",
                          "Exporting to DXF...out/chine2.dxf",  "Done..."};
  EXPECT_EQ(progress->texts, expected);
  EXPECT_TRUE(progress->AllPainted());
  EXPECT_FALSE(FileExists("out/chine3.dxf"));
  EXPECT_TRUE(QFileInfo("out/chine4.dxf").isDir());
  EXPECT_EQ(Entities(FileLines("out/bhead1.dxf"), "LINE"), 0);
  // A pattern with nothing to draw still gives a complete DXF file with an empty section.
  EXPECT_EQ(FileLines("out/bhead2.dxf"), (Lines{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
  EXPECT_EQ(Entities(FileLines("out/chine1.dxf"), "LINE"), 302);
}

// Every DXF of a run, lettered panels and a spline block included, read by
// a DXF library of another make, audited, and found to hold the entities
// written.
TEST(DxfExportTest, ADxfReaderTakesEveryFileOfARun) {
  const char* python = "/usr/bin/python3";
  // Tries the import on its own first, so a machine without the library skips the test, while a
  // failure of the real script further down still counts as a failure.
  auto probe = RunTool(python, {"-c", "import ezdxf"});
  if (!probe || probe->exitCode != 0) GTEST_SKIP() << "python3-ezdxf is not installed";
  SharedState s;
  ASSERT_TRUE(WriteSampleRun(s, true));
  // One filled and one empty spline block: the reader must find exactly one polyline and no line,
  // which is the "0 1" expected below.
  ASSERT_TRUE(WriteLines("bhead2.vq", {"start_plot", "start_spline", "0 0 acut", "500 500 acut", "1000 0 acut",
                                       "end_spline", "start_spline", "end_spline", "end_plot"}));
  ExportDxf(s);
  const char* script =
      "import sys, ezdxf\n"
      "for name in sys.argv[1:]:\n"
      "    doc = ezdxf.readfile(name)\n"
      "    audit = doc.audit()\n"
      "    kinds = [e.dxftype() for e in doc.modelspace()]\n"
      "    print(name, len(audit.errors), len(audit.fixes), kinds.count('LINE'), kinds.count('POLYLINE'))\n";
  // With -c, Python puts "-c" itself in sys.argv[0], so the file names start at sys.argv[1], where
  // the script begins.
  QStringList args{"-c", script};
  std::map<std::string, std::string> expected;
  for (const std::string& name : ListMatching(".", "*.dxf")) {
    const Lines dxf = FileLines(name);
    expected[name] = std::to_string(Entities(dxf, "LINE")) + " " + std::to_string(Entities(dxf, "POLYLINE"));
    args << QString::fromStdString(name);
  }
  // Transom, three bulkheads, the sheet and three chine panels.
  ASSERT_EQ(expected.size(), 8u);
  EXPECT_EQ(expected["bhead2.dxf"], "0 1");
  EXPECT_GT(Entities(FileLines("chine1.dxf"), "LINE"), 302);  // the labels' strokes too
  auto run = RunTool(python, args);
  ASSERT_TRUE(run);
  ASSERT_EQ(run->exitCode, 0) << run->output;
  std::istringstream report(run->output);
  std::string name, errors, fixes, lines, polylines;
  int files = 0;
  // Each printed line is read as five words split at blanks, so the file names must not contain
  // any.
  while (report >> name >> errors >> fixes >> lines >> polylines) {
    ++files;
    EXPECT_EQ(errors, "0") << name;
    EXPECT_EQ(fixes, "0") << name;
    EXPECT_EQ(lines + " " + polylines, expected[name]) << name;
  }
  // The loop checks only what was reported; this count catches a file the script left out.
  EXPECT_EQ(files, static_cast<int>(expected.size())) << run->output;
}

}  // namespace
}  // namespace tarvel
