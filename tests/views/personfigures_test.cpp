/*
 * Follows person figures from text file to drawing: point lines are parsed, figures read, nine
 * thumbnails painted, and a clicked one is scaled, centred and stored in SharedState, where it can
 * be flipped or turned. The click tests first put a file at kFigureFileName, because a click reads
 * the figures from there and not from the state. SharedState holds the points around the figure's
 * centre and keeps the centre apart as the offset, so point plus offset gives the scaled place.
 * Repaints counts the view and window repaints that the calls ask for.
 */
#include "views/PersonFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/RecordingSurface.h"
#include "support/Repaints.h"
#include "support/TestPaths.h"

using namespace tarvel;

namespace {


// A failed ASSERT returns from this helper only, so the calling test still runs on after the
// failure is recorded.
void useFigureFile(const std::string& fixture) { ASSERT_TRUE(CopyFile(FixturePath(fixture), kFigureFileName)); }

// Figures 0..count-1 of the ten-figure fixture.
void writeFirstFigures(int count) {
  auto lines = ReadLines(FixturePath("ten_figures.fig"));
  ASSERT_TRUE(lines);
  std::vector<std::string> out;
  int seen = 0;
  for (const std::string& line : *lines) {
    // The break comes before the copy, so the "start" of figure number count is left out. With
    // count 3 the fourth "start" ends the loop, and any text between figures 2 and 3 is still
    // copied.
    if (line == "start" && ++seen > count) break;
    out.push_back(line);
  }
  ASSERT_TRUE(WriteLines(kFigureFileName, out));
}

}  // namespace

// A line with nothing after the blank still counts as a point with y 0, as "7 " shows, while a
// line with no number at its start is refused.
TEST(FigurePoint, ParsesXThenYAtTheFirstBlank) {
  struct Case {
    const char* line;
    bool ok;
    double x, y;
  } cases[] = {
      {"12.5 30", true, 12.5, 30}, {"3 4.25", true, 3, 4.25},   {"-1.5 -2", true, -1.5, -2},
      {"1.5E-3 2", true, 0.0015, 2}, {"7 ", true, 7, 0},         {"0 0", true, 0, 0},
      {"abc", false, 0, 0},        {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    // The -99 start values appear in no case, so a parse that reports success without writing both
    // outputs fails the checks below.
    double x = -99, y = -99;
    EXPECT_EQ(ParseFigurePoint(c.line, x, y), c.ok) << c.line;
    // What x and y hold after a refused line is left open, so only the return value is checked for
    // those.
    if (!c.ok) continue;
    EXPECT_DOUBLE_EQ(x, c.x) << c.line;
    EXPECT_DOUBLE_EQ(y, c.y) << c.line;
  }
}

// The fixture has ten figures and the reader stops at nine, the number of thumbnails.
TEST(FigureFile, ReadsOnlyTheFirstNineFigures) {
  auto figures = ReadFigureFile(FixturePath("ten_figures.fig"));
  ASSERT_TRUE(figures);
  ASSERT_EQ(figures->size(), 9u);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ((*figures)[k].Name, "Figure " + std::to_string(k));
    // This is a fatal check because X[1] is indexed below.
    ASSERT_EQ((*figures)[k].X.size(), 4u);
  }
  // The text between figures 2 and 3 is skipped, not read as a point.
  EXPECT_DOUBLE_EQ((*figures)[3].Y[1], 13);
  EXPECT_DOUBLE_EQ((*figures)[0].X[1], 30);
}

// Point i is (i, 2i), so the last one kept must be point 100 at (100, 200). The figure "Next" must
// then have just its own two points: the 20 surplus lines are read past up to "end" and do not
// spill into the following figure.
TEST(FigureFile, KeepsAtMostOneHundredPointsOfAFigure) {
  std::vector<std::string> lines = {"start", "Long"};
  for (int i = 1; i <= 120; ++i) lines.push_back(std::to_string(i) + " " + std::to_string(2 * i));
  lines.insert(lines.end(), {"end", "start", "Next", "1 1", "2 2", "end"});
  ASSERT_TRUE(WriteLines(kFigureFileName, lines));

  auto figures = ReadFigureFile(kFigureFileName);
  ASSERT_TRUE(figures);
  ASSERT_EQ(figures->size(), 2u);
  ASSERT_EQ((*figures)[0].X.size(), 100u);
  EXPECT_DOUBLE_EQ((*figures)[0].X.back(), 100);
  EXPECT_DOUBLE_EQ((*figures)[0].Y.back(), 200);
  EXPECT_EQ((*figures)[1].Name, "Next");
  EXPECT_EQ((*figures)[1].X.size(), 2u);
}

TEST(FigureFile, TakesPlainLineFeedsAndReportsAMissingFile) {
  ASSERT_TRUE(ReplaceFile(kFigureFileName, "start\nA\n1 2\n3 4\nend\n"));
  auto figures = ReadFigureFile(kFigureFileName);
  ASSERT_TRUE(figures);
  ASSERT_EQ(figures->size(), 1u);
  EXPECT_EQ((*figures)[0].Name, "A");
  EXPECT_DOUBLE_EQ((*figures)[0].Y[1], 4);

  // A missing file gives an empty result, which differs from a file that was read and held no
  // figures.
  EXPECT_FALSE(ReadFigureFile("no-such.fig"));
}

TEST(FigureThumbnails, DrawEachFigureInDarkRedScaledToItsLargestCoordinate) {
  useFigureFile("ten_figures.fig");
  SharedState s;
  std::array<RecordingSurface, kFigureThumbnails> boxes;
  std::array<DrawingSurface*, kFigureThumbnails> surfaces{};
  for (int k = 0; k < kFigureThumbnails; ++k) surfaces[k] = &boxes[k];

  auto figures = DrawFigureThumbnails(s, surfaces);
  EXPECT_EQ(figures.size(), 9u);
  // Drawing the thumbnails also sets the figure weight. Text8 is left here as a new state has it;
  // the next test changes it and sees the weight follow.
  EXPECT_DOUBLE_EQ(s.FigureWeight.Num(), 165);

  for (int k = 0; k < kFigureThumbnails; ++k) {
    // Figure 0 is wider than tall (M is its largest x); the others are taller.
    double m = k == 0 ? 30 : 10 + k;
    // The scale is recorded as left, top, right, bottom with the top above the bottom, so y grows
    // upwards. Figure 4 is 10 wide and 14 tall, which gives m = 14 and a box from -2 to 16 in both
    // directions.
    auto scales = boxes[k].Of(Primitive::Kind::Scale);
    ASSERT_EQ(scales.size(), 1u) << k;
    EXPECT_DOUBLE_EQ(scales[0].x1, -2);
    EXPECT_DOUBLE_EQ(scales[0].y1, m + 2);
    EXPECT_DOUBLE_EQ(scales[0].x2, m + 2);
    EXPECT_DOUBLE_EQ(scales[0].y2, -2);
    auto lines = boxes[k].Of(Primitive::Kind::Line);
    // Four points make three lines: only neighbours are joined and nothing closes the outline, so
    // a closed figure has to repeat its first point.
    ASSERT_EQ(lines.size(), 3u) << k;
    for (const Primitive& p : lines) EXPECT_EQ(p.colour, (Rgb{128, 0, 0}));
  }
  // The lines carry the file's own coordinates, neither centred nor scaled by the height box.
  // Fitting them to the thumbnail is left to the surface's scale.
  const Primitive first = boxes[4].Of(Primitive::Kind::Line)[0];
  EXPECT_DOUBLE_EQ(first.x1, 0);
  EXPECT_DOUBLE_EQ(first.y1, 0);
  EXPECT_DOUBLE_EQ(first.x2, 5);
  EXPECT_DOUBLE_EQ(first.y2, 14);
}

TEST(FigureThumbnails, LeaveBoxesWithoutAFigureEmpty) {
  SharedState s;
  s.Form4.Text8 = "180 #";
  std::array<RecordingSurface, kFigureThumbnails> boxes;
  std::array<DrawingSurface*, kFigureThumbnails> surfaces{};
  for (int k = 0; k < kFigureThumbnails; ++k) surfaces[k] = &boxes[k];

  EXPECT_TRUE(DrawFigureThumbnails(s, surfaces).empty());  // no figure file
  // Without a file the boxes get no operation at all, not even a clear or a scale, yet the weight
  // is still taken from Text8.
  for (const auto& b : boxes) EXPECT_TRUE(b.ops.empty());
  EXPECT_DOUBLE_EQ(s.FigureWeight.Num(), 180);

  writeFirstFigures(3);
  EXPECT_EQ(DrawFigureThumbnails(s, surfaces).size(), 3u);
  EXPECT_FALSE(boxes[2].Of(Primitive::Kind::Line).empty());
  for (int k = 3; k < kFigureThumbnails; ++k) EXPECT_TRUE(boxes[k].ops.empty()) << k;
}

TEST(FigureSelection, SelectsAroundTheFigureCentreAndLeavesTheViewExtents) {
  useFigureFile("ten_figures.fig");
  SharedState s;
  // These extents are larger than the figure, and the checks below show that selecting does not
  // touch them.
  s.MaxX = 41.0;
  s.MaxY = 46.0;
  Repaints repaints(s);

  ClickFigureThumbnail(s, 4);  // middle column, middle row: (0,0) (5,14) (10,0) (0,0)
  EXPECT_EQ(s.SelectedFigure, 4);
  EXPECT_EQ(s.Form4.Caption, "Figure 4");
  EXPECT_TRUE(s.Form4.Shape2Visible);
  ASSERT_EQ(s.FigurePointCount.Num(), 4);
  // The centre is (5, 7), half of the figure's 10 by 14, so (5, 14) becomes (0, 7). Points are
  // counted from 1 in FigureX and FigureY, hence the i - 1 into these tables.
  const double x[] = {-5, 0, 5, -5}, y[] = {-7, 7, -7, -7};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(s.FigureX[i], x[i - 1]) << i;
    EXPECT_DOUBLE_EQ(s.FigureY[i], y[i - 1]) << i;
  }
  EXPECT_DOUBLE_EQ(s.FigureOffsetX.Num(), 5);
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 7);
  EXPECT_DOUBLE_EQ(s.MaxX.Num(), 41);
  EXPECT_DOUBLE_EQ(s.MaxY.Num(), 46);
  EXPECT_EQ(repaints.view, 1);
  EXPECT_EQ(repaints.window, 0);

  // A second click on the selected thumbnail deselects it, puts the caption back to "Open" and
  // repaints the view once more.
  ClickFigureThumbnail(s, 4);
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_EQ(s.Form4.Caption, "Open");
  EXPECT_FALSE(s.Form4.Shape2Visible);
  EXPECT_EQ(repaints.view, 2);

  ClickFigureThumbnail(s, 7);
  ClickFigureThumbnail(s, 1);  // another thumbnail selects that one
  EXPECT_EQ(s.SelectedFigure, 1);
  EXPECT_EQ(s.Form4.Caption, "Figure 1");
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 5.5);
}

TEST(FigureSelection, ScalesByTheHeightBoxAfterAHeightChangeDeselects) {
  useFigureFile("ten_figures.fig");
  SharedState s;
  Repaints repaints(s);
  ClickFigureThumbnail(s, 4);

  SetFigureHeightText(s, "72");
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_FALSE(s.Form4.Shape2Visible);
  EXPECT_EQ(s.Form4.Caption, "Figure 4");  // the caption keeps the name
  EXPECT_EQ(repaints.view, 2);

  // The height change has dropped the selection, so this click selects again instead of toggling
  // it off, and the new height takes effect here.
  ClickFigureThumbnail(s, 4);
  // The file's coordinates are meant for a height of 67, so 72 enlarges by 72/67 and the x offset
  // of 5 becomes about 5.37.
  const double scale = 72.0 / 67.0;
  const double fx[] = {0, 5, 10, 0}, fy[] = {0, 14, 0, 0};
  EXPECT_DOUBLE_EQ(s.FigureOffsetX.Num(), 5 * scale);
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 7 * scale);
  // Adding the offset back undoes the centring, which leaves the file's point times the scale.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(s.FigureX[i] + s.FigureOffsetX.Num(), fx[i - 1] * scale, 1e-12);
    EXPECT_NEAR(s.FigureY[i] + s.FigureOffsetY.Num(), fy[i - 1] * scale, 1e-12);
  }

  // A height box without a number shrinks the figure to the origin.
  SetFigureHeightText(s, "tall");
  ClickFigureThumbnail(s, 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.FigureX[i] + s.FigureY[i], 0);
  EXPECT_EQ(s.FigureOffsetX.Num(), 0);
}

TEST(FigureSelection, HugeCoordinatesOrHeightsGiveAFiniteFigure) {
  // The spinner's top height and a point at 1.7e308 used to give infinities
  // and then NaN once the figure was centred.
  ASSERT_TRUE(WriteLines(kFigureFileName, {"start", "Giant", "0 0", "1.7E+308 10", "5 -1.7E+308", "10 0", "end"}));
  // At height 78 the scaled point would be 1.7E+308 * 78/67, about 1.98E+308 and above the largest
  // double of about 1.8E+308. With the 1E+300 heights even the ordinary points go far past the
  // limit.
  struct Case {
    const char* height;
    double scale;
  } cases[] = {{"78", 78.0 / 67.0}, {"1E+300", 1e300 / 67.0}, {"-1E+300", -1e300 / 67.0}};
  for (const Case& c : cases) {
    SharedState s;
    SetFigureHeightSpinner(s, 78);
    if (std::string(c.height) != "78") SetFigureHeightText(s, c.height);
    ClickFigureThumbnail(s, 0);
    ASSERT_EQ(s.SelectedFigure, 0) << c.height;
    // The loop takes in slot 0 and the slots after the last point, so the whole array has to stay
    // finite, not just the four points in use.
    for (int i = 0; i <= kMaxFigurePoints; ++i) {
      ASSERT_TRUE(std::isfinite(s.FigureX[i]) && std::isfinite(s.FigureY[i])) << c.height << " point " << i;
      EXPECT_LE(std::fabs(s.FigureX[i] + s.FigureOffsetX.Num()), 1e6 + 1e-9) << c.height << " point " << i;
    }
    ASSERT_TRUE(std::isfinite(s.FigureOffsetX.Num()) && std::isfinite(s.FigureOffsetY.Num())) << c.height;
    // The ordinary points keep their place; the huge ones are held at a
    // million inches.
    if (std::fabs(c.scale) < 1e3) {
      // Only at height 78 does the point at x 10 stay below the limit, at about 11.64, so exact
      // places are checked for that case alone.
      EXPECT_NEAR(s.FigureX[4] + s.FigureOffsetX.Num(), 10 * c.scale, 1e-9);
      EXPECT_NEAR(s.FigureX[2] + s.FigureOffsetX.Num(), 1e6, 1e-9);
      EXPECT_NEAR(s.FigureY[3] + s.FigureOffsetY.Num(), -1e6, 1e-9);
    }
    TurnFigure90(s);
    FlipFigureV(s);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(std::isfinite(s.FigureX[i]) && std::isfinite(s.FigureY[i]));
  }
  auto figures = ReadFigureFile(kFigureFileName);
  ASSERT_TRUE(figures);
  // The limit already applies when the file is read, before any scaling.
  EXPECT_EQ((*figures)[0].X[1], 1e6);
  EXPECT_EQ((*figures)[0].Y[2], -1e6);
}

TEST(FigureSelection, SpinnerWritesThePlainHeightWithinItsRange) {
  useFigureFile("ten_figures.fig");
  SharedState s;
  ClickFigureThumbnail(s, 2);
  SetFigureHeightSpinner(s, 68);
  EXPECT_EQ(s.Form4.Text3, "68");
  EXPECT_EQ(s.Form4.VScroll2, 68);
  EXPECT_EQ(s.SelectedFigure, -1);

  // The range is 48 to 78 with both ends allowed. A value outside it is moved to the nearer end,
  // so 79 shows 78 and 30 shows 48.
  struct Case {
    int value, shown;
  } cases[] = {{78, 78}, {79, 78}, {48, 48}, {30, 48}};
  for (const Case& c : cases) {
    SetFigureHeightSpinner(s, c.value);
    EXPECT_EQ(s.Form4.Text3, std::to_string(c.shown)) << c.value;
  }
}

TEST(FigureSelection, AThumbnailWithoutAFigureChangesNothing) {
  writeFirstFigures(3);
  SharedState s;
  Repaints repaints(s);
  ClickFigureThumbnail(s, 1);
  ASSERT_EQ(s.SelectedFigure, 1);
  double before[101];
  std::copy(std::begin(s.FigureX), std::end(s.FigureX), before);

  // The file can be read but has no figure 5, so the click leaves selection, points, caption and
  // highlight alone and asks for no repaint.
  ClickFigureThumbnail(s, 5);
  EXPECT_EQ(s.SelectedFigure, 1);
  EXPECT_TRUE(s.Form4.Shape2Visible);
  EXPECT_EQ(s.Form4.Caption, "Figure 1");
  EXPECT_TRUE(std::equal(std::begin(s.FigureX), std::end(s.FigureX), before));
  EXPECT_EQ(repaints.view, 1);

  EXPECT_EQ(s.Form4.Shape2Thumbnail, 1);
}

TEST(FigureSelection, WithoutTheFileAClickOnlyMovesTheHighlight) {
  writeFirstFigures(3);
  SharedState s;
  Repaints repaints(s);
  ClickFigureThumbnail(s, 1);
  ASSERT_EQ(s.SelectedFigure, 1);
  ASSERT_TRUE(DeleteFile(kFigureFileName));

  // With no file to read, the highlight moves to thumbnail 0 while figure 1 stays selected, so
  // Shape2Thumbnail and SelectedFigure may differ.
  ClickFigureThumbnail(s, 0);
  EXPECT_EQ(s.SelectedFigure, 1);
  EXPECT_EQ(s.Form4.Caption, "Figure 1");
  EXPECT_TRUE(s.Form4.Shape2Visible);
  EXPECT_EQ(s.Form4.Shape2Thumbnail, 0);
  EXPECT_EQ(repaints.view, 1);

  // The selected figure can still be deselected.
  ClickFigureThumbnail(s, 1);
  // Deselecting goes by SelectedFigure, not by the highlighted thumbnail, and works without the
  // file.
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_FALSE(s.Form4.Shape2Visible);
  ClickFigureThumbnail(s, 3);
  EXPECT_EQ(s.SelectedFigure, -1);
  // The highlight can be visible while nothing is selected.
  EXPECT_TRUE(s.Form4.Shape2Visible);
  EXPECT_EQ(s.Form4.Shape2Thumbnail, 3);
}

TEST(FigureEdits, FlipsAndTurnsAboutTheCentre) {
  useFigureFile("ten_figures.fig");
  SharedState s;
  ClickFigureThumbnail(s, 0);  // (0,0) (30,10) (15,20) (0,0) around (15,10)
  // Counting starts after the selecting click, so the total at the end covers the edits alone.
  Repaints repaints(s);
  const double x0[] = {-15, 15, 0, -15}, y0[] = {-10, 0, 10, -10};

  auto expectPoints = [&](const double* xs, const double* ys, const char* what) {
    for (int i = 1; i <= 4; ++i) {
      EXPECT_DOUBLE_EQ(s.FigureX[i], xs[i - 1]) << what << " " << i;
      EXPECT_DOUBLE_EQ(s.FigureY[i], ys[i - 1]) << what << " " << i;
    }
  };
  // Zeros stay plain here because EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal.
  const double negX[] = {15, -15, 0, 15}, negY[] = {10, 0, -10, 10};

  FlipFigureV(s);
  expectPoints(negX, y0, "Flip V");
  FlipFigureV(s);
  expectPoints(x0, y0, "Flip V twice");
  FlipFigureH(s);
  expectPoints(x0, negY, "Flip H");
  FlipFigureH(s);
  expectPoints(x0, y0, "Flip H twice");
  // "90" swaps x and y, which mirrors the figure about the diagonal, so doing it twice restores
  // the figure.
  TurnFigure90(s);
  expectPoints(y0, x0, "90");
  TurnFigure90(s);
  expectPoints(x0, y0, "90 twice");
  // "90" then "Flip V" is a quarter turn: (x, y) becomes (-y, x).
  TurnFigure90(s);
  FlipFigureV(s);
  expectPoints(negY, x0, "quarter turn");

  EXPECT_DOUBLE_EQ(s.FigureOffsetX.Num(), 15);
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 10);
  // Four flips, two turns and the turn with its flip make eight edits, each with one view repaint.
  // The offset stays the same throughout.
  EXPECT_EQ(repaints.view, 8);
  EXPECT_EQ(repaints.window, 0);
}

TEST(FigureEdits, WeightBoxSetsTheFigureWeight) {
  SharedState s;
  SetFigureWeightText(s, "180 #");
  EXPECT_EQ(s.Form4.Text8, "180 #");
  EXPECT_DOUBLE_EQ(s.FigureWeight.Num(), 180);
  // An empty box counts as a weight of 0 and does not keep the earlier 180.
  SetFigureWeightText(s, "");
  EXPECT_DOUBLE_EQ(s.FigureWeight.Num(), 0);
}

// The column is index / 3 and the row index % 3, both in steps of 840 from (240, 480). Index 4 is
// column 1, row 1, at (1080, 1320). The highlight starts 60 further left and up.
TEST(FigurePanel, ThumbnailsRunDownTheColumnsAndTheHighlightFramesThem) {
  struct Case {
    int index, left, top;
  } cases[] = {{0, 240, 480}, {1, 240, 1320}, {2, 240, 2160}, {3, 1080, 480}, {4, 1080, 1320}, {8, 1920, 2160}};
  for (const Case& c : cases) {
    EXPECT_EQ(FigureThumbnailPos(c.index).left, c.left) << c.index;
    EXPECT_EQ(FigureThumbnailPos(c.index).top, c.top) << c.index;
    EXPECT_EQ(FigureHighlightPos(c.index).left, c.left - 60) << c.index;
    EXPECT_EQ(FigureHighlightPos(c.index).top, c.top - 60) << c.index;
  }
}

TEST(ShippedFigures, AreClosedPersonOutlinesOfTheFileFormat) {
  auto bytes = ReadFileBytes(SourcePath("share/persons.fig"));
  ASSERT_TRUE(bytes);
  // CR LF throughout, like the program's other files.
  size_t lf = std::count(bytes->begin(), bytes->end(), '\n');
  EXPECT_EQ(lf, static_cast<size_t>(std::count(bytes->begin(), bytes->end(), '\r')));

  auto figures = ReadFigureFile(SourcePath("share/persons.fig"));
  ASSERT_TRUE(figures);
  EXPECT_GE(figures->size(), 4u);
  EXPECT_LE(figures->size(), 6u);
  for (const PersonFigure& f : *figures) {
    EXPECT_FALSE(f.Name.empty());
    ASSERT_GE(f.X.size(), 10u) << f.Name;
    // Staying below 100 points shows that the reader's limit has not cut an outline short.
    EXPECT_LT(f.X.size(), 100u) << f.Name;
    EXPECT_EQ(f.X.front(), f.X.back()) << f.Name;
    EXPECT_EQ(f.Y.front(), f.Y.back()) << f.Name;
    // Feet on y = 0 and the figure against x = 0, so that the centre the
    // selection takes is the middle of the figure.
    EXPECT_EQ(*std::min_element(f.X.begin(), f.X.end()), 0) << f.Name;
    EXPECT_EQ(*std::min_element(f.Y.begin(), f.Y.end()), 0) << f.Name;
    // 67 is the height that selection divides by, so a figure this tall comes out exactly as tall
    // as the height box says.
    EXPECT_LE(*std::max_element(f.Y.begin(), f.Y.end()), 67) << f.Name;
  }
  EXPECT_EQ(*std::max_element((*figures)[0].Y.begin(), (*figures)[0].Y.end()), 67);
}
