/*
 * Checks bulkhead cutting patterns as lists of text: the mean spar height, the notch on its own,
 * then whole patterns built by BulkheadPatternLines or written to bhead2.vq. States come from
 * PatternState and SetBulkhead at 100 steps per inch, so 0.25 inch reads as 25. A pattern runs
 * header, label if lettered, hand-plot marker, outline, notch if Spar2x4 is set, end line.
 * SparNotch is pinned with literal numbers first, which lets the outline test reuse its result.
 */
#include "patterns/Bulkheads.h"

#include <gtest/gtest.h>

#include "development/PenPlot.h"
#include "patterns/PatternFixture.h"
#include "platform/Files.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

using testing::LinesAfter;
using testing::PatternState;
using testing::PointLines;
using testing::SetBulkhead;

TEST(Bulkheads, MeanSparHeightIsTheMeanOfTheInnerBulkheadsOnly) {
  SharedState s = PatternState();
  SetBulkhead(s, 0, {{1, 100, 0}, {1, 100, 0}});
  SetBulkhead(s, 4, {{1, 100, 0}, {1, 100, 0}});
  SetBulkhead(s, 1, {{1, 0, 0}, {1, 6, 0}});
  SetBulkhead(s, 2, {{1, 2, 0}, {1, 8, 0}});
  SetBulkhead(s, 3, {{1, 4, 0}, {1, 10, 0}});
  // The six inner heights 0, 6, 2, 8, 4 and 10 sum to 30, so the mean is 5; an end bulkhead at
  // height 100 would raise it.
  EXPECT_DOUBLE_EQ(MeanSparHeight(s), 5.0);
  s.OffsetY[1][3] = 1000;  // beyond the chine count: not counted
  EXPECT_DOUBLE_EQ(MeanSparHeight(s), 5.0);
}

TEST(Bulkheads, TheNotchAtOneHundredStepsAndHeightFive) {
  SharedState s = PatternState(100);
  // The box reaches 75 steps either side of the centre line and 175 either side of 500, so it is
  // 1.5 by 3.5 inches, centred on height 5.
  EXPECT_EQ(SparNotch(s, 5), (std::vector<std::string>{"-75 325 acut", "0 pendown", "-75 675 acut", "75 675 acut",
                                                         "75 325 acut", "-75 325 acut", "0 penup"}));
}

// A golden two-chine bulkhead with the notch; line 2 (the date) aside, byte for byte.
TEST(Bulkheads, GoldenTwoChineBulkheadWithNotch) {
  SharedState s = PatternState(100);
  SetBulkhead(s, 2, {{0.125, 0, 58}, {20.25, 10.5, 58}});
  s.Spar2x4 = 1;
  ASSERT_TRUE(WriteBulkheadPattern(s, 2, 5));
  std::vector<std::string> lines = ReadLines("bhead2.vq").value();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], PatternHeader(s));
  std::vector<std::string> golden = ReadLines(FixturePath("bhead2.vq")).value();
  // The header has just been checked against PatternHeader; its date would differ from the
  // fixture's, so the stored line replaces it before the byte comparison.
  lines[1] = golden[1];
  EXPECT_EQ(JoinCrLf(lines), ReadFileBytes(FixturePath("bhead2.vq")).value());
  EXPECT_EQ(ReadFileBytes("bhead2.vq")->find("\r\n"), lines[0].size());
}

// A product of 12.5 steps: 12 on the modelled side, -13 mirrored.
TEST(Bulkheads, MirroredPointsAreTakenDownNotNegated) {
  SharedState s = PatternState(100);
  SetBulkhead(s, 1, {{0.125, 0, 28}, {0.125, 1, 28}});
  // 0.125 times 100 is exactly 12.5, so no rounding error decides the case; negating the finished
  // 12 would give -12 instead of -13.
  const std::vector<std::string> points = PointLines(BulkheadPatternLines(s, 1, 0));
  EXPECT_EQ(points, (std::vector<std::string>{"12 0 acut", "12 100 acut", "0 100 acut", "-13 100 acut",
                                               "-13 0 acut", "0 0 acut", "12 0 acut"}));
}

TEST(Bulkheads, HalfFramesOnlyAtOneAndTheNotchStaysWhole) {
  struct Case {
    int halfFrames;
    std::vector<std::string> outline;
  };
  const std::vector<std::string> whole = {"200 0 acut", "0 pendown", "400 500 acut", "0 500 acut", "-400 500 acut",
                                          "-200 0 acut", "0 0 acut", "200 0 acut", "0 penup"};
  const std::vector<std::string> half = {"200 0 acut", "0 pendown", "400 500 acut", "0 500 acut",
                                         "0 0 acut",   "200 0 acut", "0 penup"};
  // The values 2 and -1 show that the option is compared with 1, not taken as nonzero. A half
  // outline turns down the centre line at "0 500" and skips the two mirrored points.
  for (const Case& c : {Case{0, whole}, Case{1, half}, Case{2, whole}, Case{-1, whole}}) {
    SCOPED_TRACE(c.halfFrames);
    SharedState s = PatternState(100);
    SetBulkhead(s, 3, {{2, 0, 96}, {4, 5, 96}});
    s.HalfFrames = c.halfFrames;
    s.Spar2x4 = 1;
    const std::vector<std::string> lines = BulkheadPatternLines(s, 3, 5);
    std::vector<std::string> expected = {HandPlotAllMarker, "0 penup"};
    expected.insert(expected.end(), c.outline.begin(), c.outline.end());
    for (const std::string& l : SparNotch(s, 5)) expected.push_back(l);
    expected.push_back("end_plot");
    EXPECT_EQ(LinesAfter(lines, PatternHeader(s)), expected);
  }
}

TEST(Bulkheads, TheLabelStandsBeforeTheHandPlotLine) {
  SharedState s = PatternState(100);
  testing::WriteFont("B,1,0,0\r\nH,1,0,0\r\n1,1,8,8\r\n");
  s.Text = 1;
  SetBulkhead(s, 1, {{2, 3, 28}, {4, 5, 28}});
  // Cells are 0.375 inch wide: H starts at 25 + 37.5 = 62.5, taken down to 62. The 1 starts at 100
  // and its point lies a full cell right and up, giving 137 and 362.
  const std::vector<std::string> lines = BulkheadPatternLines(s, 1, 0);
  // "BH1" at (0.25, 3.25): B and H at their cell corners, the 1 at the top right of the third cell.
  const std::vector<std::string> label = {"1 penup", "25 325 acut", "1 pendown", "1 penup",
                                          "1 penup", "62 325 acut", "1 pendown", "1 penup",
                                          "1 penup", "137 362 acut", "1 pendown", "1 penup"};
  std::vector<std::string> expected = label;
  expected.push_back(HandPlotAllMarker);
  expected.push_back("0 penup");
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 16), expected);
}

}  // namespace
}  // namespace tarvel
