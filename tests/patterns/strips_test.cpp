/*
 * Checks which strip files a run writes, which chine lines bound them and what the files hold.
 * RunStrips turns the chine count and the ticked boxes into a table of strips, each with a lower
 * and an upper line; StripLinePoints fetches such a line, mirrored if asked, and WriteRunStrips
 * writes the table's files to the current directory. The table tests need only a bare state, while
 * the file tests start from the fitted sample hull.
 */
#include "patterns/Strips.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

// Writes a strip as "keel.tri:-1,1 ", lower line first and a minus for a mirrored one. The closing
// blank belongs to each entry, so the expected texts end in one too.
std::string describe(const std::vector<RunStrip>& strips) {
  std::string out;
  for (const RunStrip& r : strips) {
    auto line = [](StripLineRef l) { return (l.Mirrored ? "-" : "") + std::to_string(l.Chine); };
    out += r.FileName + ":" + line(r.Lower) + "," + line(r.Upper) + " ";
  }
  return out;
}

TEST(Strips, WhichStripsARunWritesFromWhichLines) {
  const struct {
    int chines;
    int keel, deck, soles;
    const char* strips;
  } cases[] = {
      {2, 0, 0, 0, "chine1.tri:1,2 "},
      {2, 1, 1, 0, "chine1.tri:1,2 keel.tri:-1,1 deck.tri:-2,2 "},
      {3, 0, 0, 1, "chine1.tri:1,2 chine2.tri:2,3 sole1.tri:-2,2 sole2.tri:-3,3 "},
      {4, 1, 1, 1,
       "chine1.tri:1,2 chine2.tri:2,3 chine3.tri:3,4 keel.tri:-1,1 deck.tri:-4,4 sole1.tri:-2,2 sole2.tri:-3,3 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strips);
    SharedState s;
    s.ChineCount = c.chines;
    s.Keel = c.keel;
    s.Deck = c.deck;
    s.Soles = c.soles;
    EXPECT_EQ(describe(RunStrips(s)), c.strips);
  }
}

TEST(Strips, ThirtyChineLinesGiveTwentyNineChineStrips) {
  SharedState s;
  s.ChineCount = 30;
  const std::vector<RunStrip> strips = RunStrips(s);
  ASSERT_EQ(strips.size(), 29u);
  EXPECT_EQ(strips.back().FileName, "chine29.tri");
  EXPECT_EQ(strips[8].FileName, "chine9.tri");
}

TEST(Strips, OnlyATickedBoxCounts) {
  SharedState s;
  s.Keel = 2;  // not a tick
  s.Deck = -1;
  // The three are the chine strips of the default four lines; neither 2 nor -1 counts as a tick.
  EXPECT_EQ(RunStrips(s).size(), 3u);
}

TEST(Strips, AMirrorLineNegatesXOnly) {
  SharedState s;
  // Each coordinate has its own range, so swapped ones would show. The state counts points from 1
  // and a StripLine from 0: point 1 holds 1, 11, 101 and its mirror at index 0 has -1, 11, 101.
  for (int k = 1; k <= kChinePoints; ++k) {
    s.ChinePoints[2][k][1] = k;
    s.ChinePoints[2][k][2] = 10 + k;
    s.ChinePoints[2][k][3] = 100 + k;
  }
  const StripLine line = StripLinePoints(s, {2, false});
  const StripLine mirror = StripLinePoints(s, {2, true});
  for (int k = 0; k < kChinePoints; ++k) {
    EXPECT_EQ(line[k].X, k + 1);
    EXPECT_EQ(mirror[k].X, -(k + 1));
    EXPECT_EQ(mirror[k].Y, 11 + k);
    EXPECT_EQ(mirror[k].Z, 101 + k);
  }
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

// The sample hull with its chine points fitted, as the levelling before the
// dialog leaves it.
SharedState sampleHull() {
  SharedState s;
  s.RepaintMainWindow();
  return s;
}

TEST(Strips, ARunWritesEveryStripOfTheTable) {
  SharedState s = sampleHull();
  s.Keel = s.Deck = s.Soles = 1;
  WriteRunStrips(s);
  EXPECT_EQ(ListMatching(".", "*.tri"), (std::vector<std::string>{"chine1.tri", "chine2.tri", "chine3.tri", "deck.tri",
                                                                   "keel.tri", "sole1.tri", "sole2.tri"}));
  for (const std::string& name : ListMatching(".", "*.tri")) {
    SCOPED_TRACE(name);
    const auto bytes = ReadFileBytes(name);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(ReadLines(name)->size(), 77u);
    EXPECT_EQ(bytes->substr(0, 4), " 1\r\n");
  }
  EXPECT_EQ(ReadLines("chine2.tri"), StripFileLines(ChineLine(s, 2), ChineLine(s, 3)));
}

TEST(Strips, MirrorStripsHoldTheBytesOfEitherLineOrder) {
  SharedState s = sampleHull();
  s.Keel = s.Deck = s.Soles = 1;
  WriteRunStrips(s);
  const struct {
    const char* name;
    int chine;
  } mirrors[] = {{"keel.tri", 1}, {"deck.tri", 4}, {"sole1.tri", 2}, {"sole2.tri", 3}};
  for (const auto& m : mirrors) {
    SCOPED_TRACE(m.name);
    const StripLine line = ChineLine(s, m.chine);
    const std::vector<std::string> written = ReadLines(m.name).value();
    EXPECT_EQ(written, StripFileLines(line, MirrorLine(line)));
    // Swapping a line with its mirror image changes no distance between their points, so the order
    // in which the table names them does not matter to the file.
    EXPECT_EQ(written, StripFileLines(MirrorLine(line), line));
    const StripLengths lengths = ParseStripLines(written);
    // The even cross edges are the rungs between a point and its own mirror image. Y and Z are
    // equal there, so the length is twice the distance from the centre line: X = 20 gives 40.
    for (int j = 0; j <= 12; ++j) EXPECT_NEAR(lengths.CrossEdges[2 * j], 2 * std::fabs(line[j].X), 1e-12) << j;  // 15 digits
    for (int j = 0; j < 12; ++j) EXPECT_EQ(lengths.UpperEdges[2 * j + 1], lengths.LowerEdges[2 * j]) << j;
  }
}

TEST(Strips, AKeelPointOnTheCentreLineGivesAZeroRungAndAFullFile) {
  SharedState s = sampleHull();
  s.Keel = 1;
  s.ChinePoints[1][1][1] = 0;
  WriteRunStrips(s);
  const std::vector<std::string> lines = ReadLines("keel.tri").value();
  ASSERT_EQ(lines.size(), 77u);
  EXPECT_EQ(Val(lines[26]), 0);  // CrossEdges(0)
  EXPECT_GT(Val(lines[27]), 0);
}

TEST(Strips, AStripThatCannotBeWrittenIsLeftOut) {
  SharedState s = sampleHull();
  // A folder under the strip's name makes its write fail; the strips after it must still be
  // written.
  ASSERT_TRUE(QDir().mkdir("chine2.tri"));
  WriteRunStrips(s);
  EXPECT_TRUE(FileExists("chine1.tri"));
  EXPECT_TRUE(FileExists("chine3.tri"));
  EXPECT_TRUE(QFileInfo("chine2.tri").isDir());
}

}  // namespace
}  // namespace tarvel
