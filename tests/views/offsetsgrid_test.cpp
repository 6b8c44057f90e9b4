/*
 * Checks the table of offsets and its cell editor: the table is built from the shared state as
 * text, one heading row and then one row per chine of each bulkhead, and row and col mark the
 * current cell. An entry is read in inches and eighths, put back into the table as text and
 * written to the offset, or with Auto-Spline off the chine point, that the row names; a repaint
 * follows. An entry does not rebuild the table, so its text and the state can differ.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/SharedState.h"
#include "views/OffsetsGrid.h"

namespace tarvel {
namespace {

TEST(OffsetsGridTest, EighthsNotation) {
  struct Case { const char* typed; double value; };
  // The digits after the dash are eighths, and a last + or - adds or takes 1/16: "5-4+" is 5 + 4/8
  // + 1/16 = 5.5625. A dash that ends the text is that minus, so "5-" is 5 - 1/16 = 4.9375, and
  // "0-" falls below 0. Without a dash a + has no effect.
  const Case cases[] = {
      {"5-4", 5.5},   {"5-4+", 5.5625}, {"5-4-", 5.4375}, {"5-", 4.9375}, {"5-+", 5.0625},
      {"-4", 0.5},    {"5-4.5", 5.5625}, {"12.25", 12.25}, {"5+", 5},      {"abc", 0},
      {"0-", -0.0625}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadEighths(c.typed), c.value) << c.typed;
}

TEST(OffsetsGridTest, HelpMessageHasTwelveLines) {
  const std::string text = OffsetsHelpText();
  EXPECT_EQ(text.rfind("The offsets represent the intersections \nof chine lines", 0), 0u);
  EXPECT_NE(text.find("\n\nX - width'', Y - height'', Z - length''\n\n"), std::string::npos);
  EXPECT_NE(text.find("decimal inches.\n\nEights:"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
  EXPECT_TRUE(text.ends_with("        add or subtract 1/16'' (.0625'')"));
}

TEST(OffsetsGridTest, SampleHullWithFourChinesHasTwentyOneRows) {
  SharedState s;
  OffsetsGrid g = BuildOffsetsGrid(s);
  // One heading plus 5 bulkheads of 4 chines; chine c of bulkhead b is in row b * 4 + c, the rule
  // the later tests use to pick a row.
  ASSERT_EQ(g.Rows(), 21);
  EXPECT_EQ(g.cells[0], (std::array<std::string, 5>{"Section", "Chine", "X''", "Y''", "Z''"}));
  const char* sections[] = {"BH 0 stem", "BH 1", "BH 2", "BH 3", "BH 4 transom"};
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(g.cells[b * 4 + 1][0], sections[b]);
    EXPECT_EQ(g.cells[b * 4 + 1][1], "1 keel");
    EXPECT_EQ(g.cells[b * 4 + 2][0], "");
    EXPECT_EQ(g.cells[b * 4 + 3][1], "3");
  }
  EXPECT_EQ(g.cells[4][1], "4 sheer");
  // Chine 4 of bulkhead 0 is (2, 38, 0): "0.##" keeps the point of a whole number.
  EXPECT_EQ(g.cells[4][2], "2.");
  EXPECT_EQ(g.cells[4][3], "38.");
  EXPECT_EQ(g.cells[1][3], "1.3");
  EXPECT_EQ(g.cells[2][2], "0.75");
  EXPECT_EQ(g.row, 1);
  EXPECT_EQ(g.col, 2);
}

TEST(OffsetsGridTest, TwoAndThirtyChineLines) {
  SharedState s;
  s.ChineCount = 2;
  OffsetsGrid g = BuildOffsetsGrid(s);
  ASSERT_EQ(g.Rows(), 11);
  EXPECT_EQ(g.cells[1][1], "1 keel");
  EXPECT_EQ(g.cells[2][1], "2 sheer");
  EXPECT_EQ(g.cells[3][0], "BH 1");
  s.ChineCount = 30;
  EXPECT_EQ(BuildOffsetsGrid(s).Rows(), 151);
}

TEST(OffsetsGridTest, TypingEighthsCharacterByCharacterStoresEachStep) {
  SharedState s;
  int repaints = 0;
  s.Hooks.MainWindow = [&] { ++repaints; };
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 6;  // BH 1, chine 2
  g.col = 2;
  const double expected[] = {5, 4.9375, 5.5};
  std::string typed;
  for (int i = 0; i < 3; ++i) {
    // Each keystroke stores a value, so the offset passes through 4.9375 while "5-" is in the
    // editor and reaches 5.5 with the 4.
    typed += "5-4"[i];
    StoreCellEntry(s, g, typed);
    EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), expected[i]) << typed;
  }
  EXPECT_EQ(g.cells[6][2], "5.5");
  EXPECT_EQ(repaints, 3);
}

TEST(OffsetsGridTest, TypingAWholeNumberShowsItWithoutThePoint) {
  SharedState s;
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 4;
  g.col = 3;
  StoreCellEntry(s, g, "38");
  EXPECT_EQ(g.cells[4][3], "38");
}

TEST(OffsetsGridTest, AMiddleBulkheadsZIsTheStationOfEveryChine) {
  SharedState s;
  s.Hooks.MainWindow = [] {};
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 2 * 4 + 3;  // BH 2, chine 3
  g.col = 4;
  StoreCellEntry(s, g, "60");
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.OffsetZ[2][c].Num(), 60) << c;
  EXPECT_EQ(g.cells[2 * 4 + 1][4], "58.");  // the other Z cells keep their text
  // On the transom only the row's own chine moves.
  g.row = 4 * 4 + 2;
  StoreCellEntry(s, g, "150");
  EXPECT_DOUBLE_EQ(s.OffsetZ[4][2].Num(), 150);
  EXPECT_DOUBLE_EQ(s.OffsetZ[4][1].Num(), 140);
}

TEST(OffsetsGridTest, LabelsAndEmptyEditor) {
  SharedState s;
  s.Hooks.MainWindow = [] {};
  OffsetsGrid g = BuildOffsetsGrid(s);
  SharedState before = s;
  g.row = 0;
  g.col = 2;
  // Heading and label cells take the evaluated entry as text too, but no offset belongs to them,
  // so the X offsets stay as they were.
  StoreCellEntry(s, g, "7-2");
  EXPECT_EQ(g.cells[0][2], "7.25");
  g.row = 3;
  g.col = 1;
  StoreCellEntry(s, g, "abc");
  EXPECT_EQ(g.cells[3][1], "0");
  for (int b = 0; b < 5; ++b)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.OffsetX[b][c].Num(), before.OffsetX[b][c].Num());
  // An emptied editor keeps the cell's text; the offset takes what it shows.
  g.row = 4;
  g.col = 3;
  s.OffsetY[0][4] = 99.0;  // changed elsewhere since the grid was built
  StoreCellEntry(s, g, "");
  EXPECT_EQ(g.cells[4][3], "38.");
  EXPECT_DOUBLE_EQ(s.OffsetY[0][4].Num(), 38);
}

TEST(OffsetsGridTest, EditsReachTheOffsetTheRowNamesAfterTheChineCountChanged) {
  SharedState s;
  s.Hooks.MainWindow = [] {};
  OffsetsGrid g = BuildOffsetsGrid(s);  // built for 4 chine lines
  s.ChineCount = 6;
  g.row = 1 * 4 + 2;  // labelled BH 1, chine 2
  g.col = 3;
  // The row is decoded with the 4 chines the table was built for: row 6 is bulkhead 1, chine 2.
  // With the new count of 6 it would be the stem's chine 6, and the edit would land on the wrong
  // offset.
  StoreCellEntry(s, g, "9");
  EXPECT_DOUBLE_EQ(s.OffsetY[1][2].Num(), 9);
  EXPECT_DOUBLE_EQ(s.OffsetY[0][6].Num(), 46);  // what row 6 would name with 6 chines
}

TEST(OffsetsGridTest, WithAutoSplineOffTheEntryReachesTheChinePoints) {
  SharedState s;
  s.Form1.AutoSpline = false;
  s.Hooks.MainWindow = [] {};
  // Filled with 1 so that a write to a wrong point shows up.
  for (int c = 1; c <= 4; ++c)
    for (int p = 1; p <= 13; ++p)
      for (int k = 1; k <= 3; ++k) s.ChinePoints[c][p][k] = 1.0;
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 3 * 4 + 2;  // BH 3, chine 2: chine point 10
  g.col = 2;
  // Bulkhead b is chine point 3b + 1, so bulkhead 3 is point 10 and the stem point 1. X goes to
  // the row's chine; a middle bulkhead's Z goes to that point of every chine.
  StoreCellEntry(s, g, "21-4");
  EXPECT_DOUBLE_EQ(s.ChinePoints[2][10][1].Num(), 21.5);
  EXPECT_DOUBLE_EQ(s.ChinePoints[1][10][1].Num(), 1);
  g.col = 4;
  StoreCellEntry(s, g, "100");
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.ChinePoints[c][10][3].Num(), 100) << c;
  g.row = 0 * 4 + 3;  // stem, chine 3: point 1
  g.col = 3;
  StoreCellEntry(s, g, "17");
  EXPECT_DOUBLE_EQ(s.ChinePoints[3][1][2].Num(), 17);
}

// 1.7e308 typed into one row's X, Y and Z with Auto-Spline off reaches the
// chine point, which the repaint holds to the offsets' limit: nothing of the
// 3-D sets or the extents overflows, and a second repaint changes nothing.
TEST(OffsetsGridTest, HugeEntriesWithAutoSplineOffStayFinite) {
  SharedState s;
  s.RepaintMainWindow();
  // No hook is replaced in this test, since the repaint is what brings the entries down to 1e6.
  // 1.7e308 is close to the largest double, so even adding two of them would overflow.
  s.Form1.AutoSpline = false;
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 3 * 4 + 2;  // BH 3, chine 2: chine point 10
  for (int col = 2; col <= 4; ++col) {
    g.col = col;
    StoreCellEntry(s, g, "1.7e308");
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.ChinePoints[2][10][i].Num(), 1e6) << i;
  EXPECT_EQ(s.OffsetX[3][2].Num(), 1e6);
  EXPECT_EQ(s.OffsetY[3][2].Num(), 1e6);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.OffsetZ[3][c].Num(), 1e6) << c;
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(std::isfinite(s.View3DPoints[c][k][i])) << c << "," << k << "," << i;
        ASSERT_TRUE(std::isfinite(s.View3DMirror[c][k][i])) << c << "," << k << "," << i;
      }
  EXPECT_EQ(s.MaxX.Num(), 1e6);
  EXPECT_EQ(s.MaxY.Num(), 1e6);
  EXPECT_EQ(s.MaxZ.Num(), 1e6);
  // The limited values must be a resting point: a repaint that started from them and moved them
  // again would shift the hull with each redraw.
  const SharedState first = s;
  s.RepaintMainWindow();
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= kChinePoints; ++k)
      for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.ChinePoints[c][k][i].Num(), first.ChinePoints[c][k][i].Num());
        EXPECT_EQ(s.View3DPoints[c][k][i], first.View3DPoints[c][k][i]);
      }
  EXPECT_EQ(s.MaxX.Num(), first.MaxX.Num());
  EXPECT_EQ(s.ViewMargin, first.ViewMargin);
}

TEST(OffsetsGridTest, EnterAndTabMoves) {
  SharedState s;
  OffsetsGrid g = BuildOffsetsGrid(s);
  g.row = 4;  // last chine of the stem
  g.col = 3;
  MoveDown(g);
  EXPECT_EQ(g.row, 5);
  g.row = 20;
  MoveDown(g);
  EXPECT_EQ(g.row, 20);

  struct Case { int row, col; bool shift; int toRow, toCol; };
  // Tab runs through all five columns, headings and labels included, and goes on to the next row
  // after column 4; Shift+Tab runs back. At the first and last row the column wraps and the row
  // stays: (20, 4) goes to (20, 0).
  const Case cases[] = {
      {3, 2, false, 3, 3}, {3, 4, false, 4, 0}, {20, 4, false, 20, 0},
      {3, 2, true, 3, 1},  {3, 0, true, 2, 4},  {0, 0, true, 0, 4},
  };
  for (const Case& c : cases) {
    g.row = c.row;
    g.col = c.col;
    MoveTab(g, c.shift);
    EXPECT_EQ(g.row, c.toRow) << c.row << "," << c.col << (c.shift ? " shift" : "");
    EXPECT_EQ(g.col, c.toCol) << c.row << "," << c.col << (c.shift ? " shift" : "");
  }
}

TEST(OffsetsGridTest, ColumnWidthsFromTheDesignedWidth) {
  EXPECT_EQ(OffsetsColumnWidths(), (std::array<int, 5>{1144, 832, 826, 826, 826}));
}

}  // namespace
}  // namespace tarvel
