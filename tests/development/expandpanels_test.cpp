#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "development/ExportFixture.h"
#include "development/HandPlotTable.h"
#include "development/LevelPanels.h"
#include "development/PanelDevelopment.h"
#include "development/PenPlot.h"
#include "development/ProgressRecorder.h"
#include "development/StripFile.h"
#include "development/StripFixture.h"
#include "model/ChinePoints.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/RecordingSurface.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

using namespace tarvel::testing;

// A strip of 20 by 120 inches between two straight lines.
Line13 Straight(double x) {
  Line13 l;
  for (int s = 0; s < 13; ++s) l[s] = {x, 0, 10.0 * s};
  return l;
}

// The points that follow a hand-plot marker, in inches at 500 steps per inch.
std::vector<FlatPoint> HandPlotPoints(const std::vector<std::string>& lines) {
  std::vector<FlatPoint> out;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == HandPlotMarker) {
      auto p = ParsePointLine(lines[i + 1]);
      if (p) out.push_back({p->x / 500, p->y / 500});
    }
  return out;
}

// The pen-plot lines of strip 1 at 500 steps an inch, lettered or not.
std::vector<std::string> PlotLines(const DevelopedPanel& p, int lettered) {
  SharedState s;
  s.Text = lettered;
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  return PanelPlotLines(s, p, 1, "12-04-2013");
}

TEST(ExpandPanelsTest, FullPanelWithoutTextMatchesTheGoldenFile) {
  const std::vector<std::string> lines = PlotLines(Develop(MeasureStrip(Straight(0), Straight(20))), 0);
  EXPECT_EQ(lines.size(), 370u);
  ASSERT_TRUE(WriteLines("straight.vq", lines));
  EXPECT_EQ(ReadFileBytes("straight.vq"), ReadFileBytes(FixturePath("straight_panel.vq")));
  // Rungs with the marking pen, then the outline from the origin with the cutter.
  EXPECT_EQ(lines[1], "/* Hull Xscale: 500 Yscale: 500 12-04-2013 */");
  EXPECT_EQ(CountOf(lines, "1 pendown"), 12);
  EXPECT_EQ(lines[50], "0 0 acut");
  EXPECT_EQ(lines[51], "0 pendown");
  EXPECT_EQ(CountOf(lines, HandPlotMarker), 26);
  EXPECT_EQ(lines[368], "0 penup");
  EXPECT_EQ(lines[369], "end_plot");
}

// A font whose F, B, T and A are a dot at glyph (0, 0): each label's
// first character marks its origin.
void WriteDotFont() {
  ASSERT_TRUE(WriteLines("rundle.fnt", {"F,1,0,0", "B,1,0,0", "T,1,0,0", "A,1,0,0"}));
}

std::vector<FlatPoint> LabelDots(const std::vector<std::string>& lines) {
  std::vector<FlatPoint> dots;
  for (size_t i = 0; i + 3 < lines.size(); ++i)
    if (lines[i] == "1 penup" && lines[i + 2] == "1 pendown" && lines[i + 3] == "1 penup") {
      auto p = ParsePointLine(lines[i + 1]);
      dots.push_back({p->x, p->y});
    }
  return dots;
}

TEST(ExpandPanelsTest, LabelsStandAtTheirRungs) {
  WriteDotFont();
  const DevelopedPanel p = Develop(MeasureStrip(Straight(0), Straight(20)));
  const std::vector<std::string> lines = PlotLines(p, 1);
  const std::vector<FlatPoint> dots = LabelDots(lines);
  auto mid = [](const FlatPoint& a, const FlatPoint& b) { return FlatPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  const FlatTriangle* t = p.t;
  const FlatPoint expected[] = {
      {mid(t[0].P0, t[0].Q0).x + 0.25, mid(t[0].P0, t[0].Q0).y},       // F
      {mid(t[6].P0, t[6].Q0).x + 0.25, mid(t[6].P0, t[6].Q0).y},       // BH1
      {mid(t[12].P0, t[12].Q0).x + 0.25, mid(t[12].P0, t[12].Q0).y},   // BH2
      {t[12].Q0.x + 0.25, t[12].Q0.y - 0.5},                           // T
      {t[12].P0.x + 0.25, t[12].P0.y + 0.25},                          // B
      {mid(t[18].P0, t[18].Q0).x + 0.25, mid(t[18].P0, t[18].Q0).y},   // BH3
      {mid(t[23].Q1, t[23].P1).x - 0.5, mid(t[23].Q1, t[23].P1).y},    // A
  };
  ASSERT_EQ(dots.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(dots[i].x, std::floor(expected[i].x * 500)) << i;
    EXPECT_EQ(dots[i].y, std::floor(expected[i].y * 500)) << i;
  }
  // The labels sit between the rungs and the outline.
  EXPECT_EQ(lines.size(), 370u + 7 * 4);
  EXPECT_EQ(lines[50], "1 penup");
}

TEST(ExpandPanelsTest, LabelsAtOrBeyondTheStopAreNotWritten) {
  WriteDotFont();
  SharedState s;
  s.Text = 1;
  StripLengths st = MeasureStrip(Straight(0), Straight(20));
  struct Case { int stop; size_t labels; };
  for (const Case& c : {Case{14, 5}, Case{12, 2}, Case{23, 6}, Case{1, 1}}) {
    StripLengths cut = st;
    cut.UpperEdges[c.stop] = 0;
    cut.LowerEdges[c.stop] = 0;
    const DevelopedPanel p = Develop(cut);
    ASSERT_EQ(p.count, c.stop);
    EXPECT_EQ(LabelDots(PanelPlotLines(s, p, 1, "12-04-2013")).size(), c.labels) << c.stop;
  }
}

// The pattern run's strips from the sample hull's chine points: the chine
// panels, and the keel, deck and soles each across a chine line and its mirror.
[[nodiscard]] ::testing::AssertionResult WriteSampleStrips(SharedState& s) {
  if (auto chines = WriteChineStrips(s); !chines) return chines;
  const int n = s.Chines();
  const std::pair<const char*, int> across[] = {{"keel.tri", 1}, {"deck.tri", n}, {"sole1.tri", 2}, {"sole2.tri", 3}};
  for (const auto& [strip, c] : across)
    if (!WriteStripFile(strip, ChineLine(s, c), MirrorLine(ChineLine(s, c))))
      return ::testing::AssertionFailure() << strip << " was not written";
  return ::testing::AssertionSuccess();
}

bool FiniteCorners(const DevelopedPanel& p) {
  for (int k = 0; k < p.count; ++k)
    for (const FlatPoint* q : {&p.t[k].P0, &p.t[k].Q0, &p.t[k].Q1, &p.t[k].P1})
      if (!std::isfinite(q->x) || !std::isfinite(q->y)) return false;
  return true;
}

double WorstEdgeError(const DevelopedPanel& p, const StripLengths& st) {
  double worst = 0;
  for (int k = 0; k < p.count; ++k) {
    const FlatTriangle& t = p.t[k];
    const bool onLower = st.UpperEdges[k] == 0;
    worst = std::max(worst, std::fabs(FlatDistance(t.P0, t.Q0) - st.CrossEdges[k]));
    worst = std::max(worst, std::fabs(FlatDistance(t.P1, t.Q1) - st.CrossEdges[k + 1]));
    worst = std::max(worst, onLower ? std::fabs(FlatDistance(t.P0, t.P1) - st.LowerEdges[k])
                                    : std::fabs(FlatDistance(t.Q0, t.Q1) - st.UpperEdges[k]));
  }
  return worst;
}

TEST(ExpandPanelsTest, SampleHullPanelsAreTrueToTheirStrips) {
  for (int chines : {4, 6}) {
    SCOPED_TRACE(chines);
    SharedState s;
    s.Text = 0;
    s.ChineCount = chines;
    s.Deck = s.Keel = s.Soles = 1;
    ASSERT_TRUE(WriteSampleStrips(s));
    ExpandPanels(s);
    for (const std::string& strip : PanelStripNames(s)) {
      SCOPED_TRACE(strip);
      const auto st = ReadStripFile(strip);
      ASSERT_TRUE(st);
      const DevelopedPanel p = DevelopStrip(*st);
      ASSERT_EQ(p.count, 24);
      EXPECT_TRUE(FiniteCorners(p));
      EXPECT_LT(WorstEdgeError(p, *st), 1.0 / 64);
      const std::vector<std::string> lines = FileLines(PanelFileName(strip));
      ASSERT_EQ(lines.size(), 2 + 48 + 2 + 2 * 158 + 2 - 13 * (26 - static_cast<int>(HandPlotPoints(lines).size())));
      for (const std::string& l : lines) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
      }
      const std::vector<FlatPoint> knots = HandPlotPoints(lines);
      for (size_t i = 1; i < knots.size(); ++i) EXPECT_GE(FlatDistance(knots[i - 1], knots[i]), 0.01) << i;
    }
  }
}

// The table a builder plots from: after the levelling, no two consecutive
// rows of a developed panel stand closer than 0.01 inch.
TEST(ExpandPanelsTest, HandPlotTableOfTheSampleHullHasNoTwinRows) {
  SharedState s;
  s.Text = 0;
  s.Deck = s.Keel = s.Soles = 1;
  ASSERT_TRUE(WriteSampleStrips(s));
  ExpandPanels(s);
  LevelPanels(s);
  WriteHandPlotTable(s);
  const std::vector<std::string> table = FileLines("handplot.txt");
  ASSERT_FALSE(table.empty());
  int parts = 0;
  size_t rows = 0;
  std::vector<FlatPoint> part;
  auto check = [&] {
    for (size_t i = 1; i < part.size(); ++i) EXPECT_GE(FlatDistance(part[i - 1], part[i]), 0.01 - 1e-9) << parts << " " << i;
    rows += part.size();
    part.clear();
  };
  for (size_t i = 2; i < table.size(); ++i) {
    if (table[i].find("vq") != std::string::npos) {
      check();
      ++parts;
      continue;
    }
    const size_t blank = table[i].find(' ');
    const size_t y = table[i].find_first_not_of(' ', blank);
    part.push_back({Val(table[i].substr(0, blank)), Val(table[i].substr(y))});
  }
  check();
  EXPECT_EQ(parts, 4 + 7);  // transom and bulkheads (missing here), deck, keel, soles, 3 chines
  EXPECT_EQ(rows, 7u * 26);  // every corner of the seven panels, once
}

// With 3.1415 in each triangle's shape, corners that neighbouring triangles
// share land about 0.001 inch apart. On sole1 of the sample hull at four
// chine lines one such pair straddles a "0.0" boundary: the one-decimal rule
// alone keeps both and the spline would swing off the edge there.
TEST(ExpandPanelsTest, SampleSoleKeepsNoTwinWhereTheRoundingRuleAloneWould) {
  SharedState s;
  s.Soles = 1;
  ASSERT_TRUE(WriteSampleStrips(s));
  const DevelopedPanel p = DevelopStrip(*ReadStripFile("sole1.tri"));
  std::vector<FlatPoint> byTextsAlone;
  for (int k = 0; k < p.count; ++k)
    for (const FlatPoint& q : {p.t[k].Q0, p.t[k].Q1}) {
      if (!byTextsAlone.empty() && FormatNumber(q.x, "0.0") == FormatNumber(byTextsAlone.back().x, "0.0") &&
          FormatNumber(q.y, "0.0") == FormatNumber(byTextsAlone.back().y, "0.0"))
        continue;
      byTextsAlone.push_back(q);
    }
  EXPECT_EQ(byTextsAlone.size(), 14u);
  EXPECT_EQ(UpperOutline(p, 1).size(), 13u);
  EXPECT_EQ(LowerOutline(p, 1).size(), 13u);
}

TEST(ExpandPanelsTest, RunDevelopsTheTickedPanelsInOrderAndShowsEachAtOnce) {
  SharedState s;
  auto progress = std::make_shared<ProgressRecorder>();
  s.SetStatusBar(progress);
  auto preview = std::make_shared<RecordingSurface>();
  s.SetMainDrawingArea(preview);
  s.Text = 0;  // no lettering, so no font is looked for
  s.Keel = 1;
  s.Soles = 1;
  ASSERT_TRUE(WriteSampleStrips(s));
  ASSERT_TRUE(DeleteFile("sole2.tri"));  // a strip that cannot be read gives no panel
  ExpandPanels(s);
  const std::vector<std::string> expected = {
      "Expanding...keel.triangulation",   "Expanding...sole1.triangulation",  "Expanding...sole2.triangulation",
      "Expanding...chine1.triangulation", "Expanding...chine2.triangulation", "Expanding...chine3.triangulation",
      "Done..."};
  EXPECT_EQ(progress->texts, expected);
  EXPECT_TRUE(progress->AllPainted());
  for (const char* f : {"keel.vq", "sole1.vq", "chine1.vq", "chine2.vq", "chine3.vq"}) EXPECT_TRUE(FileExists(f)) << f;
  EXPECT_FALSE(FileExists("sole2.vq"));
  EXPECT_FALSE(FileExists("deck.vq"));
  // Each panel's preview replaced the one before: five clears, the last
  // panel's 96 green edges after the last.
  EXPECT_EQ(preview->Of(Primitive::Kind::Clear).size(), 5u);
  size_t last = 0;
  for (size_t i = 0; i < preview->ops.size(); ++i)
    if (preview->ops[i].kind == Primitive::Kind::Clear) last = i;
  EXPECT_EQ(preview->ops.size() - last, 1u + 1 + 96);
  // The last panel's extents stay in MaxX and MaxY.
  const DevelopedPanel chine3 = DevelopStrip(*ReadStripFile("chine3.tri"));
  EXPECT_EQ(s.MaxX.Num(), chine3.maxX);
  EXPECT_EQ(s.MaxY.Num(), chine3.maxY);
}

TEST(ExpandPanelsTest, DivisorDividesThePlotterScales) {
  SharedState s;
  s.Text = 0;
  s.ChineCount = 2;
  std::vector<std::string> lines = StripFileLines(Straight(0), Straight(40));
  lines[0] = " 2";  // two strip units to the inch
  ASSERT_TRUE(WriteLines("chine1.tri", lines));
  ExpandPanels(s);
  EXPECT_EQ(s.PlotterScaleX.Num(), 250);
  EXPECT_EQ(s.PlotterScaleY.Num(), 250);
  const std::vector<std::string> out = FileLines("chine1.vq");
  ASSERT_EQ(out.size(), 370u);
  EXPECT_EQ(out[1].rfind("/* Hull Xscale: 250 Yscale: 250 ", 0), 0u) << out[1];
  // The stem rung, 40 units long, is 20 inches: 10000 steps.
  EXPECT_EQ(out[2], "0 0 acut");
  EXPECT_EQ(out[3], "1 pendown");
  EXPECT_EQ(out[4], "0 10000 acut");
}

}  // namespace
}  // namespace tarvel
