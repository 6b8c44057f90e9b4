/*
 * Checks the patterns of the transom, the stem and the plywood sheet as lists of pen commands.
 * Offsets are put into a bulkhead, DevelopTrueShape lays the sloping surface flat, and the pattern
 * functions scale the result, mirror it and add labels. Most outline tests use scale 1, so the
 * plotted numbers are the developed inches, and they skip to the lines after HandPlotAllMarker to
 * leave header and label out.
 */
#include "patterns/TransomStem.h"

#include <gtest/gtest.h>

#include "development/PenPlot.h"
#include "patterns/PatternFixture.h"

namespace tarvel {
namespace {

using testing::LinesAfter;
using testing::Offset;
using testing::PatternState;
using testing::PointLines;
using testing::SetBulkhead;

// The bulkhead numbers from which the transom and stem patterns take their offsets; the pattern
// functions are not passed them.
constexpr int kTransom = 4, kStem = 0;

// Each height adds the distance between neighbouring points in the Y-Z plane. In the worked
// example the steps are 6 and 8, giving 10, then 12 and 5, giving 13, so the heights are 0, 10,
// 23. The transom subtracts a step where Y falls and adds nothing where Y stays level; the stem
// adds every step.
TEST(TrueShape, DevelopedHeightsOfTheTransomAndTheStem) {
  struct Case {
    const char* name;
    std::vector<Offset> offsets;
    std::vector<double> transomY, stemY;
  };
  const std::vector<Case> cases = {
      {"worked example", {{2, 0, 100}, {22, 6, 108}, {26, 18, 113}}, {0, 10, 23}, {0, 10, 23}},
      {"same height, different Z", {{0, 0, 100}, {20, 0, 110}}, {0, 0}, {0, 10}},
      {"falling", {{0, 10, 100}, {20, 4, 108}}, {0, -10}, {0, 10}},
      {"one Z: the section", {{3, 2, 50}, {9, 7, 50}, {12, 4, 50}}, {0, 5, 2}, {0, 5, 8}},
      // Only X differs: h is 0, never the root of a rounding residue.
      {"X only", {{0.1, 5, 7}, {0.3, 5, 7}}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState s = PatternState();
    SetBulkhead(s, kTransom, c.offsets);
    // Both get the same offsets, so a difference in the results can come only from how each treats
    // the direction of Y.
    SetBulkhead(s, kStem, c.offsets);
    const TrueShape transom = DevelopTrueShape(s, kTransom), stem = DevelopTrueShape(s, kStem);
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      // The developed arrays count from 1, hence i + 1. X is taken over unchanged, as the
      // development only stretches heights.
      EXPECT_DOUBLE_EQ(transom.TrueShapeX[i + 1], c.offsets[i].x);
      EXPECT_DOUBLE_EQ(stem.TrueShapeX[i + 1], c.offsets[i].x);
      EXPECT_NEAR(transom.TrueShapeY[i + 1], c.transomY[i], 1e-12) << i + 1;
      EXPECT_NEAR(stem.TrueShapeY[i + 1], c.stemY[i], 1e-12) << i + 1;
    }
  }
}

// The outline goes up the right side to the top centre-line point. The whole shape comes down the
// mirrored side, the half one drops straight to "0 0", and both close at the starting point.
TEST(TransomPattern, TheWorkedExampleOutlineWholeAndHalf) {
  for (int half : {0, 1}) {
    SCOPED_TRACE(half);
    SharedState s = PatternState(1);
    SetBulkhead(s, kTransom, {{2, 0, 100}, {22, 6, 108}, {26, 18, 113}});
    s.HalfFrames = half;
    s.Spar2x4 = 1;  // never on the transom
    std::vector<std::string> expected = {"0 penup", "2 0 acut", "0 pendown", "22 10 acut", "26 23 acut", "0 23 acut"};
    if (!half)
      for (const char* p : {"-26 23 acut", "-22 10 acut", "-2 0 acut"}) expected.push_back(p);
    for (const char* p : {"0 0 acut", "2 0 acut", "0 penup", "end_plot"}) expected.push_back(p);
    const std::vector<std::string> lines = TransomPatternLines(s);
    EXPECT_EQ(LinesAfter(lines, HandPlotAllMarker), expected);
    // Two header lines and then the marker: with no label to draw, nothing stands between them.
    EXPECT_EQ(lines[2], HandPlotAllMarker);
  }
}

// HalfFrames has no effect here. The line crosses from "26 23" straight to "-26 23", with no point
// at X = 0.
TEST(StemPattern, AlwaysWholeWithoutCentreLinePoints) {
  SharedState s = PatternState(1);
  SetBulkhead(s, kStem, {{2, 0, 100}, {22, 6, 108}, {26, 18, 113}});
  s.HalfFrames = 1;
  EXPECT_EQ(LinesAfter(StemPatternLines(s), HandPlotAllMarker),
            (std::vector<std::string>{"0 penup", "2 0 acut", "0 pendown", "22 10 acut", "26 23 acut", "-26 23 acut",
                                      "-22 10 acut", "-2 0 acut", "2 0 acut", "0 penup", "end_plot"}));
}

// Every chine line in use enters the true shape, not only the first ten.
TEST(TransomPattern, TwelveChineLinesAllEnterTransomAndStem) {
  SharedState s = PatternState(1);
  std::vector<Offset> offsets;
  // Z is constant, so each step adds its 3 inches of Y and the twelfth point lies at 11 * 3 = 33.
  for (int c = 1; c <= 12; ++c) offsets.push_back({static_cast<double>(c), 3.0 * (c - 1), 140});
  SetBulkhead(s, kTransom, offsets);
  SetBulkhead(s, kStem, offsets);
  const std::vector<std::string> transom = PointLines(TransomPatternLines(s));
  // Twelve points up, the top centre-line point, twelve mirrored ones, then the bottom centre-line
  // point and the return to the start.
  ASSERT_EQ(transom.size(), 12u + 1 + 12 + 2);
  EXPECT_EQ(transom[11], "12 33 acut");
  EXPECT_EQ(transom[12], "0 33 acut");  // the top centre-line point
  EXPECT_EQ(transom[13], "-12 33 acut");
  const std::vector<std::string> stem = PointLines(StemPatternLines(s));
  ASSERT_EQ(stem.size(), 12u + 12 + 1);
  EXPECT_EQ(stem[11], "12 33 acut");
  EXPECT_EQ(stem[12], "-12 33 acut");
}

// The label starts a quarter inch right of the mirrored first point and a quarter inch up. For the
// transom that is (-5 + 0.25) * 100 = -475 and for the stem (-0.5 + 0.25) * 100 = -25, even with
// HalfFrames set, which leaves the transom's mirrored side undrawn.
TEST(PanelLabels, TransomAndStemLabelsStandRightOfTheMirroredKeelPoint) {
  SharedState s = PatternState(100);
  testing::WriteFont("T,1,0,0\r\n");  // of "trnsm" only the t
  s.Text = 1;
  s.HalfFrames = 1;
  SetBulkhead(s, kTransom, {{5, 1, 140}, {15, 5, 140}});
  SetBulkhead(s, kStem, {{0.5, 1, 0}, {1, 6, 0}});
  const std::vector<std::string> transom = TransomPatternLines(s);
  // The ranges below reach seven lines in, so a shorter list has to stop the test first.
  ASSERT_GE(transom.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(transom.begin() + 2, transom.begin() + 7),
            (std::vector<std::string>{"1 penup", "-475 25 acut", "1 pendown", "1 penup", HandPlotAllMarker}));
  testing::WriteFont("S,1,0,0\r\n");  // of "stem" only the s
  const std::vector<std::string> stem = StemPatternLines(s);
  ASSERT_GE(stem.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(stem.begin() + 2, stem.begin() + 7),
            (std::vector<std::string>{"1 penup", "-25 25 acut", "1 pendown", "1 penup", HandPlotAllMarker}));
}

TEST(SheetPattern, TheSheetWithTheMarkingPenAndTheLiteralOrigin) {
  SharedState s = PatternState(100);
  // The sheet is 96 by 48 inches, which at 100 units an inch gives 9600 and 4800. It is drawn with
  // pen 1, while the transom and stem outlines use pen 0.
  const std::vector<std::string> lines = SheetPatternLines(s);
  EXPECT_EQ(lines, (std::vector<std::string>{StartPlot, PatternHeader(s), "1 penup", "0 0 acut", "1 pendown",
                                             "9600 0 acut", "9600 4800 acut", "0 4800 acut", "0 0 acut", "1 penup",
                                             EndPlot}));
  // The origin stays literal whatever the scale.
  s.PlotterScaleX = -3.7;
  EXPECT_EQ(SheetPatternLines(s)[3], "0 0 acut");
}

// A character without a glyph draws nothing but still takes up its cell. The 4 starts at 0.25 *
// 500 = 125, and the 8, two cells of 0.375 inch further on, at (0.25 + 0.75) * 500 = 500.
TEST(SheetPattern, FourByEightWithoutAnXGlyphLeavesItsCellEmpty) {
  SharedState s = PatternState(500);
  testing::WriteFont("4,1,0,0\r\n8,1,0,0\r\n");
  s.Text = 1;
  const std::vector<std::string> lines = SheetPatternLines(s);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 11),
            (std::vector<std::string>{"1 penup", "125 125 acut", "1 pendown", "1 penup",
                                      // the 8 starts 0.75 inch right of the origin
                                      "1 penup", "500 125 acut", "1 pendown", "1 penup", "1 penup"}));
}

}  // namespace
}  // namespace tarvel
