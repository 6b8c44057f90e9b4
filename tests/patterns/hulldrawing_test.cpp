/*
 * Checks the DXF drawing of the whole hull, from its file name to its vertices. HullDrawingLines
 * returns the text lines together with the largest half-breadth, and WriteHullDrawing stores that
 * value in the state, sets the status text and writes the file. The drawing holds three views in a
 * fixed order, each with its bulkhead sections first and its chine loops after, so the tests find
 * a polyline by index. Polylines turns the text back into numbers, and the last test hands the
 * file to an outside reader.
 */
#include "patterns/HullDrawing.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "development/ExportFixture.h"
#include "model/ChinePoints.h"
#include "patterns/PatternFixture.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

TEST(HullDrawing, TheNameIsCutAtTheFirstPeriodOfTheFileName) {
  struct Case {
    const char* design;
    const char* drawing;
  };
  // Only periods after the last slash count, so "my.boats" survives whole. Leading blanks are
  // dropped, and a name without a period just gains the extension.
  for (const Case& c : {Case{"boat.tvl", "boat.DXF"}, Case{"./boat.tvl", "./boat.DXF"},
                        Case{"/home/u/my.boats/boat.tvl", "/home/u/my.boats/boat.DXF"},
                        Case{"  boat.old.tvl", "boat.DXF"}, Case{"boat", "boat.DXF"}}) {
    EXPECT_EQ(HullDrawingName(c.design), c.drawing) << c.design;
  }
}

// The polylines of a drawing: the vertex triples of each, in order.
std::vector<std::vector<std::vector<double>>> Polylines(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::vector<double>>> polylines;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // DXF alternates a group code line with a value line, so x, y and z are the values 5, 7 and 9
    // lines past the "  0" that opens a vertex. A VERTEX must follow a POLYLINE, since back()
    // needs an entry; the polyline's own zero point is not collected.
    if (lines[i] == "  0" && lines[i + 1] == "POLYLINE") polylines.emplace_back();
    if (lines[i] == "  0" && lines[i + 1] == "VERTEX" && i + 9 < lines.size())
      polylines.back().push_back({Val(lines[i + 5]), Val(lines[i + 7]), Val(lines[i + 9])});
  }
  return polylines;
}

SharedState TwoChineHull() {
  SharedState s;
  s.ChineCount = 2;
  // The bulkheads stand 28 apart, from 0 to 112. The upper chine is 20 wide throughout, which
  // makes 20 the largest half-breadth.
  for (int b = 0; b < kBulkheads; ++b) {
    testing::SetBulkhead(s, b, {{b == 0 ? 0.01 : 10, 5, 28.0 * b}, {20, 15, 28.0 * b}});
  }
  // This has to follow the offsets, because it derives from them the chine points that the drawing
  // uses.
  RunModelRepaint(s);
  return s;
}

TEST(HullDrawing, TwoChineLinesGiveTwentyOnePolylines) {
  SharedState s = TwoChineHull();
  const HullDrawing d = HullDrawingLines(s);
  const auto polylines = Polylines(d.lines);
  ASSERT_EQ(polylines.size(), 21u);
  // Each view takes seven indexes: five sections of 4 vertices (two chines, both sides), then two
  // loops of 27, which is 13 points per side plus the repeated first one.
  for (int group = 0; group < 3; ++group) {
    for (int b = 0; b < 5; ++b) EXPECT_EQ(polylines[group * 7 + b].size(), 4u);
    for (int c = 0; c < 2; ++c) EXPECT_EQ(polylines[group * 7 + 5 + c].size(), 27u);
  }
  EXPECT_EQ(std::vector<std::string>(d.lines.begin(), d.lines.begin() + 16),
            (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES", "  0", "POLYLINE", "  8", "0", " 66",
                                      "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0"}));
  EXPECT_EQ(std::vector<std::string>(d.lines.end() - 6, d.lines.end()),
            (std::vector<std::string>{"  0", "SEQEND", "  0", "ENDSEC", "  0", "EOF"}));
  // Bulkhead 1's end-view section: the mirror side from the sheer down, then up the modelled side.
  EXPECT_EQ(polylines[1], (std::vector<std::vector<double>>{{-20, 15, 28}, {-10, 5, 28}, {10, 5, 28}, {20, 15, 28}}));
  // A chine loop closes on its first vertex.
  EXPECT_EQ(polylines[5].front(), polylines[5].back());
}

TEST(HullDrawing, TheViewsAreSetApartByTheLargestHalfBreadth) {
  SharedState s = TwoChineHull();
  // The widest point sits in the middle of the line, so a search of the ends alone would find 30.
  for (int k = 1; k <= kChinePoints; ++k) s.ChinePoints[2][k][1] = k == 7 ? 40 : 30;
  s.OffsetX[1][1] = 10;
  s.OffsetY[1][1] = 5;
  s.OffsetZ[1][1] = 28;
  const HullDrawing d = HullDrawingLines(s);
  EXPECT_DOUBLE_EQ(d.maxHalfBeam, 40);
  // With a half-breadth of 40 the side view is moved along by 80, so 28 becomes 108. The plan is
  // also raised by 120, which puts the modelled side's 10 at 130.
  const auto polylines = Polylines(d.lines);
  // Bulkhead 1, chine line 1: the second vertex (mirror side) of the side
  // view, the third (modelled side) of the plan.
  EXPECT_EQ(polylines[7 + 1][1], (std::vector<double>{108, 5, -10}));
  EXPECT_EQ(polylines[14 + 1][2], (std::vector<double>{108, 130, 5}));
}

TEST(HullDrawing, NoHalfBreadthAboveZeroLaysTheViewsOnEachOther) {
  SharedState s = TwoChineHull();
  for (int c = 1; c <= 2; ++c)
    for (int k = 1; k <= kChinePoints; ++k) s.ChinePoints[c][k][1] = -1;
  // The search starts from 0, so half-breadths of -1 never replace it, and shifts that are
  // multiples of it vanish.
  EXPECT_EQ(HullDrawingLines(s).maxHalfBeam, 0);
}

TEST(HullDrawing, TheWriterSetsTheBeamAndTheStatusAndWritesCrLf) {
  SharedState s = TwoChineHull();
  // A stale value shows that the writer replaces the beam and does not keep the larger one.
  s.MaxHalfBeam = 99;
  s.DesignFileName = "./boat.tvl";
  ASSERT_TRUE(WriteHullDrawing(s));
  EXPECT_EQ(s.Status().Text(1), "Saving hull drawing ./boat.DXF...");
  EXPECT_DOUBLE_EQ(s.MaxHalfBeam.Num(), 20);
  EXPECT_EQ(ReadFileBytes("boat.DXF"), JoinCrLf(HullDrawingLines(s).lines));

  s.DesignFileName = "missing/boat.tvl";
  // The folder does not exist, so the write fails, yet the status already names the drawing: it is
  // set whether or not the file gets written.
  EXPECT_FALSE(WriteHullDrawing(s));
  EXPECT_EQ(s.Status().Text(1), "Saving hull drawing missing/boat.DXF...");
}

TEST(HullDrawing, ACadReaderTakesTheDrawing) {
  const char* python = "/usr/bin/python3";
  auto probe = testing::RunTool(python, {"-c", "import ezdxf"});
  if (!probe || probe->exitCode != 0) GTEST_SKIP() << "python3-ezdxf is not installed";

  SharedState s;
  RunModelRepaint(s);  // the sample hull, four chine lines
  s.DesignFileName = "sample.tvl";
  ASSERT_TRUE(WriteHullDrawing(s));
  const char* script =
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "audit = doc.audit()\n"
      "lines = [e for e in doc.modelspace() if e.dxftype() == 'POLYLINE']\n"
      "print(len(audit.errors), len(lines), sum(len(list(p.vertices)) for p in lines))\n";
  auto run = testing::RunTool(python, {"-c", script, "sample.DXF"});
  ASSERT_TRUE(run);
  ASSERT_EQ(run->exitCode, 0) << run->output;
  // 27 polylines: 15 sections of 8 vertices, 12 chine loops of 27.
  EXPECT_EQ(run->output.substr(0, run->output.find('\n')), "0 27 " + std::to_string(15 * 8 + 12 * 27))
      << run->output;
}

}  // namespace
}  // namespace tarvel
