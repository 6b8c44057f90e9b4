#include "patterns/Strips.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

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
  EXPECT_EQ(RunStrips(s).size(), 3u);
}

TEST(Strips, AMirrorLineNegatesXOnly) {
  SharedState s;
  for (int k = 1; k <= kChinePoints; ++k) {
    s.ChinePoints[2][k][1] = k;
    s.ChinePoints[2][k][2] = 10 + k;
    s.ChinePoints[2][k][3] = 100 + k;
  }
  const StripPoints line = StripLinePoints(s, {2, false});
  const StripPoints mirror = StripLinePoints(s, {2, true});
  for (int k = 0; k < kChinePoints; ++k) {
    EXPECT_EQ(line.P[k][0], k + 1);
    EXPECT_EQ(mirror.P[k][0], -(k + 1));
    EXPECT_EQ(mirror.P[k][1], 11 + k);
    EXPECT_EQ(mirror.P[k][2], 101 + k);
  }
}

}  // namespace
}  // namespace tarvel
