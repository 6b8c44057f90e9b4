/*
 * Checks how frame stations typed as text become cross sections of the hull and then pattern
 * files. SetFrameText fills a box, ClampFramePositions pulls its value into the range that the
 * chine lines share, and FrameSectionPoint cuts each line at the station for FramePatternLines and
 * WriteFramePattern. Text and number are kept side by side in the state, so the clamp tests
 * compare both. Most hulls here are straight chine lines, which makes the section points easy to
 * work out by hand; the last test uses a full PatternRun.
 */
#include "patterns/Frames.h"

#include <gtest/gtest.h>

#include "development/PenPlot.h"
#include "model/DesignFile.h"
#include "patterns/Bulkheads.h"
#include "patterns/PatternDialog.h"
#include "patterns/PatternFixture.h"
#include "patterns/PatternRun.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

using testing::LinesAfter;
using testing::PatternState;
using testing::PointLines;

// Chine line c straight from (x0, y0, z0) at point 1 to (x1, y1, z1) at point 13.
void StraightChine(SharedState& s, int c, double x0, double y0, double z0, double x1, double y1, double z1) {
  // The divisor 12 is the number of gaps between 13 points: t is 0 at point 1 and reaches 1 at
  // point 13, so it must change together with kChinePoints.
  for (int k = 1; k <= kChinePoints; ++k) {
    const double t = (k - 1) / 12.0;
    s.ChinePoints[c][k][1] = x0 + (x1 - x0) * t;
    s.ChinePoints[c][k][2] = y0 + (y1 - y0) * t;
    s.ChinePoints[c][k][3] = z0 + (z1 - z0) * t;
  }
}

// The lines start at 0, 4 and 6 and share one aft end, so a station that meets all three lies
// between 6 and aft.
SharedState ThreeChines(double aft) {
  SharedState s = PatternState(100);
  s.ChineCount = 3;
  StraightChine(s, 1, 0, 0, 0, 12, 0, aft);
  StraightChine(s, 2, 6, 10, 4, 18, 10, aft);
  StraightChine(s, 3, 12, 20, 6, 24, 20, aft);
  return s;
}

TEST(Frames, TheClampRewritesTheBoxesAndThroughThemTheStations) {
  struct Case {
    std::string box;
    std::string after;
    double station;
  };
  // The clamp acts on positive values only: 200 drops to the aft end and 2 rises to 6, in the text
  // as well. Zero, blank and unreadable boxes give station 0, meaning no frame. A negative entry
  // keeps its text and gives its absolute value, even at 300, which is beyond the hull.
  for (const Case& c : {Case{"200", "143.5", 143.5}, Case{"2", "6", 6}, Case{"", "", 0}, Case{"0", "0", 0},
                        Case{"-30", "-30", 30}, Case{"-300", "-300", 300}, Case{"abc", "abc", 0},
                        Case{"70''", "70''", 70}}) {
    SCOPED_TRACE(c.box);
    SharedState s = ThreeChines(143.5);
    for (int i = 0; i < kFrameBoxes; ++i) SetFrameText(s, i, i == 5 ? c.box : "0");
    ClampFramePositions(s);
    EXPECT_EQ(s.Form3.FrameText[5], c.after);
    EXPECT_DOUBLE_EQ(s.FramePositions[5].Num(), c.station);
    for (int i = 0; i < kFrameBoxes; ++i)
      if (i != 5) {
        EXPECT_EQ(s.Form3.FrameText[i], "0");
      }
  }
}

// The stem-end pass runs second, so it wins where the ranges do not overlap.
TEST(Frames, TheStemEndDecidesWhenTheRangesDoNotOverlap) {
  SharedState s = PatternState(100);
  s.ChineCount = 2;
  StraightChine(s, 1, 0, 0, 0, 10, 0, 50);
  StraightChine(s, 2, 5, 10, 60, 15, 10, 100);
  // The lines span 0 to 50 and 60 to 100. The transom pass lowers 80 to 50, then the stem pass
  // raises 50 to 60; in the opposite order the result would be 50.
  SetFrameText(s, 0, "80");
  ClampFramePositions(s);
  EXPECT_EQ(s.Form3.FrameText[0], "60");
  // Chine line 1 ends at 50, before the station: it takes its transom end.
  EXPECT_EQ(FrameSectionPoint(s, 60, 1), (PatternPoint{10, 0}));
  EXPECT_EQ(FrameSectionPoint(s, 60, 2), (PatternPoint{5, 10}));
}

TEST(Frames, SectionPointsInterpolateAndTakeTheNearerEndOutsideTheLine) {
  SharedState s = ThreeChines(144);
  struct Case {
    double F;
    int c;
    PatternPoint p;
  };
  for (const Case& c : {Case{0, 1, {0, 0}}, Case{72, 1, {6, 0}}, Case{144, 1, {12, 0}}, Case{6, 3, {12, 20}},
                        Case{2, 2, {6, 10}},      // ahead of the stem end: point 1
                        Case{300, 1, {12, 0}},    // beyond the transom: point 13
                        Case{144.0000000001, 2, {18, 10}}}) {
    SCOPED_TRACE(c.F);
    const PatternPoint p = FrameSectionPoint(s, c.F, c.c);
    EXPECT_NEAR(p.first, c.p.first, 1e-9);
    EXPECT_NEAR(p.second, c.p.second, 1e-9);
  }
}

TEST(Frames, AFallingChineLineUsesItsFirstRisingSegment) {
  SharedState s = PatternState(100);
  s.ChineCount = 2;
  const double z[] = {0, 10, 20, 30, 40, 30, 20, 30, 40, 50, 60, 70, 80};
  for (int k = 1; k <= kChinePoints; ++k) {
    s.ChinePoints[1][k][1] = k;
    s.ChinePoints[1][k][3] = z[k - 1];
  }
  // Station 35 lies in three segments. Points 4 to 5 rise from 30 to 40 and give 4.5; the falling
  // segment after them would give 5.5, and the later rise from point 8 would give 8.5.
  EXPECT_DOUBLE_EQ(FrameSectionPoint(s, 35, 1).first, 4.5);
}

TEST(Frames, FilesForEveryStationGapsKept) {
  SharedState s = ThreeChines(143.5);
  SetFrameText(s, 0, "40");
  SetFrameText(s, 3, "-30");
  ClampFramePositions(s);
  for (int i = 0; i < kFrameBoxes; ++i)
    if (s.FramePositions[i].Num() > 0) {
      EXPECT_TRUE(WriteFramePattern(s, i, 0));
    }
  // File numbers are the box index plus one and are not closed up, so boxes 0 and 3 give frames 1
  // and 4.
  EXPECT_EQ(ListMatching(".", "frame*.vq"), (std::vector<std::string>{"frame1.vq", "frame4.vq"}));
  // Box 1 has no station: the writer returns false and leaves no file behind.
  EXPECT_FALSE(WriteFramePattern(s, 1, 0));
  EXPECT_FALSE(FileExists("frame2.vq"));
}

TEST(Frames, TheCutterIsLiftedBeforeTheLabelAndTheFirstPointFollowsTheHandPlotLine) {
  SharedState s = PatternState(100);
  s.ChineCount = 2;
  StraightChine(s, 1, 0, 0, 0, 12, 0, 144);
  StraightChine(s, 2, 6, 10, 0, 18, 10, 144);
  testing::WriteFont("F,1,0,0\r\n");
  s.Text = 1;
  s.Spar2x4 = 1;
  SetFrameText(s, 2, "72");
  const std::vector<std::string> lines = FramePatternLines(s, 2, 5);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{StartPlot, PatternHeader(s), "0 penup", "1 penup", "25 25 acut", "1 pendown",
                                      "1 penup"}));
  // Section at 72: chine 1 at (6, 0), chine 2 at (12, 10).
  std::vector<std::string> expected = {"600 0 acut",   "0 pendown",   "1200 1000 acut", "0 1000 acut",
                                       "-1200 1000 acut", "-600 0 acut", "0 0 acut",       "600 0 acut",
                                       "0 penup"};
  for (const std::string& l : SparNotch(s, 5)) expected.push_back(l);
  expected.push_back(EndPlot);
  EXPECT_EQ(LinesAfter(lines, HandPlotAllMarker), expected);
}

// The clamped texts stay in the boxes and reach the design file of the run.
TEST(Frames, TheClampOutlastsTheRun) {
  SharedState s;
  s.RepaintMainWindow();
  s.Text = 0;
  SetDesignNameText(s, "boat");
  SetFrameText(s, 1, "500");
  PatternRun(s, PatternRunWindows{});
  const double aft = s.ChinePoints[1][kChinePoints][3].Num();
  EXPECT_EQ(s.Form3.FrameText[1], PlainNumber(aft));
  EXPECT_DOUBLE_EQ(s.FramePositions[1].Num(), aft);
  EXPECT_TRUE(FileExists("frame2.vq"));
  // A fresh state is read back, so the clamped station can only have come from the file that the
  // run saved.
  SharedState back;
  back.DesignFileName = "boat.tvl";
  ASSERT_TRUE(ReadDesignFile(back, DesignReadForm::StartUp));
  EXPECT_DOUBLE_EQ(back.FramePositions[1].Num(), aft);
}

}  // namespace
}  // namespace tarvel
