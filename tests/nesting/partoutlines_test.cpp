#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/HandPlotTable.h"
#include "nesting/PartOutlines.h"
#include "platform/Files.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

const std::string kTitle = "Hand plotting file for default.tvl        14:03:27      12-18-2026";
const std::string kHeadings = "X in.         Y in.         X in-eights   Y in-eights   X mm          Y mm";

std::string nameLine(const std::string& name) {
  std::string line = name;
  line.resize(14, ' ');
  return line + "__________    __________    __________    __________    __________";
}

// A table as its lines, each still carrying the CR of its CR LF line end.
std::vector<std::string> table(std::vector<std::string> body) {
  std::vector<std::string> lines = {kTitle, kHeadings};
  lines.insert(lines.end(), body.begin(), body.end());
  for (std::string& line : lines) line += '\r';
  return lines;
}

std::string point(double x, double y) {
  return std::to_string(x) + "     " + std::to_string(y) + "     0-0/8  0-0/8  0.0  0.0";
}

TEST(PartOutlinesTest, FixtureTable) {
  NestingData d;
  NestingControls c;
  ASSERT_TRUE(CopyFile(FixturePath("handplot.txt"), "handplot.txt"));
  LoadPartOutlines(d, c);

  EXPECT_EQ(c.Caption, "default.tvl        14:03:27      12-18-2026");
  EXPECT_EQ(c.List1, (std::vector<std::string>{"transom.vq", "bhead1.vq", "bhead2.vq", "chine1.vq"}));
  EXPECT_EQ(d.PartCount, 4);

  // x 2..10, y -1..5: shifted by (-6, -2), centred at (4, 3) on first reading.
  EXPECT_EQ(d.PartPointCount[1], 5);
  EXPECT_DOUBLE_EQ(d.PartSizeX[1], 8);
  EXPECT_DOUBLE_EQ(d.PartSizeY[1], 6);
  EXPECT_DOUBLE_EQ(d.PartPosX[1], 4);
  EXPECT_DOUBLE_EQ(d.PartPosY[1], 3);
  EXPECT_DOUBLE_EQ(d.PartX[1][1], -4);
  EXPECT_DOUBLE_EQ(d.PartY[1][1], -3);
  EXPECT_DOUBLE_EQ(d.PartX[1][3], 4);
  EXPECT_DOUBLE_EQ(d.PartY[1][3], 3);

  // "12.50  3.25  12-4/8 ..." and a Y field longer than its X field, 13.75:
  // y from 0 to 13.75, so the centre lies at 6.875.
  EXPECT_DOUBLE_EQ(d.PartX[2][1], 12.5);
  EXPECT_DOUBLE_EQ(d.PartY[2][1], 3.25 - 6.875);
  EXPECT_DOUBLE_EQ(d.PartX[2][2], 1.25);
  EXPECT_DOUBLE_EQ(d.PartY[2][2], 13.75 - 6.875);

  // A name line without rows (its pattern file was missing) is an empty part.
  EXPECT_EQ(d.PartPointCount[3], 0);
  EXPECT_EQ(d.PartSizeX[3], 0);
  EXPECT_EQ(d.PartPosX[3], 0);
  EXPECT_EQ(d.PartPosY[3], 0);

  EXPECT_EQ(d.PartPointCount[4], 14);
  EXPECT_DOUBLE_EQ(d.PartSizeX[4], 140);
  EXPECT_DOUBLE_EQ(d.PartSizeY[4], 17.5);
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= d.PartPointCount[k]; ++j) {
      EXPECT_EQ(d.CopyX[k][j], d.PartX[k][j]);
      EXPECT_EQ(d.CopyY[k][j], d.PartY[k][j]);
    }
  // Reading places nothing and selects nothing.
  for (int k = 1; k <= kMaxParts; ++k) EXPECT_EQ(d.PartPlaced[k] + d.CopyPlaced[k], 0);
  EXPECT_EQ(d.SelectedPart, 0);
}

// The table as a pattern run writes it, from its pen-plot files.
TEST(PartOutlinesTest, ReadsTheTableThePatternRunWrites) {
  for (const char* f : {"transom.vq", "bhead1.vq", "bhead3.vq", "chine1.vq", "4x8.vq"})
    ASSERT_TRUE(CopyFile(SourcePath(std::string("tests/development/fixtures/handplot/") + f), f));
  SharedState s;
  s.ChineCount = 2;
  s.DesignFileName = "skiff.tvl";
  s.PlotterScaleX = 500.0;
  s.PlotterScaleY = 500.0;
  ASSERT_TRUE(WriteLines(kHandPlotTable, HandPlotTableLines(s, "12:34:56", "12-04-2013")));

  NestingData d;
  NestingControls c;
  LoadPartOutlines(d, c);
  // Eight characters before the period: a five-letter name keeps "or ".
  EXPECT_EQ(c.Caption, "or skiff.tvl          12:34:56      12-04-2013");
  EXPECT_EQ(c.List1, (std::vector<std::string>{"transom.vq", "bhead1.vq", "bhead2.vq", "bhead3.vq", "chine1.vq"}));
  ASSERT_EQ(d.PartCount, 5);
  const int counts[] = {0, 5, 2, 0, 0, 2};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.PartPointCount[k], counts[k]) << k;
  // chine1: (0, 0) and (12.56, 2.47).
  EXPECT_DOUBLE_EQ(d.PartSizeX[5], 12.56);
  EXPECT_DOUBLE_EQ(d.PartSizeY[5], 2.47);
  EXPECT_DOUBLE_EQ(d.PartX[5][2], 12.56 - 6.28);
  EXPECT_DOUBLE_EQ(d.PartPosY[5], 2.47 / 2);
}

TEST(PartOutlinesTest, Captions) {
  struct Case {
    std::string line1, caption;
  };
  const Case cases[] = {
      {"Hand plotting file for a.tvl   10:00:00      01-02-2027", "le for a.tvl   10:00:00      01-02-2027"},
      {"Hand plotting file for boat", "Pattern Nesting"},
      {"1234567.", "Pattern Nesting"},
      {"12345678.9", "12345678.9"},
      {"", "Pattern Nesting"},
  };
  for (const Case& t : cases) {
    NestingData d;
    NestingControls c;
    ReadPartOutlines(d, c, {t.line1 + "\r"});
    EXPECT_EQ(c.Caption, t.caption) << t.line1;
    EXPECT_EQ(d.PartCount, 0);
  }
}

TEST(PartOutlinesTest, LinesThatEndOrSkip) {
  NestingData d;
  NestingControls c;
  ReadPartOutlines(d, c,
                   table({nameLine("transom.vq"), point(0, 0), "garbage", point(4, 2), "", nameLine("bhead1.vq"),
                          point(1, 1)}));
  // A line without a blank is no point; an empty line ends the reading.
  EXPECT_EQ(c.List1, std::vector<std::string>{"transom.vq"});
  EXPECT_EQ(d.PartCount, 1);
  EXPECT_EQ(d.PartPointCount[1], 2);
  EXPECT_DOUBLE_EQ(d.PartPosX[1], 2);
  EXPECT_DOUBLE_EQ(d.PartPosY[1], 1);

  // A table without a name line leaves the parts; a table ending right
  // after a name line has an empty last part.
  NestingControls c2;
  ReadPartOutlines(d, c2, table({"no names here"}));
  EXPECT_EQ(d.PartCount, 1);
  EXPECT_TRUE(c2.List1.empty());
  ReadPartOutlines(d, c2, table({nameLine("a.vq"), point(2, 2), nameLine("b.vq")}));
  EXPECT_EQ(d.PartCount, 2);
  EXPECT_EQ(d.PartPointCount[2], 0);
}

TEST(PartOutlinesTest, EmptyPartIsNotDrawnFromTheEarlierReading) {
  NestingData d;
  NestingControls c;
  ReadPartOutlines(d, c, table({nameLine("stem.vq"), point(0, 0), point(10, 4), nameLine("x.vq"), point(1, 1)}));
  ASSERT_EQ(d.PartPointCount[1], 2);
  // The next pattern run found no stem pattern: its name line stands alone.
  NestingControls again;
  ReadPartOutlines(d, again, table({nameLine("stem.vq"), nameLine("x.vq"), point(1, 1)}));
  EXPECT_EQ(d.PartPointCount[1], 0);
  EXPECT_EQ(d.PartSizeX[1], 0);
  EXPECT_EQ(d.PartSizeY[1], 0);
  EXPECT_DOUBLE_EQ(d.PartPosX[1], 5);  // its place from the first reading
  EXPECT_DOUBLE_EQ(d.PartPosY[1], 2);
}

TEST(PartOutlinesTest, LimitsOfPartsAndPoints) {
  std::vector<std::string> body;
  for (int k = 1; k <= 35; ++k) {
    body.push_back(nameLine("p" + std::to_string(k) + ".vq"));
    const int points = k == 2 ? 55 : 3;
    for (int j = 1; j <= points; ++j) body.push_back(point(j, k == 2 && j > 50 ? 1000 : j % 2));
  }
  NestingData d;
  NestingControls c;
  ReadPartOutlines(d, c, table(body));
  EXPECT_EQ(c.List1.size(), 35u);
  EXPECT_EQ(c.List1[34], "p35.vq");
  EXPECT_EQ(d.PartCount, 30);
  // Points after the 50th change neither the outline nor its extents.
  EXPECT_EQ(d.PartPointCount[2], 50);
  EXPECT_DOUBLE_EQ(d.PartSizeX[2], 49);
  EXPECT_DOUBLE_EQ(d.PartSizeY[2], 1);
}

TEST(PartOutlinesTest, ReadingAgainKeepsPlacesByPartNumber) {
  NestingData d;
  NestingControls c;
  const auto lines = table({nameLine("a.vq"), point(0, 0), point(6, 4), nameLine("b.vq"), point(0, 0),
                            point(2, 8), nameLine("c.vq"), point(0, 0), point(10, 2)});
  ReadPartOutlines(d, c, lines);
  d.PartPlaced[3] = 1;
  d.PartPosX[3] = 150;
  d.PartPosY[3] = 20;
  d.CopyPlaced[3] = 1;
  d.CopyPosX[3] = 40;
  d.PartPosY[2] = 0;  // snapped onto the bottom edge
  d.PartPosX[2] = 77;
  d.PartX[3][1] = 99;  // turned since
  d.SelectedPart = 3;
  d.SelectedIsCopy = 1;

  NestingControls again;
  ReadPartOutlines(d, again, lines);
  EXPECT_EQ(again.List1.size(), 3u);
  EXPECT_EQ(d.PartPlaced[3], 1);
  EXPECT_DOUBLE_EQ(d.PartPosX[3], 150);
  EXPECT_DOUBLE_EQ(d.PartPosY[3], 20);
  EXPECT_EQ(d.CopyPlaced[3], 1);
  EXPECT_DOUBLE_EQ(d.CopyPosX[3], 40);
  EXPECT_DOUBLE_EQ(d.PartX[3][1], -5);  // the outline as the table has it
  EXPECT_DOUBLE_EQ(d.PartPosX[2], 77);
  EXPECT_DOUBLE_EQ(d.PartPosY[2], 4);   // back to half its height
  EXPECT_EQ(d.SelectedPart, 3);
  EXPECT_EQ(d.SelectedIsCopy, 1);
}

TEST(PartOutlinesTest, CoordinatesBeyondTheExtentsAreNoPoints) {
  NestingData d;
  NestingControls c;
  ReadPartOutlines(d, c, table({nameLine("a.vq"), "1e6 3", "4 -60000.5", point(1, 2), point(3, 6)}));
  EXPECT_EQ(d.PartPointCount[1], 2);
  EXPECT_DOUBLE_EQ(d.PartSizeX[1], 2);
  EXPECT_DOUBLE_EQ(d.PartSizeY[1], 4);
}

TEST(PartOutlinesTest, MissingTableChangesNoPartData) {
  NestingData d;
  NestingControls c;
  ReadPartOutlines(d, c, table({nameLine("a.vq"), point(0, 0), point(6, 4)}));
  d.PartPlaced[1] = 1;
  NestingControls again;
  LoadPartOutlines(d, again);
  EXPECT_EQ(again.Caption, "No handplot.txt");
  EXPECT_TRUE(again.List1.empty());
  EXPECT_EQ(d.PartCount, 1);
  EXPECT_EQ(d.PartPointCount[1], 2);
  EXPECT_EQ(d.PartPlaced[1], 1);
}

}  // namespace
}  // namespace tarvel
