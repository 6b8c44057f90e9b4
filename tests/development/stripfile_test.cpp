#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "development/StripFile.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

// A_s = (0, 0, 3(s-1)) and B_s = (4, 0, 3(s-1)): rungs 4, diagonals 5,
// edges 3.
void SquareStrip(StripLine& a, StripLine& b) {
  for (int s = 0; s < kChinePoints; ++s) {
    a[s] = {0.0, 0.0, 3.0 * s};
    b[s] = {4.0, 0.0, 3.0 * s};
  }
}

// A curved chine line off the centre plane, with one point on it.
StripLine CurvedLine() {
  StripLine line;
  for (int s = 0; s < kChinePoints; ++s) line[s] = {1.0 + 0.37 * s - 0.021 * s * s, 2.5 + 0.1 * s, 11.7 * s};
  line[0].X = 0.0;
  return line;
}

TEST(StripFileTest, SquareStripMatchesTheGoldenFileByteForByte) {
  StripLine a, b;
  SquareStrip(a, b);
  ASSERT_TRUE(WriteStripFile("chine1.tri", a, b));
  auto written = ReadFileBytes("chine1.tri");
  auto golden = ReadFileBytes(FixturePath("square_strip.tri"));
  ASSERT_TRUE(written && golden);
  EXPECT_EQ(*written, *golden);
}

TEST(StripFileTest, LengthsAreWrittenToFullPrecisionAndReadBack) {
  const StripLine lower = CurvedLine();
  StripLine upper = lower;
  for (StripPoint& p : upper) {
    p.X += 3.3;
    p.Y += 4.1 + 0.01 * p.Z;
  }
  ASSERT_TRUE(WriteStripFile("chine2.tri", lower, upper));
  auto lines = ReadLines("chine2.tri");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 77u);
  // d(A2, B1): the first diagonal, in plain form with 15 digits.
  const double dx = lower[1].X - upper[0].X, dy = lower[1].Y - upper[0].Y, dz = lower[1].Z - upper[0].Z;
  EXPECT_EQ((*lines)[27], PlainNumber(std::sqrt(dx * dx + dy * dy + dz * dz)));
  EXPECT_GT((*lines)[27].size(), 12u);

  auto strip = ReadStripFile("chine2.tri");
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->StripDivisor, 1.0);
  const auto expected = StripFileLines(lower, upper);
  for (int k = 0; k < 25; ++k) {
    EXPECT_NEAR(strip->UpperEdges[k], Val(expected[1 + k]), 1e-12) << k;
    EXPECT_NEAR(strip->LowerEdges[k], Val(expected[52 + k]), 1e-12) << k;
    // Entry k of the edge blocks belongs to triangle k: the even ones lie on
    // the lower line, the odd ones on the upper line.
    EXPECT_EQ(strip->UpperEdges[k] == 0.0, k % 2 == 0) << k;
    EXPECT_EQ(strip->LowerEdges[k] == 0.0, k % 2 == 1 || k == 24) << k;
  }
  for (int k = 0; k < 26; ++k) EXPECT_NEAR(strip->CrossEdges[k], Val(expected[26 + k]), 1e-12) << k;
  EXPECT_EQ(strip->CrossEdges[25], 0.0);
}

TEST(StripFileTest, MirrorStripHasRungsOfTwiceTheHalfBreadthAndEqualEdgeBlocks) {
  const StripLine line = CurvedLine();
  const StripLine mirror = MirrorLine(line);
  const auto lines = StripFileLines(line, mirror);
  // Either side may be given as the lower line: the lengths are the same.
  EXPECT_EQ(StripFileLines(mirror, line), lines);
  const StripLengths strip = ParseStripLines(lines);
  for (int s = 0; s < kChinePoints; ++s)
    EXPECT_EQ(lines[26 + 2 * s], PlainNumber(2 * std::fabs(line[s].X))) << s;
  // The point on the centre plane gives a zero rung, written as a number.
  EXPECT_EQ(lines[26], "0");
  for (int j = 0; j < 12; ++j) {
    EXPECT_EQ(lines[2 + 2 * j], lines[52 + 2 * j]) << j;
    EXPECT_EQ(strip.UpperEdges[2 * j + 1], strip.LowerEdges[2 * j]) << j;
    const StripPoint &p = line[j], &q = line[j + 1];
    const double diagonal = std::sqrt((q.X + p.X) * (q.X + p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.Z - p.Z) * (q.Z - p.Z));
    EXPECT_NEAR(strip.CrossEdges[2 * j + 1], diagonal, 1e-12) << j;
  }
}

TEST(StripFileTest, CoincidentPointsGiveAZeroEdgeAtTheirEntry) {
  StripLine a, b;
  SquareStrip(a, b);
  a[4] = a[3];  // d(A4, A5) = 0
  b[7] = b[6];  // d(B7, B8) = 0
  const StripLengths strip = ParseStripLines(StripFileLines(a, b));
  EXPECT_EQ(strip.LowerEdges[6], 0.0);
  EXPECT_EQ(strip.UpperEdges[6], 0.0);
  EXPECT_EQ(strip.UpperEdges[13], 0.0);
  EXPECT_EQ(strip.LowerEdges[13], 0.0);
  EXPECT_EQ(strip.LowerEdges[8], 6.0);  // A5 moved back onto A4
  EXPECT_EQ(strip.LowerEdges[10], 3.0);
}

TEST(StripFileTest, ChineLineTakesTheChinePointsAsTheyStand) {
  SharedState s;
  for (int p = 1; p <= kChinePoints; ++p) {
    s.ChinePoints[3][p][1] = 1.0 * p;
    s.ChinePoints[3][p][2] = "2.5";  // a drag leaves values as text
    s.ChinePoints[3][p][3] = 10.0 * (p - 1);
  }
  s.ChinePoints[3][13][1].Clear();
  const StripLine line = ChineLine(s, 3);
  EXPECT_EQ(line[0].X, 1.0);
  EXPECT_EQ(line[4].Y, 2.5);
  EXPECT_EQ(line[12].Z, 120.0);
  EXPECT_EQ(line[12].X, 0.0);
  EXPECT_EQ(MirrorLine(line)[1].X, -2.0);
  EXPECT_EQ(MirrorLine(line)[1].Z, 10.0);
  for (int bad : {-1, 31}) EXPECT_EQ(ChineLine(s, bad)[5].Z, 0.0);
}

TEST(StripFileTest, ShortOrDamagedFilesReadTheirMissingEntriesAsZero) {
  ASSERT_TRUE(ReplaceFile("short.tri", " 2\n 0\n7.5\nabc\n 4.25 in\n"));
  auto strip = ReadStripFile("short.tri");
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->StripDivisor, 2.0);
  EXPECT_EQ(strip->UpperEdges[0], 0.0);
  EXPECT_EQ(strip->UpperEdges[1], 7.5);
  EXPECT_EQ(strip->UpperEdges[2], 0.0);
  EXPECT_EQ(strip->UpperEdges[3], 4.25);
  for (int k = 4; k < 25; ++k) EXPECT_EQ(strip->UpperEdges[k], 0.0);
  for (double v : strip->CrossEdges) EXPECT_EQ(v, 0.0);
  for (double v : strip->LowerEdges) EXPECT_EQ(v, 0.0);

  // Lines beyond the 77th are not entries.
  std::vector<std::string> lines(77, "1");
  lines.push_back("99");
  const StripLengths full = ParseStripLines(lines);
  EXPECT_EQ(full.LowerEdges[24], 1.0);

  ASSERT_TRUE(ReplaceFile("empty.tri", ""));
  ASSERT_TRUE(ReadStripFile("empty.tri"));
  EXPECT_EQ(ReadStripFile("empty.tri")->StripDivisor, 0.0);
  EXPECT_FALSE(ReadStripFile("missing.tri"));
  StripLine a, b;
  EXPECT_FALSE(WriteStripFile("no-such-folder/chine1.tri", a, b));
}

}  // namespace
}  // namespace tarvel
