#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "development/PenPlot.h"
#include "development/StrokeFont.h"
#include "platform/Files.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

std::shared_ptr<MemoryStatusBar> Lettering(SharedState& s, double scale = 500) {
  auto bar = std::make_shared<MemoryStatusBar>();
  s.SetStatusBar(bar);
  s.PlotterScaleX = scale;
  s.PlotterScaleY = scale;
  return bar;
}

std::vector<std::string> Letter(const SharedState& s, const std::string& text, double size, double angle, double x0,
                                double y0) {
  std::vector<std::string> out;
  WriteStrokeText(s, out, text, size, angle, x0, y0);
  return out;
}

void Font(const std::string& text) { ASSERT_TRUE(ReplaceFile("rundle.fnt", text)); }

TEST(StrokeFontTest, WorkedExamplesPlaceTheGlyphPointOfTheSecondCharacter) {
  SharedState s;
  Lettering(s);
  Font("Q,1,4,8\r\nZ,1,8,8\r\n");
  EXPECT_EQ(Letter(s, "QQ", 0.25, 0, 10, 2)[5], "5187 1125 acut");
  EXPECT_EQ(Letter(s, "ZZ", 0.375, 0, 0.25, 0.25)[5], "500 312 acut");
}

TEST(StrokeFontTest, EveryStrokeIsRaisedMovedLoweredDrawnAndRaised) {
  SharedState s;
  Lettering(s, 800);
  Font("L,3,0,8,0,0,6,0\r\n.,1,4,0\r\nE,0\r\n");
  EXPECT_EQ(Letter(s, "L.E", 1, 0, 0, 0),
            (std::vector<std::string>{"1 penup", "0 800 acut", "1 pendown", "0 0 acut", "600 0 acut", "1 penup",
                                      // a one-point stroke is a dot; a stroke of no points writes nothing
                                      "1 penup", "1200 0 acut", "1 pendown", "1 penup"}));
}

TEST(StrokeFontTest, CharactersMatchWithoutRegardToCaseAndOnlyAsOneCharacter) {
  SharedState s;
  Lettering(s, 8);
  // Size 1 at 8 steps an inch: one glyph unit is one step.
  Font("t,1,1,1\nT,1,2,2\nTT,1,3,3\n,1,5,5\n\" \",1,6,6\n\",\",1,7,7\n");
  auto points = [&](const std::string& text) {
    std::vector<std::string> lines = Letter(s, text, 1, 0, 0, 0);
    std::vector<std::string> pts;
    for (const std::string& l : lines)
      if (l.find("acut") != std::string::npos) pts.push_back(l);
    return pts;
  };
  EXPECT_EQ(points("T"), (std::vector<std::string>{"1 1 acut", "2 2 acut"}));
  EXPECT_EQ(points("t"), points("T"));
  // A quoted blank and a quoted comma are characters of their own.
  EXPECT_EQ(points(" "), (std::vector<std::string>{"6 6 acut"}));
  EXPECT_EQ(points(","), (std::vector<std::string>{"7 7 acut"}));
  // A character the font lacks leaves its cell empty: the next keeps its place.
  EXPECT_EQ(points("qT"), (std::vector<std::string>{"9 1 acut", "10 2 acut"}));
  EXPECT_TRUE(Letter(s, "", 1, 0, 0, 0).empty());
}

TEST(StrokeFontTest, LabelTurnsAboutItsOrigin) {
  SharedState s;
  Lettering(s, 1000);
  Font("A,1,8,0\n");
  // At 90 degrees (by 3.1415) glyph point (8, 0) of the first character
  // lands a size above the origin.
  auto up = ParsePointLine(Letter(s, "A", 0.5, 90, 2, 3)[1]);
  EXPECT_NEAR(up->x, 2000, 1);
  EXPECT_NEAR(up->y, 3500, 1);
  // The second character's cell starts a size above the origin.
  Font("A,1,0,0\n");
  auto second = ParsePointLine(Letter(s, "AA", 0.5, 90, 2, 3)[5]);
  EXPECT_NEAR(second->x, 2000, 1);
  EXPECT_NEAR(second->y, 3500, 1);
  // Negative coordinates go down to the next whole step.
  EXPECT_EQ(Letter(s, "A", 0.5, 0, -0.00055, -0.1)[1], "-1 -100 acut");
}

TEST(StrokeFontTest, MissingFontShowsItsMessageForEveryLabelAndWritesNothing) {
  SharedState s;
  auto bar = Lettering(s);
  EXPECT_TRUE(Letter(s, "BH1", 0.375, 0, 0.25, 0.25).empty());
  EXPECT_EQ(bar->Text(1), "Missing rundle.fnt, can't output characters");
  bar->SetText(1, "Expanding...chine1.triangulation");
  EXPECT_TRUE(Letter(s, "", 0.375, 0, 0.25, 0.25).empty());
  EXPECT_EQ(bar->Text(1), "Missing rundle.fnt, can't output characters");
  Font("B,1,0,0\n");
  bar->SetText(1, "Expanding...chine1.triangulation");
  EXPECT_FALSE(Letter(s, "B", 0.375, 0, 0, 0).empty());
  EXPECT_EQ(bar->Text(1), "Expanding...chine1.triangulation");
}

TEST(StrokeFontTest, FieldsEndAtCommasAndLineEndsAnywhereInARecord) {
  const auto strokes = ParseStrokeFont("  A , 2,\r\n0, 0,\n 6 ,8,,\r\n\r\nB,1,1,2");
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0].character, "A");
  EXPECT_EQ(strokes[0].points, (std::vector<std::pair<double, double>>{{0, 0}, {6, 8}}));
  // An empty field between two commas is a record's character field.
  EXPECT_EQ(strokes[1].character, "");
  EXPECT_EQ(strokes[1].points.size(), 0u);  // its count field is "B": no points
  EXPECT_FALSE(strokes[2].complete);
}

// A damaged font ends at the end of its file, draws what it holds of a
// record cut short, and never sizes anything by its counts.
TEST(StrokeFontTest, MalformedFontsEndAtTheEndOfTheFile) {
  struct Case { const char* font; size_t strokes; size_t pointsOfLast; bool complete; };
  const Case cases[] = {
      {"A,1e300,1,1,2,2", 1, 2, false},
      {"A,99999999999999999999,1,1", 1, 1, false},
      {"A,-3,B,1,1,1", 2, 1, true},
      {"A,2.7,1,1,2,2,B,1,3,3", 2, 1, true},
      {"A,3,1,1,2,2,3", 1, 2, false},
      {"A,3,1,1,2", 1, 1, false},
      {"A", 1, 0, false},
      {"A,", 1, 0, false},
      {"\"", 1, 0, false},
      {"\"A", 1, 0, false},
      {"", 0, 0, true},
      {",,,,,,", 3, 0, true},
      {"\r\n\r\n\n", 0, 0, true},
      {"x,y,z,1,2,3", 2, 1, true},
  };
  for (const Case& c : cases) {
    const auto strokes = ParseStrokeFont(c.font);
    ASSERT_EQ(strokes.size(), c.strokes) << c.font;
    if (strokes.empty()) continue;
    EXPECT_EQ(strokes.back().points.size(), c.pointsOfLast) << c.font;
    EXPECT_EQ(strokes.back().complete, c.complete) << c.font;
  }

  SharedState s;
  Lettering(s, 8);
  Font("A,1e300,1,1,2,2");
  EXPECT_EQ(Letter(s, "A", 1, 0, 0, 0),
            (std::vector<std::string>{"1 penup", "1 1 acut", "1 pendown", "2 2 acut", "1 penup"}));
}

// The labels of the panels and of the patterns, drawn with the shipped font.
TEST(StrokeFontTest, ShippedFontHoldsEveryCharacterOfTheLabels) {
  auto text = ReadFileBytes(SourcePath("share/rundle.fnt"));
  ASSERT_TRUE(text);
  const auto strokes = ParseStrokeFont(*text);
  ASSERT_FALSE(strokes.empty());
  std::set<char> drawn;
  for (const FontStroke& st : strokes) {
    ASSERT_TRUE(st.complete) << st.character;
    ASSERT_EQ(st.character.size(), 1u);
    ASSERT_GE(st.points.size(), 1u) << st.character;
    drawn.insert(st.character[0]);
    for (auto [x, y] : st.points) {
      EXPECT_GE(x, 0) << st.character;
      EXPECT_LE(x, 6.5) << st.character;  // a gap between neighbouring letters
      EXPECT_GE(y, 0) << st.character;
      EXPECT_LE(y, 8) << st.character;
    }
  }
  std::vector<std::string> labels = {"F", "BH1", "BH2", "BH3", "T", "B", "A", "trnsm", "stem", "4x8"};
  for (int k = 1; k <= 8; ++k) labels.push_back("FRM" + std::to_string(k));
  for (const std::string& label : labels)
    for (char ch : label)
      EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), [&](const FontStroke& st) { return StrokeMatches(st.character, ch); }))
          << ch << " of " << label;

  // Lettered from the current directory, as a pattern run does.
  ASSERT_TRUE(CopyFile(SourcePath("share/rundle.fnt"), "rundle.fnt"));
  SharedState s;
  Lettering(s);
  const auto out = Letter(s, "BH1", 0.375, 0, 0.25, 0.25);
  EXPECT_GT(std::count(out.begin(), out.end(), std::string("1 pendown")), 3);
  EXPECT_EQ(out.back(), "1 penup");
}

}  // namespace
}  // namespace tarvel
