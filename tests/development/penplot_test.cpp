/*
 * Pins down the text of pen plot files from both ends: how headers, dates, points and pen commands
 * are written, and how four readers take such lines apart. On the way out a length in inches is
 * multiplied by its axis scale, taken down to a whole step and written before the word acut. On
 * the way in the readers disagree about which keywords make a point, so one table runs each line
 * through all four. The last test fixes which pattern files a SharedState names, and in what
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "development/PenPlot.h"
#include "platform/Files.h"

namespace tarvel {
namespace {

TEST(PenPlotTest, HeadersCarryTheScalesAndTheDateInTheirOwnLayouts) {
  // The two headers differ in more than their opening word: the pattern header puts the date
  // before the scales, the panel header after them.
  EXPECT_EQ(PatternHeader(500, 500, "12-04-2013"), "/* TARVEL: 12-04-2013 Xscale: 500 Yscale: 500 */");
  EXPECT_EQ(PanelHeader(500, 500, "12-04-2013"), "/* Hull Xscale: 500 Yscale: 500 12-04-2013 */");
  // A development divides the scales by the strip divisor.
  EXPECT_EQ(PanelHeader(250, 1000.0 / 3, "01-02-2027"), "/* Hull Xscale: 250 Yscale: 333.333333333333 01-02-2027 */");
  EXPECT_EQ(PatternHeader(1016.5, 998, "01-02-2027"), "/* TARVEL: 01-02-2027 Xscale: 1016.5 Yscale: 998 */");
}

TEST(PenPlotTest, DatesAreMonthDayYear) {
  EXPECT_EQ(PlotDate("2013-12-04"), "12-04-2013");
  EXPECT_EQ(PlotDate("2027-01-31"), "01-31-2027");
  const std::string today = PlotDate();
  // If midnight passes after today was taken, the first comparison fails; the second asks for the
  // date afresh on both sides and still holds.
  EXPECT_TRUE(today == PlotDate(DateText()) || PlotDate() == PlotDate(DateText()));
  ASSERT_EQ(today.size(), 10u);
  EXPECT_EQ(today[2], '-');
  EXPECT_EQ(today[5], '-');

  SharedState s;
  s.PlotterScaleX = 500.0;
  // One scale is a number and the other text, and both must print alike, without quotes or
  // decimals.
  s.PlotterScaleY = "498";
  const std::string pattern = PatternHeader(s), panel = PanelHeader(s);
  // Midnight may pass between the calls.
  const std::string later = PlotDate();
  EXPECT_TRUE(pattern == "/* TARVEL: " + today + " Xscale: 500 Yscale: 498 */" ||
              pattern == "/* TARVEL: " + later + " Xscale: 500 Yscale: 498 */") << pattern;
  EXPECT_TRUE(panel == "/* Hull Xscale: 500 Yscale: 498 " + today + " */" ||
              panel == "/* Hull Xscale: 500 Yscale: 498 " + later + " */") << panel;
}

TEST(PenPlotTest, StepsAreTakenDownToTheNextWholeStep) {
  struct Case { double value; long long steps; };
  // Negative values move away from zero, so -0.2 gives -1, while 0.999999 still gives 0. Infinity
  // gives 0 just as not-a-number does, but a finite value too large for 64 bits is held at the end
  // of the range.
  const Case cases[] = {
      {0.0, 0},       {0.2, 0},          {0.999999, 0},    {1.0, 1},
      {-0.2, -1},     {-0.5, -1},        {-1.0, -1},       {-12.3, -13},
      {5187.5, 5187}, {-100.0, -100},    {-0.0, 0},
      {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), 0},
      {1e30, std::numeric_limits<long long>::max()},
      {-1e30, std::numeric_limits<long long>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(PlotSteps(c.value), c.steps) << c.value;
}

TEST(PenPlotTest, PointLinesAndPenCommands) {
  EXPECT_EQ(StepsPointLine(1250, -375), "1250 -375 acut");
  EXPECT_EQ(PointLine(2.5, -0.75, 500, 500), "1250 -375 acut");
  // 10.375 inches at 500 steps make 5187.5, written as 5187. In the next line -0.55 steps become
  // -1 and 0.55 become 0, so equal distances either side of zero need not give equal step counts.
  EXPECT_EQ(PointLine(10.375, 2.25, 500, 500), "5187 1125 acut");
  EXPECT_EQ(PointLine(-0.0011, 0.0011, 500, 500), "-1 0 acut");
  SharedState s;
  // Unequal scales show a swap of the axes, which the 500 by 500 calls above cannot.
  s.PlotterScaleX = 400.0;
  s.PlotterScaleY = 600.0;
  EXPECT_EQ(PointLine(1, 1, s), "400 600 acut");
  EXPECT_EQ(PenUp(CutterTool), "0 penup");
  EXPECT_EQ(PenDown(CutterTool), "0 pendown");
  EXPECT_EQ(PenUp(MarkerPen), "1 penup");
  EXPECT_EQ(PenDown(MarkerPen), "1 pendown");
}

TEST(PenPlotTest, FileIsWrittenWithCrLfAndReplacesAnOldOne) {
  // The name is already taken when the plot is written, so old lines kept or appended to would
  // show up in the byte comparison below.
  ASSERT_TRUE(WriteLines("bhead1.vq", {"old", "file", "longer than the new one"}));
  const std::vector<std::string> lines = {StartPlot, PatternHeader(500, 500, "12-04-2013"), HandPlotAllMarker,
                                          PenUp(CutterTool), StepsPointLine(0, 0), PenDown(CutterTool),
                                          StepsPointLine(1250, -375), PenUp(CutterTool), EndPlot};
  ASSERT_TRUE(WritePenPlotFile("bhead1.vq", lines));
  EXPECT_EQ(ReadFileBytes("bhead1.vq"),
            "start_plot\r\n/* TARVEL: 12-04-2013 Xscale: 500 Yscale: 500 */\r\n/* hand plot all points */\r\n"
            "0 penup\r\n0 0 acut\r\n0 pendown\r\n1250 -375 acut\r\n0 penup\r\nend_plot\r\n");
  // A missing folder is not created; the write reports failure.
  EXPECT_FALSE(WritePenPlotFile("no-such-folder/bhead1.vq", lines));
}

TEST(PenPlotTest, PointLineParsing) {
  struct Case { const char* line; bool point; double x, y; const char* rest; };
  // The results are those of cutting a line at its first two blanks: x before the first, y between
  // them, and rest from the second blank on, that blank included. So "100 200acut" has y 200 and
  // an empty rest, and "12  5 acut" has an empty y that reads as 0. Text that is not a number also
  // reads as 0; only a line without a blank is no point.
  const Case cases[] = {
      {"1250 -375 acut", true, 1250, -375, " acut"},
      {"-375 0 acut", true, -375, 0, " acut"},
      {"100 200 acut extra", true, 100, 200, " acut extra"},
      {"100 200acut", true, 100, 200, ""},
      {"1.5E+3 2e1 aline", true, 1500, 20, " aline"},
      // Outside the grammar: a leading blank or two blanks put a 0 in place.
      {" 12 5 acut", true, 0, 12, " 5 acut"},
      {"12  5 acut", true, 12, 0, " 5 acut"},
      {"x y acut", true, 0, 0, " acut"},
      {"acut", false, 0, 0, ""},
      {"12,5acut", false, 0, 0, ""},
      {"", false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    auto p = ParsePointLine(c.line);
    ASSERT_EQ(p.has_value(), c.point) << c.line;
    if (!p) continue;
    EXPECT_EQ(p->x, c.x) << c.line;
    EXPECT_EQ(p->y, c.y) << c.line;
    EXPECT_EQ(p->rest, c.rest) << c.line;
  }
}

// One table of lines through all four readers, each with its own tests in
// its own order.
TEST(PenPlotTest, EachReaderClassifiesTheSameLinesInItsOwnOrder) {
  enum Pen { None, Up, Down };
  // A tool of -1 stands for a line without a pen command. hpglBare marks a pen word with no tool
  // number before it, which counts as tool 1.
  struct Case {
    const char* line;
    int hpglTool; Pen hpglPen; bool hpglBare; bool hpglPoint;
    bool handPlot, handPlotAll, handPoint;
    DxfLineKind dxf;
    bool levelPoint;
  };
  using K = DxfLineKind;
  // The keyword decides who sees a point: acut counts for all four readers, aline for the DXF
  // export and the levelling, spline_pt for the levelling alone. The marker for all points also
  // sets the plain hand plot flag, so code that tells the two apart must test handPlotAll as well.
  const Case cases[] = {
      // "10 penup" holds "0 penup": a tool-0 raise for the HPGL export.
      {"10 penup", 0, Up, false, false, false, false, false, K::PenUp, false},
      {"0 penup", 0, Up, false, false, false, false, false, K::PenUp, false},
      {"0 pendown", 0, Down, false, false, false, false, false, K::PenDown, false},
      {"1 penup", 1, Up, false, false, false, false, false, K::PenUp, false},
      {"1 pendown", 1, Down, false, false, false, false, false, K::PenDown, false},
      {"pendown", 1, Down, true, false, false, false, false, K::PenDown, false},
      {"penup", 1, Up, true, false, false, false, false, K::PenUp, false},
      {"100 200 aline", -1, None, false, false, false, false, false, K::Point, true},
      {"100 200 spline_pt", -1, None, false, false, false, false, false, K::Other, true},
      {"/* hand plot */", -1, None, false, false, true, false, false, K::Other, false},
      {"/* hand plot all points */", -1, None, false, false, true, true, false, K::Other, false},
      {"/* TARVEL: 12-04-2013 Xscale: 500 Yscale: 500 */", -1, None, false, false, false, false, false, K::Other, false},
      {"/* Hull Xscale: 500 Yscale: 500 12-04-2013 */", -1, None, false, false, false, false, false, K::Other, false},
      {" 12 5 acut", -1, None, false, true, false, false, true, K::Point, true},
      {"-375 0 acut", -1, None, false, true, false, false, true, K::Point, true},
      {"start_spline", -1, None, false, false, false, false, false, K::StartSpline, false},
      {"start_plot", -1, None, false, false, false, false, false, K::Other, false},
      {"end_plot", -1, None, false, false, false, false, false, K::Other, false},
      {"", -1, None, false, false, false, false, false, K::Other, false},
      // A keyword without any blank is a point for no reader.
      {"acut", -1, None, false, false, false, false, false, K::Other, false},
      {"12acut", -1, None, false, false, false, false, false, K::Other, false},
      // A pen command and a point on one line: the HPGL export takes both,
      // the DXF export only its first match.
      {"1 pendown 5 acut", 1, Down, false, true, false, false, true, K::PenDown, true},
      // Case matters.
      {"0 PENUP", -1, None, false, false, false, false, false, K::Other, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    HpglLineTest h = HpglLine(c.line);
    EXPECT_EQ(h.tool, c.hpglTool);
    // Without a pen command the table makes no claim about penDown and bare, so they are compared
    // only where there is one.
    if (c.hpglPen != None) {
      EXPECT_EQ(h.penDown, c.hpglPen == Down);
      EXPECT_EQ(h.bare, c.hpglBare);
    }
    EXPECT_EQ(h.point.has_value(), c.hpglPoint);
    HandPlotLineTest t = HandPlotLine(c.line);
    EXPECT_EQ(t.handPlot, c.handPlot);
    EXPECT_EQ(t.handPlotAll, c.handPlotAll);
    EXPECT_EQ(t.point.has_value(), c.handPoint);
    DxfLineTest d = DxfLine(c.line);
    EXPECT_EQ(d.kind, c.dxf);
    // The DXF reader returns coordinates exactly when the kind is Point; "1 pendown 5 acut" is a
    // PenDown and must carry none.
    EXPECT_EQ(d.point.has_value(), c.dxf == K::Point);
    EXPECT_EQ(LevellingPoint(c.line).has_value(), c.levelPoint);
  }
  // The table checks only whether a point is found; these lines check the values, and that the
  // rest keeps the keyword with its leading blank.
  EXPECT_EQ(HpglLine("-375 0 acut").point->x, -375);
  EXPECT_EQ(DxfLine("-375 12 aline").point->y, 12);
  EXPECT_EQ(LevellingPoint("100 200 spline_pt")->rest, " spline_pt");
  EXPECT_TRUE(IsEndSpline("end_spline"));
  EXPECT_FALSE(IsEndSpline("start_spline"));
}

TEST(PenPlotTest, PatternFileListOrder) {
  SharedState s;
  // The number of chine files is one less than the count, so 2 gives chine1.vq alone. The transom
  // and the three bulkheads are listed with nothing else set.
  s.ChineCount = 2;
  EXPECT_EQ(PatternFileList(s, false),
            (std::vector<std::string>{"transom.vq", "bhead1.vq", "bhead2.vq", "bhead3.vq", "chine1.vq"}));
  EXPECT_EQ(PatternFileList(s, true),
            (std::vector<std::string>{"transom.vq", "bhead1.vq", "bhead2.vq", "bhead3.vq", "4x8.vq", "chine1.vq"}));

  s.ChineCount = 4;
  s.Stem = s.Deck = s.Keel = s.Soles = 1;
  // Index 0 is frame1, so the entries 0, 2 and 7 give frame1, frame3 and frame8. Only a position
  // above zero names a file: the text "40" counts, 0 and -5 do not.
  s.FramePositions[0] = 12.0;
  s.FramePositions[2] = "40";
  s.FramePositions[7] = 130.0;
  s.FramePositions[1] = 0.0;
  s.FramePositions[3] = -5.0;
  EXPECT_EQ(PatternFileList(s, true),
            (std::vector<std::string>{"stem.vq", "transom.vq", "bhead1.vq", "bhead2.vq", "bhead3.vq", "deck.vq",
                                      "keel.vq", "sole1.vq", "sole2.vq", "frame1.vq", "frame3.vq", "frame8.vq",
                                      "4x8.vq", "chine1.vq", "chine2.vq", "chine3.vq"}));

  // A box counts only at exactly 1; the chine count is held to the tables.
  s.Stem = 2;
  s.Deck = -1;
  s.Keel = s.Soles = 0;
  for (auto& f : s.FramePositions) f.Clear();
  // One less than 31 would be 30 chine files, but the list stops at chine29.vq, as for a count of
  // 30. With the four fixed names that makes 33 entries.
  s.ChineCount = 31;
  std::vector<std::string> list = PatternFileList(s, false);
  ASSERT_EQ(list.size(), 4u + 29u);
  EXPECT_EQ(list.front(), "transom.vq");
  EXPECT_EQ(list.back(), "chine29.vq");
}

}  // namespace
}  // namespace tarvel
