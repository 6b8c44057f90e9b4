/*
 * Checks the hand-plot table from its smallest piece upwards: one row of figures, the zones that
 * line up its columns, the lines of a whole table and finally the file on disk. HandPlotTableLines
 * takes the time and date as arguments and uses the scales already in the shared state, so its
 * result can be compared with a stored file. WriteHandPlotTable loads the scales and reads the
 * clock itself, so its test checks around those values. The table tests copy their pattern files
 * into the current directory before building the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "development/HandPlotTable.h"
#include "development/PenPlot.h"
#include "platform/Files.h"
#include "support/TestPaths.h"
#include "development/ProgressRecorder.h"

namespace tarvel {
namespace {

using PanelLog = testing::ProgressRecorder;

// bhead2.vq is left out on purpose of the list, so the tables built from these files cover a
// missing pattern. A failed ASSERT_TRUE here leaves only this helper; the calling test carries on.
void CopyRunFixtures() {
  for (const char* f : {"transom.vq", "bhead1.vq", "bhead3.vq", "chine1.vq", "4x8.vq"})
    ASSERT_TRUE(CopyFile(FixturePath(std::string("handplot/") + f), f));
}

TEST(HandPlotTableTest, RowsAtFiveHundredStepsAnInch) {
  struct Case { double steps; const char* inches; const char* eighths; const char* mm; };
  // Eighths and millimetres come from the inches already rounded to two decimals, not from the
  // steps. 6281 steps are 12.562 inches, which would be 319.1 mm, but the table shows 12.56 and so
  // 319.0. For the eighths, .56 * 8 = 4.48 gives 4. The minus sign must survive a whole part of
  // zero: -0.33 becomes -0-3/8.
  const Case cases[] = {
      {1487, "2.97", "2-8/8", "75.4"},   // .97 gives 8/8 and nothing carried
      {-165, "-0.33", "-0-3/8", "-8.4"},
      {1625, "3.25", "3-2/8", "82.6"},   // 82.55: the decimal half rounds up
      {-1, "0.00", "0-0/8", "0.0"},      // a tiny negative is no negative
      {0, "0.00", "0-0/8", "0.0"},
      {6281, "12.56", "12-4/8", "319.0"},
      {-1650, "-3.30", "-3-2/8", "-83.8"},
      {95, "0.19", "0-2/8", "4.8"},
      {30, "0.06", "0-0/8", "1.5"},
      {-48000, "-96.00", "-96-0/8", "-2438.4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandPlotEighths(c.inches), c.eighths) << c.inches;
    const std::string row = HandPlotRow(c.steps, 0, 500, 500);
    // Each unit has its x and y side by side: inches, then eighths, then millimetres.
    const std::string expected = PrintZones({c.inches, "0.00", c.eighths, "0-0/8", c.mm, "0.0"});
    EXPECT_EQ(row, expected) << c.steps;
  }
  // Spelled out with its blanks, so the column positions are checked without relying on
  // PrintZones.
  EXPECT_EQ(HandPlotRow(1487, -165, 500, 500), "2.97          -0.33         2-8/8         -0-3/8        75.4          -8.4");
  // Different scales show that each axis uses its own: 1000 / 400 = 2.5 and 1000 / 250 = 4.
  EXPECT_EQ(HandPlotRow(1000, 1000, 400, 250), PrintZones({"2.50", "4.00", "2-4/8", "4-0/8", "63.5", "101.6"}));
}

TEST(HandPlotTableTest, ItemsStartInTheNextZoneAfterAtLeastOneBlank) {
  EXPECT_EQ(PrintZones({"a", "b", "c"}), "a             b             c");
  // Zones are 14 characters wide. Thirteen characters leave one blank and the next item starts at
  // position 14; with fourteen that blank no longer fits, so the next item moves on to 28.
  EXPECT_EQ(PrintZones({std::string(13, 'x'), "b"}), std::string(13, 'x') + " b");
  // An item that fills its zones still gets a blank before the next.
  EXPECT_EQ(PrintZones({std::string(14, 'x'), "b"}), std::string(14, 'x') + std::string(14, ' ') + "b");
  EXPECT_EQ(PrintZones({std::string(28, 'x'), "b"}), std::string(28, 'x') + std::string(14, ' ') + "b");
  EXPECT_EQ(PrintZones({"", "b"}), std::string(14, ' ') + "b");
  EXPECT_EQ(PrintZones({"only"}), "only");
  EXPECT_EQ(PrintZones({}), "");
}

TEST(HandPlotTableTest, TableOfARunMatchesTheGoldenFileByteForByte) {
  CopyRunFixtures();
  SharedState s;
  auto bar = std::make_shared<PanelLog>();
  s.SetStatusBar(bar);
  s.ChineCount = 2;
  s.DesignFileName = "skiff.tvl";
  s.PlotterScaleX = 500.0;
  s.PlotterScaleY = 500.0;
  const auto lines = HandPlotTableLines(s, "12:34:56", "12-04-2013");
  // Goes through a file so that the line endings are compared as well.
  ASSERT_TRUE(WriteLines("handplot.txt", lines));
  auto written = ReadFileBytes("handplot.txt");
  auto golden = ReadFileBytes(FixturePath("handplot/handplot.txt"));
  ASSERT_TRUE(written && golden);
  EXPECT_EQ(*written, *golden);
  // The missing bhead2.vq is announced like the others, while the sheet 4x8.vq is not part of the
  // table. Two chine lines give one panel.
  EXPECT_EQ(bar->texts, (std::vector<std::string>{"Adding transom.vq to HANDPLOT.TXT...", "Adding bhead1.vq to HANDPLOT.TXT...",
                                                  "Adding bhead2.vq to HANDPLOT.TXT...", "Adding bhead3.vq to HANDPLOT.TXT...",
                                                  "Adding chine1.vq to HANDPLOT.TXT..."}));
}

// What the nesting window reads back: the design name's period in line 1,
// "vq" only on name lines, the X and Y inches as the first two items.
TEST(HandPlotTableTest, TableReadsBackAsTheNestingWindowReadsIt) {
  CopyRunFixtures();
  SharedState s;
  s.ChineCount = 2;
  s.PlotterScaleX = 500.0;
  // Half the x scale, so swapped axes would show: -165 steps in y read back as -0.66 inch, not
  // -0.33.
  s.PlotterScaleY = 250.0;
  const auto lines = HandPlotTableLines(s, "01:02:03", "01-31-2027");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find('.')), "Hand plotting file for default");
  std::vector<std::string> parts;
  std::vector<std::pair<double, double>> points;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ASSERT_FALSE(line.empty()) << i;
    EXPECT_NE(line.back(), ' ') << i;
    if (line.find("vq") != std::string::npos) {
      parts.push_back(line.substr(0, line.find(' ')));
      continue;
    }
    // The second line is neither a name nor a row of figures, but it must still pass the checks
    // above: not empty, no blank at the end and no "vq".
    if (i == 1) continue;
    const size_t blank = line.find(' ');
    // The gap between the columns varies with the length of the x text, so y is found by skipping
    // blanks rather than at a fixed position.
    const size_t y = line.find_first_not_of(' ', blank);
    points.emplace_back(std::stod(line.substr(0, blank)), std::stod(line.substr(y, line.find(' ', y) - y)));
  }
  EXPECT_EQ(parts, (std::vector<std::string>{"transom.vq", "bhead1.vq", "bhead2.vq", "bhead3.vq", "chine1.vq"}));
  ASSERT_EQ(points.size(), 5u + 2u + 2u);
  EXPECT_EQ(points[1], std::make_pair(2.97, -0.66));
  EXPECT_EQ(points.back(), std::make_pair(12.56, 4.94));
}

TEST(HandPlotTableTest, WritingTheTableEndsWithDoneWhetherOrNotItIsWritten) {
  CopyRunFixtures();
  SharedState s;
  auto bar = std::make_shared<PanelLog>();
  s.SetStatusBar(bar);
  s.ChineCount = 2;
  s.PlotterScaleX = 123.0;  // loaded afresh: no calibration file gives 500
  // The date is taken before and after the call because midnight may pass in between; either one
  // is accepted.
  const std::string before = PlotDate();
  WriteHandPlotTable(s);
  const std::string after = PlotDate();
  auto lines = ReadLines("handplot.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(s.PlotterScaleX.Num(), 500.0);
  // The title has 34 characters, so the time starts in the zone at 42. Its value cannot be known
  // beforehand, so it is copied from the line and only its place is checked.
  const std::string time = (*lines)[0].substr(42, 8);
  EXPECT_TRUE((*lines)[0] == PrintZones({"Hand plotting file for default.tvl", time, before}) ||
              (*lines)[0] == PrintZones({"Hand plotting file for default.tvl", time, after}))
      << (*lines)[0];
  EXPECT_EQ((*lines)[3].substr(0, 4), "0.00");
  EXPECT_EQ(bar->texts.back(), "Done...");
  // Five patterns and the closing text.
  EXPECT_EQ(bar->texts.size(), 6u);
  EXPECT_TRUE(bar->AllPainted());  // the run does not yield, so each text is painted at once

  // A folder in the table's place: nothing is written, the texts run through.
  ASSERT_TRUE(DeleteFile("handplot.txt"));
  ASSERT_TRUE(std::filesystem::create_directory("handplot.txt"));
  bar->texts.clear();
  bar->painted.clear();
  WriteHandPlotTable(s);
  EXPECT_EQ(bar->texts.size(), 6u);
  EXPECT_EQ(bar->texts.back(), "Done...");
}

}  // namespace
}  // namespace tarvel
